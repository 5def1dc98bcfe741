/*
 * Checks the state of beds, rooms and sectors: free, occupied, interdicted or inactive, at a given
 * moment or now. State comes from history rows, admissions and interdictions, so the tests add to
 * these and then read the counts again. Some expectations compare the stored procedures' figures
 * for one room or sector with those for the whole board. Rooms belong to sectors, and a sector's
 * interdiction also reaches the beds in its rooms.
 */
#include "care/Wards.h"

#include "care/Interdictions.h"
#include "support/Fixtures.h"

namespace kq::test {
namespace {

using WardsTest = SampleTest;
using enum TStatusLeito;
using enum TTipoMovimento;

// Puts the counts in a fixed order, free, occupied, interdicted, inactive and total, so that they
// can be compared as a list.
QList<int> counts(const TPosicaoQuarto& beds)
{
    return {beds.NUM_DISPONIVEIS, beds.NUM_OCUPADOS, beds.NUM_INTERDITADOS, beds.NUM_INATIVOS, beds.NUM_TOTAL};
}

TEST_F(WardsTest, BedStateAtAMoment)
{
    // Neighbouring moments enclose a change of state: bed 1 of room 101 is free at 22:00, taken at
    // 23:00 and free again by 04:00. An unknown room such as 999 counts as free here, although
    // LeitoIsAtivo denies it below.
    const std::tuple<int, int, const char*, TStatusLeito> cases[] = {
        {101, 1, "01/01/2025", slInativo},       {101, 1, "14/03/2025 22:00", slDisponivel},
        {101, 1, "14/03/2025 23:00", slOcupado}, {101, 1, "15/03/2025 04:00", slDisponivel},
        {301, 1, "15/03/2025 04:00", slOcupado}, {301, 1, "17/03/2025 05:00", slDisponivel},
        {101, 4, "16/02/2025", slDisponivel},    {101, 4, "18/02/2025", slInativo},
        {103, 1, "05/02/2025", slInterditado},   {103, 1, "11/02/2025", slDisponivel},
        {201, 2, "20/03/2025", slInterditado},   {999, 1, "20/03/2025", slDisponivel},
    };
    for (const auto& [room, bed, moment, status] : cases)
        EXPECT_EQ(Wards::GetStatusLeito(room, bed, StrToDateTime(moment)), status) << room << ' ' << moment;

    EXPECT_FALSE(Wards::LeitoIsAtivo(999, 1));
    EXPECT_TRUE(Wards::ExisteQuartoLeito(101, 4, EncodeDate(2025, 1, 2)));
    // The bed's history begins on January 2nd, so on the day before it did not exist yet.
    EXPECT_FALSE(Wards::ExisteQuartoLeito(101, 4, EncodeDate(2025, 1, 1)));
}

TEST_F(WardsTest, CountsAndDeactivation)
{
    EXPECT_THAT(counts(Wards::GetPosicaoQuarto(201)), ElementsAre(1, 0, 1, 0, 2));
    EXPECT_THAT(counts(Wards::GetPosicaoSetor(3)), ElementsAre(2, 3, 0, 1, 6));
    EXPECT_THAT(counts(Wards::GetPosicaoSetor(1)), ElementsAre(0, 0, 0, 0, 0));

    const int history = count("INT_STATUS_LEITOS");
    Wards::InativaLeitosDoSetor(3);
    // Sector 3 has six beds and one is already inactive, so five rows are added. The occupied beds
    // are included, and afterwards they count as inactive, not as occupied.
    EXPECT_EQ(count("INT_STATUS_LEITOS"), history + 5);
    EXPECT_THAT(counts(Wards::GetPosicaoSetor(3)), ElementsAre(0, 0, 0, 6, 6));
}

// Asked for one room or sector the procedures count that one only; asked for none, every one, as before.
TEST_F(WardsTest, EachRoomAndSectorCountsAsInTheWholeBoard)
{
    insert("INT_QUARTO", {{"CD_QUARTO", 104}, {"CD_SETOR", 3}}); // no beds yet
    const QString columns = "NUM_DISPONIVEIS, NUM_OCUPADOS, NUM_INTERDITADOS, NUM_INATIVOS, NUM_TOTAL";
    const QStringList rooms = rows("SELECT CD_QUARTO, " + columns + " FROM PP_INT_GET_STATUS_ATUAL_QUARTO ORDER BY 1");
    EXPECT_THAT(rooms, ElementsAre("101|1|2|0|1|4", "102|1|0|0|0|1", "103|0|1|0|0|1", "104|0|0|0|0|0", "201|1|0|1|0|2",
                                   "301|2|0|0|0|2"));
    // Takes the room number from the front of each row, asks for that room alone and puts the
    // number back, so that both forms must match exactly.
    for (const QString& room : rooms)
        EXPECT_EQ(
            room.section('|', 0, 0) + '|' +
                rows("SELECT " + columns + " FROM PP_INT_GET_STATUS_ATUAL_QUARTO(?)", {room.section('|', 0, 0).toInt()})
                    .join(""),
            room);
    EXPECT_THAT(rows("SELECT CD_SETOR, " + columns + " FROM PP_INT_GET_STATUS_ATUAL_SETOR ORDER BY 1"),
                ElementsAre("3|2|3|0|1|6", "4|1|0|1|0|2", "7|2|0|0|0|2"));
    EXPECT_THAT(counts(Wards::GetPosicaoSetor(7)), ElementsAre(2, 0, 0, 0, 2));
    // The procedure gives no row for a sector without rooms; GetPosicaoSetor turns that into
    // zeros, as the test above expects.
    EXPECT_THAT(rows("SELECT * FROM PP_INT_GET_STATUS_ATUAL_SETOR(1)"), IsEmpty());
}

TEST_F(WardsTest, OnlyTheSupportUserBackdatesAnActivation)
{
    const TDateTime registered = EncodeDateTime(2025, 1, 5, 9, 30);
    // The actual time of a change is not predictable, so recent stamps are replaced by 'agora',
    // and a backdated one stays readable. IDs above 11 are the rows added by this test.
    const QString added = "SELECT STATUS, IIF(DT_STATUS > '2025-03-01', 'agora', DT_STATUS) FROM INT_STATUS_LEITOS"
                          " WHERE ID_STATUS > 11 ORDER BY ID_STATUS";
    // User 2's date is ignored in favour of the current time, and the second activation adds no
    // row because the bed is already active. User 5's date is kept.
    logOn(2);
    Wards::AtivaLeito(101, 4, registered);
    Wards::AtivaLeito(101, 4, registered);
    Wards::DesativaLeito(101, 4);
    logOn(5);
    Wards::AtivaLeito(101, 4, registered);
    EXPECT_THAT(rows(added), ElementsAre("A|agora", "I|agora", "A|2025-01-05 00:00:00.0000"));
    // The bed is active although this activation bears an older date than the deactivation before
    // it.
    EXPECT_TRUE(Wards::LeitoIsAtivo(101, 4));
}

TEST_F(WardsTest, RoomsAndSectors)
{
    const TDetalhesQuarto room = Wards::GetDetalhesQuarto(201);
    EXPECT_EQ(room.NM_TIPO_QUARTO + '|' + room.SETOR, "ENFERMARIA|MATERNIDADE");

    // A sector is logged when it differs from the latest entry, so the repeated 2 is skipped but
    // the return to 4 is recorded.
    for (const int sector : {4, 2, 2, 4})
        Wards::AtualizaQuartoLog(201, 1, 3, sector, Now());
    EXPECT_THAT(rows("SELECT CD_SETOR FROM INT_QUARTO_LOG WHERE CD_QUARTO = 201 ORDER BY ID"),
                ElementsAre("4", "2", "4"));

    // The trigger goes first, because the database will not drop a generator that something still
    // depends on.
    sql("DROP TRIGGER INT_QUARTO_LOG_BI");
    sql("DROP GENERATOR GEN_INT_QUARTO_LOG_ID");
    Wards::AtualizaQuartoLog(201, 1, 3, 2, Now());
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(Has("GEN_INT_QUARTO_LOG_ID")));
    EXPECT_EQ(count("INT_QUARTO_LOG", "CD_QUARTO = 201"), 3);

    // This takes sector 4's only room away and gives it to sector 2. The admission flag then
    // follows the rooms: on for 2, off for 4.
    sql("UPDATE INT_QUARTO SET CD_SETOR = 2 WHERE CD_QUARTO = 201");
    Wards::AjustaSetorParaInternamento(2);
    Wards::AjustaSetorParaInternamento(4);
    EXPECT_TRUE(Wards::GloGetConfSetor(2).INTERNAMENTO);
    EXPECT_FALSE(Wards::GloGetConfSetor(4).INTERNAMENTO);
    EXPECT_TRUE(Wards::isSetorValido(4));
    EXPECT_FALSE(Wards::isSetorValido(404));
}

TEST_F(WardsTest, Interdictions)
{
    // Room 103 was interdicted in the past only. ItemJaInterditado still says yes, while the code
    // of a current interdiction is 0.
    EXPECT_TRUE(Interdictions::ItemJaInterditado(tmQuarto, 103, 0));
    EXPECT_EQ(Interdictions::GetCodigoItemInterditado(tmQuarto, 103, 0), 0);
    EXPECT_EQ(Interdictions::GetCodigoItemInterditado(tmLeito, 201, 2), 2);
    EXPECT_FALSE(Interdictions::ItemJaInterditado(tmLeito, 201, 1));

    const TInterdicao painting = Interdictions::ItemInterditadoNaData(tmQuarto, EncodeDate(2025, 2, 5), 103, 0);
    EXPECT_TRUE(painting.Interditado);
    EXPECT_EQ(painting.DT_FINAL, EncodeDateTime(2025, 2, 10, 18, 0));
    // Bed 2 of this room is interdicted, but that does not make the whole room so.
    EXPECT_FALSE(Interdictions::ItemInterditadoNaData(tmQuarto, Now(), 201, 0).Interditado);

    // No end date is given, so the interdiction is still running. Room 301 is in sector 7, and its
    // bed 2 is reported as interdicted through the sector.
    insert("INT_INTERDICOES", {{"TIPO", "SETOR"}, {"VALOR1", 7}, {"DT_INICIO", Today()}});
    EXPECT_TRUE(Interdictions::ItemInterditadoNaData(tmSetor, Now(), 7, 0).Interditado);
    EXPECT_TRUE(Interdictions::ItemInterditadoNaData(tmLeito, Now(), 301, 2).Interditado);

    // Zeros leave the question open for room 101 as a whole; naming bed 3 narrows it to one
    // without movements.
    EXPECT_TRUE(Interdictions::ItemMovimentouInternacao(tmLeito, 101, 0, 0));
    EXPECT_FALSE(Interdictions::ItemMovimentouInternacao(tmLeito, 101, 3, 0));
    EXPECT_FALSE(Interdictions::ItemMovimentouInternacao(tmLeito, 101, 1, 9));
}

} // namespace
} // namespace kq::test
