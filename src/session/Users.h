#pragma once

#include "session/SessionRecords.h"

namespace kq {

/// A row of the audit table: who did something, when and from where.
struct TInfoLogSistema {
    int CD_LOG = 0;
    TDateTime DT_LOG;
    int CD_USUARIO = 0;
    QString NM_USUARIO;
    QString NM_COMPUTADOR;
    QString IP_COMPUTADOR;
    QString MAC_COMPUTADOR;
    QString USUARIO_LOGADO;
};

/// Users, their rights, the logged-on workstations and the audit table.
class Users {
public:
    /// A code without a row gives an empty record, but the support and super-user flags still follow the code.
    static TUserInfo GetUserInfo(int CD_USUARIO);
    /// The logged-on user, read again from the database.
    static TUserInfo GetUserInfo() { return GetUserInfo(GetUserConnected()); }
    static int GetUserConnected();
    static QString GetNameUserConnected();

    /// Super users and the support user have every right.
    static bool UserAcess(int CD_USUARIO, int CD_RESTRICAO);
    static bool UserAcess(int CD_RESTRICAO) { return UserAcess(GetUserConnected(), CD_RESTRICAO); }

    /// Makes the user the logged-on one and remembers it for this workstation, module and system account.
    static void SaveLogon(int User);
    /// 0 when nobody has logged on here.
    static int GetLastUserConnected();

    /// Writes an audit row for now and answers its key, also when the row could not be written; 0 without a key.
    static int GetLogId();
    /// The statement that writes GetLogId's row under a key drawn before, for a text that runs later.
    static QString LogRowStatement(int key);
    static TInfoLogSistema GetInfoLogSystema(int CD_LOG);
};

} // namespace kq
