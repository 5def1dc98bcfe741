#pragma once

#include "components/Installation.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kq::test {

/// A Firebird server of the test's own, on a free loopback port, with the one user that owns the templates.
class Server {
public:
    Server();
    ~Server() { stop(); }

    /// The same database file, reached through this server. The embedded engine must not have it open.
    TDatabaseParams serve(TDatabaseParams database) const;

    /// Kills it, as a power cut would.
    void stop();
    /// On the same port as before.
    void start();

private:
    void configure();

    QTemporaryDir root_;
    QProcess process_;
    QString password_;
    quint16 port_ = 0;
};

} // namespace kq::test
