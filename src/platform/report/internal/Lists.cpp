/*
 * Walks a page's bands, lists and groups and lays them out as one flat run of strips, moving the
 * context from row to row. Lists and groups share addLevel, which puts headers first, then groups,
 * details and footers, and is called again by addGroups. A strip carries the context of its
 * making, the index of the header above it and its wishes about page breaks. Range, line and
 * header are put back when their level or list ends.
 */
#include "platform/report/internal/Composer.h"

namespace kq::report {
namespace {

using Kind = Node::Kind;

/// Applies the `keep` and `new-page` of a list or group to the strips that it added.
void bind(Strips& strips, size_t first, const Node& node)
{
    if (first == strips.size())
        return;
    strips[first].newPage |= node.newPage;
    // An index past the last strip: with first 4 and 9 strips, strip 4 asks for 5 to 8 on its
    // page.
    if (node.keep)
        strips[first].keepUntil = int(strips.size());
}

} // namespace

Strips Composer::body(const Node& page, double width)
{
    Flow flow{width};
    for (const Node& child : page.children) {
        if (child.kind == Kind::Band)
            addBand(flow, child);
        else if (child.kind == Kind::List && context_.enter(child).visible)
            addList(flow, child);
    }
    return std::move(flow.strips);
}

void Composer::addBand(Flow& flow, const Node& band)
{
    std::optional<Cell> cell = compose(band, flow.width);
    if (cell && (cell->height > 0 || cell->share > 0))
        flow.strips.push_back({std::move(*cell), context_.now(), flow.header, 0, band.newPage});
    onProgress_();
}

void Composer::addList(Flow& flow, const Node& list)
{
    const int outerRow = context_.row(list.source);
    // Numbering starts again for the list but runs on through its groups, as addLevel does not
    // reset it.
    const int outerLine = std::exchange(context_.line, 0);
    addLevel(flow, list, context_.range(list.source));
    context_.line = outerLine;
    context_.moveTo(list.source, outerRow);
}

/// The headers, body and footers of a whole list or of one group.
void Composer::addLevel(Flow& flow, const Node& level, Range rows)
{
    const size_t first = flow.strips.size();
    const int outerHeader = flow.header;
    const Range outerRows = context_.range(level.source);
    context_.setRange(level.source, rows);

    context_.moveTo(level.source, rows.first);
    for (const Node& child : level.children) {
        const size_t position = flow.strips.size();
        if (child.kind == Kind::Header)
            addBand(flow, child);
        // Set after the header's own strip was added, so that strip still points to the outer
        // header and the two form a chain.
        if (child.repeat && flow.strips.size() > position)
            flow.header = int(position);
    }
    const size_t afterHeaders = flow.strips.size();

    for (const Node& child : level.children)
        if (child.kind == Kind::Group)
            addGroups(flow, child, rows);
    addDetails(flow, level, rows);

    // Footers see the last row; an empty range from 3 to 3 gives 3, not 2.
    context_.moveTo(level.source, std::max(rows.first, rows.end - 1));
    for (const Node& child : level.children)
        if (child.kind == Kind::Footer)
            addBand(flow, child);

    // A header is never the last thing on its page.
    for (size_t header = first; header < afterHeaders && header + 1 < flow.strips.size(); ++header)
        flow.strips[header].keepUntil = int(header) + 2;
    bind(flow.strips, first, level);
    flow.header = outerHeader;
    context_.setRange(level.source, outerRows);
}

void Composer::addGroups(Flow& flow, const Node& group, Range rows)
{
    const auto keyAt = [&](int row) {
        context_.moveTo(group.source, row);
        return context_.text(group.operands[0]);
    };
    // Just neighbouring rows are joined: keys A A B A make the ranges 0-2, 2-3 and 3-4, with the
    // end left out.
    for (int first = rows.first, end = first; first < rows.end; first = end) {
        const QString key = keyAt(first);
        // Asked while the context is on the group's first row, before the scan below moves it.
        const bool visible = context_.enter(group).visible;
        while (++end < rows.end && keyAt(end) == key) {
        }
        if (visible)
            addLevel(flow, group, {first, end});
    }
}

void Composer::addDetails(Flow& flow, const Node& level, Range rows)
{
    if (std::ranges::find(level.children, Kind::Detail, &Node::kind) == level.children.end())
        return;
    const bool outerBlank = context_.blankRow;
    // With 3 rows of a dataset and a count of 5, two blank lines follow, and the context stays on
    // the last row.
    for (int row = rows.first; row < std::max(rows.end, rows.first + level.count); ++row) {
        if (row < rows.end)
            context_.moveTo(level.source, row);
        context_.blankRow = outerBlank || (row >= rows.end && level.source != NoSource);
        ++context_.line;
        for (const Node& child : level.children)
            if (child.kind == Kind::Detail)
                addBand(flow, child);
    }
    context_.blankRow = outerBlank;
}

} // namespace kq::report
