#include "components/KQDBGrid.h"

#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layouts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace kq {

/// The view keeps some state for every row that it is given, so a dataset of many rows is given in batches, as the
/// user scrolls towards the end or the current record moves past what is shown.
class TKQDBGrid::Model : public QAbstractTableModel, public TDataLink {
public:
    static constexpr int Batch = 1000;

    explicit Model(TKQDBGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && rows_ < available(); }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid())
            showUpTo(rows_ + Batch);
    }

    /// Gives the view at least the first `rows` rows of the dataset, or all that it has.
    void showUpTo(int rows)
    {
        rows = std::min(rows, available());
        if (rows <= rows_)
            return;
        const QScopedValueRollback following(grid_.following_, true);
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= std::ssize(grid_.columns_))
            return {};
        return grid_.columns_[section].Title;
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        const TField* field = grid_.columns_[cell.column()].Field();
        const bool odd = cell.row() % 2 == 0;
        if (role == Qt::BackgroundRole)
            return odd ? grid_.ColorOne : grid_.ColorTwo;
        if (role == Qt::FontRole)
            return odd ? grid_.FontOne : grid_.FontTwo;
        if (field && role == Qt::DisplayRole)
            return field->displayTextOf(linkedDataSet()->valueAt(cell.row(), *field));
        if (field && role == Qt::TextAlignmentRole) {
            const ValueKind kind = KindOf(field->DataType());
            const bool number = kind == ValueKind::Integer || kind == ValueKind::Real;
            return int(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
        }
        return {};
    }

    void rowsChanged() override { follow(false); }
    void rowsReplaced() override { follow(true); }

    void follow(bool replaced)
    {
        const QScopedValueRollback following(grid_.following_, true);
        // Other rows start again from the first batch; the same rows, or rows added or removed one by one, keep what
        // was shown. The current record is always among the rows shown.
        const int count = available();
        const bool others = replaced && count != count_;
        count_ = count;
        const int current = linkedDataSet() ? linkedDataSet()->RecNo() : 0;
        const int rows = std::min(count, std::max({others ? 0 : rows_, Batch, current}));
        const int columns = int(grid_.columns_.size());
        // Rows that are others are one reset, whatever their number: removing or inserting many costs the view work
        // for each. A reset keeps the widths of the columns. Rows in another order need nothing but a repaint, and keep
        // the scroll position; so do rows added or removed one by one.
        if (columns != columns_ || (replaced && rows != rows_)) {
            if (columns == columns_ && rows < rows_) {
                // Rows that go cost the view work for each row that stays, rows that come only for each that comes:
                // so none stay.
                beginResetModel();
                rows_ = 0;
                endResetModel();
            }
            beginResetModel();
            columns_ = columns;
            rows_ = rows;
            endResetModel();
        } else if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            grid_.selectionModel()->clear();
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
        grid_.showSortOrder();
    }

    void recordChanged(TField*) override { grid_.showCurrentRecord(); }

private:
    int available() const { return linkedDataSet() ? linkedDataSet()->RecordCount() : 0; }

    TKQDBGrid& grid_;
    int rows_ = 0;
    int count_ = 0; ///< The dataset's, when it was last followed.
    int columns_ = 0;
};

TField* TColumn::Field() const
{
    const TDataSet* rows = Grid ? Grid->DataSet() : nullptr;
    return rows && rows->Active() ? rows->FindField(FieldName) : nullptr;
}

TKQDBGrid::TKQDBGrid(QWidget* owner, const QString& name) : QTableView(owner), model_(new Model(*this))
{
    setObjectName(name);
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TKQDBGrid::clickTitle);
    connect(this, &QTableView::doubleClicked, this, [this] {
        if (OnDblClick)
            Application::Guard(OnDblClick);
    });
}

void TKQDBGrid::bind(TDataSet* dataSet, std::vector<TColumn> columns)
{
    columns_ = std::move(columns);
    for (TColumn& column : columns_)
        column.Grid = this;
    model_->linkTo(dataSet);
    model_->rowsChanged();
    for (int column = 0; column < std::ssize(columns_); ++column)
        setColumnWidth(column, widthOf(column));
    fitColumns();
    showCurrentRecord();
    updateGeometry();
}

TDataSet* TKQDBGrid::DataSet() const
{
    return model_->linkedDataSet();
}

int TKQDBGrid::widthOf(int column) const
{
    const int titleAndArrow = fontMetrics().horizontalAdvance(columns_[column].Title) + 2 * fontMetrics().height();
    return std::max(Scaled(*this, columns_[column].Width), titleAndArrow);
}

void TKQDBGrid::fitColumns()
{
    if (columns_.empty())
        return;
    const int widest = int(std::ranges::max_element(columns_, {}, &TColumn::Width) - columns_.begin());
    const int spare = viewport()->width() - horizontalHeader()->length();
    setColumnWidth(widest, std::max(columnWidth(widest) + spare, widthOf(widest) / 2));
}

QSize TKQDBGrid::sizeHint() const
{
    constexpr int rowsShown = 8;
    int width = verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < std::ssize(columns_); ++column)
        width += widthOf(column);
    const int height = horizontalHeader()->sizeHint().height() + rowsShown * verticalHeader()->defaultSectionSize();
    return QSize(width, height) + QSize(2, 2) * frameWidth();
}

void TKQDBGrid::showCurrentRecord()
{
    const QScopedValueRollback following(following_, true);
    const int row = DataSet() ? DataSet()->RecNo() - 1 : -1;
    model_->showUpTo(row + 1);
    const QModelIndex cell = model_->index(row, std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    viewport()->update();
}

void TKQDBGrid::showSortOrder()
{
    const TIndexDef* index = DataSet() ? DataSet()->FindIndex(DataSet()->IndexName()) : nullptr;
    const auto sorted = std::ranges::find_if(
        columns_, [&](const TColumn& column) { return index && SameText(column.FieldName, index->Fields.value(0)); });
    horizontalHeader()->setSortIndicatorShown(sorted != columns_.end());
    if (sorted != columns_.end())
        horizontalHeader()->setSortIndicator(int(sorted - columns_.begin()),
                                             index->Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TKQDBGrid::clickTitle(int column)
{
    if (OnTitleClick && column < std::ssize(columns_))
        Application::Guard([&] { OnTitleClick(columns_[column]); });
    showSortOrder(); // the header has turned its arrow by itself, sorted or not
}

void TKQDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || !DataSet() || DataSet()->RecNo() == current.row() + 1)
        return;
    if (!Application::Guard([&] { DataSet()->setRecNo(current.row() + 1); }))
        showCurrentRecord();
}

void TKQDBGrid::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9)
        clickTitle(event->key() - Qt::Key_1);
    else {
        if (event->key() == Qt::Key_End && (event->modifiers() & Qt::ControlModifier))
            model_->showUpTo(std::numeric_limits<int>::max()); // the last record, not the last row shown
        QTableView::keyPressEvent(event);
    }
}

void TKQDBGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (model_->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter, EmptyText);
}

void TKQDBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void ToggleSortOrder(TDataSet& dataSet, const TField& field)
{
    const QString& name = field.FieldName();
    const TIndexDef* known = dataSet.FindIndex(name);
    if (!known || SameText(dataSet.IndexName(), name))
        dataSet.AddIndex({name, {name}, known && !known->Descending});
    if (!SameText(dataSet.IndexName(), name))
        dataSet.setIndexName(name);
}

} // namespace kq
