/*
 * Reads and changes the state of sectors, rooms and beds. A bed's state is a history: switching it
 * on or off appends a row to INT_STATUS_LEITOS, and stored procedures work out the state at a
 * given moment. Switching goes through a lock per bed and checks LeitoIsAtivo inside it, so
 * repeating a switch adds no second row. Closing a room or sector is passed down to its beds one
 * at a time. Room history and the sector's inpatient flag are kept by separate calls that the
 * caller has to make.
 */
#include "care/Wards.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "session/Keys.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

/// A NULL moment is the server's now.
void appendBedStatus(int room, int bed, const QString& status, const QVariant& moment = {})
{
    // The key is drawn from the generator within the statement itself, so nothing has to be
    // reserved beforehand.
    Statements::ExecQuery("INSERT INTO INT_STATUS_LEITOS (ID_STATUS, CD_QUARTO, CD_LEITO, STATUS, DT_STATUS)"
                          " VALUES (GEN_ID(GEN_INT_STATUS_LEITOS_ID, 1), ?, ?, ?, COALESCE(?, CURRENT_TIMESTAMP))",
                          {room, bed, status, moment});
}

LockOwner bedOwner(int room, int bed)
{
    // Room 12, bed 3 gives "12/3"; the slash keeps it apart from room 1, bed 23. Both switching
    // methods must use this same name to exclude each other.
    return {"INT_LEITO", Format("%d/%d", room, bed)};
}

TPosicaoQuarto bedCounts(const QString& query, int code)
{
    const Row row = Statements::FirstRow(query, {code});
    // Filled by position, so the order has to follow the fields of TPosicaoQuarto. Both procedures
    // must return these column names.
    return {row.integer("NUM_DISPONIVEIS"), row.integer("NUM_OCUPADOS"), row.integer("NUM_INTERDITADOS"),
            row.integer("NUM_INATIVOS"), row.integer("NUM_TOTAL")};
}

} // namespace

TStatusLeito Wards::GetStatusLeito(int CD_QUARTO, int LEITO, TDateTime DataStatus)
{
    using enum TStatusLeito;
    // A free bed has no entry: it is reported through the default below, as is any unknown text.
    static const QHash<QString, TStatusLeito> byText{
        {"OCUPADO", slOcupado}, {"INTERDITADO", slInterditado}, {"INATIVO", slInativo}};
    const Row row =
        Statements::FirstRow("SELECT STATUS FROM PP_INT_GET_STATUS_LEITO(?, ?, ?)", {CD_QUARTO, LEITO, DataStatus});
    return byText.value(row.text("STATUS").trimmed(), slDisponivel);
}

bool Wards::LeitoIsAtivo(int CD_QUARTO, int LEITO)
{
    const Row row =
        Statements::FirstRow("SELECT STATUS FROM PP_INT_GET_STATUS_LEITO(?, ?, CURRENT_TIMESTAMP)", {CD_QUARTO, LEITO});
    const QString status = TrimUpper(row.text("STATUS"));
    // Occupied and interdicted beds count as active. No status at all counts as inactive, so
    // DesativaLeito adds nothing for such a bed.
    return !status.isEmpty() && status != u"INATIVO";
}

bool Wards::ExisteQuartoLeito(int CD_QUARTO, int CD_LEITO, TDateTime Data)
{
    // A bed registered after `Data` does not exist yet at that moment.
    return !Statements::ResultIsEmpty(
        "SELECT 1 FROM INT_LEITO WHERE CD_QUARTO = ? AND CD_LEITO = ? AND DT_CADASTRO <= ?",
        {CD_QUARTO, CD_LEITO, Data});
}

/// The bed's state is read after the lock, so that a workstation switching it at the same time finds it switched.
void Wards::AtivaLeito(int CD_QUARTO, int LEITO, TDateTime DT_CADASTRO)
{
    Locks::Atomically(bedOwner(CD_QUARTO, LEITO), [&] {
        // Already on: a further "A" row would only repeat the state in the history.
        if (LeitoIsAtivo(CD_QUARTO, LEITO))
            return true;
        // For anyone else `DT_CADASTRO` is ignored and the server's time is used. The support
        // user's date loses its time of day, so the bed is active from the start of that day.
        if (DataModule().kqInfoUserConnected().UsuarioSuporte)
            appendBedStatus(CD_QUARTO, LEITO, "A", DT_CADASTRO.datePart());
        else
            appendBedStatus(CD_QUARTO, LEITO, "A");
        return true;
    });
}

void Wards::DesativaLeito(int CD_QUARTO, int LEITO)
{
    Locks::Atomically(bedOwner(CD_QUARTO, LEITO), [&] {
        // An occupied or interdicted bed gets its "I" too, since the check excludes only beds that
        // are already inactive or have no status.
        if (LeitoIsAtivo(CD_QUARTO, LEITO))
            appendBedStatus(CD_QUARTO, LEITO, "I");
        return true;
    });
}

void Wards::InativaLeitosDoQuarto(int CD_QUARTO)
{
    // Each bed is locked and switched by itself; no lock covers the room as a whole.
    for (const Row& bed : Statements::Rows("SELECT CD_LEITO FROM INT_LEITO WHERE CD_QUARTO = ?", {CD_QUARTO}))
        DesativaLeito(CD_QUARTO, bed.integer("CD_LEITO"));
}

void Wards::InativaLeitosDoSetor(int CD_SETOR)
{
    // The join yields no rooms when the sector is missing from SETORES, and then nothing is
    // switched.
    const auto rooms = Statements::Rows(
        "SELECT Q.CD_QUARTO FROM INT_QUARTO Q JOIN SETORES S ON S.CODIGO = Q.CD_SETOR WHERE S.CODIGO = ?", {CD_SETOR});
    for (const Row& room : rooms)
        InativaLeitosDoQuarto(room.integer("CD_QUARTO"));
}

TPosicaoQuarto Wards::GetPosicaoQuarto(int CD_QUARTO)
{
    return bedCounts("SELECT * FROM PP_INT_GET_STATUS_ATUAL_QUARTO(?)", CD_QUARTO);
}

TPosicaoQuarto Wards::GetPosicaoSetor(int CD_SETOR)
{
    return bedCounts("SELECT * FROM PP_INT_GET_STATUS_ATUAL_SETOR(?)", CD_SETOR);
}

TDetalhesQuarto Wards::GetDetalhesQuarto(int CD_QUARTO)
{
    const Row row = Statements::FirstRow("SELECT Q.CD_QUARTO, Q.CD_TIPO_QUARTO, Q.CD_SETOR, T.NM_TIPO_QUARTO, S.SETOR"
                                         " FROM INT_QUARTO Q"
                                         " JOIN INT_TIPO_QUARTO T ON T.CD_TIPO_QUARTO = Q.CD_TIPO_QUARTO"
                                         " JOIN SETORES S ON S.CODIGO = Q.CD_SETOR WHERE Q.CD_QUARTO = ?",
                                         {CD_QUARTO});
    // Filled by position in the field order of TDetalhesQuarto; two of the three codes swapped
    // would still compile.
    return {row.integer("CD_QUARTO"), row.integer("CD_TIPO_QUARTO"), row.integer("CD_SETOR"),
            row.text("NM_TIPO_QUARTO"), row.text("SETOR")};
}

void Wards::AtualizaQuartoLog(int CD_QUARTO, int CD_TIPO_QUARTO, int CD_ESPECIALIDADE, int CD_SETOR,
                              TDateTime DT_CADASTRO)
{
    // The highest ID marks the latest entry, not DATA, which the caller supplies and may set in
    // the past.
    const Row latest = Statements::FirstRow(
        "SELECT CD_TP_QUARTO, CD_ESPECIALIDADE, CD_SETOR FROM INT_QUARTO_LOG WHERE CD_QUARTO = ? ORDER BY ID DESC",
        {CD_QUARTO});
    // `DT_CADASTRO` is not compared, so a new date alone adds no row. Testing `latest` first
    // matters for a room without history: its codes would read as 0 and could equal zeros passed
    // in.
    if (latest && latest.integer("CD_TP_QUARTO") == CD_TIPO_QUARTO &&
        latest.integer("CD_ESPECIALIDADE") == CD_ESPECIALIDADE && latest.integer("CD_SETOR") == CD_SETOR)
        return;

    // A draw that failed has told the user and answers 0, which is no row's key.
    if (const int id = Keys::GeraProximoRegistro("GEN_INT_QUARTO_LOG_ID", 1); id > 0)
        Statements::ExecQuery(
            "INSERT INTO INT_QUARTO_LOG (ID, CD_QUARTO, CD_TP_QUARTO, CD_ESPECIALIDADE, CD_SETOR, DATA)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            {id, CD_QUARTO, CD_TIPO_QUARTO, CD_ESPECIALIDADE, CD_SETOR, DT_CADASTRO});
}

void Wards::AjustaSetorParaInternamento(int CD_SETOR)
{
    // The flag is derived from the rooms present at this moment, so call this after adding,
    // removing or moving one. A room that changes sector affects two sectors, each needing its own
    // call.
    const bool hasRooms = !Statements::ResultIsEmpty("SELECT 1 FROM INT_QUARTO WHERE CD_SETOR = ?", {CD_SETOR});
    Statements::ExecQuery("UPDATE SETORES SET INTERNAMENTO = ? WHERE CODIGO = ?", {FlagText(hasRooms), CD_SETOR});
}

bool Wards::isSetorValido(int CD_SETOR)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM SETORES WHERE CODIGO = ?", {CD_SETOR});
}

TSetorInfo Wards::GloGetConfSetor(int cdSetor)
{
    // An unknown sector comes back with CODIGO 0 and all flags off; isSetorValido answers that
    // question directly.
    const Row row = Statements::FirstRow("SELECT * FROM SETORES WHERE CODIGO = ?", {cdSetor});
    return {
        .CODIGO = row.integer("CODIGO"),
        .SETOR = row.text("SETOR"),
        .FL_ATIVO = row.flag("FL_ATIVO"),
        .IS_FATURAMENTO = row.flag("IS_FATURAMENTO"),
        .INTERNAMENTO = row.flag("INTERNAMENTO"),
        .IS_FAT_GRUPO_SALA = row.flag("IS_FAT_GRUPO_SALA"),
        .IS_FAT_CENTRO_CIRURGICO = row.flag("IS_FAT_CENTRO_CIRURGICO"),
    };
}

} // namespace kq
