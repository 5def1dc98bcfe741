#include "forms/uSobreModelo.h"

#include "platform/ui/LinkLabel.h"
#include "platform/ui/PictureBox.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QScopeGuard>

namespace kq::test {

/// Takes the place of the mail client and the browser.
class OpenedLinks : public QObject {
    Q_OBJECT

public:
    OpenedLinks()
    {
        for (const char* scheme : {"mailto", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedLinks() override
    {
        for (const char* scheme : {"mailto", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void open(const QUrl& url) { links << url.toString(); }

    QStringList links;
};

using AboutBoxTest = WithWindows<SandboxTest>;

TEST_F(AboutBoxTest, ShowsTheInstallationsVendorAndOpensItsLinks)
{
    QImage logo(3, 5, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    logo.save(path("logo.png"));
    InstallationSettings::write("Fornecedor",
                                {{"Nome", "Saúde & Dados"}, {"Site", "sd.example"}, {"Logotipo", "logo.png"}});
    QCoreApplication::setApplicationVersion("2015.0.2.123");
    const auto restoreVersion = qScopeGuard([] { QCoreApplication::setApplicationVersion({}); });

    auto* about = CreateForm<TfrmSobreModelo>(nullptr);
    about->Show();
    Settle();
    EXPECT_EQ(about->Label1->text(), "Saúde & Dados");
    EXPECT_EQ(about->Label7->text(), "2015.0.2.123");
    EXPECT_EQ(about->Image1->Picture(), logo);
    EXPECT_THAT(ClippedIn(about), IsEmpty());

    const auto colourAfter = [](QEvent::Type type, QWidget* label) {
        QEnterEvent enter({}, {}, {});
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, type == QEvent::Enter ? &enter : &leave);
        return label->palette().color(QPalette::WindowText);
    };
    const QColor plain = about->palette().color(QPalette::WindowText);
    EXPECT_EQ(colourAfter(QEvent::Enter, about->Label5), Qt::blue);
    EXPECT_EQ(colourAfter(QEvent::Leave, about->Label5), plain);
    EXPECT_EQ(colourAfter(QEvent::Enter, about->Label2), plain);

    OpenedLinks opened;
    Click(about->Label4);
    Click(about->Label5);
    EXPECT_THAT(opened.links, ElementsAre("mailto:suporte@fornecedor.example", "https://sd.example"));
}

} // namespace kq::test

#include "AboutBoxTest.moc"
