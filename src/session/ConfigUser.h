#pragma once

#include <QChar>

namespace kq {

/// One user's right to one access code: 'T' grants it.
class TConfigUser {
public:
    TConfigUser(int CD_USUARIO, int CD_RESTRICAO) { Assign(CD_USUARIO, CD_RESTRICAO); }
    void Assign(int CD_USUARIO, int CD_RESTRICAO);

    /// 'F' when nothing is stored.
    QChar GetStatus() const;
    QChar Status() const { return GetStatus(); }
    void SetStatus(QChar Value);

private:
    int FCD_USUARIO = 0;
    int FCD_RESTRICAO = 0;
};

} // namespace kq
