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
    const EDatabaseError error(describe(self->status), self->getErrors()[1]);
    if (self->connectionLost_ && error.isConnectionLost())
        *self->connectionLost_ = true;
    throw error;
}

} // namespace kq::client
