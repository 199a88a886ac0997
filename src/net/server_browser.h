// The LAN server browser: the discovery socket and the servers that answered.
// This is the least form start-up needs: there is no network layer yet, so an
// address is only checked and no server ever answers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One listed server; the record begins with its IPv4 address and port.
struct LanServerEntry {
    std::array<std::uint8_t, 4> address{};  // first byte first
    std::uint16_t port = 0;
};

struct ServerBrowser {
    bool open = false;
    std::vector<LanServerEntry> servers;
};

// Opens the network and the discovery socket; false when that is not possible.
bool OpenServerBrowser(ServerBrowser& browser);
// Resolves "ip:puerto", an IP or a host name and sends it a direct probe.
// False with the reason in `error` when the address is refused.
bool ResolveServerAddress(ServerBrowser& browser, const std::string& address, std::string& error);
// Takes the discovery replies into the server list, ageing it by `seconds`.
void PollDiscoveryReplies(ServerBrowser& browser, float seconds);
// Closes the socket and empties the list.
void CloseServerBrowser(ServerBrowser& browser);
