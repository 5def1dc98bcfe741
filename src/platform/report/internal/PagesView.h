#pragma once

#include "platform/report/PreparedReport.h"

#include <QGraphicsView>

namespace kq::report {

/// A report's pages, one under another. Unlike QPrintPreviewWidget it paints only the pages in sight, so a long report
/// opens at once, and it can point at a text.
class PagesView : public QGraphicsView {
    Q_OBJECT

public:
    PagesView(const PreparedReport& document, QWidget* parent);

    /// Counted from 0.
    int currentPage() const { return currentPage_; }
    void showPage(int page);

    /// 1 is the paper's own size.
    void setZoom(double zoom);
    double zoomToFit(bool wholePage) const;

    /// Marks and shows the next text that holds the words, in any case, going round at the end.
    bool findNext(const QString& words);

signals:
    void currentPageChanged(int page);

protected:
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerUnit() const { return double(logicalDpiX()) / PageUnitsPerInch; }
    void setCurrentPage(int page);

    const PreparedReport& document_;
    QList<QRectF> papers_;
    int currentPage_ = 0;
    int foundPage_ = -1;
    int foundMark_ = -1;
    QRectF highlight_;
};

} // namespace kq::report
