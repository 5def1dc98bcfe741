-- The public health system's procedure table, and the staging of the CIH and BPA exports.

------------------------------------------------------------------------------------------- SIGTAP
-- An import empties every SUN_ table in any order, so no foreign key may point to one.

CREATE TABLE SUN_TB_PROCEDIMENTO (
    CO_PROCEDIMENTO D_PROCEDIMENTO NOT NULL,
    DT_COMPETENCIA  D_COMPETENCIA NOT NULL,
    NO_PROCEDIMENTO D_DESCRICAO,
    CD_PROC_INTERNO INTEGER, -- the hospital's own number for it, the same in every month
    DS_PROCEDIMENTO D_TEXTO, -- rich text, printed on the exam sheets
    PRIMARY KEY (CO_PROCEDIMENTO, DT_COMPETENCIA)
);
CREATE DESCENDING INDEX IX_SUN_PROCEDIMENTO_MES ON SUN_TB_PROCEDIMENTO (DT_COMPETENCIA);
CREATE INDEX IX_SUN_PROCEDIMENTO_INTERNO ON SUN_TB_PROCEDIMENTO (CD_PROC_INTERNO, DT_COMPETENCIA);

-- The occupations that may perform a procedure.
CREATE TABLE SUN_RL_PROCEDIMENTO_OCUPACAO (
    CO_PROCEDIMENTO D_PROCEDIMENTO NOT NULL,
    DT_COMPETENCIA  D_COMPETENCIA NOT NULL,
    CO_OCUPACAO     VARCHAR(6) DEFAULT '' NOT NULL,
    PRIMARY KEY (CO_PROCEDIMENTO, DT_COMPETENCIA, CO_OCUPACAO)
);

-- The diagnoses that justify a procedure.
CREATE TABLE SUN_RL_PROCEDIMENTO_CID (
    CO_PROCEDIMENTO D_PROCEDIMENTO NOT NULL,
    DT_COMPETENCIA  D_COMPETENCIA NOT NULL,
    CO_CID          VARCHAR(4) DEFAULT '' NOT NULL,
    PRIMARY KEY (CO_PROCEDIMENTO, DT_COMPETENCIA, CO_CID)
);

-- How a procedure is reported: 01 consolidated BPA, 02 individualised BPA, 03 admission.
CREATE TABLE SUN_RL_PROCEDIMENTO_REGISTRO (
    CO_PROCEDIMENTO D_PROCEDIMENTO NOT NULL,
    DT_COMPETENCIA  D_COMPETENCIA NOT NULL,
    CO_REGISTRO     VARCHAR(2) NOT NULL,
    PRIMARY KEY (CO_PROCEDIMENTO, DT_COMPETENCIA, CO_REGISTRO)
);

---------------------------------------------------------------------------------------------- CIH
-- Staged admissions and visits, found by PRONT and DT_INT. The values are as the hospital holds
-- them; the export cuts them to the capture program's widths. CODIGO ends the record's code in that
-- program, so both tables draw it from one generator, and the tables joined to them (admissions,
-- visits, clients, towns) must not gain a column of that name.

CREATE TABLE INT_CIH_INTERNACAO (
    CODIGO         INTEGER NOT NULL PRIMARY KEY,
    CD_INTERNACAO  INTEGER,
    PRONT          VARCHAR(20),
    DT_INT         TIMESTAMP,
    DT_SAI         TIMESTAMP,
    TIPO_ALTA      INTEGER,
    DIAG_PRI       D_CID,
    DIAG_SEC       D_CID,
    FONTE_REMU     VARCHAR(5),
    PROC_REA       VARCHAR(20),
    DESC_PROCE     D_DESCRICAO,
    REG_OPS        VARCHAR(20),
    CNPJ_OPS       D_DOCUMENTO,
    COD_BEN        D_GUIA,
    DOC_OBITO      D_DOCUMENTO,
    DIAS_UTI       VARCHAR(10),
    COMPT          VARCHAR(10),
    NUM_NASC       VARCHAR(10),
    DOC_DN1        D_DOCUMENTO,
    DOC_DN2        D_DOCUMENTO,
    DOC_DN3        D_DOCUMENTO,
    DOC_DN4        D_DOCUMENTO,
    DOC_DN5        D_DOCUMENTO,
    CO_MODALIDADE  VARCHAR(5),
    NU_QUANTIDADE  VARCHAR(10),
    NU_TISS        D_GUIA,
    EXPORTADO      D_FLAG,
    DT_EXPORTACAO  TIMESTAMP
);
EXECUTE PROCEDURE DEFINE_KEY('INT_CIH_INTERNACAO', 'CODIGO', 'GEN_CIH_CODIGO');
CREATE INDEX IX_CIH_INTERNACAO_PRONT ON INT_CIH_INTERNACAO (PRONT, DT_INT);
CREATE INDEX IX_CIH_INTERNACAO_ORIGEM ON INT_CIH_INTERNACAO (CD_INTERNACAO);

CREATE TABLE PA_CIH_ATENDIMENTOS (
    CODIGO         INTEGER NOT NULL PRIMARY KEY,
    CD_ATENDIMENTO INTEGER,
    PRONT          VARCHAR(20),
    DT_INT         TIMESTAMP,
    DT_SAI         TIMESTAMP,
    TIPO_ALTA      INTEGER,
    DIAG_PRI       D_CID,
    DIAG_SEC       D_CID,
    FONTE_REMU     VARCHAR(5),
    PROC_REA       VARCHAR(20),
    DESC_PROCE     D_DESCRICAO,
    REG_OPS        VARCHAR(20),
    CNPJ_OPS       D_DOCUMENTO,
    COD_BEN        D_GUIA,
    DOC_OBITO      D_DOCUMENTO,
    DIAS_UTI       VARCHAR(10),
    COMPT          VARCHAR(10),
    NUM_NASC       VARCHAR(10),
    DOC_DN1        D_DOCUMENTO,
    DOC_DN2        D_DOCUMENTO,
    DOC_DN3        D_DOCUMENTO,
    DOC_DN4        D_DOCUMENTO,
    DOC_DN5        D_DOCUMENTO,
    CO_MODALIDADE  VARCHAR(5),
    NU_QUANTIDADE  VARCHAR(10),
    NU_TISS        D_GUIA,
    EXPORTADO      D_FLAG,
    DT_EXPORTACAO  TIMESTAMP
);
EXECUTE PROCEDURE DEFINE_KEY('PA_CIH_ATENDIMENTOS', 'CODIGO', 'GEN_CIH_CODIGO');
CREATE INDEX IX_CIH_ATENDIMENTOS_PRONT ON PA_CIH_ATENDIMENTOS (PRONT, DT_INT);
CREATE INDEX IX_CIH_ATENDIMENTOS_ORIGEM ON PA_CIH_ATENDIMENTOS (CD_ATENDIMENTO);

-- Visits that are only counted: one counter per procedure, month, source of payment and health plan.
CREATE TABLE PA_CIH_CONSOLIDADO (
    ID                   INTEGER NOT NULL PRIMARY KEY,
    CO_PROCEDIMENTO      VARCHAR(20),
    DT_COMPETENCIA       VARCHAR(10),
    CD_FONTE_REMUNERACAO VARCHAR(5),
    REG_OPS              VARCHAR(20),
    NU_QUANTIDADE        VARCHAR(10) -- a number kept as text
);
EXECUTE PROCEDURE DEFINE_KEY('PA_CIH_CONSOLIDADO', 'ID');
CREATE UNIQUE INDEX IX_CIH_CONSOLIDADO_CONTADOR
    ON PA_CIH_CONSOLIDADO (CO_PROCEDIMENTO, DT_COMPETENCIA, CD_FONTE_REMUNERACAO, REG_OPS);

---------------------------------------------------------------------------------------------- BPA

-- A month's production lines, under the capture program's column names.
CREATE TABLE PA_FATURAMENTO_BPA (
    ID                INTEGER NOT NULL PRIMARY KEY,
    PRD_UID           VARCHAR(7), -- the hospital's CNES
    PRD_CMP           D_COMPETENCIA,
    PRD_CNSMED        VARCHAR(15),
    PRD_CBO           VARCHAR(6),
    PRD_FLH           VARCHAR(3), -- sheet
    PRD_SEQ           VARCHAR(2), -- line on the sheet
    PRD_PA            D_PROCEDIMENTO,
    PRD_CNSPAC        VARCHAR(15),
    PRD_NMPAC         VARCHAR(30),
    PRD_DTNASC        VARCHAR(8),
    PRD_SEXO          VARCHAR(1),
    PRD_IBGE          VARCHAR(7),
    PRD_DTATEN        VARCHAR(8),
    PRD_CID           VARCHAR(4),
    PRD_IDADE         VARCHAR(3),
    PRD_QT_P          INTEGER,
    PRD_CATEN         VARCHAR(2),
    PRD_NAUT          VARCHAR(13),
    PRD_ORG           VARCHAR(3) DEFAULT 'BPA', -- BPA consolidated, BPI individualised
    PRD_MVM           D_COMPETENCIA,
    PRD_FLPA          D_LETRA,
    PRD_FLCBO         D_LETRA,
    PRD_FLCA          D_LETRA,
    PRD_FLIDA         D_LETRA,
    PRD_FLQT          D_LETRA,
    PRD_FLER          D_LETRA,
    PRD_FLMUN         D_LETRA,
    PRD_FLCID         D_LETRA,
    PRD_RACA          VARCHAR(2),
    PRD_ETNIA         VARCHAR(4),
    PRD_NAC           VARCHAR(3),
    PRD_SERVICO       VARCHAR(3),
    PRD_CLASSIFICACAO VARCHAR(3),
    -- fatBpaUpdateEstruturaTabela adds the rest to older databases, with these same types.
    PRD_ADVQT         CHAR(2),
    PRD_EQUIPE        VARCHAR(12),
    PRD_CNPJ          VARCHAR(14),
    PRD_EQP_AREA      VARCHAR(4),
    PRD_EQP_SEQ       VARCHAR(8),
    PRD_LOGRAD_PCNTE  CHAR(3),
    PRD_CEP_PCNTE     CHAR(8),
    PRD_END_PCNTE     CHAR(30),
    PRD_COMPL_PCNTE   CHAR(10),
    PRD_NUM_PCNTE     CHAR(5),
    PRD_BAIRRO_PCNTE  CHAR(30),
    PRD_DDTEL_PCNTE   CHAR(2),
    PRD_TEL_PCNTE     CHAR(9),
    PRD_EMAIL_PCNTE   CHAR(40)
);
EXECUTE PROCEDURE DEFINE_KEY('PA_FATURAMENTO_BPA', 'ID');
CREATE INDEX IX_FATURAMENTO_BPA_COMPETENCIA ON PA_FATURAMENTO_BPA (PRD_CMP);

-- The visits that a month's lines were made of: its export marks these, and no visit that became ready later.
CREATE TABLE PA_FATURAMENTO_BPA_ATENDIMENTO (
    PRD_CMP D_COMPETENCIA NOT NULL,
    COD_ID  INTEGER NOT NULL,
    PRIMARY KEY (PRD_CMP, COD_ID)
);
