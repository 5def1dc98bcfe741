#pragma once

#include "components/ConfigSystem.h"
#include "platform/ui/Controls.h"

namespace kq {

/// A check box on the configuration value (Tabela, Campo, Codigo1).
class TKQParamCheckBox : public TCheckBox {
    Q_OBJECT

public:
    using TCheckBox::TCheckBox;

    QString Tabela, Campo, Codigo1;
    /// The main connection unless another is set.
    QPointer<TSQLConnection> SQLConnection;
    /// How Ler shows a key that has no value yet. A key whose readers take a missing value as "T" sets it, or else
    /// saving the window unchanged would store "F" and turn the setting off.
    bool CheckedByDefault = false;

    /// OnClick runs when this changes the box.
    void Ler();
    void Gravar();

private:
    TConfigSystem setting() const;
};

} // namespace kq
