-- Bills, their items and guides, and lots.

-- The lots in which bills go to an insurer.
CREATE TABLE FAT_FECHAMENTO_LOTE (
    ID            INTEGER NOT NULL PRIMARY KEY,
    CD_CONVENIO   INTEGER NOT NULL,
    NR_LOTE       VARCHAR(20) NOT NULL,           -- nine digits, mm/yyyy or dd/mm/yyyy
    STATUS        D_LETRA DEFAULT 'T',            -- T open, F closed
    DT_ABERTURA   DATE DEFAULT CURRENT_DATE,
    DT_FECHAMENTO DATE,                           -- stays when a closing is undone
    CD_LOG        INTEGER,
    FL_ATIVO      D_ATIVO,
    CONSTRAINT UQ_LOTE_CONVENIO_NUMERO UNIQUE (CD_CONVENIO, NR_LOTE)
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_FECHAMENTO_LOTE', 'ID');

-- Bills, called bulletins while they are being filled. An attendance may have several.
CREATE TABLE FAT_FATURAMENTO (
    ID                 INTEGER NOT NULL PRIMARY KEY,
    CD_ATENDIMENTO     INTEGER,
    TP_ATENDIMENTO     D_LETRA,     -- I an admission, P a row of LUSINDE_ENTIQUETAS
    CD_CONVENIO        INTEGER,
    COMPETENCIA        VARCHAR(10),
    DT_FATURA          TIMESTAMP,
    REG_CONFIRMADO     D_FLAG,
    TP_FECHAMENTO      D_LETRA,     -- NULL open, A open again, I ignored, C closed, P partly closed
    CD_FECHAMENTO_LOTE INTEGER      -- NULL or below 1 while in no lot
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_FATURAMENTO', 'ID');
CREATE INDEX IX_FATURAMENTO_ATENDIMENTO ON FAT_FATURAMENTO (CD_ATENDIMENTO, TP_ATENDIMENTO);
CREATE INDEX IX_FATURAMENTO_LOTE ON FAT_FATURAMENTO (CD_FECHAMENTO_LOTE);

-- Billed items. No foreign keys: deleting a bill or a table item leaves these rows alone.
CREATE TABLE FAT_FATURAMENTO_ITENS (
    ID                          INTEGER NOT NULL PRIMARY KEY,
    CD_FATURAMENTO              INTEGER NOT NULL,
    CD_TABELA                   INTEGER,
    CD_ITEM                     INTEGER,
    CD_ITEM_TXT                 VARCHAR(20),
    CD_GRUPO                    D_GRUPO,
    CD_SETOR                    INTEGER, -- where it was used; see SETORES.IS_FAT_GRUPO_SALA
    CD_PROFISSIONAL             INTEGER, -- this and the three FAT_TISS keys: NULL or 0 for none
    CD_TISS_TP_PROFISSIONAL     INTEGER, -- participation degree
    CD_TISS_TP_VIA_ACESSO       INTEGER,
    CD_TISS_TP_ACOMODACAO       INTEGER,
    DT_INICIAL_ITEM             TIMESTAMP,
    DT_FINAL_ITEM               TIMESTAMP,
    QT_ITEM                     D_QUANTIDADE,
    VL_UNIT_ITEM                D_VALOR,
    VL_FILME                    D_VALOR, -- the insurer's value per square metre
    VL_TOTAL_ITEM               D_VALOR,
    IS_ITEM_VALOR_PERSONALIZADO D_FLAG,  -- typed in by hand; repricing keeps it
    IS_ADICIONAL                D_FLAG,
    REG_CONFIRMADO              D_FLAG
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_FATURAMENTO_ITENS', 'ID');
CREATE INDEX IX_FATURAMENTO_ITENS_FATURA ON FAT_FATURAMENTO_ITENS (CD_FATURAMENTO);

-- The TISS guides of a bill.
CREATE TABLE FAT_FATURAMENTO_GUIAS (
    ID_GUIA              INTEGER NOT NULL PRIMARY KEY,
    CD_FATURA            INTEGER NOT NULL REFERENCES FAT_FATURAMENTO ON DELETE CASCADE,
    NR_GUIA              D_GUIA,
    NR_AUTORIZACAO       D_GUIA,
    VALIDADE_GUIA        DATE,
    VALIDADE_AUTORIZACAO DATE,
    FL_PRINCIPAL         D_FLAG
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_FATURAMENTO_GUIAS', 'ID_GUIA');

-- The procedures that a guide covers, per professional.
CREATE TABLE FAT_FATURAMENTO_GUIAS_PROC (
    ID_GUIA            INTEGER NOT NULL REFERENCES FAT_FATURAMENTO_GUIAS ON DELETE CASCADE,
    CD_PRESTADOR       INTEGER NOT NULL,
    CD_PROCEDIMENTO    INTEGER NOT NULL, -- the item's CD_ITEM
    CD_TP_PROFISSIONAL INTEGER,          -- participation degree, a FAT_TISS key
    PRIMARY KEY (ID_GUIA, CD_PRESTADOR, CD_PROCEDIMENTO)
);

-- The finance transaction that collects a bill. No foreign keys: undoing the closing of one bill
-- deletes the transaction, while the rows of the lot's other bills stay.
CREATE TABLE FAT_REL_REC_FIN (
    CD_FIN_CONTROL INTEGER NOT NULL,
    CD_LOTE        INTEGER,
    CD_FATURA      INTEGER NOT NULL,
    PRIMARY KEY (CD_FIN_CONTROL, CD_FATURA)
);
CREATE INDEX IX_REL_REC_FIN_LOTE ON FAT_REL_REC_FIN (CD_LOTE);
CREATE INDEX IX_REL_REC_FIN_FATURA ON FAT_REL_REC_FIN (CD_FATURA);
