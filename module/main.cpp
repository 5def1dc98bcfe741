// A module program that hosts the package and holds no business rule of its own.

#include "MainWindow.h"
#include "Tour.h"
#include "components/Vendor.h"
#include "forms/uSplashScreen.h"
#include "platform/system/Program.h"
#include "platform/ui/Application.h"
#include "session/Uconecta.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

using namespace kq;

namespace {

/// Without a display, Qt remarks on every window that it cannot raise or size.
void printWarning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        std::cerr << text.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before the application object, so that remarks made while Qt starts pass through
    // it too.
    qInstallMessageHandler(printWarning);
    QApplication application(argc, argv);
    Application::SetUp();
    QApplication::setApplicationVersion(KQ_VERSION);
    QApplication::setWindowIcon(QPixmap::fromImage(Vendor::current().logo({64, 64})));
    // Otherwise Qt would end the event loop whenever the last visible window closes, even if that
    // is only a passing one.
    QApplication::setQuitOnLastWindowClosed(false);

    const QCommandLineOption tour("roteiro", "Executa as opções de menu que não pedem digitação e encerra.");
    const QCommandLineOption printouts("impressos", "Pasta dos impressos.", "pasta", Program::fileBeside("printouts"));
    QCommandLineParser commandLine;
    commandLine.addHelpOption();
    commandLine.addOptions({tour, printouts});
    // Ends the program itself after the help text or an unknown option, so it comes before any
    // window or connection.
    commandLine.process(application);

    std::unique_ptr<TForm> splash(CreateForm<TfrmSplashScreen>(nullptr));
    splash->Show();
    // The event loop is not running yet; without this call the splash screen would not be painted.
    Application::ProcessMessages();

    // Declared before the main window, so that it is destroyed after it.
    TFrmConecta dataModule;
    std::unique_ptr<host::MainWindow> window;
    // An exception in the constructor makes Guard answer false and leaves the window null, so
    // there is nothing to show.
    if (!Application::Guard([&] { window.reset(CreateForm<host::MainWindow>(nullptr, commandLine.value(printouts))); }))
        return EXIT_FAILURE;
    window->Show();
    splash.reset();

    // The tour handles events by itself and never enters exec(); its result becomes the exit code,
    // which a script can test.
    if (commandLine.isSet(tour))
        return host::RunTour(*window) ? EXIT_SUCCESS : EXIT_FAILURE;
    return QApplication::exec();
}
