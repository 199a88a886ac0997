/*
 * Wraps the system's IPv4 UDP calls behind plain integers. A handle from OpenUdpSocket serves for
 * sending and receiving until the caller gives it to CloseUdpSocket, while LocalAddressTowards
 * opens and closes a socket of its own. Ports are swapped to and from network order here;
 * addresses pass through unchanged.
 */
#include "platform/udp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// Bounds the list however many addresses the machine has.
constexpr std::size_t kMaxInterfaces = 32;

// The address must already be in network order, since only the port is converted.
sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = address;
    out.sin_port = htons(port);
    return out;
}

bool SetNonBlocking(int socket)
{
    // The present flags are read first so that adding O_NONBLOCK keeps the others.
    const int flags = ::fcntl(socket, F_GETFL, 0);
    return flags >= 0 && ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

int OpenUdpSocket(std::uint16_t port, bool reuseAddress, std::uint16_t& boundPort)
{
    boundPort = 0;
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (socket < 0) return kNoUdpSocket;
    const int on = 1;
    // Must come before bind, which is where the system decides whether the port may be shared.
    if (reuseAddress) (void)::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    const sockaddr_in any = SocketAddress(htonl(INADDR_ANY), port);
    // The steps run left to right and stop at the first failure, and any failure closes the socket
    // so that no handle leaks.
    if (::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0 ||
        ::bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0 || !SetNonBlocking(socket)) {
        ::close(socket);
        return kNoUdpSocket;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    // With port 0 the number is known only after bind, so it is read back from the socket.
    boundPort = ::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) == 0 ? ntohs(bound.sin_port) : port;
    return socket;
}

void CloseUdpSocket(int socket)
{
    // Accepts kNoUdpSocket, so a caller may close without checking whether the open succeeded.
    if (socket >= 0) ::close(socket);
}

long SendUdpDatagram(int socket, const std::uint8_t* bytes, std::size_t length, std::uint32_t address,
                     std::uint16_t port)
{
    const sockaddr_in to = SocketAddress(address, port);
    return static_cast<long>(
        ::sendto(socket, bytes, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof(to)));
}

long ReceiveUdpDatagram(int socket, std::uint8_t* buffer, std::size_t size, std::uint32_t& address,
                        std::uint16_t& port)
{
    sockaddr_in from{};
    socklen_t length = sizeof(from);
    // MSG_DONTWAIT keeps this one call from waiting whatever the socket's own mode. An empty
    // datagram gives 0, which is a success and still names its sender.
    const long got = static_cast<long>(
        ::recvfrom(socket, buffer, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length));
    if (got < 0) return -1;
    // Written only after a successful receive; on -1 the caller's values stay as they were.
    address = from.sin_addr.s_addr;
    port = ntohs(from.sin_port);
    return got;
}

std::vector<InterfaceAddress> ListUdpInterfaces()
{
    std::vector<InterfaceAddress> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return found;
    for (const ifaddrs* entry = list; entry != nullptr && found.size() < kMaxInterfaces; entry = entry->ifa_next) {
        // The system lists one entry per address, and some have none, so an interface with two
        // IPv4 addresses appears twice in the result.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        if (address == 0) continue;
        std::uint32_t broadcast = 0;
        if ((entry->ifa_flags & IFF_BROADCAST) != 0 && entry->ifa_netmask != nullptr)
            broadcast = address | ~reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr;
        found.push_back({address, broadcast});
    }
    ::freeifaddrs(list);
    return found;
}

bool LocalAddressTowards(std::uint32_t address, std::uint16_t port, std::uint32_t& local)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (socket < 0) return false;
    const sockaddr_in to = SocketAddress(address, port);
    sockaddr_in mine{};
    socklen_t length = sizeof(mine);
    // The order matters: connect makes the system choose a route and local address, which
    // getsockname then reads.
    const bool known = ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&mine), &length) == 0;
    ::close(socket);
    if (known) local = mine.sin_addr.s_addr;
    return known;
}

}  // namespace platform
