#include "platform/system/FileReplacement.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kq {
namespace {

[[noreturn]] void fail(const QString& what, const QString& why)
{
    throw Exception(Format("Não foi possível %s: %s", what, why));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// A rename is only lasting once the folder that holds the name is on the disk too.
void syncFolder(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

void ReplaceFile(const QString& target, const QByteArray& contents, const QString& backup)
{
    const QFileInfo info(target);
    const QFile::Permissions mode = QFile::permissions(target);

    QTemporaryFile replacement(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    if (!replacement.open())
        fail("criar um arquivo em " + info.absolutePath(), replacement.errorString());
    if (replacement.write(contents) != contents.size() || !replacement.flush())
        fail("gravar " + replacement.fileName(), replacement.errorString());
    if (!replacement.setPermissions(mode))
        fail("dar a " + replacement.fileName() + " as permissões de " + target, replacement.errorString());
    if (::fsync(replacement.handle()) != 0)
        fail("gravar " + replacement.fileName() + " no disco", systemError());
    replacement.close();

    // The backup is a second name of the former file, so that there is never a moment without one at `target`.
    QFile::remove(backup);
    const QByteArray from = QFile::encodeName(info.absoluteFilePath());
    if (::link(from.constData(), QFile::encodeName(backup).constData()) != 0 &&
        !(QFile::copy(target, backup) && QFile::setPermissions(backup, mode)))
        fail("guardar a cópia " + backup, systemError());

    if (::rename(QFile::encodeName(replacement.fileName()).constData(), from.constData()) != 0)
        fail("substituir " + target, systemError());
    replacement.setAutoRemove(false);
    syncFolder(info.absolutePath());
}

} // namespace kq
