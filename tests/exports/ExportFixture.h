#pragma once

#include "support/Fixtures.h"

namespace kq::test {

/// The sample hospital with an empty copy of one capture program's database.
class ExportTest : public SampleTest {
protected:
    explicit ExportTest(const QString& kind) : capture(copyDatabase(kind))
    {
        TKQCprInfo::write(kind.toUpper(), capture);
    }

    QStringList captured(const QString& query) { return rows(query, {}, conecta.createSQLConnection(capture).get()); }
    void captureSql(const QString& statement) { conecta.createSQLConnection(capture)->execute(statement); }

    /// From now on the event, such as "INSERT ON MEDICOS", fails whenever the condition holds.
    static void refuse(TSQLConnection& database, const QString& event, const QString& condition = "TRUE")
    {
        database.execute("CREATE OR ALTER EXCEPTION RECUSADO 'recusado'");
        database.execute(
            Format("CREATE TRIGGER RECUSA BEFORE %s AS BEGIN IF (%s) THEN EXCEPTION RECUSADO; END", event, condition));
    }

    void expectOneRefusal()
    {
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Erro na Gravação"), Has("recusado"))));
    }

    TDatabaseParams capture;
};

} // namespace kq::test
