// Fields, opening and closing, editing, and what the controls hear. The cursor and its view are in DataSetView.cpp.
#include "platform/db/DataSet.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QScopedValueRollback>

namespace kq {

// Keeps rows in a map under growing ids and edits one at a time in buffer_, apart from the stored
// row. openOn() takes in a result: fields first, then rows with their calculated values, then the
// view. Append() or Edit() fills the buffer, field writes change it, and Post() checks it, stores
// it and has placeInView() show it; Cancel() leaves the stored row alone. notify() passes the
// changes on to the linked controls. Whatever changes the rows calls forgetOrder() while the old
// order still stands, because view_ may consist of places in it.
void TDataLink::linkTo(TDataSet* dataSet)
{
    if (dataSet_)
        dataSet_->links_.removeAll(this);
    dataSet_ = dataSet;
    if (dataSet)
        dataSet->links_.append(this);
}

TDataSet* TDataLink::linkedDataSet() const
{
    return dataSet_;
}

TDataSet::TDataSet(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

TDataSet::~TDataSet()
{
    // Walks a copy, because linkTo(nullptr) takes the link out of links_.
    for (TDataLink* link : QList(links_))
        link->linkTo(nullptr);
}

// A field that the present columns do not use (index_ below 0) is taken again under its name, so a
// TField reference held by a caller still serves after a reopening.
TField& TDataSet::fieldNamed(const QString& name)
{
    for (const auto& field : everyField_)
        if (field->index_ < 0 && SameText(field->FieldName(), name))
            return *field;
    return *everyField_.emplace_back(new TField(*this));
}

TField& TDataSet::AddField(const QString& name, TFieldType type, int size)
{
    if (Active())
        throw EDatabaseError(Format("%s: operação não permitida com o conjunto de dados aberto", objectName()));
    TField& field = fieldNamed(name);
    field.column_ = {.name = name, .type = type, .size = size};
    field.index_ = FieldCount();
    fields_.push_back(&field);
    return field;
}

TField& TDataSet::AddCalculatedField(const QString& name, TFieldType type, int size)
{
    TField& field = AddField(name, type, size);
    field.calculated_ = true;
    return field;
}

// Calculated fields go after the columns, since openOn() pads each row at its end. With A, B and a
// calculated C at 2, new columns A, B, D get 0, 1, 2 and C moves to 3. Until then C keeps its old
// index, which stops fieldNamed() from giving it to a column of the same name.
void TDataSet::adoptColumns(const std::vector<Column>& columns)
{
    const TFields former = std::exchange(fields_, {});
    for (TField* field : former)
        if (!field->calculated_)
            field->index_ = -1;
    for (const Column& column : columns)
        AddField(column.name, column.type).column_ = column;
    for (TField* field : former) {
        if (field->calculated_) {
            field->index_ = FieldCount();
            fields_.push_back(field);
        }
    }
}

TField* TDataSet::FindField(const QString& name) const
{
    for (TField* field : fields_)
        if (field->FieldName().size() == name.size() && SameText(field->FieldName(), name))
            return field;
    return nullptr;
}

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* field = FindField(name))
        return *field;
    throw EDatabaseError(Format("Campo '%s' não encontrado", name));
}

ResultSet TDataSet::fetch()
{
    if (fields_.empty())
        throw EDatabaseError(Format("%s: conjunto de dados sem comando e sem campos", objectName()));
    return {};
}

void TDataSet::CreateDataSet()
{
    Close();
    // Names the base fetch(), so that a derived dataset opens without rows here too.
    openOn(TDataSet::fetch());
}

void TDataSet::Open()
{
    if (Active())
        return;
    fire(BeforeOpen);
    openOn(fetch());
}

void TDataSet::openOn(ResultSet result)
{
    if (result.columns)
        adoptColumns(result.columns->all());
    forgetOrder();
    records_.clear();
    for (Row& row : result.rows) {
        // Each row is emptied as it is taken, so that its values are not held twice.
        QVariantList values = std::exchange(row, {}).values();
        values.resize(FieldCount());
        calculate(values);
        // The count goes on from earlier openings, so an old bookmark matches no new row.
        ++lastId_;
        records_.emplace_hint(records_.end(), lastId_, Record{lastId_, std::move(values)});
    }
    result = {}; // before the sorting, which wants memory of its own
    rebuildView();
    state_ = dsBrowse;
    position_ = 0;
    bof_ = true;
    eof_ = view_.empty();
    notifyRows(true);
    setState(dsBrowse);
    fire(AfterOpen);
    fire(AfterScroll);
}

void TDataSet::Close()
{
    if (!Active())
        return;
    fire(BeforeClose);
    // Cleared before forgetOrder(), which would otherwise turn the places into a list just to drop
    // it.
    view_.clear();
    forgetOrder();
    records_.clear();
    rowsDropped();
    state_ = dsInactive;
    modified_ = false;
    settleAt(0, true);
    setState(dsInactive);
    fire(AfterClose);
}

// The row under a filter or calculation comes before the edit buffer, so a handler reads the row
// it is asked about even during an edit.
const QVariantList& TDataSet::currentValues() const
{
    static const QVariantList none;
    if (examined_)
        return *examined_;
    if (Editing())
        return buffer_;
    return view_.empty() ? none : view_[position_]->values;
}

void TDataSet::setFieldValue(TField& field, QVariant value)
{
    if (examined_ && field.calculated_) {
        (*examined_)[field.index_] = std::move(value);
        // The order may be walked right now, by the filter: it is only marked, and rebuildView() sorts again once
        // the walk is over. A field that the order does not use leaves it right.
        if (sorted_ && std::ranges::find(sortColumns_, field.index_) != sortColumns_.end())
            orderStale_ = true;
        return;
    }
    if (!Editing() || field.index_ < 0)
        throw EDatabaseError(
            Format("O campo '%s' não pode ser alterado: o registro não está em edição", field.FieldName()));
    // Writing 5 over 5 still marks the row as modified, but does not call OnChange.
    const bool changed = buffer_[field.index_] != value;
    buffer_[field.index_] = std::move(value);
    modified_ = true;
    if (changed && field.OnChange)
        field.OnChange(field);
    notifyRecord(&field);
}

void TDataSet::calculate(QVariantList& values)
{
    if (!OnCalcFields)
        return;
    const QScopedValueRollback examining(examined_, &values);
    OnCalcFields(*this);
}

void TDataSet::Append()
{
    checkBrowseMode();
    buffer_ = QVariantList(FieldCount());
    modified_ = false;
    setState(dsInsert);
    notifyRecord();
    try {
        fire(OnNewRecord);
    } catch (...) {
        Cancel();
        throw;
    }
    modified_ = false; // defaults alone do not make a row worth posting
}

void TDataSet::Edit()
{
    checkActive();
    if (Editing())
        return;
    if (view_.empty())
        return Append();
    buffer_ = view_[position_]->values;
    modified_ = false;
    setState(dsEdit);
    fire(AfterEdit);
}

void TDataSet::resumeEditing(TBookmark id, const QVariantList& values)
{
    const int position = positionOf(id);
    if (position >= 0)
        position_ = position;
    buffer_ = values;
    // Marked as modified, so that moving the cursor posts these values instead of dropping them.
    modified_ = true;
    setState(position >= 0 ? dsEdit : dsInsert);
    notifyRecord();
}

void TDataSet::UpdateRecord()
{
    if (Editing())
        notify([](TDataLink& link) { link.updateRecord(); });
}

void TDataSet::checkRequiredFields()
{
    // Each turn deals with the first field found missing. After daRetry the search starts again,
    // so a handler that answers it has to fill the field, or the loop goes on.
    for (;;) {
        const auto missing = std::ranges::find_if(
            fields_, [&](TField* field) { return field->Required() && field->IsNull() && !isFilledElsewhere(*field); });
        if (missing == fields_.end())
            return;
        const EDatabaseError error(Format("O campo '%s' deve ser preenchido", (*missing)->FieldName()));
        TDataAction action = daFail;
        if (OnPostError)
            OnPostError(*this, error, action);
        if (action == daFail)
            throw error;
        if (action == daAbort)
            throw EAbort();
    }
}

void TDataSet::Post()
{
    if (!Editing())
        throw EDatabaseError(Format("%s: o registro não está em edição", objectName()));
    // The order matters: what is being typed reaches the buffer first, BeforePost may then fill
    // fields, the required ones are checked after that, and the calculation sees the final values.
    UpdateRecord();
    beforePost();
    checkRequiredFields();
    if (!Editing()) // a handler has cancelled or closed
        return;
    calculate(buffer_);
    forgetOrder();

    // A map keeps its elements in place, so this reference stays good while the view changes. An
    // edited row leaves the view here because its new values may belong elsewhere; placeInView()
    // puts it back.
    Record& record = state_ == dsInsert ? records_[++lastId_] : *view_[position_];
    if (state_ == dsInsert)
        record.id = lastId_;
    else
        view_.own().erase(view_.own().begin() + position_);
    const QVariantList before = std::exchange(record.values, buffer_);
    // Set without telling the controls yet: from here on, reads must come from the stored row and
    // not from the buffer. setState() tells them once the row is in its place.
    state_ = dsBrowse;
    modified_ = false;
    recordWritten(record.id, before, record.values);
    placeInView(record);
    setState(dsBrowse);
    fire(AfterPost);
}

void TDataSet::Cancel()
{
    if (!Editing())
        return;
    modified_ = false;
    setState(dsBrowse);
    notifyRecord();
}

void TDataSet::Delete()
{
    checkActive();
    if (state_ == dsInsert)
        return Cancel();
    if (view_.empty())
        throw EDatabaseError(Format("%s: não há registro para excluir", objectName()));
    Cancel();
    // A copy, since recordWritten() needs the values after the row is erased.
    const Record record = *view_[position_];
    forgetOrder();
    std::vector<Record*>& shown = view_.own();
    shown.erase(shown.begin() + position_);
    records_.erase(record.id);
    recordWritten(record.id, record.values, {});
    // The next row moves up under the cursor. After deleting the last of three, position 2 is
    // clamped to 1.
    settleAt(position_);
    fire(AfterScroll);
}

void TDataSet::EmptyDataSet()
{
    checkActive();
    Cancel();
    view_.clear();
    forgetOrder();
    records_.clear();
    rowsDropped();
    settleAt(0, true);
}

void TDataSet::AppendRecord(const QVariantList& values)
{
    Append();
    for (int i = 0; i < values.size() && i < FieldCount(); ++i)
        fields_[i]->setValue(values[i]);
    Post();
}

void TDataSet::checkActive() const
{
    if (!Active())
        throw EDatabaseError(Format("%s: o conjunto de dados está fechado", objectName()));
}

void TDataSet::checkBrowseMode()
{
    checkActive();
    // Comes before the test of modified_, which text still being typed in a control may set.
    UpdateRecord();
    if (Editing() && modified_)
        Post();
    else
        Cancel();
}

void TDataSet::setState(TDataSetState state)
{
    state_ = state;
    notify([](TDataLink& link) { link.stateChanged(); });
}

void TDataSet::fire(const Event& event)
{
    if (event)
        Event{event}(*this); // a copy, since the handler may replace itself
}

void TDataSet::EnableControls()
{
    // Calls made while disabled were dropped, not queued, so the controls are told once of the
    // rows and the state. A surplus call does nothing.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        notifyRows();
        setState(state_);
    }
}

void TDataSet::notify(const std::function<void(TDataLink&)>& call)
{
    if (controlsDisabled_ > 0)
        return;
    // A link may unlink itself or another one during its call: the copy keeps the loop valid, and
    // the test skips those that have gone.
    for (TDataLink* link : QList(links_))
        if (links_.contains(link))
            call(*link);
}

void TDataSet::notifyRows(bool replaced)
{
    notify([replaced](TDataLink& link) { replaced ? link.rowsReplaced() : link.rowsChanged(); });
    notifyRecord();
}

void TDataSet::notifyRecord(TField* field)
{
    notify([field](TDataLink& link) { link.recordChanged(field); });
}

} // namespace kq
