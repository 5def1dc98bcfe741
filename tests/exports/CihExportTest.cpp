/*
 * Runs the CIH export from the hospital's tables to the capture database, in two steps that have
 * to follow each other. Staging copies an admission into INT_CIH_INTERNACAO or a visit into
 * PA_CIH_ATENDIMENTOS; ExportaCIH then writes the staged row to DCIH200 as a patient and to
 * DCIH300 as a stay, and marks it in the hospital's database. GeraDadosCIHInternado runs its
 * statement itself and returns the text, while GeraDadosCIHAtendimentos only returns it, so the
 * caller has to run it. The tests look at both databases: sql() and rows() reach the hospital,
 * captureSql() and captured() the capture copy.
 */
#include "exports/cih/CihExport.h"

#include "ExportFixture.h"
#include "exports/cih/CihStaging.h"
#include "exports/cih/ClasseExportaCIH.h"
#include "session/Statements.h"

namespace kq::test {
namespace {

// ExportTest has to stay the first base: bases are built in this order, so the capture copy exists
// and its parameters are written before the staging and export parts are constructed.
class CihExportTest : public ExportTest, public CihStaging, public CihExport {
protected:
    CihExportTest() : ExportTest("cih") {}

    // One text for each staged admission, in the order of staging. A row still to be sent reads
    // "F|NULL", a sent one "T|" and the time.
    QStringList marks() { return rows("SELECT EXPORTADO, DT_EXPORTACAO FROM INT_CIH_INTERNACAO ORDER BY CODIGO"); }
};

TEST_F(CihExportTest, AdmissionIsStagedSentAndMarked)
{
    // The name stops at 60 characters, without the last two words it has in the hospital. The
    // record number is staged as 00001002 but sent without its leading zeros.
    const QString patient = "1002|701616828126464|MARIA DA CONCEICAO APARECIDA GONCALVES DE ASSUNCAO MAGALHAES|"
                            "02/11/1971|F|DOS JACARANDAS|1875|JARDIM PRIMAVER|419901|PR|85999010|99900110000000000001";
    const auto stay = [](const char* secondDiagnosis) {
        return Format("1002|10/03/2025|13/03/2025|12|K802|%s|1|0407030034|COLECISTECTOMIA VIDEOLAPAROSCOPICA|"
                      "999018|24595711000114|0680582536051822|||202503|||||||99900110000000000001|2|02|01|250300118",
                      secondDiagnosis);
    };
    // The text returned is a statement that has already run: ExportaCIH finds the row on the next
    // line.
    EXPECT_THAT(GeraDadosCIHInternado(2), Has("INSERT INTO INT_CIH_INTERNACAO"));
    ASSERT_TRUE(ExportaCIH(2, "I"));
    EXPECT_THAT(captured("SELECT * FROM DCIH200"), ElementsAre(patient));
    EXPECT_THAT(captured("SELECT * FROM DCIH300"), ElementsAre(stay("I10")));
    EXPECT_THAT(marks(), ElementsAre("T|20/03/2025 14:05:09"));
    // Nothing has changed since the row was sent, so there is nothing to stage and the text is
    // empty.
    EXPECT_EQ(GeraDadosCIHInternado(2), "");

    // Sent again, both rows are written over, each column of them but what names the stay.
    sql("UPDATE INT_CIH_INTERNACAO SET DIAG_SEC = 'J189'");
    // Only PRONT is left alone, because the patient is found by it. A column that the export
    // forgot to update would still hold X and fail the comparison below.
    captureSql("UPDATE DCIH200 SET CNS = 'X', NOME = 'X', DT_NASC = NULL, SEXO = 'X', LOGR = 'X', NUMERO = 'X',"
               " COMPL = 'X', COD_MUNIC = 'X', UF = 'X', CEP = 'X', CODIGO = 'X'");
    // Even the record number and the admission date are spoilt here, so the stay has to be found
    // again without them.
    captureSql("UPDATE DCIH300 SET PRONT = 'X', DT_INT = '2000-01-01', DT_SAI = NULL, TIPO_ALTA = 'X', DIAG_PRI = 'X',"
               " FONTE_REMU = 'X', PROC_REA = 'X', DESC_PROCE = 'X', REG_OPS = 'X', CNPJ_OPS = 'X', COD_BEN = 'X',"
               " COMPT = 'X', CO_MODALIDADE = 'X', NU_QUANTIDADE = 'X', NU_TISS = 'X'");
    ASSERT_TRUE(ExportaCIH(2, "I"));
    EXPECT_THAT(captured("SELECT * FROM DCIH200"), ElementsAre(patient));
    EXPECT_THAT(captured("SELECT * FROM DCIH300"), ElementsAre(stay("J189")));

    // A corrected date is staged anew, and the stay sent before takes it.
    sql("UPDATE INT_INTERNAMENTOS SET DT_INTERNACAO = '2025-03-09 23:50' WHERE CD_INTERNAMENTO = 2");
    // An insertion, not an update: the row already sent stays as a record of what went out, and
    // marks() below grows to two entries.
    EXPECT_THAT(GeraDadosCIHInternado(2), Has("INSERT INTO INT_CIH_INTERNACAO"));
    ASSERT_TRUE(ExportaCIH(2, "I"));
    // Still a single stay. It keeps ID_INTERNACAO 2 but takes the CODIGO of the newest staged row,
    // now ending in 2 instead of 1.
    EXPECT_THAT(captured("SELECT PRONT, DT_INT, CODIGO, ID_INTERNACAO FROM DCIH300"),
                ElementsAre("1002|09/03/2025|99900110000000000002|2"));
    EXPECT_THAT(marks(), ElementsAre("T|20/03/2025 14:05:09", "T|20/03/2025 14:05:09"));

    // Put back as it was, it is staged and sent again: the stay holds the hospital's date, not the one sent last.
    sql("UPDATE INT_INTERNAMENTOS SET DT_INTERNACAO = '2025-03-10 06:30' WHERE CD_INTERNAMENTO = 2");
    // The first staged row already has this date. If that were enough to count as staged, nothing
    // would be sent and the stay would keep 09/03.
    EXPECT_THAT(GeraDadosCIHInternado(2), Has("INSERT INTO INT_CIH_INTERNACAO"));
    ASSERT_TRUE(ExportaCIH(2, "I"));
    EXPECT_THAT(captured("SELECT PRONT, DT_INT, CODIGO, ID_INTERNACAO FROM DCIH300"),
                ElementsAre("1002|10/03/2025|99900110000000000003|2"));
    EXPECT_EQ(GeraDadosCIHInternado(2), "");
    EXPECT_EQ(marks(), QStringList(3, "T|20/03/2025 14:05:09"));
}

TEST_F(CihExportTest, StagingAgainUpdatesTheRowAndKeepsAnyText)
{
    // Each piece would do harm if the text were pasted into a statement: the quote ends a literal,
    // :PRONT and ? look like parameters, %s like a Format placeholder, and the rest like line ends
    // and SQL comments.
    const QString hostile = "D'ÁGUA :PRONT ? %s\r\n-- /* ';";
    // The half second must not keep the second staging from finding the row that the first one
    // wrote.
    sql("UPDATE INT_INTERNAMENTOS SET DT_INTERNACAO = '2025-03-14 22:40:01.5' WHERE CD_INTERNAMENTO = 3");
    GeraDadosCIHInternado(3);
    sql("UPDATE SUN_TB_PROCEDIMENTO SET NO_PROCEDIMENTO = ?", {hostile});
    // The row has not been sent yet, so the new procedure name goes into it and no second row
    // appears.
    EXPECT_THAT(GeraDadosCIHInternado(3), Has("UPDATE INT_CIH_INTERNACAO"));
    GeraDadosCIHInternado(1);
    GeraDadosCIHInternado(4);
    EXPECT_EQ(GeraDadosCIHInternado(404), "");

    // The rows come in the order of staging: admissions 3, 1 and 4. Admission 4 has no discharge,
    // so its date is the zero of TDateTime, 30/12/1899. The unknown admission 404 left no row.
    EXPECT_THAT(rows("SELECT PRONT, DT_SAI, DOC_OBITO, DIAS_UTI, NUM_NASC, DOC_DN1, DESC_PROCE FROM INT_CIH_INTERNACAO"
                     " ORDER BY CODIGO"),
                ElementsAre("00001005|17/03/2025 04:20:00|99520781|2|||" + hostile,
                            "00001001|05/03/2025 11:00:00|||1|99310452|" + hostile, "00001003|30/12/1899|||||"));
}

TEST_F(CihExportTest, VisitGoesBesideAnAdmissionOfTheSameDayAndCode)
{
    sql("UPDATE CLIENTES SET PRONTUARIO = '1002' WHERE REGISTRO = 2");
    sql("UPDATE LUSINDE_ENTIQUETAS SET COD_PACIENTE = 2, DATA = '2025-03-10 05:00' WHERE COD_ID = 2");
    // Building the statement changes nothing yet, which the count of zero shows; the row appears
    // when the caller runs it.
    const QString insertion = GeraDadosCIHAtendimentos(2);
    EXPECT_EQ(count("PA_CIH_ATENDIMENTOS"), 0);
    sql(insertion);
    // Built after the first row exists, this one must not add a second.
    sql(GeraDadosCIHAtendimentos(2));
    EXPECT_THAT(rows("SELECT PRONT FROM PA_CIH_ATENDIMENTOS"), ElementsAre("00001002"));

    GeraDadosCIHInternado(2);
    // Each sent twice, in turn: neither finds the other's stay.
    for (const char* kind : {"I", "P", "I", "P"})
        EXPECT_TRUE(ExportaCIH(2, kind)) << kind;
    // The visit was staged first and has the code ending in 1, though the admission was sent
    // first: the codes are given at staging, not at sending. Four sends leave two stays, even with
    // the same patient and day.
    EXPECT_THAT(captured("SELECT * FROM DCIH300 ORDER BY CODIGO"),
                ElementsAre("1002|10/03/2025|06/03/2025|12|S610||1|0401010058|SUTURA DE FERIMENTO DA PELE|999018|"
                            "24595711000114|0156380326670005|||202503|||||||99900110000000000001|2|01|01|250300077",
                            "1002|10/03/2025|13/03/2025|12|K802|I10|1|0407030034|COLECISTECTOMIA VIDEOLAPAROSCOPICA|"
                            "999018|24595711000114|0680582536051822|||202503|||||||99900110000000000002|2|02|01|"
                            "250300118"));
    EXPECT_THAT(marks(), ElementsAre("T|20/03/2025 14:05:09"));
    EXPECT_THAT(rows("SELECT EXPORTADO FROM PA_CIH_ATENDIMENTOS"), ElementsAre("T"));
    EXPECT_EQ(GeraDadosCIHAtendimentos(2), "");
}

TEST_F(CihExportTest, EveryExecutionOfACounterStatementCounts)
{
    // All four texts are built before one of them runs. A total worked out while building would be
    // 1 in each; the database has to add at each execution, so visit 5 reaches 3 and visit 7
    // reaches 1.
    const QStringList builtFirst{GeraDadosCIHAtendimentos(5), GeraDadosCIHAtendimentos(5), GeraDadosCIHAtendimentos(7),
                                 GeraDadosCIHAtendimentos(5)};
    const QString counters = "SELECT CO_PROCEDIMENTO, DT_COMPETENCIA, CD_FONTE_REMUNERACAO, REG_OPS, NU_QUANTIDADE"
                             " FROM PA_CIH_CONSOLIDADO ORDER BY ID";
    ASSERT_TRUE(Statements::ExecQuery(builtFirst, 0));
    EXPECT_THAT(rows(counters), ElementsAre("0301060061|202503|1|999018|3", "0301060061|202503|2||1"));
    // These visits are only counted, so they leave no row of their own.
    EXPECT_EQ(count("PA_CIH_ATENDIMENTOS"), 0);

    // A quantity that is not a number counts as zero, so one more execution gives 1.
    sql("UPDATE PA_CIH_CONSOLIDADO SET NU_QUANTIDADE = 'x' WHERE REG_OPS = '999018'");
    sql(builtFirst[0]);
    EXPECT_THAT(rows(counters), ElementsAre("0301060061|202503|1|999018|1", "0301060061|202503|2||1"));

    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_CD_PROCEDIMENTO = ' ' WHERE COD_ID = 5");
    sql("UPDATE LUSINDE_ENTIQUETAS_AUX SET BPA_TIPO = '03' WHERE COD_ID = 7");
    // A blank procedure, a BPA_TIPO of 03 and an unknown visit each give an empty text instead of
    // an error.
    for (const int nothingToStage : {5, 7, 404})
        EXPECT_EQ(GeraDadosCIHAtendimentos(nothingToStage), "");
}

TEST_F(CihExportTest, NotMarkedUnlessEverythingWasWritten)
{
    GeraDadosCIHInternado(2);
    // One failure for each write: the patient, the stay and the mark itself. In the last case the
    // capture database accepts its rows, yet the export still has to return false.
    const std::pair<TSQLConnection*, const char*> failures[] = {
        {conecta.sqlConCIH, "INSERT ON DCIH200"},
        {conecta.sqlConCIH, "UPDATE ON DCIH300"},
        {conecta.SQLCnPrincipal, "UPDATE ON INT_CIH_INTERNACAO"}};
    for (const auto& [connection, event] : failures) {
        refuse(*connection, event);
        EXPECT_FALSE(ExportaCIH(2, "I")) << event;
        expectOneRefusal();
        EXPECT_THAT(marks(), ElementsAre("F|NULL"));
        // The trigger has a fixed name, so it has to go before refuse() can create the next one in
        // the same database.
        connection->execute("DROP TRIGGER RECUSA");
    }
}

TEST_F(CihExportTest, NothingIsSentWithoutAStagedRowATownOrARecordNumber)
{
    EXPECT_FALSE(ExportaCIH(2, "I"));
    GeraDadosCIHInternado(2);
    // A staged admission does not serve for a visit with the same number. This refusal and the one
    // before it show no box: only the town's is found below.
    EXPECT_FALSE(ExportaCIH(2, "P"));
    sql("UPDATE CLIENTES SET CODCIDADE = 0 WHERE REGISTRO = 2");
    EXPECT_FALSE(ExportaCIH(2, "I"));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("não possui cidade")));

    // Sent, all patients without a number would be one.
    // One of more than eight digits, cut, would be another patient's, who is already there.
    captureSql("INSERT INTO DCIH200 (PRONT, NOME) VALUES ('12345678', 'OUTRO PACIENTE')");
    // The last number has nine digits after its leading zero. Cut to eight, 123456789 would become
    // 12345678, the number of the patient inserted above.
    const std::tuple<int, const char*, const char*> withoutNumber[] = {
        {1, "NULL", "O paciente 1 - ANA LUÍSA TEIXEIRA KRAUSE"},
        {2, "'S/N'", "O paciente 2 - MARIA DA CONCEIÇÃO APARECIDA GONÇALVES DE ASSUNÇÃO MAGALHÃES E ARAÚJO"},
        {1, "'0123456789'", "O paciente 1 - ANA LUÍSA TEIXEIRA KRAUSE"}};
    sql("UPDATE CLIENTES SET CODCIDADE = 1");
    for (const auto& [patient, number, whom] : withoutNumber) {
        sql(Format("UPDATE CLIENTES SET PRONTUARIO = %s WHERE REGISTRO = %d", number, patient));
        // Staging accepts the bad number; it is the sending that refuses it.
        GeraDadosCIHInternado(patient);
        EXPECT_FALSE(ExportaCIH(patient, "I"));
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(QString(whom) + " não possui prontuário válido no cadastro."
                                                                   " Nada foi exportado para a CIH."));
    }
    sql("UPDATE LUSINDE_ENTIQUETAS SET COD_PACIENTE = 1 WHERE COD_ID = 2");
    sql(GeraDadosCIHAtendimentos(2));
    // The patient still has the number of the last case. It is staged with all nine digits, so the
    // export can see that it is too long.
    EXPECT_THAT(rows("SELECT PRONT FROM PA_CIH_ATENDIMENTOS"), ElementsAre("123456789"));
    EXPECT_FALSE(ExportaCIH(2, "P"));
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("O paciente 1 - ")));

    EXPECT_THAT(captured("SELECT PRONT, NOME FROM DCIH200 UNION SELECT PRONT, NULL FROM DCIH300"),
                ElementsAre("12345678|OUTRO PACIENTE"));
    // UNION drops duplicates, so a single F means that no staged row in either table was marked.
    EXPECT_THAT(rows("SELECT EXPORTADO FROM INT_CIH_INTERNACAO UNION SELECT EXPORTADO FROM PA_CIH_ATENDIMENTOS"),
                ElementsAre("F"));
}

TEST_F(CihExportTest, VersionsAndChildbirths)
{
    captureSql("CREATE TABLE DCIH110 (X INTEGER)");
    captureSql("CREATE VIEW CONTROLE AS SELECT X FROM DCIH110");
    EXPECT_FALSE(isCHIVersao40110());
    EXPECT_TRUE(isCHIVersao40212());
    // Punctuation is ignored, but the whole code counts: the second differs from the first only in
    // its last digit.
    EXPECT_TRUE(isProcedimentoPartoCIH("04.11.01.003-4"));
    EXPECT_FALSE(isProcedimentoPartoCIH("0411010035"));
}

TEST(CihRecords, Setters)
{
    TClasseExportaCIHCliente patient;
    TClasseExportaCIHInternacao stay;
    // The tuples hold references into the two objects, so the cases share fields and each
    // assignment replaces the one before. Unusable input gets a default, such as SN for a house
    // number with a letter, while 123456 is cut to five digits.
    const std::tuple<ExportField<>&, const char*, const char*> cases[] = {
        {patient.PRONT, "00001234", "1234"},
        {patient.PRONT, "12A", "0"},
        {patient.NOME, " José d'Ávila 2º", "JOSe DAVILA 2º"},
        {patient.NUMERO, "12A", "SN"},
        {patient.NUMERO, "0", "SN"},
        {patient.NUMERO, "123456", "12345"},
        {patient.CEP, "sem", "00000000"},
        {patient.CEP, "12.345-678", "12345678"},
        {patient.CNS, "12", "12"},
        {patient.SEXO, " masculino ", "M"},
        {patient.SEXO, "M", "M"},
        {patient.SEXO, "", "F"},
        {stay.CO_MODALIDADE, " ", "02"},
        {stay.NU_QUANTIDADE, "x", "01"},
        {stay.NU_QUANTIDADE, " 3x", " 3x"},
    };
    for (const auto& [field, given, sent] : cases) {
        field = given;
        EXPECT_EQ(field(), sent) << given;
    }
}

} // namespace
} // namespace kq::test
