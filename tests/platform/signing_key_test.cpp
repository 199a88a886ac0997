/*
 * Checks Ed25519 signing from both sides: known vectors fix the exact bytes of keys and
 * signatures, and altered messages, signatures and keys must be turned down. A seed gives the
 * public key, the seed and a message give the signature, and the public key then checks that
 * signature against the message. Ed25519 signatures are deterministic, which is why they can be
 * compared byte for byte.
 */
#include "platform/signing_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Takes two digits per byte, so the text 72 becomes the single byte 0x72. A lone digit at the end
// is ignored.
std::vector<std::uint8_t> BytesFromHex(std::string_view digits)
{
    std::vector<std::uint8_t> bytes;
    // Adding to i instead of subtracting from the unsigned size keeps empty text from wrapping
    // around to a huge bound.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    return bytes;
}

template <std::size_t N>
std::array<std::uint8_t, N> FromHex(std::string_view digits)
{
    const std::vector<std::uint8_t> read = BytesFromHex(digits);
    std::array<std::uint8_t, N> bytes{};
    // The smaller length wins: short text leaves zeros at the end of the array, and long text
    // cannot write past it.
    std::copy_n(read.begin(), std::min(N, read.size()), bytes.begin());
    return bytes;
}

// The published Ed25519 test vectors: whatever library signs, the keys and signatures that
// servers keep and check must stay these.
TEST(SigningKey, GivesThePublishedKeysAndSignatures)
{
    struct Case {
        const char* seed;
        const char* publicKey;
        const char* message;
        const char* signature;
    };
    const Case cases[] = {
        {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
         "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24"
         "655141438e7a100b"},
        {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
         "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302a"
         "eeb00d291612bb0c00"},
    };
    for (const Case& c : cases) {
        const auto seed = FromHex<platform::kSigningSeedBytes>(c.seed);
        const auto message = BytesFromHex(c.message);
        platform::SigningPublicKey publicKey{};
        ASSERT_TRUE(platform::PublicKeyOfSeed(seed, publicKey)) << c.seed;
        EXPECT_EQ(publicKey, FromHex<platform::kSigningPublicKeyBytes>(c.publicKey)) << c.seed;
        platform::Signature signature{};
        ASSERT_TRUE(platform::SignMessage(seed, message, signature)) << c.seed;
        EXPECT_EQ(signature, FromHex<platform::kSignatureBytes>(c.signature)) << c.seed;
        // The verifier gets the key and signature just produced, so signing and checking are shown
        // to agree as well.
        EXPECT_TRUE(platform::SignatureHolds(publicKey, message, signature)) << c.seed;
    }
}

TEST(SigningKey, ASignatureHoldsOnlyForItsKeyAndMessage)
{
    platform::SigningSeed seed{};
    seed.fill(9);
    // The two seeds differ only in their first byte, 9 against 10, which is enough to give a
    // different key pair.
    platform::SigningSeed otherSeed = seed;
    otherSeed[0] = 10;
    const std::vector<std::uint8_t> message = {'V', 'e', 'l', 'k', 0, 1, 2};
    platform::SigningPublicKey publicKey{};
    platform::SigningPublicKey otherKey{};
    platform::Signature signature{};
    ASSERT_TRUE(platform::PublicKeyOfSeed(seed, publicKey));
    ASSERT_TRUE(platform::PublicKeyOfSeed(otherSeed, otherKey));
    ASSERT_TRUE(platform::SignMessage(seed, message, signature));
    ASSERT_TRUE(platform::SignatureHolds(publicKey, message, signature));

    // One way to spoil a valid signature. An index of 99 leaves that part alone, because it lies
    // beyond both the 7 bytes of the message and the 64 of the signature.
    struct Case {
        const char* what;
        std::size_t messageByte;  // flipped when below the message's size
        std::size_t signatureByte;
        bool otherKeyUsed;
        bool shorter;
    };
    const Case cases[] = {
        {"a message byte", 4, 99, false, false},
        {"the first signature byte", 99, 0, false, false},
        {"the last signature byte", 99, 63, false, false},
        {"another key", 99, 99, true, false},
        {"a message cut short", 99, 99, false, true},
    };
    for (const Case& c : cases) {
        // Each case changes fresh copies, so the damage of one never carries over into the next
        // and each refusal has a single cause.
        std::vector<std::uint8_t> changed = message;
        // One flipped bit has to be enough: byte 4 of the message goes from 0 to 1.
        if (c.messageByte < changed.size()) changed[c.messageByte] ^= 1;
        if (c.shorter) changed.pop_back();
        platform::Signature forged = signature;
        // This flips the top bit of the byte. In byte 63 that also pushes the little-endian scalar
        // in the second half out of its valid range, while byte 0 belongs to the encoded point in
        // the first half.
        if (c.signatureByte < forged.size()) forged[c.signatureByte] ^= 0x80;
        EXPECT_FALSE(platform::SignatureHolds(c.otherKeyUsed ? otherKey : publicKey, changed, forged)) << c.what;
    }
    // A public key that is no point of the curve holds for nothing.
    platform::SigningPublicKey noPoint{};
    noPoint.fill(0xFF);
    EXPECT_FALSE(platform::SignatureHolds(noPoint, message, signature));
}

}  // namespace
