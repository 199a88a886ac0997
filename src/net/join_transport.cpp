#include "net/join_transport.h"

#include "net/lan_session.h"

// Until the session's UDP transport is merged in, nothing opens and nothing is sent: every
// start fails with its status line.
bool JoinTransportStart() { return false; }
void JoinTransportRelease() {}
bool JoinOpenSocket(UdpSocket&, std::uint16_t, bool) { return false; }
void JoinCloseSocket(UdpSocket& socket) { socket = UdpSocket{}; }
bool JoinSend(const UdpSocket&, std::span<const std::uint8_t>, const PeerAddress&) { return false; }
std::string JoinLocalAddressText() { return {}; }
