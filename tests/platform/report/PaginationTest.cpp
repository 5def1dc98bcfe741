/*
 * Prints small templates over the fixture's rows and checks which words land on which page. Row
 * and header heights are chosen so that the breaks can be worked out by hand from the height of
 * the body. The cases cover nested groups, break options, empty data, content taller than a page
 * and a list inside a band.
 */
#include "platform/report/ReportFixture.h"

namespace kq::test {
namespace {

using PaginationTest = ReportFixture;

// The body of a page is 277 mm high, so rows of 25 mm go eleven to a page.
const QString Detail = "<detail h='25'><text>[$NOME]</text></detail>";

void expectInsideTheMargins(const Printout& printout)
{
    // The body starts below a 10 mm margin and so ends at 287 mm; the 0.01 absorbs rounding.
    for (const PreparedPage& page : printout.document->pages)
        for (const PageMark& mark : page.marks)
            ASSERT_LE(mark.rect.bottom() / PageUnitsPerMm, 287.01) << mark.text.toStdString();
}

TEST_F(PaginationTest, NestedGroupsRepeatTheirHeadersAndSumTheirOwnRows)
{
    addMany("A1", 2);
    addMany("A2", 6);
    addMany("B1", 1);
    const Printout& printout = print(R"(
        <title h="50"><text>título [TOTALPAGES#]</text></title>
        <page-header first-page="false"><text>topo [$NOME]</text></page-header>
        <page-footer><text>[PAGE#]/[TOTALPAGES#]</text></page-footer>
        <list><group by="$GRUPO[0]">
          <header h="25"><text>pai [$GRUPO[0]]</text></header>
          <group by="$GRUPO">
            <header repeat="false"><text>grupo [$GRUPO]</text></header>)" +
                                     Detail + R"(
            <footer><text>[$GRUPO]=[SUM($VALOR)]</text></footer>
          </group>
          <footer><text>pai=[COUNT()]</text></footer>
        </group></list>
        <summary><text>total=[SUM($VALOR)]</text></summary>)");
    ASSERT_EQ(printout.pageCount(), 2);
    // Up to A2-5 the fixed heights add up to 50 + 25 + 2 * 25 + 5 * 25 = 250 mm, and the small
    // group headers and footer use enough of the remaining 27 mm to push A2-6 over. The title
    // already needs the final page count.
    EXPECT_EQ(printout.page(1), "título 2 pai A grupo A1 A1-1 A1-2 A1=2 grupo A2 A2-1 A2-2 A2-3 A2-4 A2-5 1/2");
    // The outer header is repeated but grupo is not, and A2=6 still includes the five rows on page
    // 1.
    EXPECT_EQ(printout.page(2), "topo A2-6 pai A A2-6 A2=6 pai=8 pai B grupo B1 B1-1 B1=1 pai=1 total=9 2/2");
}

TEST_F(PaginationTest, GroupsBreakWhereTheyAreTold)
{
    addMany("A", 9);
    addMany("B", 2);
    addMany("C", 12);
    const auto firstRows = [&](const QString& options, int headerHeight) {
        const Printout& printout = print(Format("<list><group by='$GRUPO' %s><header repeat='false' h='%d'>"
                                                "<text>[$GRUPO]:</text></header>%s</group></list>",
                                                options, headerHeight, Detail));
        QStringList firsts;
        for (int page = 1; page <= printout.pageCount(); ++page)
            firsts += printout.page(page).section(' ', 0, 0);
        return firsts;
    };
    // 5 + 9 * 25 + 5 + 25 = 260 mm holds B-1; B-2 would end at 285.
    EXPECT_THAT(firstRows("", 5), ElementsAre("A:", "B-2", "C-10"));
    // B's header would fit at the bottom, but not with its first row.
    EXPECT_THAT(firstRows("", 20), ElementsAre("A:", "B:", "C-8"));
    // C fits on no page, so nothing is gained by moving it.
    EXPECT_THAT(firstRows("keep='true'", 5), ElementsAre("A:", "B:", "C-9"));
    // Below a 5 mm header ten rows end at 255 mm and an eleventh would end at 280, hence C-11.
    EXPECT_THAT(firstRows("new-page='true'", 5), ElementsAre("A:", "B:", "C:", "C-11"));
}

TEST_F(PaginationTest, WithoutRowsFormsPrintEmptyAndTotalsZero)
{
    EXPECT_EQ(print("<band><box label='Nome'>[$NOME]</box></band><list><header><text>itens</text></header>"
                    "<group by='$GRUPO'><header><text>grupo</text></header>" +
                    Detail + "</group><footer><text>[SUM($VALOR) | money]</text></footer></list>")
                  .text(),
              "Nome itens 0,00");
}

TEST_F(PaginationTest, WhatIsTallerThanAPageIsPartedWithoutLosingAWord)
{
    QStringList words;
    for (int number = 0; number < 3000; ++number)
        words += Format("palavra%d", number);
    add("A", words.join(' '));
    // The 700 mm column alone needs three pages, which gives the lower bound below.
    const QString text = "<row><box>[$NOME]</box><column w='30' h='700' border='all'/></row>";
    for (const QString& page : {"<band>" + text + "</band>", "<title>" + text + "</title>",
                                "<list><header>" + text + "</header><detail h='900'/></list>"}) {
        const Printout& printout = print(page);
        EXPECT_EQ(printout.text(), words.join(' '));
        EXPECT_THAT(printout.pageCount(), AllOf(testing::Ge(3), testing::Le(10)));
        expectInsideTheMargins(printout);
    }
    // A word too big for its line is parted between its letters.
    EXPECT_EQ(print("<band><text size='2000'>Oi</text></band>").text(), "O i");
    // A page header taller than the body leaves no room for the band, so preparing fails.
    EXPECT_FALSE(prepare("<page-header h='290'/><band h='5'/>"));
}

TEST_F(PaginationTest, ALongSubReportRunsOverAndLeavesTheOuterRowAlone)
{
    addMany("A", 15);
    const Printout& printout = print("<band><text>antes</text><list>" + Detail + "</list><text>[$NOME]!</text></band>");
    // The list walks the same dataset as the page, so A-1! shows that the outer row is current
    // again afterwards.
    EXPECT_EQ(printout.page(2), "A-11 A-12 A-13 A-14 A-15 A-1!");
    expectInsideTheMargins(printout);
}

} // namespace
} // namespace kq::test
