#pragma once

#include <QFile>
#include <QString>

namespace kq {

/// Puts `contents` in the place of the file `target`, which keeps its mode, and leaves its former contents under the
/// name `backup`. The new contents are written under a temporary name beside it and reach the disk before one rename
/// puts them in place, so that `target` is always whole: old until the rename, new after it. A failure throws
/// Exception, in the system's words, and leaves `target` as it was.
void ReplaceFile(const QString& target, const QByteArray& contents, const QString& backup);

/// The same for a file that may not exist yet, without a backup; it gets `mode`. A link at `target` is replaced, not
/// written through.
void WriteFileWhole(const QString& target, const QByteArray& contents, QFile::Permissions mode);

/// The exclusive lock of a folder, held while it lives, on a hidden file in it that another process locks the same
/// way: it waits until that process lets go or ends. Throws Exception when the file cannot be opened.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int handle_ = -1;
};

} // namespace kq
