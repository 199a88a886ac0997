/*
 * Makes and checks Ed25519 signatures through OpenSSL's EVP interface. Each call builds its key
 * object from raw bytes, uses it once and lets the unique_ptr handles free it on every return
 * path, so calls share no state.
 */
#include "platform/signing_key.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {

namespace {

// unique_ptr skips its deleter for null, so a creation that failed needs no cleanup of its own.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using KeyHandle = std::unique_ptr<EVP_PKEY, KeyFree>;
using DigestHandle = std::unique_ptr<EVP_MD_CTX, DigestFree>;

KeyHandle PrivateKeyOf(const SigningSeed& seed)
{
    // Null when the library refuses, which callers must test before use.
    return KeyHandle(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
}

}  // namespace

bool PublicKeyOfSeed(const SigningSeed& seed, SigningPublicKey& out)
{
    const KeyHandle key = PrivateKeyOf(seed);
    // Goes in as the room available and comes back as the bytes written; anything but the full 32
    // counts as failure.
    std::size_t length = out.size();
    return key && EVP_PKEY_get_raw_public_key(key.get(), out.data(), &length) == 1 && length == out.size();
}

bool SignMessage(const SigningSeed& seed, std::span<const std::uint8_t> message, Signature& out)
{
    const KeyHandle key = PrivateKeyOf(seed);
    const DigestHandle context(EVP_MD_CTX_new());
    if (!key || !context) return false;
    // Ed25519 hashes the message itself: no digest is named.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    std::size_t length = out.size();
    // Ed25519 needs the whole message in one call, so it cannot be fed in pieces.
    return EVP_DigestSign(context.get(), out.data(), &length, message.data(), message.size()) == 1 &&
           length == out.size();
}

bool SignatureHolds(const SigningPublicKey& publicKey, std::span<const std::uint8_t> message,
                    const Signature& signature)
{
    const KeyHandle key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    const DigestHandle context(EVP_MD_CTX_new());
    if (!key || !context) return false;
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means a match; 0 for a mismatch and other values for errors both come out as false.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

}  // namespace platform
