#pragma once

#include <QString>

namespace kq {

/// The running program's file. Its name tells the module; settings and logs lie beside it.
class Program {
public:
    static QString ExeName();
    /// Makes the package behave as if the program were that file. Empty brings back the real one.
    static void setExeName(const QString& path);

    /// A file of that name in the program's folder.
    static QString fileBeside(const QString& name);
    /// The program's path with the extension replaced: ".log" gives /opt/kq/KQEstoque.log.
    static QString withExtension(const QString& ending);
};

} // namespace kq
