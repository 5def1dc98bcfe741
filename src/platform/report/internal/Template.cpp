/*
 * Compiles a template's XML into the tree of nodes that a report is made from, and rejects what is
 * misplaced. Loading reads the source, expands the shorthand and then compiles recursively, each
 * node starting from its parent's style and data source. On the way the compiler gathers what the
 * whole template shares: data sources, expressions, variables and named geometries. A fault throws
 * at the place of the element concerned.
 */
#include "platform/report/internal/Template.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/internal/AttributeReader.h"
#include "platform/report/internal/Shorthand.h"

#include <QRegularExpression>

namespace kq::report {
namespace {

using Kind = Node::Kind;

const QHash<QString, Kind> Kinds = {
    {"report", Kind::Report},
    {"page", Kind::Page},
    {"title", Kind::Title},
    {"page-header", Kind::PageHeader},
    {"page-footer", Kind::PageFooter},
    {"band", Kind::Band},
    {"list", Kind::List},
    {"group", Kind::Group},
    {"header", Kind::Header},
    {"detail", Kind::Detail},
    {"footer", Kind::Footer},
    {"row", Kind::Row},
    {"column", Kind::Column},
    {"text", Kind::Text},
    {"check", Kind::Check},
    {"barcode", Kind::Barcode},
    {"lines", Kind::Lines},
    {"ellipse", Kind::Ellipse},
    {"crosstab", Kind::CrossTab},
};

bool among(Kind kind, std::initializer_list<Kind> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool holdsText(Kind kind)
{
    return among(kind, {Kind::Text, Kind::Check, Kind::Barcode});
}

bool isPageBand(Kind kind)
{
    return among(kind, {Kind::Title, Kind::PageHeader, Kind::PageFooter});
}

// The default case covers the bands, rows, columns and cross-tabs, and relies on the order of
// Node::Kind: everything from Row on is an object that can be laid inside them. Inserting a kind
// in the middle of that enumeration changes what is accepted here.
bool mayHold(Kind parent, Kind child)
{
    switch (parent) {
    case Kind::Report: return child == Kind::Page;
    case Kind::Page: return isPageBand(child) || child == Kind::Band || child == Kind::List;
    case Kind::List:
    case Kind::Group: return among(child, {Kind::Header, Kind::Group, Kind::Detail, Kind::Footer});
    case Kind::Lines:
    case Kind::Ellipse: return false;
    default: return child >= Kind::Row || child == Kind::List;
    }
}

// Fills the shared parts of the given template while it returns the nodes by value. The caller
// must keep that template alive for as long as the compiler is used.
class Compiler {
public:
    explicit Compiler(Template& result) : result_(result) {}

    Node compile(const Element& element, const Node& parent)
    {
        Node node{.kind = Kinds[element.tag], .place = element.place, .source = parent.source, .style = parent.style};
        // Set only at the direct children of a page, so the answer holds for everything nested in
        // them. It has to be known before the attributes are read, because their expressions
        // depend on it.
        if (parent.kind == Kind::Page)
            knowsPage_ = isPageBand(node.kind);

        // All attributes are read before any child is compiled, since children copy this node's
        // source and style. The check for unread ones has to come after the three readers.
        AttributeReader attributes(element);
        readCommon(node, attributes);
        readStyle(node, attributes);
        readOwn(node, attributes);
        attributes.rejectUnread();

        if (holdsText(node.kind))
            addSpans(node, element, 0);
        else
            for (const Element& child : element.children)
                addChild(node, child);
        return node;
    }

private:
    void addChild(Node& node, const Element& child)
    {
        if (child.tag.isEmpty()) {
            if (!IsBlank(child.characters))
                child.place.fail("texto fora de <text>: " + child.characters.simplified());
        } else if (child.tag == u"variable") {
            // Variables belong to the whole template, wherever they are declared. If a name is
            // declared twice, the later value replaces the earlier one.
            AttributeReader attributes(child);
            const QString name = attributes.required("name");
            result_.variables[name] = attributes.take("value").value_or("");
            attributes.rejectUnread();
        } else if (child.tag == u"script") {
            // A script becomes part of the element around it and sees that element's data source.
            // It does not count as a child.
            node.scripts.push_back(recorded(Expression::script(child.text(), node.source, child.place)));
        } else if (Kinds.contains(child.tag) && mayHold(node.kind, Kinds[child.tag])) {
            // The lookup of the kind has succeeded by now, which compile() relies on when it looks
            // the tag up again.
            node.children.push_back(compile(child, node));
        } else {
            child.place.fail(Format("<%s> não pode ser usado aqui", child.tag));
        }
    }

    void readCommon(Node& node, AttributeReader& attributes)
    {
        // Read first, because the condition and all later expressions of this element are parsed
        // against its source.
        if (const auto data = attributes.take("data"))
            node.source = sourceNamed(*data, node.place);
        if (const auto condition = attributes.take("if"))
            node.condition = expression(*condition, node);
        attributes.take("title"); // Read by <titles>.

        attributes.read("visible", node.geometry.visible);
        attributes.read("w", node.geometry.width);
        attributes.read("h", node.geometry.height);
        node.name = attributes.take("name").value_or("");
        // The first element with a name supplies the geometry that is shared under it. Later ones
        // keep their own in the node but do not replace the shared one.
        if (!node.name.isEmpty() && !result_.objects.contains(node.name))
            result_.objects.insert(node.name, node.geometry);
    }

    static void readStyle(Node& node, AttributeReader& attributes)
    {
        TextStyle& style = node.style;
        attributes.read("size", style.size, 1);
        attributes.read("wrap", style.wrap);
        // Either value overrides what was inherited: with bold and italic on (3), bold="false"
        // leaves 2. Without the attribute the bit stays as it was.
        for (const auto& [name, emphasis] : {std::pair("bold", Bold), std::pair("italic", Italic)})
            if (const auto on = attributes.choice(name, {"false", "true"}))
                style.emphasis = *on ? style.emphasis | emphasis : style.emphasis & ~emphasis;
        // The index of the choice, halved, is the share of spare width on the left: 0 for left,
        // 0.5 for center, 1 for right.
        if (const auto align = attributes.choice("align", {"left", "center", "right"}))
            style.align = *align / 2.0;
        // Kept in the node and not in the style, so unlike align it does not pass to the children.
        if (const auto valign = attributes.choice("valign", {"top", "middle", "bottom"}))
            node.valign = *valign / 2.0;
        style.color = attributes.color("color").value_or(style.color);

        // These defaults are set before the attribute is read, so that a margin or pad in the
        // template replaces them. Other kinds start without padding.
        if (node.kind == Kind::Page)
            node.padding = QMarginsF(10, 10, 10, 10) * PageUnitsPerMm;
        else if (holdsText(node.kind) || node.kind == Kind::Lines)
            node.padding = QMarginsF(1, 0.5, 1, 0.5) * PageUnitsPerMm;
        attributes.read(node.kind == Kind::Page ? "margin" : "pad", node.padding);
        attributes.read("gap", node.gap, PageUnitsPerMm);
        attributes.read("border", node.border);
        node.borderColor = attributes.color("border-color").value_or(node.borderColor);
        node.fill = attributes.color("fill");
    }

    void readOwn(Node& node, AttributeReader& attributes)
    {
        // Relies on the order of Node::Kind: the range covers bands, lists, groups, headers,
        // details and footers.
        if (node.kind >= Kind::Band && node.kind <= Kind::Footer) {
            attributes.read("new-page", node.newPage);
            attributes.read("keep", node.keep);
        }
        switch (node.kind) {
        // A missing attribute gives an empty optional, which does not equal 1, so the page is
        // portrait.
        case Kind::Page: node.landscape = attributes.choice("orientation", {"portrait", "landscape"}) == 1; break;
        case Kind::PageHeader: attributes.read("first-page", node.onFirstPage); break;
        case Kind::Header: attributes.read("repeat", node.repeat); break;
        case Kind::List: attributes.read("rows", node.count); break;
        case Kind::Text:
            attributes.read("optional", node.optional);
            attributes.read("rich", node.rich);
            break;
        case Kind::Lines: attributes.read("count", node.count); break;
        case Kind::Group: node.operands = {expression(attributes.required("by"), node)}; break;
        // Without the attribute the operands stay empty, so code that uses them must test for
        // that.
        case Kind::Check:
            if (const auto state = attributes.take("on"))
                node.operands = {expression(*state, node)};
            break;
        case Kind::CrossTab:
            for (const char* name : {"rows", "columns", "value"})
                node.operands.push_back(expression(attributes.required(name), node));
            break;
        default: break;
        }
    }

    // Emphasis adds up on the way down: italic inside bold gives 1 | 2 = 3. Only the run's own
    // emphasis goes into the span; that of the style is kept apart in the node.
    void addSpans(Node& node, const Element& element, int emphasis)
    {
        static const QHash<QString, int> emphases = {{"b", Bold}, {"i", Italic}, {"u", Underline}};
        for (const Element& child : element.children) {
            if (!child.isInline())
                child.place.fail(Format("<%s> não pode ficar dentro de um texto", child.tag));
            if (child.tag.isEmpty())
                addCharacters(node, unfolded(child.characters, &child == &element.children.back(), node), emphasis);
            else if (child.tag == u"br")
                node.spans.push_back({"\n"});
            else
                addSpans(node, child, emphasis | emphases[child.tag]);
        }
    }

    /// A line break in the file, with its indentation, is one blank between words and nothing at a line's ends.
    static QString unfolded(QString text, bool endsText, const Node& node)
    {
        // Folds are first reduced to a bare line feed, which tells them from ordinary blanks until
        // the ends are trimmed. As the whole text, "\n  Nome:\n  [x]\n" becomes "\nNome:\n[x]\n",
        // then "Nome:\n[x]" and finally "Nome: [x]". Formulas broken over several lines are joined
        // the same way.
        static const QRegularExpression fold(R"(\s*\n\s*)");
        text.replace(fold, "\n");
        if (text.startsWith('\n') && (node.spans.empty() || node.spans.back().literal == u"\n"))
            text.remove(0, 1);
        if (text.endsWith('\n') && endsText)
            text.chop(1);
        return text.replace('\n', ' ');
    }

    void addCharacters(Node& node, const QString& text, int emphasis)
    {
        // "Total: [x] kg" gives the literal "Total: ", the expression x and the literal " kg".
        // Each turn moves past what it has added, and a bracket must close within the same stretch
        // of characters, not beyond a tag.
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype open = text.indexOf('[', at);
            if (open != at) {
                const qsizetype end = open < 0 ? text.size() : open;
                node.spans.push_back({text.mid(at, end - at), {}, emphasis});
                at = end;
            } else {
                const qsizetype close = ClosingBracket(text, at);
                if (close < 0)
                    node.place.fail("falta fechar o colchete de " + text.mid(at));
                node.spans.push_back({{}, expression(text.mid(at + 1, close - at - 1), node), emphasis});
                at = close + 1;
            }
        }
    }

    Expression expression(const QString& text, const Node& node)
    {
        const Expression parsed = Expression::parse(text, node.source, node.place);
        if (!knowsPage_ && (parsed.kind == Expression::Kind::Page || parsed.kind == Expression::Kind::TotalPages))
            node.place.fail("o número da página só é conhecido em <title>, <page-header> e <page-footer>");
        return recorded(parsed);
    }

    // Returns a copy, so that no node refers to an element of the vector, which may move as it
    // grows.
    Expression recorded(const Expression& expression) { return result_.expressions.emplace_back(expression); }

    int sourceNamed(const QString& name, const Place& place)
    {
        if (name.isEmpty())
            return NoSource;
        auto& sources = result_.sources;
        // An offset and not an iterator, because adding a source may invalidate iterators. For a
        // new name it equals the old size, which is the index of the source about to be added:
        // with two sources known, the third gets 2. A known name gives its earlier index.
        const auto position = std::ranges::find(sources, name, &Template::Source::name) - sources.begin();
        if (position == std::ssize(sources))
            sources.push_back({name, place});
        return int(position);
    }

    Template& result_;
    bool knowsPage_ = false;
};

} // namespace

Template Template::load(const QString& name, const QString& text)
{
    Element source = ReadSource(name, text);
    ExpandShorthand(source);
    Template result;
    result.root = Compiler(result).compile(source, {});
    // Only a page can be a child of the report, so having no children means having no page, even
    // if there are variables or scripts.
    if (result.root.children.empty())
        source.place.fail("o modelo não tem nenhuma <page>");
    return result;
}

} // namespace kq::report
