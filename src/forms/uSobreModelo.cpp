/*
 * Shows who supplies the program and which version is running, with a mail and a site label that
 * open in the system's own programs. The constructor builds an empty layout, and FormCreate fills
 * it from the current vendor and the version of the executable. An event filter on the two links
 * recolours them under the mouse.
 */
#include "forms/uSobreModelo.h"

#include "components/KQUpdateExe.h"
#include "components/Vendor.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/PictureBox.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>

namespace kq {

TfrmSobreModelo::TfrmSobreModelo(QWidget* owner)
    : TForm(owner, "frmSobreModelo"), Image1(new TPictureBox(this)), Label1(new QLabel), Label2(new QLabel),
      Label3(new QLabel), Label4(new TLinkLabel), Label5(new TLinkLabel),
      Label6(new QLabel("Versão atual do sistema:")), Label7(new QLabel)
{
    setCaption("Sobre");
    // CustomizeWindowHint drops the default title bar buttons, so only those listed remain and
    // there is no minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setClientSize(352, 176);
    Position = poDesktopCenter;
    KeyPreview = true;

    // The size is fixed here because FormCreate asks for a logo of exactly this size.
    Image1->setFixedSize(Scaled(*this, 88), Scaled(*this, 154));
    Image1->setStretch(true);
    for (QLabel* label : std::initializer_list<QLabel*>{Label1, Label2, Label3, Label4, Label5, Label6, Label7}) {
        // Vendor texts are shown literally, even if they contain something that looks like markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
    }
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label7->setFont(bold);
    Label4->OnClick = [this] { Label4Click(); };
    Label5->OnClick = [this] { Label5Click(); };
    Label4->installEventFilter(this);
    Label5->installEventFilter(this);

    // The labels were created without a parent; the layout hands them to the window, which then
    // frees them.
    setLayout(
        HBox({Image1, VBox({Label1, Stretch, Label2, Label3, Stretch, Label4, Label5, Stretch, Label6, Label7})}));
}

void TfrmSobreModelo::FormCreate()
{
    const Vendor vendor = Vendor::current();
    Image1->setPicture(vendor.logo(Image1->size()));
    Label1->setText(vendor.name);
    Label2->setText(vendor.telephone);
    Label3->setText(vendor.town);
    Label4->setText(vendor.mail);
    Label5->setText(vendor.site);
    Label7->setText(TKQUpdateExe::FormatVersion(TKQUpdateExe::VersionMyApplication()));
}

void TfrmSobreModelo::FormKeyDown(int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape)
        Close();
}

void TfrmSobreModelo::Label4Click()
{
    // The label's text is itself the address, so nothing else may be added to it.
    QDesktopServices::openUrl(QUrl("mailto:" + Label4->text()));
}

void TfrmSobreModelo::Label5Click()
{
    const QString site = Label5->text();
    QDesktopServices::openUrl(QUrl(site.contains("://") ? site : "https://" + site));
}

void TfrmSobreModelo::ChangeColor(QWidget* Sender, QEvent::Type Msg)
{
    const QColor underMouse = qobject_cast<QCheckBox*>(Sender) ? Qt::red : Qt::blue;
    QPalette colours = Sender->palette();
    // On leaving, the colour comes from the window's palette, since the label's own was
    // overwritten on entering.
    colours.setColor(QPalette::WindowText, Msg == QEvent::Enter ? underMouse : palette().color(QPalette::WindowText));
    Sender->setPalette(colours);
}

bool TfrmSobreModelo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        ChangeColor(static_cast<QWidget*>(watched), event->type());
    // The event is only observed, so the inherited filter still decides whether it goes on to the
    // label.
    return TForm::eventFilter(watched, event);
}

} // namespace kq
