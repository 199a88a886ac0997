// The few socket calls hosting and joining make, in one place: starting and releasing the
// socket layer, opening a socket, sending one datagram and the local address for the status.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "net/peer_address.h"

struct UdpSocket;

bool JoinTransportStart();
void JoinTransportRelease();
// Opens the socket on the port (0: any free port), with address reuse when asked.
bool JoinOpenSocket(UdpSocket& socket, std::uint16_t port, bool reuse);
void JoinCloseSocket(UdpSocket& socket);
bool JoinSend(const UdpSocket& socket, std::span<const std::uint8_t> bytes, const PeerAddress& to);
std::string JoinLocalAddressText();
