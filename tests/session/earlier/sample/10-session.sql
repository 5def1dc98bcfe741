-- The hospital, its region, its settings and its users.

EXECUTE PROCEDURE INSERT_ROWS('CEP_UF (UF, DESCRICAO)', q'{
    'PR', 'PARANÁ'
    'SC', 'SANTA CATARINA'
    'SP', 'SÃO PAULO'
}');

EXECUTE PROCEDURE INSERT_ROWS('CEP (COD, CIDADE, UF, CODMUNICIPIO)', q'{
    1, 'SERRA DOS IPÊS',          'PR', '419901'
    2, 'SÃO BENTO DAS ARAUCÁRIAS', 'PR', '419902'
    3, 'OLHO D''ÁGUA DO SUL',     'SC', '429901'
}');

EXECUTE PROCEDURE INSERT_ROWS('CIDADE_CEP (CD_CIDADE, CEP)', q'{
    1, '85999000'
    1, '85999010'
    2, '85998000'
    3, '89999000'
}');

EXECUTE PROCEDURE INSERT_ROWS('TIPO_LOGRADOURO (CD_TP_LOGRADOURO, NM_TP_LOGRADOURO)', q'{
    '008', 'AVENIDA'
    '031', 'ESTRADA'
    '081', 'RUA'
    '100', 'TRAVESSA'
}');

-- Customer 100 has no printed forms of its own, so it gets the default sheets.
INSERT INTO EMPRESA (KQ_CODCLIENTE, FORNECEDOR, CGC, INSCEST, CD_TP_LOGRADOURO, ENDERECO, NR_ENDERECO,
    COMPLEMENTO, BAIRRO, CD_CIDADE, CEP, IBGE, TELEFONE, PRONTUARIO, N_INTERNA, EDITA_PRONTUARIO,
    MEDICO1, MEDICO2, SUBESTOQUE_PRINCIPAL)
VALUES (100, 'HOSPITAL BENEFICENTE SERRA DOS IPÊS', '78666617000138', 'ISENTO', '008', 'DAS PAINEIRAS', '1200',
    'BLOCO A', 'CENTRO', 1, '85999000', '419901', '4532001000', 'automatico', 'automatico', 'F', 2, 3, 1);

-- Demonstration passwords: BEATRIZ "fatura", CAIO "farmacia", DÉBORA "recepcao".
-- ADMINISTRADOR has none yet. SUPORTE is the support user and cannot log in until the installation
-- is given a support password.
EXECUTE PROCEDURE INSERT_ROWS('USUARIO (COD, NOME, CODSUBESTOQUE, CD_SETOR, FL_ATIVO, SENHA)', q'{
    1, 'ADMINISTRADOR', 1, 1, 'T', NULL
    2, 'BEATRIZ',       1, 1, 'T', '$argon2id$v=19$m=65536,t=2,p=1$cmAboIPug8H8ZCJp8kcoKw$xawl8olXrjo9jYsRxndyK3bzwESfv9PHuHWtLQFnCiI'
    3, 'CAIO',          1, 6, 'T', '$argon2id$v=19$m=65536,t=2,p=1$VIrJLHlGGyQuUWAp9zNxvw$Sn/LEzxxC0t+chEaA2suhuVASvTHhuqHgqv8QbTErHo'
    4, 'DÉBORA',        2, 2, 'T', '$argon2id$v=19$m=65536,t=2,p=1$Y2NzMf2eFA7VpTFo/H0w3Q$5EpVOuWfZQ1KJqwZ2/8IH4CEkIUPbjX7Hqze5N8SkwA'
    5, 'SUPORTE',       1, 1, 'T', NULL
}');

-- CAIO serves the three kinds of stock requisition.
EXECUTE PROCEDURE INSERT_ROWS('USUARIO_PERMISSAO (CD_USUARIO, CD_RESTRICAO, VALOR)', q'{
    3, 3, 'T'
    3, 4, 'T'
    3, 5, 'T'
}');

-- ADMINISTRADOR is a super user in every module.
INSERT INTO CONFIG_SISTEMA (TABELA, CAMPO, CODIGO1, CODIGO2, VALOR)
WITH RECURSIVE MODULO (N) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT N + 1 FROM MODULO WHERE N < 12)
SELECT 'USUARIO', 'FL_SUPER_USUARIO', N, '1', 'T' FROM MODULO;

EXECUTE PROCEDURE INSERT_ROWS('CONFIG_SISTEMA (TABELA, CODIGO1, CAMPO, VALOR)', q'{
    'EMPRESA', '1', 'FL_KQ_USER',                   '5'
    'EMPRESA', '1', 'FL_CNES_HOSPITAL',             '9990011'
    'EMPRESA', '1', 'FL_EXPORTA_SUS',               'T'
    'EMPRESA', '1', 'FL_MEDICO_HOSPITAL',           '1'
    'EMPRESA', '1', 'FL_CD_SETOR_ADM',              '1'
    'EMPRESA', '1', 'FL_SETOR_DEFAULT_PA',          '2'
    'EMPRESA', '1', 'FL_QT_DIAS_RETORNO_ALTA',      '5'
    'EMPRESA', '1', 'FL_REL_POS_INTERNACAO',        '1,3'
    'EMPRESA', '1', 'FL_QT_IMPRESSO_ATEND_PA',      '1'

    'EMPRESA', '1', 'FL_CONV_MUNICIPAL',            '2'
    'EMPRESA', '1', 'FL_CONV_ESTADUAL',             '3'
    'EMPRESA', '1', 'FL_CONV_PARTICULAR',           '5'
    'EMPRESA', '1', 'FL_CONV_UNIMED',               '8'
    'EMPRESA', '1', 'FL_FATURAMENTO_INTEGRADO',     'T'
    'EMPRESA', '1', 'FL_FAT_TAB_REF_MAT_BRAS',      '3'
    'EMPRESA', '1', 'FL_FAT_TAB_REF_MED_BRAS',      '4'
    'EMPRESA', '1', 'DT_INICIO_FATURAMENTO',        '01/01/2025'

    'EMPRESA', '1', 'FL_DT_INICIO_FINANCEIRO',      '01/01/2025'
    'EMPRESA', '1', 'FL_FIN_TAX_JURO',              '1'
    'EMPRESA', '1', 'FL_FIN_TAX_MULTA',             '2'
    'EMPRESA', '1', 'FL_FIN_RESPONSAVEL_FINANCEIRO', 'T'

    'EMPRESA', '1', 'FL_ESTOQUE_ENABLE_BARCODE',    'T'
    'EMPRESA', '1', 'FL_ESTOQUE_BARCODE_MISTO',     'F'
    'EMPRESA', '1', 'FL_DT_INICIO_RASTREABILIDADE', '01/02/2025'
    'EMPRESA', '1', 'FL_CD_CONV_TERCEIROS',         '5'
    'EMPRESA', '1', 'FL_CD_FORNECED_HOSPITAL',      '3'
    'EMPRESA', '1', 'FL_CD_FORNECED_EMPRESTIMO',    '4'
    'EMPRESA', '1', 'FL_CD_GRP_ANTIBIOTICO',        '01.002'
    'EMPRESA', '1', 'FL_CD_GRP_PSICOTROPICO',       '01.003'
    'EMPRESA', '1', 'FL_CD_GRP_PSICOTROPICO_A',     '01.003'
    'EMPRESA', '1', 'FL_CD_GRP_PSICOTROPICO_B',     '01.004'
}');

-- The audit entries that the sample's admissions (1) and stock transactions (2) point to.
EXECUTE PROCEDURE INSERT_ROWS('LOG_SISTEMA (CD_LOG, CD_USUARIO, DT_LOG, IP_COMPUTADOR, MAC_COMPUTADOR,
    NM_COMPUTADOR, USUARIO_LOGADO)', q'{
    1, 4, '2025-03-03 07:00', '192.0.2.11', '02-00-00-00-00-11', 'RECEPCAO1', 'RECEPCAO'
    2, 3, '2025-02-10 09:00', '192.0.2.12', '02-00-00-00-00-12', 'FARMACIA1', 'FARMACIA'
}');
