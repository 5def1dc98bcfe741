/*
 * Builds a small window, centred on the desktop, whose one centred label tells the user that the
 * system is loading; it handles no events.
 */
#include "forms/uSplashScreen.h"

#include "platform/ui/Layouts.h"

#include <QLabel>

namespace kq {

TfrmSplashScreen::TfrmSplashScreen(QWidget* owner) : TForm(owner, "frmSplashScreen")
{
    setCaption("Carregando...");
    setClientSize(503, 130);
    Position = poDesktopCenter;

    auto* notice = new QLabel("Carregando o sistema...");
    notice->setFont(QFont("Tahoma", 15)); // 20 pixels at 96 dpi
    notice->setAlignment(Qt::AlignCenter);
    setLayout(VBox({notice}));
}

} // namespace kq
