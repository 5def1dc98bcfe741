#include "platform/db/internal/Client.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/system/EmbeddedEngine.h"

#include <QStringDecoder>

namespace kq::client {
namespace {

/// The server's words come in the connection's character set, the system's (a file's name) in UTF-8.
QString decoded(const char* text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView bytes(text, qstrlen(text));
    QString message = utf8(bytes);
    return utf8.hasError() ? FromWin1252(bytes) : message;
}

QString describe(Firebird::IStatus* status)
{
    char text[4096];
    master()->getUtilInterface()->formatStatus(text, sizeof text, status);
    return decoded(text).replace("\n-", "\n");
}

bool mentions(Firebird::IStatus* status, long code)
{
    for (const intptr_t* item = status->getErrors(); item[0] != isc_arg_end; item += 2)
        if (item[0] == isc_arg_gds && item[1] == code)
            return true;
    return false;
}

/// The text of an exception that the database's own code raised, which it writes for the user; empty for any other
/// error. The engine sends the exception's name and then its text, each after isc_random.
QString raisedText(Firebird::IStatus* status)
{
    QStringList texts;
    bool raised = false;
    for (const intptr_t* item = status->getErrors(); item[0] != isc_arg_end; item += 2) {
        if (item[0] == isc_arg_gds && (item[1] == isc_except || item[1] == isc_except2))
            raised = true;
        else if (raised && item[0] == isc_arg_gds && item[1] != isc_random)
            break;
        else if (raised && item[0] == isc_arg_string)
            texts << decoded(reinterpret_cast<const char*>(item[1]));
    }
    return texts.size() >= 2 ? texts[1] : QString();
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
    if (const QString text = raisedText(status); !text.isEmpty())
        return EDatabaseError(text, code, words);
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
