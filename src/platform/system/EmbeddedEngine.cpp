#include "platform/system/EmbeddedEngine.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

namespace kq {

void PrepareEmbeddedEngine()
{
    if (geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kq-firebird";
    if (QDir().mkpath(folder))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

void KeepingSignalHandlers(const std::function<void()>& connect)
{
    struct sigaction onInterrupt, onTerminate;
    sigaction(SIGINT, nullptr, &onInterrupt);
    sigaction(SIGTERM, nullptr, &onTerminate);
    const auto restore = qScopeGuard([&] {
        sigaction(SIGINT, &onInterrupt, nullptr);
        sigaction(SIGTERM, &onTerminate, nullptr);
    });
    connect();
}

} // namespace kq
