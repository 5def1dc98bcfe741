/*
 * Answers the variables that a report template asks for while it prints. A name is first checked
 * against the form's definition, then looked for among the hospital's data, and at last computed
 * from the current record of the form's dataset, sometimes with a further query. Only the last
 * doctors' visits are remembered between calls.
 */
#include "reports/sheets/internal/SheetVariables.h"

#include "platform/core/Format.h"

namespace kq {
namespace {

constexpr int CustomerWithoutXRayNumbers = 6;

// Both queries take the patient's code and return the newest visit first.
constexpr auto LastFiveVisits = "SELECT FIRST 5 DATA FROM LUSINDE_ENTIQUETAS WHERE COD_PACIENTE = ? ORDER BY 1 DESC";
constexpr auto LastThreeNewerVisits =
    "SELECT FIRST 3 DT_ATENDIMENTO AS DATA FROM PA_ATENDIMENTOS WHERE CD_CLIENTE = ? ORDER BY 1 DESC";

/// From 0, of a name such as DT_2.
int positionIn(const QString& name)
{
    // Reads the last character only: DATA_MEDICO_3 gives 2.
    return name.back().digitValue() - 1;
}

} // namespace

void SheetVariables::operator()(const QString& VarName, QVariant& Value)
{
    // Returning with Value untouched is what leaves the template's own value in place.
    if (!definition_.variables.contains(VarName))
        return;
    const std::optional<QString> answer = ofHospital(VarName);
    // The hospital's names win, so a record variable must not reuse one of them.
    Value = answer ? *answer : ofRecord(VarName);
}

std::optional<QString> SheetVariables::ofHospital(const QString& name) const
{
    const TCabecalhoRelatorio& header = sheet_.GetInfoCabecalho();
    const TInfoEmpresa company = Configuration::GetEmpresaInfo();
    const bool plain = definition_.plainDocuments;
    const QHash<QString, QString> values = {
        {"EMPRESA", header.Empresa},
        {"ENDERECO", header.Endereco},
        {"DOCUMENTOS", header.Documentos},
        {"NM_RELATORIO", header.NomeForm},
        {"ENABLE_CODEBAR", header.EnableCodeBar ? "T" : "F"},
        {"ENABLE_SEQUENCIA_RX", header.CodCliente == CustomerWithoutXRayNumbers ? "F" : "T"},
        {"NOME_EMP", company.Fornecedor},
        {"ENDERECO_EMP", company.Endereco},
        {"LOCALIDADE_EMP", company.Cidade},
        {"ESTADO_EMP", company.Estado},
        {"CNS_EMP", company.CnesHospital},
        {"CEP_EMP", plain ? company.Cep : Formatting::FormataCep(Validators::SomenteNumeros(company.Cep))},
        {"CODIGO_CNPJ", plain ? company.Cgc : Formatting::FormataCNPJ_CPF(Validators::SomenteNumeros(company.Cgc))},
    };
    // No value means that the name belongs to the record. An empty text is still an answer and
    // ends the search.
    return values.contains(name) ? std::optional(values[name]) : std::nullopt;
}

QString SheetVariables::ofRecord(const QString& name)
{
    // Comes before the check for an empty dataset because it has its own text for a blank sheet.
    // The branches after that check may read fields freely.
    if (name == u"ACIDENTE")
        return workAccident();
    if (sheet_.KQDsReport->IsEmpty())
        return {};
    if (name == u"F_IDADE" || name == u"TP_IDADE")
        return age();
    if (name == u"USUARIO_RESP")
        return Users::GetUserInfo(field("COD_FUN").AsInteger()).Nome;
    if (name == u"TP_DOC")
        return document();
    if (name == u"TP_CIDADE")
        return placeAndDate();
    if (name == u"ATENDIMENTOS")
        return placeInDoctorsDay();
    // The empty first item starts the text with a line break, so two visits give three lines, the
    // first one blank. Without visits the result is empty.
    if (name == u"DT_ULTIMOS_ATENDIMENTOS")
        return (QStringList{""} + latestMoments(LastFiveVisits)).join('\n');
    if (name.startsWith(u"DATA_MEDICO_"))
        return latestDoctor(positionIn(name));
    // Whatever reaches this line is taken for DT_1 to DT_3, so a new variable needs its branch
    // above. A patient with two visits gets an empty DT_3, since value() tolerates a position past
    // the end.
    return latestMoments(LastThreeNewerVisits).value(positionIn(name)); // DT_1 to DT_3
}

QString SheetVariables::workAccident() const
{
    // A code without a row prints a blank sheet, which must not claim a work accident.
    if (definition_.unmarkedAccident || sheet_.KQDsReport->IsEmpty())
        return "Acidente Trabalho:  (   ) Sim       (   ) Não";
    // Anything other than N is marked as an accident.
    return field("ACIDENTE_TRABALHO").AsString() == u"N" ? "Acidente Trabalho:  (   ) Sim           ( X ) Não"
                                                         : "Acidente Trabalho:  ( X ) Sim           (   ) Não";
}

QString SheetVariables::age() const
{
    const TDateTime birth = field("NASCIMENTO").AsDateTime();
    const TDateTime moment = field("DATA").AsDateTime();
    return birth.isEmpty() || moment.isEmpty() ? QString() : Dates::GetIdadeDesc(birth, moment);
}

QString SheetVariables::document() const
{
    const QString main = field("CGC").AsString().trimmed();
    // CGC takes precedence and CPF_CLI stands in when it is blank. The full stop is added even
    // when both are.
    return (main.isEmpty() ? field("CPF_CLI").AsString().trimmed() : main) + '.';
}

QString SheetVariables::placeAndDate() const
{
    return Format("%s %s", Configuration::GetEmpresaInfo().Cidade,
                  FormatDateTime(R"(, dd " de " mmmm" de "yyyy)", field("DATA").AsDateTime()));
}

QString SheetVariables::placeInDoctorsDay() const
{
    const TDateTime moment = field("DATA").AsDateTime();
    // BETWEEN includes its upper bound, so the visit counts itself: the doctor's third of the day
    // gives 3.
    return Statements::FirstRow(
               "SELECT COUNT(*) AS QT FROM LUSINDE_ENTIQUETAS WHERE COD_MEDICO = ? AND DATA BETWEEN ? AND ?",
               {field("CD_MEDICO").Value(), moment.datePart(), moment})
        .text("QT");
}

QStringList SheetVariables::latestMoments(const QString& query) const
{
    QStringList moments;
    for (const Row& visit : Statements::Rows(query, {field("CD_CLIENTE").Value()}))
        moments += FormatDateTime("dd/mm/yyyy hh:mm", visit.dateTime("DATA"));
    return moments;
}

QString SheetVariables::latestDoctor(int position)
{
    const int patient = field("CD_CLIENTE").AsInteger();
    // DATA_MEDICO_1 to DATA_MEDICO_3 ask separately for the same patient, and this lets them share
    // one lookup.
    if (!latestDoctors_.contains(patient))
        latestDoctors_[patient] = Visits::paGetUltimosDataMedico(patient);
    const TPaUltimosDataMedico& latest = latestDoctors_[patient];
    // A patient with fewer earlier visits than the template has places leaves the rest empty.
    if (position >= latest.Datas.size())
        return {};
    return Format("%s %s", latest.Datas[position], latest.Medicos[position]);
}

} // namespace kq
