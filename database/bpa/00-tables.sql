-- Stands in for the database of the government's BPA capture program: only the tables and
-- columns that the export uses, as wide as the values that it sends.

-- One row: the month being prepared.
CREATE TABLE S_CTR (
    CTR_MVM VARCHAR(6)
);
COMMIT;
INSERT INTO S_CTR (CTR_MVM) VALUES (NULL);

-- Its production lines.
CREATE TABLE S_PRD (
    PRD_UID           VARCHAR(7),
    PRD_CMP           VARCHAR(6),
    PRD_CNSMED        VARCHAR(15),
    PRD_CBO           VARCHAR(6),
    PRD_FLH           VARCHAR(3),
    PRD_SEQ           VARCHAR(2),
    PRD_PA            VARCHAR(10),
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
    PRD_ORG           VARCHAR(3),
    PRD_MVM           VARCHAR(6),
    PRD_FLPA          VARCHAR(1),
    PRD_FLCBO         VARCHAR(1),
    PRD_FLCA          VARCHAR(1),
    PRD_FLIDA         VARCHAR(1),
    PRD_FLQT          VARCHAR(1),
    PRD_FLER          VARCHAR(1),
    PRD_FLMUN         VARCHAR(1),
    PRD_FLCID         VARCHAR(1),
    PRD_RACA          VARCHAR(2),
    PRD_ETNIA         VARCHAR(4),
    PRD_NAC           VARCHAR(3),
    PRD_SERVICO       VARCHAR(3),
    PRD_CLASSIFICACAO VARCHAR(3),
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
