/*
 * Runs a Firebird server for a test out of a temporary root folder. The constructor picks a
 * password and a port, configure() fills the folder and has isql-fb create the security database,
 * and start() launches the server and waits until it accepts connections. One QProcess runs both
 * programs, so isql-fb must have ended before the server starts. Files, port and password outlast
 * stop(), which lets start() bring the same server back.
 */
#include "support/Server.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>

namespace kq::test {
namespace {

QString installedFolder()
{
    for (const QFileInfo& architecture : QDir("/usr/lib").entryInfoList({"*-linux-*"}, QDir::Dirs))
        if (const QString folder = architecture.filePath() + "/firebird/3.0"; QFile::exists(folder))
            return folder;
    throw Exception("Firebird 3 is not installed: run scripts/setup");
}

quint16 freePort()
{
    // Without a port number the system picks a free one. The probe closes on return, leaving the
    // port for the server to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void writeFile(const QString& name, const QString& text)
{
    QFile file(name);
    if (!file.open(QFile::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw Exception("Cannot write " + name);
}

} // namespace

Server::Server() : password_(QUuid::createUuid().toString(QUuid::Id128).left(16)), port_(freePort())
{
    configure();
    // The setting stays with process_ and so covers later restarts too. Linux sends the signal
    // when the thread that started the child ends, so start() should not be called from a
    // short-lived thread.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); }); // never outlives a crashed test
    start();
}

void Server::configure()
{
    const QDir root(root_.path());
    const QDir installed(installedFolder());
    for (const char* name : {"plugins", "plugins.conf", "firebird.msg"})
        QFile::link(installed.filePath(name), root.filePath(name));
    // Through a link, WIN1252 is "not installed".
    root.mkdir("intl");
    for (const QFileInfo& file : QDir(installed.filePath("intl")).entryInfoList(QDir::Files))
        QFile::copy(file.canonicalFilePath(), root.filePath("intl/" + file.fileName()));
    root.mkdir("lock");
    writeFile(root.filePath("firebird.conf"),
              Format("RemoteBindAddress = 127.0.0.1\nRemoteServicePort = %d\nSecurityDatabase = %s\n", port_,
                     root.filePath("security.fdb")));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FIREBIRD names the folder where the engine looks for firebird.conf, so isql-fb and the
    // server both use the files made here. The lock folder overrides one inherited from Process.
    environment.insert("FIREBIRD", root.path());
    environment.insert("FIREBIRD_LOCK", root.filePath("lock"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);

    writeFile(root.filePath("users.sql"), Format("CREATE DATABASE '%s'; CREATE USER KQTESTE PASSWORD '%s'; COMMIT;\n",
                                                 root.filePath("security.fdb"), password_));
    // The path names no host, so isql-fb uses its embedded engine and needs neither a running
    // server nor a password. With -bail the first failing statement ends it with an error code.
    process_.start("isql-fb", {"-quiet", "-bail", "-user", "SYSDBA", "-input", root.filePath("users.sql")});
    if (!process_.waitForFinished() || process_.exitCode() != 0)
        throw Exception("Cannot create the security database: " + process_.readAll());
}

void Server::start()
{
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.start("/usr/sbin/firebird", QStringList());
    // A refused connection returns at once, hence the pause of 20 ms between attempts. After 30
    // seconds the server's own output goes into the exception.
    for (const QDeadlineTimer deadline(30'000); !deadline.hasExpired(); QThread::msleep(20)) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(1000))
            return;
    }
    throw Exception("The Firebird server did not start: " + process_.readAll());
}

void Server::stop()
{
    // Does nothing when the server is already stopped, so the destructor may follow an explicit
    // stop(). Waiting for the end lets start() use process_ again.
    process_.kill();
    process_.waitForFinished();
}

TDatabaseParams Server::serve(TDatabaseParams database) const
{
    database.Host = "127.0.0.1";
    database.Port = port_;
    database.Password = password_;
    return database;
}

} // namespace kq::test
