#include "components/KQDataSet.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class ClientDataSetTest : public DatabaseTest {
protected:
    ClientDataSetTest()
    {
        sql("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(8), \"VALUE\" FLOAT, D DOUBLE PRECISION,"
            " N NUMERIC(18, 4), M TIMESTAMP, C CHAR(5), NADA INTEGER, OBS BLOB SUB_TYPE TEXT,"
            " FL CHAR(1) DEFAULT 'T' NOT NULL, DOBRO COMPUTED BY (ID * 2))");
        sql("INSERT INTO T VALUES (1, 'ANA', 0.1e0 / 3, 1e0 / 3, 12345678901234.5679, '2016-10-16 00:00:00.1234', 'A',"
            " NULL, 'um', 'T')");
        table.OnReconcileError = [this](auto&, const EReconcileError& error, TUpdateKind, TReconcileAction& action) {
            refusals << error.Message();
            action = reaction;
        };
        table.Open();
    }

    void change(const QString& field, const QVariant& value)
    {
        table.Edit();
        table.FieldByName(field).setValue(value);
    }

    TKQDataSet table{nullptr, "Tabela", "SELECT * FROM T ORDER BY ID"};
    QStringList refusals;
    TReconcileAction reaction = raSkip;
};

TEST_F(ClientDataSetTest, WhereAllFindsItsRowThroughFloatsAndNulls)
{
    change("NOME", "EVA");
    EXPECT_EQ(table.ApplyUpdates(0), 0);
    change("OBS", "dois");
    change("VALUE", 0.7);
    EXPECT_EQ(table.ApplyUpdates(0), 0);
    EXPECT_THAT(rows("SELECT NOME, OBS, \"VALUE\" FROM T"), ElementsAre("EVA|dois|0,7"));
    table.Delete();
    EXPECT_EQ(table.ApplyUpdates(0), 0);
    EXPECT_EQ(count("T"), 0);
    EXPECT_THAT(refusals, IsEmpty());
}

TEST_F(ClientDataSetTest, ANewRowShowsWhatTheServerMadeOfItAndCanBeEditedAgain)
{
    table.Append();
    change("ID", 2);
    change("N", 1.23456);
    ASSERT_TRUE(table.PostAndApply());
    EXPECT_EQ(table.FieldByName("FL").AsString(), "T");
    EXPECT_EQ(table.FieldByName("N").AsFloat(), 1.2346);
    change("NOME", "BIA");
    EXPECT_TRUE(table.PostAndApply());
    EXPECT_THAT(rows("SELECT NOME FROM T ORDER BY ID"), ElementsAre("ANA", "BIA"));
}

TEST_F(ClientDataSetTest, AnotherWorkstationsChangeIsNeverOverwritten)
{
    const std::tuple<TUpdateMode, const char*, bool> cases[] = {
        {upWhereAll, "UPDATE T SET NADA = 1", false},
        {upWhereKeyOnly, "UPDATE T SET NOME = 'OUTRO'", false},
        {upWhereKeyOnly, "UPDATE T SET NADA = 2", true},
        {upWhereKeyOnly, "DELETE FROM T", false},
    };
    for (const auto& [mode, meanwhile, applies] : cases) {
        SCOPED_TRACE(meanwhile);
        sql("UPDATE T SET NOME = 'ANA'");
        table.Close();
        table.UpdateMode = mode;
        table.Open();
        change("NOME", "MEU");
        otherWorkstation()->execute(meanwhile);
        EXPECT_EQ(table.PostAndApply(), applies);
        EXPECT_EQ(count("T", "NOME = 'MEU'"), applies ? 1 : 0);
        EXPECT_EQ(std::exchange(refusals, {}).size(), applies ? 0 : 1);
    }
}

TEST_F(ClientDataSetTest, MaxErrorsDecidesWhetherTheGoodChangesAreKept)
{
    table.AppendRecord({2, "BIA"});
    table.AppendRecord({1, "REPETE"});
    table.AppendRecord({3, "LONGO DEMAIS"});
    EXPECT_EQ(table.ApplyUpdates(0), 1);
    EXPECT_EQ(count("T"), 1);
    EXPECT_EQ(table.ChangeCount(), 3);

    refusals.clear();
    reaction = raCancel;
    EXPECT_EQ(table.ApplyUpdates(-1), 2);
    EXPECT_THAT(refusals, ElementsAre(Has("violation of PRIMARY"), Has("truncation")));
    EXPECT_EQ(count("T"), 2);
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.ChangeCount(), 0);
}

TEST_F(ClientDataSetTest, ARefusedSaveKeepsWhatWasTyped)
{
    reaction = raCancel;
    table.Append();
    change("ID", 1);
    change("NOME", "BIA");
    EXPECT_FALSE(table.PostAndApply());
    EXPECT_EQ(table.State(), dsInsert);

    change("ID", 2);
    EXPECT_TRUE(table.PostAndApply());
    EXPECT_THAT(rows("SELECT ID, NOME FROM T ORDER BY ID"), ElementsAre("1|ANA", "2|BIA"));
}

TEST_F(ClientDataSetTest, CancelUpdatesBringsBackEveryRow)
{
    change("NOME", "EVA");
    table.AppendRecord({2, "BIA"});
    table.First();
    table.Delete();
    table.CancelUpdates();
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FieldByName("NOME").AsString(), "ANA");
}

TEST_F(ClientDataSetTest, AJoinWritesOnlyItsFirstTableAndARepeatedNameIsOneParameter)
{
    insert("USUARIO", {{"COD", 1}, {"NOME", "JOSE"}});
    TKQDataSet joined(nullptr, "Juncao",
                      "SELECT U.NOME AS USUARIO, T.NOME AS APELIDO, T.ID FROM T JOIN USUARIO U ON U.COD = T.ID"
                      " WHERE T.ID = :ID AND U.COD = :id");
    ASSERT_EQ(joined.Params().Count(), 1);
    joined.BeforeOpen = [&](TDataSet&) { joined.Params().ParamByName("ID").Value = 1; };
    joined.Open();
    joined.Edit();
    joined.FieldByName("USUARIO").setValue("NUNCA");
    joined.FieldByName("APELIDO").setValue("ZE");
    EXPECT_TRUE(joined.PostAndApply());
    EXPECT_THAT(rows("SELECT U.NOME, T.NOME FROM USUARIO U, T"), ElementsAre("JOSE|ZE"));
}

TEST_F(ClientDataSetTest, AKeyLeftEmptyIsPostedOnlyWhenATriggerWillFillIt)
{
    TKQDataSet users(nullptr, "Usuarios", "SELECT * FROM USUARIO");
    users.Open();
    users.AppendRecord({QVariant(), "JOSE"});
    EXPECT_EQ(users.ApplyUpdates(0), 0);
    EXPECT_EQ(users.FieldByName("COD").AsInteger(), 1);
    EXPECT_THROW(table.AppendRecord({QVariant(), "BIA"}), EDatabaseError);
}

} // namespace
} // namespace kq::test
