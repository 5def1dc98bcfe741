/*
 * Sums a value by two names taken from the rows, and lays the result out as a table with totals.
 * sumsOf first reads the whole range, since the columns and their widths are known only after the
 * last row. fillCrossTab then builds row cells from texts that are ready and stacks them in the
 * node's cell.
 */
#include "platform/core/Value.h"
#include "platform/report/internal/Composer.h"

namespace kq::report {
namespace {

constexpr double NameWidth = 50 * PageUnitsPerMm;
constexpr double LeastValueWidth = 20 * PageUnitsPerMm;

/// Positions of the looks among the node's children.
enum Look { Heading, Name, Value, Total };

/// Names in order of first appearance. The position after the last one stands for the total.
struct Axis {
    QStringList names;
    QHash<QString, int> positions;

    int add(const QString& name)
    {
        if (!positions.contains(name)) {
            // The new name gets the present count as its position, so the map must be filled
            // before the list grows.
            positions.insert(name, total());
            names += name;
        }
        return positions[name];
    }
    // This moves with each new name, so it is valid as the position of the totals only once all
    // rows have been read.
    int total() const { return int(names.size()); }
    QString name(int position) const { return names.value(position, "Total"); }
};

struct Sums {
    Axis rows, columns;
    QHash<std::pair<int, int>, double> values;
};

Sums sumsOf(const Node& cross, Context& context)
{
    Sums sums;
    // Reading moves the context through the range; the row is put back below so that what is
    // composed next sees the same record as before.
    const int outerRow = context.row(cross.source);
    const Range range = context.range(cross.source);
    for (int row = range.first; row < range.end; ++row) {
        context.moveTo(cross.source, row);
        const int down = sums.rows.add(context.text(cross.operands[0]));
        const int across = sums.columns.add(context.text(cross.operands[1]));
        sums.values[{down, across}] += AsFloat(context.evaluate(cross.operands[2]));
    }
    context.moveTo(cross.source, outerRow);

    // The loop adds entries to sums.values, so it runs over a copy; otherwise totals could be
    // summed again. With A/x = 1, A/y = 2 and B/x = 3, row A totals 3, column x totals 4 and the
    // corner 6.
    const auto parts = sums.values;
    for (const auto& [at, value] : parts.asKeyValueRange()) {
        sums.values[{at.first, sums.columns.total()}] += value;
        sums.values[{sums.rows.total(), at.second}] += value;
        sums.values[{sums.rows.total(), sums.columns.total()}] += value;
    }
    return sums;
}

} // namespace

/// Columns that do not fit across the page continue in another block underneath.
void Composer::fillCrossTab(Cell& cell, double width)
{
    // The cells keep a pointer to their node and outlive this call, hence the static one.
    static const Node rowNode{.kind = Node::Kind::Row};
    const Node& node = *cell.node;
    const Sums sums = sumsOf(node, context_);
    const int columns = sums.columns.total() + 1;
    const double nameWidth = std::min(NameWidth, width / 2);
    // With 200 mm, 150 remain beside the names and 7 columns of at least 20 mm fit, so 9 columns
    // make blocks of 7 and 2. The lower limit of 1 keeps the loop over the blocks moving.
    const int perBlock = std::clamp(int((width - nameWidth) / LeastValueWidth), 1, columns);

    const auto add = [&](Cell& row, Look look, const QString& text) {
        // The first cell of a row holds the name. The others divide the rest by perBlock, so a
        // shorter last block lines up with those above it.
        const double cellWidth = row.children.empty() ? nameWidth : (width - nameWidth) / perBlock;
        Cell& added = row.children.emplace_back(Cell{.node = &node.children[look], .width = cellWidth});
        const QMarginsF& padding = added.node->padding;
        fillText(added, {{text}}, cellWidth - padding.left() - padding.right());
        row.height = std::max(row.height, added.contentHeight + padding.top() + padding.bottom());
    };
    for (int first = 0; first < columns; first += perBlock) {
        // Row -1 is the heading and the last one the totals, so each block repeats both, along
        // with the names.
        for (int down = -1; down <= sums.rows.total(); ++down) {
            Cell row{.node = &rowNode, .width = width};
            const bool totals = down == sums.rows.total();
            add(row, down < 0 ? Heading : totals ? Total : Name, down < 0 ? QString() : sums.rows.name(down));
            for (int across = first; across < std::min(first + perBlock, columns); ++across) {
                const auto value = sums.values.find({down, across});
                if (down < 0)
                    add(row, Heading, sums.columns.name(across));
                else
                    add(row, totals || across == sums.columns.total() ? Total : Value,
                        value == sums.values.end() ? QString() : FormatValue(*value, node.operands[2].format));
            }
            stack(cell, std::move(row));
        }
    }
}

} // namespace kq::report
