/*
 * Pins the hash and keyed-hash routines to published vectors, then tests signing of character
 * texts. SignCharacterText makes one good text, the tests alter copies of it, and
 * CheckCharacterSignature answers 1 for a valid signature, -1 for one that does not hold and 0
 * where no signature is found. The key comes from an environment setting, so tests that change it
 * keep an EnvironmentValue alive in a scope around the calls that read it.
 */
#include "saves/character_signature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/environment_value.h"

namespace {

// Hashes the whole text in a single Update, which makes it the reference the piecewise test
// compares with.
std::string Sha256Hex(std::string_view text)
{
    Sha256 hash;
    hash.Update(text);
    return HexDigits(hash.Finish());
}

TEST(Sha256, MatchesTheStandardVectors)
{
    struct Case {
        std::string text;
        const char* digest;
    };
    // The lengths choose different paddings. SHA-256 works on 64-byte blocks and ends the data
    // with at least 9 more bytes, so 56 bytes no longer fit in one block with their padding, while
    // 112 bytes fill two blocks. A million bytes are exactly 15625 blocks, which leaves the
    // padding a block of its own.
    const Case cases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sha256Hex(c.text), c.digest) << c.text.size() << " bytes";
}

TEST(Sha256, FeedingInPiecesGivesTheSameDigest)
{
    const std::string text(1000, 'q');
    // The sizes surround the 64-byte block: 63 stops one byte short, 64 fills it, 65 spills one
    // byte over and 200 spans several blocks in one call.
    for (const std::size_t piece : {1u, 7u, 63u, 64u, 65u, 200u}) {
        Sha256 hash;
        // The last piece may be shorter, as substr stops at the end of the text: in steps of 7 the
        // last one starts at 994 and holds 6 bytes.
        for (std::size_t at = 0; at < text.size(); at += piece)
            hash.Update(std::string_view(text).substr(at, piece));
        EXPECT_EQ(HexDigits(hash.Finish()), Sha256Hex(text)) << piece;
    }
}

TEST(HmacSha256, MatchesTheRfc4231Vectors)
{
    struct Case {
        std::vector<std::uint8_t> key;
        std::string data;
        const char* mac;
    };
    std::vector<std::uint8_t> counting;
    for (std::uint8_t b = 1; b <= 25; ++b)
        counting.push_back(b);
    const std::string jefe = "Jefe";
    // Keys up to 64 bytes are padded with zeros to the block size, and longer ones are hashed
    // first. The 131-byte keys take the second path, those of 4, 20 and 25 bytes the first.
    const Case cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {std::vector<std::uint8_t>(jefe.begin(), jefe.end()), "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::vector<std::uint8_t>(20, 0xaa), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {counting, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::vector<std::uint8_t>(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::vector<std::uint8_t>(131, 0xaa),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexDigits(HmacSha256Bytes(c.key, c.data)), c.mac) << c.data;
}

// The unsigned text a writer makes, and its signed form.
const std::string kUnsigned = "{\n  \"formatVersion\": 9,\n  \"level\": 12\n}\n";

TEST(CharacterSignature, ChecksTheFilesTheWriterSigns)
{
    const SignatureKey key = CurrentSignatureKey();
    const std::string good = SignCharacterText(kUnsigned, key);
    // Signing hands back its input when it cannot sign, so this stops the test before the offsets
    // below are taken from a text that has no marker.
    ASSERT_NE(good, kUnsigned);
    std::string crlf;
    for (const char c : good)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string changedLevel = good;
    // The first "12" is the level's value, since the signature's digits come later. The length
    // stays the same and the JSON stays valid, so only the signature can tell the change.
    changedLevel.replace(changedLevel.find("12"), 2, "13");
    std::string changedBlank = good;
    // The added blank leaves every JSON value as it was, yet the row expects -1: the signature
    // covers the text itself, not the parsed values.
    changedBlank.insert(changedBlank.find("\"level\""), " ");
    const std::size_t marker = good.find(kSignatureMarker);
    const std::string digits = good.substr(marker + kSignatureMarker.size(), kSignatureDigits);
    std::string upper = good;
    // Upper-case digits stand for the same bytes, but the row expects -1, so digits must be in the
    // lower case the writer uses. The cast to unsigned char is needed because toupper is undefined
    // for negative char values.
    for (std::size_t i = 0; i < kSignatureDigits; ++i)
        upper[marker + kSignatureMarker.size() + i] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(digits[i])));
    std::string shortDigits = good;
    shortDigits.erase(marker + kSignatureMarker.size(), 1);
    std::string longDigits = good;
    longDigits.insert(marker + kSignatureMarker.size(), "0");
    // Keeps the genuine digits but puts another member after them, so a signature that is not the
    // last member must be refused.
    std::string moved = good.substr(0, marker) + ",\n  \"signature\": \"" + digits + "\",\n  \"x\": 1\n}\n";

    struct Case {
        const char* what;
        std::string text;
        int expected;
    };
    // Line endings, a byte-order mark and trailing white space may change on the way without harm,
    // while any other character after the closing brace spoils the signature. The row with no
    // closing quote still has its 64 digits, so the digits alone are not enough. The last text is
    // too short to hold the marker and must give 0 like any unsigned one.
    const Case cases[] = {
        {"as written", good, 1},
        {"carriage returns", crlf, 1},
        {"byte-order mark", "\xEF\xBB\xBF" + good, 1},
        {"no final new line", good.substr(0, good.size() - 1), 1},
        {"blank line and blanks after", good + "\n  \t\n", 1},
        {"a level changed", changedLevel, -1},
        {"a blank in the indentation", changedBlank, -1},
        {"a second brace", good + "}\n", -1},
        {"another character after", good + "x", -1},
        {"63 digits", shortDigits, -1},
        {"65 digits", longDigits, -1},
        {"no closing quote", good.substr(0, marker + kSignatureMarker.size() + 64), -1},
        {"upper-case digits", upper, -1},
        {"member moved up", moved, -1},
        {"no member", kUnsigned, 0},
        {"shorter than the marker", "{}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckCharacterSignature(c.text, key), c.expected) << c.what;
}

TEST(CharacterSignature, TheKeyComesFromItsSettingAndAMalformedOneKeepsTheBuiltInKey)
{
    // The returned key is built before the local "unset" is destroyed, so it is read while the
    // setting is overridden, whatever the environment held before the test.
    const SignatureKey builtIn = [] {
        testing_support::EnvironmentValue unset(kSignatureKeySetting, nullptr);
        return CurrentSignatureKey();
    }();
    const std::string otherKey(64, 'a');
    {
        testing_support::EnvironmentValue other(kSignatureKeySetting, otherKey.c_str());
        const SignatureKey key = CurrentSignatureKey();
        EXPECT_EQ(HexDigits(key), otherKey);
        const std::string text = SignCharacterText(kUnsigned, key);
        // Without a key argument the check uses the key of the setting in force, so it accepts the
        // text. The same text under the built-in key gives -1, which shows that the result depends
        // on the key.
        EXPECT_EQ(CheckCharacterSignature(text), 1);
        EXPECT_EQ(CheckCharacterSignature(text, builtIn), -1);
        std::string problem;
        EXPECT_TRUE(CheckSignatureKeySetting(problem));
        EXPECT_TRUE(problem.empty());
    }
    // One digit short, one too many, and the right length with a last character that is not
    // hexadecimal.
    const std::string malformedKeys[] = {std::string(63, 'a'), std::string(65, 'a'), std::string(63, 'a') + "g", ""};
    for (const std::string& malformed : malformedKeys) {
        testing_support::EnvironmentValue bad(kSignatureKeySetting, malformed.c_str());
        // A malformed setting does not stop signing: the key quietly falls back to the built-in
        // one, and only CheckSignatureKeySetting reports the problem.
        EXPECT_EQ(CurrentSignatureKey(), builtIn) << malformed;
        std::string problem;
        EXPECT_FALSE(CheckSignatureKeySetting(problem));
        EXPECT_EQ(problem,
                  "VELK_CLAVE_FIRMA no tiene 64 cifras hexadecimales; los personajes se firman con la clave de siempre");
    }
    // The built-in key is the key of the setting's default, in either case.
    std::string builtInDigits = HexDigits(builtIn);
    // The setting accepts digits in either case, unlike the signature inside a file, where upper
    // case is refused.
    for (char& c : builtInDigits)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    testing_support::EnvironmentValue same(kSignatureKeySetting, builtInDigits.c_str());
    EXPECT_EQ(CurrentSignatureKey(), builtIn);
}

TEST(CharacterSignature, ATextWithoutTheWritersEndingIsLeftUnsigned)
{
    const SignatureKey key = CurrentSignatureKey();
    // This object closes on the same line, without the line break the writer puts before the
    // brace. It comes back unchanged, so a caller can tell that nothing was signed only by
    // comparing the texts.
    EXPECT_EQ(SignCharacterText("{\"a\": 1}", key), "{\"a\": 1}");
    // The mark goes, "\r\n" becomes "\n" and the lone "\r" at the end is dropped too. The literal
    // is split after \xBF because a hex escape takes in every hex digit that follows, and the "a"
    // would count as one.
    EXPECT_EQ(NormalizeSignedText("\xEF\xBB\xBF" "a\r\nb\r"), "a\nb");
}

}  // namespace
