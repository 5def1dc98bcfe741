#include "exports/cih/CihExport.h"

#include "exports/Sigtap.h"
#include "exports/cih/CihStaging.h"
#include "exports/cih/ClasseExportaCIH.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/system/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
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
    patient.CODIGO = Format("%s%.13d", Sigtap::GetCNESHospital(), staged.integer("CODIGO"));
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

bool updateOrInsert(const QString& table, const ColumnValues& row, const QStringList& keys)
{
    const ExportStatement search = SearchStatement(table, row, keys);
    const ExportStatement write =
        cihLacks(search.sql, search.values) ? InsertStatement(table, row) : UpdateStatement(table, row, keys);
    const bool written = Statements::ExecQueryCIH(write.sql, write.values);
    Application::ProcessMessages();
    return written;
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
    // Without a town the patient would go out with an empty municipality and state; the user is told instead.
    if (staged.isNull("CD_CIDADE")) {
        Dialogs::Warning(Format("O paciente %d - %s não possui cidade no cadastro. Nada foi exportado para a CIH.",
                                staged.integer("CD_CLIENTE"), staged.text("NOME")));
        return false;
    }

    TClasseExportaCIHCliente patient;
    fill(patient, staged);
    TClasseExportaCIHInternacao stay;
    fill(stay, staged);
    stay.CODIGO = patient.CODIGO();
    stay.ID_INTERNACAO = CD_ATENDIMENTO;

    bool written = updateOrInsert("DCIH200", patient.values(), {"PRONT"});
    // An admission and a visit of the same patient on the same day are two stays: the code tells them apart, also
    // when looking for the row, so the second goes in beside the first instead of being lost.
    written &= updateOrInsert("DCIH300", stay.values(), {"PRONT", "DT_INT", "ID_INTERNACAO"});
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
