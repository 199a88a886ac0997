// A join password as the host keeps it: never the text itself, only a key stretched from it
// with PBKDF2-HMAC-SHA-256, and the salt and round count a joining client needs to stretch
// its own typed text the same way. Kept in servidor.json as
// "pbkdf2-sha256$<rounds>$<salt hex>$<key hex>".
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::uint32_t kPasswordKeyRounds = 100000;
// A challenge asking for more rounds than this ends the attempt (a host cannot make a client
// spin for minutes); fewer than one is no stretching at all.
inline constexpr std::uint32_t kPasswordKeyMaxRounds = 1000000;
inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordKeyBytes = 32;
inline constexpr std::string_view kPasswordKeyPrefix = "pbkdf2-sha256$";

struct PasswordKey {
    std::uint32_t rounds = 0;
    std::array<std::uint8_t, kPasswordSaltBytes> salt{};
    std::array<std::uint8_t, kPasswordKeyBytes> key{};
};

inline bool PasswordRoundsAllowed(std::uint32_t rounds) { return rounds >= 1 && rounds <= kPasswordKeyMaxRounds; }

// The key of a join password: read from its stored form, or stretched (`rounds`, fresh salt)
// from the text cut at the 15 bytes a client can type. False when a stored form does not read
// or no salt could be drawn. Only checks that never face a real client stretch with fewer.
bool JoinPasswordKey(std::string_view passwordOrKey, PasswordKey& out, std::uint32_t rounds = kPasswordKeyRounds);
// PBKDF2-HMAC-SHA-256 of the text with the salt, 32 bytes.
std::array<std::uint8_t, kPasswordKeyBytes> StretchPassword(std::string_view password,
                                                            std::span<const std::uint8_t> salt, std::uint32_t rounds);
// A key for the text with 16 fresh random salt bytes; false when the random source failed.
bool MakePasswordKey(std::string_view password, std::uint32_t rounds, PasswordKey& out);
// The stored form of a key.
std::string FormatPasswordKey(const PasswordKey& key);
// True when the text starts as a stored key does (whether or not the rest is sound).
bool LooksLikePasswordKey(std::string_view text);
// Reads the stored form; false unless every field is there and the rounds are allowed.
bool ParsePasswordKey(std::string_view text, PasswordKey& out);
// The first 16 bytes of HMAC-SHA-256 under the key, over the two parts one after the other.
std::array<std::uint8_t, 16> ShortHmac(std::span<const std::uint8_t> key, std::span<const std::uint8_t> first,
                                       std::span<const std::uint8_t> second);
// Compares without stopping at the first difference, so the time says nothing of where it was.
bool SameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
