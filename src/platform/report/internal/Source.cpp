/*
 * Reads a template's XML into a tree of elements and resolves its includes, repetitions and
 * parameters. Parsing notes the file and line of each element, which error messages quote later.
 * Expansion then walks the tree with a scope that carries the parameters, the content handed to a
 * part and the depth of includes. An include parses another resource and expands it in a scope of
 * its own.
 */
#include "platform/report/internal/Source.h"

#include "platform/core/Format.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace kq::report {
namespace {

constexpr int DeepestInclude = 16;

Element readElement(QXmlStreamReader& xml, const QString& file)
{
    Element element{.tag = xml.name().toString(), .place = {file, int(xml.lineNumber())}};
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());

    // Entered on a start tag and left on its matching end tag, since the nested call consumes the
    // child's end. Broken XML also ends the loop, and parse() reports it.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement()) {
            element.children.push_back(readElement(xml, file));
        } else if (xml.isCharacters()) {
            // Characters may arrive in several pieces, for example around an XML comment. Pieces
            // without an element between them are joined into one child.
            if (element.children.empty() || !element.children.back().tag.isEmpty())
                element.children.push_back({.place = {file, int(xml.lineNumber())}});
            element.children.back().characters += xml.text();
        }
    }
    return element;
}

Element parse(const QString& name, const QString& text, const QString& rootTag)
{
    const QString file = name + ".xml";
    QXmlStreamReader xml(text);
    Element root = xml.readNextStartElement() ? readElement(xml, file) : Element();
    // Reads on past the root's end, so that a fault after it is found too. Errors are tested
    // before the root's tag, because a broken file may yield no root at all.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        Place{file, int(xml.lineNumber())}.fail("XML malformado: " + xml.errorString());
    if (root.tag != rootTag)
        root.place.fail(Format("o arquivo deve começar com <%s>", rootTag));
    return root;
}

QString resourceText(const QString& name, const Place& askedAt)
{
    QFile file(":/reports/" + name + ".xml");
    if (!file.open(QIODevice::ReadOnly))
        askedAt.fail(Format("o modelo \"%s\" não existe", name));
    return QString::fromUtf8(file.readAll());
}

/// What the elements of one part see.
struct Scope {
    Attributes parameters;
    std::vector<Element> content;
    int depth = 0;

    // With w = 12, "{w} mm" becomes "12 mm". A marker without a parameter stays as it is, and
    // inserted values are not searched for markers again.
    QString filled(const QString& text) const
    {
        static const QRegularExpression marker(R"(\{([\w-]+)\})");
        QString result;
        qsizetype copied = 0;
        for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
            result += text.mid(copied, match.capturedStart() - copied);
            result += parameters.value(match.captured(1), match.captured());
            copied = match.capturedEnd();
        }
        return result + text.mid(copied);
    }
};

std::vector<Element> expand(const std::vector<Element>& elements, const Scope& scope);

std::vector<Element> included(Element include, const Scope& outer)
{
    // The depth starts at 0, so 16 nested parts are accepted and the next one fails. Without this
    // limit a part that includes itself would recurse without end.
    if (outer.depth == DeepestInclude)
        include.place.fail("uma parte inclui a si mesma");
    const QString name = include.attributes.take("part");
    const Element part = parse(name, resourceText(name, include.place), "part");
    // The attributes on the part's root declare its parameters and their defaults. The content is
    // expanded in the outer scope, so its markers mean what they mean where it was written. The
    // part itself sees outer parameters only if they are passed to it.
    Scope scope{part.attributes, expand(include.children, outer), outer.depth + 1};
    for (const auto& [parameter, value] : include.attributes.asKeyValueRange()) {
        if (!scope.parameters.contains(parameter))
            include.place.fail(Format("a parte \"%s\" não tem o parâmetro \"%s\"", name, parameter));
        scope.parameters[parameter] = value;
    }
    return expand(part.children, scope);
}

std::vector<Element> expand(const std::vector<Element>& elements, const Scope& scope)
{
    std::vector<Element> result;
    const auto append = [&](const std::vector<Element>& more) {
        result.insert(result.end(), more.begin(), more.end());
    };
    for (Element element : elements) {
        // Done before the tag is examined, so the name of a part, its arguments and the items of a
        // repetition may come from parameters. Children wait for their own scope.
        element.characters = scope.filled(element.characters);
        for (QString& value : element.attributes)
            value = scope.filled(value);

        if (element.tag == u"include") {
            append(included(element, scope));
        } else if (element.tag == u"content") {
            append(scope.content);
        } else if (element.tag == u"each") {
            // A copy, so that "item" ends with this element and a nested repetition can hide it
            // for its own children only.
            Scope turn = scope;
            for (const QString& item : SplitItems(element.attributes.value("of"))) {
                turn.parameters["item"] = item;
                append(expand(element.children, turn));
            }
        } else {
            element.children = expand(element.children, scope);
            result.push_back(std::move(element));
        }
    }
    return result;
}

} // namespace

void Place::fail(const QString& problem) const
{
    throw ETemplateError(line > 0 ? Format("%s, linha %d: %s", file, line, problem) : file + ": " + problem);
}

QString Element::text() const
{
    QString text;
    for (const Element& child : children)
        text += child.characters;
    return text;
}

Element ReadSource(const QString& name, const QString& text)
{
    Element root = parse(name, text.isEmpty() ? resourceText(name, {name + ".xml"}) : text, "report");
    // There are no parameters at this level: outside a repetition, a marker in the template itself
    // stays as written.
    root.children = expand(root.children, {});
    return root;
}

QStringList SplitItems(const QString& items)
{
    QStringList result;
    // " a  b ;; c" gives "a b" and "c": empty items are dropped, and inner runs of whitespace,
    // line breaks included, shrink to one blank.
    for (const QString& item : items.split(';'))
        if (!item.trimmed().isEmpty())
            result += item.simplified();
    return result;
}

} // namespace kq::report
