/*
 * Exercises an in-memory dataset through its cursor: records are appended, then indexes, filters,
 * bookmarks and edits change what a walk from First to Eof meets. The fixture builds three people,
 * and walk joins one field of the visible rows into a string, so order and filtering are checked
 * together. A walk also moves the cursor, and several tests rely on where it comes to rest. One
 * further test fills a larger dataset of its own.
 */
#include "platform/db/DataSet.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

class DataSetTest : public testing::Test {
protected:
    DataSetTest()
    {
        people.AddField("COD", ftInteger).setRequired(true);
        people.AddField("NOME", ftString, 40);
        people.AddField("NASCIMENTO", ftDate);
        people.AddCalculatedField("DOBRO", ftInteger);
        people.OnCalcFields = [](TDataSet& row) {
            row.FieldByName("DOBRO").setValue(2 * row.FieldByName("COD").AsInteger());
        };
        people.CreateDataSet();
        people.AppendRecord({10, "Zélia"});
        people.AppendRecord({9, "Ângela"});
        people.AppendRecord({30, "bruno"});
    }

    // Leaves the cursor on the last visible row, which a following Edit or Delete then acts on.
    // Its First also ends an edit in progress, by posting or dropping the row.
    QString walk(const QString& field = "NOME")
    {
        QStringList texts;
        for (people.First(); !people.Eof(); people.Next())
            texts << people.FieldByName(field).AsString();
        return texts.join(' ');
    }

    TDataSet people;
};

TEST_F(DataSetTest, AnIndexOrdersTheRowsAndTheCursorStaysOnItsRow)
{
    ASSERT_TRUE(people.Locate("NOME", {"BRU"}, {.caseInsensitive = true, .partialKey = true}));
    const TBookmark bruno = people.GetBookmark();
    people.AddIndex({"NOME", {"NOME"}});
    people.setIndexName("NOME");
    // The row stays current while its number changes: third as appended, second in Ângela, bruno,
    // Zélia.
    EXPECT_EQ(people.RecNo(), 2);

    people.AppendRecord({1, "Carla"});
    EXPECT_EQ(people.RecNo(), 3);
    EXPECT_EQ(walk(), "Ângela bruno Carla Zélia");
    // Adding an index under the name in use replaces the old one and sorts the rows anew at once:
    // codes 30, 10, 9, 1 give the doubles 60 20 18 2.
    people.AddIndex({"NOME", {"COD"}, true});
    EXPECT_EQ(walk("DOBRO"), "60 20 18 2");
    people.DeleteIndex("NOME");
    EXPECT_EQ(walk(), "Zélia Ângela bruno Carla");
    people.GotoBookmark(bruno);
    EXPECT_EQ(people.FieldByName("cod").AsInteger(), 30);
}

TEST_F(DataSetTest, AFilterHidesRowsFromWalksSearchesAndPosts)
{
    people.OnFilterRecord = [](TDataSet& row, bool& accept) { accept = row.FieldByName("COD").AsInteger() >= 10; };
    people.setFiltered(true);
    EXPECT_EQ(walk(), "Zélia bruno");
    EXPECT_FALSE(people.Locate("COD", {9}));
    // A key that cannot be a number is simply not found; no conversion error is raised.
    EXPECT_FALSE(people.Locate("COD", {"x"}));

    // The walk ended on bruno and the failed searches did not move the cursor, so this edits code
    // 30. With code 3 the row fails the filter and disappears on Post.
    people.Edit();
    people.FieldByName("COD").setValue(3);
    people.Post();
    EXPECT_EQ(walk(), "Zélia");
    people.Delete();
    EXPECT_TRUE(people.IsEmpty() && people.Eof() && people.Bof());
    people.setFiltered(false);
    EXPECT_EQ(walk("COD"), "9 3");
}

TEST_F(DataSetTest, TheOrderKeptForFilteringFollowsEveryChangeOfTheRows)
{
    people.AppendRecord({40, "bruno"});
    people.AppendRecord({50});
    people.AddIndex({"NOME", {"NOME"}});
    people.setIndexName("NOME");
    people.OnFilterRecord = [](TDataSet& row, bool& accept) { accept = row.FieldByName("COD").AsInteger() != 9; };
    // Switching the filter off and on makes it run again over the order held at that moment, so a
    // stale order would show in the result.
    const auto refiltered = [&] {
        people.setFiltered(false);
        people.setFiltered(true);
        return walk("COD");
    };
    EXPECT_EQ(refiltered(), "50 30 40 10"); // NULL first, equal names as they came
    ASSERT_TRUE(people.Locate("COD", {10}));
    people.Edit();
    people.FieldByName("NOME").setValue("Aline");
    people.Post();
    EXPECT_EQ(refiltered(), "50 10 30 40");
    ASSERT_TRUE(people.Locate("COD", {10}));
    people.Delete();
    people.AppendRecord({60, "Beatriz"});
    EXPECT_EQ(refiltered(), "50 60 30 40");

    // A filter by place is told when the order is new.
    QList<bool> reordered;
    // Places count from 0 in the whole sorted order, including code 9, which OnFilterRecord would
    // refuse: 50, 9, 60, 30, 40 gives 50 and 60.
    const auto places = std::make_shared<const std::vector<int>>(std::vector{0, 2});
    people.OnFilterPlaces = [&](TDataSet&, bool Reordered) {
        reordered << Reordered;
        return places;
    };
    EXPECT_EQ(refiltered(), "50 60");
    people.setFiltered(true);
    people.AddIndex({"NOME", {"NOME"}, true});
    // Descending, the order is 30, 40, 60, 9, 50, with equal names still as they came.
    EXPECT_EQ(walk("COD"), "30 60");
    EXPECT_THAT(reordered, ElementsAre(true, false, true));

    // The rows are found by bookmark through the places, and a row deleted leaves the others shown.
    people.Last();
    const TBookmark last = people.GetBookmark();
    people.First();
    people.GotoBookmark(last);
    EXPECT_EQ(people.FieldByName("COD").AsInteger(), 60);
    people.First();
    people.Delete();
    // Places 0 and 2 are not applied again after the deletion, or 40 and 9 would show.
    EXPECT_EQ(walk("COD"), "60");
}

/// A module's filter may mark the rows it looks at. The order it walks stays whole meanwhile, and is made again
/// afterwards only when the field written is one the order uses.
TEST(DataSetFilterTest, AFilterThatWritesACalculatedFieldKeepsTheOrderItWalks)
{
    constexpr int Rows = 3000;
    TDataSet rows;
    rows.AddField("COD", ftInteger);
    rows.AddField("NOME", ftString, 10);
    rows.AddCalculatedField("MARCA", ftInteger);
    rows.CreateDataSet();
    // 7919 and 3000 share no factor, so the names are distinct and scattered: code 1 becomes
    // N1919, code 3 N2757. Padding to four digits makes text order equal number order.
    for (int code = 0; code < Rows; ++code)
        rows.AppendRecord({code, Format("N%.4d", code * 7919 % Rows)});
    rows.AddIndex({"NOME", {"NOME"}});
    rows.AddIndex({"MARCA", {"MARCA"}});

    int smallestOrder = Rows;
    int sign = -1;
    rows.OnFilterRecord = [&](TDataSet& row, bool& accept) {
        const int code = row.FieldByName("COD").AsInteger();
        row.FieldByName("MARCA").setValue(sign * code);
        smallestOrder = std::min(smallestOrder, row.CountInOrder());
        accept = code % 3 == 0;
    };
    const auto shown = [&] {
        std::vector<std::pair<QString, int>> seen;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            EXPECT_EQ(rows.FieldByName("MARCA").AsInteger(), sign * rows.FieldByName("COD").AsInteger());
            seen.emplace_back(rows.FieldByName("NOME").AsString(), rows.FieldByName("COD").AsInteger());
        }
        return seen;
    };
    std::vector<std::pair<QString, int>> expected;
    for (int code = 0; code < Rows; code += 3)
        expected.emplace_back(Format("N%.4d", code * 7919 % Rows), code);

    // By name: the marks leave the order as it was.
    rows.setIndexName("NOME");
    rows.setFiltered(true);
    std::ranges::sort(expected);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(smallestOrder, Rows);

    // By the mark itself: sorted first by the marks of the last filtering, the rows kept then follow the marks that
    // this one writes.
    sign = 1;
    rows.setIndexName("MARCA");
    // Sorted by the old negative marks, code 2997 would come first; by the new ones code 0 does.
    std::ranges::sort(expected, {}, &std::pair<QString, int>::second);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(smallestOrder, Rows);
    EXPECT_EQ(rows.RecordCount(), Rows / 3);
}

TEST_F(DataSetTest, MovingPostsAModifiedRowAndDropsAnUntouchedOne)
{
    people.OnNewRecord = [](TDataSet& row) { row.FieldByName("COD").setValue(99); };
    people.Append();
    // A value set by OnNewRecord does not count as a change, so the First in walk drops this row.
    EXPECT_EQ(walk("COD"), "10 9 30");
    people.Append();
    people.FieldByName("NOME").setValue("Nova");
    EXPECT_EQ(walk("COD"), "10 9 30 99");
}

TEST_F(DataSetTest, ARefusedValueOrPostLeavesTheRowBeingEdited)
{
    EXPECT_THROW(people.FieldByName("NOME").setValue("browsing"), EDatabaseError);
    people.Edit();
    people.FieldByName("NASCIMENTO").setValue("28/02/2023");
    EXPECT_THROW(people.FieldByName("NASCIMENTO").setValue("31/02/2023"), EConvertError);
    EXPECT_THROW(people.FieldByName("COD").setValue("12a"), EConvertError);
    // The blank is accepted here; the required field objects only at Post.
    people.FieldByName("COD").setValue(" ");
    EXPECT_THROW(people.Post(), EDatabaseError);
    // The handler's daAbort turns the same refusal into EAbort.
    people.OnPostError = [](TDataSet&, const EDatabaseError&, TDataAction& action) { action = daAbort; };
    EXPECT_THROW(people.Post(), EAbort);

    EXPECT_EQ(people.State(), dsEdit);
    // The refused 31/02 left the earlier date in place.
    EXPECT_EQ(people.FieldByName("NASCIMENTO").AsDateTime(), EncodeDate(2023, 2, 28));
    people.Cancel();
    EXPECT_EQ(people.FieldByName("COD").AsInteger(), 30);
}

} // namespace
} // namespace kq::test
