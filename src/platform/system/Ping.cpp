#include "platform/system/Ping.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cstring>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kq {
namespace {

/// The kernel may rewrite the header's identifier, so a reply is recognised by the token that it carries back.
struct Echo {
    icmphdr header;
    quint64 token;
};

sockaddr_in addressOf(const QString& host)
{
    for (const QHostAddress& address : QHostInfo::fromName(host).addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return {.sin_family = AF_INET, .sin_addr = {htonl(address.toIPv4Address())}};
    throw Exception(Format("O endereço de %s não foi encontrado", host));
}

Echo newRequest()
{
    Echo request{.header = {.type = ICMP_ECHO}, .token = QRandomGenerator::global()->generate64()};
    quint16 words[sizeof request / 2];
    std::memcpy(words, &request, sizeof request);
    quint32 sum = std::accumulate(std::begin(words), std::end(words), 0U);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    request.header.checksum = quint16(~sum);
    return request;
}

bool receiveReply(int socket, const Echo& request)
{
    char packet[256];
    const ssize_t size = recv(socket, packet, sizeof packet, MSG_DONTWAIT);
    if (size < ssize_t(sizeof(Echo)))
        return false;
    Echo reply;
    std::memcpy(&reply, packet + size - sizeof reply, sizeof reply); // a raw socket puts the IP header in front
    return reply.header.type == ICMP_ECHOREPLY && reply.token == request.token;
}

} // namespace

bool Ping(const QString& host, std::chrono::milliseconds timeout)
{
    const sockaddr_in address = addressOf(host);

    // The first kind is granted to groups of users, the second to privileged programs.
    int icmp = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (icmp < 0)
        icmp = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (icmp < 0)
        throw Exception("Esta estação não permite o envio de pacotes ICMP: " + qt_error_string());
    const auto closeSocket = qScopeGuard([icmp] { close(icmp); });

    const Echo request = newRequest();
    if (sendto(icmp, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0)
        return false; // no route

    for (const QDeadlineTimer deadline(timeout); !deadline.hasExpired();) {
        pollfd waiting{.fd = icmp, .events = POLLIN};
        if (poll(&waiting, 1, int(deadline.remainingTime())) > 0 && receiveReply(icmp, request))
            return true;
    }
    return false;
}

} // namespace kq
