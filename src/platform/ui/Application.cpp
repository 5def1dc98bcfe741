#include "platform/ui/Application.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QTranslator>

namespace kq {
namespace {

bool terminated = false;
int runningOperations = 0;

// deleteLater will not do: Qt frees the object as soon as the nested processEvents that asked for it goes on.
void runWhenIdle(QObject* context, std::function<void()> action, int delay)
{
    QTimer::singleShot(delay, context, [context, action = std::move(action)] {
        constexpr int retryDelay = 20;
        if (runningOperations > 0 || QThread::currentThread()->loopLevel() > 1)
            runWhenIdle(context, action, retryDelay);
        else
            Application::Guard(action);
    });
}

void report(const std::exception& error) noexcept
{
    try {
        if (Application::OnException)
            Application::OnException(error);
        else
            Dialogs::Error(MessageOf(error));
    } catch (const std::exception& failure) {
        qWarning() << error.what() << failure.what();
    }
}

} // namespace

void Application::SetUp()
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* texts = new QTranslator(qApp);
    if (texts->load(brazil, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(texts);
    // The windows choose light backgrounds of their own, which a dark desktop theme would make unreadable.
    QApplication::setPalette(QApplication::setStyle("Fusion")->standardPalette());
    QApplication::setFont(QFont(QStringList{"Liberation Sans", "Arial"}, 9));
}

Application::Operation::Operation()
{
    ++runningOperations;
}

Application::Operation::~Operation()
{
    --runningOperations;
}

void Application::WhenIdle(QObject* context, std::function<void()> action)
{
    runWhenIdle(context, std::move(action), 0);
}

void Application::ProcessMessages()
{
    const Operation running;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void Application::Terminate()
{
    terminated = true;
    QCoreApplication::exit();
}

bool Application::Terminated()
{
    return terminated;
}

void Application::Revive()
{
    terminated = false;
}

bool Application::Guard(const std::function<void()>& handler) noexcept
{
    const Operation running;
    try {
        handler();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        report(error);
    }
    return false;
}

} // namespace kq
