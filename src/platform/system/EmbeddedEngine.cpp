#include "platform/system/EmbeddedEngine.h"

#include <QDir>
#include <QStandardPaths>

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

} // namespace kq
