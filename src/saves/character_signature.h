#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The signature that ends every character file: an HMAC-SHA-256 of the rest of
// the file, so a file changed outside the game can be told from one the game
// wrote. It never stops a hero from loading; it only decides whether the
// hero's ranking record counts as tampered.

// SHA-256 as FIPS 180-4 gives it.
struct Sha256 {
    std::array<std::uint32_t, 8> state{0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                       0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};
    std::uint64_t bytesHashed = 0;
    std::array<std::uint8_t, 64> block{};
    std::size_t blockFill = 0;

    void Update(const void* bytes, std::size_t size);
    void Update(std::string_view text) { Update(text.data(), text.size()); }
    // Hashes one whole 64-byte block into the state.
    void ProcessBlock(const std::uint8_t* bytes);
    // Pads, hashes the bit length and gives the digest; the record is spent.
    std::array<std::uint8_t, 32> Finish();
};

using SignatureKey = std::array<std::uint8_t, 32>;

// The setting that holds the key: 64 hexadecimal digits.
inline constexpr const char* kSignatureKeySetting = "VELK_CLAVE_FIRMA";
// The comma, new line, two blanks and "signature": " that open the last member.
inline constexpr std::string_view kSignatureMarker = ",\n  \"signature\": \"";
inline constexpr std::size_t kSignatureDigits = 64;

// Writes the built-in key into the start of a zero-filled 64-byte block.
void BuildSignatureKey(std::span<std::uint8_t, 64> block);
// The key of the setting when it holds 64 hexadecimal digits, else the built-in key.
SignatureKey CurrentSignatureKey();
// Reads the setting once at start-up: false with one problem line (which never
// shows the value) when it is set but is not 64 hexadecimal digits.
bool CheckSignatureKeySetting(std::string& problem);
// Parses 64 hexadecimal digits (either case) into a key.
bool ParseSignatureKey(std::string_view digits, SignatureKey& key);

// HMAC-SHA-256 as RFC 2104, for any key.
std::array<std::uint8_t, 32> HmacSha256Bytes(std::span<const std::uint8_t> key, std::string_view text);
// Lower-case hexadecimal digits, high nibble first.
std::string HexDigits(std::span<const std::uint8_t> bytes);
// The 64 lower-case digits of the HMAC of the text under the signature key.
std::string HmacSha256(std::string_view text);
std::string HmacSha256(std::string_view text, const SignatureKey& key);

// The text without a leading UTF-8 byte-order mark and without any carriage return.
std::string NormalizeSignedText(std::string_view text);
// Signs a complete unsigned text ending in "\n}\n": the signature member takes
// the place of those three characters. Any other text is returned unsigned.
std::string SignCharacterText(std::string_view text, const SignatureKey& key);
// 1 good, 0 no signature, -1 bad.
int CheckCharacterSignature(std::string_view text);
int CheckCharacterSignature(std::string_view text, const SignatureKey& key);
