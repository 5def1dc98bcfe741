-- An invented hospital in March 2025. Every person, company, document and price is made up;
-- the documents have valid check digits.

SET TERM ^ ;

-- Firebird has no multi-row VALUES. This inserts each non-blank line of ROW_LIST, a list of SQL
-- values, into TARGET, a table with its columns. With the verb UPDATE OR INSERT a second list
-- completes the rows of a first. The last sample script drops it.
CREATE PROCEDURE INSERT_ROWS (TARGET VARCHAR(1000), ROW_LIST VARCHAR(16000), VERB VARCHAR(16) = 'INSERT')
AS
DECLARE LINE_END INTEGER;
DECLARE LINE VARCHAR(2000);
BEGIN
    WHILE (ROW_LIST <> '') DO
    BEGIN
        LINE_END = POSITION(ASCII_CHAR(10) IN ROW_LIST || ASCII_CHAR(10));
        LINE = REPLACE(LEFT(ROW_LIST, LINE_END - 1), ASCII_CHAR(13), '');
        ROW_LIST = SUBSTRING(ROW_LIST FROM LINE_END + 1);
        IF (LINE <> '') THEN
            EXECUTE STATEMENT VERB || ' INTO ' || TARGET || ' VALUES (' || LINE || ')';
    END
END^

SET TERM ; ^
