#include "Bench.h"

#include "components/KQSearchWindow.h"
#include "platform/core/Format.h"
#include "support/Windows.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace kq::bench {
namespace {

constexpr int Few = 20'000;
constexpr int Many = 200'000;

/// Names of ten characters each, as one text that a statement cuts with SUBSTRING.
QString padded(const QStringList& names)
{
    QString text;
    for (const QString& name : names)
        text += name.leftJustified(10);
    return text;
}

/// Clients named as people are: a first name, often a second one, and two surnames, so that most names differ. Accents
/// included; one in ten is inactive.
void fillClients(Installation& installation, int count)
{
    const QString first =
        padded({"MARIA", "JOSÉ",     "ANA",    "JOÃO",     "ANTÔNIO", "FRANCISCA", "CARLOS",    "PAULO",
                "LUÍS",  "MÁRCIA",   "PEDRO",  "ADRIANA",  "RAFAEL",  "JULIANA",   "SEBASTIÃO", "INÊS",
                "LUCAS", "FERNANDA", "MARCOS", "PATRÍCIA", "JORGE",   "SANDRA",    "RICARDO",   "CLÁUDIA"});
    const QString second = padded({"", "", "", "", "", "", "", "", "APARECIDA", "EDUARDO", "CRISTINA", "HENRIQUE",
                                   "DE FÁTIMA", "AUGUSTO", "HELENA", "VINÍCIUS"});
    const QString last =
        padded({"SILVA",   "SANTOS",   "OLIVEIRA",   "SOUZA",    "ARAÚJO",     "PEREIRA", "LIMA",      "CONCEIÇÃO",
                "GOMES",   "RIBEIRO",  "ALMEIDA",    "CARVALHO", "LOPES",      "BARBOSA", "FERNANDES", "ROCHA",
                "DIAS",    "MONTEIRO", "CAVALCANTI", "MENDES",   "NASCIMENTO", "MOREIRA", "CASTRO",    "FREITAS",
                "CORREIA", "TEIXEIRA", "MACHADO",    "NUNES",    "MARQUES",    "BATISTA", "PINTO",     "RAMOS"});
    // Strides prime to the list sizes walk through all their combinations.
    installation.sql(Format("EXECUTE BLOCK AS"
                            " DECLARE N INTEGER = 0;"
                            " DECLARE PRIMEIROS VARCHAR(240) = '%s';"
                            " DECLARE SEGUNDOS VARCHAR(160) = '%s';"
                            " DECLARE SOBRENOMES VARCHAR(320) = '%s';"
                            " BEGIN WHILE (N < %d) DO BEGIN N = N + 1;"
                            " INSERT INTO CLIENTES (REGISTRO, NOME, NASCIMENTO, MAE, FL_ATIVO) VALUES (:N,"
                            "  TRIM(TRIM(SUBSTRING(:PRIMEIROS FROM MOD(:N, 24) * 10 + 1 FOR 10)) || ' '"
                            "  || TRIM(SUBSTRING(:SEGUNDOS FROM MOD(:N / 24, 16) * 10 + 1 FOR 10))) || ' '"
                            "  || TRIM(SUBSTRING(:SOBRENOMES FROM MOD(:N / 384, 32) * 10 + 1 FOR 10)) || ' '"
                            "  || TRIM(SUBSTRING(:SOBRENOMES FROM MOD(:N * 7 + :N / 12288, 32) * 10 + 1 FOR 10)),"
                            "  DATEADD(-MOD(:N * 37, 30000) DAY TO DATE '2025-01-01'),"
                            "  TRIM(SUBSTRING(:PRIMEIROS FROM MOD(:N * 7, 24) * 10 + 1 FOR 10)) || ' '"
                            "  || TRIM(SUBSTRING(:SOBRENOMES FROM MOD(:N * 3, 32) * 10 + 1 FOR 10)),"
                            "  IIF(MOD(:N, 10) = 0, 'F', 'T'));"
                            " END END",
                            first, second, last, count));
}

/// The F6 search of a client registration window, over the clients up to `last`.
TKQSearch* clientSearch(QWidget* owner, int last)
{
    auto* search = new TKQSearch(owner, "KQSearch1");
    search->SqlOfSearch = "SELECT * FROM CLIENTES WHERE REGISTRO <= :ULTIMO";
    search->GetParams = [last](TParams& Params) { Params.ParamByName("ULTIMO").Value = last; };
    search->setColumns({{"REGISTRO", "Registro", 80}, {"NOME", "Nome", 400}});
    search->FieldStartSearch = "NOME";
    search->StartCondition = scContains;
    search->ActiveRecordField = "FL_ATIVO";
    return search;
}

/// Runs `inside` in the search window that `search` shows, then closes it.
void inWindow(TKQSearch& search, const std::function<void(TKQSearchWindow&)>& inside)
{
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [watch, inside] {
        auto* window = dynamic_cast<TKQSearchWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        watch->stop();
        watch->deleteLater();
        inside(*window);
        window->Close();
    });
    watch->start(0);
    search.Show();
    test::Settle(); // the window is freed
}

/// The window as the user waits for it: listed and painted.
void openSearch(TKQSearch& search)
{
    inWindow(search, [](TKQSearchWindow& window) { window.repaint(); });
}

struct Clients {
    Clients()
    {
        fillClients(installation, Many);
        host.resize(800, 600);
        host.show();
        test::Settle();
    }

    Installation installation;
    QWidget host;
    TKQSearch* few = clientSearch(&host, Few);
    TKQSearch* many = clientSearch(&host, Many);
};

void searchOpenGrowth(benchmark::State& state)
{
    Clients clients;
    Compare(state, {.ours = [&] { openSearch(*clients.many); },
                    .bare = [&] { openSearch(*clients.few); },
                    .limit = 12,
                    .limitMB = 150});
}
KQ_BENCHMARK("search-open-growth", searchOpenGrowth);

/// One letter typed into an empty search text: every row is looked at, and about half remain.
void typeKey(TKQSearchWindow& window)
{
    QTest::sendKeyEvent(QTest::Click, window.KQEdtTexto->editor(), Qt::Key_L, "l", {});
    window.repaint();
}

void searchKeyGrowth(benchmark::State& state)
{
    Clients clients;
    inWindow(*clients.few, [&](TKQSearchWindow& few) {
        inWindow(*clients.many, [&](TKQSearchWindow& many) {
            const auto clear = [&] {
                few.KQEdtTexto->setText("");
                many.KQEdtTexto->setText("");
            };
            clear();
            const int before = many.KQDBGrdRegistros->DataSet()->RecordCount();
            typeKey(many);
            typeKey(few);
            if (many.KQDBGrdRegistros->DataSet()->RecordCount() >= before || few.KQEdtTexto->Text() != "L")
                qFatal("the key did not filter");
            Compare(state, {.ours = [&] { typeKey(many); }, .bare = [&] { typeKey(few); }, .reset = clear, .limit = 2});
        });
    });
}
KQ_BENCHMARK("search-key-growth", searchKeyGrowth);

} // namespace
} // namespace kq::bench
