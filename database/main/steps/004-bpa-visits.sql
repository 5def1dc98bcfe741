-- Title: atendimentos de cada mês do BPA
-- Earlier programs: keep working
CREATE TABLE PA_FATURAMENTO_BPA_ATENDIMENTO (
    PRD_CMP D_COMPETENCIA NOT NULL,
    COD_ID  INTEGER NOT NULL,
    PRIMARY KEY (PRD_CMP, COD_ID)
);
