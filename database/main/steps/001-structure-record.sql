-- Title: registro da estrutura do banco de dados
-- Earlier programs: keep working
CREATE TABLE GLO_ESTRUTURA (
    NR_PASSO      INTEGER NOT NULL PRIMARY KEY,
    DS_PASSO      VARCHAR(200) NOT NULL,
    FL_COMPATIVEL D_FLAG NOT NULL,
    DT_PASSO      TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL
);
