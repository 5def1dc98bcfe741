-- A hospital of realistic size for the benchmarks, over five years up to today. Every count is divided
-- by the session's DIVISOR (1 for the full hospital, 10 for a tenth of it), save the ten sub-stocks and
-- the five years. The rows follow one from another by arithmetic, so two builds are alike.

SET TERM ^ ;

------------------------------------------------------------------------- what the rest refers to

EXECUTE BLOCK
AS
DECLARE N INTEGER;
BEGIN
    INSERT INTO CONVENIOS (COD, CONVENIO, TP_CONVENIO) VALUES (1, 'SUS', '1');
    N = 2;
    WHILE (N <= 6) DO BEGIN
        INSERT INTO CONVENIOS (COD, CONVENIO, TP_CONVENIO) VALUES (:N, 'PLANO DE SAÚDE ' || :N, '8');
        N = N + 1;
    END
    N = 1;
    WHILE (N <= 40) DO BEGIN
        INSERT INTO MEDICOS (COD, MEDICO, CRM, UF_CONSELHO) VALUES (:N, 'MÉDICO ' || :N, 10000 + :N, 'PR');
        N = N + 1;
    END
    INSERT INTO ESPECIALIDADES (CD_ESPECIALIDADE, NM_ESPECIALIDADE) VALUES (1, 'CLÍNICA MÉDICA');
    INSERT INTO ESPECIALIDADES (CD_ESPECIALIDADE, NM_ESPECIALIDADE) VALUES (2, 'CIRURGIA GERAL');
    INSERT INTO ESPECIALIDADES (CD_ESPECIALIDADE, NM_ESPECIALIDADE) VALUES (3, 'OBSTETRÍCIA');
    INSERT INTO INT_TIPO_QUARTO (CD_TIPO_QUARTO, NM_TIPO_QUARTO) VALUES (1, 'ENFERMARIA');
    INSERT INTO INT_TIPO_QUARTO (CD_TIPO_QUARTO, NM_TIPO_QUARTO) VALUES (2, 'APARTAMENTO');
    INSERT INTO INT_TIPO_QUARTO (CD_TIPO_QUARTO, NM_TIPO_QUARTO) VALUES (3, 'UTI');
END^

-------------------------------------------------------------------------------------------- wards
-- Ten sectors of six rooms of five beds. Every bed was activated five years ago and has been taken
-- out for a day once a year since; the fifth bed of every fourth room is out now. Each room was
-- closed for a week once a year, and the first bed of every seventh room is closed now.

EXECUTE BLOCK
AS
DECLARE D INTEGER;
DECLARE INICIO TIMESTAMP;
DECLARE SETORES INTEGER;
DECLARE QUARTOS INTEGER;
DECLARE Q INTEGER = 0;
DECLARE L INTEGER;
DECLARE A INTEGER;
BEGIN
    D = CAST(RDB$GET_CONTEXT('USER_SESSION', 'DIVISOR') AS INTEGER);
    INICIO = DATEADD(-5 YEAR TO CAST(CURRENT_DATE AS TIMESTAMP));
    SETORES = MAXVALUE(1, 10 / D);
    QUARTOS = 60 / D;
    A = 1;
    WHILE (A <= SETORES) DO BEGIN
        INSERT INTO SETORES (CODIGO, SETOR, INTERNAMENTO, IS_FATURAMENTO) VALUES (:A, 'ALA ' || :A, 'T', 'T');
        A = A + 1;
    END
    WHILE (Q < QUARTOS) DO BEGIN
        Q = Q + 1;
        INSERT INTO INT_QUARTO (CD_QUARTO, NM_QUARTO, CD_TIPO_QUARTO, CD_ESPECIALIDADE, CD_SETOR)
        VALUES (:Q, 'QUARTO ' || :Q, 1 + MOD(:Q, 3), 1 + MOD(:Q, 3), 1 + MOD(:Q - 1, :SETORES));
        INSERT INTO INT_QUARTO_LOG (CD_QUARTO, CD_TP_QUARTO, CD_ESPECIALIDADE, CD_SETOR, DATA)
        VALUES (:Q, 1 + MOD(:Q, 3), 1 + MOD(:Q, 3), 1 + MOD(:Q - 1, :SETORES), :INICIO);
        L = 0;
        WHILE (L < 5) DO BEGIN
            L = L + 1;
            INSERT INTO INT_LEITO (CD_QUARTO, CD_LEITO, NM_LEITO, TIPO_LEITO, DT_CADASTRO)
            VALUES (:Q, :L, :Q || '-' || :L, 'NORMAL', :INICIO);
            INSERT INTO INT_STATUS_LEITOS (CD_QUARTO, CD_LEITO, STATUS, DT_STATUS) VALUES (:Q, :L, 'A', :INICIO);
            A = 1;
            WHILE (A < 5) DO BEGIN
                INSERT INTO INT_STATUS_LEITOS (CD_QUARTO, CD_LEITO, STATUS, DT_STATUS)
                VALUES (:Q, :L, 'I', DATEADD(:A YEAR TO :INICIO) + :L);
                INSERT INTO INT_STATUS_LEITOS (CD_QUARTO, CD_LEITO, STATUS, DT_STATUS)
                VALUES (:Q, :L, 'A', DATEADD(:A YEAR TO :INICIO) + :L + 1);
                A = A + 1;
            END
            IF (L = 5 AND MOD(Q, 4) = 0) THEN
                INSERT INTO INT_STATUS_LEITOS (CD_QUARTO, CD_LEITO, STATUS, DT_STATUS)
                VALUES (:Q, :L, 'I', CURRENT_TIMESTAMP - 30);
        END
        A = 0;
        WHILE (A < 5) DO BEGIN
            INSERT INTO INT_INTERDICOES (TIPO, VALOR1, DT_INICIO, DT_FIM, MOTIVO)
            VALUES ('QUARTO', :Q, DATEADD(:A YEAR TO :INICIO) + 100 + :Q, DATEADD(:A YEAR TO :INICIO) + 107 + :Q,
                    'PINTURA');
            A = A + 1;
        END
        IF (MOD(Q, 7) = 0) THEN
            INSERT INTO INT_INTERDICOES (TIPO, VALOR1, VALOR2, DT_INICIO, MOTIVO)
            VALUES ('LEITO', :Q, 1, CURRENT_TIMESTAMP - 3, 'CAMA EM MANUTENÇÃO');
    END
END^

---------------------------------------------------------------------------------------- patients

EXECUTE BLOCK
AS
DECLARE D INTEGER;
DECLARE N INTEGER = 0;
DECLARE CLIENTES INTEGER;
BEGIN
    D = CAST(RDB$GET_CONTEXT('USER_SESSION', 'DIVISOR') AS INTEGER);
    CLIENTES = 50000 / D;
    WHILE (N < CLIENTES) DO BEGIN
        N = N + 1;
        INSERT INTO CLIENTES (REGISTRO, PRONTUARIO, NOME, NASCIMENTO, SEXO, CODCIDADE, ENDERECO, NUMERO, BAIRRO,
                              CPF_CLI)
        VALUES (:N, LPAD(:N, 8, '0'),
                DECODE(MOD(:N, 8), 0, 'ANA', 1, 'JOSÉ', 2, 'MARIA', 3, 'JOÃO', 4, 'ÉRICA', 5, 'PAULO', 6, 'LÚCIA',
                       'ANTÔNIO') || ' ' ||
                DECODE(MOD(:N / 8, 6), 0, 'DA SILVA', 1, 'GONÇALVES', 2, 'DE ASSUNÇÃO', 3, 'ÁVILA', 4, 'PRESTES',
                       'KRAUSE') || ' ' || :N,
                DATEADD(-MOD(:N * 37, 30000) DAY TO DATE '2024-06-30'), IIF(MOD(:N, 2) = 0, 'FEMININO', 'MASCULINO'),
                1, 'DAS ACÁCIAS', MOD(:N, 2000), 'CENTRO', LPAD(:N, 11, '0'));
    END
END^

-------------------------------------------------------------------------------------- admissions
-- Stays of one to six days, one after another over the five years, in beds taken in turn; one in
-- five moves to another bed halfway. The last ones are still open, each in a bed of its own.

EXECUTE BLOCK
AS
DECLARE D INTEGER;
DECLARE INICIO TIMESTAMP;
DECLARE DIAS DOUBLE PRECISION;
DECLARE INTERNACOES INTEGER;
DECLARE ABERTAS INTEGER;
DECLARE CLIENTES INTEGER;
DECLARE LEITOS INTEGER;
DECLARE N INTEGER = 0;
DECLARE LEITO INTEGER;
DECLARE QUARTO INTEGER;
DECLARE ENTRADA TIMESTAMP;
DECLARE ALTA TIMESTAMP;
BEGIN
    D = CAST(RDB$GET_CONTEXT('USER_SESSION', 'DIVISOR') AS INTEGER);
    INICIO = DATEADD(-5 YEAR TO CAST(CURRENT_DATE AS TIMESTAMP));
    DIAS = DATEDIFF(DAY FROM INICIO TO CURRENT_TIMESTAMP) - 10;
    INTERNACOES = 30000 / D;
    ABERTAS = 250 / D;
    CLIENTES = 50000 / D;
    LEITOS = 300 / D;
    WHILE (N < INTERNACOES) DO BEGIN
        N = N + 1;
        IF (N > INTERNACOES - ABERTAS) THEN BEGIN
            LEITO = N - (INTERNACOES - ABERTAS) - 1;
            ENTRADA = CURRENT_TIMESTAMP - 1 - MOD(N, 9);
            ALTA = NULL;
        END ELSE BEGIN
            LEITO = MOD(N * 37, LEITOS);
            ENTRADA = INICIO + N * DIAS / (INTERNACOES - ABERTAS);
            ALTA = ENTRADA + 1 + MOD(N * 7, 6);
        END
        QUARTO = 1 + LEITO / 5;
        INSERT INTO INT_INTERNAMENTOS (CD_INTERNAMENTO, CD_PACIENTE, CD_CONVENIO, CD_ESPECIALIDADE,
                                       CD_TP_INTERNAMENTO, TP_INTERNAMENTO, DT_INTERNACAO, DT_ALTA)
        VALUES (:N, 1 + MOD(:N * 7919, :CLIENTES), 1 + MOD(:N, 6), 1 + MOD(:N, 3), 1,
                IIF(MOD(:N, 10) = 9, 'O', 'I'), :ENTRADA, :ALTA);
        INSERT INTO INT_INTERNAMENTOS_MOV (CD_INTERNAMENTO, TIPO, DT_MOVIMENTO) VALUES (:N, 'INTERNACAO', :ENTRADA);
        INSERT INTO INT_INTERNAMENTOS_MOV (CD_INTERNAMENTO, TIPO, VALOR1, VALOR2, DT_MOVIMENTO)
        VALUES (:N, 'LEITO', :QUARTO, MOD(:LEITO, 5) + 1, :ENTRADA);
        INSERT INTO INT_INTERNAMENTOS_MOV (CD_INTERNAMENTO, TIPO, VALOR1, DT_MOVIMENTO)
        VALUES (:N, 'SETOR', (SELECT CD_SETOR FROM INT_QUARTO WHERE CD_QUARTO = :QUARTO), :ENTRADA);
        INSERT INTO INT_INTERNAMENTOS_MOV (CD_INTERNAMENTO, TIPO, VALOR1, DT_MOVIMENTO)
        VALUES (:N, 'MEDICO', 1 + MOD(:N, 40), :ENTRADA);
        IF (ALTA IS NOT NULL) THEN BEGIN
            IF (MOD(N, 5) = 0) THEN BEGIN
                LEITO = MOD(LEITO + 151, LEITOS);
                INSERT INTO INT_INTERNAMENTOS_MOV (CD_INTERNAMENTO, TIPO, VALOR1, VALOR2, DT_MOVIMENTO)
                VALUES (:N, 'LEITO', 1 + :LEITO / 5, MOD(:LEITO, 5) + 1, :ENTRADA + (:ALTA - :ENTRADA) / 2);
            END
            INSERT INTO INT_ALTAS (CD_INTERNAMENTO, TIPO_ALTA, CD_TIPO_ALTA, DT_ALTA)
            VALUES (:N, 'A', IIF(MOD(:N, 97) = 0, 41, 12), :ALTA);
        END
    END
END^

------------------------------------------------------------------------------------------ visits

EXECUTE BLOCK
AS
DECLARE D INTEGER;
DECLARE INICIO TIMESTAMP;
DECLARE DIAS DOUBLE PRECISION;
DECLARE VISITAS INTEGER;
DECLARE CLIENTES INTEGER;
DECLARE N INTEGER = 0;
DECLARE DATA TIMESTAMP;
BEGIN
    D = CAST(RDB$GET_CONTEXT('USER_SESSION', 'DIVISOR') AS INTEGER);
    INICIO = DATEADD(-5 YEAR TO CAST(CURRENT_DATE AS TIMESTAMP));
    DIAS = DATEDIFF(DAY FROM INICIO TO CURRENT_TIMESTAMP) - 1;
    VISITAS = 100000 / D;
    CLIENTES = 50000 / D;
    WHILE (N < VISITAS) DO BEGIN
        N = N + 1;
        DATA = INICIO + N * DIAS / VISITAS;
        INSERT INTO LUSINDE_ENTIQUETAS (COD_ID, COD_PACIENTE, COD_MEDICO, COD_CONV, CD_SETOR, DATA, DT_SAIDA, IDADE,
                                        CD_TIPO_ALTA)
        VALUES (:N, 1 + MOD(:N * 104729, :CLIENTES), 1 + MOD(:N, 40), 1 + MOD(:N, 6), 1, :DATA, :DATA + 0.15,
                MOD(:N, 90), 12);
    END
END^

----------------------------------------------------------------------------------------- billing
-- Tables of 2,000 items; a bill of twenty items for two of every three stays and some visits.

EXECUTE BLOCK
AS
DECLARE D INTEGER;
DECLARE TABELAS INTEGER;
DECLARE FATURAS INTEGER;
DECLARE INTERNACOES INTEGER;
DECLARE T INTEGER = 0;
DECLARE I INTEGER;
DECLARE F INTEGER = 0;
BEGIN
    D = CAST(RDB$GET_CONTEXT('USER_SESSION', 'DIVISOR') AS INTEGER);
    TABELAS = 40 / D;
    FATURAS = 20000 / D;
    INTERNACOES = 30000 / D;
    WHILE (T < TABELAS) DO BEGIN
        T = T + 1;
        INSERT INTO FAT_CONF_TABELAS (CD_CONF_TABELA, NM_CONF_TABELA, TP_TABELA, CD_GRUPO)
        VALUES (:T, 'TABELA ' || :T, DECODE(MOD(:T, 4), 0, 'TAX', 1, 'HON', 2, 'MAT', 'MED'), '06.001');
        I = 0;
        WHILE (I < 2000) DO BEGIN
            I = I + 1;
            INSERT INTO FAT_CONF_TABELAS_DET_VALOR (CD_TABELA, CD_ITEM, CD_ITEM_TXT, NM_REDUZIDO, CD_GRUPO)
            VALUES (:T, :I, 10000 + :I, 'ITEM ' || :I, '06.001');
        END
    END
    WHILE (F < FATURAS) DO BEGIN
        F = F + 1;
        INSERT INTO FAT_FATURAMENTO (ID, CD_ATENDIMENTO, TP_ATENDIMENTO, CD_CONVENIO, COMPETENCIA, DT_FATURA,
                                     REG_CONFIRMADO)
        VALUES (:F, IIF(:F * 3 / 2 <= :INTERNACOES, :F * 3 / 2, :F), IIF(:F * 3 / 2 <= :INTERNACOES, 'I', 'P'),
                1 + MOD(:F, 6), '202501', CURRENT_TIMESTAMP, 'T');
        I = 0;
        WHILE (I < 20) DO BEGIN
            I = I + 1;
            INSERT INTO FAT_FATURAMENTO_ITENS (CD_FATURAMENTO, CD_TABELA, CD_ITEM, QT_ITEM, VL_UNIT_ITEM,
                                               VL_TOTAL_ITEM, REG_CONFIRMADO)
            VALUES (:F, 1 + MOD(:F + :I, :TABELAS), 1 + MOD(:F * 31 + :I, 2000), 1, 10, 10, 'T');
        END
    END
END^

SET TERM ; ^

------------------------------------------------------------------------------------------- stock
-- Ten sub-stocks; 1 is the central pharmacy, which buys and passes on to the others, which give to
-- patients. One line in ten is of product 1, the busy one. Exits are confirmed by their movement,
-- the rest by the line itself. The lines go in through the triggers, as an import would, and the
-- month balances are stored at the end, as the first reader of each product would store them.

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE D INTEGER;
DECLARE INICIO TIMESTAMP;
DECLARE DIAS DOUBLE PRECISION;
DECLARE PRODUTOS INTEGER;
DECLARE LINHAS INTEGER;
DECLARE INTERNACOES INTEGER;
DECLARE N INTEGER = 0;
DECLARE P INTEGER;
DECLARE TIPO INTEGER;
DECLARE SUB INTEGER;
DECLARE DATA TIMESTAMP;
DECLARE CUSTO DOUBLE PRECISION;
BEGIN
    D = CAST(RDB$GET_CONTEXT('USER_SESSION', 'DIVISOR') AS INTEGER);
    INICIO = DATEADD(-5 YEAR TO CAST(CURRENT_DATE AS TIMESTAMP));
    DIAS = DATEDIFF(DAY FROM INICIO TO CURRENT_TIMESTAMP) - 1;
    PRODUTOS = 1000 / D;
    LINHAS = 200000 / D;
    INTERNACOES = 30000 / D;
    WHILE (N < 10) DO BEGIN
        N = N + 1;
        INSERT INTO ESTSUBESTOQUE (CODIGO, DESCRICAO) VALUES (:N, 'SUBESTOQUE ' || :N);
    END
    N = 0;
    WHILE (N < PRODUTOS) DO BEGIN
        N = N + 1;
        INSERT INTO PRODUTOS (CODIGO, NOME, GRUPO, UNIDADE, TIPOBRAS, DT_CADASTRO)
        VALUES (:N, 'PRODUTO ' || :N, '01.001', 'UN', IIF(MOD(:N, 2) = 0, 'MED', 'MAT'), :INICIO);
        P = 2;
        WHILE (P <= 6) DO BEGIN
            INSERT INTO FAT_CONF_PRODUTO_PRECO (CD_PRODUTO, CD_CONVENIO, VALOR, METODO_CALCULO, PERCENTUAL_VENDA)
            VALUES (:N, :P, 5 + MOD(:N, 50), '3', 30);
            P = P + 1;
        END
    END
    N = 0;
    WHILE (N < LINHAS) DO BEGIN
        N = N + 1;
        P = IIF(MOD(N, 10) = 0, 1, 2 + MOD(N * 7, PRODUTOS - 1));
        TIPO = MOD(N * 3 + N / 10, 10);
        SUB = 2 + MOD(N / 7, 9);
        DATA = INICIO + N * DIAS / LINHAS;
        CUSTO = 1 + MOD(P, 20) + MOD(N, 7) / 10e0;
        INSERT INTO ESTMOVICONTROL (NUMERO, DATAOPERACAO, LOG_ID) VALUES (:N, :DATA, 1);
        IF (TIPO < 2) THEN
            INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_DESTINO,
                                           QUANTIDADE, CUSTO_NF, VALOR_TOTAL, REG_CONFIRMADO)
            VALUES (:N, :P, 'ENF', :DATA, 1, 40, :CUSTO, 40 * :CUSTO, IIF(MOD(:N, 101) = 0, 'F', 'T'));
        ELSE IF (TIPO < 4) THEN
            INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_ORIGEN,
                                           SUB_ESTOQUE_DESTINO, QUANTIDADE, REG_CONFIRMADO)
            VALUES (:N, :P, 'TRF', :DATA, 1, :SUB, 15, 'T');
        ELSE BEGIN
            INSERT INTO ESTMOVIMENTOS (CONTROL, DATA_MOVIMENTO, INTERNACAO, REG_CONFIRMADO, HISTORICO)
            VALUES (:N, :DATA, 1 + (:N - 1) * (:INTERNACOES - 1) / :LINHAS, 'T', 'SAÍDA PARA INTERNAÇÃO');
            INSERT INTO ESTMOVIQUANTIDADE (CONTROL, PRODUTO, TIPO_OPERACAO, DATA_MOVIMENTO, SUB_ESTOQUE_ORIGEN,
                                           QUANTIDADE, QUANTIDADE_DEVOLVIDA, REG_CONFIRMADO)
            VALUES (:N, :P, 'SPA', :DATA, :SUB, 4, IIF(MOD(:N, 13) = 0, 1, 0), 'F');
        END
    END
END^

SET TERM ; ^

-- The storing trusts what its transaction sees committed.
COMMIT;
SET TRANSACTION READ WRITE READ COMMITTED;
-- The first storing turns the changes of the movements into notes of their products. Once it has
-- committed, the rows that it took away are no longer there for the storings after it to pass over.
EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(1);
COMMIT;
SET TRANSACTION READ WRITE READ COMMITTED;

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE P INTEGER;
BEGIN
    -- Each product in a transaction of its own, as a reader stores it.
    FOR SELECT CODIGO FROM PRODUTOS INTO P DO
        IN AUTONOMOUS TRANSACTION DO
            EXECUTE PROCEDURE PP_EST_SALDO_GRAVA(:P);
END^

-- Generators past the keys written here, and the optimiser's view of every index brought up to date.
EXECUTE BLOCK
AS
DECLARE DRAWN BIGINT;
DECLARE NOME VARCHAR(63);
BEGIN
    FOR SELECT TABLE_NAME, FIELD_NAME, GENERATOR_NAME FROM TABLES_FIELDS_GENERATORS AS CURSOR K DO
        EXECUTE STATEMENT
            'SELECT GEN_ID(' || K.GENERATOR_NAME || ', MAXVALUE(0, COALESCE(MAX(' || K.FIELD_NAME ||
            '), 0) - GEN_ID(' || K.GENERATOR_NAME || ', 0))) FROM ' || K.TABLE_NAME INTO DRAWN;
    FOR SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO NOME DO
        EXECUTE STATEMENT 'SET STATISTICS INDEX "' || NOME || '"';
END^

SET TERM ; ^
