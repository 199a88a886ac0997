// Where a datagram came from or goes to: an IPv4 address as it sits in a socket address
// (network byte order) and a UDP port in host order.
#pragma once

#include <cstdint>

struct PeerAddress {
    std::uint32_t address = 0;  // network byte order
    std::uint16_t port = 0;     // host order

    friend bool operator==(const PeerAddress&, const PeerAddress&) = default;
};
