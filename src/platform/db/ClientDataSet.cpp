/*
 * Keeps the edits to a query's rows in memory and writes them to its table on demand.
 * setCommandText prepares the parameters, fetch runs the query and notes its table, and
 * recordWritten gathers the net change of a row in changes_. ApplyUpdates writes these in one
 * transaction and drops those that went through, while undo puts a row back as it was.
 * PostAndApply ties this together, using lastWritten_ to reopen the row after a refusal.
 */
#include "platform/db/ClientDataSet.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/db/internal/RowWriter.h"
#include "platform/ui/Application.h"

namespace kq {
namespace {

EReconcileError asReconcileError(const Exception& error)
{
    const auto* fromServer = dynamic_cast<const EDatabaseError*>(&error);
    return EReconcileError(error.Message(), fromServer ? fromServer->ErrorCode() : 0);
}

} // namespace

TParam& TParams::operator[](int index)
{
    if (index < 0 || index >= Count())
        throw EDatabaseError(Format("Parâmetro %d não encontrado", index));
    return items_[index];
}

TParam* TParams::FindParam(const QString& name)
{
    const auto found = std::ranges::find_if(items_, [&](const TParam& param) { return SameText(param.Name, name); });
    // An empty name finds nothing, so that two `?` markers never share a value. The pointer leads
    // into items_ and holds until the next parse.
    return name.isEmpty() || found == items_.end() ? nullptr : &*found;
}

TParam& TParams::ParamByName(const QString& name)
{
    if (TParam* param = FindParam(name))
        return *param;
    throw EDatabaseError(Format("Parâmetro '%s' não encontrado", name));
}

void TParams::parse(const QString& sql)
{
    TParams former = std::exchange(*this, {});
    for (const SqlMarker& marker : FindSqlMarkers(sql)) {
        TParam* param = FindParam(marker.name);
        if (!param) {
            const TParam* kept = former.FindParam(marker.name);
            param = &items_.emplace_back(TParam{marker.name, kept ? kept->Value : QVariant()});
        }
        // "A = :X OR B = :x OR C = ?" gives two items and the indexes 0, 0, 1. An index is stored
        // because emplace_back may move the items.
        itemOfMarker_.push_back(int(param - items_.data()));
    }
}

Args TParams::values() const
{
    Args args;
    for (const int item : itemOfMarker_)
        args << items_[item].Value;
    return args;
}

TClientDataSet::TClientDataSet(QObject* owner, const QString& name) : TDataSet(owner, name) {}

TSQLConnection& TClientDataSet::SQLConnection() const
{
    // connection_ turns null when its connection is destroyed, and the dataset then falls back to
    // the main one.
    return connection_ ? *connection_ : TSQLConnection::main();
}

void TClientDataSet::setSQLConnection(TSQLConnection* connection)
{
    connection_ = connection;
}

void TClientDataSet::setCommandText(const QString& sql)
{
    commandText_ = sql;
    params_.parse(sql);
}

ResultSet TClientDataSet::fetch()
{
    if (IsBlank(commandText_))
        return TDataSet::fetch();
    ResultSet result = SQLConnection().query(WithPositionalMarkers(commandText_), params_.values());
    if (!result.columns)
        throw EDatabaseError(Format("%s: o comando não devolve registros", objectName()));
    table_ = UpperCase(GetTableNameFromSQL(commandText_));
    // Without this, reopening would pile up links, or keep one to a connection set earlier.
    disconnect(closingLink_);
    closingLink_ = connect(&SQLConnection(), &TSQLConnection::closingDataSets, this,
                           [this] { Application::Guard([this] { Close(); }); });
    return result;
}

bool TClientDataSet::isFilledElsewhere(const TField& field)
{
    const Column& column = field.column();
    if (column.table.isEmpty())
        return false;
    if (column.table != table_)
        return true; // a joined column is never written
    // The catalog is asked just for an insert: has the column a default, its own or its domain's,
    // or does a trigger that is not a system one depend on it? One row is answer enough.
    return State() == dsInsert &&
           SQLConnection()
               .query("SELECT 1 FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS D ON D.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                      " WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"
                      " AND (R.RDB$DEFAULT_VALUE IS NOT NULL OR D.RDB$DEFAULT_VALUE IS NOT NULL"
                      "  OR EXISTS (SELECT 1 FROM RDB$DEPENDENCIES P"
                      "   JOIN RDB$TRIGGERS T ON T.RDB$TRIGGER_NAME = P.RDB$DEPENDENT_NAME AND T.RDB$TRIGGER_TYPE = 1"
                      "   WHERE T.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND P.RDB$FIELD_NAME = R.RDB$FIELD_NAME"
                      "   AND COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0))",
                      {column.table, column.origin}, 1)
               .first();
}

void TClientDataSet::recordWritten(TBookmark id, const QVariantList& before, const QVariantList& after)
{
    // Noted before the test for a table, since PostAndApply needs it for an in-memory dataset too.
    lastWritten_ = {id, after};
    if (table_.isEmpty())
        return;
    // Edits of a row are merged: 10 to 12 and then to 15 is one change from 10 to 15, and going
    // back to 10 removes it. Deleting a row that was inserted but not yet applied removes it as
    // well, both sides then being empty.
    const auto earlier = before.isEmpty() ? changes_.end() : std::ranges::find(changes_, id, &Change::id);
    if (earlier == changes_.end()) {
        if (before != after)
            changes_.push_back({id, before, after});
    } else if (earlier->before == after) {
        changes_.erase(earlier);
    } else {
        earlier->after = after;
    }
}

int TClientDataSet::ApplyUpdates(int MaxErrors)
{
    checkBrowseMode();
    if (changes_.empty())
        return 0;

    std::vector<std::pair<Change, EReconcileError>> refused;
    std::vector<Record> written;
    {
        UnitOfWork work(SQLConnection());
        RowWriter writer(work.transaction(), table_, Fields(), UpdateMode);
        // With MaxErrors 0 the first refusal ends the loop, with 2 the third.
        const auto tolerable = [&] { return MaxErrors < 0 || std::ssize(refused) <= MaxErrors; };
        for (auto change = changes_.begin(); change != changes_.end() && tolerable(); ++change) {
            try {
                written.push_back({change->id, writer.write(change->before, change->after)});
            } catch (const Exception& error) {
                refused.emplace_back(*change, asReconcileError(error));
            }
        }
        // Leaving the block without a commit rolls everything back, and clearing `written` keeps
        // the changes pending. A commit that throws has the same effect, because changes_ is not
        // touched until the block is over.
        if (tolerable() && !written.empty())
            work.commit();
        else
            written.clear();
    }

    for (const Record& record : written) {
        // The change is dropped, and the row takes the values that the writer handed back.
        std::erase_if(changes_, [&](const Change& change) { return change.id == record.id; });
        restoreRecord(record.id, record.values);
    }
    // Only now, with the transaction over, may a handler keep the user waiting at a box.
    for (const auto& [change, error] : refused) {
        TReconcileAction action = raSkip;
        const TUpdateKind kind = change.before.isEmpty() ? ukInsert : change.after.isEmpty() ? ukDelete : ukModify;
        if (OnReconcileError)
            OnReconcileError(*this, error, kind, action);
        if (action == raAbort)
            break;
        // `refused` holds copies, so a change can be erased here while the loop goes on.
        if (action == raCancel)
            undo(change.id);
    }
    refreshView();
    // Counts the refusals met, including those that the handler cancelled.
    return int(refused.size());
}

void TClientDataSet::undo(TBookmark id)
{
    const auto change = std::ranges::find(changes_, id, &Change::id);
    if (change == changes_.end())
        return;
    // Must precede the erase, which destroys `before`. The view is left to the caller, who
    // refreshes it once after all rows.
    restoreRecord(id, change->before);
    changes_.erase(change);
}

void TClientDataSet::CancelUpdates()
{
    if (!Active())
        return;
    // The row being edited is given up first; then the changes are undone from the newest to the
    // oldest.
    Cancel();
    while (!changes_.empty())
        undo(changes_.back().id);
    refreshView();
}

bool TClientDataSet::PostAndApply()
{
    if (!Editing())
        return ApplyUpdates(0) == 0;

    // The row is taken as it is posted: an AfterPost handler may move the cursor.
    lastWritten_ = {};
    Post();
    // Stays empty when Post recorded no row, and resume then does nothing. A copy is needed
    // because a handler may post other rows during ApplyUpdates.
    const Record typed = lastWritten_;
    const auto resume = [&] {
        if (!Active() || typed.values.isEmpty())
            return;
        // Back to the database's values first, so that the next Post records the right `before`.
        // If a handler has already cancelled the change, this does nothing.
        undo(typed.id);
        refreshView();
        resumeEditing(typed.id, typed.values);
    };
    try {
        if (ApplyUpdates(0) == 0)
            return true;
    } catch (...) {
        // Reached by errors that are not refusals of a single row, such as a failed commit; the
        // typed values are kept then too.
        resume();
        throw;
    }
    resume();
    return false;
}

} // namespace kq
