/*
 * Reads and writes one user's right as a row of USUARIO_PERMISSAO, found by the pair of codes that
 * Assign stores.
 */
#include "session/ConfigUser.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "session/Locks.h"
#include "session/Statements.h"

namespace kq {

void TConfigUser::Assign(int CD_USUARIO, int CD_RESTRICAO)
{
    FCD_USUARIO = CD_USUARIO;
    FCD_RESTRICAO = CD_RESTRICAO;
}

QChar TConfigUser::GetStatus() const
{
    const QString value =
        Statements::FirstRow("SELECT VALOR FROM USUARIO_PERMISSAO WHERE CD_USUARIO = ? AND CD_RESTRICAO = ?",
                             {FCD_USUARIO, FCD_RESTRICAO})
            .text("VALOR");
    // A missing row and a blank VALOR both end here as F, so front() is never called on an empty
    // text.
    return IsBlank(value) ? QChar('F') : value.front();
}

void TConfigUser::SetStatus(QChar Value)
{
    // Two workstations giving the same right at once would both insert, or both update and one fail.
    Locks::Atomically({"USUARIO_PERMISSAO", Format("%d|%d", FCD_USUARIO, FCD_RESTRICAO)}, [&] {
        // MATCHING makes the pair of codes decide between update and insert, whatever the table's
        // primary key is.
        return Statements::ExecQuery(
            "UPDATE OR INSERT INTO USUARIO_PERMISSAO (CD_USUARIO, CD_RESTRICAO, VALOR) VALUES (?, ?, ?)"
            " MATCHING (CD_USUARIO, CD_RESTRICAO)",
            {FCD_USUARIO, FCD_RESTRICAO, QString(Value)});
    });
}

} // namespace kq
