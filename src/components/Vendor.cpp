/*
 * Reads the supplier's details from the installation settings, each key on its own, so that one
 * missing value leaves the others as configured. The logo comes from the configured file or is
 * drawn here.
 */
#include "components/Vendor.h"

#include "components/Installation.h"
#include "platform/core/Errors.h"
#include "platform/system/Program.h"

#include <QPainter>

namespace kq {
namespace {

/// Unreadable settings are reported when connecting, and must not keep the main window from opening.
QString setting(const char* key, const QString& fallback)
{
    try {
        const QString value = InstallationSettings::read("Fornecedor", key);
        // A key that is present but empty counts as not set.
        return value.isEmpty() ? fallback : value;
    } catch (const Exception&) {
        return fallback;
    }
}

// A white cross made of two bars around one centre. A size of 100 x 50 gives arms of 50 * 3 / 5 =
// 30 pixels, 10 thick.
QImage emblem(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x1F6F78));
    const int arm = std::min(size.width(), size.height()) * 3 / 5;
    QPainter painter(&image);
    for (QRect bar : {QRect(0, 0, arm, arm / 3), QRect(0, 0, arm / 3, arm)}) {
        bar.moveCenter(image.rect().center());
        painter.fillRect(bar, Qt::white);
    }
    return image;
}

} // namespace

Vendor Vendor::current()
{
    return {.name = setting("Nome", "Sistemas Hospitalares Exemplo"),
            .telephone = setting("Telefone", "(00) 0000-0000"),
            .town = setting("Cidade", "Cidade Exemplo - BR"),
            .mail = setting("Email", "suporte@fornecedor.example"),
            .site = setting("Site", "www.fornecedor.example"),
            .logoFile = setting("Logotipo", {}),
            .idleHint = setting("Rodape", "Sistema de gestão hospitalar")};
}

QImage Vendor::logo(QSize size) const
{
    // A file that cannot be loaded leaves the image null, which leads to the emblem. A loaded
    // picture keeps its own dimensions, whatever `size` asks for.
    const QImage picture = logoFile.isEmpty() ? QImage() : QImage(Program::fileBeside(logoFile));
    return picture.isNull() ? emblem(size) : picture;
}

} // namespace kq
