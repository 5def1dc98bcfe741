#include "exports/cih/CihExport.h"

#include "exports/Sigtap.h"
#include "exports/cih/CihStaging.h"
#include "exports/cih/ClasseExportaCIH.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/system/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// The newest staged row: correcting a stay's date or its patient's number stages it anew.
Row readStaged(const CihSource& source, int code)
{
    return Statements::FirstRow(
        Format("SELECT S.*, P.REGISTRO AS CD_CLIENTE, P.NOME, P.NASCIMENTO, P.SEXO, P.ENDERECO, P.BAIRRO, P.NUMERO,"
               " P.CEP, T.COD AS CD_CIDADE, T.CODMUNICIPIO, T.UF"
               " FROM %s S JOIN %s O ON O.%s = S.%s JOIN CLIENTES P ON P.REGISTRO = O.%s"
               " LEFT JOIN CEP T ON T.COD = P.CODCIDADE WHERE S.%s = ? ORDER BY S.CODIGO DESC",
               source.table, source.origin, source.originKey, source.link, source.originPatient, source.link),
        {code});
}

/// CODIGO as the capture program holds it: the hospital's CNES, then the staged row's code.
QString recordCode(int staged)
{
    return TClasseExportaCIH::FormataTamanho(Format("%s%.13d", Sigtap::GetCNESHospital(), staged), 20);
}

QString nationalCard(int client)
{
    return Statements::FirstRow("SELECT M.MATRICULA FROM INT_CONVENIOS_CLIENTE M"
                                " JOIN CONVENIOS C ON C.COD = M.CD_CONVENIO"
                                " WHERE M.CD_CLIENTE = ? AND C.TP_CONVENIO = '1' ORDER BY C.COD",
                                {client})
        .text("MATRICULA");
}

void fill(TClasseExportaCIHCliente& patient, const Row& staged)
{
    patient.PRONT = staged.text("PRONT");
    patient.CNS = nationalCard(staged.integer("CD_CLIENTE"));
    patient.NOME = staged.text("NOME");
    patient.DT_NASC = staged.dateTime("NASCIMENTO");
    patient.SEXO = staged.text("SEXO");
    patient.LOGR = staged.text("ENDERECO");
    patient.NUMERO = staged.text("NUMERO");
    patient.COMPL = staged.text("BAIRRO");
    patient.COD_MUNIC = staged.text("CODMUNICIPIO");
    patient.UF = staged.text("UF");
    patient.CEP = staged.text("CEP");
    patient.CODIGO = recordCode(staged.integer("CODIGO"));
}

void fill(TClasseExportaCIHInternacao& stay, const Row& staged)
{
    stay.DT_INT = staged.dateTime("DT_INT");
    stay.DT_SAI = staged.dateTime("DT_SAI");
    for (ExportField<>* field :
         {&stay.PRONT,      &stay.TIPO_ALTA, &stay.DIAG_PRI,      &stay.DIAG_SEC,     &stay.FONTE_REMU, &stay.PROC_REA,
          &stay.DESC_PROCE, &stay.REG_OPS,   &stay.CNPJ_OPS,      &stay.COD_BEN,      &stay.DOC_OBITO,  &stay.DIAS_UTI,
          &stay.COMPT,      &stay.NUM_NASC,  &stay.DOC_DN1,       &stay.DOC_DN2,      &stay.DOC_DN3,    &stay.DOC_DN4,
          &stay.DOC_DN5,    &stay.NU_TISS,   &stay.CO_MODALIDADE, &stay.NU_QUANTIDADE})
        *field = staged.text(field->column());
}

bool cihLacks(const QString& query, const Args& args)
{
    return DataModule().resultIsEmpty(query, args, DataModule().sqlConCIH);
}

/// The stay of an admission or a visit is the DCIH300 row with its code that carries the CODIGO of one of its staged
/// rows. Admissions and visits are numbered apart, so the code alone could name the other kind's stay; and a stay
/// whose date was corrected was staged anew, under another CODIGO, but must still find the row sent before.
ExportStatement stayOf(const CihSource& source, int code)
{
    QStringList markers;
    Args values{code};
    for (const Row& staged :
         Statements::Rows(Format("SELECT CODIGO FROM %s WHERE %s = ?", source.table, source.link), {code})) {
        markers << "?";
        values << recordCode(staged.integer("CODIGO"));
    }
    return {Format("ID_INTERNACAO = ? AND CODIGO IN (%s)", markers.join(", ")), values};
}

bool write(const ExportStatement& statement)
{
    const bool written = Locks::StillHeld() && Statements::ExecQueryCIH(statement.sql, statement.values);
    Application::ProcessMessages();
    return written;
}

bool updateOrInsertPatient(const ColumnValues& row)
{
    const ExportStatement search = SearchStatement("DCIH200", row, {"PRONT"});
    return write(cihLacks(search.sql, search.values) ? InsertStatement("DCIH200", row)
                                                     : UpdateStatement("DCIH200", row, {"PRONT"}));
}

/// Its date and record number are written over too: the stay is named by what it is, not by them.
bool updateOrInsertStay(const ColumnValues& row, const ExportStatement& stay)
{
    if (cihLacks("SELECT 1 FROM DCIH300 WHERE " + stay.sql, stay.values))
        return write(InsertStatement("DCIH300", row));
    return write(UpdateWhere("DCIH300", row, stay, {"ID_INTERNACAO"}));
}

bool cihLacksTable(const QString& name)
{
    return cihLacks(
        "SELECT 1 FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL AND RDB$SYSTEM_FLAG = 0 AND RDB$RELATION_NAME = ?",
        {name});
}

} // namespace

bool CihExport::ExportaCIH(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO)
{
    const CihSource& source = TP_ATENDIMENTO == u"I" ? CihAdmissions : CihVisits;
    const Row staged = readStaged(source, CD_ATENDIMENTO);
    if (!staged)
        return false;
    TClasseExportaCIHCliente patient;
    fill(patient, staged);
    // Without a town the patient would go out with an empty municipality and state, and without a record number as
    // 0, over every other patient without one. Record numbers have eight digits: a longer one is malformed, and cut to
    // fit it could be another patient's. The user is told instead.
    const auto refuse = [&](const char* missing) {
        Dialogs::Warning(Format("O paciente %d - %s não possui %s no cadastro. Nada foi exportado para a CIH.",
                                staged.integer("CD_CLIENTE"), staged.text("NOME"), missing));
        return false;
    };
    if (staged.isNull("CD_CIDADE"))
        return refuse("cidade");
    if (patient.PRONT().toInt() <= 0 || patient.PRONT().size() > 8)
        return refuse("prontuário válido");

    TClasseExportaCIHInternacao stay;
    fill(stay, staged);
    stay.CODIGO = patient.CODIGO();
    stay.ID_INTERNACAO = CD_ATENDIMENTO;

    // Each row is looked for and then written: under the patient's lock, a second workstation exporting the patient,
    // or one of its stays, finds the rows and updates them.
    const bool written = Locks::Holding({"CIH.DCIH200", patient.PRONT()}, [&] {
        const bool patientWritten = updateOrInsertPatient(patient.values());
        return updateOrInsertStay(stay.values(), stayOf(source, CD_ATENDIMENTO)) && patientWritten;
    });
    // Marked only when both rows are in: a row marked but not sent would never be staged again.
    if (!written)
        return false;
    const bool marked = Statements::ExecQuery(
        Format("UPDATE %s SET EXPORTADO = 'T', DT_EXPORTACAO = ? WHERE %s = ?", source.table, source.link),
        {Now(), CD_ATENDIMENTO});
    Application::ProcessMessages();
    return marked;
}

bool CihExport::isProcedimentoPartoCIH(const QString& CD_PROCEDIMENTO)
{
    static const QStringList childbirth{"0310010039", "0411010034", "0411010026", "0310010047", "0411010042"};
    return childbirth.contains(Validators::SomenteNumeros(CD_PROCEDIMENTO));
}

bool CihExport::isCHIVersao40110()
{
    return cihLacksTable("DCIH110");
}

bool CihExport::isCHIVersao40212()
{
    return cihLacksTable("CONTROLE");
}

} // namespace kq
