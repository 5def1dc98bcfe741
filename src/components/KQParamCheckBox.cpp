#include "components/KQParamCheckBox.h"

namespace kq {

TConfigSystem TKQParamCheckBox::setting() const
{
    return {SQLConnection ? *SQLConnection : TSQLConnection::main(), Tabela, Campo, Codigo1};
}

void TKQParamCheckBox::Ler()
{
    const QString value = setting().GetValor().trimmed();
    setChecked(value.isEmpty() ? CheckedByDefault : value == "T");
}

void TKQParamCheckBox::Gravar()
{
    setting().SetValor(FlagText(isChecked()));
}

} // namespace kq
