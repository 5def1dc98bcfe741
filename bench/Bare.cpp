/*
 * Drives Firebird directly through its client interface, so that a benchmark can time SQL without
 * the application's layers in between. One attachment and one transaction serve all statements: a
 * commit ends the transaction and starts the next at once, and a prepared statement uses whichever
 * transaction is current when it runs. The calls share one status wrapper, which turns a Firebird
 * error into a C++ exception. A Prepared borrows the attachment, so it must be destroyed before
 * its Bare.
 */
#include "Bare.h"

#include <ibase.h>

#include <cstring>

using namespace Firebird;

namespace kq::bench {

Bare::Bare(const TDatabaseParams& database) : status_(fb_get_master_interface()->getStatus())
{
    IMaster* master = fb_get_master_interface();
    IXpbBuilder* login = master->getUtilInterface()->getXpbBuilder(&status_, IXpbBuilder::DPB, nullptr, 0);
    login->insertString(&status_, isc_dpb_user_name, qUtf8Printable(database.UserName));
    login->insertString(&status_, isc_dpb_password, qUtf8Printable(database.Password));
    // The connection takes text as Windows-1252, so SQL with accents must be converted before it
    // reaches execute.
    login->insertString(&status_, isc_dpb_lc_ctype, "WIN1252");
    attachment_ = master->getDispatcher()->attachDatabase(&status_, qUtf8Printable(database.location()),
                                                          login->getBufferLength(&status_), login->getBuffer(&status_));
    // The builder owns the buffer that the attach reads, so it goes only afterwards.
    login->dispose();
    begin();
}

Bare::~Bare()
{
    transaction_->rollback(&status_);
    attachment_->detach(&status_);
    status_.dispose();
}

void Bare::begin()
{
    // Read committed lets this long-lived connection see what the application commits between
    // rounds. A conflicting write waits for the other transaction instead of failing at once.
    constexpr unsigned char readCommitted[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                               isc_tpb_rec_version, isc_tpb_wait};
    transaction_ = attachment_->startTransaction(&status_, sizeof readCommitted, readCommitted);
}

void Bare::commit()
{
    // A successful commit releases the transaction object, so a new one must replace it before the
    // next statement.
    transaction_->commit(&status_);
    begin();
}

void Bare::execute(const QByteArray& sql)
{
    attachment_->execute(&status_, transaction_, 0, sql.constData(), SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                         nullptr);
}

void Bare::execute(const QByteArrayList& lines, int block)
{
    for (int line = 1; line <= lines.size(); ++line) {
        execute(lines[line - 1]);
        if (line % block == 0 || line == lines.size())
            commit();
    }
}

// The initialisers rely on the order of declaration: the statement first, then its metadata, then
// the buffers sized from that metadata.
Bare::Prepared::Prepared(Bare& bare, const char* sql)
    : bare_(bare), statement_(bare.attachment_->prepare(&bare.status_, bare.transaction_, 0, sql, SQL_DIALECT_V6,
                                                        IStatement::PREPARE_PREFETCH_METADATA)),
      in_(statement_->getInputMetadata(&bare.status_)), out_(statement_->getOutputMetadata(&bare.status_)),
      input_(in_->getMessageLength(&bare.status_)), output_(out_->getMessageLength(&bare.status_)),
      cursor_(statement_->getFlags(&bare.status_) & IStatement::FLAG_HAS_CURSOR)
{
}

Bare::Prepared::~Prepared()
{
    in_->release();
    out_->release();
    statement_->free(&bare_.status_);
}

int Bare::Prepared::run(std::initializer_list<int> values)
{
    ThrowStatusWrapper* status = &bare_.status_;
    unsigned parameter = 0;
    // The values go as raw four-byte integers to the offsets that Firebird assigned. The null
    // flags stay at the zero the buffer was created with, which means not null.
    for (const int value : values)
        std::memcpy(input_.data() + in_->getOffset(status, parameter++), &value, sizeof value);
    // Without a cursor there is nothing to fetch, and the answer is 0 whatever number of rows was
    // changed.
    if (!cursor_) {
        statement_->execute(status, bare_.transaction_, in_, input_.data(), nullptr, nullptr);
        return 0;
    }
    IResultSet* cursor = statement_->openCursor(status, bare_.transaction_, in_, input_.data(), out_, 0);
    int rows = 0;
    while (cursor->fetchNext(status, output_.data()) == IStatus::RESULT_OK)
        ++rows;
    cursor->close(status);
    return rows;
}

} // namespace kq::bench
