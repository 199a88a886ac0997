// How a player proves its name to a server that keeps names, with nothing secret on the wire:
// each installation derives a signing key of its own for each server from its installation key
// and the server's random identity, and signs the server's fresh challenge with it, bound to
// that server and the name. The server keeps only the public verifier of the key.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "net/lan_join_guard.h"
#include "platform/signing_key.h"

inline constexpr std::size_t kInstallationKeyBytes = 32;

using InstallationKey = std::array<std::uint8_t, kInstallationKeyBytes>;

// The installation's signing seed for one server: HMAC-SHA-256 under the installation key of a
// label and the server's identity, so that no two servers ever see the same verifier.
platform::SigningSeed ServerSigningSeed(const InstallationKey& installationKey, const ServerIdentity& server);
// Signs the challenge's nonce for this server and the request's 32 name bytes; false when the
// crypto library failed.
bool SignJoinName(const platform::SigningSeed& seed, const ServerIdentity& server,
                  std::span<const std::uint8_t, kJoinNonceBytes> nonce, std::span<const std::uint8_t> nameBytes,
                  NameSignature& out);
// True only when the signature is the verifier's over this server, nonce and name bytes.
bool JoinNameSignatureHolds(const NameVerifier& verifier, const ServerIdentity& server,
                            std::span<const std::uint8_t, kJoinNonceBytes> nonce,
                            std::span<const std::uint8_t> nameBytes, const platform::Signature& signature);
