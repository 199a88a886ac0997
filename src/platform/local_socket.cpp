/*
 * Wraps blocking Unix-domain stream sockets as plain descriptors that the caller owns from
 * ConnectLocalSocket until CloseLocalSocket. Checking and reading never wait, while sending may
 * block until the other end makes room.
 */
#include "platform/local_socket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kPeekBytes = 4096;  // reads take at most this much at once

}  // namespace

std::string LocalSocketFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return folder != nullptr && folder[0] != '\0' ? std::string(folder) : std::string("/tmp");
}

int ConnectLocalSocket(std::string_view path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, so that one zero byte of the cleared address
    // remains to end it.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return kNoLocalSocket;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return kNoLocalSocket;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return kNoLocalSocket;
    }
    return socket;
}

long LocalSocketAvailable(int socket)
{
    if (socket < 0)
        return -1;
    pollfd entry {socket, POLLIN, 0};
    // The time-out of 0 makes this a check without waiting; an interrupted call counts as "nothing
    // yet", not as a failure.
    const int ready = ::poll(&entry, 1, 0);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    if (ready == 0)
        return 0;
    // Peeking needs somewhere to copy to, so the count returned is at most kPeekBytes even when
    // more is waiting.
    static thread_local char scratch[kPeekBytes];
    const ssize_t peeked = ::recv(socket, scratch, sizeof(scratch), MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0)
        return static_cast<long>(peeked);
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    // A readable socket that gives nothing was closed by the other end.
    return -1;
}

long ReceiveLocalSocket(int socket, void* data, std::size_t size)
{
    if (socket < 0)
        return -1;
    const ssize_t received = ::recv(socket, data, size, MSG_DONTWAIT);
    if (received < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    // 0 can also mean that the other end closed; LocalSocketAvailable tells the two apart.
    return static_cast<long>(received);
}

bool SendLocalSocket(int socket, const void* data, std::size_t size)
{
    if (socket < 0)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the process.
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

void CloseLocalSocket(int& socket)
{
    if (socket >= 0)
        ::close(socket);
    // Resetting the caller's variable keeps a second call from closing a descriptor number that
    // has since been reused.
    socket = kNoLocalSocket;
}

}  // namespace platform
