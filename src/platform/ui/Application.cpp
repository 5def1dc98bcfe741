#include "platform/ui/Application.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Images.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QTranslator>

namespace kq {
namespace {

bool terminated = false;
int runningOperations = 0;
int unpumped = 0; ///< Unpumped objects alive

struct IdleAction {
    QPointer<QObject> context;
    std::function<void()> action;
};
std::vector<IdleAction> idleActions;

// deleteLater will not do: Qt frees the object as soon as the nested processEvents that asked for it goes on.
void runIdleActions()
{
    if (runningOperations > 0)
        return;                                      // the last one to end calls again
    if (QThread::currentThread()->loopLevel() > 1) { // under a dialog or a menu of Qt's own
        constexpr int retryDelay = 50;
        return QTimer::singleShot(retryDelay, qApp, runIdleActions);
    }
    for (const IdleAction& idle : std::exchange(idleActions, {}))
        if (idle.context)
            Application::Guard(idle.action);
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
    QPalette colors = QApplication::setStyle("Fusion")->standardPalette();
    colors.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50)); // records are viewed disabled
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        colors.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(colors);
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(StandardImage(TImage::Add));
    const QStringList face{"Liberation Sans", "Arial"};
    QApplication::setFont(QFont(face, 9));
    // Where a window asks for Tahoma and it is missing, the system's nearest face would not match the others.
    QFont::insertSubstitutions("Tahoma", face);
}

Application::Operation::Operation()
{
    ++runningOperations;
}

Application::Operation::~Operation()
{
    if (--runningOperations == 0 && !idleActions.empty())
        QTimer::singleShot(0, qApp, runIdleActions);
}

void Application::WhenIdle(QObject* context, std::function<void()> action)
{
    const Operation running;
    idleActions.push_back({context, std::move(action)});
}

void Application::ProcessMessages()
{
    const Operation running;
    if (QCoreApplication::instance() && unpumped == 0)
        QCoreApplication::processEvents();
}

Application::Unpumped::Unpumped()
{
    ++unpumped;
}

Application::Unpumped::~Unpumped()
{
    --unpumped;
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
