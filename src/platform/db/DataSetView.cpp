// The dataset's view (the rows that pass the filter, in the current order) and the cursor over it.
#include "platform/db/DataSet.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QCollator>
#include <QScopedValueRollback>

#include <optional>

namespace kq {
namespace {

/// Texts as a Brazilian dictionary has them.
const QCollator& collator()
{
    static const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return collator;
}

/// NULL first; texts by the collator.
std::partial_ordering compare(const QVariant& a, const QVariant& b)
{
    // False sorts before true, so with only `a` null this is false <=> true, which is less: the
    // null goes first. Two nulls are equal.
    if (a.isNull() || b.isNull())
        return b.isNull() <=> a.isNull();
    switch (KindOf(a)) {
    case ValueKind::Boolean:
    case ValueKind::Integer: return a.toLongLong() <=> b.toLongLong();
    case ValueKind::Real: return a.toDouble() <=> b.toDouble();
    case ValueKind::Moment: return AsDateTime(a) <=> AsDateTime(b);
    default: return collator().compare(a.toString(), b.toString()) <=> 0;
    }
}

bool matches(const QVariant& value, const QVariant& wanted, TLocateOptions options)
{
    // The options apply to texts alone. With partialKey, "Sil" finds "Silva"; a number, a date or
    // a null has to be equal.
    if (KindOf(value) != ValueKind::Text || wanted.isNull())
        return value == wanted;
    const Qt::CaseSensitivity sensitivity = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? value.toString().startsWith(wanted.toString(), sensitivity)
                              : value.toString().compare(wanted.toString(), sensitivity) == 0;
}

} // namespace

// Callers may pass a position outside the rows: it is clamped, and 0 stands for an empty view,
// where both ends are reported at once.
void TDataSet::moveTo(int position, bool bof, bool eof)
{
    position_ = std::clamp(position, 0, std::max(RecordCount() - 1, 0));
    bof_ = bof || view_.empty();
    eof_ = eof || view_.empty();
    notifyRecord();
    fire(AfterScroll);
}

// For when the rows changed under the cursor rather than the cursor being moved: AfterScroll is
// left to the caller, and neither end is reported while there is a row.
void TDataSet::settleAt(int position, bool replaced)
{
    position_ = std::clamp(position, 0, std::max(RecordCount() - 1, 0));
    bof_ = eof_ = view_.empty();
    notifyRows(replaced);
}

void TDataSet::First()
{
    checkBrowseMode();
    moveTo(0, true, false);
}

void TDataSet::Last()
{
    checkBrowseMode();
    moveTo(RecordCount() - 1, false, true);
}

void TDataSet::Next()
{
    checkBrowseMode();
    // The end is reported on the step past the last row, not on reaching it. With three rows,
    // going from position 1 to 2 leaves eof_ false; the next call asks for 3, sets eof_ and stays
    // at 2.
    moveTo(position_ + 1, false, position_ + 1 >= RecordCount());
}

void TDataSet::Prior()
{
    checkBrowseMode();
    moveTo(position_ - 1, position_ == 0, false);
}

int TDataSet::RecNo() const
{
    return view_.empty() || state_ == dsInsert ? 0 : position_ + 1;
}

void TDataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    // A number out of range goes to the nearest row: with three rows, 99 gives the last and 0 the
    // first.
    moveTo(recNo - 1, false, false);
}

QVariant TDataSet::valueAt(int row, const TField& field) const
{
    if (row < 0 || row >= RecordCount())
        return {};
    // The row being edited is read from the buffer, so that a grid shows what has been entered so
    // far. A row being inserted has no number here until it is posted.
    return (state_ == dsEdit && row == position_ ? buffer_ : view_[row]->values).value(field.Index());
}

bool TDataSet::Locate(const QString& fieldNames, const QVariantList& values, TLocateOptions options)
{
    checkBrowseMode();
    std::vector<std::pair<int, QVariant>> wanted;
    for (const QString& name : fieldNames.split(';')) {
        const TField& field = FieldByName(name.trimmed());
        try {
            // The count of keys so far picks the matching value; when `values` is shorter than the
            // names, the rest are looked for as null. Converting to the field's type lets the
            // comparison be a plain equality.
            wanted.emplace_back(field.Index(), field.converted(values.value(std::ssize(wanted))));
        } catch (const EConvertError&) {
            return false; // no row holds a value that the field cannot
        }
    }
    for (int position = 0; position < RecordCount(); ++position) {
        const Record* record = view_[position];
        if (std::ranges::all_of(
                wanted, [&](const auto& key) { return matches(record->values[key.first], key.second, options); })) {
            moveTo(position, false, false);
            return true;
        }
    }
    return false;
}

TBookmark TDataSet::GetBookmark() const
{
    // Ids start at 1, so 0 can stand for no row.
    return RecNo() == 0 ? 0 : view_[position_]->id;
}

int TDataSet::positionOf(TBookmark bookmark) const
{
    const auto record = records_.find(bookmark);
    return record == records_.end() ? -1 : view_.positionOf(&record->second);
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    checkBrowseMode();
    // Looked up after checkBrowseMode(), since posting may move rows.
    const int position = positionOf(bookmark);
    if (position < 0)
        throw EDatabaseError(Format("%s: registro não encontrado", objectName()));
    moveTo(position, false, false);
}

void TDataSet::setFiltered(bool filtered)
{
    if (Active())
        checkBrowseMode();
    filtered_ = filtered;
    if (!Active())
        return;
    refreshView();
    First();
}

void TDataSet::AddIndex(const TIndexDef& index)
{
    // Called for its exception alone, when a name is unknown. A closed dataset may not have its
    // fields yet, so the names go unchecked, and resolveIndex() passes over those it cannot find.
    if (Active())
        for (const QString& name : index.Fields)
            FieldByName(name);
    indexes_.insert(UpperCase(index.Name), index);
    if (SameText(index.Name, indexName_))
        setIndexName(index.Name);
}

void TDataSet::DeleteIndex(const QString& name)
{
    if (SameText(name, indexName_))
        setIndexName({});
    indexes_.remove(UpperCase(name));
}

const TIndexDef* TDataSet::FindIndex(const QString& name) const
{
    const auto found = indexes_.constFind(UpperCase(name));
    return found == indexes_.constEnd() ? nullptr : &*found;
}

void TDataSet::setIndexName(const QString& name)
{
    const bool natural = name.isEmpty() || SameText(name, DefaultOrder);
    if (!natural && !FindIndex(name))
        throw EDatabaseError(Format("Índice '%s' não encontrado", name));
    indexName_ = natural ? QString() : name;
    // The view keeps its rows through this, which lets refreshView() find the current one and
    // follow it into the new order.
    forgetOrder();
    if (Active())
        refreshView();
}

QStringList TDataSet::IndexFieldNames() const
{
    return indexes_.value(UpperCase(indexName_)).Fields;
}

void TDataSet::resolveIndex()
{
    sortColumns_.clear();
    for (const QString& name : IndexFieldNames())
        if (const TField* field = FindField(name))
            sortColumns_.push_back(field->Index());
    descending_ = indexes_.value(UpperCase(indexName_)).Descending;
}

bool TDataSet::accepts(Record& record)
{
    bool accept = true;
    if (filtered_ && OnFilterRecord) {
        const QScopedValueRollback examining(examined_, &record.values);
        OnFilterRecord(*this, accept);
    }
    return accept;
}

// Rows with equal keys go by id, upwards even in a descending index: two rows with 5 and ids 3 and
// 7 keep 3 first. sortOrdered() has to use the same rule, because placeInView() searches its
// result with this one.
bool TDataSet::comesBefore(const Record* a, const Record* b) const
{
    for (const int column : sortColumns_)
        if (const std::partial_ordering order = compare(a->values[column], b->values[column]); order != 0)
            return descending_ ? order > 0 : order < 0;
    return a->id < b->id;
}

void TDataSet::sortRecords()
{
    resolveIndex();
    ordered_.clear();
    ordered_.reserve(records_.size());
    // The map runs by id, which is the order of arrival; without sort columns that is already the
    // final order.
    for (auto& [id, record] : records_)
        ordered_.push_back(&record);
    sorted_ = reordered_ = true;
    if (!sortColumns_.empty())
        sortOrdered();
    for (int place = 0; place < std::ssize(ordered_); ++place)
        ordered_[place]->place = place;
}

void TDataSet::sortOrdered()
{
    // The collator's keys are made once for each text rather than twice for each comparison: with many rows, that is
    // most of the sorting's time. They order texts as compare() does.
    const size_t count = ordered_.size();
    // One flat list, row after row: with two sort columns, the key of row 3, column 1 is at 3 * 2
    // + 1 = 7. A value that is not text has an empty entry and goes through compare().
    std::vector<std::optional<QCollatorSortKey>> keys;
    keys.reserve(count * sortColumns_.size());
    for (const Record* record : ordered_) {
        for (const int column : sortColumns_) {
            const QVariant& value = record->values[column];
            keys.push_back(KindOf(value) == ValueKind::Text ? std::optional(collator().sortKey(value.toString()))
                                                            : std::nullopt);
        }
    }
    // What a comparison reads sits side by side, which matters once the rows outgrow the processor's cache.
    struct Item {
        // Index into ordered_ as it was before sorting, so ordered_ must stay unchanged until the
        // sorted list has been built from it.
        int row;
        TBookmark id;
    };
    std::vector<Item> items;
    items.reserve(count);
    for (size_t row = 0; row < count; ++row)
        items.push_back({int(row), ordered_[row]->id});
    const auto before = [&](const Item& a, const Item& b) {
        for (size_t column = 0; column < sortColumns_.size(); ++column) {
            const auto& keyA = keys[a.row * sortColumns_.size() + column];
            const auto& keyB = keys[b.row * sortColumns_.size() + column];
            const int field = sortColumns_[column];
            const std::partial_ordering order =
                keyA && keyB ? keyA->compare(*keyB) <=> 0
                             : compare(ordered_[a.row]->values[field], ordered_[b.row]->values[field]);
            if (order != 0)
                return descending_ ? order > 0 : order < 0;
        }
        return a.id < b.id;
    };
    std::ranges::sort(items, before);
    keys = {}; // the order is made: their room goes back before the next is taken
    std::vector<Record*> sorted;
    sorted.reserve(count);
    for (const Item& item : items)
        sorted.push_back(ordered_[item.row]);
    items = {};
    ordered_ = std::move(sorted);
}

void TDataSet::rebuildView()
{
    if (!sorted_)
        sortRecords();
    if (filtered_ && OnFilterPlaces) {
        Places places = OnFilterPlaces(*this, std::exchange(reordered_, false));
        // The first and last are enough to check, since the places come in increasing order. With
        // ten rows, 0 to 9 are valid.
        if (places && !places->empty() && (places->front() < 0 || places->back() >= std::ssize(ordered_)))
            throw std::out_of_range("a filtered place outside the order");
        // No list at all counts as an empty one: no row is shown.
        return view_.show(places ? std::move(places) : std::make_shared<const std::vector<int>>(), ordered_);
    }
    std::vector<Record*>& view = view_.own();
    view.clear();
    view.reserve(ordered_.size());
    orderStale_ = false;
    for (Record* record : ordered_)
        if (accepts(*record))
            view.push_back(record);
    if (std::exchange(orderStale_, false)) { // the filter wrote a field of the order: the rows it kept follow it
        sortRecords();
        // sortRecords() has renumbered the places, so sorting by them brings the kept rows into
        // the new order without filtering again.
        std::ranges::sort(view, {}, &Record::place);
    }
}

void TDataSet::refreshView()
{
    // The id is taken before the rebuild, as the position means nothing afterwards.
    const TBookmark current = view_.empty() ? 0 : view_[position_]->id;
    rebuildView();
    const int position = positionOf(current);
    // The row being edited no longer passes the filter, so the edit ends without being posted.
    if (position < 0 && state_ == dsEdit)
        setState(dsBrowse);
    settleAt(position < 0 ? position_ : position, true);
}

void TDataSet::placeInView(Record& record)
{
    // Post() may just have taken the last row out of the view, leaving the cursor past its end.
    position_ = std::min(position_, std::max(RecordCount() - 1, 0));
    // A refused row stays in records_ but is not shown. With OnFilterPlaces alone there is no
    // handler to ask here, so the row is shown until the view is next rebuilt.
    if (!accepts(record))
        return settleAt(position_);
    std::vector<Record*>& view = view_.own();
    // Needs a view already sorted by comesBefore(). Among keys 10, 20, 30, a newly added 20 has
    // the highest id and goes to position 2, after the older one.
    const auto place = std::ranges::upper_bound(view, &record, std::bind_front(&TDataSet::comesBefore, this));
    const int position = int(place - view.begin());
    view.insert(place, &record);
    settleAt(position);
}

void TDataSet::restoreRecord(TBookmark id, QVariantList values)
{
    forgetOrder();
    if (!values.isEmpty()) {
        calculate(values);
        // Has to be asked before records_[id] below creates the entry. A row that still exists is
        // overwritten at the same address, so the view's pointer to it holds.
        const bool wasDeleted = !records_.contains(id);
        Record& record = records_[id] = {id, std::move(values)};
        if (wasDeleted) // back under the cursor, as if it had never left
            view_.own().insert(view_.own().begin() + position_, &record);
        return;
    }
    // The pointer leaves the view before the row itself is erased, and the cursor is brought back
    // in range because refreshView() reads the row under it.
    std::erase_if(view_.own(), [id](const Record* record) { return record->id == id; });
    position_ = std::min(position_, std::max(RecordCount() - 1, 0));
    records_.erase(id);
}

int TDataSet::View::positionOf(const Record* record) const
{
    if (!places_) { // by address: reading every row of a long view would cost more than the view itself
        const auto found = std::ranges::find(rows_, record);
        return found == rows_.end() ? -1 : int(found - rows_.begin());
    }
    // The places increase, so a binary search will do. With places 2, 5, 9, a record at place 5 is
    // at position 1; one at place 6 lands on 9, which is another record, and gives -1.
    const auto found = std::ranges::lower_bound(*places_, record->place);
    return found != places_->end() && (*order_)[*found] == record ? int(found - places_->begin()) : -1;
}

void TDataSet::View::clear()
{
    rows_.clear();
    places_.reset();
}

void TDataSet::View::show(Places places, const std::vector<Record*>& order)
{
    rows_.clear();
    places_ = std::move(places);
    // Only a pointer to the dataset's order is kept, so own() must run before that order is
    // cleared or sorted anew; forgetOrder() sees to it.
    order_ = &order;
}

std::vector<TDataSet::Record*>& TDataSet::View::own()
{
    // The copy is made once: with the places gone, later calls return the same list, and changes
    // to it last until the view is cleared or shown through new places.
    if (places_) {
        rows_.clear();
        rows_.reserve(places_->size());
        for (const int place : *places_)
            rows_.push_back((*order_)[place]);
        places_.reset();
    }
    return rows_;
}

} // namespace kq
