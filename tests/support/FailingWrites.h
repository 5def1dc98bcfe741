#pragma once

#include "platform/db/Connection.h"
#include "support/Sandbox.h"

// Failures of the database, made by triggers. The server's message holds "disco cheio".
namespace kq::test {

/// From now on every write to the main database's table fails.
void FailWrites(const QString& table);

/// Makes the n-th row written to any of the tables fail, for n = 1, 2, ..., until `work` gets through. Each failure
/// must show one box; `afterFailure` is then given n. Answers how many failures there were.
int FailEachWrite(Boxes& boxes, const QStringList& tables, const std::function<bool()>& work,
                  const std::function<void(int)>& afterFailure, TSQLConnection& database = TSQLConnection::main());

} // namespace kq::test
