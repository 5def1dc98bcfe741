#include "forms/Pictures.h"

#include "components/KQDataSet.h"
#include "platform/ui/PictureBox.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using PicturesTest = DatabaseTest;

TEST_F(PicturesTest, APictureKeepsItsFormatThroughTheDatabase)
{
    sql("CREATE TABLE FOTO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(9), IMAGEM BLOB SUB_TYPE 0)");
    sql("INSERT INTO FOTO (ID) VALUES (1)");
    TKQDataSet photos(nullptr, "photos", "SELECT * FROM FOTO");
    photos.Open();
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);

    TPictureBox shown;
    shown.setPicture(red);
    Pictures::CarregaImagem(photos, "IMAGEM", shown);
    EXPECT_TRUE(shown.Empty());
    EXPECT_FALSE(shown.Stretch());

    for (const char* format : {"PNG", "BMP"}) {
        TPictureBox source;
        source.LoadFromData(EncodeImage(red, format));
        photos.Edit();
        for (const char* field : {"IMAGEM", "NOME", "AUSENTE"})
            Pictures::GravaImagem(photos, field, source);
        Pictures::GravaImagem(photos, "IMAGEM", TPictureBox());
        photos.Post();
        photos.ApplyUpdates(0);
        photos.Close();
        photos.Open();

        Pictures::CarregaImagem(photos, "IMAGEM", shown);
        EXPECT_EQ(shown.Graphic(), EncodeImage(red, format));
        EXPECT_EQ(shown.Picture(), red);
        EXPECT_TRUE(shown.Stretch());
        EXPECT_TRUE(photos.FieldByName("NOME").IsNull());
    }

    QByteArray jpeg;
    Pictures::ConvertBitmapToJpeg(photos, "IMAGEM", jpeg);
    EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), red.size());
    EXPECT_THROW(shown.LoadFromData("not a picture"), Exception);
}

} // namespace
} // namespace kq::test
