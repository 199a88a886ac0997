/*
 * Asks two resolvers in turn for a name's IPv4 address, with a new random id for each question.
 * Any failure at the first, be it a bad resolver address, no usable reply or a reply without an
 * address, leads to the second.
 */
#include "net/dns_lookup.h"

#include <array>
#include <vector>

#include "net/dns_message.h"
#include "platform/name_lookup.h"
#include "platform/random_bytes.h"

namespace {

// A fresh id for every query, so that a reply cannot be guessed ahead.
bool DrawQueryId(std::uint16_t& id)
{
    std::array<std::uint8_t, 2> bytes{};
    if (!platform::FillRandomBytes(bytes)) return false;
    id = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    return true;
}

bool AskResolver(const std::string& resolver, std::uint16_t port, const std::string& name, std::uint32_t& address)
{
    std::uint32_t server = 0;
    if (!platform::ParseDottedIPv4(resolver, server)) return false;
    std::uint16_t id = 0;
    std::vector<std::uint8_t> query;
    // Without random bytes no query is sent.
    if (!DrawQueryId(id) || !BuildDnsQuery(name, id, query)) return false;
    std::vector<std::uint8_t> reply;
    if (!platform::AskOverUdp(server, port, query, kDnsWaitMilliseconds, kDnsReplyMaxBytes, reply))
        return false;
    return ReadDnsReply(reply, id, address) == DnsReplyResult::Address;
}

}  // namespace

bool DnsQueryA(const std::string& name, std::uint32_t& address, const DnsResolvers& resolvers)
{
    std::vector<std::uint8_t> query;
    // A trial build with id 0, its bytes unused: a name that cannot be encoded ends here, before
    // either resolver is tried.
    if (!BuildDnsQuery(name, 0, query)) return false;
    return AskResolver(resolvers.first, resolvers.port, name, address) ||
           AskResolver(resolvers.second, resolvers.port, name, address);
}
