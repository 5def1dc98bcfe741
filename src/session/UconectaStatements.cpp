/*
 * Runs SQL for the other code: writes answer true or false, reads throw. A write that fails goes
 * to writeFailed, which shows and logs the error, or throws it on while an executeAtomically is
 * under way on the same connection. In that case failedStatement_ carries the statement up to the
 * catch of that unit, which reports it once. The reading methods look at the first row at most,
 * and ResultValue leaves the conversion to FirstValueAs.
 */
#include "session/Uconecta.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QProgressBar>
#include <QScopeGuard>

namespace kq {
namespace {

bool isConnectionLost(const std::exception& error)
{
    const auto* fromServer = dynamic_cast<const EDatabaseError*>(&error);
    return fromServer && fromServer->isConnectionLost();
}

} // namespace

void ShowWriteError(const std::exception& error, const QString& statement)
{
    const QString text = Format("Ocorreu o seguinte erro durante a tentativa de gravação:\r\n'%s'", MessageOf(error));
    Dialogs::Warning(statement.isEmpty() ? text : text + "\r\n" + statement, "Erro na Gravação");
}

// Call it only from a catch block: the bare throw raises the exception being handled again, with
// its full type, and would end the program elsewhere.
void TFrmConecta::writeFailed(const std::exception& error, TSQLConnection* connection, const QString& statement)
{
    if (atomic_.contains(connection)) {
        failedStatement_ = statement;
        throw;
    }
    // An EAbort ends the work silently, without box or log; the caller still answers false.
    if (dynamic_cast<const EAbort*>(&error))
        return;
    ShowWriteError(error, statement);
    logQuietly(error);
}

bool TFrmConecta::executeStatement(const QString& CommandText, const Args& args, TSQLConnection* sqlConnection)
{
    TSQLConnection& connection = orMain(sqlConnection);
    try {
        connection.execute(CommandText, args);
        return true;
    } catch (const std::exception& error) {
        writeFailed(error, &connection, CommandText);
        return false;
    }
}

bool TFrmConecta::executeStatement(const QStringList& Lista, TSQLConnection* sqlConnection, int CommitCount,
                                   QProgressBar* BarraProgresso)
{
    TSQLConnection& connection = orMain(sqlConnection);
    // ProcessMessages below can run code that deletes the bar; the QPointer then turns null and
    // the bar is skipped.
    const QPointer<QProgressBar> progress = BarraProgresso;
    const int lines = int(Lista.size());
    if (progress && lines > 0) {
        progress->setRange(0, std::max(lines - 1, 1)); // an empty range would show as "busy"
        progress->setValue(0);
    }

    bool succeeded = lines > 0;
    std::optional<UnitOfWork> block;
    for (int line = 0; line < lines; ++line) {
        const bool endsBlock = line == lines - 1 || (CommitCount > 0 && (line + 1) % CommitCount == 0);
        bool started = false;
        bool executed = false;
        try {
            // A new unit is opened for the first line of a block and also after a failure. Since
            // succeeded stays false from then on, later lines are executed but rolled back.
            if (!block)
                block.emplace(connection);
            started = true;
            block->transaction().executeOnce(Lista[line]);
            executed = true;
            // Stays inside the try: when the commit fails, executed is already true and the error
            // is reported without a statement, as no single line is to blame.
            if (endsBlock && succeeded)
                block->commit();
        } catch (const std::exception& error) {
            // Rolled back before the box appears, so that no transaction stays open while the user
            // reads it. Blocks committed earlier remain.
            block.reset();
            succeeded = false;
            writeFailed(error, &connection, executed ? QString() : Lista[line]);
            if (!started || isConnectionLost(error)) // every other line would only repeat the box
                break;
        }
        if (progress)
            progress->setValue(line);
        if (endsBlock && succeeded) {
            block.reset();
            // The window is refreshed only between blocks and outside any transaction of the
            // caller, as handlers run here could otherwise write into it.
            if (line < lines - 1 && !connection.InTransaction())
                Application::ProcessMessages();
        }
    }
    return succeeded;
}

bool TFrmConecta::executeAtomically(const std::function<bool()>& work, TSQLConnection* sqlConnection)
{
    TSQLConnection& connection = orMain(sqlConnection);
    failedStatement_.clear();
    try {
        // Declared before the unit and so destroyed after it: boxes wait until the transaction has
        // ended.
        const Dialogs::HoldBack untilUnitEnds; // the unit may hold locks, which other workstations wait for
        UnitOfWork unit(connection);
        atomic_.append(&connection);
        // The entry is gone before the catch below runs, so writeFailed reports there. If an outer
        // unit on the same connection is still listed, the error and its statement travel on to
        // that one.
        const auto leave = qScopeGuard([this] { atomic_.removeLast(); });
        if (!work())
            return false;
        unit.commit();
        return true;
    } catch (const std::exception& error) {
        writeFailed(error, &connection, std::exchange(failedStatement_, {}));
        return false;
    }
}

TTransactionDesc TFrmConecta::CreateDBxTransaction()
{
    // Read once, so that date and time belong together. On 1 March 2024 at 00:00:01.500 the number
    // is 10324 + 1500 = 11824.
    const TDateTime now = Now();
    return {FormatDateTime("ddmmyy", now).toUInt() + FormatHoraMilisegundos(now)};
}

void TFrmConecta::CommitSQLTransaction(TTransactionDesc& FCon, bool Commit)
{
    if (Commit)
        SQLCnPrincipal->Commit(FCon);
    else
        SQLCnPrincipal->Rollback(FCon);
}

std::unique_ptr<TSimpleDataSet> TFrmConecta::createSimpleDS(TSQLConnection* sqlConnection)
{
    auto dataSet = std::make_unique<TSimpleDataSet>();
    dataSet->setSQLConnection(&orMain(sqlConnection));
    return dataSet;
}

bool TFrmConecta::resultIsEmpty(const QString& CommandText, TSQLConnection* sqlCon)
{
    return resultIsEmpty(CommandText, {}, sqlCon);
}

bool TFrmConecta::resultIsEmpty(const QString& CommandText, const Args& args, TSQLConnection* sqlCon)
{
    const ResultSet result = orMain(sqlCon).query(CommandText, args, 1);
    // Without columns the statement was no query, and having no rows then says nothing.
    return result.columns && result.rows.empty();
}

QVariant TFrmConecta::ResultValue(const QString& CommandText, TFieldType ResultType, TSQLConnection* sqlCon)
{
    return ResultValue(CommandText, {}, ResultType, sqlCon);
}

QVariant TFrmConecta::ResultValue(const QString& CommandText, const Args& args, TFieldType ResultType,
                                  TSQLConnection* sqlCon)
{
    return FirstValueAs(orMain(sqlCon).query(CommandText, args, 1).first(), ResultType);
}

QVariant FirstValueAs(const Row& row, TFieldType type)
{
    const QVariant& value = row.value(0);
    switch (type) {
    case ftString:
    case ftWideString:
    case ftFixedChar: return AsString(value);
    case ftSmallint:
    case ftInteger: return AsInteger(value);
    case ftLargeint: return AsInt64(value);
    case ftFloat: return AsFloat(value);
    case ftCurrency: return RoundTo(AsFloat(value), 4);
    case ftDate: return AsDateTime(value).datePart();
    case ftTime: return AsDateTime(value).timePart();
    case ftDateTime: return AsDateTime(value);
    case ftBoolean:
    case ftBlob:
    case ftMemo:
    case ftFmtMemo: return QString();
    // Types not listed keep the value as it was read.
    default: return row ? value : QString();
    }
}

} // namespace kq
