// Turning a host name into an IPv4 address: the system's resolver, and the one question and
// answer over UDP that the fallback lookup asks a resolver of its own choosing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The first IPv4 address (network byte order) the system resolver gives for the name,
// asking for datagram sockets; false when it gives none.
bool SystemLookupIPv4(const std::string& name, std::uint32_t& address);
// A dotted decimal IPv4 address ("1.1.1.1") in network byte order; false for anything else.
bool ParseDottedIPv4(const std::string& text, std::uint32_t& address);

// Sends the question to the address (network byte order) and port from a socket of its own and
// waits at most `timeoutMilliseconds` for the answer, which must come from that same address
// and port: datagrams from anyone else are dropped and the wait goes on. False when no socket
// could be opened, the send failed or no answer came in time; `answer` holds at most
// `answerLimit` bytes.
bool AskOverUdp(std::uint32_t address, std::uint16_t port, std::span<const std::uint8_t> question,
                int timeoutMilliseconds, std::size_t answerLimit, std::vector<std::uint8_t>& answer);

}  // namespace platform
