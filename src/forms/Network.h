#pragma once

#include <QString>

namespace kq {

class Network {
public:
    /// "000C29ABCDEF" for "00:0c:29:ab:cd:ef".
    static QString TrimMac(const QString& Mac);

    /// Whether the host named by the key Host of the installation's section [Internet] answers an ICMP echo within
    /// two seconds. When the question cannot even be asked, that is shown, logged and answered with false.
    static bool EstouConectadoAInternet();

    /// Always false: the external address is not looked up.
    static bool GetIPExterno(QString& /*IP*/) { return false; }
};

} // namespace kq
