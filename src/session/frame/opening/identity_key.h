#pragma once

#include <array>
#include <cstdint>
#include <string>

// The player's server-identity key, kept in the characters folder, and the old
// per-host token derived from it and the host's seed: name files written before
// the per-server keys hold it, and their owners prove it once more, so the
// derivation never changes.

inline constexpr char kIdentityKeyFileName[] = "clave_servidores.bin";
inline constexpr std::size_t kIdentityKeyBytes = 32;
// Larger files are not read: they are no key.
inline constexpr std::uint64_t kIdentityKeyReadCapBytes = 64;

using IdentityKey = std::array<std::uint8_t, kIdentityKeyBytes>;

// Two 64-bit lanes, sent with the join.
struct IdentityToken {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool operator==(const IdentityToken&) const = default;
};

// Reads the key of `charactersFolder`. A file that cannot be read or is not
// exactly 32 bytes is moved aside under its damaged name, never overwritten;
// a new key then comes from the system's random source and, unless `noSave`,
// is written atomically (a failure logs "Servidor: no se pudo guardar la clave
// invisible (%s)"). The session goes on with the key either way.
IdentityKey LoadOrMakeIdentityKey(const std::string& charactersFolder, bool noSave);

// HMAC-SHA-256 keyed by the identity key over the seed's four little-endian
// bytes; the first 16 bytes of the digest are the two lanes, little-endian.
IdentityToken DeriveIdentityToken(const IdentityKey& key, std::uint32_t hostWorldSeed);
