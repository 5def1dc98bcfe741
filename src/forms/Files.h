#pragma once

#include <QString>

class QWidget;

namespace kq {

/// Folders, paths and shared libraries. Both "\" and "/" part a path.
class Files {
public:
    /// By CSIDL number, with a delimiter at the end; "" for a folder that this system does not have.
    static QString GetSpecialFolders(int SpecialFolder);
    static QString GetdesktopDirectory();
    static QString GetWindowsSystem32Dir();

    /// Up to and including the last delimiter or colon.
    static QString ExtractFilePath(const QString& FileName);
    /// Appends the delimiter that the path already uses, "\" when it has none.
    static QString IncludePathDelimiter(const QString& Dir);

    /// Deletes a folder with its contents, or a file, for good and without asking; a link is removed, not followed.
    /// Leaves alone an empty path, a root, a path that ends in "." or ".." and one of over 256 characters.
    /// A failure is shown in a box.
    static void DeleteDir(QWidget* hHandle, const QString& sPath);

    /// The library stays loaded, so the pointer stays valid.
    static bool ExisteFuncaoNaDLL(const QString& DLLName, const QString& FunctionName, void*& Ponteiro);
};

} // namespace kq
