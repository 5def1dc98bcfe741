/*
 * Checks what the system reports about a patient's stay, from admission details and patient status
 * to printout lists, visits and surgery records, against the sample data. The tests call static
 * methods and compare the results with literal values or with rows read straight from the
 * database. Several first alter a row, a setting or the clock to reach an edge, and later
 * statements build on that change. Dates and codes therefore depend on the sample data, and
 * changing that data moves the expected values.
 */
#include "care/Admissions.h"

#include "care/AdmissionPrintouts.h"
#include "care/PatientStatus.h"
#include "care/SurgeryStatistics.h"
#include "care/Visits.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using AdmissionsTest = SampleTest;

TEST_F(AdmissionsTest, DetailsFollowTheLatestMovements)
{
    // A client above zero takes precedence over the admission number: client 4 with admission 1
    // gives admission 5, which is still open. With 0 for the client, as further down, the
    // admission number is used and a closed stay is found too.
    const TInternaInfo open = Admissions::GetInternaInfo(4, 1);
    EXPECT_EQ(Format("%d|%s|%d|%s|%s|%s|%s|%s", open.INTERNACAO, open.NM_PACIENTE, open.CD_PRONTUARIO, open.NM_LEITO,
                     open.NM_TIPO_APOSENTO, open.NM_MEDICO, open.CONVENIO_MATRICULA, open.CONVENIO_GUIA),
              "5|EVERTON LUIZ PRESTES|1004|103-1|APARTAMENTO|GUSTAVO SAMPAIO DALLAGNESE|0156380326670005|250300342");
    EXPECT_EQ(open.Sexo, TSexo::sxMasculino);
    EXPECT_EQ(open.CD_TISS_APOSENTO, 712);
    EXPECT_THAT(rows("SELECT CD_NM_TISS, NM_TISS FROM FAT_TISS WHERE CD_TISS = 712"),
                ElementsAre(open.CD_NM_TISS_APOSENTO + '|' + open.NM_TISS_APOSENTO));
    EXPECT_TRUE(open.DT_ALTA.isEmpty());

    // A record number that is not a number must come back as 0 and leave the rest of the details
    // intact.
    sql("UPDATE CLIENTES SET PRONTUARIO = 'S/N' WHERE REGISTRO = 5");
    const TInternaInfo closed = Admissions::GetInternaInfo(0, 3);
    EXPECT_EQ(Format("%d|%s|%d|%d", closed.CD_ALTA, closed.NM_SETOR, closed.CD_QUARTO, closed.CD_PRONTUARIO),
              "3|UTI|301|0");
    EXPECT_EQ(closed.DT_ALTA, EncodeDateTime(2025, 3, 17, 4, 20));
}

TEST_F(AdmissionsTest, MissingAdmissionIsExplained)
{
    // Each pair fails in its own way: a client with no active admission, no usable value at all,
    // and an unknown admission number. The result is an empty record with INTERNACAO 0 and one
    // message per call.
    for (const auto& [client, admission] : {std::pair{1, 1}, {0, 0}, {-1, 404}})
        EXPECT_EQ(Admissions::GetInternaInfo(client, admission).INTERNACAO, 0);
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("Não localizado internamento ativo"), Has("sem valores"),
                                               Has("Internamento não localizado")));
}

TEST_F(AdmissionsTest, WhatWasPostedToIt)
{
    EXPECT_TRUE(Admissions::IntExisteConsumoInternamento(2) && Admissions::IntExisteTaxaInternamento(2));
    EXPECT_FALSE(Admissions::IntExisteConsumoInternamento(1) || Admissions::IntExisteTaxaInternamento(1));
    // Copying the ID into CD_LOG gives every movement a different log number, so the 5 below
    // identifies which movement was picked.
    sql("UPDATE INT_INTERNAMENTOS_MOV SET CD_LOG = ID");
    EXPECT_EQ(Admissions::GetLogIDInternamento(2), 5);
    EXPECT_EQ(Admissions::GetLogIDInternamento(404), 0);
}

TEST_F(AdmissionsTest, PatientStatus)
{
    using enum TStatusPaciente;
    using enum TStatusCliente;
    const std::tuple<int, TStatusPaciente, TStatusCliente> cases[] = {
        {1, spLiberado, scNormal}, {3, spInternado, scInternado},   {5, spFalecido, scFalecido},
        {8, spLiberado, scNormal}, {404, spLiberado, scIndefinido},
    };
    // An unknown client such as 404 is where the two views part: as a patient it counts as
    // released, as a client it is undefined.
    for (const auto& [client, patient, asClient] : cases) {
        EXPECT_EQ(PatientStatus::GetStatusPaciente(client), patient) << client;
        EXPECT_EQ(PatientStatus::GetStatusCliente(client), asClient) << client;
    }

    // Patient 2 leaves at 10:15 that day, so 10:00 and 10:30 fall on either side of the discharge.
    // Without a moment the answer is no as well.
    EXPECT_TRUE(PatientStatus::ClienteEstaInternado(2, EncodeDateTime(2025, 3, 13, 10, 0)));
    EXPECT_FALSE(PatientStatus::ClienteEstaInternado(2, EncodeDateTime(2025, 3, 13, 10, 30)));
    EXPECT_FALSE(PatientStatus::ClienteEstaInternado(2));
}

// Given the patient, the procedure reads that patient's stays only, and must list what the whole day's list has.
TEST_F(AdmissionsTest, APatientIsInWhenTheDaysListHasThePatient)
{
    // Gives one stay a different type, so that the T and F runs below have a stay on which they
    // can differ.
    sql("UPDATE INT_INTERNAMENTOS SET TP_INTERNAMENTO = 'O' WHERE CD_INTERNAMENTO = 6");
    // Asks for clients 1 to 8 one at a time and joins the rows. The codes go up, so the joined
    // list has the same order as the full list sorted by its first column, and the two can be
    // compared directly.
    const auto patients = [&](const QString& moment, const QString& onlyInpatients) {
        QStringList each;
        for (int client = 1; client <= 8; ++client)
            each << rows("SELECT CD_PACIENTE, CD_INTERNAMENTO FROM PP_INT_GET_INTERNADOS_POR_DIA(?, ?, ?)",
                         {moment, onlyInpatients, client});
        return each;
    };
    for (const char* moment : {"2025-03-03 07:10", "2025-03-05 11:00", "2025-03-15 10:00", "2025-03-29 08:00"})
        for (const char* onlyInpatients : {"T", "F"})
            EXPECT_EQ(patients(moment, onlyInpatients),
                      rows("SELECT CD_PACIENTE, CD_INTERNAMENTO FROM PP_INT_GET_INTERNADOS_POR_DIA(?, ?) ORDER BY 1",
                           {moment, onlyInpatients}))
                << moment << ' ' << onlyInpatients;
    EXPECT_TRUE(PatientStatus::ClienteEstaInternado(3, EncodeDateTime(2025, 3, 29, 8, 0)));
    EXPECT_FALSE(PatientStatus::ClienteEstaInternado(7, EncodeDateTime(2025, 3, 29, 8, 0)));
    EXPECT_FALSE(PatientStatus::ClienteEstaInternado(3, EncodeDateTime(2025, 3, 24, 15, 0)));
}

TEST_F(AdmissionsTest, ReadmissionWindowCountsCalendarDays)
{
    // Patient 2 left on the 13th at 10:15.
    clock.moment = EncodeDateTime(2025, 3, 18, 23, 0);
    // From the 13th to the 18th is five days by date, although nearly five days and thirteen hours
    // have passed. Half past midnight on the 19th makes it six and ends the window, with barely an
    // hour and a half more gone by.
    EXPECT_EQ(PatientStatus::GetStatusPaciente(2), TStatusPaciente::spRetorno);
    clock.moment = EncodeDateTime(2025, 3, 19, 0, 30);
    EXPECT_EQ(PatientStatus::GetStatusPaciente(2), TStatusPaciente::spLiberado);
    // Six days are now allowed, so the same moment on the 19th falls inside the window again.
    setting("FL_QT_DIAS_RETORNO_ALTA", "6");
    EXPECT_EQ(PatientStatus::GetStatusPaciente(2), TStatusPaciente::spRetorno);
}

TEST_F(AdmissionsTest, PrintoutLists)
{
    const std::pair<const char*, TKQIntList> cases[] = {{"", {}}, {"1, nº 2,", {1, 2}}, {"1,,2,3", {1, 23}}};
    // Other text around a number is dropped, so "nº 2" counts as 2, and a comma at the end adds no
    // item.
    for (const auto& [text, numbers] : cases) {
        setting("FL_REL_POS_INTERNACAO", text);
        EXPECT_EQ(AdmissionPrintouts::GetRelsPosInternacao(), numbers) << text;
    }
    // An item with no digit in it raises an error instead of being skipped.
    setting("FL_REL_POS_INTERNACAO", "1,x");
    EXPECT_THROW(AdmissionPrintouts::GetRelsPosInternacao(), EConvertError);

    // Copies the lists of specialty 3 to admission type 2. They are stored as two rows, one for
    // report numbers and one for copies, with a semicolon after each value.
    AdmissionPrintouts::SetRelsPosInternacaoByTPInternamento(
        2, AdmissionPrintouts::GetRelsPosInternacaoByEspecialidade(3));
    EXPECT_THAT(
        rows("SELECT CODIGO1, CAMPO, VALOR FROM CONFIG_SISTEMA WHERE TABELA = 'INT_TIPO_INTERNAMENTO' ORDER BY 2"),
        ElementsAre("2|REL_IMP_INTERNACAO_COP|1;2;", "2|REL_IMP_INTERNACAO_NUM|3;7;"));
    // Emptying the specialty's lists must not touch those of the admission type, which holds its
    // own copy.
    AdmissionPrintouts::SetRelsPosInternacaoByEspecialidade(3, {});
    EXPECT_THAT(AdmissionPrintouts::GetRelsPosInternacaoByEspecialidade(3).Numeros, IsEmpty());
    EXPECT_THAT(AdmissionPrintouts::GetRelsPosInternacaoByTPInternamento(2).Copias, ElementsAre(1, 2));
}

using VisitsTest = SampleTest;

TEST_F(VisitsTest, DetailsAndLatestDoctors)
{
    const TPAInfo visit = Visits::GetPAInfo(5);
    EXPECT_EQ(Format("%s|%d|%s", visit.NOME, visit.COD_CONV, visit.MEDICO),
              "YASMIN HARUMI CORDEIRO|8|HELENA VASCONCELOS TIBIRIÇÁ");
    EXPECT_EQ(visit.DT_SAIDA, EncodeDateTime(2025, 3, 18, 12, 0));
    EXPECT_EQ(visit.Sexo, TSexo::sxFeminino);
    // An unknown visit gives an empty record, recognisable by patient code 0.
    EXPECT_EQ(Visits::GetPAInfo(404).COD_PACIENTE, 0);

    // Hands one more visit to patient 3, so that there are several dates to put in order; the
    // latest comes first.
    sql("UPDATE LUSINDE_ENTIQUETAS SET COD_PACIENTE = 3 WHERE COD_ID = 2");
    const TPaUltimosDataMedico latest = Visits::paGetUltimosDataMedico(3);
    EXPECT_THAT(latest.Datas, ElementsAre("18/03/25 10:30", "11/03/25 09:05", "06/03/25 14:40"));
    EXPECT_EQ(latest.Medicos.last(), "3 - OTÁVIO BRANDALISE FURQUIM");
}

using SurgeryStatisticsTest = SampleTest;

TEST_F(SurgeryStatisticsTest, InsertTakesAnAuditEntryAndUpdateKeepsIt)
{
    using enum TTipoAtendimento;
    logOn(2);
    TEstatCirurgia visit = SurgeryStatistics::getEstatCirurgia(2, taProntoAtendimento);
    // No record exists yet for this visit, which shows as ID 0, so the first save has to insert.
    EXPECT_EQ(visit.ID_GLOESTATCIRURGIA(), 0);
    visit.setCD_ATENDIMENTO(2);
    visit.setTP_ATENDIMENTO("P");
    // The 777 is a decoy: the insert must replace it with the number of a new audit entry, which
    // the MAX(CD_LOG) query confirms.
    visit.setCD_LOG(777);
    visit.setDT_CIRURGIA(EncodeDateTime(2025, 3, 6, 15, 0));
    // The apostrophe and the colon would upset SQL put together as text or scanned for named
    // parameters; the stored row must show them unchanged.
    visit.setTP_CIRURGIA("SUTURA D'AGULHA :X");
    visit.setIS_ANESTESIA_LOCAL(true);
    ASSERT_TRUE(SurgeryStatistics::saveEstatCirurgia(visit));

    visit = SurgeryStatistics::getEstatCirurgia(2, taProntoAtendimento);
    const int audit = visit.CD_LOG();
    EXPECT_EQ(value("SELECT MAX(CD_LOG) FROM LOG_SISTEMA"), audit);
    visit.setIS_GEMELAR(true);
    // On an update the decoy must be ignored, and the row keeps the audit number it got when
    // inserted.
    visit.setCD_LOG(777);
    ASSERT_TRUE(SurgeryStatistics::saveEstatCirurgia(visit));
    EXPECT_THAT(rows("SELECT * FROM GLO_ESTATCIRURGIA WHERE TP_ATENDIMENTO = 'P'"),
                ElementsAre(Format("3|2|P|06/03/2025|SUTURA D'AGULHA :X|F|F|F|F|F|T|F|F|F|F|F|F|T|%d", audit)));
    // Number 2 also exists as an admission. Getting a different record here shows that the
    // attendance type is part of the key.
    EXPECT_TRUE(SurgeryStatistics::getEstatCirurgia(2, taInternacao).IS_ANESTESIA_GERAL());
}

} // namespace
} // namespace kq::test
