#include "billing/bills/Lots.h"

#include "forms/util/Formatting.h"
#include "platform/core/Numbers.h"
#include "platform/system/Clock.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "session/Users.h"

namespace kq {
namespace {

constexpr int MaxAttempts = 3;
constexpr auto RecordSequence = "UPDATE CONVENIOS SET NR_SEQUENCIA_LOTE = ? WHERE COD = ?";

QString sequentialAfter(const QString& number)
{
    return Formatting::FormataNum(qint64(StrToIntDef(number, 0)) + 1, 9);
}

QString nextSequential(int insurer)
{
    const QString last = Lots::FatGetSequenciaLote(insurer);
    return sequentialAfter(Lots::IsLoteSequencial(last) ? last : Lots::fatGetUltimoLoteSequencial(insurer));
}

QString nextMonth(int insurer)
{
    QString last = Lots::FatGetSequenciaLote(insurer);
    if (!Lots::IsLoteMesAno(last))
        last = Lots::fatGetUltimoLoteMesAno(insurer);
    return FormatDateTime("mm/yyyy", last.isEmpty() ? Today() : StrToDate("01/" + last).addMonths(1));
}

QString nextDay(int insurer)
{
    QString last = Lots::FatGetSequenciaLote(insurer);
    if (!Lots::IsLoteDiaMesAno(last))
        last = Lots::fatGetUltimoLoteDiaMesAno(insurer);
    return DateToStr(last.isEmpty() ? Today() : StrToDate(last).addDays(1));
}

/// Each step passes another of the insurer's lots, so the walk ends.
QString nextOpenOrFree(int insurer)
{
    QString number = sequentialAfter(Lots::FatGetSequenciaLote(insurer));
    while (Lots::FatExisteLote(number, insurer) && !Lots::FatLoteEmAberto(number, insurer))
        number = sequentialAfter(number);
    return number;
}

enum class Outcome { Failed, Existed, Created };

struct Attempt {
    Outcome outcome = Outcome::Failed;
    QString number;
};

/// Creates the lot that `next` names, unless it exists. The insurer's row is locked from reading the sequence to
/// writing it, as the insurer's window locks it to save: otherwise two workstations would pick one number, or one
/// would take the other's new lot for its own. The lot and the sequence that names it are written together or not
/// at all, so that a later lot is never numbered after a sequence left behind.
Attempt createLot(int insurer, int key, QString (*next)(int insurer))
{
    Attempt attempt;
    std::optional<EConvertError> noDate;
    const bool committed = Locks::Atomically(LockOwner::RowOf("CONVENIOS", "COD", insurer), [&] {
        try {
            attempt.number = next(insurer);
        } catch (const EConvertError& error) {
            noDate = error;
            return false;
        }
        if (Lots::FatExisteLote(attempt.number, insurer)) {
            attempt.outcome = Outcome::Existed;
            return true;
        }
        Statements::ExecQuery("INSERT INTO FAT_FECHAMENTO_LOTE (ID, CD_CONVENIO, NR_LOTE, STATUS, CD_LOG, FL_ATIVO)"
                              " VALUES (?, ?, ?, 'T', ?, 'T')",
                              {key, insurer, attempt.number, Users::GetLogId()});
        Statements::ExecQuery(RecordSequence, {attempt.number, insurer});
        attempt.outcome = Outcome::Created;
        return true;
    });

    if (noDate)
        throw *noDate;
    if (!committed)
        attempt.outcome = Outcome::Failed;
    return attempt;
}

} // namespace

int Lots::FatNovoLote(int CD_CONVENIO, bool isTipoMesAno, bool isTipoDiaMesAno)
{
    const auto next = isTipoDiaMesAno ? nextDay : isTipoMesAno ? nextMonth : nextSequential;
    for (int tries = 0; tries < MaxAttempts; ++tries) {
        const int key = GeraProximoRegistro("FAT_FECHAMENTO_LOTE", "ID");
        if (key == 0)
            break;
        const Attempt attempt = createLot(CD_CONVENIO, key, next);
        if (attempt.outcome == Outcome::Created)
            return key;
        // Without a number it never had its turn, and has already waited for as long as a lock is waited for.
        if (attempt.number.isEmpty() || FatExisteLote(attempt.number, CD_CONVENIO))
            break;
    }
    return 0;
}

int Lots::FatNovoLote(int CD_CONVENIO)
{
    const int key = GeraProximoRegistro("FAT_FECHAMENTO_LOTE", "ID");
    if (key == 0)
        return 0;
    const Attempt attempt = createLot(CD_CONVENIO, key, nextOpenOrFree);
    if (attempt.outcome == Outcome::Existed)
        return FatGetCD_LOTE(CD_CONVENIO, attempt.number);
    return attempt.outcome == Outcome::Created ? key : 0;
}

} // namespace kq
