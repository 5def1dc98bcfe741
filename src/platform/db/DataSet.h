#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace kq {

enum class TDataSetState { dsInactive = 0, dsBrowse = 1, dsEdit = 2, dsInsert = 3 };
using enum TDataSetState;

/// What to do about a failed Post: throw the error, throw EAbort, or try again.
enum class TDataAction { daFail = 0, daAbort = 1, daRetry = 2 };
using enum TDataAction;

/// Finds a row again whatever the order or filter, until the dataset closes.
using TBookmark = qint64;

struct TIndexDef {
    QString Name;
    QStringList Fields;
    bool Descending = false;
};

struct TLocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

/// What a data-aware control hears from its dataset. Plain virtual calls rather than signals, because updateRecord()
/// may throw to refuse a Post.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink() { linkTo(nullptr); }
    Q_DISABLE_COPY_MOVE(TDataLink)

    void linkTo(TDataSet* dataSet);
    TDataSet* linkedDataSet() const;

    /// Rows were added, changed or removed.
    virtual void rowsChanged() {}
    /// The rows are others, or in another order: opened, closed, filtered or sorted.
    virtual void rowsReplaced() { rowsChanged(); }
    /// The current row is another one (`field` is null), or one of its fields changed.
    virtual void recordChanged(TField* /*field*/) {}
    virtual void stateChanged() {}
    /// The row is about to be posted: write what the user is still typing into its field.
    virtual void updateRecord() {}

private:
    QPointer<TDataSet> dataSet_;
};

/// Rows in memory with a cursor over them. By itself it is an in-memory table: add fields, then CreateDataSet().
/// TClientDataSet fills it from a query. Moving the cursor posts a row that was modified and drops one that was not.
class TDataSet : public QObject {
    Q_OBJECT

public:
    using Event = std::function<void(TDataSet& DataSet)>;

    /// The index that keeps the rows as they came.
    static inline const QString DefaultOrder = "default_order";

    explicit TDataSet(QObject* owner = nullptr, const QString& name = {});
    ~TDataSet() override;

    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event OnNewRecord, AfterEdit, BeforePost, AfterPost, AfterScroll;
    /// Fills the calculated fields of a row, when it is read and when it is posted.
    Event OnCalcFields;
    std::function<void(TDataSet& DataSet, bool& Accept)> OnFilterRecord;
    /// Filters by place rather than row by row, for a caller that keeps its own index of many rows: it answers, in
    /// increasing order, the places of the rows to show, counted from 0 in the current order, filtered or not.
    /// `Reordered` says that the order is not that of its last call. It takes the place of OnFilterRecord while set;
    /// CountInOrder and ValueInOrder read that order while it runs. The dataset shows through the list it answers,
    /// without copying it, until the next filtering: the list must not change in the meantime.
    using Places = std::shared_ptr<const std::vector<int>>;
    std::function<Places(TDataSet& DataSet, bool Reordered)> OnFilterPlaces;
    std::function<void(TDataSet& DataSet, const EDatabaseError& E, TDataAction& Action)> OnPostError;

    // Structure. Fields are added while the dataset is closed.
    TField& AddField(const QString& name, TFieldType type, int size = 0);
    TField& AddCalculatedField(const QString& name, TFieldType type, int size = 0);
    /// Opens without rows, on the fields that were added.
    void CreateDataSet();
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return int(fields_.size()); }
    TField* FindField(const QString& name) const;
    /// Throws EDatabaseError when there is none. A query's fields exist from its first opening on.
    TField& FieldByName(const QString& name) const;

    void Open();
    /// Drops the rows and whatever was being edited.
    void Close();
    bool Active() const { return state_ != dsInactive; }
    TDataSetState State() const { return state_; }
    bool Editing() const { return state_ == dsEdit || state_ == dsInsert; }

    // The cursor, over the rows that pass the filter in the current order.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    /// False while a row is being inserted.
    bool IsEmpty() const { return view_.empty() && state_ != dsInsert; }
    int RecordCount() const { return view_.size(); }
    /// From 1; 0 without a row or while inserting.
    int RecNo() const;
    void setRecNo(int recNo);
    /// Reads any row, counted from 0, without moving the cursor.
    QVariant valueAt(int row, const TField& field) const;
    int CountInOrder() const { return int(ordered_.size()); }
    const QVariant& ValueInOrder(int place, const TField& field) const
    {
        return ordered_.at(place)->values.at(field.Index());
    }

    /// `fieldNames` is separated by ";". The cursor stays where it was when nothing is found.
    bool Locate(const QString& fieldNames, const QVariantList& values, TLocateOptions options = {});
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark bookmark) const { return positionOf(bookmark) >= 0; }
    void GotoBookmark(TBookmark bookmark);

    void Append();
    /// Appends when there is no row.
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void EmptyDataSet();
    /// Appends and posts a row whose values are in field order.
    void AppendRecord(const QVariantList& values);
    bool Modified() const { return modified_; }
    /// Has the controls write what is being typed into the fields.
    void UpdateRecord();

    bool Filtered() const { return filtered_; }
    void setFiltered(bool filtered);

    /// Replaces an index of the same name. Indexes outlive a reopening.
    void AddIndex(const TIndexDef& index);
    void DeleteIndex(const QString& name);
    const TIndexDef* FindIndex(const QString& name) const;
    /// Empty in the default order.
    QString IndexName() const { return indexName_; }
    void setIndexName(const QString& name);
    QStringList IndexFieldNames() const;

    /// Keeps the controls from following a long walk. Calls nest.
    void DisableControls() { ++controlsDisabled_; }
    void EnableControls();

protected:
    struct Record {
        TBookmark id = 0;
        QVariantList values;
        int place = 0; ///< In the current order, while there is one.
    };

    /// The columns and rows to open on.
    virtual ResultSet fetch();
    /// A row was added (`before` is empty), changed or deleted (`after` is empty).
    virtual void recordWritten(TBookmark, const QVariantList& /*before*/, const QVariantList& /*after*/) {}
    virtual void rowsDropped() {}
    virtual void beforePost() { fire(BeforePost); }
    /// May a required field be posted empty because something else will fill it?
    virtual bool isFilledElsewhere(const TField&) { return false; }

    /// Sets a row behind the cursor's back: a missing one is put back, empty values remove it. Call refreshView()
    /// after.
    void restoreRecord(TBookmark id, QVariantList values);
    void refreshView();
    /// Starts editing the row, or inserting when it does not exist, with these values and without any event.
    void resumeEditing(TBookmark id, const QVariantList& values);
    const QVariantList& currentValues() const;
    void checkBrowseMode();

private:
    friend class TField;
    friend class TDataLink;

    void openOn(ResultSet result);
    TField& fieldNamed(const QString& name);
    void adoptColumns(const std::vector<Column>& columns);
    void setFieldValue(TField& field, QVariant value);
    void calculate(QVariantList& values);
    bool accepts(Record& record);
    bool comesBefore(const Record* a, const Record* b) const;
    void resolveIndex();
    void sortRecords();
    void sortOrdered();
    void forgetOrder()
    {
        view_.own(); // before the places that it may hold lose their meaning
        ordered_.clear();
        sorted_ = false;
    }
    void rebuildView();
    void placeInView(Record& record);
    void checkRequiredFields();
    void checkActive() const;
    int positionOf(TBookmark bookmark) const;
    void moveTo(int position, bool bof, bool eof);
    /// `replaced`: the rows are others, or in another order.
    void settleAt(int position, bool replaced = false);
    void setState(TDataSetState state);
    void fire(const Event& event);
    void notify(const std::function<void(TDataLink&)>& call);
    void notifyRows(bool replaced = false);
    void notifyRecord(TField* field = nullptr);

    std::vector<std::unique_ptr<TField>> everyField_; ///< Also those of earlier openings.
    TFields fields_;
    std::map<TBookmark, Record> records_;
    /// Every row in the current order, kept while only the filter changes.
    std::vector<Record*> ordered_;
    bool sorted_ = false;
    bool reordered_ = false;  ///< Since the last call of OnFilterPlaces.
    bool orderStale_ = false; ///< A calculated field of the order was written while the filter walked it.
    /// The rows that pass the filter, in the current order: a list of its own, or the places in the order that
    /// OnFilterPlaces answered, as they came.
    class View {
    public:
        int size() const { return places_ ? int(places_->size()) : int(rows_.size()); }
        bool empty() const { return size() == 0; }
        Record* operator[](int position) const { return places_ ? (*order_)[(*places_)[position]] : rows_[position]; }
        /// -1 when it is not shown.
        int positionOf(const Record* record) const;
        void clear();
        void show(Places places, const std::vector<Record*>& order);
        /// The list of its own, made from the places when it has none, to be changed.
        std::vector<Record*>& own();

    private:
        std::vector<Record*> rows_;
        Places places_;
        const std::vector<Record*>* order_ = nullptr;
    };
    View view_;
    TBookmark lastId_ = 0;
    int position_ = 0;
    bool bof_ = true;
    bool eof_ = true;

    TDataSetState state_ = dsInactive;
    QVariantList buffer_;              ///< The row being edited.
    QVariantList* examined_ = nullptr; ///< The row that a filter or calculation is looking at.
    bool modified_ = false;

    bool filtered_ = false;
    QMap<QString, TIndexDef> indexes_;
    QString indexName_;
    std::vector<int> sortColumns_;
    bool descending_ = false;

    QList<TDataLink*> links_;
    int controlsDisabled_ = 0;
};

} // namespace kq
