/*
 * Turns a measured tree of cells into page marks, from the top down. A parent gives its child a
 * corner and a height; the child adds its marks in page coordinates and shares the space inside
 * its padding among its own children. Marks are appended in painting order, so later ones lie on
 * top.
 */
#include "platform/report/internal/Cell.h"

namespace kq::report {
namespace {

void drawWritingLines(std::vector<PageMark>& page, const QRectF& area)
{
    for (double y = area.top() + WritingLineHeight; y <= area.bottom() - PageUnitsPerMm / 2; y += WritingLineHeight)
        page.push_back({.kind = PageMark::Frame,
                        .sides = Qt::TopEdge,
                        .color = qRgb(150, 150, 150),
                        .rect = {area.left(), y, area.width(), 0}});
}

} // namespace

void Cell::draw(std::vector<PageMark>& page, QPointF corner, double givenHeight) const
{
    // An optional cell without content has height 0, and in a column without spare height it ends
    // here, without fill or border.
    if (givenHeight <= 0)
        return;
    const QRectF outer(corner + shift, QSizeF(width, givenHeight));
    const QRectF inner = outer - node->padding;
    if (node->fill)
        page.push_back({.kind = PageMark::Fill, .color = *node->fill, .rect = outer});

    const QPointF origin = inner.topLeft() + QPointF(0, (inner.height() - contentHeight) * node->valign.value_or(0));
    for (const PageMark& mark : marks)
        page.emplace_back(mark).rect.translate(origin);

    if (node->kind == Node::Kind::Row) {
        QPointF next = inner.topLeft();
        for (const Cell& child : children) {
            // Each child gets the full inner height of the row, not just its own, so that fills
            // and borders end level.
            child.draw(page, next, inner.height());
            next.rx() += child.width + node->gap;
        }
    } else if (node->kind == Node::Kind::Lines) {
        drawWritingLines(page, inner);
    } else if (node->kind == Node::Kind::Ellipse) {
        page.push_back({.kind = PageMark::Ellipse, .color = node->borderColor, .rect = inner});
    } else {
        drawColumn(page, inner);
    }

    // The frame comes last so that the fills of the children cannot cover it.
    if (node->border)
        page.push_back({.kind = PageMark::Frame, .sides = node->border, .color = node->borderColor, .rect = outer});
}

/// Spare height goes to the children that claim it. Without any it goes by `valign`, or else to the last child, so
/// that boxes side by side end on one line.
void Cell::drawColumn(std::vector<PageMark>& page, const QRectF& inner) const
{
    const double spare = inner.height() - contentHeight;
    double shares = 0;
    for (const Cell& child : children)
        shares += child.share;

    QPointF next = inner.topLeft() + QPointF(0, shares > 0 ? 0 : spare * node->valign.value_or(0));
    for (const Cell& child : children) {
        const bool takesRest = !node->valign && &child == &children.back();
        // With 12 units to spare, shares of 1 and 2 add 4 and 8. Without shares, takesRest counts
        // as 1 for the last child and gives it all 12, unless valign is set.
        const double childHeight = child.height + spare * (shares > 0 ? child.share / shares : takesRest);
        child.draw(page, next, childHeight);
        next.ry() += childHeight + node->gap;
    }
}

} // namespace kq::report
