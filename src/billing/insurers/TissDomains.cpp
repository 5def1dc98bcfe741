/*
 * Translates a TISS reference table between its enum value, its code and its description from a
 * fixed array, and reads the other TISS domains and the room-type mapping from the database.
 * Pricing starts at the int overload, which gives the code of a billing table, and passes it to
 * the QString overload to get the enum value. The position in the array is the enum's value, so
 * the two must change together.
 */
#include "billing/insurers/TissDomains.h"

#include "session/Statements.h"

namespace kq {
namespace {

struct ReferenceTable {
    QStringView code;
    QStringView description;
};

// In the order of TFatTipoTabelaDominioTiss.
constexpr ReferenceTable ReferenceTables[] = {
    {u"00", u"Outras Tabelas"},
    {u"01", u"Lista de Procedimentos Médicos AMB 90"},
    {u"02", u"Lista de Procedimentos Médicos AMB 92"},
    {u"03", u"Lista de Procedimentos Médicos AMB 96"},
    {u"04", u"Lista de Procedimentos Médicos AMB 99"},
    {u"05", u"Tabela Brasíndice"},
    {u"06", u"Classificação Brasileira Hierarquizada de Procedimentos Médicos"},
    {u"07", u"Tabela CIEFAS-93"},
    {u"08", u"Tabela CIEFAS-2000"},
    {u"09", u"Rol de Procedimentos ANS"},
    {u"10", u"Tabela de Procedimentos Ambulatoriais SUS"},
    {u"11", u"Tabela de Procedimentos Hospitalares SUS"},
    {u"12", u"Tabela SIMPRO"},
    {u"13", u"Tabela TUNEP"},
    {u"14", u"Tabela VRPO"},
    {u"15", u"Tabela de Intercâmbio Sistema Uniodonto"},
    {u"94", u"Tabela Própria Procedimentos"},
    {u"95", u"Tabela Própria Materiais"},
    {u"96", u"Tabela Própria Medicamentos"},
    {u"97", u"Tabela Própria de Taxas Hospitalares"},
    {u"98", u"Tabela Própria de Pacotes"},
    {u"99", u"Tabela Própria de Gases Medicinais"},
    {u"16", u"TUSS – Procedimentos Médicos"},
    {u"17", u"TUSS – Procedimentos Odontológicos"},
    {u"18", u"TUSS – Taxas hospitalares"},
    {u"19", u"TUSS – Materiais"},
    {u"20", u"TUSS - Medicamentos"},
    {u"21", u"TUSS – Outras áreas da saúde"},
    {u"91", u"Tabela provisória TUSS"},
    {u"92", u"Tabela provisória TUSS - Procedimentos Odontológicos"},
    {u"93", u"Tabela Provisória TUSS – Procedimentos Médicos"},
};

} // namespace

TFatTabelaDominioTISS TissDomains::FatGetDominioTISSTabelaCobranca(TFatTipoTabelaDominioTiss TP_TABELA)
{
    const auto ordinal = size_t(TP_TABELA);
    // An ordinal past the end is an expected case: the QString overload passes one for an unknown
    // code.
    if (ordinal >= std::size(ReferenceTables))
        return {};
    return {TP_TABELA, ReferenceTables[ordinal].code.toString(), ReferenceTables[ordinal].description.toString()};
}

TFatTabelaDominioTISS TissDomains::FatGetDominioTISSTabelaCobranca(const QString& CD_TABELA)
{
    // A miss leaves found at the end, so the ordinal is 31, the size of the array, and the empty
    // record comes back. A hit on the code 94 gives 16, PropriaProcedimentos. Blanks around the
    // code are ignored.
    const auto* found = std::ranges::find(ReferenceTables, QStringView(CD_TABELA).trimmed(), &ReferenceTable::code);
    return FatGetDominioTISSTabelaCobranca(TFatTipoTabelaDominioTiss(found - ReferenceTables));
}

QString TissDomains::FatGetDominioTISSTabelaCobranca(int CD_TABELA)
{
    // The inner join gives no row for a billing table whose CD_TISS is null or not in FAT_TISS.
    return Statements::FirstRow("SELECT D.CD_NM_TISS FROM FAT_CONF_TABELAS T JOIN FAT_TISS D ON D.CD_TISS = T.CD_TISS"
                                " WHERE T.CD_CONF_TABELA = ?",
                                {CD_TABELA})
        .text("CD_NM_TISS");
}

QString TissDomains::FatGetCodDescDominioTISS(int CD_TISS, int TIPO)
{
    const Row row = Statements::FirstRow("SELECT CD_NM_TISS, NM_TISS FROM FAT_TISS WHERE CD_TISS = ?", {CD_TISS});
    // Trimmed because callers compare the code exactly: routeFactor would miss an "M" with blanks
    // after it and charge the full price.
    return row.text(TIPO == 0 ? "CD_NM_TISS" : "NM_TISS").trimmed();
}

int TissDomains::FatGetTipoAposentoHospitalTISS(int CD_CONVENIO, int CD_TP_APOSENTO_HOSPITAL)
{
    return Statements::FirstRow(
               "SELECT CD_TISS FROM FAT_CONF_TP_QUARTO_TISS WHERE CD_CONVENIO = ? AND CD_TP_QUARTO = ?",
               {CD_CONVENIO, CD_TP_APOSENTO_HOSPITAL})
        .integer("CD_TISS");
}

bool TissDomains::FatIsAposentoRelacionadoTISS(int CD_CONVENIO)
{
    // RDB$DATABASE is Firebird's table of one row, so the query gives a row when the counts agree
    // and none otherwise. Five active room types with five mappings give true, with four mappings
    // false.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM RDB$DATABASE WHERE (SELECT COUNT(*) FROM INT_TIPO_QUARTO WHERE FL_ATIVO = 'T')"
        " = (SELECT COUNT(*) FROM FAT_CONF_TP_QUARTO_TISS WHERE CD_CONVENIO = ?)",
        {CD_CONVENIO});
}

} // namespace kq
