-- Stock position and sale prices, computed from the movement lines.

-- The lines that count: those confirmed themselves and those of a confirmed movement, which is how
-- an adjustment writes its exit. What was returned never moved.
CREATE VIEW VW_EST_MOVIMENTO_CONFIRMADO AS
SELECT Q.CODIGO, Q.PRODUTO, Q.TIPO_OPERACAO, Q.DATA_MOVIMENTO,
       EXTRACT(YEAR FROM Q.DATA_MOVIMENTO) * 100 + EXTRACT(MONTH FROM Q.DATA_MOVIMENTO) AS ANO_MES,
       NULLIF(Q.SUB_ESTOQUE_ORIGEN, 0) AS ORIGEM,
       NULLIF(Q.SUB_ESTOQUE_DESTINO, 0) AS DESTINO,
       COALESCE(Q.QUANTIDADE, 0) - COALESCE(Q.QUANTIDADE_DEVOLVIDA, 0) AS QUANTIDADE,
       IIF(Q.VALOR_TOTAL > 0 AND Q.QUANTIDADE > 0, Q.VALOR_TOTAL / Q.QUANTIDADE, NULL) AS CUSTO_UNITARIO
FROM ESTMOVIQUANTIDADE Q
WHERE Q.REG_CONFIRMADO = 'T'
   OR EXISTS (SELECT 1 FROM ESTMOVIMENTOS M WHERE M.CONTROL = Q.CONTROL AND M.REG_CONFIRMADO = 'T');

-- The balance of a product at the end of a month, so that a walk need not start from its first line:
-- for the whole hospital (CD_SUBESTOQUE 0) in every month in which the product has lines, and for a
-- sub-stock in every month in which the sub-stock moved it. A row holds what the walk below carries
-- from one line to the next. The rows are complete up to EST_SALDO_PRODUTO.ATE_ANO_MES, less what a
-- change noted in EST_SALDO_MUDANCA or EST_SALDO_MUDANCA_CONTROLE has taken. They are written by
-- readers (PP_EST_SALDO_GRAVA), one at a time for each product, and never by the postings, so that desks
-- that post never meet here.
CREATE TABLE EST_SALDO_MENSAL (
    CD_PRODUTO       INTEGER NOT NULL,
    CD_SUBESTOQUE    INTEGER NOT NULL,
    ANO_MES          INTEGER NOT NULL,
    QUANTIDADE_TOTAL DOUBLE PRECISION,
    MEDIA            DOUBLE PRECISION, -- NULL while nothing gave it a cost
    ULTIMO_CUSTO     DOUBLE PRECISION, -- these three for the whole hospital only
    ULTIMA_COMPRA    DOUBLE PRECISION,
    MAIOR_COMPRA     DOUBLE PRECISION,
    MOVIMENTOU       D_FLAG,           -- whether any line moved it here up to this month
    PRIMARY KEY (CD_PRODUTO, CD_SUBESTOQUE, ANO_MES)
);
CREATE DESCENDING INDEX IX_EST_SALDO_MENSAL_RECENTE ON EST_SALDO_MENSAL (CD_PRODUTO, CD_SUBESTOQUE, ANO_MES);

-- The last month stored of each product that a reader has stored (0: none yet). The storing of a
-- product locks its row, so that a desk that finds another storing the same waits for it and then finds
-- the work done.
CREATE TABLE EST_SALDO_PRODUTO (
    CD_PRODUTO  INTEGER NOT NULL PRIMARY KEY,
    ATE_ANO_MES INTEGER NOT NULL
);

-- A change of a product's lines from the month ANO_MES on, one row for each transaction and product at
-- the earliest month it changed. Only inserted by the postings, so that they never meet one another:
-- the row becomes visible when the change does, and from then on no stored month from ANO_MES on is
-- trusted, until the next storing takes the row away and stores those months again.
CREATE TABLE EST_SALDO_MUDANCA (
    CD_PRODUTO   INTEGER NOT NULL,
    ANO_MES      INTEGER NOT NULL,
    CD_TRANSACAO BIGINT NOT NULL
);
CREATE INDEX IX_EST_SALDO_MUDANCA_PRODUTO ON EST_SALDO_MUDANCA (CD_PRODUTO, ANO_MES);
CREATE INDEX IX_EST_SALDO_MUDANCA_TRANSACAO ON EST_SALDO_MUDANCA (CD_TRANSACAO, CD_PRODUTO, ANO_MES);

-- A change of a movement that confirms the lines of its CONTROL, or took that back, one row for each
-- transaction and control. Which lines it decides on is known only once it is visible: until it commits,
-- other desks may still commit lines under that control, or move them. So it is noted by its control, and
-- the first storing that sees it turns it into notes of the products (PP_EST_SALDO_GRAVA). Only inserted
-- by the postings, as the notes of the products are.
CREATE TABLE EST_SALDO_MUDANCA_CONTROLE (
    CD_TRANSACAO BIGINT NOT NULL,
    CONTROL      INTEGER NOT NULL,
    PRIMARY KEY (CD_TRANSACAO, CONTROL)
);

-- The state of each sub-stock while PP_EST_SALDO_GRAVA walks a product.
CREATE GLOBAL TEMPORARY TABLE EST_SALDO_CALCULO (
    CD_SUBESTOQUE    INTEGER NOT NULL PRIMARY KEY,
    QUANTIDADE_TOTAL DOUBLE PRECISION,
    MEDIA            DOUBLE PRECISION,
    MOVIMENTOU       BOOLEAN,
    MOVEU            BOOLEAN -- in the month being walked
) ON COMMIT DELETE ROWS;

SET TERM ^ ;

-- The first moment after the month ANO_MES (yyyymm), as "ANO_MES <= yyyymm" would bound it: month 00
-- stands before January, and a month past 12 for December.
CREATE FUNCTION FN_EST_DEPOIS_DO_MES (ANO_MES INTEGER) RETURNS TIMESTAMP DETERMINISTIC
AS
DECLARE ANO INTEGER;
DECLARE MES INTEGER;
BEGIN
    ANO = ANO_MES / 100;
    MES = MINVALUE(MAXVALUE(MOD(ANO_MES, 100), 0), 12);
    IF (ANO < 1 OR ANO_MES < 0) THEN
        RETURN TIMESTAMP '0001-01-01 00:00:00';
    IF (ANO > 9998) THEN
        RETURN TIMESTAMP '9999-12-31 23:59:59';
    RETURN DATEADD(MES MONTH TO CAST(LPAD(ANO, 4, '0') || '-01-01' AS TIMESTAMP));
END^

-- What the walk of a product in a sub-stock (NULL: the whole hospital) carries into the month
-- ANTES_DE_ANO_MES, as far as the stored balances tell it: the state at the end of month ATE_ANO_MES,
-- which is NULL when nothing is stored and the walk must start from the first line. CONFIAR_ATE, for
-- the storing itself, names the month up to which the rows are to be taken as they stand.
-- What is stored is read before the changes that take from it, and those before the rows: a storing
-- that commits in between has left rows that are at least as good as the ones it replaced.
CREATE PROCEDURE PP_EST_SALDO_GUARDADO (
    CD_PRODUTO INTEGER, CD_SUBESTOQUE INTEGER, ANTES_DE_ANO_MES INTEGER, CONFIAR_ATE INTEGER = NULL)
RETURNS (
    ATE_ANO_MES      INTEGER,
    QUANTIDADE_TOTAL DOUBLE PRECISION,
    MEDIA            DOUBLE PRECISION,
    ULTIMO_CUSTO     DOUBLE PRECISION,
    ULTIMA_COMPRA    DOUBLE PRECISION,
    MAIOR_COMPRA     DOUBLE PRECISION,
    MOVIMENTOU       BOOLEAN)
AS
DECLARE MUDOU INTEGER;
DECLARE MOVIMENTO INTEGER;
BEGIN
    QUANTIDADE_TOTAL = 0;
    MOVIMENTOU = FALSE;
    -- Sub-stock 0 is none at all, which moves nothing; its rows here are the whole hospital's.
    IF (CD_SUBESTOQUE IS NOT DISTINCT FROM 0) THEN
        ATE_ANO_MES = NULL;
    ELSE IF (CONFIAR_ATE IS NOT NULL) THEN
        ATE_ANO_MES = MINVALUE(CONFIAR_ATE, ANTES_DE_ANO_MES - 1);
    ELSE
    BEGIN
        ATE_ANO_MES = (SELECT ATE_ANO_MES FROM EST_SALDO_PRODUTO WHERE CD_PRODUTO = :CD_PRODUTO);
        -- A movement's change takes the months of the product's lines that it decides on. It is read before
        -- the notes of the products, which a storing makes of it as it removes it.
        MOVIMENTO = (SELECT MIN(EXTRACT(YEAR FROM Q.DATA_MOVIMENTO) * 100 + EXTRACT(MONTH FROM Q.DATA_MOVIMENTO))
                     FROM EST_SALDO_MUDANCA_CONTROLE C
                     JOIN ESTMOVIQUANTIDADE Q ON Q.CONTROL = C.CONTROL
                     WHERE Q.PRODUTO + 0 = :CD_PRODUTO AND Q.REG_CONFIRMADO IS DISTINCT FROM 'T');
        MUDOU = (SELECT MIN(ANO_MES) FROM EST_SALDO_MUDANCA WHERE CD_PRODUTO = :CD_PRODUTO AND ANO_MES <= :ATE_ANO_MES);
        -- Month 00 of a year stands before its January, as FN_EST_DEPOIS_DO_MES reads it.
        ATE_ANO_MES = MINVALUE(ATE_ANO_MES, ANTES_DE_ANO_MES - 1, COALESCE(MUDOU - 1, ATE_ANO_MES),
                               COALESCE(MOVIMENTO - 1, ATE_ANO_MES));
    END
    IF (ATE_ANO_MES IS NOT NULL) THEN
    BEGIN
        SELECT FIRST 1 ULTIMO_CUSTO, ULTIMA_COMPRA, MAIOR_COMPRA FROM EST_SALDO_MENSAL
        WHERE CD_PRODUTO = :CD_PRODUTO AND CD_SUBESTOQUE = 0 AND ANO_MES <= :ATE_ANO_MES
        ORDER BY CD_PRODUTO DESC, CD_SUBESTOQUE DESC, ANO_MES DESC
        INTO ULTIMO_CUSTO, ULTIMA_COMPRA, MAIOR_COMPRA;
        SELECT FIRST 1 QUANTIDADE_TOTAL, MEDIA, MOVIMENTOU = 'T' FROM EST_SALDO_MENSAL
        WHERE CD_PRODUTO = :CD_PRODUTO AND CD_SUBESTOQUE = COALESCE(:CD_SUBESTOQUE, 0) AND ANO_MES <= :ATE_ANO_MES
        ORDER BY CD_PRODUTO DESC, CD_SUBESTOQUE DESC, ANO_MES DESC
        INTO QUANTIDADE_TOTAL, MEDIA, MOVIMENTOU;
    END
    SUSPEND;
END^

-- A product's movements in one sub-stock (NULL: the whole hospital) up to the month ATE_ANO_MES
-- (yyyymm), each with the balance that it leaves, at moving average cost; from the month DE_ANO_MES on
-- only, and then a last row (CODIGO NULL) with the balance at the end, unless nothing ever moved.
-- TODAS 'T' also gives the lines that leave the sub-stock as it was (MOVEU FALSE).
-- Exits, and entries without a value, go at the current average. A sub-stock that has none yet
-- takes the cost at which the product last entered the hospital.
-- The walk starts from the stored balance before DE_ANO_MES, and reads the lines by their date.
CREATE PROCEDURE PP_EST_EXTRATO_PRODUTO (
    CD_PRODUTO INTEGER, CD_SUBESTOQUE INTEGER, ATE_ANO_MES INTEGER, DE_ANO_MES INTEGER = 0, TODAS D_FLAG = 'F')
RETURNS (
    CODIGO           INTEGER,
    DATA_MOVIMENTO   TIMESTAMP,
    ANO_MES          INTEGER,
    QUANTIDADE_TOTAL DOUBLE PRECISION,
    VALOR_TOTAL      DOUBLE PRECISION,
    CUSTO_MEDIO      DOUBLE PRECISION,
    MEDIA            DOUBLE PRECISION,
    ULTIMO_CUSTO     DOUBLE PRECISION,
    MOVEU            BOOLEAN,
    TIPO_OPERACAO    VARCHAR(3),
    CUSTO_UNITARIO   DOUBLE PRECISION)
AS
DECLARE GUARDADO_ATE INTEGER;
DECLARE DESDE TIMESTAMP;
DECLARE ATE TIMESTAMP;
DECLARE VARIACAO DOUBLE PRECISION;
DECLARE SENTIDO INTEGER; -- 1 in, -1 out, 0 elsewhere or within
DECLARE MOVIMENTOU BOOLEAN;
BEGIN
    SELECT ATE_ANO_MES, QUANTIDADE_TOTAL, MEDIA, ULTIMO_CUSTO, MOVIMENTOU
    FROM PP_EST_SALDO_GUARDADO(:CD_PRODUTO, :CD_SUBESTOQUE, :DE_ANO_MES)
    INTO GUARDADO_ATE, QUANTIDADE_TOTAL, MEDIA, ULTIMO_CUSTO, MOVIMENTOU;
    DESDE = COALESCE(FN_EST_DEPOIS_DO_MES(GUARDADO_ATE), TIMESTAMP '0001-01-01 00:00:00');
    ATE = FN_EST_DEPOIS_DO_MES(ATE_ANO_MES);
    FOR SELECT * FROM VW_EST_MOVIMENTO_CONFIRMADO
        WHERE PRODUTO = :CD_PRODUTO AND DATA_MOVIMENTO >= :DESDE AND DATA_MOVIMENTO < :ATE
        ORDER BY DATA_MOVIMENTO, CODIGO AS CURSOR M
    DO
    BEGIN
        IF (M.ORIGEM IS NULL) THEN
            ULTIMO_CUSTO = COALESCE(M.CUSTO_UNITARIO, ULTIMO_CUSTO);
        SENTIDO = IIF(M.DESTINO = COALESCE(CD_SUBESTOQUE, M.DESTINO), 1, 0)
                - IIF(M.ORIGEM = COALESCE(CD_SUBESTOQUE, M.ORIGEM), 1, 0);
        IF (SENTIDO <> 0) THEN
        BEGIN
            VARIACAO = SENTIDO * M.QUANTIDADE;
            MEDIA = COALESCE(MEDIA, ULTIMO_CUSTO);
            IF (VARIACAO > 0 AND M.CUSTO_UNITARIO IS NOT NULL) THEN
                MEDIA = IIF(QUANTIDADE_TOTAL > 0 AND MEDIA IS NOT NULL,
                            (QUANTIDADE_TOTAL * MEDIA + VARIACAO * M.CUSTO_UNITARIO) / (QUANTIDADE_TOTAL + VARIACAO),
                            M.CUSTO_UNITARIO);
            QUANTIDADE_TOTAL = ROUND(QUANTIDADE_TOTAL + VARIACAO, 6);
            MOVIMENTOU = TRUE;
        END
        IF (M.ANO_MES >= DE_ANO_MES AND (SENTIDO <> 0 OR TODAS = 'T')) THEN
        BEGIN
            CODIGO = M.CODIGO;
            DATA_MOVIMENTO = M.DATA_MOVIMENTO;
            ANO_MES = M.ANO_MES;
            CUSTO_MEDIO = COALESCE(MEDIA, 0);
            VALOR_TOTAL = QUANTIDADE_TOTAL * CUSTO_MEDIO;
            MOVEU = SENTIDO <> 0;
            TIPO_OPERACAO = M.TIPO_OPERACAO;
            CUSTO_UNITARIO = M.CUSTO_UNITARIO;
            SUSPEND;
        END
    END
    IF (MOVIMENTOU) THEN
    BEGIN
        CODIGO = NULL;
        DATA_MOVIMENTO = NULL;
        ANO_MES = NULL;
        CUSTO_MEDIO = COALESCE(MEDIA, 0);
        VALOR_TOTAL = QUANTIDADE_TOTAL * CUSTO_MEDIO;
        MOVEU = NULL;
        TIPO_OPERACAO = NULL;
        CUSTO_UNITARIO = NULL;
        SUSPEND;
    END
END^

-- The month ATE_ANO_MES (yyyymm), but never past the one before the current month on the server, which
-- it is when NULL: the last month that is stored.
CREATE FUNCTION FN_EST_SALDO_ULTIMO_MES (ATE_ANO_MES INTEGER) RETURNS INTEGER
AS
DECLARE ULTIMO INTEGER;
BEGIN
    ULTIMO = EXTRACT(YEAR FROM DATEADD(-1 MONTH TO CURRENT_DATE)) * 100
           + EXTRACT(MONTH FROM DATEADD(-1 MONTH TO CURRENT_DATE));
    RETURN MINVALUE(COALESCE(ATE_ANO_MES, ULTIMO), ULTIMO);
END^

-- Whether PP_EST_SALDO_GRAVA would store anything for the product up to the month ATE_ANO_MES.
CREATE FUNCTION FN_EST_SALDO_PENDENTE (CD_PRODUTO INTEGER, ATE_ANO_MES INTEGER) RETURNS BOOLEAN
AS
DECLARE GUARDADO_ATE INTEGER;
BEGIN
    GUARDADO_ATE = (SELECT ATE_ANO_MES FROM EST_SALDO_PRODUTO WHERE CD_PRODUTO = :CD_PRODUTO);
    -- Any movement's change, of whichever product, is turned into notes of its products by the next storing.
    RETURN GUARDADO_ATE IS NULL OR GUARDADO_ATE < FN_EST_SALDO_ULTIMO_MES(:ATE_ANO_MES)
        OR EXISTS (SELECT 1 FROM EST_SALDO_MUDANCA_CONTROLE)
        OR EXISTS (SELECT 1 FROM EST_SALDO_MUDANCA WHERE CD_PRODUTO = :CD_PRODUTO AND ANO_MES <= :GUARDADO_ATE);
END^

-- A line of the product changed in the month of that moment: the stored months from then on are no
-- longer trusted once this transaction commits. It only inserts, so two desks never meet here, and
-- notes each product once a transaction, at the earliest month it changed.
CREATE PROCEDURE PP_EST_SALDO_MUDOU (CD_PRODUTO INTEGER, MOMENTO TIMESTAMP)
AS
DECLARE MES INTEGER;
BEGIN
    IF (CD_PRODUTO IS NULL OR MOMENTO IS NULL) THEN
        EXIT;
    MES = EXTRACT(YEAR FROM MOMENTO) * 100 + EXTRACT(MONTH FROM MOMENTO);
    IF (NOT EXISTS (SELECT 1 FROM EST_SALDO_MUDANCA
                    WHERE CD_TRANSACAO = CURRENT_TRANSACTION AND CD_PRODUTO = :CD_PRODUTO AND ANO_MES <= :MES)) THEN
        INSERT INTO EST_SALDO_MUDANCA (CD_PRODUTO, ANO_MES, CD_TRANSACAO)
        VALUES (:CD_PRODUTO, :MES, CURRENT_TRANSACTION);
END^

-- Stores the product's balances up to the month ATE_ANO_MES, never past the month before the current
-- one (NULL: up to that one): from the end of what is stored, or from the earliest month that a change noted since has taken.
-- Run it in a transaction of its own, which it ends holding the product's row: a second desk that
-- stores the same product waits for the first and then finds nothing left to do.
-- The notes it takes away are those that it can see, whose transactions have committed, so the walks
-- that follow see their lines. A transaction still open leaves its note, which takes these months
-- again once it commits.
CREATE PROCEDURE PP_EST_SALDO_GRAVA (CD_PRODUTO INTEGER, ATE_ANO_MES INTEGER = NULL)
AS
DECLARE ULTIMO INTEGER;
DECLARE GUARDADO_ATE INTEGER;
DECLARE DE INTEGER;
DECLARE SUBESTOQUE INTEGER;
DECLARE MES INTEGER;
DECLARE QUANTIDADE DOUBLE PRECISION;
DECLARE MEDIA DOUBLE PRECISION;
DECLARE ULTIMO_CUSTO DOUBLE PRECISION;
DECLARE ULTIMA_COMPRA DOUBLE PRECISION;
DECLARE MAIOR_COMPRA DOUBLE PRECISION;
DECLARE MOVIMENTOU BOOLEAN;
DECLARE SENTIDO INTEGER;
DECLARE VARIACAO DOUBLE PRECISION;
DECLARE SUB_QUANTIDADE DOUBLE PRECISION;
DECLARE SUB_MEDIA DOUBLE PRECISION;
DECLARE LINHA_TRANSACAO BIGINT;
DECLARE LINHA_CONTROLE INTEGER;
DECLARE LINHA_PRODUTO INTEGER;
DECLARE MOMENTO TIMESTAMP;
BEGIN
    -- Every movement's change that is visible now becomes a note of each product that its lines decide on,
    -- from the month of the first of them, as they stand now: a line committed under it later notes itself.
    -- In a transaction that ends at once, so that storings of other products meet here only for that moment.
    IN AUTONOMOUS TRANSACTION DO
        FOR SELECT CD_TRANSACAO, CONTROL FROM EST_SALDO_MUDANCA_CONTROLE INTO LINHA_TRANSACAO, LINHA_CONTROLE
        DO
        BEGIN
            DELETE FROM EST_SALDO_MUDANCA_CONTROLE WHERE CD_TRANSACAO = :LINHA_TRANSACAO AND CONTROL = :LINHA_CONTROLE;
            -- None when another storing took it meanwhile, and its notes of the products with it.
            IF (ROW_COUNT > 0) THEN
                -- Grouped by PRODUTO + 0, or the lines would be read in the order of every product's.
                FOR SELECT PRODUTO + 0, MIN(DATA_MOVIMENTO) FROM ESTMOVIQUANTIDADE
                    WHERE CONTROL = :LINHA_CONTROLE AND REG_CONFIRMADO IS DISTINCT FROM 'T'
                    GROUP BY 1
                    INTO LINHA_PRODUTO, MOMENTO
                DO
                    EXECUTE PROCEDURE PP_EST_SALDO_MUDOU(:LINHA_PRODUTO, :MOMENTO);
            -- A failure is passed over only when the note is gone: then another storing deleted it, and wrote the
            -- notes of its products in the same transaction, so nothing of it is lost (the engine tells this one's
            -- wait for that storing as a conflict or as an erased record). A failure that leaves the note, this
            -- block's own delete undone, is the caller's.
            WHEN ANY DO
                IF (EXISTS (SELECT 1 FROM EST_SALDO_MUDANCA_CONTROLE
                            WHERE CD_TRANSACAO = :LINHA_TRANSACAO AND CONTROL = :LINHA_CONTROLE)) THEN
                    EXCEPTION;
        END

    -- The row is added in a transaction that ends at once, so that two desks storing a product for the
    -- first time meet only for that moment; the one that comes second finds the row there, which is all
    -- it wanted.
    IF (NOT EXISTS (SELECT 1 FROM EST_SALDO_PRODUTO WHERE CD_PRODUTO = :CD_PRODUTO)) THEN
        IN AUTONOMOUS TRANSACTION DO
        BEGIN
            INSERT INTO EST_SALDO_PRODUTO (CD_PRODUTO, ATE_ANO_MES) VALUES (:CD_PRODUTO, 0);
            WHEN GDSCODE unique_key_violation DO
            BEGIN
            END
        END
    SELECT ATE_ANO_MES FROM EST_SALDO_PRODUTO WHERE CD_PRODUTO = :CD_PRODUTO WITH LOCK INTO GUARDADO_ATE;
    -- A snapshot that began before the row was added cannot see it; the next storing does the work.
    IF (ROW_COUNT = 0) THEN
        EXIT;

    DE = GUARDADO_ATE + 1;
    FOR SELECT ANO_MES FROM EST_SALDO_MUDANCA WHERE CD_PRODUTO = :CD_PRODUTO AS CURSOR K
    DO
    BEGIN
        DE = MINVALUE(DE, K.ANO_MES);
        DELETE FROM EST_SALDO_MUDANCA WHERE CURRENT OF K;
    END
    -- The walk starts from the rows before DE as they stand: a note that commits meanwhile stays, and
    -- takes what this walk stores again at the next storing.
    -- What was stored stays stored, even when this desk's clock is behind the one that stored it.
    ULTIMO = MAXVALUE(FN_EST_SALDO_ULTIMO_MES(:ATE_ANO_MES), GUARDADO_ATE);
    IF (DE > ULTIMO) THEN
        EXIT;
    DELETE FROM EST_SALDO_MENSAL WHERE CD_PRODUTO = :CD_PRODUTO AND ANO_MES >= :DE;

    -- One walk over the lines carries the whole hospital and every sub-stock that they move, as
    -- PP_EST_EXTRATO_PRODUTO would walk each of them: a sub-stock starts from what is stored before DE
    -- when the walk first meets it, and waits in EST_SALDO_CALCULO meanwhile. A month's rows are
    -- written when the walk leaves it; the last line, of no product, leaves the last month.
    DELETE FROM EST_SALDO_CALCULO;
    SELECT QUANTIDADE_TOTAL, MEDIA, ULTIMO_CUSTO, ULTIMA_COMPRA, MAIOR_COMPRA, MOVIMENTOU
    FROM PP_EST_SALDO_GUARDADO(:CD_PRODUTO, NULL, :DE, :DE - 1)
    INTO QUANTIDADE, MEDIA, ULTIMO_CUSTO, ULTIMA_COMPRA, MAIOR_COMPRA, MOVIMENTOU;
    MES = NULL;
    FOR SELECT CODIGO, ANO_MES, ORIGEM, DESTINO, QUANTIDADE, CUSTO_UNITARIO, TIPO_OPERACAO, DATA_MOVIMENTO
        FROM VW_EST_MOVIMENTO_CONFIRMADO
        WHERE PRODUTO = :CD_PRODUTO AND DATA_MOVIMENTO >= FN_EST_DEPOIS_DO_MES(:DE - 1)
          AND DATA_MOVIMENTO < FN_EST_DEPOIS_DO_MES(:ULTIMO)
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, TIMESTAMP '9999-12-31 23:59:59' FROM RDB$DATABASE
        ORDER BY 8, 1 NULLS LAST
        AS CURSOR M
    DO
    BEGIN
        IF (MES IS DISTINCT FROM M.ANO_MES AND MES IS NOT NULL) THEN
        BEGIN
            INSERT INTO EST_SALDO_MENSAL (CD_PRODUTO, CD_SUBESTOQUE, ANO_MES, QUANTIDADE_TOTAL, MEDIA, ULTIMO_CUSTO,
                                          ULTIMA_COMPRA, MAIOR_COMPRA, MOVIMENTOU)
            SELECT :CD_PRODUTO, 0, :MES, :QUANTIDADE, :MEDIA, :ULTIMO_CUSTO, :ULTIMA_COMPRA, :MAIOR_COMPRA,
                   IIF(:MOVIMENTOU, 'T', 'F')
            FROM RDB$DATABASE
            UNION ALL
            SELECT :CD_PRODUTO, CD_SUBESTOQUE, :MES, QUANTIDADE_TOTAL, MEDIA, :ULTIMO_CUSTO, :ULTIMA_COMPRA,
                   :MAIOR_COMPRA, IIF(MOVIMENTOU, 'T', 'F')
            FROM EST_SALDO_CALCULO WHERE MOVEU;
            UPDATE EST_SALDO_CALCULO SET MOVEU = FALSE WHERE MOVEU;
        END
        IF (M.CODIGO IS NULL) THEN
            LEAVE;
        MES = M.ANO_MES;
        IF (M.ORIGEM IS NULL) THEN
            ULTIMO_CUSTO = COALESCE(M.CUSTO_UNITARIO, ULTIMO_CUSTO);
        -- The hospital: entries come in, exits go out, transfers stay.
        SENTIDO = IIF(M.DESTINO IS NOT NULL, 1, 0) - IIF(M.ORIGEM IS NOT NULL, 1, 0);
        IF (SENTIDO <> 0) THEN
        BEGIN
            VARIACAO = SENTIDO * M.QUANTIDADE;
            MEDIA = COALESCE(MEDIA, ULTIMO_CUSTO);
            IF (VARIACAO > 0 AND M.CUSTO_UNITARIO IS NOT NULL) THEN
                MEDIA = IIF(QUANTIDADE > 0 AND MEDIA IS NOT NULL,
                            (QUANTIDADE * MEDIA + VARIACAO * M.CUSTO_UNITARIO) / (QUANTIDADE + VARIACAO),
                            M.CUSTO_UNITARIO);
            QUANTIDADE = ROUND(QUANTIDADE + VARIACAO, 6);
            MOVIMENTOU = TRUE;
        END
        -- The sub-stock that the line leaves, then the one it reaches; a line within one moves neither.
        SENTIDO = -1;
        WHILE (SENTIDO <= 1 AND M.ORIGEM IS DISTINCT FROM M.DESTINO) DO
        BEGIN
            SUBESTOQUE = IIF(SENTIDO < 0, M.ORIGEM, M.DESTINO);
            IF (SUBESTOQUE IS NOT NULL) THEN
            BEGIN
                SELECT QUANTIDADE_TOTAL, MEDIA FROM EST_SALDO_CALCULO WHERE CD_SUBESTOQUE = :SUBESTOQUE
                INTO SUB_QUANTIDADE, SUB_MEDIA;
                IF (ROW_COUNT = 0) THEN
                    SELECT QUANTIDADE_TOTAL, MEDIA FROM PP_EST_SALDO_GUARDADO(:CD_PRODUTO, :SUBESTOQUE, :DE, :DE - 1)
                    INTO SUB_QUANTIDADE, SUB_MEDIA;
                VARIACAO = SENTIDO * M.QUANTIDADE;
                SUB_MEDIA = COALESCE(SUB_MEDIA, ULTIMO_CUSTO);
                IF (VARIACAO > 0 AND M.CUSTO_UNITARIO IS NOT NULL) THEN
                    SUB_MEDIA = IIF(SUB_QUANTIDADE > 0 AND SUB_MEDIA IS NOT NULL,
                                    (SUB_QUANTIDADE * SUB_MEDIA + VARIACAO * M.CUSTO_UNITARIO)
                                    / (SUB_QUANTIDADE + VARIACAO),
                                    M.CUSTO_UNITARIO);
                SUB_QUANTIDADE = ROUND(SUB_QUANTIDADE + VARIACAO, 6);
                UPDATE OR INSERT INTO EST_SALDO_CALCULO (CD_SUBESTOQUE, QUANTIDADE_TOTAL, MEDIA, MOVIMENTOU, MOVEU)
                VALUES (:SUBESTOQUE, :SUB_QUANTIDADE, :SUB_MEDIA, TRUE, TRUE);
            END
            SENTIDO = SENTIDO + 2;
        END
        IF (M.TIPO_OPERACAO = 'ENF' AND M.CUSTO_UNITARIO > 0) THEN
            ULTIMA_COMPRA = M.CUSTO_UNITARIO;
        IF (M.TIPO_OPERACAO = 'ENF') THEN
            MAIOR_COMPRA = IIF(M.CUSTO_UNITARIO > MAIOR_COMPRA OR MAIOR_COMPRA IS NULL,
                               COALESCE(M.CUSTO_UNITARIO, MAIOR_COMPRA), MAIOR_COMPRA);
    END
    UPDATE EST_SALDO_PRODUTO SET ATE_ANO_MES = :ULTIMO WHERE CD_PRODUTO = :CD_PRODUTO;
END^

CREATE TRIGGER ESTMOVIQUANTIDADE_SALDO FOR ESTMOVIQUANTIDADE AFTER INSERT OR UPDATE OR DELETE
AS
BEGIN
    IF (UPDATING AND NEW.CODIGO = OLD.CODIGO AND NEW.PRODUTO IS NOT DISTINCT FROM OLD.PRODUTO
        AND NEW.CONTROL IS NOT DISTINCT FROM OLD.CONTROL AND NEW.TIPO_OPERACAO IS NOT DISTINCT FROM OLD.TIPO_OPERACAO
        AND NEW.DATA_MOVIMENTO IS NOT DISTINCT FROM OLD.DATA_MOVIMENTO
        AND NEW.SUB_ESTOQUE_ORIGEN IS NOT DISTINCT FROM OLD.SUB_ESTOQUE_ORIGEN
        AND NEW.SUB_ESTOQUE_DESTINO IS NOT DISTINCT FROM OLD.SUB_ESTOQUE_DESTINO
        AND NEW.QUANTIDADE IS NOT DISTINCT FROM OLD.QUANTIDADE
        AND NEW.QUANTIDADE_DEVOLVIDA IS NOT DISTINCT FROM OLD.QUANTIDADE_DEVOLVIDA
        AND NEW.VALOR_TOTAL IS NOT DISTINCT FROM OLD.VALOR_TOTAL
        AND NEW.REG_CONFIRMADO IS NOT DISTINCT FROM OLD.REG_CONFIRMADO) THEN
        EXIT;
    -- A line that keeps its product is noted once, at the earlier of its two moments.
    IF (UPDATING AND NEW.PRODUTO IS NOT DISTINCT FROM OLD.PRODUTO) THEN
        EXECUTE PROCEDURE PP_EST_SALDO_MUDOU(NEW.PRODUTO, MINVALUE(COALESCE(OLD.DATA_MOVIMENTO, NEW.DATA_MOVIMENTO),
                                                                   COALESCE(NEW.DATA_MOVIMENTO, OLD.DATA_MOVIMENTO)));
    ELSE
    BEGIN
        IF (NOT INSERTING) THEN
            EXECUTE PROCEDURE PP_EST_SALDO_MUDOU(OLD.PRODUTO, OLD.DATA_MOVIMENTO);
        IF (NOT DELETING) THEN
            EXECUTE PROCEDURE PP_EST_SALDO_MUDOU(NEW.PRODUTO, NEW.DATA_MOVIMENTO);
    END
END^

-- A confirmed movement confirms the lines of its control: one that is confirmed, or was, has changed what
-- they move. Noted once a transaction and control; it only inserts.
CREATE PROCEDURE PP_EST_SALDO_CONTROLE_MUDOU (CONTROL INTEGER, CONFIRMADO D_FLAG)
AS
BEGIN
    IF (CONTROL IS NOT NULL AND CONFIRMADO = 'T'
        AND NOT EXISTS (SELECT 1 FROM EST_SALDO_MUDANCA_CONTROLE
                        WHERE CD_TRANSACAO = CURRENT_TRANSACTION AND CONTROL = :CONTROL)) THEN
        INSERT INTO EST_SALDO_MUDANCA_CONTROLE (CONTROL, CD_TRANSACAO) VALUES (:CONTROL, CURRENT_TRANSACTION);
END^

CREATE TRIGGER ESTMOVIMENTOS_SALDO FOR ESTMOVIMENTOS AFTER INSERT OR UPDATE OR DELETE
AS
BEGIN
    IF (UPDATING AND NEW.CONTROL IS NOT DISTINCT FROM OLD.CONTROL
        AND NEW.REG_CONFIRMADO IS NOT DISTINCT FROM OLD.REG_CONFIRMADO) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        EXECUTE PROCEDURE PP_EST_SALDO_CONTROLE_MUDOU(OLD.CONTROL, OLD.REG_CONFIRMADO);
    IF (NOT DELETING) THEN
        EXECUTE PROCEDURE PP_EST_SALDO_CONTROLE_MUDOU(NEW.CONTROL, NEW.REG_CONFIRMADO);
END^

-- One row for each movement of the month, with the balance that it leaves.
CREATE PROCEDURE PP_EST_RECALCULA_PRODUTO (CD_PRODUTO INTEGER, CD_SUBESTOQUE INTEGER, MES INTEGER, ANO INTEGER)
RETURNS (
    CODIGO           INTEGER,
    DATA_MOVIMENTO   TIMESTAMP,
    QUANTIDADE_TOTAL DOUBLE PRECISION,
    VALOR_TOTAL      DOUBLE PRECISION)
AS
BEGIN
    FOR SELECT CODIGO, DATA_MOVIMENTO, QUANTIDADE_TOTAL, VALOR_TOTAL
        FROM PP_EST_EXTRATO_PRODUTO(:CD_PRODUTO, :CD_SUBESTOQUE, :ANO * 100 + :MES, :ANO * 100 + :MES)
        WHERE CODIGO IS NOT NULL
        INTO CODIGO, DATA_MOVIMENTO, QUANTIDADE_TOTAL, VALOR_TOTAL
    DO
        SUSPEND;
END^

-- The balance carried into the month; no row when nothing moved before it.
CREATE PROCEDURE PP_EST_GET_SALDO_ANTERIOR (CD_SUBESTOQUE INTEGER, CD_PRODUTO INTEGER, MES INTEGER, ANO INTEGER)
RETURNS (QUANTIDADE DOUBLE PRECISION, VALOR_TOTAL DOUBLE PRECISION, CUSTO_MEDIO DOUBLE PRECISION)
AS
BEGIN
    -- Rows from the month itself on, of which there are none: only the balance at the end of the one before.
    FOR SELECT QUANTIDADE_TOTAL, VALOR_TOTAL, CUSTO_MEDIO
        FROM PP_EST_EXTRATO_PRODUTO(:CD_PRODUTO, :CD_SUBESTOQUE, :ANO * 100 + :MES - 1, :ANO * 100 + :MES)
        WHERE CODIGO IS NULL
        INTO QUANTIDADE, VALOR_TOTAL, CUSTO_MEDIO
    DO
        SUSPEND;
END^

-- The percentage added to what the method names, as it stood in the whole hospital at the end of the
-- month. Purchases are the entries by invoice. MESMO_VALOR keeps the current price.
-- No row for an unknown product.
CREATE PROCEDURE PP_EST_CALC_VALOR_VENDA_PRODUTO (
    CD_PRODUTO INTEGER, CD_CONVENIO INTEGER, METODO VARCHAR(30), PERCENTUAL DOUBLE PRECISION,
    ANO INTEGER, MES INTEGER)
RETURNS (
    NM_PRODUTO             D_NOME,
    PRECO_VENDA_ATUAL      DOUBLE PRECISION,
    PRECO_VENDA_ATUALIZADO DOUBLE PRECISION,
    VALOR_PARA_CALCULO     DOUBLE PRECISION)
AS
DECLARE ATE_ANO_MES INTEGER;
DECLARE GUARDADO_ATE INTEGER;
DECLARE DESDE TIMESTAMP;
DECLARE ATE TIMESTAMP;
DECLARE ULTIMA_COMPRA DOUBLE PRECISION;
DECLARE MAIOR_COMPRA DOUBLE PRECISION;
BEGIN
    SELECT P.NOME, COALESCE(V.VALOR, 0) FROM PRODUTOS P
    LEFT JOIN FAT_CONF_PRODUTO_PRECO V ON V.CD_PRODUTO = P.CODIGO AND V.CD_CONVENIO = :CD_CONVENIO
    WHERE P.CODIGO = :CD_PRODUTO
    INTO NM_PRODUTO, PRECO_VENDA_ATUAL;
    IF (ROW_COUNT = 0) THEN
        EXIT;

    ATE_ANO_MES = ANO * 100 + MES;
    -- The purchases up to the stored balance are in it; only those after it are read.
    IF (METODO IN ('ULTIMA_COMPRA', 'VALOR_DA_MAIOR_COMPRA')) THEN
    BEGIN
        SELECT ATE_ANO_MES, ULTIMA_COMPRA, MAIOR_COMPRA
        FROM PP_EST_SALDO_GUARDADO(:CD_PRODUTO, NULL, :ATE_ANO_MES + 1)
        INTO GUARDADO_ATE, ULTIMA_COMPRA, MAIOR_COMPRA;
        DESDE = COALESCE(FN_EST_DEPOIS_DO_MES(GUARDADO_ATE), TIMESTAMP '0001-01-01 00:00:00');
        ATE = FN_EST_DEPOIS_DO_MES(ATE_ANO_MES);
    END
    VALOR_PARA_CALCULO = COALESCE(CASE METODO
        WHEN 'CUSTO_MEDIO' THEN
            (SELECT CUSTO_MEDIO FROM PP_EST_EXTRATO_PRODUTO(:CD_PRODUTO, NULL, :ATE_ANO_MES, :ATE_ANO_MES + 1)
             WHERE CODIGO IS NULL)
        WHEN 'ULTIMA_COMPRA' THEN
            COALESCE((SELECT FIRST 1 CUSTO_UNITARIO FROM VW_EST_MOVIMENTO_CONFIRMADO
                      WHERE PRODUTO = :CD_PRODUTO AND TIPO_OPERACAO = 'ENF' AND CUSTO_UNITARIO > 0
                        AND DATA_MOVIMENTO >= :DESDE AND DATA_MOVIMENTO < :ATE
                      ORDER BY DATA_MOVIMENTO DESC, CODIGO DESC), :ULTIMA_COMPRA)
        WHEN 'VALOR_DA_MAIOR_COMPRA' THEN
            (SELECT IIF(MAX(CUSTO_UNITARIO) > :MAIOR_COMPRA OR :MAIOR_COMPRA IS NULL,
                        COALESCE(MAX(CUSTO_UNITARIO), :MAIOR_COMPRA), :MAIOR_COMPRA)
             FROM VW_EST_MOVIMENTO_CONFIRMADO
             WHERE PRODUTO = :CD_PRODUTO AND TIPO_OPERACAO = 'ENF'
               AND DATA_MOVIMENTO >= :DESDE AND DATA_MOVIMENTO < :ATE)
        ELSE PRECO_VENDA_ATUAL
    END, 0);
    PRECO_VENDA_ATUALIZADO = VALOR_PARA_CALCULO * (1 + IIF(METODO = 'MESMO_VALOR', 0, COALESCE(PERCENTUAL, 0)) / 100);
    SUSPEND;
END^

SET TERM ; ^
