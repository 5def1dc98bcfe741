#include "platform/system/Workstation.h"

#include <QNetworkInterface>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace kq {
namespace {

std::optional<Workstation> replacement;

void readFirstNetworkCard(Workstation& station)
{
    for (const QNetworkInterface& card : QNetworkInterface::allInterfaces()) {
        if (!card.flags().testFlag(QNetworkInterface::IsUp) || card.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : card.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                station.ipAddress = entry.ip().toString();
                station.macAddress = card.hardwareAddress().replace(':', '-');
                return;
            }
        }
    }
}

} // namespace

Workstation Workstation::current()
{
    if (replacement)
        return *replacement;
    const passwd* account = getpwuid(geteuid());
    Workstation station{.computerName = QSysInfo::machineHostName(),
                        .userName = account ? QString::fromLocal8Bit(account->pw_name) : QString(),
                        .systemVersion = QSysInfo::prettyProductName()};
    readFirstNetworkCard(station);
    return station;
}

void Workstation::replace(std::optional<Workstation> identity)
{
    replacement = std::move(identity);
}

} // namespace kq
