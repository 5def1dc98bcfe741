#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QRectF>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace kq {

/// Lengths on a prepared page are tenths of a point.
inline constexpr int PageUnitsPerInch = 720;
inline constexpr double PageUnitsPerMm = PageUnitsPerInch / 25.4;

/// One thing drawn on a page. A text is a single line, or the part of one that is in one font.
struct PageMark {
    enum Kind : quint8 { Text, Fill, Frame, Ellipse, EmptyCheck, Check, Barcode };

    Kind kind = Text;
    bool continuesLine = false;
    quint16 font = 0;
    Qt::Edges sides; ///< Of a frame.
    QRgb color = qRgb(0, 0, 0);
    QRectF rect;
    QString text; ///< Also a barcode's value.
};

struct PreparedPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<PageMark> marks;

    QPageLayout layout() const;
    QSizeF size() const;
    /// The texts in the template's order: a blank between neighbours, a line break before what stands lower.
    QString text() const;
};

/// The finished pages of a report. They need neither the template nor the data any more.
struct PreparedReport {
    struct Font {
        QFont font;
        double ascent = 0;
    };

    std::vector<PreparedPage> pages;
    std::vector<Font> fonts;

    /// The painter's coordinates are page units.
    void paint(QPainter& painter, const PreparedPage& page) const;
    /// Sends those pages, counted from 0, to a printer or PDF writer. Throws Exception when the device fails.
    void paint(QPagedPaintDevice& device, const QList<int>& pageNumbers) const;
    /// Throws Exception when the file cannot be written, and then leaves an older one as it was.
    void savePdf(const QString& fileName, const QString& title = {}, const QString& author = {}) const;
};

} // namespace kq
