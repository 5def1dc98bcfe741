#include "platform/system/FileReplacement.h"

#include "platform/core/Errors.h"
#include "support/Fixtures.h"

#include <QDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace kq::test {
namespace {

using FileReplacementTest = SandboxTest;

/// Files may not grow beyond `bytes` while it lives, as on a disk that fills up part of the way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        formerSignal_ = std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG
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
        const FileSizeLimit limit(1000);
        ReplaceFile(path("KQEstoque"), QByteArray(5000, 'n'), path("KQEstoque.bak"));
    } catch (const Exception& error) {
        why = error.Message();
    }
    EXPECT_THAT(why, AllOf(Has("Não foi possível gravar"), Has(QString::fromLocal8Bit(std::strerror(EFBIG))),
                           Has("(gravados 1000 de 5000 bytes)")));
    EXPECT_EQ(contentsOf("KQEstoque"), "antiga");
    EXPECT_THAT(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), ElementsAre("KQEstoque"));
}

} // namespace
} // namespace kq::test
