-- Title: documentos a receber do faturamento únicos em cada lote, e não entre convênios
-- Earlier programs: keep working
-- Every insurer numbers its lots from 1, so the key on the number alone refused the lot of a second insurer. The rows
-- stored before have no lot, and the new key leaves them out: nothing stored can keep this step from being done.
ALTER TABLE FIN_RECEBIMENTO DROP CONSTRAINT UQ_FIN_RECEBIMENTO_DOCUMENTO;
CREATE INDEX IX_FIN_RECEBIMENTO_DOCUMENTO ON FIN_RECEBIMENTO (NR_DOCUMENTO);
ALTER TABLE FIN_RECEBIMENTO ADD CD_LOTE INTEGER;
CREATE UNIQUE INDEX UQ_FIN_RECEBIMENTO_NUMERO ON FIN_RECEBIMENTO
    COMPUTED BY (TRIM(TRAILING FROM NR_DOCUMENTO) || '|' || CD_LOTE);
CREATE EXCEPTION EX_JA_NO_FINANCEIRO 'Entregue ao financeiro antes.';
SET TERM ^ ;
CREATE TRIGGER FIN_RECEBIMENTO_LOTE FOR FIN_RECEBIMENTO BEFORE INSERT POSITION 1
AS
BEGIN
    IF (NEW.CD_LOTE IS NULL) THEN
        NEW.CD_LOTE = COALESCE((SELECT MIN(CD_LOTE + 0) FROM FAT_REL_REC_FIN WHERE CD_FIN_CONTROL = NEW.CD_FIN_CONTROL), 0);
END^
SET TERM ; ^
