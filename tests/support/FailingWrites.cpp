/*
 * Makes writes to a table fail by means of triggers that raise an exception, either at once or at
 * one chosen row write. For the second way, the work is run again and again while a generator
 * counts down to the write that is to fail.
 */
#include "support/FailingWrites.h"

#include "support/Fixtures.h"

namespace kq::test {
namespace {

void failWhen(TSQLConnection& database, const QString& table, const QString& condition)
{
    database.execute("CREATE OR ALTER EXCEPTION FALHA 'disco cheio'");
    database.execute(Format("CREATE TRIGGER %s FOR %s BEFORE INSERT OR UPDATE OR DELETE AS"
                            " BEGIN IF (%s) THEN EXCEPTION FALHA; END",
                            ("FALHA_" + table).left(31), table, condition));
}

} // namespace

void FailWrites(const QString& table)
{
    failWhen(TSQLConnection::main(), table, "TRUE");
}

int FailEachWrite(Boxes& boxes, const QStringList& tables, const std::function<bool()>& work,
                  const std::function<void(int)>& afterFailure, TSQLConnection& database)
{
    database.execute("CREATE GENERATOR ATE_FALHAR");
    for (const QString& table : tables)
        failWhen(database, table, "GEN_ID(ATE_FALHAR, -1) = 0");
    for (int n = 1;; ++n) {
        // Each row written takes one off the generator: with n = 3 it reaches 2, 1 and 0, and the
        // third write fails. Rollbacks do not restore a generator.
        database.execute(Format("SET GENERATOR ATE_FALHAR TO %d", n));
        if (work()) {
            // The triggers stay; from 0 the next write reaches -1, so they no longer fire.
            database.execute("SET GENERATOR ATE_FALHAR TO 0");
            return n - 1;
        }
        const QStringList shown = boxes.takeTexts();
        EXPECT_THAT(shown, ElementsAre(Has("disco cheio"))) << n;
        if (shown.filter("disco cheio").isEmpty())
            return n; // it failed for another reason, and would go on failing
        afterFailure(n);
    }
}

} // namespace kq::test
