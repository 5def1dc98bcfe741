/*
 * Reads the admission's doctor from the hospital database and writes the doctor to the SUS table
 * MEDICOS. SetCD_MEDICO fills row_ through the fields and also keeps the CRM as typed, which
 * refused needs to explain why the converted one is empty. SaveData checks for refusal first and
 * then runs saveDoctor under a lock named by the CRM, so looking for the row and writing it are
 * not interleaved with another export of the same doctor.
 */
#include "exports/sus/ExportaMedico.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "session/Locks.h"

namespace kq {

TExportaMedico::TExportaMedico(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao)
    : TBaseExportacaoSus(conexao, conexaoSUS, cdInternacao)
{
    SetCD_MEDICO(doctorCode());
}

void TExportaMedico::SetCD_MEDICO(int cd)
{
    const Row doctor = hospitalRow("SELECT CPF, CRM, MEDICO, CNS_PROFISSIONAL FROM MEDICOS WHERE COD = ?", {cd});
    if (!doctor)
        throw Exception(Format("O médico %d da internação %d não foi localizado. Nada foi exportado para o SUS.", cd,
                               INTERNACAO()));
    code_ = cd;
    AUDITOR = FlagText(cd == GetInfoEmpresa().Medico1);
    CPF = doctor.text("CPF");
    typedCrm_ = doctor.text("CRM").trimmed();
    CRM = typedCrm_;
    NOME = doctor.text("MEDICO");
    SUCINTO = doctor.text("MEDICO");
    CNS = doctor.text("CNS_PROFISSIONAL");
    USERINCLUDE = "";
}

bool TExportaMedico::isMedicoExportado() const
{
    // A row with the same CRM but another STATUS does not count, so saveDoctor then inserts a new
    // row beside it.
    return susInteger("SELECT COUNT(*) FROM MEDICOS WHERE CRM = ? AND STATUS = ''", {CRM()}) > 0;
}

bool TExportaMedico::refused() const
{
    if (!CRM().isEmpty())
        return false;
    // An empty CRM() has two causes, told apart by the typed digits. "12345678" has eight digits
    // and no zeros, so it is reported as too long; "000" has as many zeros as digits, and so has a
    // blank, so both are reported as missing.
    const QString digits = SomenteNumeros(typedCrm_);
    if (digits.count('0') != digits.size()) // not zero, hence too long
        return Refuse(Format("O médico %d - %s possui no cadastro o CRM %s, de mais de sete dígitos."
                             " Nada foi exportado para o SUS.",
                             code_, NOME(), typedCrm_));
    return Refuse(Format("O médico %d - %s não possui CRM no cadastro. Nada foi exportado para o SUS.", code_, NOME()));
}

bool TExportaMedico::SaveData()
{
    if (refused())
        return false;
    // Under the doctor's lock, a second workstation exporting the same doctor finds the row and updates it.
    return Locks::Holding({"SUS.MEDICOS", CRM()}, [this] { return saveDoctor(); });
}

bool TExportaMedico::saveDoctor()
{
    if (!isMedicoExportado())
        return writeSus(InsertStatement("MEDICOS", row_.values()));

    // What the billing staff fill in inside the capture program stays.
    QStringList kept{"ANESTESISTA", "USOCBO"};
    // The two-digit format yields CBO_01 to CBO_10, which must match the column names exactly.
    for (int occupation = 1; occupation <= 10; ++occupation)
        kept << Format("CBO_%.2d", occupation);
    // A blank or all-zero card number converts to 0 and must not overwrite a stored one.
    if (CNS().toLongLong() == 0)
        kept << "CNS";
    return writeSus(UpdateStatement("MEDICOS", row_.values(), {"CRM", "STATUS"}, kept));
}

QString TExportaMedico::Employment(const QString& value)
{
    // -1 marks text that is not a number, so a blank or "abc" gives "04".
    return StrToIntDef(value, -1) == -1 ? "04" : Digits(2)(value);
}

QString TExportaMedico::YesWhenTrue(const QString& flag)
{
    // Differs from YesUnlessFalse in the doubtful cases: a blank or unknown flag is N here and S
    // there.
    return TrimUpper(flag) == u"T" ? "S" : "N";
}

QString TExportaMedico::YesUnlessFalse(const QString& flag)
{
    return TrimUpper(flag) == u"F" ? "N" : "S";
}

} // namespace kq
