-- Title: cheque único por número, banco, agência e conta
-- Earlier programs: keep working
-- Prevented by: cheques repetidos
-- The key takes two cheques for equal when they agree in every column, NULL with NULL; only those NULL in all six
-- are let through.
SELECT COALESCE(NR_CHEQUE, 'sem número') || ' (banco ' || COALESCE(CAST(CD_BANCO AS VARCHAR(11)), 'nenhum')
       || ', agência ' || COALESCE(AGENCIA, 'nenhuma') || IIF(COALESCE(DV_AGENCIA, '') = '', '', '-' || DV_AGENCIA)
       || ', conta ' || COALESCE(CONTA, 'nenhuma') || IIF(COALESCE(DV_CONTA, '') = '', '', '-' || DV_CONTA) || ')'
FROM FIN_CHEQUES
WHERE NR_CHEQUE IS NOT NULL OR CD_BANCO IS NOT NULL OR AGENCIA IS NOT NULL OR DV_AGENCIA IS NOT NULL
   OR CONTA IS NOT NULL OR DV_CONTA IS NOT NULL
GROUP BY NR_CHEQUE, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, DV_CONTA HAVING COUNT(*) > 1
ORDER BY NR_CHEQUE, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, DV_CONTA;
DROP INDEX IX_FIN_CHEQUES_NUMERO;
ALTER TABLE FIN_CHEQUES ADD CONSTRAINT UQ_FIN_CHEQUES_NUMERO
    UNIQUE (NR_CHEQUE, CD_BANCO, AGENCIA, DV_AGENCIA, CONTA, DV_CONTA);
