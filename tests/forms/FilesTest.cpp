#include "forms/Files.h"

#include "support/Fixtures.h"

#include <QDir>

namespace kq::test {
namespace {

using FilesTest = SandboxTest;

TEST_F(FilesTest, PathsTakeEitherDelimiter)
{
    for (const auto& [path, expected] : {std::pair{R"(C:\Temp)", R"(C:\Temp\)"},
                                         {R"(C:\Temp\)", R"(C:\Temp\)"},
                                         {"/srv/kq", "/srv/kq/"},
                                         {"/", "/"},
                                         {"Temp", R"(Temp\)"},
                                         {"", R"(\)"}})
        EXPECT_EQ(Files::IncludePathDelimiter(path), expected);
    for (const auto& [file, expected] :
         {std::pair{R"(C:\Prog\app.exe)", R"(C:\Prog\)"}, {"C:app.exe", "C:"}, {"/opt/app", "/opt/"}, {"app", ""}})
        EXPECT_EQ(Files::ExtractFilePath(file), expected);
}

TEST_F(FilesTest, FindsStandardFoldersAndLibraryRoutines)
{
    EXPECT_EQ(Files::GetSpecialFolders(40), QDir::homePath() + '/');
    EXPECT_EQ(Files::GetSpecialFolders(9999), "");
    EXPECT_TRUE(Files::GetdesktopDirectory().endsWith('/'));

    void* routine = nullptr;
    ASSERT_TRUE(Files::ExisteFuncaoNaDLL(Files::GetWindowsSystem32Dir() + "libm.so.6", "cbrt", routine));
    EXPECT_DOUBLE_EQ(reinterpret_cast<double (*)(double)>(routine)(27), 3);
    EXPECT_FALSE(Files::ExisteFuncaoNaDLL("libm.so.6", "no_such_routine", routine));
    EXPECT_FALSE(Files::ExisteFuncaoNaDLL(path("missing.so"), "cbrt", routine));
}

TEST_F(FilesTest, DeleteDirNeverReachesBeyondWhatItWasGiven)
{
    const QDir folder(path("."));
    const QString deep = QString(130, 'a') + '/' + QString(130, 'b');
    for (const QString& name : QStringList{"lixo/ação", "kept/inner", deep})
        folder.mkpath(name);
    QFile::link(path("kept"), path("lixo/link"));
    QFile::link(path("kept"), path("link"));

    QDir::setCurrent(path("kept"));
    for (const QString& refused : QStringList{"", " ", ".", path("link/."), path("kept/inner/../"), path(deep)})
        Files::DeleteDir(nullptr, refused);
    QDir::setCurrent(BuildPath("."));
    Files::DeleteDir(nullptr, path("link/"));
    Files::DeleteDir(nullptr, path("lixo"));

    EXPECT_THAT(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre(QString(130, 'a'), "kept"));
    EXPECT_TRUE(folder.exists("kept/inner"));
    EXPECT_TRUE(folder.exists(deep));
}

} // namespace
} // namespace kq::test
