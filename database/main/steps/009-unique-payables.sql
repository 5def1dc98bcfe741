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
ALTER TABLE FIN_PAGAMENTO ADD CONSTRAINT UQ_FIN_PAGAMENTO_DOCUMENTO UNIQUE (CD_FORNECEDOR, NR_DOCUMENTO, ID_SEM_NUMERO);
