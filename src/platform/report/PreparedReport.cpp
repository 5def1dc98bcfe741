/*
 * Draws finished report pages with QPainter, on paper, into a PDF or on a painter that the caller
 * supplies. Saving a PDF lists every page number and calls the device overload, which scales each
 * page to the device's resolution and calls the page overload. That one draws the marks in their
 * stored order, apart from the fills, and takes fonts by index from the list that all pages share.
 * Painting leaves the report unchanged, so it can be repeated.
 */
#include "platform/report/PreparedReport.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/report/internal/Barcode.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <numeric>

namespace kq {
namespace {

// In page units: 0.45 point, scaled along with the rest of the page.
constexpr double PenWidth = 4.5;

void paintFrame(QPainter& painter, const QRectF& rect, Qt::Edges sides)
{
    if (sides & Qt::TopEdge)
        painter.drawLine(rect.topLeft(), rect.topRight());
    if (sides & Qt::BottomEdge)
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (sides & Qt::LeftEdge)
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (sides & Qt::RightEdge)
        painter.drawLine(rect.topRight(), rect.bottomRight());
}

void paintCross(QPainter& painter, const QRectF& square)
{
    // A fifth stays free on each side: in a box 100 units wide the cross runs from 20 to 80. The
    // width sets the vertical inset too, so the box has to be square.
    const double inset = square.width() / 5;
    const QRectF cross = square.adjusted(inset, inset, -inset, -inset);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

void paintShape(QPainter& painter, const PageMark& mark)
{
    switch (mark.kind) {
    case PageMark::Frame: paintFrame(painter, mark.rect, mark.sides); break;
    case PageMark::Ellipse: painter.drawEllipse(mark.rect); break;
    // A ticked box is the cross plus the empty box, hence the fall through.
    case PageMark::Check: paintCross(painter, mark.rect); [[fallthrough]];
    case PageMark::EmptyCheck: painter.drawRect(mark.rect); break;
    case PageMark::Barcode: report::PaintBarcode(painter, mark.rect, mark.text); break;
    default: break;
    }
}

} // namespace

QPageLayout PreparedPage::layout() const
{
    QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QSizeF PreparedPage::size() const
{
    return (orientation == QPageLayout::Portrait ? QSizeF(210, 297) : QSizeF(297, 210)) * PageUnitsPerMm;
}

QString PreparedPage::text() const
{
    QString text;
    const PageMark* previous = nullptr;
    for (const PageMark& mark : marks) {
        if (mark.kind != PageMark::Text)
            continue;
        // Only a top below the middle of the previous text starts a new line. After a text from
        // 100 to 120, a top at 105 adds a blank and one at 115 a line break.
        if (previous && !mark.continuesLine)
            text += mark.rect.top() > previous->rect.center().y() ? '\n' : ' ';
        text += mark.text;
        previous = &mark;
    }
    return text;
}

void PreparedReport::paint(QPainter& painter, const PreparedPage& page) const
{
    // Fills go first, or they would cover half of their neighbours' borders.
    for (const PageMark& mark : page.marks)
        if (mark.kind == PageMark::Fill)
            painter.fillRect(mark.rect, QColor(mark.color));

    painter.setBrush(Qt::NoBrush);
    // No mark has font -1, and opaque black is not 0 because of its alpha, so the first text sets
    // its font and a first black mark its pen.
    int font = -1;
    QRgb color = 0;
    for (const PageMark& mark : page.marks) {
        if (mark.kind == PageMark::Fill)
            continue;
        if (std::exchange(color, mark.color) != mark.color)
            painter.setPen(QPen(QColor(color), PenWidth));
        if (mark.kind != PageMark::Text) {
            paintShape(painter, mark);
            continue;
        }
        if (std::exchange(font, mark.font) != mark.font)
            painter.setFont(fonts[font].font);
        // drawText expects the baseline, which lies one ascent below the top of the rectangle.
        painter.drawText(mark.rect.topLeft() + QPointF(0, fonts[font].ascent), mark.text);
    }
}

void PreparedReport::paint(QPagedPaintDevice& device, const QList<int>& pageNumbers) const
{
    const Exception failure("Não foi possível enviar o relatório para a impressora.");
    QPainter painter;
    for (const int number : pageNumbers) {
        const PreparedPage& page = pages[number];
        // A layout applies from the next page that is started, so it is set before begin() or
        // newPage().
        device.setPageLayout(page.layout());
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            throw failure;
        painter.save();
        // At 1200 dpi the factor is 1200 / 720, about 1.67. Without the save and restore around
        // it, the factors would multiply from page to page.
        painter.scale(double(device.logicalDpiX()) / PageUnitsPerInch, double(device.logicalDpiY()) / PageUnitsPerInch);
        paint(painter, page);
        painter.restore();
    }
    if (painter.isActive() && !painter.end())
        throw failure;
}

void PreparedReport::savePdf(const QString& fileName, const QString& title, const QString& author) const
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setResolution(PageUnitsPerInch);
        writer.setTitle(title);
        writer.setCreator(author);
        QList<int> all(qsizetype(pages.size()));
        std::iota(all.begin(), all.end(), 0);
        paint(writer, all);
    }
    // The writer is already destroyed here, so the PDF is complete before commit() puts it in
    // place of the old file. If painting throws, commit() is never reached and the old file stays.
    if (!file.isOpen() || !file.commit())
        throw Exception(Format("Não foi possível gravar o arquivo \"%s\": %s", fileName, file.errorString()));
}

} // namespace kq
