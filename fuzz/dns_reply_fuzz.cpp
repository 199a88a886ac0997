// Input: a datagram that came back from a DNS resolver. The reader must never read past the
// reply, and an address may only come from a reply that carries the query's id and no error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/dns_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> reply(data, size);
    constexpr std::uint16_t kId = 0x2F1A;
    std::uint32_t address = 0;
    if (ReadDnsReply(reply, kId, address) == DnsReplyResult::Address) {
        if (size < 12 || data[0] != 0x2F || data[1] != 0x1A || (data[3] & 0x0F) != 0) std::abort();
    }
    return 0;
}
