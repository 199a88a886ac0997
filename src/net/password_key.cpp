/*
 * Stretches join passwords into keys, writes and reads their stored text form, and offers a short
 * keyed digest and a byte comparison. JoinPasswordKey is the entry that chooses: text with the
 * stored prefix is parsed, other text is stretched with a fresh salt. Stretching and the short
 * digest both run on PreparedHmac, which hashes the key once and is then reused for each message.
 */
#include "net/password_key.h"

#include <charconv>
#include <cstring>

#include "net/lan_identity.h"
#include "platform/random_bytes.h"
#include "saves/character_signature.h"

namespace {

constexpr std::size_t kHmacBlockBytes = 64;

// HMAC-SHA-256 with the key's two padded blocks hashed once, so each of the many rounds
// costs only the two short messages.
struct PreparedHmac {
    // Both states have already taken in the key's padded block. They serve as starting points and
    // are copied, not finished, for each message.
    Sha256 inner;
    Sha256 outer;

    explicit PreparedHmac(std::string_view key)
    {
        // A key of up to 64 bytes is used as it is, with zeros filling the rest of the block. A
        // longer one is replaced by its 32-byte digest, which leaves 32 zeros behind it.
        std::array<std::uint8_t, kHmacBlockBytes> block{};
        if (key.size() > kHmacBlockBytes) {
            Sha256 keyHash;
            keyHash.Update(key);
            const std::array<std::uint8_t, 32> digest = keyHash.Finish();
            std::memcpy(block.data(), digest.data(), digest.size());
        } else if (!key.empty()) {
            std::memcpy(block.data(), key.data(), key.size());
        }
        std::array<std::uint8_t, kHmacBlockBytes> pad{};
        for (std::size_t i = 0; i < kHmacBlockBytes; ++i) pad[i] = static_cast<std::uint8_t>(block[i] ^ 0x36u);
        inner.Update(pad.data(), pad.size());
        for (std::size_t i = 0; i < kHmacBlockBytes; ++i) pad[i] = static_cast<std::uint8_t>(block[i] ^ 0x5Cu);
        outer.Update(pad.data(), pad.size());
    }

    std::array<std::uint8_t, 32> Of(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second = {}) const
    {
        // Works on copies, so the prepared states stay unchanged and the next round can start from
        // them again.
        Sha256 message = inner;
        if (!first.empty()) message.Update(first.data(), first.size());
        if (!second.empty()) message.Update(second.data(), second.size());
        const std::array<std::uint8_t, 32> innerDigest = message.Finish();
        Sha256 result = outer;
        result.Update(innerDigest.data(), innerDigest.size());
        return result.Finish();
    }
};

int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

bool ParseHexInto(std::string_view digits, std::span<std::uint8_t> out)
{
    // The digit count must match exactly: a 16-byte salt needs 32 digits. Each pair gives one
    // byte, so "a7" becomes 10 * 16 + 7 = 167. A bad digit stops the loop with earlier bytes
    // already written, so the output counts only when the result is true.
    if (digits.size() != out.size() * 2) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = HexValue(digits[i * 2]);
        const int low = HexValue(digits[i * 2 + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// The next '$'-separated field of the stored form, taken off the front of the text.
std::string_view TakeField(std::string_view& text)
{
    // Without a '$' the whole text is the field and the rest becomes empty, so a missing later
    // field shows up as an empty one.
    const std::size_t end = text.find('$');
    const std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return field;
}

}  // namespace

std::array<std::uint8_t, kPasswordKeyBytes> StretchPassword(std::string_view password,
                                                            std::span<const std::uint8_t> salt, std::uint32_t rounds)
{
    // One output block is all a 32-byte key needs: block index 1.
    const PreparedHmac hmac(password);
    constexpr std::array<std::uint8_t, 4> kFirstBlock{0, 0, 0, 1};
    std::array<std::uint8_t, 32> chained = hmac.Of(salt, kFirstBlock);
    std::array<std::uint8_t, kPasswordKeyBytes> key = chained;
    // Starts at 1 because the digest above is already the first round. With rounds = 3 the loop
    // runs twice and the key is the XOR of three chained digests; with 1 it is the first digest
    // alone.
    for (std::uint32_t round = 1; round < rounds; ++round) {
        chained = hmac.Of(chained);
        for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= chained[i];
    }
    return key;
}

bool MakePasswordKey(std::string_view password, std::uint32_t rounds, PasswordKey& out)
{
    PasswordKey made;
    made.rounds = rounds;
    // The result is built in a local and copied out at the end, so a failed salt leaves the
    // caller's key untouched.
    if (!platform::FillRandomBytes(made.salt)) return false;
    made.key = StretchPassword(password, made.salt, rounds);
    out = made;
    return true;
}

std::string FormatPasswordKey(const PasswordKey& key)
{
    return std::string(kPasswordKeyPrefix) + std::to_string(key.rounds) + "$" + HexDigits(key.salt) + "$" +
           HexDigits(key.key);
}

bool LooksLikePasswordKey(std::string_view text) { return text.starts_with(kPasswordKeyPrefix); }

bool ParsePasswordKey(std::string_view text, PasswordKey& out)
{
    if (!LooksLikePasswordKey(text)) return false;
    text.remove_prefix(kPasswordKeyPrefix.size());
    const std::string_view roundsText = TakeField(text);
    const std::string_view saltText = TakeField(text);
    // The key takes everything that is left, so an extra '$' field makes it too long and the hex
    // check rejects it.
    const std::string_view keyText = text;
    PasswordKey parsed;
    const auto [end, failure] = std::from_chars(roundsText.data(), roundsText.data() + roundsText.size(), parsed.rounds);
    // The number must fill its whole field: "100x" parses as 100 but stops before the x, and is
    // refused.
    if (failure != std::errc{} || end != roundsText.data() + roundsText.size() || roundsText.empty() ||
        !PasswordRoundsAllowed(parsed.rounds))
        return false;
    if (!ParseHexInto(saltText, parsed.salt) || !ParseHexInto(keyText, parsed.key)) return false;
    out = parsed;
    return true;
}

std::array<std::uint8_t, 16> ShortHmac(std::span<const std::uint8_t> key, std::span<const std::uint8_t> first,
                                       std::span<const std::uint8_t> second)
{
    const PreparedHmac hmac(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
    const std::array<std::uint8_t, 32> digest = hmac.Of(first, second);
    std::array<std::uint8_t, 16> shortened{};
    std::memcpy(shortened.data(), digest.data(), shortened.size());
    return shortened;
}

bool SameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    if (a.size() != b.size()) return false;
    std::uint8_t difference = 0;
    // Differences are gathered with OR, so one unequal byte keeps the result nonzero whatever
    // follows.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return difference == 0;
}

bool JoinPasswordKey(std::string_view passwordOrKey, PasswordKey& out, std::uint32_t rounds)
{
    // Text with the stored prefix is never stretched as a password: if it does not parse, the call
    // fails. The round count then comes from the text, not from the argument.
    if (LooksLikePasswordKey(passwordOrKey)) return ParsePasswordKey(passwordOrKey, out);
    return MakePasswordKey(passwordOrKey.substr(0, kLanPasswordBytes - 1), rounds, out);
}
