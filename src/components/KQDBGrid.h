#pragma once

#include "platform/db/DataSet.h"

#include <QTableView>

namespace kq {

class TKQDBGrid;

struct TColumn {
    QString FieldName;
    QString Title;
    int Width = 100;           ///< In pixels of a 96 dpi screen.
    TKQDBGrid* Grid = nullptr; ///< Filled in by the grid.

    /// Null while the grid's dataset is closed.
    TField* Field() const;
};

/// Lists a dataset's rows; the selected row is the current record. A title shows an arrow while the dataset's index
/// starts with its field. Ctrl+1 to Ctrl+9 click the titles.
class TKQDBGrid : public QTableView {
    Q_OBJECT

public:
    TKQDBGrid(QWidget* owner, const QString& name);

    static inline const QString EmptyText = "[ sem dados para exibição ]";

    /// The dataset may still be closed. The widest column takes the spare room.
    void bind(TDataSet* dataSet, std::vector<TColumn> columns);
    TDataSet* DataSet() const;
    const std::vector<TColumn>& Columns() const { return columns_; }

    /// Backgrounds and fonts of the odd and the even rows.
    QColor ColorOne = Qt::white;
    QColor ColorTwo = QColor(0xEC, 0xF1, 0xF8);
    QFont FontOne, FontTwo;

    std::function<void(const TColumn& Column)> OnTitleClick;
    std::function<void()> OnDblClick;

    QSize sizeHint() const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    void clickTitle(int column);
    void showCurrentRecord();
    void showSortOrder();
    int widthOf(int column) const;
    void fitColumns();

    std::vector<TColumn> columns_;
    Model* model_;
    bool following_ = false;
};

/// Sorts by the field: ascending at first, the other way when it is already the order, and as it was last time when
/// coming back from another order. The current record stays current.
void ToggleSortOrder(TDataSet& dataSet, const TField& field);

} // namespace kq
