-- Title: número de documento único em cada transação das contas a receber
-- Earlier programs: keep working
-- Prevented by: documentos a receber com o mesmo número na mesma transação
-- Databases that had this step before it changed got a key on the number alone, which step 12 replaces; this one
-- lets the lots of two insurers keep the number they share, each in its own transaction.
SELECT COALESCE(NR_DOCUMENTO, 'sem número') || COALESCE(' (transação ' || CD_FIN_CONTROL || ')', '')
FROM FIN_RECEBIMENTO
WHERE NR_DOCUMENTO IS NOT NULL OR CD_FIN_CONTROL IS NOT NULL
GROUP BY NR_DOCUMENTO, CD_FIN_CONTROL HAVING COUNT(*) > 1
ORDER BY NR_DOCUMENTO, CD_FIN_CONTROL;
DROP INDEX IX_FIN_RECEBIMENTO_DOCUMENTO;
ALTER TABLE FIN_RECEBIMENTO ADD CONSTRAINT UQ_FIN_RECEBIMENTO_DOCUMENTO UNIQUE (NR_DOCUMENTO, CD_FIN_CONTROL);
