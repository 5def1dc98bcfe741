/*
 * Splits a template's text into code and format, sorts the code into kinds by its shape, and
 * formats computed values. Quoted text is blanked out wherever a bar, a field or a bracket is
 * looked for, so those characters may stand inside strings. Code that matches no simple shape
 * stays a formula.
 */
#include "platform/report/internal/Expression.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <QRegularExpression>

namespace kq::report {
namespace {

/// The same length of text, with blanks in place of the quoted strings.
QString withoutStrings(QString code)
{
    static const QRegularExpression quoted(R"('(?:\\.|[^'\\])*'|"(?:\\.|[^"\\])*")");
    // The iterator keeps its own copy of the text, and a match is replaced by as many blanks, so
    // later offsets still fit.
    for (const QRegularExpressionMatch& match : quoted.globalMatch(code))
        code.replace(match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), ' '));
    return code;
}

const QRegularExpression& sumCall()
{
    static const QRegularExpression call(R"(\bSUM\(\s*\$(\w+)\s*\))");
    return call;
}

} // namespace

Expression Expression::parse(const QString& text, int source, const Place& place)
{
    static const QRegularExpression singleBar(R"((?<!\|)\|(?!\|))");
    static const std::pair<Kind, QRegularExpression> shapes[] = {
        {Kind::Field, QRegularExpression(R"(^\$(\w+)$)")},
        {Kind::Variable, QRegularExpression(R"(^(?!true$|false$)([A-Za-z_]\w*)$)")},
        {Kind::Sum, QRegularExpression('^' + sumCall().pattern() + '$')},
        {Kind::Count, QRegularExpression(R"(^COUNT\(\)$)")},
        {Kind::Line, QRegularExpression("^LINE#$")},
        {Kind::Page, QRegularExpression("^PAGE#$")},
        {Kind::TotalPages, QRegularExpression("^TOTALPAGES#$")},
    };

    // Lengths are unchanged, so the position holds in the text itself: 'a|b' | 0.00 is cut at
    // index 6, not 2, and a || b is not cut.
    const qsizetype bar = withoutStrings(text).indexOf(singleBar);
    const QString code = (bar < 0 ? text : text.left(bar)).trimmed();
    if (code.isEmpty())
        place.fail("expressão vazia");
    Expression expression = script(code, source, place);
    expression.kind = Kind::Formula;
    expression.format = bar < 0 ? QString() : text.mid(bar + 1).trimmed();
    // The shapes exclude one another, so no break is needed. They are matched against the code as
    // written, since script() has already rewritten SUM in expression.code.
    for (const auto& [kind, shape] : shapes) {
        if (const QRegularExpressionMatch match = shape.match(code); match.hasMatch()) {
            expression.kind = kind;
            expression.code = match.captured(1);
        }
    }
    return expression;
}

Expression Expression::script(const QString& code, int source, const Place& place)
{
    // SUM wants the field itself, not its value in the current row.
    return {Kind::Script, QString(code).replace(sumCall(), R"(SUM('\1'))"), {}, source, place};
}

QStringList Expression::fieldNames() const
{
    if (kind == Kind::Field || kind == Kind::Sum)
        return {code};
    static const QRegularExpression field(R"(\$(\w+))");
    QStringList names;
    const QString bare = withoutStrings(code);
    for (const QRegularExpressionMatch& match : field.globalMatch(bare))
        names += match.captured(1);
    return names;
}

qsizetype ClosingBracket(const QString& text, qsizetype open)
{
    // The scan starts at the opening bracket: in x[a['b]']] with open 1 the quoted bracket is
    // blank, depth goes 1, 2, 1, 0 and the answer is 9.
    const QString bare = withoutStrings(text.mid(open));
    int depth = 0;
    for (qsizetype at = 0; at < bare.size(); ++at) {
        depth += (bare[at] == '[') - (bare[at] == ']');
        if (depth == 0)
            return open + at;
    }
    return -1;
}

QString FormatValue(const QVariant& value, const QString& format)
{
    if (format.isEmpty())
        return AsString(value);
    if (format == u"money")
        return FormatList(u"%2.2n", {value});
    // Tested before the digits below, as a pattern such as %10s also holds a 0.
    if (format.startsWith('%'))
        return FormatList(format, {value});
    if (format.contains('0') || format.contains('#'))
        return FormatFloat(format, AsFloat(value));

    const TDateTime moment = AsDateTime(value);
    const bool showsDate = format.contains('d', Qt::CaseInsensitive) || format.contains('y', Qt::CaseInsensitive);
    // A pattern without d or y still prints an empty moment, provided that the value is a Moment;
    // otherwise an empty moment gives blank text.
    const bool missing = moment.isEmpty() && (showsDate || KindOf(value) != ValueKind::Moment);
    return missing ? QString() : FormatDateTime(format, moment);
}

} // namespace kq::report
