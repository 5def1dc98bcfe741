#pragma once

#include "platform/db/Connection.h"

#include <QPointer>

namespace kq {

/// Listens for the events that a database posts with POST_EVENT. Handlers run on this object's thread, one at a
/// time: what is posted while one is busy is counted and delivered after it. Closing the connection unregisters.
class TIBEvents : public QObject {
public:
    explicit TIBEvents(QObject* owner = nullptr);
    ~TIBEvents() override;

    QPointer<TSQLConnection> Database;
    /// Read when registering.
    QStringList Events;

    /// Setting `CancelAlerts` unregisters.
    std::function<void(const QString& EventName, int EventCount, bool& CancelAlerts)> OnEventAlert;
    /// Firebird's number for a database error in the handler, or for the loss of the server, which also unregisters.
    std::function<void(int ErrorCode)> OnError;

    /// Opens the connection if need be. Whatever is committed after it returns is delivered. Throws EDatabaseError.
    void RegisterEvents();
    void UnRegisterEvents();
    bool Registered() const { return subscription_ != nullptr; }

private:
    class Subscription;

    void deliver();
    bool alert(const QString& name, int count);
    void fail(long errorCode);

    std::shared_ptr<Subscription> subscription_;
};

} // namespace kq
