/*
 * Sets runs of styled text within a given width and returns positioned marks with the total
 * height. A single run that fits on one line is measured directly; everything else goes through
 * QTextLayout. Both ways share a cache of fonts, and marks refer to a font by its index there.
 */
#include "platform/report/internal/Typesetter.h"

#include <QTextLayout>

namespace kq::report {
namespace {

constexpr double UnitsPerPoint = PageUnitsPerInch / 72.0;

bool hasControls(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c < u' '; });
}

QString printable(QString text)
{
    // Has to come first, or each pair would turn into two line breaks. Tabs and other control
    // characters become blanks.
    text.replace("\r\n", "\n");
    for (QChar& c : text)
        if (c < u' ')
            c = c == u'\n' || c == u'\r' ? QChar::LineSeparator : QChar::Space;
    return text;
}

} // namespace

double Typesetter::lineHeight(const TextStyle& style)
{
    return style.size * UnitsPerPoint * 1.15;
}

quint16 Typesetter::font(const TextStyle& style, int emphasis)
{
    emphasis |= style.emphasis;
    // The size is rounded to whole units, so styles that differ by less may share a font. It is at
    // least 1, because Qt accepts only pixel sizes above zero.
    const std::pair key(std::max(qRound(style.size * UnitsPerPoint), 1), emphasis);
    if (const auto found = known_.find(key); found != known_.end())
        return *found;

    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPixelSize(key.first);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(emphasis & Bold);
    font.setItalic(emphasis & Italic);
    font.setUnderline(emphasis & Underline);
    // Both containers grow together, so that one index finds a font and its metrics.
    fonts_.push_back({font, metrics_.emplace_back(font).ascent()});
    return known_[key] = quint16(fonts_.size() - 1);
}

SetText Typesetter::set(const std::vector<Run>& runs, const TextStyle& style, double width)
{
    const double height = lineHeight(style);
    // An empty text yields no marks but still takes the height of one line.
    if (runs.empty() || (runs.size() == 1 && runs[0].text.isEmpty()))
        return {{}, height};
    // Nearly every text is one short line in one font, which needs no line breaking.
    if (runs.size() == 1 && !hasControls(runs[0].text)) {
        const quint16 only = font(style, runs[0].emphasis);
        const double advance = metrics_[only].horizontalAdvance(runs[0].text);
        if (advance <= width) {
            // With a width of 100, an advance of 40 and an align of 0.5, the text starts at 30.
            const QRectF rect((width - advance) * style.align, 0, advance, height);
            return {{{.font = only, .color = style.color, .rect = rect, .text = runs[0].text}}, height};
        }
    }
    return setLines(runs, style, width);
}

SetText Typesetter::setLines(const std::vector<Run>& runs, const TextStyle& style, double width)
{
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const Run& run : runs) {
        const int start = int(text.size());
        text += printable(run.text);
        // Added for empty runs as well, so that ranges[i] belongs to runs[i] in the loop below.
        ranges.append({start, int(text.size()) - start, {}});
        const QFont& runFont = fonts_[font(style, run.emphasis)].font;
        ranges.last().format.setFontWeight(runFont.weight());
        ranges.last().format.setFontItalic(runFont.italic());
    }
    const quint16 plain = font(style, 0);
    QTextLayout layout(text, fonts_[plain].font);
    QTextOption option;
    // Without wrapping, only the first line is kept. Breaking anywhere lets it fill the width up
    // to the last character that fits, not just the last whole word.
    option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFormats(ranges);
    layout.setCacheEnabled(true);

    SetText result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Drops blanks at the line's end, together with the line separator, which would otherwise
        // end up in a mark.
        int end = line.textStart() + line.textLength();
        while (end > line.textStart() && text[end - 1].isSpace())
            --end;
        double x = (width - line.naturalTextWidth()) * style.align;
        for (int i = 0; i < ranges.size(); ++i) {
            // Cuts the run to the part that lies on this line. A run that spans two lines gives a
            // mark on each; one that lies wholly elsewhere gives none.
            const int from = std::max(ranges[i].start, line.textStart());
            const int to = std::min(ranges[i].start + ranges[i].length, end);
            if (from >= to)
                continue;
            PageMark mark{.continuesLine = from > line.textStart(),
                          .font = font(style, runs[i].emphasis),
                          .color = style.color,
                          .text = text.mid(from, to - from)};
            mark.rect = {x, result.height, metrics_[mark.font].horizontalAdvance(mark.text), lineHeight(style)};
            x = mark.rect.right();
            result.marks.push_back(mark);
        }
        // Added even when the line produced no mark, so blank lines keep their room.
        result.height += lineHeight(style);
        if (!style.wrap)
            break;
    }
    layout.endLayout();
    return result;
}

} // namespace kq::report
