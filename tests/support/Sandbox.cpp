/*
 * Replaces the clock, the dialogs, the workstation's identity and the program's path while a
 * Sandbox lives, and withdraws them in its destructor. These replacements are global, so two
 * sandboxes must not overlap. Process sets environment variables that Qt and the database engine
 * read, and so has to come before both.
 */
#include "support/Sandbox.h"

#include "platform/core/Errors.h"
#include "platform/system/Program.h"
#include "platform/system/Workstation.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QDir>

namespace kq::test {
namespace {

/// In memory where the machine allows it, since every commit waits for the disk.
QString temporaryName()
{
    return (QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/kq-XXXXXX";
}

void printUnlessOffscreenChatter(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

QString BuildPath(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + name);
}

Process::Process() : locks_(temporaryName())
{
    qInstallMessageHandler(printUnlessOffscreenChatter);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(locks_.path()));
    // A platform chosen outside is kept, so the tests can also be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(locks_.path()));
}

bool FixedClock::set(TDateTime localTime)
{
    // The request is recorded even when it is refused, and now() goes on answering `moment` either
    // way.
    requests << localTime;
    return !refuses;
}

bool Boxes::show(const Dialogs::Message& message)
{
    shown_ << message;
    // A box with just an OK button uses up no answer. With answers {true}, the first question gets
    // true and the second false.
    return message.buttons == Dialogs::Buttons::Ok || (!answers.isEmpty() && answers.takeFirst());
}

QStringList Boxes::takeTexts()
{
    QStringList texts;
    for (const Dialogs::Message& message : take())
        texts << (message.caption.isEmpty() ? message.text : message.caption + ": " + message.text);
    return texts;
}

Sandbox::Sandbox() : folder_(temporaryName())
{
    runAs("KQEstoque");
    // The clock and the boxes are members lent to global hooks, so the sandbox must not move, and
    // the destructor has to withdraw them before they go.
    Clock::replace(&clock);
    Dialogs::replace([this](const Dialogs::Message& message) { return boxes.show(message); });
    Workstation::replace(Workstation{"PC01", "10.0.0.5", "00-0C-29-AB-CD-EF", "maria", "Sistema de Teste 1.0"});
}

Sandbox::~Sandbox()
{
    Application::OnException = {};
    Application::Revive();
    Workstation::replace(std::nullopt);
    Dialogs::replace({});
    Clock::replace(nullptr);
    Program::setExeName({});
}

QString Sandbox::contentsOf(const QString& name) const
{
    QFile file(path(name));
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void Sandbox::runAs(const QString& program) const
{
    Program::setExeName(path(program));
}

TDatabaseParams Sandbox::copyDatabase(const QString& kind) const
{
    // The count is shared by all kinds and sandboxes: main and then sample give main1.fdb and
    // sample2.fdb. QFile::copy() does not overwrite, so a repeated name would fail.
    static int copies = 0;
    const QString file = path(kind + QString::number(++copies) + ".fdb");
    if (!QFile::copy(BuildPath("database/" + kind + ".fdb"), file))
        throw Exception("There is no template database " + kind);
    return {.DatabaseFile = file, .UserName = "KQTESTE", .ServerCharSet = "WIN1252", .ClientVersion = 2};
}

} // namespace kq::test
