#include "platform/ui/Application.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDebug>

namespace kq {
namespace {

bool terminated = false;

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

void Application::ProcessMessages()
{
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
