/*
 * Derives a signing seed for one server, then signs or checks a join with a name. Signer and
 * checker both build the signed message through the same helper, so they agree byte for byte only
 * while label, order and contents stay equal on both sides.
 */
#include "net/name_signature.h"

#include <string>
#include <string_view>
#include <vector>

#include "saves/character_signature.h"

namespace {

// Labels keep the seed and the signed bytes from ever meaning anything else.
constexpr std::string_view kSeedLabel = "velk clave por servidor";
constexpr std::string_view kSignedLabel = "velk entrada con nombre";

std::vector<std::uint8_t> SignedBytes(const ServerIdentity& server, std::span<const std::uint8_t> nonce,
                                      std::span<const std::uint8_t> nameBytes)
{
    // The parts are joined without lengths or separators. The name goes last, so its length cannot
    // shift the parts before it.
    std::vector<std::uint8_t> message(kSignedLabel.begin(), kSignedLabel.end());
    message.insert(message.end(), server.begin(), server.end());
    message.insert(message.end(), nonce.begin(), nonce.end());
    message.insert(message.end(), nameBytes.begin(), nameBytes.end());
    return message;
}

}  // namespace

platform::SigningSeed ServerSigningSeed(const InstallationKey& installationKey, const ServerIdentity& server)
{
    std::string text(kSeedLabel);
    text.append(reinterpret_cast<const char*>(server.data()), server.size());
    return HmacSha256Bytes(installationKey, text);
}

bool SignJoinName(const platform::SigningSeed& seed, const ServerIdentity& server,
                  std::span<const std::uint8_t, kJoinNonceBytes> nonce, std::span<const std::uint8_t> nameBytes,
                  NameSignature& out)
{
    // The verifier is derived first and a failure there skips the signing, so after false the
    // output may be only partly filled.
    return platform::PublicKeyOfSeed(seed, out.verifier) &&
           platform::SignMessage(seed, SignedBytes(server, nonce, nameBytes), out.signature);
}

bool JoinNameSignatureHolds(const NameVerifier& verifier, const ServerIdentity& server,
                            std::span<const std::uint8_t, kJoinNonceBytes> nonce,
                            std::span<const std::uint8_t> nameBytes, const platform::Signature& signature)
{
    return platform::SignatureHolds(verifier, SignedBytes(server, nonce, nameBytes), signature);
}
