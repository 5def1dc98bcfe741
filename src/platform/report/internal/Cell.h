#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/internal/Template.h"

namespace kq::report {

inline constexpr double WritingLineHeight = 6 * PageUnitsPerMm;

/// A node with its values filled in and its size known, but not yet its place on a page.
struct Cell {
    const Node* node = nullptr;
    double width = 0;
    double height = 0;        ///< The least that it needs.
    double contentHeight = 0; ///< Without padding.
    double share = 0;         ///< Its claim on the height that is left over.
    QPointF shift;
    std::vector<PageMark> marks; ///< Its own content, placed from the corner inside the padding.
    std::vector<Cell> children;

    /// Adds its marks, for the given corner and a height that may exceed its own.
    void draw(std::vector<PageMark>& page, QPointF corner, double givenHeight) const;

private:
    void drawColumn(std::vector<PageMark>& page, const QRectF& inner) const;
};

} // namespace kq::report
