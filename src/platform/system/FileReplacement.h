#pragma once

#include <QString>

namespace kq {

/// Puts `contents` in the place of the file `target`, which keeps its mode, and leaves its former contents under the
/// name `backup`. The new contents are written under a temporary name beside it and reach the disk before one rename
/// puts them in place, so that `target` is always whole: old until the rename, new after it. A failure throws
/// Exception and leaves `target` as it was.
void ReplaceFile(const QString& target, const QByteArray& contents, const QString& backup);

} // namespace kq
