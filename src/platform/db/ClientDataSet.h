#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

namespace kq {

enum class TUpdateKind { ukModify = 0, ukInsert = 1, ukDelete = 2 };
using enum TUpdateKind;

/// What becomes of a change that the database refused: it stays pending, stays pending and ends the reporting of
/// errors, or is undone in the dataset.
enum class TReconcileAction { raSkip = 0, raAbort = 1, raCancel = 3 };
using enum TReconcileAction;

/// How a change finds its row. Where-all wants the whole row as it was read. Key-only wants the key and the columns
/// being changed, so it lets others change the rest of the row but never overwrites what they wrote.
enum class TUpdateMode { upWhereAll = 0, upWhereKeyOnly = 2 };
using enum TUpdateMode;

struct TParam {
    QString Name; ///< Empty for `?`.
    QVariant Value;
};

/// The parameters of a command, in order of first appearance; a name that appears twice is one parameter.
class TParams {
public:
    int Count() const { return int(items_.size()); }
    // Both throw EDatabaseError when there is no such parameter.
    TParam& operator[](int index);
    TParam& ParamByName(const QString& name);
    TParam* FindParam(const QString& name);

    /// Takes the parameters of another command. Those of the same name keep their values.
    void parse(const QString& sql);
    /// The values in the order of the command's markers.
    Args values() const;

private:
    std::vector<TParam> items_;
    std::vector<int> itemOfMarker_;
};

/// A dataset filled by a query. Changes stay in memory until ApplyUpdates writes them to the query's first table.
/// Without a command it is an in-memory table like its base.
class TClientDataSet : public TDataSet {
    Q_OBJECT

public:
    explicit TClientDataSet(QObject* owner = nullptr, const QString& name = {});

    /// The main connection unless another was set.
    TSQLConnection& SQLConnection() const;
    void setSQLConnection(TSQLConnection* connection);

    const QString& CommandText() const { return commandText_; }
    /// Takes effect at the next Open.
    void setCommandText(const QString& sql);
    TParams& Params() { return params_; }

    TUpdateMode UpdateMode = upWhereAll;
    /// Without a handler, a refused change stays pending.
    std::function<void(TClientDataSet& DataSet, const EReconcileError& E, TUpdateKind UpdateKind,
                       TReconcileAction& Action)>
        OnReconcileError;

    int ChangeCount() const { return int(changes_.size()); }
    /// Writes the changes in one transaction and answers how many were refused. With more than `MaxErrors` (-1: no
    /// limit) nothing is written. Written rows are read back, so they show what defaults and triggers made of them.
    int ApplyUpdates(int MaxErrors);
    void CancelUpdates();

    /// Post, then ApplyUpdates(0). When the database refuses, the row is being edited or inserted again as it was
    /// typed, and the answer is false.
    bool PostAndApply();

protected:
    ResultSet fetch() override;
    void recordWritten(TBookmark id, const QVariantList& before, const QVariantList& after) override;
    void rowsDropped() override { changes_.clear(); }
    bool isFilledElsewhere(const TField& field) override;

private:
    struct Change {
        TBookmark id;
        QVariantList before; ///< As the database has it; empty for an insert.
        QVariantList after;  ///< Empty for a delete.
    };

    void undo(TBookmark id);

    QPointer<TSQLConnection> connection_;
    QMetaObject::Connection closingLink_;
    QString commandText_;
    TParams params_;
    QString table_;
    std::vector<Change> changes_;
    Record lastWritten_;
};

/// The throw-away dataset of the query helpers.
using TSimpleDataSet = TClientDataSet;

} // namespace kq
