/*
 * Builds the bytes of a DNS question for an A record and finds the first IPv4 address in a reply.
 * Both directions work on big-endian 16-bit fields, and reading moves one offset through questions
 * and answers, checking the remaining length before each access.
 */
#include "net/dns_message.h"

#include <cstring>

namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::uint16_t kRecursionDesired = 0x0100;
constexpr std::uint16_t kTypeA = 1;
constexpr std::uint16_t kClassInternet = 1;
constexpr std::uint8_t kCompressionMark = 192;
constexpr std::size_t kQuestionTailBytes = 4;
constexpr std::size_t kAnswerFixedBytes = 10;

void PutBig16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

std::uint16_t GetBig16(std::span<const std::uint8_t> in, std::size_t at)
{
    return static_cast<std::uint16_t>((in[at] << 8) | in[at + 1]);
}

// Moves `at` past a name of labels ending in a 0 byte or a two-byte compression pointer;
// false when the name runs past the end of the reply.
bool SkipName(std::span<const std::uint8_t> reply, std::size_t& at)
{
    while (at < reply.size()) {
        const std::uint8_t length = reply[at];
        if (length == 0) {
            ++at;
            return true;
        }
        if (length >= kCompressionMark) {
            if (at + 2 > reply.size()) return false;
            at += 2;
            return true;
        }
        // May step past the end; the loop condition then ends the walk with false.
        at += 1u + length;
    }
    return false;
}

}  // namespace

bool BuildDnsQuery(std::string_view name, std::uint16_t id, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (name.empty() || name.size() > kDnsNameMaxBytes) return false;
    PutBig16(out, id);
    PutBig16(out, kRecursionDesired);
    PutBig16(out, 1);  // one question
    PutBig16(out, 0);
    PutBig16(out, 0);
    PutBig16(out, 0);
    std::string_view rest = name;
    // One closing dot is allowed. A name of only "." leaves an empty label, and that is refused,
    // as is "a..b".
    if (rest.back() == '.') rest.remove_suffix(1);
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string_view label = rest.substr(0, dot);
        if (label.empty() || label.size() > kDnsLabelMaxBytes) {
            out.clear();
            return false;
        }
        out.push_back(static_cast<std::uint8_t>(label.size()));
        out.insert(out.end(), label.begin(), label.end());
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    out.push_back(0);
    PutBig16(out, kTypeA);
    PutBig16(out, kClassInternet);
    if (out.size() > kDnsQueryMaxBytes) {
        out.clear();
        return false;
    }
    return true;
}

// Sets `address` only when the result is Address.
DnsReplyResult ReadDnsReply(std::span<const std::uint8_t> reply, std::uint16_t id, std::uint32_t& address)
{
    // The size test must come first. The low four bits of byte 3 are the response code, where 0
    // means no error.
    if (reply.size() < kHeaderBytes || GetBig16(reply, 0) != id || (reply[3] & 0x0F) != 0)
        return DnsReplyResult::Refused;
    const std::uint16_t questions = GetBig16(reply, 4);
    const std::uint16_t answers = GetBig16(reply, 6);
    std::size_t at = kHeaderBytes;
    for (std::uint16_t i = 0; i < questions; ++i) {
        if (!SkipName(reply, at) || at + kQuestionTailBytes > reply.size()) return DnsReplyResult::Refused;
        at += kQuestionTailBytes;
    }
    for (std::uint16_t i = 0; i < answers; ++i) {
        if (!SkipName(reply, at)) return DnsReplyResult::Refused;
        // An answer cut short ends the search as NoAddress, not Refused.
        if (reply.size() - at < kAnswerFixedBytes) break;
        const std::uint16_t type = GetBig16(reply, at);
        const std::uint16_t recordClass = GetBig16(reply, at + 2);
        const std::uint16_t dataLength = GetBig16(reply, at + 8);
        at += kAnswerFixedBytes;
        if (dataLength > reply.size() - at) break;
        if (type == kTypeA && recordClass == kClassInternet && dataLength == 4) {
            // Copied byte for byte, which keeps network order.
            std::memcpy(&address, reply.data() + at, 4);
            return DnsReplyResult::Address;
        }
        // Steps over other records, such as a CNAME placed before the address.
        at += dataLength;
    }
    return DnsReplyResult::NoAddress;
}
