#include "platform/system/FileReplacement.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kq {
namespace {

[[noreturn]] void fail(const QString& what, const QString& why)
{
    throw Exception(Format("Não foi possível %s: %s", what, why));
}

QString systemError(int error = errno)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// A rename is only lasting once the folder that holds the name is on the disk too.
void syncFolder(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

/// Writes all of `contents`, or says how far it got and why it stopped: a full disk or a file-size limit stops a
/// write part of the way.
void writeAll(QTemporaryFile& file, const QByteArray& contents)
{
    qsizetype written = 0;
    while (written < contents.size()) {
        const ssize_t now = ::write(file.handle(), contents.constData() + written, size_t(contents.size() - written));
        const int error = errno;
        if (now < 0 && error == EINTR)
            continue;
        if (now <= 0)
            fail("gravar " + file.fileName(),
                 Format("%s (gravados %d de %d bytes)", now < 0 ? systemError(error) : "nada foi gravado", written,
                        contents.size()));
        written += now;
    }
    if (::fsync(file.handle()) != 0)
        fail("gravar " + file.fileName() + " no disco", systemError());
}

/// Writes the new contents beside `target`, calls `beforeRename` and renames them over it.
template <typename BeforeRename>
void writeBeside(const QString& target, const QByteArray& contents, QFile::Permissions mode,
                 const BeforeRename& beforeRename)
{
    const QFileInfo info(target);
    QTemporaryFile replacement(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    if (!replacement.open())
        fail("criar um arquivo em " + info.absolutePath(), replacement.errorString());
    if (!replacement.setPermissions(mode))
        fail("dar a " + replacement.fileName() + " as permissões de " + target, replacement.errorString());
    writeAll(replacement, contents);
    replacement.close();

    beforeRename();
    if (::rename(QFile::encodeName(replacement.fileName()).constData(),
                 QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        fail("substituir " + target, systemError());
    replacement.setAutoRemove(false);
    syncFolder(info.absolutePath());
}

} // namespace

void ReplaceFile(const QString& target, const QByteArray& contents, const QString& backup)
{
    const QFile::Permissions mode = QFile::permissions(target);
    writeBeside(target, contents, mode, [&] {
        // The backup is a second name of the former file, so that there is never a moment without one at `target`.
        QFile::remove(backup);
        if (::link(QFile::encodeName(QFileInfo(target).absoluteFilePath()).constData(),
                   QFile::encodeName(backup).constData()) != 0 &&
            !(QFile::copy(target, backup) && QFile::setPermissions(backup, mode)))
            fail("guardar a cópia " + backup, systemError());
    });
}

void WriteFileWhole(const QString& target, const QByteArray& contents, QFile::Permissions mode)
{
    writeBeside(target, contents, mode, [] {});
}

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds wait)
    : name_(QDir::cleanPath(folder + "/.kqatualizacao.lock"))
{
    // Without blocking, so that a FIFO put in its place cannot hold the opening.
    handle_ = ::open(QFile::encodeName(name_).constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                     S_IRUSR | S_IWUSR);
    if (handle_ < 0)
        fail("abrir " + name_, systemError());
    const auto refuse = [&](const QString& why) {
        ::close(handle_);
        fail("usar " + name_, why);
    };
    struct stat status {};
    if (::fstat(handle_, &status) != 0)
        refuse(systemError());
    if (!S_ISREG(status.st_mode))
        refuse("não é um arquivo comum");
    if (status.st_uid != ::geteuid())
        refuse("o arquivo pertence a outro usuário, que poderia bloquear a pasta");
    // Earlier versions let everyone open it. Whoever did so may still hold it; the wait is bounded for that too.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) && ::fchmod(handle_, S_IRUSR | S_IWUSR) != 0)
        refuse(systemError());

    const QDeadlineTimer deadline(wait);
    while (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK)
            refuse(systemError(error));
        if (deadline.hasExpired())
            return;
        QThread::msleep(20);
    }
    held_ = true;
}

FolderLock::~FolderLock()
{
    ::close(handle_); // lets go of the lock
}

} // namespace kq
