/*
 * Reduces MAC addresses to bare characters and tests the internet connection by pinging a
 * configured host.
 */
#include "forms/Network.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/system/Ping.h"
#include "platform/ui/Dialogs.h"
#include "session/Uconecta.h"

#include <QRegularExpression>

namespace kq {

QString Network::TrimMac(const QString& Mac)
{
    static const QRegularExpression separators("[^0-9A-Z]");
    // Upper case must come first: the pattern keeps only capitals, so "0a:1b" would otherwise
    // shrink to "01".
    return UpperCase(Mac).remove(separators);
}

bool Network::EstouConectadoAInternet()
{
    try {
        const QString host = InstallationSettings::read("Internet", "Host").trimmed();
        // Thrown to the handler below, so that a missing setting is shown, logged and answered
        // like any other failure.
        if (host.isEmpty())
            throw Exception("O endereço para o teste de conexão não foi configurado");
        return Ping(host, std::chrono::milliseconds(2000));
    } catch (const std::exception& error) {
        Dialogs::Warning(Format("Ocorreu o seguinte erro durante o teste de conexão:\r\n'%s'", MessageOf(error)),
                         "Erro na conexão com a internet!");
        DataModule().logQuietly(error);
        return false;
    }
}

} // namespace kq
