#pragma once

#include "components/KQDBGrid.h"

namespace kq {

struct TFontStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

/// Sorting by a click on a title, and painting a cell.
class GridOperations {
public:
    /// See ToggleSortOrder. False for a closed dataset or a calculated field.
    static bool SortItensDataSet(TDataSet& CDS, const TField* SortField);
    // Always true. The grid marks the sorted title by itself.
    static bool SortItensDBGrid(TKQDBGrid* Grid, const TColumn& Column, TDataSet& CDS);
    static bool SortItensDBGrid(const TColumn& Column, TDataSet& CDS);
    static bool SortItensDBGrid(const TColumn& Column);
    /// Drops the current sort order of an open dataset.
    static void LimpaIndiceDataset(TDataSet& DataSet);

    /// `aFontStyle` is added to the font's own.
    static void DrawField(const QString& Value, const QRect& Rect, QPainter& aCanvas, QFont aFont,
                          Qt::Alignment aAlignment, TFontStyles aFontStyle, const QColor& aFontColor,
                          const QColor& aBGColor);
};

} // namespace kq
