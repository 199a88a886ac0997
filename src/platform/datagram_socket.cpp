/*
 * Wraps non-blocking IPv4 UDP sockets for sending, receiving and waiting. Addresses pass through
 * in network byte order, while ports are converted and appear in host order. Receiving returns at
 * once when nothing has arrived, so a caller that wants to wait calls WaitForDatagram first.
 */
#include "platform/datagram_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

int OpenDatagramSocket(std::uint16_t port, bool reuseAddress, std::uint16_t& boundPort)
{
    boundPort = 0;
    int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (handle < 0) return kNoDatagramSocket;
    const int on = 1;
    // Has to be set before bind to have an effect there. Its result is not checked, so a refusal
    // shows up only if bind fails.
    if (reuseAddress) setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(port);
    const int flags = fcntl(handle, F_GETFL, 0);
    if (setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
        bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 || flags < 0 ||
        fcntl(handle, F_SETFL, flags | O_NONBLOCK) != 0) {
        CloseDatagramSocket(handle);
        return kNoDatagramSocket;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    // With port 0 the system picks a free port, and only getsockname can tell which one.
    boundPort = getsockname(handle, reinterpret_cast<sockaddr*>(&bound), &length) == 0 ? ntohs(bound.sin_port) : port;
    return handle;
}

void CloseDatagramSocket(int& socket)
{
    if (socket >= 0) close(socket);
    // Resetting the caller's handle makes a second close harmless and turns later calls on it into
    // failures.
    socket = kNoDatagramSocket;
}

long ReceiveDatagramFrom(int socket, std::span<std::uint8_t> buffer, std::uint32_t& address, std::uint16_t& port)
{
    if (socket < 0) return -1;
    sockaddr_in from{};
    socklen_t length = sizeof from;
    ssize_t got = -1;
    do {
        got = recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    } while (got < 0 && errno == EINTR);
    // Also the result when no datagram is waiting. address and port are then left unchanged.
    if (got < 0 || from.sin_family != AF_INET) return -1;
    address = from.sin_addr.s_addr;
    port = ntohs(from.sin_port);
    // 0 is a valid result: an empty datagram.
    return static_cast<long>(got);
}

long SendDatagramTo(int socket, std::span<const std::uint8_t> bytes, std::uint32_t address, std::uint16_t port)
{
    if (socket < 0) return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(port);
    return static_cast<long>(sendto(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL,
                                    reinterpret_cast<const sockaddr*>(&to), sizeof to));
}

// Zero milliseconds only checks, and a negative value waits without limit. A timeout and a failed
// poll both give false.
bool WaitForDatagram(int socket, int milliseconds)
{
    if (socket < 0) return false;
    pollfd waiting{socket, POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&waiting, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace platform
