/*
 * Converts an element's attribute texts into typed values and fails at the element's place when
 * one is malformed. Readings go through take or required, which remove the attribute from unread_,
 * so a caller ends with rejectUnread to catch the names left over. Numeric readings share number,
 * which parses the text and checks its range.
 */
#include "platform/report/internal/AttributeReader.h"

#include "platform/core/Format.h"
#include "platform/report/PreparedReport.h"

namespace kq::report {

std::optional<QString> AttributeReader::take(const QString& name)
{
    return unread_.contains(name) ? std::optional(unread_.take(name)) : std::nullopt;
}

QString AttributeReader::required(const QString& name)
{
    if (!unread_.contains(name))
        element_.place.fail(Format("falta o atributo \"%s\"", name));
    return unread_.take(name);
}

void AttributeReader::read(const QString& name, bool& target)
{
    // The order of the choices matters: "false" is position 0 and "true" is position 1, and the
    // position is converted to the bool.
    target = choice(name, {"false", "true"}).value_or(target);
}

void AttributeReader::read(const QString& name, int& target)
{
    if (const auto text = take(name))
        target = int(number(name, *text));
}

void AttributeReader::read(const QString& name, double& target, double unit)
{
    if (const auto text = take(name))
        target = number(name, *text) * unit;
}

void AttributeReader::read(const QString& name, Extent& target)
{
    const auto text = take(name);
    // "*" is one share and "2.5*" is 2.5 shares, while "40" is a fixed 40 mm. The whole Extent is
    // replaced, not just one of its parts.
    if (text && text->endsWith('*'))
        target = {.share = *text == u"*" ? 1 : number(name, text->chopped(1))};
    else if (text)
        target = {.fixed = number(name, *text) * PageUnitsPerMm};
}

void AttributeReader::read(const QString& name, QMarginsF& target)
{
    const auto text = take(name);
    if (!text)
        return;
    QList<double> sides;
    for (const QString& side : text->simplified().split(' '))
        sides += number(name, side) * PageUnitsPerMm;
    if (sides.size() > 4)
        reject(name);
    // The sides are written as top, right, bottom, left. "1 2" gives 1 mm above and below, and 2
    // mm at the left and right. An empty text has already failed in number, so sides[0] exists.
    const double right = sides.value(1, sides[0]);
    target = {sides.value(3, right), sides[0], right, sides.value(2, sides[0])};
}

void AttributeReader::read(const QString& name, Qt::Edges& target)
{
    static const QHash<QChar, Qt::Edge> edges = {
        {'l', Qt::LeftEdge}, {'t', Qt::TopEdge}, {'r', Qt::RightEdge}, {'b', Qt::BottomEdge}};
    const auto text = take(name);
    if (!text || *text == u"none")
        return;
    for (const QChar letter : *text == u"all" ? QString("ltrb") : *text) {
        if (!edges.contains(letter))
            reject(name);
        target |= edges[letter];
    }
}

std::optional<QRgb> AttributeReader::color(const QString& name)
{
    const auto text = take(name);
    if (!text || *text == u"none")
        return std::nullopt;
    if (!QColor::isValidColorName(*text))
        reject(name);
    return QColor::fromString(*text).rgb();
}

std::optional<int> AttributeReader::choice(const QString& name, const QStringList& choices)
{
    const auto text = take(name);
    if (text && !choices.contains(*text))
        reject(name);
    return text ? std::optional(int(choices.indexOf(*text))) : std::nullopt;
}

void AttributeReader::rejectUnread() const
{
    if (!unread_.isEmpty())
        element_.place.fail(Format("o atributo \"%s\" não existe neste elemento", unread_.firstKey()));
}

double AttributeReader::number(const QString& name, const QString& text) const
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The range is tested in the negative so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!ok || !(value >= 0 && value <= 10'000))
        reject(name);
    return value;
}

void AttributeReader::reject(const QString& name) const
{
    // The text is read from the element because take has already removed it from unread_.
    element_.place.fail(Format("%s=\"%s\" não é um valor válido", name, element_.attributes[name]));
}

} // namespace kq::report
