/*
 * Tests that replacing a file either happens completely or leaves the folder as it was, and that a
 * folder lock keeps out a second holder. The first test caps the size a file may reach, so that a
 * real write fails midway, and then looks for traces in the folder. The others work on the lock
 * file itself: two locks compete for it within one process, and a parameterised test puts unusable
 * things in its place, which must end in a message.
 */
#include "platform/system/FileReplacement.h"

#include "platform/core/Errors.h"
#include "support/Fixtures.h"

#include <QDir>

#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kq::test {
namespace {

using FileReplacementTest = SandboxTest;

/// Files may not grow beyond `bytes` while it lives, as on a disk that fills up part of the way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The former limit is saved first, because the cap applies to the whole process and the
        // destructor has to put it back.
        getrlimit(RLIMIT_FSIZE, &before_);
        formerSignal_ = std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG
        // Only the soft limit drops. The hard one stays as it was, since a process without
        // privileges could not raise it again.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, formerSignal_);
    }

private:
    rlimit before_{};
    void (*formerSignal_)(int) = nullptr;
};

TEST_F(FileReplacementTest, AWriteThatStopsPartWaySaysHowFarItGotInTheSystemsWordsAndChangesNothing)
{
    QFile target(path("KQEstoque"));
    ASSERT_TRUE(target.open(QFile::WriteOnly) && target.write("antiga") == 6);
    target.close();

    QString why;
    try {
        // Declared inside the try block, so the cap is lifted during unwinding, before the checks
        // below run.
        const FileSizeLimit limit(1000);
        ReplaceFile(path("KQEstoque"), QByteArray(5000, 'n'), path("KQEstoque.bak"));
    } catch (const Exception& error) {
        why = error.Message();
    }
    // Of the 5000 bytes the cap lets 1000 through, and the message must carry that count beside
    // the system's own text.
    EXPECT_THAT(why, AllOf(Has("Não foi possível gravar"), Has(QString::fromLocal8Bit(std::strerror(EFBIG))),
                           Has("(gravados 1000 de 5000 bytes)")));
    EXPECT_EQ(contentsOf("KQEstoque"), "antiga");
    // Hidden files are listed too, so a leftover temporary file or an early KQEstoque.bak would
    // show up here.
    EXPECT_THAT(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), ElementsAre("KQEstoque"));
}

TEST_F(FileReplacementTest, AFolderLockIsItsOwnersOnlyAndWaitsForAnotherHolderOnlyAWhile)
{
    const QString lockFile = path(".kqatualizacao.lock");
    QFile earlier(lockFile); // as earlier versions left it, for everyone to open
    ASSERT_TRUE(earlier.open(QFile::WriteOnly));
    earlier.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Held in an optional so that reset() can release the lock in the middle of the test.
    std::optional<FolderLock> first(std::in_place, path("."), std::chrono::seconds(0));
    EXPECT_TRUE(first->held());
    // Qt's User flags speak of whoever runs the test, so they are masked out. What remains must be
    // the owner's two bits, without the group and other rights set above.
    EXPECT_EQ(QFileInfo(lockFile).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_FALSE(FolderLock(path("."), std::chrono::milliseconds(100)).held());
    first.reset();
    EXPECT_TRUE(FolderLock(path("."), std::chrono::milliseconds(100)).held());
}

struct UnusableLock {
    const char* name;
    /// False when it cannot be made here.
    bool (*arrange)(const QString& lockFile);
    const char* why;
};

// GoogleTest finds this by argument lookup and prints the name instead of the bytes of the struct.
void PrintTo(const UnusableLock& lock, std::ostream* out)
{
    *out << lock.name;
}

class UnusableLocks : public FileReplacementTest, public testing::WithParamInterface<UnusableLock> {};

TEST_P(UnusableLocks, AreRefusedAtOnce)
{
    // Giving a file to another user takes privileges, so an ordinary user skips that case.
    if (!GetParam().arrange(path(".kqatualizacao.lock")))
        GTEST_SKIP() << "cannot be made by this user";
    QString why;
    try {
        const FolderLock lock(path("."), std::chrono::seconds(0));
    } catch (const Exception& error) {
        why = error.Message();
    }
    EXPECT_THAT(why, Has(GetParam().why));
}

// The link's target "alvo" is not created, so the link dangles.
const UnusableLock UnusableLockFiles[] = {
    {"AnotherUsersFile",
     [](const QString& lockFile) {
         QFile file(lockFile);
         return file.open(QFile::WriteOnly) && ::chown(QFile::encodeName(lockFile).constData(), 65534, 65534) == 0;
     },
     "o arquivo pertence a outro usuário"},
    {"AFifoThatWouldHoldTheOpening",
     [](const QString& lockFile) { return ::mkfifo(QFile::encodeName(lockFile).constData(), 0600) == 0; },
     "não é um arquivo comum"},
    {"ALink", [](const QString& lockFile) { return QFile::link(QFileInfo(lockFile).path() + "/alvo", lockFile); },
     "Não foi possível abrir"},
};

INSTANTIATE_TEST_SUITE_P(FileReplacement, UnusableLocks, testing::ValuesIn(UnusableLockFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kq::test
