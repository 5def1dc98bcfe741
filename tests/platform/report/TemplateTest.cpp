/*
 * Checks what templates make of data: expressions and formats, scripts, cross tables, a full form
 * with a barcode, and the messages for faulty templates. Most tests add rows, print a fragment
 * through the fixture and compare the recorded lines or positions. Faulty fragments go through
 * prepare instead, which returns false and leaves the message in error. The last test also needs
 * pdftoppm and zbarimg, with which it reads the barcode back from the finished PDF.
 */
#include "platform/report/ReportFixture.h"

#include <QProcess>

namespace kq::test {
namespace {

using TemplateTest = ReportFixture;

TEST_F(TemplateTest, ValuesAndFormats)
{
    add("I", "ANA", 1234.565, EncodeDateTime(2016, 10, 16, 0, 30));
    add("P", {});
    // Names without a $ are asked for here. Other names are left untouched, so PADRAO keeps the 0
    // its variable declares.
    report.OnGetValue = [](const QString& name, QVariant& value) {
        if (name == u"NOME")
            value = "HOSPITAL";
    };
    report.AddFunction("Function Dobro(X: Integer): Integer;");
    report.OnUserFunction = [](const QString&, const QVariantList& values) { return 2 * values[0].toInt(); };

    // A single bar starts a format, while || stays the script's "or"; bars and brackets inside
    // quotes belong to the string. NULL prints as nothing, but under a number format it counts as
    // zero: 0 - 34.565 gives -R$ 34,57. COUNT and SUM cover the whole list even in the first row,
    // hence Dobro(COUNT()) is 4 twice.
    const QList<std::array<QString, 3>> cases = {
        // text, in the first row, in the row of NULLs
        {"[$NOME]/[NOME]/[PADRAO]", "ANA/HOSPITAL/0", "/HOSPITAL/0"},
        {"[$VALOR]", "1234,565", ""},
        {"[$VALOR | money] [$VALOR|%2.3n] [$VALOR | 0.#]", "1.234,57 1.234,565 1234,6", "0,00 0,000 0"},
        {"[$VALOR - 34.565 | %2.2m]", "R$ 1.200,00", "-R$ 34,57"},
        {"[$DIA | dd/mm/yy hh:mm]", "16/10/16 00:30", ""},
        {"[$DIA || NOW | dd/mm/yyyy]", "16/10/2016", "20/03/2025"},
        {"[$DIA | hh:mm]", "00:30", ""},
        {"[['I', ']'].includes($GRUPO) ? 'Int.|' : 'PA']", "Int.|", "PA"},
        {"[$NOME || 'Não informado']", "ANA", "Não informado"},
        {"['['][LINE#]] [Dobro(COUNT())] [SUM($VALOR) > 1000]", "[1] 4 T", "[2] 4 T"},
        {"(   ) Sim\n   <b>e</b> <i>não</i>", "(   ) Sim e não", "(   ) Sim e não"},
    };
    for (const auto& [text, first, second] : cases) {
        // The leading colon gives a row something to print even where its expression comes out
        // empty, as [$VALOR] does for NULL.
        const QString page =
            "<variable name='PADRAO' value='0'/><list><detail><text>:" + text + "</text></detail></list>";
        EXPECT_THAT(print(page).lines(), ElementsAre(':' + first, ':' + second));
    }
}

TEST_F(TemplateTest, DataIsNeverMarkupOrScript)
{
    const QString hostile = "<b>[$VALOR]</b> '); throw 1; {title} [PAGE#] %s &amp;";
    add("A", hostile, 7);
    // The text goes in once as a plain field and once as the result of a script expression; both
    // come out letter for letter, with &amp; not decoded.
    EXPECT_THAT(print("<band><text>[$NOME]</text><text>['' + $NOME]</text></band>").lines(),
                ElementsAre(hostile, hostile));
}

TEST_F(TemplateTest, FaultsNameTheTemplateAndTheLine)
{
    add("A", "ANA");
    const QList<std::pair<QString, QString>> cases = {
        {"<band>\n<text></band>", "malformado"},
        {"<band>\n<txt/></band>", "<txt>"},
        {"<band>\n<text widht='3'/></band>", "widht"},
        {"<band>\n<text w='largo'/></band>", "largo"},
        {"<band>\n<text if='false'>[$NOMEE]</text></band>", "NOMEE"},
        {"<band>\n<text>[OUTRA + 1]</text></band>", "OUTRA"},
        {"<band>\n<text>[$NOME</text></band>", "colchete"},
        {"<band>\n<text>[$NOME | money]</text></band>", "ANA"},
        {"<band>\n<text>[1 +]</text></band>", "SyntaxError"},
        {"<band><script>const a = 1;\nmemo.visibel = a;</script><text name='memo'/></band>", "TypeError"},
        {"<band>\n<text>[PAGE#]</text></band>", "página"},
        {"<band>\n<row><text w='100'/><text w='100'/></row></band>", "larguras"},
        {"<band>\n<include part='nenhuma'/></band>", "nenhuma"},
        {"\n<list data='Outros'/>", "Outros"},
    };
    for (const auto& [page, reason] : cases) {
        // A good report is prepared first, so the Print below would output it if the failed
        // preparation did not discard it.
        ASSERT_TRUE(prepare("<band/>"));
        EXPECT_FALSE(prepare(page)) << page.toStdString();
        EXPECT_THAT(error, AllOf(Has("teste.xml, linha 2"), Has(reason)));
        report.Print();
    }
    EXPECT_THAT(printer.jobs, IsEmpty());

    report.setTemplate("inexistente");
    EXPECT_FALSE(report.PrepareReport());
    EXPECT_THAT(error, Has("inexistente"));
}

TEST_F(TemplateTest, AHandlersErrorCrossesTheScriptUnchanged)
{
    // The + 1 makes the value pass through the script engine. The exception must reach the caller
    // with its own type, unlike template faults, for which PrepareReport returns false.
    report.OnGetValue = [](const QString&, QVariant&) { throw EDatabaseError("sem conexão"); };
    EXPECT_THROW(prepare("<band><text>[TOTAL + 1]</text></band>"), EDatabaseError);
}

TEST_F(TemplateTest, ScriptsHideMoveAndResizeTitlesAndCellsTogether)
{
    add("A", "um", 1);
    add("B", "dois", 2);
    const Printout& printout = print(R"(
        <list><group by="$GRUPO">
          <header>
            <script>valor.visible = $GRUPO == 'B'; if (valor.visible) { nome.width = 50; valor.left += 5; }</script>
            <titles/>
          </header>
          <detail><row>
            <text title="Nome" name="nome" w="20">[$NOME]</text>
            <text title="Valor" name="valor" w="20">[$VALOR | money]</text>
            <text title="Fim">fim [$GRUPO]</text>
          </row></detail>
        </group></list>)");
    EXPECT_THAT(printout.lines(), ElementsAre("Nome Fim", "um fim A", "Nome Valor Fim", "dois 2,00 fim B"));
    // For group A the hidden cell closes up: 10 mm margin, 20 mm for nome and 1 mm inside the cell
    // put the last text at 31 mm.
    EXPECT_NEAR(printout.placeOf("fim A").left(), 10 + 20 + 1, 0.01);
    // For group B nome is 50 mm wide and valor is moved by 5, so value and title both start at 66
    // mm.
    EXPECT_NEAR(printout.placeOf("2,00").left(), 10 + 50 + 5 + 1, 0.01);
    EXPECT_NEAR(printout.placeOf("Valor").left(), 10 + 50 + 5 + 1, 0.01);
}

TEST_F(TemplateTest, CrossTabSumsByBothKeysAndWrapsItsColumns)
{
    add("JAN", "GAZE", 1);
    add("FEV", "GAZE", 2);
    add("JAN", "GAZE", 4);
    add("FEV", "LUVA", 8);
    const QString page = "<band><crosstab w='%d' rows='$NOME' columns='$GRUPO' value='$VALOR | 0.0'/></band>";
    // Columns keep the order in which their keys first appear, JAN before FEV. GAZE in JAN adds up
    // 1 + 4 = 5, and LUVA has no JAN row, so that cell stays blank.
    EXPECT_THAT(print(Format(page, 190)).lines(),
                ElementsAre("JAN FEV Total", "GAZE 5,0 2,0 7,0", "LUVA 8,0 8,0", "Total 5,0 10,0 15,0"));
    // At 90 mm the Total column no longer fits and moves to a second block, which repeats the row
    // names.
    EXPECT_THAT(print(Format(page, 90)).lines(), ElementsAre("JAN FEV", "GAZE 5,0 2,0", "LUVA 8,0", "Total 5,0 10,0",
                                                             "Total", "GAZE 7,0", "LUVA 8,0", "Total 15,0"));
}

TEST_F(TemplateTest, ABoxedSheetFillsItsPageAndItsBarcodeScans)
{
    add("T", "JOSÉ DA CONCEIÇÃO", 40213);
    // Names asked for come back in brackets, so "(EMPRESA)" in the PDF shows that the included
    // header asked for that name.
    report.OnGetValue = [](const QString& name, QVariant& value) { value = "(" + name + ")"; };
    const Printout& sheet = print(R"(
        <title>
          <include part="company-header" title="FICHA"><barcode w="45">[$VALOR]</barcode></include>
        </title>
        <band>
          <section>Paciente</section>
          <row>
            <box label="Nome" w="2*">[$NOME]</box>
            <box label="Acidente"><row><check on="$GRUPO == 'T'">Sim</check><check>Não</check></row></box>
          </row>
          <box label="Cuidados"><checks columns="3">Curativo; Sutura; Nebulização; Injeção</checks></box>
          <table data="Itens" rows="3" grid="true"><text title="Nº" w="10">[LINE#]</text><text title="Item">[$NOME]</text></table>
          <box label="Evolução" h="*"><lines/></box>
          <row><each of="Médico; Paciente"><signature>{item}</signature></each><ellipse w="20"/></row>
        </band>
        <include part="page-footer" left="Ficha 1"/>)");
    EXPECT_EQ(sheet.pageCount(), 1);
    // The table is laid out with three rows but there is one record; the blank rows print no line
    // number.
    EXPECT_THAT(sheet.text(), Has("Nº Item 1 JOSÉ DA CONCEIÇÃO Evolução Médico Paciente"));
    // The box with h="*" takes the height left over and pushes the signatures to the foot of the
    // page.
    EXPECT_GT(sheet.placeOf("Médico").top(), 270);
    EXPECT_THAT(sheet.pdfText(), AllOf(Has("(EMPRESA)"), Has("JOSÉ DA CONCEIÇÃO"), Has("Página 1 de 1")));
    const auto& marks = sheet.document->pages[0].marks;
    EXPECT_EQ(std::ranges::count(marks, PageMark::Check, &PageMark::kind), 1);
    // "Não" and the four items of the checks list.
    EXPECT_EQ(std::ranges::count(marks, PageMark::EmptyCheck, &PageMark::kind), 5);

    sheet.document->savePdf(path("ficha.pdf"));
    // pdftoppm adds .png to the output name itself. If it cannot run or fails, there is no image
    // to scan, so the test stops here.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "200", "-singlefile", "-png", path("ficha.pdf"), path("ficha")}), 0);
    QProcess scanner;
    scanner.start("zbarimg", {"-q", "--nodbus", path("ficha.png")});
    scanner.waitForFinished();
    // zbarimg puts the kind of barcode before the content. The field is a float, yet the code must
    // hold plain 40213.
    EXPECT_EQ(scanner.readAllStandardOutput(), "CODE-128:40213\n");
}

} // namespace
} // namespace kq::test
