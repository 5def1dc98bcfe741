-- What every area shares: domains and key generation.
--
-- The scripts run in name order: 1N-7N hold the tables of one area each, 8N its procedures.
-- Column prefixes: CD_ code, NM_ name, DT_ date, VL_ value, QT_ quantity, PERC_ percentage,
-- FL_ and IS_ flag, TP_ kind, NR_ number.
--
-- Foreign keys tie a row to the row that owns it. Codes that merely point to a registry or to the
-- audit table have none, because the module programs write 0 for "none".
-- NOT NULL stands on the column, never on a domain: the windows find required fields by the
-- column's own flag in the catalogue.
-- A DATE column refuses a text literal that has a time, even 00:00:00.

-- 'T' is true and anything else false. VARCHAR, so that an empty text stays empty.
CREATE DOMAIN D_FLAG AS VARCHAR(1) DEFAULT 'F';
CREATE DOMAIN D_ATIVO AS VARCHAR(1) DEFAULT 'T';
-- A one-letter code, explained at its column.
CREATE DOMAIN D_LETRA AS VARCHAR(1);

CREATE DOMAIN D_VALOR AS DOUBLE PRECISION DEFAULT 0;
CREATE DOMAIN D_QUANTIDADE AS DOUBLE PRECISION DEFAULT 0;
-- No default: an empty percentage means "not configured".
CREATE DOMAIN D_PERCENTUAL AS DOUBLE PRECISION;

CREATE DOMAIN D_NOME AS VARCHAR(100);
CREATE DOMAIN D_DESCRICAO AS VARCHAR(250);
CREATE DOMAIN D_TEXTO AS BLOB SUB_TYPE TEXT;

-- Documents, postal codes and telephones are stored as typed, with or without punctuation.
CREATE DOMAIN D_DOCUMENTO AS VARCHAR(20);
CREATE DOMAIN D_CEP AS VARCHAR(10);
CREATE DOMAIN D_TELEFONE AS VARCHAR(20);
CREATE DOMAIN D_UF AS VARCHAR(2);

CREATE DOMAIN D_GUIA AS VARCHAR(40);         -- an insurer's guide, authorisation or membership number
CREATE DOMAIN D_GRUPO AS VARCHAR(6);         -- a billing or product group, as in 04.001
CREATE DOMAIN D_LOTE AS VARCHAR(40);         -- a manufacturer's lot
CREATE DOMAIN D_CID AS VARCHAR(10);          -- an ICD-10 code
CREATE DOMAIN D_PROCEDIMENTO AS VARCHAR(10); -- a SIGTAP procedure
CREATE DOMAIN D_COMPETENCIA AS VARCHAR(6);   -- a month of the public health system, yyyymm

-- The generator that feeds each key field.
CREATE TABLE TABLES_FIELDS_GENERATORS (
    TABLE_NAME     VARCHAR(31) NOT NULL,
    FIELD_NAME     VARCHAR(31) NOT NULL,
    GENERATOR_NAME VARCHAR(40),
    PRIMARY KEY (TABLE_NAME, FIELD_NAME)
);

-- The product's global number sequence.
CREATE GENERATOR GEN_NR_KEY_ID;

SET TERM ^ ;

-- Gives a key field its generator (GEN_<table>_ID unless named), its TABLES_FIELDS_GENERATORS row
-- and a trigger <table>_BI that draws the key when an insert leaves it NULL.
-- It serves these scripts only, and the last of them drops it.
CREATE PROCEDURE DEFINE_KEY (
    TABLE_NAME VARCHAR(31), FIELD_NAME VARCHAR(31), GENERATOR_NAME VARCHAR(31) = NULL)
AS
BEGIN
    GENERATOR_NAME = COALESCE(GENERATOR_NAME, 'GEN_' || TABLE_NAME || '_ID');
    IN AUTONOMOUS TRANSACTION DO
    BEGIN
        IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :GENERATOR_NAME)) THEN
            EXECUTE STATEMENT 'CREATE GENERATOR ' || GENERATOR_NAME;
        EXECUTE STATEMENT
            'CREATE TRIGGER ' || TABLE_NAME || '_BI FOR ' || TABLE_NAME || ' BEFORE INSERT AS BEGIN' ||
            ' IF (NEW.' || FIELD_NAME || ' IS NULL) THEN' ||
            ' NEW.' || FIELD_NAME || ' = GEN_ID(' || GENERATOR_NAME || ', 1); END';
        INSERT INTO TABLES_FIELDS_GENERATORS (TABLE_NAME, FIELD_NAME, GENERATOR_NAME)
        VALUES (:TABLE_NAME, :FIELD_NAME, :GENERATOR_NAME);
    END
END^

SET TERM ; ^
