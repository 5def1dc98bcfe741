-- Title: vez das estações de trabalho no mesmo trabalho
-- Earlier programs: keep working
CREATE TABLE GLO_BLOQUEIO (
    NM_DONO  VARCHAR(31) NOT NULL,
    DS_CHAVE VARCHAR(250) NOT NULL,
    PRIMARY KEY (NM_DONO, DS_CHAVE)
);
