// Unix-domain stream sockets to another program of the same user on this machine.
// Every call is safe on a closed socket (-1) and never raises SIGPIPE.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kNoLocalSocket = -1;

// The folder of the user's sockets: $XDG_RUNTIME_DIR when set and not empty, else "/tmp".
std::string LocalSocketFolder();
// Connects to the socket file at `path`; kNoLocalSocket when nothing listens there
// or the path does not fit a socket address.
int ConnectLocalSocket(std::string_view path);
// Bytes waiting to be read, without reading them: 0 when none, -1 when the socket
// failed or the other end closed it.
long LocalSocketAvailable(int socket);
// Reads at most `size` bytes that are already waiting; -1 on an error, 0 when none.
long ReceiveLocalSocket(int socket, void* data, std::size_t size);
// Writes all bytes, repeating partial writes; false when a write fails or writes nothing.
bool SendLocalSocket(int socket, const void* data, std::size_t size);
void CloseLocalSocket(int& socket);

}  // namespace platform
