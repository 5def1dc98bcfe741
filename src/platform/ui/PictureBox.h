#pragma once

#include <QImage>
#include <QWidget>

namespace kq {

/// Shows a picture, and remembers it in the format in which it came.
class TPictureBox : public QWidget {
public:
    using QWidget::QWidget;

    const QImage& Picture() const { return picture_; }
    /// The picture as a file: the bytes that were loaded, or a bitmap for a picture that was drawn.
    QByteArray Graphic() const;
    bool Empty() const { return picture_.isNull(); }

    void setPicture(const QImage& picture);
    // These two throw Exception, and change nothing, for what is not a picture.
    void LoadFromData(const QByteArray& graphic);
    void LoadFromFile(const QString& fileName);
    void Clear() { setPicture({}); }

    /// Fills the widget with the picture, which is otherwise centred at its own size.
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QByteArray graphic_;
    bool stretch_ = false;
};

/// `format` is "BMP", "JPEG" or "PNG". Empty for an empty picture.
QByteArray EncodeImage(const QImage& picture, const char* format);
/// Reads any common format. Throws Exception for what is not a picture.
QImage DecodeImage(const QByteArray& graphic);

} // namespace kq
