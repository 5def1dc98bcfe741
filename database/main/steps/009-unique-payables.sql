-- Title: número de documento único por fornecedor nas contas a pagar
-- Earlier programs: keep working
-- Prevented by: documentos a pagar com o mesmo número e fornecedor
-- The key takes two rows for equal when they agree in every column, NULL with NULL, unless all three are NULL. A row
-- without a number is told apart by its ID; those with one agree in ID_SEM_NUMERO (0), so they repeat when number and
-- supplier agree, a missing supplier with a missing one.
SELECT NR_DOCUMENTO || COALESCE(' (fornecedor ' || CD_FORNECEDOR || ')', ' (sem fornecedor)') FROM FIN_PAGAMENTO
WHERE NR_DOCUMENTO IS NOT NULL
GROUP BY NR_DOCUMENTO, CD_FORNECEDOR HAVING COUNT(*) > 1
ORDER BY NR_DOCUMENTO, CD_FORNECEDOR;
-- The column is new; its trigger fills it for every row that is written.
UPDATE FIN_PAGAMENTO SET ID_SEM_NUMERO = IIF(NR_DOCUMENTO IS NULL, ID, 0);
DROP INDEX IX_FIN_PAGAMENTO_DOCUMENTO;
-- A version between had the key over supplier and number only, which took payables without a number for repeats.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C
                WHERE C.RDB$CONSTRAINT_NAME = 'UQ_FIN_PAGAMENTO_DOCUMENTO'
                  AND NOT EXISTS (SELECT 1 FROM RDB$INDEX_SEGMENTS S
                                  WHERE S.RDB$INDEX_NAME = C.RDB$INDEX_NAME AND S.RDB$FIELD_NAME = 'ID_SEM_NUMERO'))) THEN
        EXECUTE STATEMENT 'ALTER TABLE FIN_PAGAMENTO DROP CONSTRAINT UQ_FIN_PAGAMENTO_DOCUMENTO';
END^
SET TERM ; ^
ALTER TABLE FIN_PAGAMENTO ADD CONSTRAINT UQ_FIN_PAGAMENTO_DOCUMENTO UNIQUE (CD_FORNECEDOR, NR_DOCUMENTO, ID_SEM_NUMERO);
