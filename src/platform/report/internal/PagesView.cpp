/*
 * Lays the pages out in one column of scene coordinates and paints them from their marks as they
 * come into sight. Painting, scrolling, zooming and searching find a page through the rectangles
 * in papers_. Scrolling sets the current page from the view's position, so code that wants a
 * certain page sets it after it has scrolled. The document is held by reference and must outlive
 * the view.
 */
#include "platform/report/internal/PagesView.h"

#include <QScrollBar>

namespace kq::report {
namespace {

constexpr double Gutter = 5 * PageUnitsPerMm;

/// The line that starts at this mark, whatever the fonts of its parts; empty when none starts there.
std::pair<QString, QRectF> lineAt(const std::vector<PageMark>& marks, size_t first)
{
    if (marks[first].kind != PageMark::Text || marks[first].continuesLine)
        return {};
    std::pair line(marks[first].text, marks[first].rect);
    for (size_t next = first + 1; next < marks.size() && marks[next].continuesLine; ++next) {
        line.first += marks[next].text;
        line.second |= marks[next].rect;
    }
    return line;
}

} // namespace

PagesView::PagesView(const PreparedReport& document, QWidget* parent) : QGraphicsView(parent), document_(document)
{
    QRectF all;
    for (const PreparedPage& page : document.pages) {
        papers_ += QRectF({-page.size().width() / 2, all.bottom() + Gutter}, page.size());
        all |= papers_.last();
    }
    setScene(new QGraphicsScene(all.adjusted(-Gutter, -Gutter, Gutter, Gutter), this));
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(ScrollHandDrag);
    setZoom(1);
}

void PagesView::showPage(int page)
{
    page = std::clamp(page, 0, int(papers_.size()) - 1);
    // The bar counts view pixels, so the scene's y is scaled by the current zoom.
    verticalScrollBar()->setValue(qRound((papers_[page].top() - Gutter) * transform().m22()));
    setCurrentPage(page);
}

void PagesView::setZoom(double zoom)
{
    // Kept aside because a new transform can scroll the view, and scrollContentsBy would then
    // change currentPage_.
    const int page = currentPage_;
    setTransform(QTransform::fromScale(zoom * pixelsPerUnit(), zoom * pixelsPerUnit()));
    showPage(page);
}

double PagesView::zoomToFit(bool wholePage) const
{
    // Room for the vertical bar is set aside whether it shows or not: 1000 pixels less a bar of
    // 20, over a paper of 490, gives 2.
    const QSizeF paper = (papers_[currentPage_].size() + QSizeF(2 * Gutter, 2 * Gutter)) * pixelsPerUnit();
    const double across = (maximumViewportSize().width() - verticalScrollBar()->sizeHint().width()) / paper.width();
    return wholePage ? std::min(across, maximumViewportSize().height() / paper.height()) : across;
}

bool PagesView::findNext(const QString& words)
{
    const int pages = int(papers_.size());
    const int startPage = currentPage_;
    const int startMark = foundPage_ == currentPage_ ? foundMark_ + 1 : 0;
    highlight_ = {};
    viewport()->update();
    // One step more than there are pages: the last one searches the start page again from its
    // first mark, so a match before the start, or the same one, is found.
    for (int step = 0; step <= pages; ++step) {
        const int page = (startPage + step) % pages;
        const std::vector<PageMark>& marks = document_.pages[page].marks;
        for (int mark = step == 0 ? startMark : 0; mark < std::ssize(marks); ++mark) {
            const auto [text, rect] = lineAt(marks, mark);
            if (!text.contains(words, Qt::CaseInsensitive))
                continue;
            foundPage_ = page;
            foundMark_ = mark;
            highlight_ = rect.translated(papers_[page].topLeft());
            // May scroll and so pick another current page; setCurrentPage then puts it right, and
            // the next search goes on after this mark.
            ensureVisible(highlight_);
            setCurrentPage(page);
            return true;
        }
    }
    return false;
}

void PagesView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    painter->fillRect(exposed, Qt::gray);
    for (int page = 0; page < papers_.size(); ++page) {
        if (!papers_[page].intersects(exposed))
            continue;
        painter->save();
        painter->fillRect(papers_[page], Qt::white);
        painter->translate(papers_[page].topLeft());
        document_.paint(*painter, document_.pages[page]);
        painter->restore();
    }
    painter->fillRect(highlight_, QColor(255, 210, 0, 110));
}

void PagesView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    const double y = mapToScene(0, viewport()->height() / 3).y();
    // The first paper whose bottom is not above y, a third down the view. In a gap that is the
    // next page; past the end the last one is taken.
    const auto below = std::ranges::lower_bound(papers_, y, {}, &QRectF::bottom);
    setCurrentPage(int(std::min<qsizetype>(below - papers_.begin(), papers_.size() - 1)));
}

void PagesView::setCurrentPage(int page)
{
    if (std::exchange(currentPage_, page) != page)
        emit currentPageChanged(page);
}

} // namespace kq::report
