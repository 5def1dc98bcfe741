-- Places, the company, configuration, users, audit and versions.

CREATE TABLE CEP_UF (
    UF        D_UF NOT NULL PRIMARY KEY,
    DESCRICAO D_NOME
);

-- Towns, despite the name.
CREATE TABLE CEP (
    COD          INTEGER NOT NULL PRIMARY KEY,
    CIDADE       D_NOME,
    UF           D_UF,
    CODMUNICIPIO VARCHAR(7) -- IBGE code; the public health system wants its first six digits
);
EXECUTE PROCEDURE DEFINE_KEY('CEP', 'COD');

-- The postal codes of each town, digits only.
CREATE TABLE CIDADE_CEP (
    CD_CIDADE INTEGER NOT NULL,
    CEP       D_CEP NOT NULL,
    PRIMARY KEY (CD_CIDADE, CEP)
);

-- Street types, under the public health system's codes (081 is RUA).
CREATE TABLE TIPO_LOGRADOURO (
    CD_TP_LOGRADOURO VARCHAR(3) NOT NULL PRIMARY KEY,
    NM_TP_LOGRADOURO D_NOME
);

-- The hospital: one row.
CREATE TABLE EMPRESA (
    CODIGO               INTEGER DEFAULT 1 NOT NULL PRIMARY KEY,
    KQ_CODCLIENTE        INTEGER,     -- the installation's customer number; it picks the printed forms
    FORNECEDOR           D_NOME,      -- the hospital's name
    CGC                  D_DOCUMENTO, -- CNPJ
    INSCEST              D_DOCUMENTO,
    CD_TP_LOGRADOURO     VARCHAR(3),
    ENDERECO             D_NOME,
    NR_ENDERECO          VARCHAR(10),
    COMPLEMENTO          D_NOME,
    BAIRRO               D_NOME,
    CD_CIDADE            INTEGER,     -- CEP.COD
    CEP                  D_CEP,
    IBGE                 VARCHAR(7),
    TELEFONE             D_TELEFONE,
    PRONTUARIO           VARCHAR(20), -- how medical records are numbered
    N_INTERNA            VARCHAR(20), -- how admissions are numbered
    EDITA_PRONTUARIO     D_FLAG,
    MEDICO1              INTEGER,     -- the auditor doctor
    MEDICO2              INTEGER,     -- the clinical director
    SUBESTOQUE_PRINCIPAL INTEGER
);

-- Configuration values. The parts of the key that a value does not need are empty.
CREATE TABLE CONFIG_SISTEMA (
    TABELA  VARCHAR(40) DEFAULT '' NOT NULL,
    CAMPO   VARCHAR(60) DEFAULT '' NOT NULL,
    CODIGO1 VARCHAR(40) DEFAULT '' NOT NULL,
    CODIGO2 VARCHAR(40) DEFAULT '' NOT NULL,
    CODIGO3 VARCHAR(40) DEFAULT '' NOT NULL,
    VALOR   VARCHAR(1000),
    PRIMARY KEY (TABELA, CAMPO, CODIGO1, CODIGO2, CODIGO3)
);

-- One row for each thing that workstations take turns at: a month being staged, an entry's units, a setting...
-- Work that reads what is there and then writes locks its row first, so that a second workstation waits and then
-- finds the work done. The row is added the first time, and kept.
CREATE TABLE GLO_BLOQUEIO (
    NM_DONO  VARCHAR(31) NOT NULL,
    DS_CHAVE VARCHAR(250) NOT NULL,
    PRIMARY KEY (NM_DONO, DS_CHAVE)
);

-- The steps of steps/ that brought this database to the structure of these scripts, one row each; a database made
-- from the scripts has them all. FL_COMPATIVEL tells a program that knows only the steps before whether it keeps
-- working: 'T' when the step only added.
CREATE TABLE GLO_ESTRUTURA (
    NR_PASSO      INTEGER NOT NULL PRIMARY KEY,
    DS_PASSO      VARCHAR(200) NOT NULL,
    FL_COMPATIVEL D_FLAG NOT NULL,
    DT_PASSO      TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL
);

CREATE TABLE USUARIO (
    COD               INTEGER NOT NULL PRIMARY KEY,
    NOME              D_NOME NOT NULL,
    SENHA             VARCHAR(128), -- Argon2id hash of the trimmed, upper-cased password
    SISTEMA_PERMITIDO VARCHAR(100),
    CODSUBESTOQUE     INTEGER,
    CD_SETOR          INTEGER,
    DT_ACESSO         TIMESTAMP,
    FL_ATIVO          D_ATIVO
);
EXECUTE PROCEDURE DEFINE_KEY('USUARIO', 'COD');

-- Access rights: a user has the right CD_RESTRICAO when VALOR is 'T'.
CREATE TABLE USUARIO_PERMISSAO (
    CD_USUARIO   INTEGER NOT NULL REFERENCES USUARIO ON DELETE CASCADE,
    CD_RESTRICAO INTEGER NOT NULL,
    VALOR        D_FLAG,
    PRIMARY KEY (CD_USUARIO, CD_RESTRICAO)
);

-- Who last logged on, per workstation, module and account of the operating system.
CREATE TABLE LOGON (
    MAC        VARCHAR(40) NOT NULL,
    SISTEMA    D_NOME NOT NULL,
    NM_PC_USER D_NOME NOT NULL,
    CD_USUARIO INTEGER,
    DT_ACESSO  TIMESTAMP,
    PRIMARY KEY (MAC, SISTEMA, NM_PC_USER)
);

-- Audit entries: who, when and where. Other tables point here by their CD_LOG columns.
CREATE TABLE LOG_SISTEMA (
    CD_LOG         INTEGER NOT NULL PRIMARY KEY,
    CD_USUARIO     INTEGER, -- 0 before the login
    DT_LOG         TIMESTAMP,
    IP_COMPUTADOR  VARCHAR(45),
    MAC_COMPUTADOR VARCHAR(24),
    NM_COMPUTADOR  D_DESCRICAO,
    USUARIO_LOGADO D_NOME
);
EXECUTE PROCEDURE DEFINE_KEY('LOG_SISTEMA', 'CD_LOG');

-- The stock and admission events that the workstations received.
CREATE TABLE LOG_DB_EVENTO (
    ID         INTEGER NOT NULL PRIMARY KEY,
    EVENT_NAME VARCHAR(100),
    DATA       TIMESTAMP,
    INFO       VARCHAR(2000)
);
EXECUTE PROCEDURE DEFINE_KEY('LOG_DB_EVENTO', 'ID');

-- The newest known version of each module program, with the program and the vendor's Ed25519 signature of it when
-- the workstation that stored it had one. Either both or neither are there, and they are of that version.
CREATE TABLE VERSAO_SISTEMA (
    CD_SISTEMA INTEGER NOT NULL PRIMARY KEY, -- ordinal of TKQSystemas
    NR_MAJOR   INTEGER NOT NULL,
    NR_MINOR   INTEGER NOT NULL,
    NR_RELEASE INTEGER NOT NULL,
    NR_BUILD   INTEGER NOT NULL,
    DT_VERSAO  TIMESTAMP,
    PROGRAMA   BLOB SUB_TYPE BINARY,
    ASSINATURA BLOB SUB_TYPE BINARY,
    CHECK ((PROGRAMA IS NULL AND ASSINATURA IS NULL) OR (PROGRAMA IS NOT NULL AND ASSINATURA IS NOT NULL))
);

SET TERM ^ ;

CREATE TRIGGER VERSAO_SISTEMA_EVENTO FOR VERSAO_SISTEMA AFTER INSERT OR UPDATE
AS
DECLARE EVENTO VARCHAR(40);
BEGIN
    EVENTO = 'NOVA_VERSAO_' || TRIM(DECODE(NEW.CD_SISTEMA,
        1, 'ESTOQUE', 3, 'AMBULATORIO', 4, 'FAT_CONVENIOS', 5, 'FAT_SUS', 6, 'LAUDOS',
        7, 'PRES_ELETRONICA', 8, 'INTERNACAO', 9, 'FINANCEIRO_NOVO', 10, 'PRONTO_ATENDIMENTO',
        11, 'RAIOX', 12, 'IMOBILIZADO'));
    IF (EVENTO IS NOT NULL) THEN
        POST_EVENT EVENTO;
END^

-- The columns that hold NULL although they must not: those declared NOT NULL (rows from an older
-- server may predate the declaration) and the key fields of TABLES_FIELDS_GENERATORS.
CREATE PROCEDURE PP_FIND_FIELDS_NOTNULL
RETURNS (TABLE_NAME VARCHAR(31), FIELD_NAME VARCHAR(31), QT_NULOS INTEGER)
AS
BEGIN
    FOR SELECT TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME)
        FROM RDB$RELATIONS R
        JOIN RDB$RELATION_FIELDS F ON F.RDB$RELATION_NAME = R.RDB$RELATION_NAME
        WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL
          AND (F.RDB$NULL_FLAG = 1 OR EXISTS (
              SELECT 1 FROM TABLES_FIELDS_GENERATORS G
              WHERE UPPER(G.TABLE_NAME) = F.RDB$RELATION_NAME AND UPPER(G.FIELD_NAME) = F.RDB$FIELD_NAME))
        ORDER BY F.RDB$RELATION_NAME, F.RDB$FIELD_POSITION
        INTO TABLE_NAME, FIELD_NAME
    DO
    BEGIN
        EXECUTE STATEMENT 'SELECT COUNT(*) FROM "' || REPLACE(TABLE_NAME, '"', '""') ||
            '" WHERE "' || REPLACE(FIELD_NAME, '"', '""') || '" IS NULL' INTO QT_NULOS;
        IF (QT_NULOS > 0) THEN
            SUSPEND;
    END
END^

SET TERM ; ^
