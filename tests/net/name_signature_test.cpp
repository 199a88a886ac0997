/*
 * Checks that a pair of installation key and server gives its own signing seed, and that a
 * signature made with such a seed is bound to one server, challenge and name. Signing yields both
 * the signature and the verifier, and the check needs the two together with the same three values.
 */
#include "net/name_signature.h"

#include <gtest/gtest.h>

#include <array>

#include "net/lan_identity.h"

namespace {

InstallationKey KeyOf(std::uint8_t fill)
{
    InstallationKey key{};
    key.fill(fill);
    return key;
}

ServerIdentity ServerOf(std::uint8_t fill)
{
    ServerIdentity server{};
    server.fill(fill);
    return server;
}

// Each installation's key differs from server to server and from installation to
// installation, and is the same each time for the same pair.
TEST(NameSignature, EachServerGetsAKeyOfItsOwnFromEachInstallation)
{
    const platform::SigningSeed base = ServerSigningSeed(KeyOf(1), ServerOf(1));
    EXPECT_EQ(ServerSigningSeed(KeyOf(1), ServerOf(1)), base);
    EXPECT_NE(ServerSigningSeed(KeyOf(1), ServerOf(2)), base);
    EXPECT_NE(ServerSigningSeed(KeyOf(2), ServerOf(1)), base);
    EXPECT_NE(base, KeyOf(1)) << "the installation key itself is never the server's key";
}

// A signature for one server, challenge and name holds for exactly those.
TEST(NameSignature, HoldsOnlyForItsServerNonceAndName)
{
    const ServerIdentity server = ServerOf(5);
    std::array<std::uint8_t, kJoinNonceBytes> nonce{};
    nonce.fill(6);
    // The bytes after the three letters are zeros up to kLanNameBytes, and the whole array is
    // passed to be signed.
    std::array<std::uint8_t, kLanNameBytes> name{'A', 'n', 'a'};
    NameSignature made{};
    ASSERT_TRUE(SignJoinName(ServerSigningSeed(KeyOf(1), server), server, nonce, name, made));
    // Without this, a check that refused everything would pass all the cases below.
    ASSERT_TRUE(JoinNameSignatureHolds(made.verifier, server, nonce, name, made.signature));

    struct Case {
        const char* what;
        std::uint8_t serverFill;
        std::uint8_t nonceFill;
        char firstLetter;
    };
    // The signed values are 5, 6 and A; each case changes one and keeps the other two, so a wrong
    // result points at that value.
    const Case cases[] = {
        {"another server", 7, 6, 'A'},
        {"another challenge", 5, 8, 'A'},
        {"another name", 5, 6, 'E'},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, kJoinNonceBytes> otherNonce{};
        otherNonce.fill(c.nonceFill);
        std::array<std::uint8_t, kLanNameBytes> otherName = name;
        otherName[0] = static_cast<std::uint8_t>(c.firstLetter);
        EXPECT_FALSE(JoinNameSignatureHolds(made.verifier, ServerOf(c.serverFill), otherNonce, otherName,
                                            made.signature))
            << c.what;
    }
}

}  // namespace
