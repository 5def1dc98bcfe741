/*
 * Checks the two halves of the monthly BPA production against test databases: staging turns the
 * visits marked ready ('S') into lines of PA_FATURAMENTO_BPA, and the export replaces the contents
 * of the capture program's S_PRD with those lines and marks the visits exported ('E'). Staging
 * leaves the marks alone, so a month can be staged repeatedly until it is sent. Visits that no
 * line can hold are named in a message box and stay ready. Two tests run their own body again as
 * separate workstations, which meet at the month's lock row in GLO_BLOQUEIO.
 */
#include "exports/bpa/BpaExport.h"

#include "ExportFixture.h"
#include "exports/bpa/BpaStaging.h"
#include "exports/bpa/ReadyVisits.h"
#include "platform/db/Transaction.h"
#include "support/Server.h"
#include "support/Workstations.h"

#include <QDeadlineTimer>
#include <QProgressBar>
#include <QThread>

namespace kq::test {
namespace {

// Derives from the staging and the export so that tests call their methods directly. The sample
// has nine visits, of which 1, 3, 4, 6 and 9 are ready for 03/2025 at the start.
class BpaExportTest : public ExportTest, public BpaStaging, public BpaExport {
protected:
    BpaExportTest() : ExportTest("bpa") {}

    bool stage(QProgressBar* bar = nullptr) { return fatBpaSumarizaMovimento("9990011", "202503", bar); }
    /// Of the one individualised line, which is patient 8's.
    QStringList individual(const QString& columns)
    {
        return rows(Format("SELECT %s FROM PA_FATURAMENTO_BPA WHERE PRD_ORG = 'BPI'", columns));
    }
    int ready() { return count("LUSINDE_ENTIQUETAS_AUX", "BPA_STATUS = 'S'"); }

    /// Both databases on the server, the main one also for this process; visit 7 becomes the public system's.
    TDatabaseParams serveBoth(const Server& server)
    {
        const TDatabaseParams served = server.serve(database);
        capture = server.serve(capture);
        TKQCprInfo::write("Principal", served);
        sql("UPDATE LUSINDE_ENTIQUETAS SET COD_CONV = 1 WHERE COD_ID = 7");
        return served;
    }
    /// Whether a statement of another workstation has been waiting for a lock at least `milliseconds`.
    static bool anotherWaits(TSQLConnection& main, int milliseconds = 0)
    {
        // Firebird's monitoring tables keep one snapshot per transaction, so each call opens a new
        // one; polling inside a single transaction would keep seeing the same state. State 1 is a
        // running statement, and CURRENT_CONNECTION leaves out this query, whose own text contains
        // the table name. With 500, a statement counts if it started at least half a second ago.
        return Transaction(main)
                   .query("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1"
                          " AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING 'GLO_BLOQUEIO'"
                          " AND MON$TIMESTAMP <= DATEADD(? MILLISECOND TO CAST('NOW' AS TIMESTAMP))",
                          {-milliseconds})
                   .first()
                   .integer("COUNT") > 0;
    }
};

TEST_F(BpaExportTest, MonthReplacesWhatTheCaptureProgramHeld)
{
    captureSql("INSERT INTO S_PRD (PRD_CMP) VALUES ('202502')");
    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'S' WHERE COD_ID = 5"); // counted, but not the SUS's
    // Both are written 000, and so counted together.
    sql("UPDATE LUSINDE_ENTIQUETAS SET IDADE = DECODE(COD_ID, 1, NULL, 3, 0) WHERE COD_ID IN (1, 3)");
    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'S', BPA_NR_COMPETENCIA = '202504' WHERE COD_ID = 2");
    const QString leftOut =
        "Os atendimentos abaixo ficaram fora da produção do BPA de 03/2025 e continuam prontos para a"
        " exportação:\r\nAtendimento 5 - YASMIN HARUMI CORDEIRO: o convênio não é o SUS.\r\n"
        "Corrija os cadastros e gere a produção novamente.";
    QProgressBar bar;
    // Stages twice to show that lines are rebuilt and not added: the counts below would double
    // otherwise. The box comes again because visit 5 is still ready.
    ASSERT_TRUE(stage());
    ASSERT_TRUE(stage(&bar));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(leftOut, leftOut));
    ASSERT_TRUE(FatBpaExportaBpa("202503", capture, &bar));

    const auto nulls = [](int columns) { return QString("|NULL").repeated(columns); };
    // Builds a whole consolidated line, where the patient's columns are NULL and just the
    // sequence, procedure, age and count vary. Visits 1 and 3 merge into 000|2.
    const auto counted = [&](const char* head, const char* ageAndCount) {
        return Format("9990011|202503|NULL|225125|001|%s%s|%s|NULL|NULL|BPA|202503%s", head, nulls(7), ageAndCount,
                      nulls(27));
    };
    EXPECT_THAT(captured("SELECT * FROM S_PRD ORDER BY PRD_ORG, PRD_SEQ"),
                ElementsAre(counted("01|0204030153", "NULL|1"), counted("02|0301060061", "000|2"),
                            counted("03|0301060061", "028|1"),
                            "9990011|202503|701433377617409|225225|001|01|0401010058|707712803874143|"
                            "RAMON BENITEZ AQUINO|20010228|M|419901|20250319|S610|024|1|02| |BPI|202503" +
                                nulls(8) +
                                "|01|NULL|010|||| | | | |031|85999000|DO PASSO FUNDO||5|ZONA RURAL|45|32001108|"));
    EXPECT_THAT(captured("SELECT CTR_MVM FROM S_CTR"), ElementsAre("202503"));
    EXPECT_THAT(rows("SELECT COD_ID FROM LUSINDE_ENTIQUETAS_AUX WHERE BPA_STATUS = 'S' ORDER BY 1"),
                ElementsAre("2", "5"));
    EXPECT_EQ(bar.value(), bar.maximum());

    // With no visit of the month ready, its lines stay, and are sent again; another month changes nothing.
    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = NULL WHERE COD_ID = 5");
    EXPECT_TRUE(stage());
    EXPECT_EQ(count("PA_FATURAMENTO_BPA"), 4);
    EXPECT_TRUE(FatBpaExportaBpa("202503", capture));
    // Visit 2 is ready for 202504 but that month was never staged, so the export refuses and
    // leaves the four lines of 202503 in place.
    EXPECT_FALSE(FatBpaExportaBpa("202504", capture));
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre("O BPA de 04/2025 não possui produção gerada. Nada foi exportado para o BPA."));
    EXPECT_EQ(captured("SELECT 1 FROM S_PRD").size(), 4);
    EXPECT_EQ(ready(), 1);
}

TEST_F(BpaExportTest, MonthWhoseReadyVisitsAreAllLeftOutHasNothingToSend)
{
    // Staged first while the visits are good, so the second staging has lines to remove. Ready
    // visits that are all left out empty the month, whereas a month without a ready visit keeps
    // its lines.
    ASSERT_TRUE(stage());
    captureSql("INSERT INTO S_PRD (PRD_CMP) VALUES ('202502')");
    sql("UPDATE LUSINDE_ENTIQUETAS SET IDADE = 1000");
    // A visit counted without age ('F') writes none, so the age of 1000 would not keep it out;
    // clearing the flag does.
    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_IND_IDADE = NULL WHERE BPA_IND_IDADE = 'F'");
    ASSERT_TRUE(stage());
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("Atendimento 1 - "), Has("Atendimento 4 - "),
                                                     Has("Atendimento 6 - "), Has("Atendimento 9 - "))));
    EXPECT_EQ(count("PA_FATURAMENTO_BPA"), 0);

    EXPECT_FALSE(FatBpaExportaBpa("202503", capture));
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre("O BPA de 03/2025 não possui produção gerada. Nada foi exportado para o BPA."));
    EXPECT_THAT(captured("SELECT PRD_CMP FROM S_PRD"), ElementsAre("202502"));
    EXPECT_EQ(ready(), 5);
}

/// Desk 1 holds the month's lock until desk 0's staging waits for it, then readies visit 7 and lets go.
TEST_F(BpaExportTest, VisitMadeReadyWhileTheMonthIsStagedIsMarkedOnlyWhenSent)
{
    constexpr int Desks = 2;
    // The same body runs in three roles: outside a workstation it prepares the server and checks
    // the result, and as desk 0 or 1 it plays one side.
    if (Workstations::joined()) {
        TSQLConnection& main = *conecta.SQLCnPrincipal;
        if (Workstations::desk() == 0) {
            // Desk 1 reaches this meeting with the lock already held, so the staging cannot get in
            // first.
            Workstations::lineUp(main, Desks, 0);
            EXPECT_TRUE(stage());
            EXPECT_TRUE(FatBpaExportaBpa("202503", TKQCprInfo::read("BPA")));
            return;
        }
        Transaction holding(main);
        holding.query("SELECT 1 FROM GLO_BLOQUEIO WHERE NM_DONO = 'PA_FATURAMENTO_BPA' AND DS_CHAVE = '202503'"
                      " WITH LOCK");
        Workstations::lineUp(main, Desks, 0);
        for (const QDeadlineTimer deadline(60'000); !anotherWaits(main) && !deadline.hasExpired();)
            QThread::msleep(10);
        EXPECT_TRUE(anotherWaits(main));
        // Done in the transaction that holds the lock, so the commit makes visit 7 visible and
        // lets desk 0 go on at one moment. The staging has to read the ready visits after it gets
        // the lock, or it would miss this one.
        holding.execute("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'S' WHERE COD_ID = 7");
        holding.commit();
        return;
    }

    const Server server;
    const TDatabaseParams served = serveBoth(server);
    // WITH LOCK locks rows that exist, so the month's row is put in before the desks start.
    insert("GLO_BLOQUEIO", {{"NM_DONO", "PA_FATURAMENTO_BPA"}, {"DS_CHAVE", "202503"}});
    Workstations::run({{"Principal", served}, {"BPA", capture}}, Desks);

    // Every visit marked exported is counted in the lines sent, and every visit counted is marked.
    EXPECT_THAT(captured("SELECT SUM(PRD_QT_P) FROM S_PRD"), ElementsAre("6"));
    EXPECT_THAT(rows("SELECT LIST(COD_ID) FROM (SELECT COD_ID FROM LUSINDE_ENTIQUETAS_AUX WHERE BPA_STATUS = 'E'"
                     " ORDER BY COD_ID)"),
                ElementsAre("1,3,4,6,7,9"));
    // Closed while `server`, a local of this test, still exists.
    conecta.SQLCnPrincipal->Close();
}

/// Desk 0 exports the staged month and stops at its first step, until desk 1, which readies visit 7, stages the month
/// again and exports it, is done or is seen waiting for desk 0.
TEST_F(BpaExportTest, MonthSentByTwoWorkstationsHoldsTheLinesOfItsLastStagingAndEveryVisitSent)
{
    constexpr int Desks = 2;
    if (Workstations::joined()) {
        TSQLConnection& main = *conecta.SQLCnPrincipal;
        Workstations::lineUp(main, Desks, 0);
        if (Workstations::desk() == 1) {
            Workstations::lineUp(main, Desks, 1);
            main.execute("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'S' WHERE COD_ID = 7");
            EXPECT_TRUE(stage());
            EXPECT_TRUE(FatBpaExportaBpa("202503", TKQCprInfo::read("BPA")));
            main.execute("INSERT INTO PRONTAS (N) VALUES (2)");
            return;
        }
        // A lock statement that ends within moments is no wait.
        const auto otherDone = [&] {
            // Covers both ways the desks can turn out: desk 1 blocked on the lock until desk 0
            // ends, or already through. Waiting for the second alone would run into the deadline
            // if desk 0 holds the lock while paused.
            return anotherWaits(main, 500) || !main.query("SELECT 1 FROM PRONTAS WHERE N = 2 ROWS 1").rows.empty();
        };
        QProgressBar bar;
        bool paused = false;
        QObject::connect(&bar, &QProgressBar::valueChanged, [&] {
            // valueChanged fires at each step, but the pause belongs to the first; a later lineUp
            // would find no partner.
            if (std::exchange(paused, true))
                return;
            Workstations::lineUp(main, Desks, 1);
            for (const QDeadlineTimer deadline(60'000); !otherDone() && !deadline.hasExpired();)
                QThread::msleep(10);
        });
        EXPECT_TRUE(FatBpaExportaBpa("202503", TKQCprInfo::read("BPA"), &bar));
        return;
    }

    const Server server;
    const TDatabaseParams served = serveBoth(server);
    ASSERT_TRUE(stage());
    Workstations::run({{"Principal", served}, {"BPA", capture}}, Desks);

    const QString lines = "SELECT PRD_ORG, PRD_FLH, PRD_SEQ, PRD_PA, PRD_CNSPAC, PRD_QT_P FROM %s ORDER BY 1, 2, 3";
    // Whichever export ends last, the capture database must hold the lines now staged, and not a
    // mixture of both stagings.
    EXPECT_EQ(captured(Format(lines, "S_PRD")), rows(Format(lines, "PA_FATURAMENTO_BPA")));
    EXPECT_THAT(rows("SELECT LIST(COD_ID) FROM (SELECT COD_ID FROM LUSINDE_ENTIQUETAS_AUX WHERE BPA_STATUS = 'E'"
                     " ORDER BY COD_ID)"),
                ElementsAre("1,3,4,6,7,9"));
    EXPECT_EQ(ready(), 0);
    conecta.SQLCnPrincipal->Close();
}

TEST_F(BpaExportTest, VisitThatNoLineCanHoldIsLeftOutNamedAndNotMarked)
{
    struct Case {
        const char* change;
        const char* undo;
        int visit;
        const char* why;
        const char* unsent; ///< its line, as it is sent when nothing is wrong
    };
    // The third change is to a patient and not to a visit: visit 6 belongs to patient 8. In the
    // last, 'S' is not an accepted value for the flag and is treated like a missing answer.
    const Case cases[] = {
        {"UPDATE LUSINDE_ENTIQUETAS SET IDADE = -1 WHERE COD_ID = 6",
         "UPDATE LUSINDE_ENTIQUETAS SET IDADE = 24 WHERE COD_ID = 6", 6,
         "Atendimento 6 - RAMÓN BENÍTEZ AQUINO: a idade -1 não está entre 0 e 999.", "BPI|0401010058|024|1"},
        {"UPDATE LUSINDE_ENTIQUETAS SET IDADE = 1000 WHERE COD_ID = 9",
         "UPDATE LUSINDE_ENTIQUETAS SET IDADE = 28 WHERE COD_ID = 9", 9,
         "Atendimento 9 - ANA LUÍSA TEIXEIRA KRAUSE: a idade 1000 não está entre 0 e 999.", "BPA|0301060061|028|1"},
        {"UPDATE CLIENTES SET CODCIDADE = 0 WHERE REGISTRO = 8", "UPDATE CLIENTES SET CODCIDADE = 1 WHERE REGISTRO = 8",
         6, "Atendimento 6 - RAMÓN BENÍTEZ AQUINO: o paciente não possui cidade no cadastro.", "BPI|0401010058|024|1"},
        {"UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_IND_IDADE = 'S' WHERE COD_ID = 4",
         "UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_IND_IDADE = 'F' WHERE COD_ID = 4", 4,
         "Atendimento 4 - JOÃO BATISTA D'ÁVILA: não informa se é contado por idade.", "BPA|0204030153|NULL|1"},
    };
    // What the five visits give when nothing is wrong: visits 1 and 3 share the age 66 and make
    // one line with count 2.
    const QStringList month{"BPA|0204030153|NULL|1", "BPA|0301060061|028|1", "BPA|0301060061|066|2",
                            "BPI|0401010058|024|1"};
    for (const Case& wrong : cases) {
        sql(wrong.change);
        ASSERT_TRUE(stage());
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("fora da produção do BPA de 03/2025"), Has(wrong.why))));
        sql(wrong.undo); // put right after the staging: the visit is sent by the month's next staging, not now
        ASSERT_TRUE(FatBpaExportaBpa("202503", capture));
        // The rest of the month is sent, each line with its age.
        QStringList sent = month;
        sent.removeOne(wrong.unsent);
        EXPECT_EQ(captured("SELECT PRD_ORG, PRD_PA, PRD_IDADE, PRD_QT_P FROM S_PRD ORDER BY 1, 2, 3"), sent)
            << wrong.change;
        EXPECT_THAT(rows("SELECT COD_ID FROM LUSINDE_ENTIQUETAS_AUX WHERE BPA_STATUS = 'S'"),
                    ElementsAre(QString::number(wrong.visit)));
        // Puts the sent visits back to ready, so the next case starts with the same five.
        sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_STATUS = 'S' WHERE BPA_STATUS = 'E'");
    }
}

TEST_F(BpaExportTest, OneBoxNamesTheFirstTenLeftOut)
{
    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_TIPO = '03', BPA_STATUS = 'S'");
    // The nine visits of the sample, and copies of some of them: 11 in all, then 18.
    const std::pair<const char*, const char*> cases[] = {{"COD_ID <= 2", "E mais 1 atendimento."},
                                                         {"COD_ID BETWEEN 3 AND 9", "E mais 8 atendimentos."}};
    // The first pass copies visits 1 and 2, giving 9 + 2 = 11; the second copies 3 to 9 and gives
    // 11 + 7 = 18. Ten are named, which leaves 1 and 8 for the closing count.
    for (const auto& [copied, more] : cases) {
        sql(Format("INSERT INTO LUSINDE_ENTIQUETAS (COD_PACIENTE, COD_MEDICO, COD_CONV, DATA)"
                   " SELECT COD_PACIENTE, COD_MEDICO, COD_CONV, DATA FROM LUSINDE_ENTIQUETAS WHERE %s",
                   copied));
        sql("INSERT INTO LUSINDE_ENTIQUETAS_AUX (COD_ID, BPA_NR_COMPETENCIA, BPA_TIPO, BPA_STATUS)"
            " SELECT COD_ID, '202503', NULL, 'S' FROM LUSINDE_ENTIQUETAS"
            " WHERE COD_ID NOT IN (SELECT COD_ID FROM LUSINDE_ENTIQUETAS_AUX)");
        ASSERT_TRUE(stage());
        const QStringList box = boxes.takeTexts().value(0).split("\r\n");
        // A heading, ten visits, the remainder and the closing advice: 1 + 10 + 1 + 1 = 13.
        ASSERT_EQ(box.size(), 13);
        EXPECT_EQ(box[1], QString("Atendimento 1 - JOÃO BATISTA D'ÁVILA: o tipo do BPA não é 01 nem 02."));
        EXPECT_EQ(box[11], more);
        EXPECT_EQ(count("PA_FATURAMENTO_BPA"), 0);
    }
}

TEST_F(BpaExportTest, NoPatientCanFailTheMonth)
{
    const QString hostile = "D'ÁGUA :PRD_CMP ? %s\r\n'; --";
    sql("UPDATE CLIENTES SET NOME = ?, ENDERECO = ?, BAIRRO = ?, EMAIL = ?, NUMERO = '1234567', SEXO = NULL,"
        " CEP = '1234567890', CD_TP_LOGRADOURO = NULL WHERE REGISTRO = 8",
        {"Joana d'Arc" + QString(80, 'x'), hostile, QString(100, 'B'), QString(100, 'e')});
    ASSERT_TRUE(stage());
    sql("UPDATE PA_FATURAMENTO_BPA SET PRD_QT_P = NULL");
    ASSERT_TRUE(FatBpaExportaBpa("202503", capture));
    // The name loses its apostrophe, turns to capitals and is cut at 30: JOANA DARC has 10
    // characters and 20 X follow. The district is cut at 30, the e-mail at 40 and the number at 5,
    // but the ten-digit CEP becomes NULL instead of being cut. The address passes unchanged, and
    // the missing count is sent as 0.
    EXPECT_THAT(captured("SELECT PRD_NMPAC, PRD_END_PCNTE, PRD_BAIRRO_PCNTE, PRD_EMAIL_PCNTE, PRD_NUM_PCNTE, PRD_SEXO,"
                         " PRD_CEP_PCNTE, PRD_LOGRAD_PCNTE, PRD_QT_P FROM S_PRD WHERE PRD_ORG = 'BPI'"),
                ElementsAre(Format("JOANA DARC%s|%s|%s|%s|12345||NULL|NULL|0", QString(20, 'X'), hostile,
                                   QString(30, 'B'), QString(40, 'e'))));
}

TEST_F(BpaExportTest, Telephones)
{
    // The count of digits decides: 10 or 11 split into a two-digit area code and the rest, 8 are a
    // number without area code, and the 12 of the +55 form or none at all give NULL for both.
    const std::pair<const char*, const char*> cases[] = {{"(45) 3200-1108", "45|32001108"},
                                                         {"45 99900-1108", "45|999001108"},
                                                         {"3200-1108", "NULL|32001108"},
                                                         {"+55 45 3200-1108", "NULL|NULL"},
                                                         {"não tem", "NULL|NULL"}};
    for (const auto& [typed, split] : cases) {
        sql("UPDATE CLIENTES SET TELEFONE = ? WHERE REGISTRO = 8", {typed});
        ASSERT_TRUE(stage());
        EXPECT_THAT(individual("PRD_DDTEL_PCNTE, PRD_TEL_PCNTE"), ElementsAre(split));
    }
}

TEST_F(BpaExportTest, SheetsHoldTwentyLinesAndRestartForEachProfessionalAndOccupation)
{
    // The IDs are expected to follow insertion: 1 to 3, 4 to 28, 29 to 58, 59, and 60 to 74, with
    // 75 for the other month, so the order of these runs matters.
    const std::tuple<const char*, const char*, const char*, int> runs[] = {
        {"BPI", "B", "1", 3}, {"BPI", "A", "1", 25}, {"BPA", "", "1", 30}, {"BPI", "A", "2", 1}, {"BPA", "", "0", 15}};
    for (const auto& [origin, professional, occupation, lines] : runs)
        for (int line = 0; line < lines; ++line)
            insert("PA_FATURAMENTO_BPA",
                   {{"PRD_CMP", "202503"}, {"PRD_ORG", origin}, {"PRD_CNSMED", professional}, {"PRD_CBO", occupation}});
    insert("PA_FATURAMENTO_BPA", {{"PRD_CMP", "202502"}});
    ASSERT_TRUE(fatBpaAjustaFolhaSequencia("202503"));

    EXPECT_THAT(rows("SELECT ID, PRD_FLH, PRD_SEQ FROM PA_FATURAMENTO_BPA"
                     " WHERE ID IN (1, 3, 4, 23, 24, 28, 29, 49, 59, 60, 74, 75) ORDER BY ID"),
                ElementsAre("1|001|01", "3|001|03", "4|001|01", "23|001|20", "24|002|01", "28|002|05", "29|001|01",
                            "49|002|01", "59|001|01", "60|002|11", "74|003|05", "75|NULL|NULL"));
}

TEST_F(BpaExportTest, FailedRebuildKeepsTheFormerMonth)
{
    stage();
    const QStringList former = rows("SELECT * FROM PA_FATURAMENTO_BPA ORDER BY ID");
    // The refusals hit three different steps: removing the old lines, inserting the new ones, and
    // numbering them, which is an update.
    const std::pair<const char*, const char*> failures[] = {
        {"DELETE", "TRUE"}, {"INSERT", "NEW.PRD_ORG = 'BPI'"}, {"UPDATE", "NEW.PRD_SEQ = '03'"}};
    for (const auto& [event, condition] : failures) {
        refuse(*conecta.SQLCnPrincipal, Format("%s ON PA_FATURAMENTO_BPA", event), condition);
        EXPECT_FALSE(stage());
        expectOneRefusal();
        // Compares the ID too, so the former rows themselves must survive and not equal ones
        // written anew.
        EXPECT_EQ(rows("SELECT * FROM PA_FATURAMENTO_BPA ORDER BY ID"), former);
        sql("DROP TRIGGER RECUSA");
    }
    EXPECT_FALSE(fatBpaSumarizaMovimento("漢", "202503"));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro na Gravação")));
}

TEST_F(BpaExportTest, FailedExportChangesNeitherDatabase)
{
    stage();
    // Counts run from 100 to 119, so the INSERT trigger refuses those from 116 up and accepts the
    // others, which must be undone when the export fails.
    for (int line = 0; line < 20; ++line)
        insert("PA_FATURAMENTO_BPA", {{"PRD_CMP", "202503"}, {"PRD_QT_P", 100 + line}});
    captureSql("INSERT INTO S_PRD (PRD_CMP) VALUES ('202502')");
    const std::pair<const char*, const char*> failures[] = {
        {"UPDATE ON S_CTR", "TRUE"}, {"DELETE ON S_PRD", "TRUE"}, {"INSERT ON S_PRD", "NEW.PRD_QT_P > 115"}};
    for (const auto& [event, condition] : failures) {
        refuse(*conecta.createSQLConnection(capture), event, condition);
        EXPECT_FALSE(FatBpaExportaBpa("202503", capture));
        expectOneRefusal();
        // The join has no condition, so it gives one row as long as both tables hold one; a line
        // left behind by the failed export would add a row.
        EXPECT_THAT(captured("SELECT CTR_MVM, PRD_CMP FROM S_CTR, S_PRD"), ElementsAre("NULL|202502"));
        captureSql("DROP TRIGGER RECUSA");
    }

    capture.DatabaseFile = path("missing.fdb");
    EXPECT_FALSE(FatBpaExportaBpa("202503", capture));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Erro no acesso ao banco de dados")));
    EXPECT_EQ(ready(), 5);
}

TEST_F(BpaExportTest, UpgradeRestoresTheMissingColumnsAndTheTableOfTakenVisitsOnce)
{
    // Firebird names the domain of a plain column RDB$ plus a number that changes when the column
    // is created again. The query therefore compares whether the source is such a name, or
    // D_COMPETENCIA, and not the name itself.
    const QString structure =
        "SELECT R.RDB$RELATION_NAME, R.RDB$FIELD_NAME, R.RDB$NULL_FLAG, F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH,"
        " R.RDB$FIELD_SOURCE STARTING WITH 'RDB$' OR R.RDB$FIELD_SOURCE = 'D_COMPETENCIA'"
        " FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
        " WHERE R.RDB$RELATION_NAME STARTING WITH 'PA_FATURAMENTO_BPA' ORDER BY 1, R.RDB$FIELD_POSITION";
    const QString key = "SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C"
                        " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                        " WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                        " ORDER BY S.RDB$FIELD_POSITION";
    const QStringList complete = rows(structure);
    const QStringList completeKey = rows(key, {"PA_FATURAMENTO_BPA_ATENDIMENTO"});
    ASSERT_THAT(completeKey, ElementsAre(Has("PRD_CMP"), Has("COD_ID")));
    sql("DROP TABLE PA_FATURAMENTO_BPA_ATENDIMENTO");
    // The bar in the filter keeps to the main table. Columns added again go to the end, so
    // dropping the last 14 lets the upgraded table match in position as well.
    for (const QString& column : rows(structure).filter("PA_FATURAMENTO_BPA|").last(14))
        sql("ALTER TABLE PA_FATURAMENTO_BPA DROP " + column.section('|', 1, 1));
    fatBpaUpdateEstruturaTabela();
    fatBpaUpdateEstruturaTabela();
    EXPECT_EQ(rows(structure), complete);
    EXPECT_EQ(rows(key, {"PA_FATURAMENTO_BPA_ATENDIMENTO"}), completeKey);
    EXPECT_TRUE(stage());
    EXPECT_GT(count("PA_FATURAMENTO_BPA_ATENDIMENTO"), 0);
}

TEST_F(BpaExportTest, StatusUpdateChecksItsIdentifiers)
{
    sql("CREATE TABLE FICHAS (ID INTEGER, STATUS VARCHAR(5))");
    sql("INSERT INTO FICHAS SELECT COD_ID, 'N' FROM LUSINDE_ENTIQUETAS WHERE COD_ID < 3");
    EXPECT_TRUE(FatBpaAlteraStatusRegistroBPA("fichas", "ID", "S'", 2));
    // Put into the statement as it stands, this condition would update both rows; the N left in
    // row 1 below shows that it was refused before running.
    EXPECT_FALSE(FatBpaAlteraStatusRegistroBPA("FICHAS", "1 = 1 OR ID", "X", 2));
    EXPECT_FALSE(FatBpaAlteraStatusRegistroBPA("FICHAS F", "ID", "X", 2));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("identificador"), Has("identificador")));
    EXPECT_THAT(rows("SELECT STATUS FROM FICHAS ORDER BY ID"), ElementsAre("N", "S'"));
}

TEST(BpaVisits, ConditionsPickExactlyTheCodes)
{
    // Sorted and without the second 9, the codes are 1 2 3 5 7 8 9: the runs become BETWEEN, and
    // 5, which has no neighbour, goes to IN.
    EXPECT_THAT(CodeConditions("C", {9, 5, 1, 2, 3, 9, 7, 8}),
                ElementsAre("(C BETWEEN 1 AND 3 OR C BETWEEN 7 AND 9 OR C IN (5))"));
    // Even numbers have no neighbours, so no range forms. The 1001 codes are split by 500: 499
    // commas mean 500 codes, and the third condition holds the one left, 2 * 1001 = 2002.
    TakenVisits apart;
    for (int code = 1; code <= 1001; ++code)
        apart << 2 * code;
    const QStringList conditions = CodeConditions("C", apart);
    ASSERT_EQ(conditions.size(), 3);
    EXPECT_EQ(conditions[0].count(','), 499);
    EXPECT_EQ(conditions[2], "(C IN (2002))");
    // No codes give no condition at all, so a caller that loops over the list runs nothing.
    EXPECT_THAT(CodeConditions("C", {}), IsEmpty());
}

} // namespace
} // namespace kq::test
