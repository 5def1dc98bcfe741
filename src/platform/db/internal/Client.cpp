#include "platform/db/internal/Client.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/system/EmbeddedEngine.h"

#include <QStringDecoder>

namespace kq::client {
namespace {

/// The server's words come in the connection's character set, the system's (a file's name) in UTF-8.
QString describe(Firebird::IStatus* status)
{
    char text[4096];
    master()->getUtilInterface()->formatStatus(text, sizeof text, status);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView bytes(text, qstrlen(text));
    QString message = utf8(bytes);
    if (utf8.hasError())
        message = FromWin1252(bytes);
    return message.replace("\n-", "\n");
}

bool mentions(Firebird::IStatus* status, long code)
{
    for (const intptr_t* item = status->getErrors(); item[0] != isc_arg_end; item += 2)
        if (item[0] == isc_arg_gds && item[1] == code)
            return true;
    return false;
}

/// The user reads these in Portuguese, whatever the engine calls them: its words, kept for the log, would tell them
/// nothing. A wait for a row that ends without it comes as a read conflict, a lock time-out or an update conflict.
EDatabaseError errorOf(Firebird::IStatus* status)
{
    const long code = status->getErrors()[1];
    const QString words = describe(status);
    if (mentions(status, isc_read_conflict) || mentions(status, isc_lock_timeout))
        return EDatabaseError(LockTimeoutText, isc_lock_timeout, words);
    if (mentions(status, isc_update_conflict))
        return EDatabaseError(LockTimeoutText, isc_update_conflict, words);
    if (EDatabaseError error(words, code); !error.isConnectionLost())
        return error;
    return EDatabaseError(ConnectionLostText, code, words);
}

} // namespace

Firebird::IMaster* master()
{
    static Firebird::IMaster* const instance = [] {
        PrepareEmbeddedEngine();
        return Firebird::fb_get_master_interface();
    }();
    return instance;
}

Status::Status(bool* connectionLost) : BaseStatusWrapper(master()->getStatus()), connectionLost_(connectionLost) {}

void Status::checkException(Status* self)
{
    if (!self->dirty || !(self->getState() & Firebird::IStatus::STATE_ERRORS))
        return;
    const EDatabaseError error = errorOf(self->status);
    if (self->connectionLost_ && error.isConnectionLost())
        *self->connectionLost_ = true;
    throw error;
}

} // namespace kq::client
