/*
 * Measures template nodes and turns them into cells, recursively: widths are handed down, heights
 * come back up. compose lets the context run the node's scripts and decide on its visibility,
 * cellOf adds padding and fixed height, and fill chooses the work by the node's kind. Texts and
 * conditions are evaluated at this time, so a cell keeps the values of the current row after the
 * context has moved on.
 */
#include "platform/report/internal/Composer.h"

#include "platform/core/Format.h"
#include "platform/report/internal/Barcode.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace kq::report {
namespace {

using Kind = Node::Kind;

constexpr double WidestBarModule = 0.33 * PageUnitsPerMm;
// Blank modules kept free at either side of the bars, so a symbol takes up 20 more than it prints.
constexpr int QuietModules = 10;

double vertical(const QMarginsF& padding)
{
    return padding.top() + padding.bottom();
}

/// Keeps the paragraphs and the emphasis of an HTML text, and nothing else of it.
void addRichText(std::vector<Run>& runs, const QString& html, int emphasis)
{
    QTextDocument document;
    QTextCursor(&document).insertFragment(QTextDocumentFragment::fromHtml(html));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            runs.push_back({"\n", emphasis});
        for (const auto& [start, length, format] : block.textFormats()) {
            // The object replacement character stands for an image or other embedded object, which
            // has no text to print. A line break inside a paragraph arrives as a line separator
            // and becomes an ordinary newline.
            QString text = block.text().mid(start, length).remove(QChar::ObjectReplacementCharacter);
            runs.push_back({text.replace(QChar::LineSeparator, '\n'),
                            emphasis | (format.fontWeight() > QFont::Normal ? Bold : 0) |
                                (format.fontItalic() ? Italic : 0) | (format.fontUnderline() ? Underline : 0)});
        }
    }
}

} // namespace

std::optional<Cell> Composer::compose(const Node& node, double width)
{
    const Geometry geometry = context_.enter(node);
    if (!geometry.visible)
        return std::nullopt;
    // A fixed width is capped by the space on offer, so a child cannot stick out of its column.
    return cellOf(node, geometry, geometry.width.fixed > 0 ? std::min(geometry.width.fixed, width) : width);
}

Cell Composer::cellOf(const Node& node, const Geometry& geometry, double width)
{
    Cell cell{.node = &node, .width = width, .shift = geometry.shift};
    fill(cell, geometry, std::max(width - node.padding.left() - node.padding.right(), 0.0));
    // Returning before the height is set leaves height and share at 0, so the cell claims no room
    // in a column, not even its padding or fixed height.
    if (node.optional && cell.marks.empty())
        return cell;
    // The fixed height is a minimum: content of 12 mm with 1 mm of padding above and below makes
    // 14 mm, even if 10 mm was asked for.
    cell.height = std::max(cell.contentHeight + vertical(node.padding), geometry.height.fixed);
    // A height of its own settles the claims of what is inside.
    if (geometry.height.fixed > 0 || geometry.height.share > 0)
        cell.share = geometry.height.fixed > 0 ? 0 : geometry.height.share;
    return cell;
}

void Composer::fill(Cell& cell, const Geometry& geometry, double width)
{
    const Node& node = *cell.node;
    switch (node.kind) {
    case Kind::Row: return fillRow(cell, width);
    case Kind::Text: return fillText(cell, runsOf(node), width);
    case Kind::Check: return fillCheck(cell, width);
    // Without a fixed height this is zero or negative, and fillBarcode then falls back on its
    // minimum.
    case Kind::Barcode: return fillBarcode(cell, width, geometry.height.fixed - vertical(node.padding));
    case Kind::CrossTab: return fillCrossTab(cell, width);
    // The extra millimetre makes room for the last line: 3 lines give 19 mm, and drawWritingLines
    // puts them at 6, 12 and 18 mm.
    case Kind::Lines: cell.contentHeight = std::max(node.count, 1) * WritingLineHeight + PageUnitsPerMm; return;
    case Kind::List: {
        // A list inside a cell is built like one on the page, but only the cells of its strips are
        // kept. What the strips know about page breaks is dropped.
        Flow flow{width};
        addList(flow, node);
        for (Strip& strip : flow.strips)
            stack(cell, std::move(strip.cell));
        return;
    }
    default:
        for (const Node& child : node.children)
            if (std::optional<Cell> composed = compose(child, width))
                stack(cell, std::move(*composed));
    }
}

void Composer::stack(Cell& column, Cell child)
{
    // The gap is counted only between children, so this must look at the children before the new
    // one is added.
    column.contentHeight += child.height + (column.children.empty() ? 0 : column.node->gap);
    column.share += child.share;
    column.children.push_back(std::move(child));
}

void Composer::fillRow(Cell& cell, double width)
{
    std::vector<std::pair<const Node*, Geometry>> shown;
    // One gap is added in advance because the loop takes off a gap for each child, though there is
    // one fewer between them. With width 100, gap 2, a fixed child of 30 and shares of 1 and 3,
    // spare ends at 66, and the shares get 16.5 and 49.5.
    double spare = width + cell.node->gap;
    double shares = 0;
    for (const Node& child : cell.node->children) {
        Geometry geometry = context_.enter(child);
        if (!geometry.visible)
            continue;
        Extent& extent = geometry.width;
        // A fixed width wins over a share, and a child with neither counts as one share.
        extent = extent.fixed > 0 ? Extent{extent.fixed, 0} : Extent{0, extent.share > 0 ? extent.share : 1};
        spare -= extent.fixed + cell.node->gap;
        shares += extent.share;
        shown.emplace_back(&child, geometry);
    }
    if (spare < -PageUnitsPerMm / 2)
        cell.node->place.fail(Format("as larguras passam em %.1f mm do espaço da linha", -spare / PageUnitsPerMm));

    cell.children.reserve(shown.size());
    for (const auto& [child, geometry] : shown) {
        const Extent& extent = geometry.width;
        const double childWidth = extent.share > 0 ? spare * extent.share / shares : extent.fixed;
        // cellOf is called with the geometry from the first pass. Going through compose would
        // enter the child again and run its scripts twice.
        const Cell& added = cell.children.emplace_back(cellOf(*child, geometry, childWidth));
        cell.contentHeight = std::max(cell.contentHeight, added.height);
        cell.share = std::max(cell.share, added.share);
    }
}

std::vector<Run> Composer::runsOf(const Node& node)
{
    std::vector<Run> runs;
    // Padding rows keep their layout but evaluate no values, since there is no record behind them.
    if (context_.blankRow)
        return runs;
    for (const Span& span : node.spans) {
        const QString text = span.value ? context_.text(*span.value) : span.literal;
        // Only values are taken as HTML; literal text of the template stays as it is written, even
        // in a rich node.
        if (node.rich && span.value && Qt::mightBeRichText(text))
            addRichText(runs, text, span.emphasis);
        else if (!runs.empty() && runs.back().emphasis == span.emphasis)
            runs.back().text += text;
        else if (!text.isEmpty())
            runs.push_back({text, span.emphasis});
    }
    return runs;
}

void Composer::fillText(Cell& cell, const std::vector<Run>& runs, double width)
{
    SetText text = typesetter_.set(runs, cell.node->style, width);
    cell.marks = std::move(text.marks);
    cell.contentHeight = text.height;
}

void Composer::fillCheck(Cell& cell, double width)
{
    const Node& node = *cell.node;
    const double lineHeight = Typesetter::lineHeight(node.style);
    const double side = lineHeight * 0.8;
    const double indent = side + 1.2 * PageUnitsPerMm;
    fillText(cell, runsOf(node), std::max(width - indent, 0.0));
    for (PageMark& mark : cell.marks)
        mark.rect.translate(indent, 0);

    // On a padding row the condition is not evaluated and the box stays empty, as it does without
    // an operand.
    const bool on = !context_.blankRow && !node.operands.empty() && context_.holds(node.operands[0]);
    // The text has already been moved right by indent, so taking it off again puts the box just
    // before the first mark, wherever the alignment placed it. A box without text is aligned by
    // itself.
    const double left = cell.marks.empty() ? (width - side) * node.style.align : cell.marks[0].rect.left() - indent;
    cell.marks.insert(cell.marks.begin(), {.kind = on ? PageMark::Check : PageMark::EmptyCheck,
                                           .rect = {left, (lineHeight - side) / 2, side, side}});
}

void Composer::fillBarcode(Cell& cell, double width, double height)
{
    QString value;
    for (const Run& run : runsOf(*cell.node))
        value += run.text;
    if (value.isEmpty())
        return;
    const double modules = double(BarcodeModules(value).size());
    if (modules == 0)
        cell.node->place.fail(Format("\"%s\" não pode ser escrito em código de barras", value));

    // Bars shrink to fit but do not grow past the widest module. A symbol of 101 modules needs 121
    // with its margins: 39.93 mm at full size, or about 0.25 mm a module in a width of 30 mm.
    const double module = std::min(WidestBarModule, width / (modules + 2 * QuietModules));
    const double left = (width - (modules + 2 * QuietModules) * module) * cell.node->style.align;
    cell.contentHeight = std::max(height, 3 * PageUnitsPerMm);
    // The rectangle covers the bars alone, because PaintBarcode stretches the symbol over all of
    // it; the margins are simply left blank around it.
    cell.marks = {{.kind = PageMark::Barcode,
                   .rect = {left + QuietModules * module, 0, modules * module, cell.contentHeight},
                   .text = value}};
}

} // namespace kq::report
