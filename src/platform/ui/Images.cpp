#include "platform/ui/Images.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <variant>

namespace kq {
namespace {

// Drawn on 16 by 16 units.
using Drawing = void (*)(QPainter&);

void magnifier(QPainter& painter)
{
    painter.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    painter.drawLine(QLineF(9.8, 9.8, 14, 14));
}

void pencil(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{2, 14}, {3, 10}, {11, 2}, {14, 5}, {6, 13}}));
}

void plus(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x2E, 0x8B, 0x3D), 3));
    painter.drawLines({QLineF(8, 3.5, 8, 12.5), QLineF(3.5, 8, 12.5, 8)});
}

void printer(QPainter& painter)
{
    painter.drawRect(QRectF(4.5, 1.5, 7, 4));
    painter.fillRect(QRectF(1, 5.5, 14, 6.5), painter.pen().color());
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// In the order of TImage.
const std::variant<QStyle::StandardPixmap, Drawing> sources[] = {
    QStyle::SP_DialogSaveButton,
    QStyle::SP_TrashIcon,
    QStyle::SP_DialogApplyButton,
    QStyle::SP_DialogCancelButton,
    QStyle::SP_DialogCloseButton,
    magnifier,
    pencil,
    plus,
    printer,
    QStyle::SP_FileIcon,
    QStyle::SP_DialogOpenButton,
    QStyle::SP_BrowserReload,
    QStyle::SP_ArrowBack,
    QStyle::SP_DialogHelpButton,
    QStyle::SP_DialogYesButton,
    QStyle::SP_DialogNoButton,
    QStyle::SP_MediaSkipBackward,
    QStyle::SP_MediaSeekBackward,
    QStyle::SP_MediaSeekForward,
    QStyle::SP_MediaSkipForward,
    QStyle::SP_ArrowUp,
    QStyle::SP_ArrowDown,
    QStyle::SP_MessageBoxInformation,
    QStyle::SP_MessageBoxWarning,
    QStyle::SP_MessageBoxCritical,
    QStyle::SP_MessageBoxQuestion,
    QStyle::SP_DirIcon,
    QStyle::SP_FileDialogListView,
    QStyle::SP_FileDialogDetailedView,
    QStyle::SP_ComputerIcon,
    QStyle::SP_DriveNetIcon,
};
static_assert(std::size(sources) == std::size_t(TImage::Network) + 1);

QIcon drawn(Drawing drawing)
{
    constexpr int scale = 4;
    QPixmap picture(16 * scale, 16 * scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(0x2F, 0x4B, 0x7C), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawing(painter);
    painter.end();
    return picture;
}

} // namespace

QIcon StandardImage(TImage image)
{
    if (image == TImage::None)
        return {};
    const auto& source = sources[int(image)];
    if (const Drawing* drawing = std::get_if<Drawing>(&source))
        return drawn(*drawing);
    return QApplication::style()->standardIcon(std::get<QStyle::StandardPixmap>(source));
}

QList<QIcon> StandardImages()
{
    QList<QIcon> images;
    for (int i = 0; i < std::ssize(sources); ++i)
        images << StandardImage(TImage(i));
    return images;
}

} // namespace kq
