/*
 * Reads and writes one text in CONFIG_SISTEMA, addressed by a five-part key. Both statements bind
 * the same stored list, so its order must match their placeholders. The connection is held by
 * reference and must outlive the object.
 */
#include "components/ConfigSystem.h"

namespace kq {

TConfigSystem::TConfigSystem(TSQLConnection& connection, const QString& Tabela, const QString& Campo,
                             const QString& Codigo1, const QString& Codigo2, const QString& Codigo3)
    : connection_(connection)
{
    Assign(Tabela, Campo, Codigo1, Codigo2, Codigo3);
}

void TConfigSystem::Assign(const QString& Tabela, const QString& Campo, const QString& Codigo1, const QString& Codigo2,
                           const QString& Codigo3)
{
    key_ = {Tabela, Campo, Codigo1, Codigo2, Codigo3};
}

QString TConfigSystem::GetValor() const
{
    return connection_
        .query("SELECT VALOR FROM CONFIG_SISTEMA"
               " WHERE TABELA = ? AND CAMPO = ? AND CODIGO1 = ? AND CODIGO2 = ? AND CODIGO3 = ?",
               key_)
        .first()
        .text("VALOR");
}

void TConfigSystem::SetValor(const QString& value)
{
    // When two workstations write at once, the later one waits, is refused and tries again: the last write wins.
    for (int attempt = 1;; ++attempt) {
        try {
            // Without a MATCHING clause, Firebird finds the row to update by the table's primary
            // key.
            connection_.execute("UPDATE OR INSERT INTO CONFIG_SISTEMA (TABELA, CAMPO, CODIGO1, CODIGO2, CODIGO3, VALOR)"
                                " VALUES (?, ?, ?, ?, ?, ?)",
                                key_ + Args{value});
            return;
        } catch (const EDatabaseError& error) {
            // Only conflicts and duplicate keys are retried, and the third failure goes to the
            // caller.
            if (attempt == 3 || (!error.isConflict() && !error.isDuplicateKey()))
                throw;
        }
    }
}

} // namespace kq
