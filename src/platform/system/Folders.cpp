#include "platform/system/Folders.h"

#include <QLibraryInfo>
#include <QStandardPaths>

namespace kq {
namespace {

constexpr int SystemFolderId = 37;
constexpr int SharedDataFolderId = 35;

constexpr std::pair<int, QStandardPaths::StandardLocation> UserFolders[] = {
    {0, QStandardPaths::DesktopLocation},        {2, QStandardPaths::ApplicationsLocation},
    {5, QStandardPaths::DocumentsLocation},      {13, QStandardPaths::MusicLocation},
    {14, QStandardPaths::MoviesLocation},        {16, QStandardPaths::DesktopLocation},
    {20, QStandardPaths::FontsLocation},         {21, QStandardPaths::TemplatesLocation},
    {25, QStandardPaths::DesktopLocation}, // there is no desktop shared by all users
    {26, QStandardPaths::GenericConfigLocation}, {28, QStandardPaths::GenericDataLocation},
    {32, QStandardPaths::GenericCacheLocation},  {39, QStandardPaths::PicturesLocation},
    {40, QStandardPaths::HomeLocation},          {46, QStandardPaths::PublicShareLocation},
};

} // namespace

QString SpecialFolder(int csidl)
{
    if (csidl == SystemFolderId)
        return SystemFolder();
    if (csidl == SharedDataFolderId)
        return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).constLast();
    for (const auto& [id, location] : UserFolders)
        if (id == csidl)
            return QStandardPaths::writableLocation(location);
    return {};
}

QString SystemFolder()
{
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
}

} // namespace kq
