#pragma once

#include "platform/db/Connection.h"

namespace kq {

/// One configuration value: a text under a key of five parts. Nothing is trimmed or cached; errors are thrown.
class TConfigSystem {
public:
    TConfigSystem(TSQLConnection& connection, const QString& Tabela, const QString& Campo, const QString& Codigo1,
                  const QString& Codigo2 = {}, const QString& Codigo3 = {});

    void Assign(const QString& Tabela, const QString& Campo, const QString& Codigo1, const QString& Codigo2 = {},
                const QString& Codigo3 = {});

    /// Empty when nothing is stored.
    QString GetValor() const;
    void SetValor(const QString& value);

private:
    TSQLConnection& connection_;
    Args key_;
};

} // namespace kq
