/*
 * Checks the stretching of a password into a key, the text form in which a key is stored, and the
 * key made from a join password. The stored text is a scheme name, rounds, salt and key joined by
 * dollar signs; stretching the same password with that salt and those rounds gives the key again,
 * which is how the tests compare them.
 */
#include "net/password_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Hex(std::span<const std::uint8_t> bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
    }
    return text;
}

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The published PBKDF2-HMAC-SHA-256 vectors (the first 32 bytes of the longer one).
TEST(PasswordKey, StretchingGivesThePublishedKeys)
{
    struct Case {
        std::string_view password;
        std::string_view salt;
        std::uint32_t rounds;
        const char* key;
    };
    const Case cases[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(StretchPassword(c.password, BytesOf(c.salt), c.rounds)), c.key) << c.password << " " << c.rounds;
}

TEST(PasswordKey, TheStoredFormReadsBackAsTheSameKey)
{
    PasswordKey made;
    ASSERT_TRUE(MakePasswordKey("ábrete", 3, made));
    const std::string stored = FormatPasswordKey(made);
    // Searching backwards from position 0 can match nowhere but the start, so this tests the
    // prefix.
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$3$", 0), 0u) << stored;
    PasswordKey read;
    ASSERT_TRUE(ParsePasswordKey(stored, read));
    EXPECT_EQ(read.rounds, 3u);
    EXPECT_EQ(read.salt, made.salt);
    EXPECT_EQ(read.key, StretchPassword("ábrete", made.salt, 3));
    // Two keys of one password differ by their salt.
    PasswordKey again;
    ASSERT_TRUE(MakePasswordKey("ábrete", 3, again));
    EXPECT_NE(again.salt, made.salt);
}

TEST(PasswordKey, AStoredFormWithAnyFieldWrongIsNotAKey)
{
    // 32 and 64 hex digits; the cases below change or leave out one field around them.
    const std::string salt(32, 'a');
    const std::string key(64, 'b');
    // Rounds must lie from 1 to 1000000, so 0 and 1000001 fail. The case ending in g still has 64
    // characters, 63 and one, so it fails for the digit and not the length.
    const std::string cases[] = {
        "pbkdf2-sha256$0$" + salt + "$" + key,
        "pbkdf2-sha256$1000001$" + salt + "$" + key,
        "pbkdf2-sha256$$" + salt + "$" + key,
        "pbkdf2-sha256$12x$" + salt + "$" + key,
        "pbkdf2-sha256$-1$" + salt + "$" + key,
        "pbkdf2-sha256$100$" + salt.substr(2) + "$" + key,
        "pbkdf2-sha256$100$" + salt + "$" + key + "00",
        "pbkdf2-sha256$100$" + salt + "$" + key.substr(1) + "g",
        "pbkdf2-sha256$100$" + salt,
        "pbkdf2-sha1$100$" + salt + "$" + key,
    };
    for (const std::string& text : cases) {
        PasswordKey read;
        EXPECT_FALSE(ParsePasswordKey(text, read)) << text;
    }
    // The upper limit itself is accepted, which also shows that the salt and key used above are
    // well formed.
    PasswordKey read;
    EXPECT_TRUE(ParsePasswordKey("pbkdf2-sha256$1000000$" + salt + "$" + key, read));
}

// What a client types is cut at the 15 bytes a join request ever carried, on both sides.
TEST(PasswordKey, AJoinPasswordCountsOnlyItsFirstFifteenBytes)
{
    PasswordKey long_;
    ASSERT_TRUE(JoinPasswordKey("0123456789abcdefXYZ", long_));
    EXPECT_EQ(long_.rounds, kPasswordKeyRounds);
    // The 19 bytes typed are cut after the e, so fXYZ plays no part in the key.
    EXPECT_EQ(long_.key, StretchPassword("0123456789abcde", long_.salt, long_.rounds));
}

}  // namespace
