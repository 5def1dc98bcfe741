#include "platform/ui/PictureBox.h"

#include "platform/core/Errors.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

namespace kq {

QByteArray TPictureBox::Graphic() const
{
    return graphic_.isEmpty() ? EncodeImage(picture_, "BMP") : graphic_;
}

void TPictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    graphic_.clear();
    updateGeometry();
    update();
}

void TPictureBox::LoadFromData(const QByteArray& graphic)
{
    setPicture(DecodeImage(graphic));
    graphic_ = graphic;
}

void TPictureBox::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Não foi possível abrir a imagem " + fileName);
    LoadFromData(file.readAll());
}

void TPictureBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QRect target = stretch_ ? rect() : picture_.rect();
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

QByteArray EncodeImage(const QImage& picture, const char* format)
{
    QBuffer file;
    if (!picture.isNull() && !picture.save(&file, format))
        throw Exception(QString("Não foi possível gravar a imagem no formato ") + format);
    return file.data();
}

QImage DecodeImage(const QByteArray& graphic)
{
    const QImage picture = QImage::fromData(graphic);
    if (picture.isNull())
        throw Exception("A imagem não é válida");
    return picture;
}

} // namespace kq
