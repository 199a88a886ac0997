// The fallback name lookup: an A-record question to two public resolvers in turn, asked when
// the system's resolver finds nothing.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char kFirstDnsResolver[] = "1.1.1.1";
inline constexpr char kSecondDnsResolver[] = "8.8.8.8";
inline constexpr std::uint16_t kDnsPort = 53;
inline constexpr int kDnsWaitMilliseconds = 900;

// The resolvers asked, dotted decimal; the lookup asks the first, then the second.
struct DnsResolvers {
    std::string first = kFirstDnsResolver;
    std::string second = kSecondDnsResolver;
    std::uint16_t port = kDnsPort;
};

// The IPv4 address (network byte order) of the name from the first resolver whose reply
// carries the query's random id and an address; false when neither gave one, or the name
// cannot be asked (then nothing is sent).
bool DnsQueryA(const std::string& name, std::uint32_t& address, const DnsResolvers& resolvers = {});
