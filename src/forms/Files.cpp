/*
 * Finds system folders, takes paths apart, deletes files and folders, and looks up functions in
 * libraries.
 */
#include "forms/Files.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/system/Folders.h"
#include "platform/ui/Dialogs.h"

#include <QLibrary>

#include <filesystem>

namespace kq {
namespace {

constexpr int SharedDesktopId = 25;
constexpr int LongestDeletablePath = 256;

/// -1 when there is none.
qsizetype lastDelimiter(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

bool endsInDelimiter(const QString& path)
{
    return path.endsWith('/') || path.endsWith('\\');
}

} // namespace

QString Files::GetSpecialFolders(int SpecialFolder)
{
    // The qualifier is needed because the parameter hides the function of the same name.
    const QString folder = kq::SpecialFolder(SpecialFolder);
    // An empty result stays empty, since a delimiter alone would read as a root.
    return folder.isEmpty() ? folder : IncludePathDelimiter(folder);
}

QString Files::GetdesktopDirectory()
{
    return GetSpecialFolders(SharedDesktopId);
}

QString Files::GetWindowsSystem32Dir()
{
    return IncludePathDelimiter(SystemFolder());
}

QString Files::ExtractFilePath(const QString& FileName)
{
    // With neither delimiter nor colon, -1 + 1 takes nothing and the result is empty; "C:file.txt"
    // gives "C:".
    return FileName.left(std::max(lastDelimiter(FileName), FileName.lastIndexOf(':')) + 1);
}

QString Files::IncludePathDelimiter(const QString& Dir)
{
    return WithPathDelimiter(Dir);
}

void Files::DeleteDir(QWidget*, const QString& sPath)
{
    // With a delimiter at its end, the name of a link would mean the folder behind it.
    QString path = sPath;
    while (endsInDelimiter(path))
        path.chop(1);
    // This is how a root is recognised: "C:\" was cut to "C:", which is all path and leaves no
    // name. The names "." and ".." would delete the current or the parent folder.
    const QString name = path.mid(ExtractFilePath(path).size());
    if (IsBlank(name) || name == "." || name == ".." || sPath.contains(QChar()) || sPath.size() > LongestDeletablePath)
        return;

    std::error_code error;
    // With the error argument a failure is reported instead of thrown; part of the contents may be
    // gone by then.
    std::filesystem::remove_all(path.toStdU16String(), error);
    if (error)
        Dialogs::Warning(Format("Não foi possível excluir '%s':\r\n%s", sPath, qt_error_string(error.value())));
}

bool Files::ExisteFuncaoNaDLL(const QString& DLLName, const QString& FunctionName, void*& Ponteiro)
{
    // Null both when the library cannot be loaded and when it lacks the function, so the caller
    // cannot tell which.
    Ponteiro = reinterpret_cast<void*>(QLibrary::resolve(DLLName, FunctionName.toUtf8().constData()));
    return Ponteiro != nullptr;
}

} // namespace kq
