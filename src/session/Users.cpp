/*
 * Looks up users, records who is logged on and writes audit rows. GetUserInfo builds a user from
 * USUARIO and the configuration; SaveLogon places that record in the data module, where
 * GetUserConnected and GetNameUserConnected find it. It also stores a LOGON row for the
 * workstation, program and system user, from which GetLastUserConnected answers later. Audit rows
 * come from logRow, either executed at once by GetLogId or handed out as text by LogRowStatement.
 */
#include "session/Users.h"

#include "components/KQInfo.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/system/Clock.h"
#include "session/ConfigUser.h"
#include "session/Configuration.h"
#include "session/Keys.h"
#include "session/Locks.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

namespace kq {
namespace {

// Begins with a blank because it is appended to "DELETE" or to a column list.
const QString ThisLogon = " FROM LOGON WHERE MAC = ? AND SISTEMA = ? AND NM_PC_USER = ?";

Args logonKey(const TKQInfo& station)
{
    // The order must match the placeholders in ThisLogon and the first three columns of the insert
    // in SaveLogon. The user name is normalised, so " caixa1 " and "CAIXA1" share one row.
    return {station.GetMAC(), GetDescricaoDoSistemaCorrente(Keys::GetSistemaCorrente()),
            AnsiUpperCase(station.GetUserName().trimmed())};
}

QString orElse(const QString& text, const char* fallback)
{
    return IsBlank(text) ? fallback : text.trimmed();
}

} // namespace

TUserInfo Users::GetUserInfo(int CD_USUARIO)
{
    const Row row = Statements::FirstRow("SELECT * FROM USUARIO WHERE COD = ?", {CD_USUARIO});
    // A missing or non-numeric setting becomes -1 rather than 0, so that code 0 is not taken for
    // the support user. Support implies SuperUsuario below, without reading that setting.
    const bool support = StrToInt64Def(Configuration::CompanyValue("FL_KQ_USER"), -1) == CD_USUARIO;
    return {
        .Codigo = row.integer("COD"),
        .Nome = AnsiUpperCase(row.text("NOME").trimmed()),
        .Senha = row.text("SENHA"),
        .Subestoque = row.integer("CODSUBESTOQUE"),
        .Setor = row.integer("CD_SETOR"),
        .UsuarioSuporte = support,
        .SuperUsuario =
            support || Configuration::GloGetConfigSystemValue("USUARIO", "FL_SUPER_USUARIO",
                                                              int(Keys::GetSistemaCorrente()), CD_USUARIO) == "T",
        .UltimoAcesso = row.dateTime("DT_ACESSO"),
        .Ativo = row.flag("FL_ATIVO"),
    };
}

int Users::GetUserConnected()
{
    return DataModule().kqInfoUserConnected().Codigo;
}

QString Users::GetNameUserConnected()
{
    return DataModule().kqInfoUserConnected().Nome;
}

bool Users::UserAcess(int CD_USUARIO, int CD_RESTRICAO)
{
    // The user is read only when the right itself is not granted; a super user passes whatever the
    // right.
    return TConfigUser(CD_USUARIO, CD_RESTRICAO).Status() == 'T' || GetUserInfo(CD_USUARIO).SuperUsuario;
}

void Users::SaveLogon(int User)
{
    // Done before the MAC is checked, so the user counts as connected even when no LOGON row can
    // be stored.
    DataModule().SetkqInfoUserConnected(GetUserInfo(User));
    const TKQInfo station;
    // Without a MAC, stations with the same program and user name would overwrite each other's
    // row.
    if (IsBlank(station.GetMAC()))
        return;
    const Args key = logonKey(station);
    // The same workstation may log on twice at once: each would delete nothing and then insert.
    Locks::Atomically({"LOGON", AsString(key[0]) + "|" + AsString(key[1]) + "|" + AsString(key[2])}, [&] {
        // Deleting first keeps one row per key. The list takes plain statements, so the values are
        // written into the text.
        return Statements::ExecQuery(
            {SqlWithValues("DELETE" + ThisLogon, key),
             SqlWithValues("INSERT INTO LOGON (MAC, SISTEMA, NM_PC_USER, CD_USUARIO, DT_ACESSO) VALUES (?, ?, ?, ?, ?)",
                           key + Args{User, Now()})},
            200);
    });
}

int Users::GetLastUserConnected()
{
    // 0 when there is no row for this workstation, program and system user.
    return Statements::ResultValue("SELECT CD_USUARIO" + ThisLogon, logonKey(TKQInfo()), ftInteger).toInt();
}

namespace {

/// The audit row of now, from this workstation.
std::pair<QString, Args> logRow(int key)
{
    // Details that are blank get a fixed text instead. The MAC is cut to 24 characters, which its
    // own replacement text, with 20, fits into.
    const TKQInfo station;
    return {"INSERT INTO LOG_SISTEMA (CD_LOG, CD_USUARIO, DT_LOG, IP_COMPUTADOR, MAC_COMPUTADOR, NM_COMPUTADOR,"
            " USUARIO_LOGADO) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {key, Users::GetUserConnected(), Now(), orElse(station.GetIPAddress(), "000.000.000.000"),
             orElse(station.GetMAC(), "MAC NAO IDENTIFICADO").left(24),
             orElse(station.GetComputerName(), "COMPUTADOR NAO IDENTIFIADO"),
             orElse(AnsiUpperCase(station.GetUserName()), "USUARIO NAO IDENTIFICADO")}};
}

} // namespace

int Users::GetLogId()
{
    const int key = Keys::GeraProximoRegistro("GEN_LOG_SISTEMA_ID", 1);
    // Without a number no row is written, and the caller gets 0.
    if (key == 0)
        return 0;
    const auto [sql, values] = logRow(key);
    Statements::ExecQuery(sql, values);
    return key;
}

// Executes nothing: the caller supplies the key and runs the text. The time in it is that of this
// call, not of the execution.
QString Users::LogRowStatement(int key)
{
    const auto [sql, values] = logRow(key);
    return SqlWithValues(sql, values);
}

TInfoLogSistema Users::GetInfoLogSystema(int CD_LOG)
{
    // The join drops a log row whose user is no longer in USUARIO. CD_LOG is copied from the
    // argument, so it does not prove that a row was found.
    const Row row = Statements::FirstRow(
        "SELECT L.*, U.NOME FROM LOG_SISTEMA L JOIN USUARIO U ON U.COD = L.CD_USUARIO WHERE L.CD_LOG = ?", {CD_LOG});
    return {
        .CD_LOG = CD_LOG,
        .DT_LOG = row.dateTime("DT_LOG"),
        .CD_USUARIO = row.integer("CD_USUARIO"),
        .NM_USUARIO = row.text("NOME"),
        .NM_COMPUTADOR = row.text("NM_COMPUTADOR"),
        .IP_COMPUTADOR = row.text("IP_COMPUTADOR"),
        .MAC_COMPUTADOR = row.text("MAC_COMPUTADOR"),
        .USUARIO_LOGADO = row.text("USUARIO_LOGADO"),
    };
}

} // namespace kq
