-- TISS domains, billing tables, insurers, professionals, and what pricing reads.

-- The values of the TISS domains. Other tables point to a value by CD_TISS, never by its code.
-- TP_TISS: 152 professional council, 153 occupation (CBO), 155 access route, 156 participation
-- degree, 157 admission type, 1514 reference table, 1516 accommodation.
CREATE TABLE FAT_TISS (
    CD_TISS    INTEGER NOT NULL PRIMARY KEY,
    TP_TISS    INTEGER,
    CD_NM_TISS VARCHAR(10), -- the standard's code, such as '06' or 'M'
    NM_TISS    D_DESCRICAO,
    FL_ATIVO   D_ATIVO
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_TISS', 'CD_TISS');
CREATE INDEX IX_FAT_TISS_DOMINIO ON FAT_TISS (TP_TISS);

-- Billing groups. The parent of NN.xxx is NN.000: 01 daily rates, 02 fees, 03 materials (03.001) and
-- medicines (03.002), 04 SADT (04.004 laboratory), 05 other procedures, 06 professional fees.
-- Tables belong to parents, items to analytic groups.
CREATE TABLE FAT_GRUPO_FATURAMENTO (
    CD_GRUPO             D_GRUPO NOT NULL PRIMARY KEY,
    NM_GRUPO             D_NOME,
    FL_ANALITICO         D_FLAG,
    -- TISS expense code: 1 gases, 2 medicines, 3 materials, 4 fees, 5 daily rates, 6 rents.
    -- NULL for procedures.
    CD_DESPESA_REALIZADA INTEGER,
    FL_ATIVO             D_ATIVO
);

-- Billing (price) tables.
CREATE TABLE FAT_CONF_TABELAS (
    CD_CONF_TABELA        INTEGER NOT NULL PRIMARY KEY,
    NM_CONF_TABELA        D_NOME NOT NULL,
    TP_TABELA             VARCHAR(3), -- DIA, TAX, HON, MAT, SAD, OUT, MED or PAC
    CD_GRUPO              D_GRUPO,
    CD_TISS               INTEGER,    -- domain 1514; it decides how the items are priced
    NM_INDICE             VARCHAR(40),
    VL_INDICE             D_VALOR,
    QT_HORAS_RETORNO_ALTA INTEGER,
    IS_UPDATE_BRASINDICE  D_FLAG,
    FL_ATIVO              D_ATIVO
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_CONF_TABELAS', 'CD_CONF_TABELA');

-- The size classes ("portes") of a table's procedures.
CREATE TABLE FAT_CONF_TABELAS_PORTE (
    ID          INTEGER NOT NULL PRIMARY KEY,
    CD_TABELA   INTEGER REFERENCES FAT_CONF_TABELAS,
    TP_PORTE    D_LETRA, -- A anaesthetic, C surgical
    CD_PORTE    VARCHAR(10),
    TP_VL_PORTE D_LETRA, -- VL_PORTE counts: C in CH, U in UCO, V in money
    VL_PORTE    D_VALOR
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_CONF_TABELAS_PORTE', 'ID');

-- The items of a billing table. CD_ITEM repeats from table to table: always join by both.
CREATE TABLE FAT_CONF_TABELAS_DET_VALOR (
    CD_TABELA           INTEGER NOT NULL REFERENCES FAT_CONF_TABELAS,
    CD_ITEM             INTEGER NOT NULL,
    CD_ITEM_TXT         VARCHAR(20), -- the code that the insurer knows
    CD_APRESENTACAO_TXT D_NOME,
    NM_REDUZIDO         D_NOME,
    NM_COMPLETO         VARCHAR(200),
    CD_GRUPO            D_GRUPO,
    IS_CIRURGICO        D_FLAG,
    IS_ANESTESIA        D_FLAG,
    IS_VIDEO            D_FLAG,
    IS_OPM              D_FLAG,
    IS_REEMBOLSAVEL     D_FLAG,
    IS_CONTROLADO       D_FLAG,
    CD_PORTE            INTEGER, -- FAT_CONF_TABELAS_PORTE.ID, for the anaesthetist
    CD_PORTE_CIRURGICO  INTEGER, -- the same, for everyone else
    NR_FRACAOPORTE      D_QUANTIDADE,
    NR_AUXILIAR         INTEGER,
    NR_INCIDENCIA       INTEGER,
    QT_FILME            D_QUANTIDADE, -- square metres
    QT_UCO              D_QUANTIDADE,
    CH                  D_QUANTIDADE,
    CH_OPER             D_QUANTIDADE,
    CH_ANESTESISTA      D_QUANTIDADE,
    VL_UNIT             D_VALOR,
    NR_DIVISOR          INTEGER,      -- units in the pack that costs VL_TOTAL
    VL_TOTAL            D_VALOR,
    ABF_CONS            VARCHAR(20),
    BRAS_LAB            VARCHAR(10),  -- Brasíndice laboratory, item and presentation
    BRAS_MED            VARCHAR(10),
    BRAS_APR            VARCHAR(10),
    NM_LABORATORIO      D_NOME,
    FL_ATIVO            D_ATIVO,
    PRIMARY KEY (CD_TABELA, CD_ITEM)
);

-- Which table item bills an item of the hospital's own catalogue.
CREATE TABLE FAT_CONF_ITENS_HOSPITAL (
    ID               INTEGER NOT NULL PRIMARY KEY,
    TP_ITEM          VARCHAR(3), -- as FAT_CONF_TABELAS.TP_TABELA
    CD_ITEM_HOSPITAL INTEGER,
    CD_TABELA        INTEGER,
    CD_ITEM_TABELA   INTEGER,
    DT_INCLUSAO      TIMESTAMP,
    FL_IGNORADO      D_FLAG,     -- the insurer does not pay for it
    FL_ATIVO         D_ATIVO
);
EXECUTE PROCEDURE DEFINE_KEY('FAT_CONF_ITENS_HOSPITAL', 'ID');
CREATE INDEX IX_ITENS_HOSPITAL_HOSPITAL ON FAT_CONF_ITENS_HOSPITAL (CD_TABELA, CD_ITEM_HOSPITAL);
CREATE INDEX IX_ITENS_HOSPITAL_TABELA ON FAT_CONF_ITENS_HOSPITAL (CD_TABELA, CD_ITEM_TABELA);

-- Imported Brasíndice prices.
CREATE TABLE FAT_BR_LAB_ITEM_APR (
    CD_BR_LABORATORIO  VARCHAR(10) NOT NULL,
    CD_BR_ITEM         VARCHAR(10) NOT NULL,
    CD_BR_APRESENTACAO VARCHAR(10) NOT NULL,
    VL_ITEM            D_VALOR,
    PRIMARY KEY (CD_BR_LABORATORIO, CD_BR_ITEM, CD_BR_APRESENTACAO)
);

-- Insurers. Code 1 is the public health system. Their switches are in CONFIG_SISTEMA.
CREATE TABLE CONVENIOS (
    COD                          INTEGER NOT NULL PRIMARY KEY,
    CONVENIO                     D_NOME NOT NULL,
    -- 1 SUS, 2 municipal, 3 state, 4 DPVAT, 5 private person, 6 private company, 7 free care,
    -- 8 private plan.
    TP_CONVENIO                  VARCHAR(3),
    COD_PAI                      INTEGER,
    ATIVO                        D_ATIVO,
    CNPJ                         D_DOCUMENTO,
    CD_OPERADORA                 VARCHAR(20), -- its registration at the ANS
    CD_HOSPITAL_CONVENIO         VARCHAR(20), -- the hospital's code at the insurer
    EXIGE_GUIA                   D_FLAG,
    FL_GUIA_INDIVIDUAL_PRESTADOR D_FLAG,
    NR_SEQUENCIA_LOTE            VARCHAR(20), -- the last lot number issued
    -- Per kind: the billing table (NULL or 0 for none), the percentage paid, the CH and UCO values.
    CD_TB_DIARIA                 INTEGER,
    PERC_DIARIA                  D_PERCENTUAL,
    VL_CH_DIARIA                 D_VALOR,
    VL_UCO_DIARIA                D_VALOR,
    CD_TB_TAXA                   INTEGER,
    PERC_TAXA                    D_PERCENTUAL,
    VL_CH_TAXA                   D_VALOR,
    VL_UCO_TAXA                  D_VALOR,
    CD_TB_MATERIAIS              INTEGER,
    PERC_MATERIAIS               D_PERCENTUAL,
    CD_TB_MEDICAMENTOS           INTEGER,
    PERC_MEDICAMENTOS            D_PERCENTUAL,
    CD_TB_SADT                   INTEGER,
    PERC_SADT                    D_PERCENTUAL,
    VL_CH_SADT                   D_VALOR,
    VL_UCO_SADT                  D_VALOR,
    CD_TB_HONORARIOS             INTEGER,
    PERC_HONORARIOS              D_PERCENTUAL,
    VL_CH_HONORARIOS             D_VALOR,
    VL_UCO_HONORARIOS            D_VALOR,
    CD_TB_OUTROS                 INTEGER,
    PERC_OUTROS                  D_PERCENTUAL,
    VL_CH_OUTROS                 D_VALOR,
    VL_UCO_OUTROS                D_VALOR,
    CD_TB_PACOTE                 INTEGER,
    VL_CH                        D_VALOR,
    VL_UCO                       D_VALOR,
    VL_FILME                     D_VALOR,      -- per square metre
    VL_ADICIONAL                 D_PERCENTUAL, -- surcharge on items billed as additional
    VL_INSTRUMENTADOR            D_PERCENTUAL, -- the scrub nurse's share
    PERC_CIRURGICO               D_PERCENTUAL,
    PERC_VIDEO                   D_PERCENTUAL,
    PERC_BANDA_CBHPM             D_PERCENTUAL
);
EXECUTE PROCEDURE DEFINE_KEY('CONVENIOS', 'COD');

CREATE EXCEPTION EX_TABELA_EM_USO 'Esta tabela de cobrança está configurada em um convênio.';

SET TERM ^ ;
-- Stands in for eight foreign keys, which the code 0 would violate.
CREATE TRIGGER FAT_CONF_TABELAS_EM_USO FOR FAT_CONF_TABELAS BEFORE DELETE
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM CONVENIOS WHERE OLD.CD_CONF_TABELA IN (
            CD_TB_DIARIA, CD_TB_TAXA, CD_TB_MATERIAIS, CD_TB_MEDICAMENTOS, CD_TB_SADT,
            CD_TB_HONORARIOS, CD_TB_OUTROS, CD_TB_PACOTE))) THEN
        EXCEPTION EX_TABELA_EM_USO;
END^
SET TERM ; ^

-- An insurer's values per billing group.
CREATE TABLE FAT_CONF_VALOR_CONVENIO (
    CD_CONVENIO      INTEGER NOT NULL REFERENCES CONVENIOS ON DELETE CASCADE,
    CD_GRUPO         D_GRUPO NOT NULL,
    VL_CH            D_VALOR,
    VL_UCO           D_VALOR,
    VL_FILME         D_VALOR,
    PERC_BANDA_CBHPM D_PERCENTUAL,
    PRIMARY KEY (CD_CONVENIO, CD_GRUPO)
);

-- Whether an insurer pays a participation degree. A degree without a row is paid.
CREATE TABLE FAT_CONF_CONV_GRAU_PARTICIPACAO (
    CD_CONVENIO INTEGER NOT NULL REFERENCES CONVENIOS ON DELETE CASCADE,
    CD_TISS     INTEGER NOT NULL, -- domain 156
    FL_STATUS   D_ATIVO,
    PRIMARY KEY (CD_CONVENIO, CD_TISS)
);

-- The percentage of the table that an insurer pays per accommodation.
CREATE TABLE FAT_CONF_CONV_TIPO_APOSENTO (
    CD_CONVENIO        INTEGER NOT NULL REFERENCES CONVENIOS ON DELETE CASCADE,
    CD_TISS            INTEGER NOT NULL, -- domain 1516
    PERC_PAGO_APOSENTO D_PERCENTUAL,
    PRIMARY KEY (CD_CONVENIO, CD_TISS)
);

-- The TISS accommodation of each of the hospital's room types, per insurer.
CREATE TABLE FAT_CONF_TP_QUARTO_TISS (
    CD_CONVENIO  INTEGER NOT NULL REFERENCES CONVENIOS ON DELETE CASCADE,
    CD_TP_QUARTO INTEGER NOT NULL, -- INT_TIPO_QUARTO.CD_TIPO_QUARTO
    CD_TISS      INTEGER NOT NULL, -- domain 1516
    PRIMARY KEY (CD_CONVENIO, CD_TP_QUARTO)
);

-- Items put on every new bill of an insurer. A row may outlive its table or item.
CREATE TABLE FAT_CONF_COBRANCA_AUTOMATICA (
    CD_CONVENIO    INTEGER NOT NULL REFERENCES CONVENIOS ON DELETE CASCADE,
    CD_TABELA      INTEGER NOT NULL,
    CD_ITEM        INTEGER NOT NULL,
    TP_ATENDIMENTO D_LETRA DEFAULT 'T', -- T all, I admissions, P emergency care
    QUANTIDADE     INTEGER DEFAULT 1,
    FL_STATUS      D_ATIVO,
    PRIMARY KEY (CD_CONVENIO, CD_TABELA, CD_ITEM)
);

-- The TISS admission type of each specialty.
CREATE TABLE FAT_CONF_ESPECIALIDADE_TISS (
    CD_ESPECIALIDADE INTEGER NOT NULL PRIMARY KEY,
    CD_TISS          INTEGER -- domain 157
);

-- Doctors and other professionals. One row stands for the hospital (setting FL_MEDICO_HOSPITAL).
CREATE TABLE MEDICOS (
    COD                 INTEGER NOT NULL PRIMARY KEY,
    MEDICO              D_NOME NOT NULL,
    CPF                 D_DOCUMENTO,
    CNS_PROFISSIONAL    VARCHAR(15),
    CD_TP_CONSELHO_TISS INTEGER,     -- domain 152
    CRM                 D_DOCUMENTO, -- the number at that council
    UF_CONSELHO         D_UF,
    INTERNO             D_FLAG,      -- on the hospital's staff
    FL_ATIVO            D_ATIVO
);
EXECUTE PROCEDURE DEFINE_KEY('MEDICOS', 'COD');

-- A professional's occupations.
CREATE TABLE GLO_PRESTADOR_CBO (
    CD_PRESTADOR INTEGER NOT NULL REFERENCES MEDICOS ON DELETE CASCADE,
    CD_CBO_TISS  INTEGER NOT NULL, -- domain 153
    IS_PRINCIPAL D_FLAG,
    FL_ATIVO     D_ATIVO,
    PRIMARY KEY (CD_PRESTADOR, CD_CBO_TISS)
);

-- How an insurer pays a professional.
CREATE TABLE CONV_PAGA_MEDICO (
    CODCONVENIO        INTEGER NOT NULL REFERENCES CONVENIOS ON DELETE CASCADE,
    CODMEDICO          INTEGER NOT NULL,
    PAGO_PELO_CONVENIO D_LETRA,     -- 4 through the hospital's bill, 5 directly (credentialed)
    CODIGO_PRESTADOR   VARCHAR(20), -- the professional's code at the insurer
    PRIMARY KEY (CODCONVENIO, CODMEDICO)
);
