/*
 * Moves pictures between blob fields and picture boxes, and converts stored ones to JPEG.
 */
#include "forms/Pictures.h"

#include "platform/db/DataSet.h"
#include "platform/ui/PictureBox.h"

namespace kq {

void Pictures::GravaImagem(TDataSet& Tabela, const QString& Campo, const TPictureBox& ObjImage)
{
    TField* field = Tabela.FindField(Campo);
    if (!ObjImage.Empty() && field && field->IsBlob())
        field->setValue(ObjImage.Graphic());
}

void Pictures::CarregaImagem(const TDataSet& Tabela, const QString& Campo, TPictureBox& ObjImage)
{
    // Cleared before reading, so an empty field does not leave the previous row's picture on
    // display.
    ObjImage.Clear();
    const QByteArray graphic = Tabela.FieldByName(Campo).AsBytes();
    if (graphic.isEmpty())
        return;
    ObjImage.LoadFromData(graphic);
    ObjImage.setStretch(true);
}

void Pictures::ConvertBitmapToJpeg(const TDataSet& Tabela, const QString& Campo, QByteArray& aJPEG)
{
    const QByteArray graphic = Tabela.FieldByName(Campo).AsBytes();
    // A picture that is already a JPEG is decoded and encoded again too; empty bytes never reach
    // the decoder.
    aJPEG = graphic.isEmpty() ? graphic : EncodeImage(DecodeImage(graphic), "JPEG");
}

} // namespace kq
