// The two messages of the fallback name lookup: the query for one A record and the reading of
// a resolver's reply. Both work on bytes only; the exchange itself is in dns_lookup.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

inline constexpr std::size_t kDnsNameMaxBytes = 253;
inline constexpr std::size_t kDnsLabelMaxBytes = 63;
inline constexpr std::size_t kDnsQueryMaxBytes = 300;
inline constexpr std::size_t kDnsReplyMaxBytes = 1500;

// The query for the A record of `name` under the id: false, `out` empty, when the name is
// empty, longer than 253 bytes, has an empty label or one over 63 bytes (a final dot is
// allowed), or the query would pass 300 bytes.
bool BuildDnsQuery(std::string_view name, std::uint16_t id, std::vector<std::uint8_t>& out);

// Why a reply gave no address.
enum class DnsReplyResult : std::uint8_t {
    Address,    // `address` holds the first A record of class IN
    NoAddress,  // a sound reply without one
    Refused,    // short, another id, an error code, or a name running past its end
};

// Reads the first IPv4 address (network byte order) of a reply to the query with that id.
DnsReplyResult ReadDnsReply(std::span<const std::uint8_t> reply, std::uint16_t id, std::uint32_t& address);
