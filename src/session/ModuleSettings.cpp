/*
 * Gathers the configuration of the billing, finance and stock modules into plain structs, one call
 * for each module. Most values are company settings looked up by key; rates and dates fall back to
 * a default when their text does not parse, and some codes are also turned into names by a query.
 * Nothing is kept between calls. The stock reading can also store a date that it has worked out,
 * which later readings then return.
 */
#include "session/ModuleSettings.h"

#include "platform/core/Numbers.h"
#include "platform/system/Clock.h"
#include "session/Configuration.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

constexpr auto text = Configuration::CompanyValue;
constexpr auto flag = Configuration::CompanyFlag;

// CompanyInteger is called with one argument here and with two further down, so a plain alias like
// the two above would not serve both.
int integer(const QString& key)
{
    return Configuration::CompanyInteger(key);
}

// Text that is not a number, an empty one included, counts as 0.
double rate(const QString& key)
{
    return RoundTo(TryStrToFloat(text(key)).value_or(0), 2);
}

// A missing date and an unreadable one look the same to the caller: both give the fallback.
TDateTime date(const QString& key, TDateTime fallback)
{
    return TryStrToDate(text(key)).value_or(fallback);
}

// A code of 0 or less means that nothing was chosen, and gives an empty name without a query.
QString nameOf(int code, const QString& query)
{
    return code > 0 ? Statements::ResultValue(query, {code}, ftString).toString() : QString();
}

QString billingTableName(int code)
{
    return nameOf(code, "SELECT NM_CONF_TABELA FROM FAT_CONF_TABELAS WHERE CD_CONF_TABELA = ?");
}

// A date already stored wins, whatever the barcode setting. Without one, the answer is 01/01/2050
// while barcodes are off; once they are on, it is the earliest operation date among stock entries
// that have lots of hospital products.
TDateTime traceabilityStart(bool barcodesEnabled)
{
    const QString key = "FL_DT_INICIO_RASTREABILIDADE";
    // This date doubles as the mark for "not set", so a stored 01/01/2050 is treated like a
    // missing one.
    const TDateTime notYet = EncodeDate(2050, 1, 1);
    const TDateTime stored = date(key, notYet);
    if (!barcodesEnabled || stored != notYet)
        return stored;

    // Firebird sorts NULL first, and an entry without a date would fix the start at 30/12/1899 for good.
    const TDateTime firstEntryWithLots =
        AsDateTime(Statements::ResultValue("SELECT FIRST 1 C.DATAOPERACAO FROM ESTMOVICONTROL C"
                                           " JOIN ESTENTRADANF N ON N.CONTROL = C.NUMERO"
                                           " JOIN EST_LOTE_ESTOQUE_ITENS L ON L.CONTROL = N.CONTROL"
                                           " JOIN PRODUTOS P ON P.CODIGO = L.CD_PRODUTO"
                                           " JOIN EST_PRODUTOS_HOSPITAL H ON H.CD_PRODUTO_HOSP = P.CD_PRODUTO_HOSP"
                                           " ORDER BY C.DATAOPERACAO NULLS LAST",
                                           ftDateTime));
    // Once this is stored, the next call finds a date other than 01/01/2050 and skips the search.
    // The text is read back by TryStrToDate, so it must stay in the format that DateToStr writes.
    Configuration::GloSetConfigSystemValue("EMPRESA", key, "1", DateToStr(firstEntryWithLots));
    return firstEntryWithLots;
}

} // namespace

TGloInfoKQFaturamento ModuleSettings::GloGetConfKQFaturamento()
{
    // The codes are read into locals first because each is used twice, as itself and to look up
    // its name; the two then cannot disagree.
    const int doctor = integer("FL_MEDICO_HOSPITAL");
    const int sector =
        Statements::ResultValue("SELECT CODIGO FROM SETORES WHERE IS_FAT_CENTRO_CIRURGICO = 'T'", ftInteger).toInt();
    const int materials = integer("FL_FAT_TAB_REF_MAT_BRAS");
    const int medicines = integer("FL_FAT_TAB_REF_MED_BRAS");
    return {
        .FaturamentoIntegrado = flag("FL_FATURAMENTO_INTEGRADO"),
        .ImportaMovimentoEstoque = flag("FL_FAT_IMPORTA_MOVIMENTO_ESTOQUE"),
        .CdMedicoHospital = doctor,
        .NmMedicoHospital = nameOf(doctor, "SELECT MEDICO FROM MEDICOS WHERE COD = ?"),
        .CdSetorCentroCirurgico = sector,
        .NmSetorCentroCirurgico = nameOf(sector, "SELECT SETOR FROM SETORES WHERE CODIGO = ?"),
        .CdTabelaRefMateriais = materials,
        .NmTabelaRefMateriais = billingTableName(materials),
        .CdTabelaRefMedicamentos = medicines,
        .NmTabelaRefMedicamentos = billingTableName(medicines),
        .DtInicioFaturamento = date("DT_INICIO_FATURAMENTO", Now()),
    };
}

TGloInfoKQFinanceiro ModuleSettings::GloGetConfKQFinanceiro()
{
    // The fallback to Now() is not stored, so without a configured date two calls give different
    // start dates.
    return {
        .DtInicioFinanceiro = date("FL_DT_INICIO_FINANCEIRO", Now()),
        .TipoJuro = integer("FL_FIN_TP_JURO"),
        .NrRecibo = integer("FL_FIN_NR_RECIBO"),
        .NrLinhasNF = integer("FL_FIN_NR_LINHAS_NF"),
        .NrCaracteresLinhaNF = integer("FL_FIN_NR_CARACTERES_LINHA_NF"),
        .TaxaJuro = rate("FL_FIN_TAX_JURO"),
        .TaxaMulta = rate("FL_FIN_TAX_MULTA"),
        .ResponsavelFinanceiro = flag("FL_FIN_RESPONSAVEL_FINANCEIRO"),
    };
}

TGloInfoKQMateriais ModuleSettings::GloGetConfKQMateriais()
{
    // Both switches are read once, so that the flags, the traceability date and ModoBarCode in one
    // result agree. ModoBarCode tests barcodes first: with barcodes off it is 0 even if mixed is
    // on; with both on it is 1, and with barcodes alone 2.
    const bool barcodes = DataModule().EstEnableBarCode();
    const bool mixed = DataModule().EstEnableBarCodeMisto();
    return {
        .SubestoquePrincipal = Configuration::GetEmpresaInfo().SubestoquePrincipal,
        .ImprimirRequisicao = flag("FL_IMPRIMIR_REQUISICA"),
        .ImprimeRequisicaoAtendimentoDireto = flag("FL_IMPRIME_REQUISICAO_ATENDIMENTO_DIRETO"),
        .ImprimeRequisicaoPesquisaDireto = flag("FL_IMPRIME_REQUISICAO_PESQUISA_DIRETO"),
        .ImprimirEspelhoNota = flag("FL_IMPRIMIR_ESPELHO_NOTA"),
        .ImprimirEspelhoNotaDireto = flag("FL_IMPRIMIR_ESPELHO_NOTA_DIRETO"),
        .AlternarSubestoque = flag("FL_ALTERNAR_SUBESTOQUE"),
        .ExibeLinhasRelValorSugerido = flag("FL_EST_EXIBE_LINHAS_REL_VALOR_SUGERIDO"),
        .EnableBarCode = barcodes,
        .EnableBarCodeMisto = mixed,
        .CdFornecedorDoacao = integer("FL_CD_FORNECED_HOSPITAL"),
        .CdFornecedorEmprestimo = integer("FL_CD_FORNECED_EMPRESTIMO"),
        .CdSetorDefaultPA = integer("FL_SETOR_DEFAULT_PA"),
        .CdSetorAdministrativo = Configuration::GloGetCodSetorAdministrativo(),
        .CdGrupoPsicotropicoA = text("FL_CD_GRP_PSICOTROPICO_A"),
        .CdGrupoPsicotropicoB = text("FL_CD_GRP_PSICOTROPICO_B"),
        .CdGrupoAntibiotico = text("FL_CD_GRP_ANTIBIOTICO"),
        .CdConvenioTerceiros = Configuration::CompanyInteger("FL_CD_CONV_TERCEIROS", 5),
        .EnderecoEtiquetadora = text("FL_ENDERECO_ETIQUETADORA"),
        .DtInicioRastreabilidade = traceabilityStart(barcodes),
        .ModoBarCode = quint8(!barcodes ? 0
                              : mixed   ? 1
                                        : 2),
    };
}

} // namespace kq
