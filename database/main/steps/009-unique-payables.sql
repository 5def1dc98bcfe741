-- Title: número de documento único por fornecedor nas contas a pagar
-- Earlier programs: keep working
-- Prevented by: documentos a pagar com o mesmo número e fornecedor
SELECT NR_DOCUMENTO || ' (fornecedor ' || CD_FORNECEDOR || ')' FROM FIN_PAGAMENTO
WHERE NR_DOCUMENTO IS NOT NULL AND CD_FORNECEDOR IS NOT NULL
GROUP BY NR_DOCUMENTO, CD_FORNECEDOR HAVING COUNT(*) > 1
ORDER BY NR_DOCUMENTO, CD_FORNECEDOR;
-- The column is new; its trigger fills it for every row that is written.
UPDATE FIN_PAGAMENTO SET ID_SEM_NUMERO = IIF(NR_DOCUMENTO IS NULL, ID, 0);
DROP INDEX IX_FIN_PAGAMENTO_DOCUMENTO;
ALTER TABLE FIN_PAGAMENTO ADD CONSTRAINT UQ_FIN_PAGAMENTO_DOCUMENTO UNIQUE (CD_FORNECEDOR, NR_DOCUMENTO, ID_SEM_NUMERO);
