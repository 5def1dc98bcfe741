#include "forms/child/GridOperations.h"

#include <QPainter>

namespace kq {

bool GridOperations::SortItensDataSet(TDataSet& CDS, const TField* SortField)
{
    if (!CDS.Active() || !SortField || SortField->Calculated())
        return false;
    try {
        ToggleSortOrder(CDS, *SortField);
    } catch (const EDatabaseError&) {
        CDS.setIndexName(TDataSet::DefaultOrder);
    }
    return true;
}

bool GridOperations::SortItensDBGrid(TKQDBGrid*, const TColumn& Column, TDataSet& CDS)
{
    SortItensDataSet(CDS, Column.Field());
    return true;
}

bool GridOperations::SortItensDBGrid(const TColumn& Column, TDataSet& CDS)
{
    return SortItensDBGrid(Column.Grid, Column, CDS);
}

bool GridOperations::SortItensDBGrid(const TColumn& Column)
{
    return !Column.Field() || SortItensDBGrid(Column, *Column.Grid->DataSet());
}

void GridOperations::LimpaIndiceDataset(TDataSet& DataSet)
{
    if (DataSet.Active() && !DataSet.IndexFieldNames().isEmpty())
        DataSet.DeleteIndex(DataSet.IndexName());
}

void GridOperations::DrawField(const QString& Value, const QRect& Rect, QPainter& aCanvas, QFont aFont,
                               Qt::Alignment aAlignment, TFontStyles aFontStyle, const QColor& aFontColor,
                               const QColor& aBGColor)
{
    aFont.setBold(aFont.bold() || aFontStyle.bold);
    aFont.setItalic(aFont.italic() || aFontStyle.italic);
    aFont.setUnderline(aFont.underline() || aFontStyle.underline);
    aFont.setStrikeOut(aFont.strikeOut() || aFontStyle.strikeOut);

    aCanvas.save();
    aCanvas.fillRect(Rect, aBGColor);
    aCanvas.setClipRect(Rect, Qt::IntersectClip);
    aCanvas.setFont(aFont);
    aCanvas.setPen(aFontColor);
    const int flags = int(aAlignment & Qt::AlignHorizontal_Mask) | Qt::TextSingleLine | Qt::TextDontClip;
    aCanvas.drawText(Rect.adjusted(2, 2, -2, 0), flags, Value);
    aCanvas.restore();
}

} // namespace kq
