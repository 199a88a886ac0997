// Ed25519 signatures through the system's crypto library: the public key of a 32-byte
// private seed, a signature made with that seed, and the check of a signature against a
// public key. Nothing here keeps a key; the caller holds and forgets its bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr std::size_t kSigningSeedBytes = 32;
inline constexpr std::size_t kSigningPublicKeyBytes = 32;
inline constexpr std::size_t kSignatureBytes = 64;

using SigningSeed = std::array<std::uint8_t, kSigningSeedBytes>;
using SigningPublicKey = std::array<std::uint8_t, kSigningPublicKeyBytes>;
using Signature = std::array<std::uint8_t, kSignatureBytes>;

// False when the library could not make the key.
bool PublicKeyOfSeed(const SigningSeed& seed, SigningPublicKey& out);
// Signs the message with the seed's key; false when the library failed.
bool SignMessage(const SigningSeed& seed, std::span<const std::uint8_t> message, Signature& out);
// True only when the signature is the public key's over exactly this message.
bool SignatureHolds(const SigningPublicKey& publicKey, std::span<const std::uint8_t> message,
                    const Signature& signature);

}  // namespace platform
