/*
 * Builds an insurer's full record from its CONVENIOS row and its settings, and answers two smaller
 * questions about insurers. GetConvenioInfo reads the row once and passes it through helpers that
 * each fill their own part: plain columns, the seven billing tables, the kind, then the settings.
 * The billing tables are read in a loop over InsurerTables, so a table added there is filled
 * without a change here. Nothing is cached, so each call repeats the query and the reading of
 * settings.
 */
#include "billing/insurers/Insurers.h"

#include "platform/core/Numbers.h"
#include "session/ModuleSettings.h"
#include "session/Statements.h"

namespace kq {
namespace {

// Ties together the three numberings of a kind: the column's value, the enum and the code for
// CodTipoConvenio.
struct Kind {
    int column;
    TTipoConvenio kind;
    int code;
    const char* description;
};

// The numberings do not agree, so never convert one by a cast: a TP_CONVENIO of 2 is Municipal,
// whose ordinal is 3 and whose code is 5.
constexpr Kind Kinds[] = {
    {KQConstTP_SUS, TTipoConvenio::Sus, 0, ""},
    {KQConstTP_MUNICIPAL, TTipoConvenio::Municipal, 5, "CONVENIO MUNICIPAL DE SAUDE"},
    {KQConstTP_ESTADUAL, TTipoConvenio::Estadual, 4, "CONVENIO ESTADUAL DE SAUDE"},
    {KQConstTP_DPVAT, TTipoConvenio::Dpvat, 8, "DPVAT"},
    {KQConstTP_PARTICULAR_PF, TTipoConvenio::ParticularPF, 2, "PARTICULAR PESSOA FISICA"},
    {KQConstTP_PARTICULAR_PJ, TTipoConvenio::ParticularPJ, 9, "PARTICULAR PESSOA JURIDICA"},
    {KQConstTP_GRATUIDADE, TTipoConvenio::Gratuidade, 3, "GRATUIDADE"},
    {KQConstTP_PRIVADAS, TTipoConvenio::Privado, 1, "PRIVADO"},
};
// Its code is -1 because 0 already belongs to Sus.
constexpr Kind UnknownKind = {-1, TTipoConvenio::Desconhecido, -1, ""};

void readColumns(TConvenioInfo& info, const Row& row)
{
    info.CONVENIO = row.text("CONVENIO");
    info.CD_HOSPITAL_CONVENIO = row.text("CD_HOSPITAL_CONVENIO");
    info.EXIGE_GUIA = row.flag("EXIGE_GUIA");
    info.CD_OPERADORA = row.text("CD_OPERADORA");
    info.CNPJ = row.text("CNPJ");
    info.CD_TB_PACOTE = row.integer("CD_TB_PACOTE");
    info.VL_ADICIONAL = row.real("VL_ADICIONAL");
    info.VL_INSTRUMENTADOR = row.real("VL_INSTRUMENTADOR");
    info.VL_CH = row.real("VL_CH");
    info.VL_UCO = row.real("VL_UCO");
    info.VL_FILME = row.real("VL_FILME");
    info.PERC_CIRURGICO = row.real("PERC_CIRURGICO");
    info.PERC_VIDEO = row.real("PERC_VIDEO");
    info.PERC_BANDA_CBHPM = row.real("PERC_BANDA_CBHPM");
    info.FL_GUIA_INDIVIDUAL_PRESTADOR = row.flag("FL_GUIA_INDIVIDUAL_PRESTADOR");
    info.NR_SEQUENCIA_LOTE = row.text("NR_SEQUENCIA_LOTE");
}

// Column names are made from the group's suffix: "DIARIA" reads CD_TB_DIARIA, PERC_DIARIA,
// VL_CH_DIARIA and VL_UCO_DIARIA.
void readTable(TConvenioInfo& info, const Row& row, const InsurerTable& group)
{
    info.*group.table = row.integer("CD_TB_" + group.suffix);
    const double percentage = row.real("PERC_" + group.suffix);
    // A stored 0 cannot be told from a percentage that is not set: both become 100, while 80 stays
    // 80.
    info.*group.percentage = percentage == 0 ? 100 : percentage;
    // Materials and medicines have no such members; testing `ch` is enough, as `uco` is null
    // together with it.
    if (group.ch) {
        info.*group.ch = row.real("VL_CH_" + group.suffix);
        info.*group.uco = row.real("VL_UCO_" + group.suffix);
    }
    // The order matters: the TISS code is found from the table's key stored above, and the kind
    // from that code.
    info.*group.tissCode = TissDomains::FatGetDominioTISSTabelaCobranca(info.*group.table);
    info.*group.tissKind = TissDomains::FatGetDominioTISSTabelaCobranca(info.*group.tissCode).Tipo;
}

void readKind(TConvenioInfo& info, const Row& row)
{
    // Text that is no number becomes -1, which no row of Kinds has, so it ends as UnknownKind just
    // like a number outside 1 to 8.
    const auto* found = std::ranges::find(Kinds, StrToIntDef(row.text("TP_CONVENIO"), -1), &Kind::column);
    const Kind& kind = found == std::end(Kinds) ? UnknownKind : *found;
    info.TipoConvenio = kind.kind;
    info.CodTipoConvenio = kind.code;
    info.DescTipoConvenio = kind.description;
}

void readSettings(TConvenioInfo& info, int insurer)
{
    // Settings are filed per insurer, under its code as text.
    const auto setting = [insurer](const QString& key) {
        return Configuration::GloGetConfigSystemValue("CONVENIOS", key, QString::number(insurer));
    };
    // Off unless the text is exactly "T". The two settings compared with "F" below work the other
    // way round: they are on unless switched off, also when empty.
    const auto isOn = [&](const QString& key) { return setting(key) == u"T"; };

    info.FL_IS_CONV_CARTAO = isOn("FL_IS_CONV_CARTAO");
    info.FL_CONV_TISS_COMPACTA_XML = setting("FL_CONV_TISS_COMPACTA_XML") != u"F";
    // 10 stands in when the setting is empty or no number.
    info.FL_CONV_TISS_TAM_COD_ITEM_XML = StrToIntDef(setting("FL_CONV_TISS_TAM_COD_ITEM_XML"), 10);
    info.FL_CONV_TISS_DESCRICAO_ITEM = setting("FL_CONV_TISS_DESCRICAO_ITEM") != u"F";
    info.FL_CONV_TISS_INFORMAR_CNPJ = isOn("FL_CONV_TISS_INFORMAR_CNPJ");
    info.FL_CONV_TISS_VALOR_PROFISSIONAL_CONVENIADO = isOn("FL_CONV_TISS_VALOR_PROFISSIONAL_CONVENIADO");
    const QString version = setting("FL_CONV_TISS_VERSAO_TISS");
    info.FL_CONV_TISS_VERSAO_TISS = version.isEmpty() ? "2_02_01" : version;
    info.FL_CONV_INFORMA_VALOR_CONVENIADO_EXTERNOS = isOn("FL_CONV_INFORMA_VALOR_CONVENIADO_EXTERNOS");
    info.FL_CONV_LOTE_MESANO = isOn("FL_CONV_LOTE_MESANO");
    info.FL_CONV_LOTE_DIAMESANO = isOn("FL_CONV_LOTE_DIAMESANO");
    info.FL_IS_CONV_LOTE = isOn("FL_IS_CONV_LOTE");
    info.FL_CONV_EXTERNO_SEM_GUIA = isOn("FL_CONV_EXTERNO_SEM_GUIA");
    info.FL_CONV_TISS_SOMENTE_TXT = isOn("FL_CONV_TISS_SOMENTE_TXT");
    // The company's finance settings are read only if the insurer's own flag is on.
    info.FL_FIN_RESPONSAVEL_FINANCEIRO =
        isOn("FL_FIN_RESPONSAVEL_FINANCEIRO") && ModuleSettings::GloGetConfKQFinanceiro().ResponsavelFinanceiro;
    info.FL_CONV_TISS_ARQUIVO_POR_LOTE = isOn("FL_CONV_TISS_ARQUIVO_POR_LOTE");
    info.FL_IS_CONV_PACOTE = isOn("FL_IS_CONV_PACOTE");
    info.FL_CONV_TISS_SADT_LABORATORIO = isOn("FL_CONV_TISS_SADT_LABORATORIO");
}

} // namespace

TConvenioInfo Insurers::GetConvenioInfo(int CD_CONVENIO)
{
    const Row row = Statements::FirstRow("SELECT * FROM CONVENIOS WHERE COD = ?", {CD_CONVENIO});
    TConvenioInfo info;
    // Taken from the argument, so the code is in the record also when the insurer does not exist.
    // Such a record has kind Desconhecido and 100 in each of the seven percentages.
    info.CD_CONVENIO = CD_CONVENIO;
    readColumns(info, row);
    for (const InsurerTable& group : InsurerTables())
        readTable(info, row, group);
    readKind(info, row);
    // Uses the code from the row rather than the argument, so an insurer that does not exist reads
    // the settings filed under 0.
    readSettings(info, row.integer("COD"));
    return info;
}

int Insurers::GetCodPaiConvenio(int Convenio)
{
    // 0 when the insurer does not exist.
    return Statements::FirstRow("SELECT COD_PAI FROM CONVENIOS WHERE COD = ?", {Convenio}).integer("COD_PAI");
}

bool Insurers::HospitalAtendeSUS()
{
    return Statements::ResultIsEmpty("SELECT 1 FROM CONVENIOS WHERE ATIVO = 'T' AND TP_CONVENIO = ?",
                                     {QString::number(GetTPConvenioSUS())});
}

} // namespace kq
