/*
 * Exports one admission at a time to the SUS capture database, where ExportaSus writes a doctor, a
 * patient and a stay. Doctor and patient are looked up first and updated if found, while each
 * export adds a stay. What goes wrong shows in three ways: data that cannot be found throws, a
 * record number or CRM that cannot identify its owner gives a box and false before a row is
 * written, and a row refused by the database gives a box and false but does not stop the others.
 * Some tests build the row objects directly to read single fields.
 */
#include "exports/sus/SusExport.h"

#include "ExportFixture.h"
#include "exports/sus/uExportacaoSus.h"

namespace kq::test {
namespace {

class SusExportTest : public ExportTest, public SusExport {
protected:
    SusExportTest() : ExportTest("sus") {}

    /// Doctors, patients and admissions.
    QString counts()
    {
        // RDB$DATABASE has exactly one row in Firebird, so the three counts arrive as one text
        // such as "1|1|1".
        return captured("SELECT (SELECT COUNT(*) FROM MEDICOS), (SELECT COUNT(*) FROM PACIENTES),"
                        " (SELECT COUNT(*) FROM INTERNACOES) FROM RDB$DATABASE")[0];
    }
};

TEST_F(SusExportTest, WritesTheThreeRows)
{
    ASSERT_TRUE(ExportaSus(1));
    // Whole rows are compared, so a change in any column shows. The second name column is the
    // first one cut to 20 characters, and the ten zero codes are the CBO columns.
    EXPECT_THAT(captured("SELECT * FROM MEDICOS"),
                ElementsAre("0990404|99603082430|LIVIA MONTENEGRO ZANATTA|LIVIA MONTENEGRO ZAN|04|N||"
                            "    2025032014:05:09|N|704451669156404|" +
                            QString("000000|").repeated(10) + "N|S"));
    EXPECT_THAT(captured("SELECT * FROM PACIENTES"),
                ElementsAre("00001001|ANA LUISA TEIXEIRA KRAUSE|SERRA DOS IPES|DA LINHA BONITA|00000|ZONA RURAL|PR|"
                            "419901|85999000|010|19960714|F|708852611491316|4|54323194897|IVONE TEIXEIRA|"
                            "ARLINDO KRAUSE||03|ZONA RURAL|031|4532001101|    2025032014:05:09"));
    EXPECT_THAT(captured("SELECT * FROM INTERNACOES"),
                ElementsAre("001|00001001|||99603082430|0310010039|00|20250303|99603082430|000|00|0|O800||0201|0001|||"
                            "000000|000|0|00|MARCOS VINICIUS LEMES|20250303|20250305|61|00000000|||0|00000|N|||||000|||"
                            "    2025032014:05:09|||0000000000|||"));
}

TEST_F(SusExportTest, DoesNothingUnlessSwitchedOn)
{
    // Only a capital T switches the export on; blanks around it do not matter. Otherwise the
    // capture database is not even connected to.
    for (const char* off : {"S", "", "t"}) {
        setting("FL_EXPORTA_SUS", off);
        EXPECT_FALSE(ExportaSus(1)) << off;
        EXPECT_FALSE(conecta.sqlConSUS->Connected()) << off;
    }
    setting("FL_EXPORTA_SUS", " T ");
    EXPECT_TRUE(ExportaSus(1));
    EXPECT_EQ(counts(), "1|1|1");
}

TEST_F(SusExportTest, DoctorRowWithAStatusIsNotTheDoctor)
{
    ExportaSus(1);
    // The doctor is looked up among the rows without a status, so the next export adds a second
    // row with the same CRM.
    captureSql("UPDATE MEDICOS SET STATUS = 'X'");
    ExportaSus(1);
    EXPECT_THAT(captured("SELECT CRM, STATUS FROM MEDICOS ORDER BY STATUS"), ElementsAre("0990404|", "0990404|X"));
}

TEST_F(SusExportTest, SecondExportUpdatesDoctorAndPatientButAddsTheAdmission)
{
    ExportaSus(1);
    // What the billing staff typed in the capture program, and columns that the export puts right again.
    captureSql("UPDATE MEDICOS SET CBO_01 = '225250', CBO_10 = '225125', ANESTESISTA = 'S', USOCBO = 'S',"
               " CPF = '1', SUCINTO = 'X', VINCULO = '99', USERINCLUDE = 'X', ATIVOCORPOCLINICO = 'N'");
    // Unlike a doctor, a patient is found whatever the status, and the X stays in the row after
    // the export.
    captureSql("UPDATE PACIENTES SET STATUS = 'X', NOME = 'X', NASCIMENTO = 'X', CARTAO_SUS = 'X', FONE = 'X',"
               " USERINCLUDE = 'X'");
    // This stay has a status and does not take part in the numbering: the next number is 002, not
    // 041.
    captureSql("INSERT INTO INTERNACOES (NR_INTERNACAO, REGISTRO, STATUS) VALUES ('040', '00001001', 'X')");
    // The accent and the quotes go, while :NOME and %s have to arrive as plain text. The missing
    // CNS does not blank the one already in the capture database.
    sql("UPDATE MEDICOS SET MEDICO = 'Lívia d''Ó :NOME %s', CNS_PROFISSIONAL = NULL WHERE COD = 5");
    // Three flags turn from N to S in the doctor's expected row. Two were typed in the capture
    // program; the third comes from here.
    sql("UPDATE EMPRESA SET MEDICO1 = 5");
    // With the point removed and zeros put in front, 1.001 is 00001001 again, so the same patient
    // row is updated.
    sql("UPDATE CLIENTES SET BAIRRO = '1º Distrito', PRONTUARIO = '1.001' WHERE REGISTRO = 1");
    // The new stay takes this discharge, 06/03 with reason 12, and not the later one of type P
    // below. The stay exported before keeps 05/03 and 61.
    sql("INSERT INTO INT_ALTAS (CD_INTERNAMENTO, TIPO_ALTA, CD_TIPO_ALTA, DT_ALTA) VALUES (1, 'A', 12, '2025-03-06')");
    sql("INSERT INTO INT_ALTAS (CD_INTERNAMENTO, TIPO_ALTA, CD_TIPO_ALTA, DT_ALTA) VALUES (1, 'P', 14, '2025-03-07')");

    ASSERT_TRUE(ExportaSus(1));
    EXPECT_THAT(captured("SELECT * FROM MEDICOS"),
                ElementsAre("0990404|99603082430|LIVIA DO :NOME %S|LIVIA DO :NOME %S|04|S||    2025032014:05:09|S|"
                            "704451669156404|225250|" +
                            QString("000000|").repeated(8) + "225125|S|S"));
    EXPECT_THAT(captured("SELECT * FROM PACIENTES"),
                ElementsAre("00001001|ANA LUISA TEIXEIRA KRAUSE|SERRA DOS IPES|DA LINHA BONITA|00000|1º DISTRITO|PR|"
                            "419901|85999000|010|19960714|F|708852611491316|4|54323194897|IVONE TEIXEIRA|"
                            "ARLINDO KRAUSE|X|03|1º DISTRITO|031|4532001101|    2025032014:05:09"));
    const QString stays =
        "SELECT NR_INTERNACAO, DATA_DA_ALTA, MOTIVO_ALTA FROM INTERNACOES WHERE STATUS = '' ORDER BY 1";
    EXPECT_THAT(captured(stays), ElementsAre("001|20250305|61", "002|20250306|12"));

    TExportacaoSUS exported(conecta.SQLCnPrincipal, conecta.sqlConSUS, 1);
    EXPECT_TRUE(exported.Excluir());
    // Deleting again succeeds without taking another stay: 002 is gone and 001 remains.
    EXPECT_TRUE(exported.Excluir());
    EXPECT_THAT(captured(stays), ElementsAre("001|20250305|61"));
}

TEST_F(SusExportTest, GapsInThePatientGetDefaults)
{
    sql("UPDATE CLIENTES SET CD_NACIONALIDADE = 9999, SEXO = NULL, NASCIMENTO = NULL, CODCIDADE = 0 WHERE REGISTRO = 1");
    sql("DELETE FROM INT_CONVENIOS_CLIENTE");
    ASSERT_TRUE(ExportaSus(1));
    // The missing birth date becomes the zero of TDateTime, 18991230, and the missing card fifteen
    // zeros, while the unknown town stays empty.
    EXPECT_THAT(captured("SELECT NACIONALIDADE, SEXO, NASCIMENTO, CARTAO_SUS, MUNICIPIO_IBGE FROM PACIENTES"),
                ElementsAre("010|M|18991230|000000000000000|"));
    const QString whom = "Informações:\r\nCódigo: 1. Nome: ANA LUISA TEIXEIRA KRAUSE.\r\nProntuário: 00001001.";
    // Only the assumed nationality and sex are reported; the other gaps are filled without a word.
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(AllOf(Has("nacionalidade BRASILEIRO!"), Has(whom)),
                                               AllOf(Has("sexo MASCULINO!"), Has(whom))));

    // Another client loaded into the same object brings only its own.
    TExportaCliente patient(conecta.SQLCnPrincipal, conecta.sqlConSUS, 1);
    // Client 1 had both gaps when the object was built. If they outlived the reload, they would be
    // reported for client 2.
    patient.SetCD_CLIENTE(2);
    patient.ReportDefaults();
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
}

TEST_F(SusExportTest, DocumentFollowsItsKind)
{
    sql("UPDATE CLIENTES SET CGC = '12.345-6' WHERE REGISTRO = 1");
    // The digits of 12.345-6 are padded to eleven, 00000123456, for PIS, RG and NAS. A CPF is not
    // taken from that column, and a CNPJ is sent as kind 5 with zeros only. Case and blanks in the
    // kind do not matter.
    const std::pair<const char*, const char*> cases[] = {{" cpf ", "4|54323194897"},
                                                         {"PIS", "1|00000123456"},
                                                         {"RG", "2|00000123456"},
                                                         {"NAS", "3|00000123456"},
                                                         {"CNPJ", "5|00000000000"}};
    for (const auto& [kind, sent] : cases) {
        sql("UPDATE CLIENTES SET TIPODOC = ? WHERE REGISTRO = 1", {kind});
        const TExportaCliente patient(conecta.SQLCnPrincipal, conecta.sqlConSUS, 1);
        EXPECT_EQ(patient.TIPO_DOCUMENTO() + '|' + patient.NR_DOCUMENTO(), sent);
    }
}

TEST_F(SusExportTest, WhatIsMissingIsNamedAndNothingIsWritten)
{
    sql("UPDATE INT_INTERNAMENTOS_MOV SET VALOR1 = 77 WHERE CD_INTERNAMENTO = 1 AND TIPO = 'MEDICO'");
    sql("UPDATE INT_INTERNAMENTOS SET CD_PACIENTE = NULL WHERE CD_INTERNAMENTO = 2");
    // The admissions fail at different points: its doctor, its patient, its discharge, and the
    // admission itself. The counts below show that nothing is written before all of them have been
    // found.
    const std::pair<int, const char*> cases[] = {
        {1, "O médico 77"}, {2, "O paciente 0"}, {4, "A alta da internação 4"}, {404, "A internação 404"}};
    for (const auto& missing : cases)
        EXPECT_THAT([&] { ExportaSus(missing.first); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(missing.second)));
    EXPECT_EQ(counts(), "0|0|0");
}

TEST_F(SusExportTest, PatientWithoutARecordNumberOrDoctorWithoutACrmIsRefused)
{
    // Written, each would be one row with every other like it, or with another's. The changes add up, one admission
    // each. The patients' gaps would get defaults, but a refused export shows the refusal alone.
    sql("UPDATE CLIENTES SET CD_NACIONALIDADE = 9999, SEXO = NULL");
    // The last two cases have too many digits, not too few: nine after the leading zeros where a
    // record number takes eight, and eight where a CRM takes seven.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"UPDATE CLIENTES SET PRONTUARIO = NULL WHERE REGISTRO = 1", 1,
         "O paciente 1 - ANA LUISA TEIXEIRA KRAUSE não possui prontuário válido no cadastro."},
        {"UPDATE CLIENTES SET PRONTUARIO = 'S/N' WHERE REGISTRO = 2", 2,
         "O paciente 2 - MARIA DA CONCEICAO APARECIDA GONCALVES DE ASSUNCAO MAGALHAES não possui prontuário válido no"
         " cadastro."},
        {"UPDATE MEDICOS SET CRM = 'CRM-PR' WHERE COD = 2", 3,
         "O médico 2 - HELENA VASCONCELOS TIBIRICA não possui CRM no cadastro."},
        {"UPDATE CLIENTES SET PRONTUARIO = '000123456789' WHERE REGISTRO = 1", 1,
         "O paciente 1 - ANA LUISA TEIXEIRA KRAUSE não possui prontuário válido no cadastro."},
        {"UPDATE MEDICOS SET CRM = '12.345.678' WHERE COD = 2", 3,
         "O médico 2 - HELENA VASCONCELOS TIBIRICA possui no cadastro o CRM 12.345.678, de mais de sete dígitos."},
    };
    for (const auto& [change, admission, box] : cases) {
        sql(change);
        EXPECT_FALSE(ExportaSus(admission)) << change;
        // The exact match also shows that the defaults for nationality and sex are not reported
        // along with the refusal.
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(QString(box) + " Nada foi exportado para o SUS."));
        EXPECT_EQ(counts(), "0|0|0");
    }
}

TEST_F(SusExportTest, PatientAndStayHaveTheSameRecordNumber)
{
    // Leading zeros do not count towards the length: 000012345678 has eight digits left and fits,
    // 000123456789 has nine and gives an empty number. Shorter ones are filled up to eight, so 12A
    // becomes 00000012.
    const std::pair<const char*, const char*> cases[] = {{"000012345678", "12345678"}, {"0000001001", "00001001"},
                                                         {"1.001", "00001001"},        {"12A", "00000012"},
                                                         {"000123456789", ""},         {"0", ""}};
    for (const auto& [stored, sent] : cases) {
        sql("UPDATE CLIENTES SET PRONTUARIO = ? WHERE REGISTRO = 1", {stored});
        const TExportaCliente patient(conecta.SQLCnPrincipal, conecta.sqlConSUS, 1);
        const TExportaInternamento stay(conecta.SQLCnPrincipal, conecta.sqlConSUS, 1);
        EXPECT_EQ(patient.REGISTRO(), sent) << stored;
        EXPECT_EQ(stay.REGISTRO(), sent) << stored;
    }
    sql("UPDATE CLIENTES SET PRONTUARIO = '000012345678' WHERE REGISTRO = 1");
    ASSERT_TRUE(ExportaSus(1));
    // The join finds a row only if patient and stay were written with exactly the same number.
    EXPECT_THAT(captured("SELECT P.REGISTRO, I.NR_INTERNACAO FROM PACIENTES P JOIN INTERNACOES I USING (REGISTRO)"),
                ElementsAre("12345678|001"));
}

TEST_F(SusExportTest, DoctorIsSentWithEveryDigitOfItsCrm)
{
    // CRM 00123456 leaves 123456, filled up to seven digits. 12345678 gives an empty text rather
    // than 1234567, which could be another doctor's.
    const std::pair<const char*, const char*> cases[] = {
        {"12.345", "0012345"}, {"CRM 00123456", "0123456"}, {"12345678", ""}, {"0000", ""}};
    for (const auto& [stored, sent] : cases) {
        sql("UPDATE MEDICOS SET CRM = ? WHERE COD = 5", {stored});
        EXPECT_EQ(TExportaMedico(conecta.SQLCnPrincipal, conecta.sqlConSUS, 1).CRM(), sent) << stored;
    }
}

TEST_F(SusExportTest, RowThatFailsIsReportedAndTheOthersAreWritten)
{
    // The counts stand for doctor, patient and stay, so the zero moves with the table that
    // refuses.
    const std::pair<const char*, const char*> cases[] = {
        {"MEDICOS", "0|1|1"}, {"PACIENTES", "1|0|1"}, {"INTERNACOES", "1|1|0"}};
    for (const auto& [table, written] : cases) {
        refuse(*conecta.sqlConSUS, Format("INSERT ON %s", table));
        EXPECT_FALSE(ExportaSus(1));
        expectOneRefusal();
        EXPECT_EQ(counts(), written);
        // The rows have to go as well as the trigger. A doctor or patient left over would be
        // updated in the next round, and a trigger on INSERT would not fire.
        for (const char* undo :
             {"DROP TRIGGER RECUSA", "DELETE FROM MEDICOS", "DELETE FROM PACIENTES", "DELETE FROM INTERNACOES"})
            conecta.sqlConSUS->execute(undo);
    }
}

TEST(SusText, Fields)
{
    using Sus = TBaseExportacaoSus;
    // Without the numeric flag the width is only a limit, and the shorter text is not filled up.
    EXPECT_EQ(Sus::AjustaString("  José D'Ávila ", 30, "", false), "JOSE DAVILA");
    EXPECT_EQ(Sus::AjustaString("' 2ª ø~", 30, "", false), "2ª ø");
    // With the flag set only digits remain, filled with zeros on the left whatever the third
    // argument says. A longer number keeps its first digits, as the next line shows, so a check
    // for length has to come before this call.
    EXPECT_EQ(Sus::AjustaString("12.345", 7, "X", true), "0012345");
    EXPECT_EQ(Sus::AjustaString("123456789", 7, "0", true), "1234567");
}

} // namespace
} // namespace kq::test
