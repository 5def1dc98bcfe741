/*
 * Measures a grouped report from its template to the finished PDF. One benchmark compares it with
 * plainly drawing the texts of an already prepared document; the other compares a report with one
 * a tenth its length. LongReport holds the data and the report together, and each save prepares
 * the report anew, so laying out the pages is part of the time.
 */
#include "Bench.h"

#include "platform/core/Format.h"
#include "platform/report/Report.h"

#include <QPainter>
#include <QPdfWriter>

namespace kq::bench {
namespace {

const QString Template = R"(
<report>
  <page data="Itens">
    <list>
      <header><titles/></header>
      <group by="$GRUPO">
        <header><text bold="true">[$GRUPO]</text></header>
        <detail>
          <row>
            <text title="Código" w="18">[$CODIGO]</text>
            <text title="Descrição">[$NOME]</text>
            <text title="Data" w="22">[$DIA | dd/mm/yyyy]</text>
            <text title="Qtd." w="15" align="right">[$QUANTIDADE]</text>
            <text title="Unitário" w="22" align="right">[$UNITARIO | money]</text>
            <text title="Total" w="25" align="right">[$TOTAL | money]</text>
          </row>
        </detail>
        <footer><text align="right">Subtotal: [SUM($TOTAL) | money]</text></footer>
      </group>
    </list>
    <include part="page-footer"/>
  </page>
</report>)";

/// Rows of six columns, in groups of fifty.
struct LongReport {
    // The fields must be defined before CreateDataSet, and AppendRecord gives its values in the
    // same order as the fields.
    explicit LongReport(int rows)
    {
        items.AddField("GRUPO", ftString, 40);
        items.AddField("CODIGO", ftInteger);
        items.AddField("NOME", ftString, 60);
        items.AddField("DIA", ftDate);
        items.AddField("QUANTIDADE", ftInteger);
        items.AddField("UNITARIO", ftFloat);
        items.AddField("TOTAL", ftFloat);
        items.CreateDataSet();
        for (int row = 0; row < rows; ++row) {
            // Row 1000 belongs to GRUPO 0020, with a quantity of 1 + 1 = 2, a price of 3 * 1.37 =
            // 4.11 and a total of 8.22. The figures depend on the row number alone, so each run
            // prints the same report.
            const int quantity = row % 9 + 1;
            const double price = row % 997 * 1.37;
            items.AppendRecord({Format("GRUPO %.4d", row / 50), row, Format("MEDICAMENTO DE TESTE %d 500 MG", row),
                                EncodeDate(2025, 1, 1).addDays(row % 365), quantity, price, quantity * price});
        }
        // The name must be the one that the page in the template gives as its data.
        new TfrxDBDataset(&owner, "Itens", &items);
        report.setTemplateText(Template);
        report.ShowProgress = false;
    }

    void savePdf(const QString& fileName)
    {
        // Stopping the program here keeps a failed report from counting as a fast one.
        if (!report.PrepareReport())
            qFatal("the report failed");
        report.prepared()->savePdf(fileName);
    }

    // It is declared first so that it exists before the report that takes it, and is destroyed
    // after it.
    QObject owner;
    TDataSet items;
    TfrxReport report{&owner, "long"};
};

/// Draws the finished texts and nothing else, in one font.
void drawTexts(const PreparedReport& document, const QString& fileName)
{
    QPdfWriter writer(fileName);
    // With the resolution set to the units of the prepared pages, the rectangles of the marks can
    // be used without scaling.
    writer.setResolution(PageUnitsPerInch);
    QPainter painter(&writer);
    // The last font of the document serves all texts, so the document must have at least one.
    painter.setFont(document.fonts.back().font);
    for (const PreparedPage& page : document.pages) {
        // The writer begins on its first page, so a new one is needed only from the second page
        // on.
        if (&page != &document.pages.front())
            writer.newPage();
        for (const PageMark& mark : page.marks)
            if (mark.kind == PageMark::Text)
                painter.drawText(mark.rect.bottomLeft(), mark.text);
    }
}

void longReport(benchmark::State& state)
{
    const test::Sandbox sandbox;
    const QString file = sandbox.path("report.pdf");
    LongReport report(10'000);
    // The yardstick draws a finished document, so the report has to run once before the timing.
    report.savePdf(file);
    const auto document = report.report.prepared();
    Compare(state, {.ours = [&] { report.savePdf(file); },
                    .bare = [&] { drawTexts(*document, file); },
                    .limit = 3,
                    .limitMB = 300});
}
KQ_BENCHMARK("long-report", longReport);

/// Here the yardstick is the same report with a tenth of the rows.
void reportGrowth(benchmark::State& state)
{
    const test::Sandbox sandbox;
    const QString file = sandbox.path("report.pdf");
    LongReport small(10'000), large(100'000);
    // 100000 rows against 10000 give about 10 if the time grows in proportion, within the limit of
    // 12.
    Compare(state,
            {.ours = [&] { large.savePdf(file); }, .bare = [&] { small.savePdf(file); }, .limit = 12, .rounds = 3});
}
KQ_BENCHMARK("report-growth", reportGrowth);

} // namespace
} // namespace kq::bench
