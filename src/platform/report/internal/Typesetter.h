#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/internal/Template.h"

#include <QFontMetricsF>

namespace kq::report {

/// Characters with the emphasis that they have on top of their text's own.
struct Run {
    QString text;
    int emphasis = 0;
};

struct SetText {
    std::vector<PageMark> marks; ///< Placed from the text's own top left corner.
    double height = 0;           ///< One line at least.
};

/// Breaks texts into lines, with measures that are the same on every screen and printer.
class Typesetter {
public:
    explicit Typesetter(std::vector<PreparedReport::Font>& fonts) : fonts_(fonts) {}

    SetText set(const std::vector<Run>& runs, const TextStyle& style, double width);
    static double lineHeight(const TextStyle& style);

private:
    quint16 font(const TextStyle& style, int emphasis);
    SetText setLines(const std::vector<Run>& runs, const TextStyle& style, double width);

    std::vector<PreparedReport::Font>& fonts_;
    std::vector<QFontMetricsF> metrics_;
    QHash<std::pair<int, int>, quint16> known_;
};

} // namespace kq::report
