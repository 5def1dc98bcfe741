-- Stands in for the database of the government's CIH capture program: only the tables and
-- columns that the export uses, as wide as the values that it sends.

-- Patients.
CREATE TABLE DCIH200 (
    PRONT     VARCHAR(15) NOT NULL PRIMARY KEY,
    CNS       VARCHAR(15),
    NOME      VARCHAR(60),
    DT_NASC   DATE,
    SEXO      VARCHAR(1),
    LOGR      VARCHAR(25),
    NUMERO    VARCHAR(5),
    COMPL     VARCHAR(15),
    COD_MUNIC VARCHAR(6),
    UF        VARCHAR(2),
    CEP       VARCHAR(8),
    CODIGO    VARCHAR(20)
);

-- Admissions and visits. The two kinds are numbered apart in ID_INTERNACAO; CODIGO, which ends with the
-- code of the staged row last sent, tells them apart.
CREATE TABLE DCIH300 (
    PRONT         VARCHAR(15) NOT NULL,
    DT_INT        TIMESTAMP NOT NULL,
    DT_SAI        TIMESTAMP,
    TIPO_ALTA     VARCHAR(2),
    DIAG_PRI      VARCHAR(4),
    DIAG_SEC      VARCHAR(4),
    FONTE_REMU    VARCHAR(1),
    PROC_REA      VARCHAR(10),
    DESC_PROCE    VARCHAR(40),
    REG_OPS       VARCHAR(6),
    CNPJ_OPS      VARCHAR(14),
    COD_BEN       VARCHAR(30),
    DOC_OBITO     VARCHAR(8),
    DIAS_UTI      VARCHAR(3),
    COMPT         VARCHAR(6),
    NUM_NASC      VARCHAR(1),
    DOC_DN1       VARCHAR(8),
    DOC_DN2       VARCHAR(8),
    DOC_DN3       VARCHAR(8),
    DOC_DN4       VARCHAR(8),
    DOC_DN5       VARCHAR(8),
    CODIGO        VARCHAR(20) NOT NULL PRIMARY KEY,
    ID_INTERNACAO INTEGER NOT NULL,
    CO_MODALIDADE VARCHAR(2),
    NU_QUANTIDADE VARCHAR(3),
    NU_TISS       VARCHAR(20)
);
CREATE INDEX IX_DCIH300_ID ON DCIH300 (ID_INTERNACAO);
