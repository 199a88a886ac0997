// A plain IPv4 UDP socket for one listener or one question: bound to a port (0: any free
// one), non-blocking, broadcast allowed, address reuse on request. Every call is safe on a
// closed socket (-1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kNoDatagramSocket = -1;

// The socket, or kNoDatagramSocket when it cannot be made, bound or set up; `boundPort`
// gets the port it was bound to.
int OpenDatagramSocket(std::uint16_t port, bool reuseAddress, std::uint16_t& boundPort);
void CloseDatagramSocket(int& socket);
// One waiting datagram into `buffer` and its sender (address in network byte order, port in
// host order): its length, 0 for an empty one, -1 when nothing is waiting or the receive failed.
long ReceiveDatagramFrom(int socket, std::span<std::uint8_t> buffer, std::uint32_t& address, std::uint16_t& port);
// Sends the bytes to the address (network byte order) and port; the count sent, -1 on failure.
long SendDatagramTo(int socket, std::span<const std::uint8_t> bytes, std::uint32_t address, std::uint16_t port);
// Waits at most the time for a datagram to arrive; false on time-out or failure.
bool WaitForDatagram(int socket, int milliseconds);

}  // namespace platform
