/*
 * Turns the convenience tags of an element tree into plain ones, in place and from the root down.
 * Each element is restructured first, then given its preset, and only then are its children
 * visited, so what one rewrite generates is rewritten in turn: a table produces a header with
 * titles, which become a row further down. Defaults fill only the attributes that the template
 * left out. Titles take their columns from the first detail of the nearest enclosing page or list
 * that has one, handed down the recursion as a copy.
 */
#include "platform/report/internal/Shorthand.h"

#include <QHash>

#include <algorithm>

namespace kq::report {
namespace {

struct Preset {
    QString tag;
    Attributes defaults;
};

// The key is the tag as written, the value the tag it becomes. "detail" keeps its tag and only
// gains a border.
const QHash<QString, Preset> Presets = {
    {"heading", {"text", {{"size", "12"}, {"bold", "true"}, {"align", "center"}, {"pad", "1.5 1"}}}},
    {"section", {"text", {{"size", "7.5"}, {"bold", "true"}, {"fill", "#e4e4e4"}, {"border", "all"}}}},
    {"space", {"column", {}}},
    {"line", {"column", {{"border", "t"}, {"h", "0.3"}}}},
    {"rectangle", {"column", {{"border", "all"}}}},
    {"summary", {"band", {}}},
    {"detail", {"detail", {{"border", "b"}, {"border-color", "#d0d0d0"}}}},
    {"barcode", {"barcode", {{"h", "9"}, {"align", "center"}}}},
};

void addDefaults(Element& element, const Attributes& defaults)
{
    for (const auto& [name, value] : defaults.asKeyValueRange())
        if (!element.attributes.contains(name))
            element.attributes.insert(name, value);
}

Attributes picked(const Element& element, const QStringList& names)
{
    Attributes result;
    for (const QString& name : names)
        if (element.attributes.contains(name))
            result.insert(name, element.attributes[name]);
    return result;
}

Element textElement(const QString& tag, const Attributes& attributes, const QString& text, const Place& place)
{
    return {tag, attributes, {{.place = place, .characters = text}}, place};
}

// Searches depth first, so a match inside an earlier child wins over a later sibling. The pointer
// leads into the given tree and is valid only while the vectors of children on the way to it stay
// unchanged.
const Element* firstDescendant(const Element& element, QStringView tag)
{
    for (const Element& child : element.children)
        if (const Element* found = child.tag == tag ? &child : firstDescendant(child, tag))
            return found;
    return nullptr;
}

void expandBox(Element& box)
{
    // Wraps loose characters, which a column does not accept, in one text. An empty box passes the
    // test too and gets an empty text. This must come before the label is inserted, because that
    // text is not inline and would make the test fail.
    if (std::ranges::all_of(box.children, &Element::isInline))
        box.children = {{"text", {{"pad", "0.4 1 0.6"}}, box.children, box.place}};
    if (box.attributes.contains("label")) {
        // Style passes from parent to child, so the label states its own: in a bold box it would
        // otherwise be bold as well.
        const Attributes look = {{"size", "6"},     {"bold", "false"},    {"italic", "false"},
                                 {"align", "left"}, {"color", "#404040"}, {"pad", "0.5 1 0"}};
        box.children.insert(box.children.begin(), textElement("text", look, box.attributes.take("label"), box.place));
    }
    box.tag = "column";
    addDefaults(box, {{"border", "all"}});
}

void expandSignature(Element& signature)
{
    const Attributes caption = {{"border", "t"}, {"align", "center"}, {"size", "7"}};
    signature.children = {{"text", caption, signature.children, signature.place}};
    signature.tag = "column";
    addDefaults(signature, {{"pad", "10 5 0.5"}, {"valign", "bottom"}});
}

void expandChecks(Element& checks)
{
    const QStringList items = SplitItems(checks.text());
    const int asked = checks.attributes.take("columns").toInt();
    // Without a positive number of columns, all items share one row. With no items the step is 0,
    // but the loop below then ends before its first turn.
    const qsizetype columns = asked > 0 ? asked : items.size();
    checks.tag = "column";
    checks.children.clear();
    for (qsizetype first = 0; first < items.size(); first += columns) {
        Element row{.tag = "row", .place = checks.place};
        // Five items in two columns give rows of 2, 2 and 1 checks. The last row is filled up with
        // an empty column, so that every row has the same number of cells.
        for (qsizetype i = first; i < first + columns; ++i)
            row.children.push_back(textElement(i < items.size() ? "check" : "column", {}, items.value(i), row.place));
        checks.children.push_back(row);
    }
}

void expandTable(Element& table)
{
    const Place& place = table.place;
    // The table's own children become the cells of a single row. The header starts with empty
    // titles, which the later descent into the children fills from that row.
    Element detail{"detail", {}, {{"row", {}, table.children, place}}, place};
    if (table.attributes.contains("row-h"))
        detail.children[0].attributes["h"] = table.attributes.take("row-h");
    if (table.attributes.take("grid") == u"true") {
        // Set before the preset of "detail" is applied, which would otherwise add its bottom
        // border to those of the cells. The titles copy the cells' border and so continue the
        // grid.
        detail.attributes["border"] = "none";
        for (Element& cell : detail.children[0].children)
            addDefaults(cell, {{"border", "all"}, {"valign", "middle"}});
    }
    table.tag = "list";
    table.children = {{"header", {}, {{.tag = "titles", .place = place}}, place}, detail};
    // Without data of its own a table is a blank grid, not a list of the page's rows.
    addDefaults(table, {{"data", ""}});
}

void expandTitles(Element& titles, const Element* detail)
{
    const Element* row = detail ? firstDescendant(*detail, u"row") : nullptr;
    if (!row)
        titles.place.fail("<titles> precisa de um <detail> com uma <row>");
    for (const Element& cell : row->children) {
        if (cell.tag.isEmpty())
            continue;
        // With the same name, a title shares its geometry with the column below, so a script
        // changes both together. The cells have not been through their presets yet: the centring
        // that "barcode" gets by default does not reach its title.
        Attributes look = picked(cell, {"w", "name", "if", "visible", "align", "border"});
        look["valign"] = "middle";
        titles.children.push_back(textElement("text", look, cell.attributes.value("title"), cell.place));
    }
    titles.tag = "row";
    // The first value set wins: what the titles say themselves, then the row's gap and size, then
    // the house style.
    addDefaults(titles, picked(*row, {"gap", "size"}));
    addDefaults(titles, {{"bold", "true"}, {"fill", "#e4e4e4"}, {"border", "tb"}});
}

void expandCrossTab(Element& cross)
{
    // The looks of a heading, a row's name, a value and a total, in this order.
    const Attributes looks[] = {{{"bold", "true"}, {"fill", "#e4e4e4"}, {"align", "center"}},
                                {},
                                {{"align", "right"}},
                                {{"bold", "true"}, {"align", "right"}}};
    cross.children.clear();
    // Whatever the template wrote inside is dropped. The four texts are told apart by position
    // alone, so their order matters.
    for (const Attributes& look : looks) {
        cross.children.push_back({"text", look, {}, cross.place});
        cross.children.back().attributes["border"] = "all";
    }
}

void expand(Element& element, const Element* detail)
{
    static const QHash<QString, void (*)(Element&)> expanders = {{"box", expandBox},
                                                                 {"signature", expandSignature},
                                                                 {"checks", expandChecks},
                                                                 {"table", expandTable},
                                                                 {"crosstab", expandCrossTab}};
    if (const auto expander = expanders.value(element.tag))
        expander(element);
    if (element.tag == u"titles")
        expandTitles(element, detail);
    if (const auto preset = Presets.find(element.tag); preset != Presets.end()) {
        element.tag = preset->tag;
        addDefaults(element, preset->defaults);
    }
    // Comes after the presets, so that a heading, which is a text by now, can have a label too.
    if (element.tag == u"text" && element.attributes.contains("label"))
        element.children.insert(element.children.begin(),
                                textElement("b", {}, element.attributes.take("label"), element.place));

    // A copy, because the element itself is rewritten while titles after it still need it.
    const Element* own =
        element.tag == u"page" || element.tag == u"list" ? firstDescendant(element, u"detail") : nullptr;
    // Taken before the children are expanded, so titles see the detail as it was written, even
    // when they come after it.
    const Element ownDetail = own ? *own : Element();
    for (Element& child : element.children)
        expand(child, own ? &ownDetail : detail);
}

} // namespace

void ExpandShorthand(Element& root)
{
    expand(root, nullptr);
}

} // namespace kq::report
