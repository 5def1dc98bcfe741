#pragma once

#include <QFile>
#include <QString>

#include <chrono>

namespace kq {

/// Puts `contents` in the place of the file `target`, which keeps its mode, and leaves its former contents under the
/// name `backup`. The new contents are written under a temporary name beside it and reach the disk before one rename
/// puts them in place, so that `target` is always whole: old until the rename, new after it. A failure throws
/// Exception, in the system's words, and leaves `target` as it was.
void ReplaceFile(const QString& target, const QByteArray& contents, const QString& backup);

/// The same for a file that may not exist yet, without a backup; it gets `mode`. A link at `target` is replaced, not
/// written through.
void WriteFileWhole(const QString& target, const QByteArray& contents, QFile::Permissions mode);

/// The exclusive lock of a folder, on a hidden file in it that only this user may open, so that nobody else can hold
/// it: another process of this user locks the same way. It waits at most `wait` while another holds it, and is then
/// not held. Throws Exception when the file cannot be opened, is no plain file or is another user's.
class FolderLock {
public:
    FolderLock(const QString& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    QString fileName() const { return name_; }

private:
    QString name_;
    int handle_ = -1;
    bool held_ = false;
};

} // namespace kq
