/*
 * Signs character files and checks their signatures, with its own SHA-256 and HMAC underneath.
 * Signing hashes the complete JSON text and then inserts the hex digest as a last member before
 * the closing brace; checking cuts that member out, rebuilds the text that was hashed and compares
 * digests. Both directions must therefore agree byte for byte on the text's ending. The key is the
 * built-in one unless an environment setting supplies a valid replacement.
 */
#include "saves/character_signature.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Fixed by the SHA-256 standard, one per round. Changing any of them changes the digests, and
// signatures already written would stop matching.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u, 0xab1c5ed5u,
    0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu, 0x9bdc06a7u, 0xc19bf174u,
    0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu, 0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau,
    0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u, 0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u,
    0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu, 0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u,
    0xa2bfe8a1u, 0xa81a664bu, 0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u,
    0x19a4c116u, 0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u, 0xc67178f2u,
};

// The built-in key, never stored whole: byte i is the XOR of both tables and
// the low byte of i * kMaskMultiplier + kMaskAddend.
constexpr std::array<std::uint8_t, 32> kKeyTableA = {
    0x5e, 0x13, 0xa7, 0x42, 0xc9, 0x0b, 0x71, 0xe8, 0x36, 0x9d, 0x24, 0xf0, 0x6a, 0x85, 0x1c, 0xb3,
    0x47, 0xd2, 0x09, 0x7e, 0xe1, 0x58, 0x93, 0x2f, 0xbc, 0x64, 0x0d, 0xa1, 0x3a, 0xf7, 0x82, 0x15,
};
constexpr std::array<std::uint8_t, 32> kKeyTableB = {
    0x91, 0x6c, 0x2e, 0xd5, 0x08, 0xb7, 0x4a, 0x33, 0xe2, 0x1f, 0x7d, 0x56, 0xc0, 0x29, 0x9b, 0x64,
    0x0e, 0xa8, 0x73, 0xdc, 0x45, 0xbe, 0x17, 0x8a, 0x52, 0xf9, 0x26, 0x6b, 0xd0, 0x3c, 0x97, 0xe4,
};
constexpr std::uint32_t kMaskMultiplier = 37;
constexpr std::uint32_t kMaskAddend = 101;

constexpr std::size_t kHmacBlockBytes = 64;

// `bits` must lie between 1 and 31, because a shift by 32 is undefined for a 32-bit value. The
// callers here use 2 to 25.
std::uint32_t RotateRight(std::uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

// Gives -1 for anything that is not a hex digit, which ParseSignatureKey tests for.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

SignatureKey BuiltInKey()
{
    // BuildSignatureKey demands a 64-byte span but fills only the first 32 bytes; the rest stay
    // zero and only the key's own length is copied out.
    std::array<std::uint8_t, 64> block{};
    BuildSignatureKey(block);
    SignatureKey key{};
    std::memcpy(key.data(), block.data(), key.size());
    return key;
}

}  // namespace

// Folds exactly 64 bytes into `state`. It does no counting or buffering, which is left to Update
// and Finish. The sums rely on unsigned arithmetic wrapping at 32 bits, so the types must not be
// widened.
void Sha256::ProcessBlock(const std::uint8_t* bytes)
{
    std::array<std::uint32_t, 64> w{};
    // Words are read high byte first whatever the machine's byte order: 0x61 0x62 0x63 0x80
    // becomes 0x61626380.
    for (std::size_t i = 0; i < 16; ++i)
        w[i] = (std::uint32_t{bytes[i * 4]} << 24) | (std::uint32_t{bytes[i * 4 + 1]} << 16) |
               (std::uint32_t{bytes[i * 4 + 2]} << 8) | std::uint32_t{bytes[i * 4 + 3]};
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choose = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + sum1 + choose + kRoundConstants[i] + w[i];
        const std::uint32_t sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = sum0 + majority;
        // The order matters: each variable takes its neighbour's old value before that neighbour
        // is overwritten, and `e` needs `d` before `d` is replaced.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the previous state rather than replacing it, which chains the
    // blocks together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// Can be called repeatedly with pieces of any size; the digest depends only on the joined bytes.
// Between calls `block` holds fewer than 64 pending bytes, and Finish relies on that to have room
// for its first padding byte.
void Sha256::Update(const void* bytes, std::size_t size)
{
    const auto* in = static_cast<const std::uint8_t*>(bytes);
    bytesHashed += size;
    if (blockFill > 0) {
        // Tops up a partial block first. With 60 bytes pending and 10 arriving, 4 complete the
        // block and the other 6 end up as the new pending bytes.
        const std::size_t take = std::min(size, block.size() - blockFill);
        std::memcpy(block.data() + blockFill, in, take);
        blockFill += take;
        in += take;
        size -= take;
        if (blockFill < block.size())
            return;
        ProcessBlock(block.data());
        blockFill = 0;
    }
    // Whole blocks are hashed straight from the caller's memory without passing through `block`.
    for (; size >= 64; in += 64, size -= 64)
        ProcessBlock(in);
    if (size > 0) {
        std::memcpy(block.data(), in, size);
        blockFill = size;
    }
}

// Pads and closes the message. `state` and `bytesHashed` are not reset, so each message needs its
// own Sha256 object.
std::array<std::uint8_t, 32> Sha256::Finish()
{
    const std::uint64_t bitLength = bytesHashed * 8;
    block[blockFill++] = 0x80;
    // The last 8 bytes of the final block are reserved for the length. With 55 pending bytes the
    // 0x80 brings the fill to 56 and everything fits; with 56 it reaches 57, so this block is
    // zero-filled and hashed and the length goes into another.
    if (blockFill > 56) {
        std::memset(block.data() + blockFill, 0, block.size() - blockFill);
        ProcessBlock(block.data());
        blockFill = 0;
    }
    std::memset(block.data() + blockFill, 0, 56 - blockFill);
    // The length is in bits, stored high byte first.
    for (int i = 0; i < 8; ++i)
        block[56 + i] = static_cast<std::uint8_t>(bitLength >> (56 - 8 * i));
    ProcessBlock(block.data());
    blockFill = 0;
    std::array<std::uint8_t, 32> digest{};
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            digest[i * 4 + j] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    return digest;
}

void BuildSignatureKey(std::span<std::uint8_t, 64> block)
{
    for (std::uint32_t i = 0; i < 32; ++i) {
        // The product outgrows a byte from i = 5 on (5 * 37 + 101 = 286), so only the low 8 bits
        // are kept: 30 in that case.
        const auto mask = static_cast<std::uint8_t>((i * kMaskMultiplier + kMaskAddend) & 0xFFu);
        block[i] = static_cast<std::uint8_t>(kKeyTableA[i] ^ kKeyTableB[i] ^ mask);
    }
}

// Takes exactly kSignatureDigits hex digits in either case, two per byte: "aF" gives 10 * 16 + 15
// = 175. `key` is written only after every digit has passed, so a failure leaves it as it was.
bool ParseSignatureKey(std::string_view digits, SignatureKey& key)
{
    if (digits.size() != kSignatureDigits)
        return false;
    SignatureKey parsed{};
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const int high = HexValue(digits[i * 2]);
        const int low = HexValue(digits[i * 2 + 1]);
        if (high < 0 || low < 0)
            return false;
        parsed[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    key = parsed;
    return true;
}

SignatureKey CurrentSignatureKey()
{
    SignatureKey key = BuiltInKey();
    // The result can be ignored because a malformed setting, an empty one included, leaves the
    // built-in key in place. The environment is read again on each call.
    if (const char* setting = std::getenv(kSignatureKeySetting))
        ParseSignatureKey(setting, key);
    return key;
}

// Only reports. An absent setting is fine and returns true; a malformed one returns false with the
// message for the user, while CurrentSignatureKey goes on with the built-in key.
bool CheckSignatureKeySetting(std::string& problem)
{
    const char* setting = std::getenv(kSignatureKeySetting);
    SignatureKey key{};
    if (setting == nullptr || ParseSignatureKey(setting, key))
        return true;
    problem = std::string(kSignatureKeySetting) +
              " no tiene 64 cifras hexadecimales; los personajes se firman con la clave de siempre";
    return false;
}

std::array<std::uint8_t, 32> HmacSha256Bytes(std::span<const std::uint8_t> key, std::string_view text)
{
    std::array<std::uint8_t, kHmacBlockBytes> keyBlock{};
    // A key longer than one hash block is replaced by its digest; a key of up to 64 bytes is used
    // as it is. Either way the zeros already in `keyBlock` fill the remainder.
    if (key.size() > kHmacBlockBytes) {
        Sha256 keyHash;
        keyHash.Update(key.data(), key.size());
        const std::array<std::uint8_t, 32> digest = keyHash.Finish();
        std::memcpy(keyBlock.data(), digest.data(), digest.size());
    } else if (!key.empty()) {
        std::memcpy(keyBlock.data(), key.data(), key.size());
    }
    std::array<std::uint8_t, kHmacBlockBytes> innerPad{};
    std::array<std::uint8_t, kHmacBlockBytes> outerPad{};
    for (std::size_t i = 0; i < kHmacBlockBytes; ++i) {
        innerPad[i] = static_cast<std::uint8_t>(keyBlock[i] ^ 0x36u);
        outerPad[i] = static_cast<std::uint8_t>(keyBlock[i] ^ 0x5Cu);
    }
    // The pads have to go in before the data: the inner hash covers inner pad and text, the outer
    // one covers outer pad and inner digest.
    Sha256 inner;
    inner.Update(innerPad.data(), innerPad.size());
    inner.Update(text);
    const std::array<std::uint8_t, 32> innerDigest = inner.Finish();
    Sha256 outer;
    outer.Update(outerPad.data(), outerPad.size());
    outer.Update(innerDigest.data(), innerDigest.size());
    return outer.Finish();
}

// Writes lower case only. CheckCharacterSignature compares these digits as text, so a signature in
// upper case does not match.
std::string HexDigits(std::span<const std::uint8_t> bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::string HmacSha256(std::string_view text, const SignatureKey& key)
{
    return HexDigits(HmacSha256Bytes(key, text));
}

std::string HmacSha256(std::string_view text)
{
    return HmacSha256(text, CurrentSignatureKey());
}

// Drops a leading UTF-8 byte order mark and every carriage return, so a file whose line ends were
// turned into "\r\n" still verifies.
std::string NormalizeSignedText(std::string_view text)
{
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r')
            out.push_back(c);
    return out;
}

// Hashes `text` exactly as given, whereas the check hashes normalised text, so pass it with bare
// "\n" line ends and no byte order mark. A text that does not end in "\n}\n" is returned
// unchanged, without a signature.
std::string SignCharacterText(std::string_view text, const SignatureKey& key)
{
    constexpr std::string_view kEnding = "\n}\n";
    if (text.size() < kEnding.size() || text.substr(text.size() - kEnding.size()) != kEnding)
        return std::string(text);
    std::string signedText(text.substr(0, text.size() - kEnding.size()));
    signedText += kSignatureMarker;
    // The digest covers the whole original text, including the ending just cut off; the check has
    // to put that ending back.
    signedText += HmacSha256(text, key);
    signedText += "\"\n}\n";
    return signedText;
}

// Returns 1 for a matching signature, 0 when the text has no signature marker, and -1 when the
// marker is there but the signature is malformed, misplaced or does not match.
int CheckCharacterSignature(std::string_view text, const SignatureKey& key)
{
    const std::string normal = NormalizeSignedText(text);
    if (normal.size() < kSignatureMarker.size())
        return 0;
    const std::size_t marker = normal.find(kSignatureMarker);
    if (marker == std::string::npos)
        return 0;
    const std::size_t digitsStart = marker + kSignatureMarker.size();
    const std::size_t quote = normal.find('"', digitsStart);
    // Also requires something after the closing quote, since the object's brace has yet to come.
    if (quote == std::string::npos || quote - digitsStart != kSignatureDigits || quote + 1 >= normal.size())
        return -1;
    int braces = 0;
    // Only blanks and one closing brace may follow, so the signature has to be the last member; a
    // comma or a second brace gives -1. Carriage returns were already removed.
    for (std::size_t i = quote + 1; i < normal.size(); ++i) {
        const char c = normal[i];
        if (c == '}')
            ++braces;
        else if (c != ' ' && c != '\t' && c != '\n')
            return -1;
    }
    if (braces != 1)
        return -1;
    // Rebuilds what SignCharacterText hashed. The fixed ending stands in for whatever blanks
    // surround the last brace, so extra newlines at the end of the file do no harm.
    std::string unsignedText = normal.substr(0, marker);
    unsignedText += "\n}\n";
    return HmacSha256(unsignedText, key) == std::string_view(normal).substr(digitsStart, kSignatureDigits) ? 1 : -1;
}

int CheckCharacterSignature(std::string_view text)
{
    return CheckCharacterSignature(text, CurrentSignatureKey());
}
