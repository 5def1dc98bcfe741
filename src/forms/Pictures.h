#pragma once

#include <QString>

namespace kq {

class TDataSet;
class TPictureBox;

/// Pictures kept in blob fields.
class Pictures {
public:
    /// Into the row being edited, in the picture's own format. Does nothing for an empty image, or for a field that is
    /// missing or no blob.
    static void GravaImagem(TDataSet& Tabela, const QString& Campo, const TPictureBox& ObjImage);
    /// An empty field leaves the image empty; a picture is shown stretched.
    static void CarregaImagem(const TDataSet& Tabela, const QString& Campo, TPictureBox& ObjImage);
    /// `aJPEG` receives the bytes of a JPEG file, none for an empty field.
    static void ConvertBitmapToJpeg(const TDataSet& Tabela, const QString& Campo, QByteArray& aJPEG);
    /// Does nothing; module programs still call it.
    static void CarregaLogo(TPictureBox& /*ObjImage*/) {}
};

} // namespace kq
