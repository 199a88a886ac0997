// IPv4 UDP sockets: open, bind, send, receive without waiting, and the machine's interfaces.
// Addresses are in network byte order as they sit in a socket address; ports in host order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kNoUdpSocket = -1;

// A bound, non-blocking IPv4 UDP socket that may broadcast, or kNoUdpSocket. Port 0 asks for an
// ephemeral port; `boundPort` is the port the system gave (the requested one if it cannot tell).
// `reuseAddress` lets another socket share the port (a failure to set it is ignored).
int OpenUdpSocket(std::uint16_t port, bool reuseAddress, std::uint16_t& boundPort);
void CloseUdpSocket(int socket);
// One datagram; the count of bytes sent, or -1.
long SendUdpDatagram(int socket, const std::uint8_t* bytes, std::size_t length, std::uint32_t address,
                     std::uint16_t port);
// One waiting datagram into the buffer (a longer one is cut to its size) and its sender; -1 when
// none is waiting or the socket failed.
long ReceiveUdpDatagram(int socket, std::uint8_t* buffer, std::size_t size, std::uint32_t& address,
                        std::uint16_t& port);

struct InterfaceAddress {
    std::uint32_t address = 0;
    std::uint32_t broadcast = 0;  // 0 when the interface cannot broadcast
};

// Every interface that is up, not loopback and has a non-zero IPv4 address (at most 32).
std::vector<InterfaceAddress> ListUdpInterfaces();
// The local address the system would send from towards `address`:`port`, found by connecting a
// UDP socket (nothing is sent); false when there is no route.
bool LocalAddressTowards(std::uint32_t address, std::uint16_t port, std::uint32_t& local);

}  // namespace platform
