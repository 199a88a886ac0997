/*
 * Checks the life of the 32-byte identity key on disk and the token derived from it.
 * LoadOrMakeIdentityKey returns a stored key of the right size; otherwise it makes one and, unless
 * saving is off, writes it after moving a wrong-sized file aside. DeriveIdentityToken then mixes
 * the key with a world seed, so the token repeats only while both stay the same. The file tests
 * compare whole folder listings, which also reveals files that should not have been left behind.
 */
#include "session/frame/opening/identity_key.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saves/character_signature.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before tests compare them
    // or pick one by index.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds the text from the byte range, so zero bytes within a key are kept and the result can be
// compared with raw file contents.
std::string KeyText(const IdentityKey& key) { return std::string(key.begin(), key.end()); }

TEST(IdentityKey, AGoodKeyFileIsKept)
{
    TempFolder temp;
    const std::string stored(32, '\x5a');
    ASSERT_TRUE(WriteBytes(temp.Path() / kIdentityKeyFileName, stored));
    EXPECT_EQ(KeyText(LoadOrMakeIdentityKey(temp.Path().string(), false)), stored);
    EXPECT_EQ(NamesIn(temp.Path()), std::vector<std::string>{kIdentityKeyFileName});
}

// Sizes one below and one above 32, an empty file and a much longer one all count as damaged. Even
// the empty file is moved aside, so nothing that was on disk is lost.
TEST(IdentityKey, WrongSizedKeyIsMovedAsideAndReplaced)
{
    for (std::size_t size : {std::size_t{31}, std::size_t{33}, std::size_t{0}, std::size_t{65}}) {
        TempFolder temp;
        const std::string old(size, '\x11');
        ASSERT_TRUE(WriteBytes(temp.Path() / kIdentityKeyFileName, old));
        const IdentityKey key = LoadOrMakeIdentityKey(temp.Path().string(), false);
        EXPECT_EQ(ReadBytes(temp.Path() / kIdentityKeyFileName), KeyText(key)) << size;
        // Cutting the 33 or 65 old bytes down to 32 would give exactly this string, so the check
        // rules out a key salvaged from the damaged file.
        EXPECT_NE(KeyText(key), std::string(32, '\x11'));
        const std::vector<std::string> names = NamesIn(temp.Path());
        ASSERT_EQ(names.size(), 2u) << size;
        // The key file's name is the beginning of the damaged file's name, so it sorts first and
        // the moved file is always at index 1.
        EXPECT_EQ(names[0], kIdentityKeyFileName);
        EXPECT_EQ(names[1].rfind(std::string(kIdentityKeyFileName) + ".damaged-", 0), 0u) << names[1];
        EXPECT_EQ(ReadBytes(temp.Path() / names[1]), old) << "the old file is never overwritten";
    }
}

TEST(IdentityKey, MissingKeyIsMadeAndWrittenInANewFolder)
{
    TempFolder temp;
    const std::string folder = temp.File("characters");
    const IdentityKey first = LoadOrMakeIdentityKey(folder, false);
    EXPECT_EQ(ReadBytes(std::filesystem::path(folder) / kIdentityKeyFileName), KeyText(first));
    EXPECT_EQ(KeyText(LoadOrMakeIdentityKey(folder, false)), KeyText(first)) << "the next start reads it back";
}

TEST(IdentityKey, TheKeyFileIsTheOwnersAloneEvenOverALeftoverTemporaryFile)
{
    namespace fs = std::filesystem;
    TempFolder temp;
    // A write that stopped before its move left a temporary file readable by everyone.
    const fs::path leftover = temp.Path() / (std::string(kIdentityKeyFileName) + ".tmp");
    ASSERT_TRUE(WriteBytes(leftover, "old"));
    // Group and others get read access on purpose. A move keeps the permissions of the file moved,
    // so reusing the leftover as it stood would hand those bits on to the key file.
    fs::permissions(leftover, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    LoadOrMakeIdentityKey(temp.Path().string(), false);
    EXPECT_EQ(fs::status(temp.Path() / kIdentityKeyFileName).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(leftover));
}

TEST(IdentityKey, NoSaveWritesNothingAndMovesNothing)
{
    TempFolder temp;
    // Five bytes are the wrong size, which would normally cause a move and a rewrite. With saving
    // off the file must stay where it is, and the second call must not even create the missing
    // folder.
    ASSERT_TRUE(WriteBytes(temp.Path() / kIdentityKeyFileName, "corta"));
    LoadOrMakeIdentityKey(temp.Path().string(), true);
    EXPECT_EQ(NamesIn(temp.Path()), std::vector<std::string>{kIdentityKeyFileName});
    EXPECT_EQ(ReadBytes(temp.Path() / kIdentityKeyFileName), "corta");
    LoadOrMakeIdentityKey(temp.File("nada"), true);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "nada"));
}

TEST(IdentityKey, NewKeysDiffer)
{
    // Two folders are needed: in a shared one the second call would read back the first key and
    // the two would be equal.
    TempFolder a;
    TempFolder b;
    EXPECT_NE(KeyText(LoadOrMakeIdentityKey(a.Path().string(), false)),
              KeyText(LoadOrMakeIdentityKey(b.Path().string(), false)));
}

TEST(IdentityToken, IsTheHmacOfTheKeyOverTheSeed)
{
    IdentityKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    // The four bytes all differ, so a wrong byte order would change the digest. The HMAC input is
    // the seed with its lowest byte first: 04 03 02 01.
    const std::uint32_t seed = 0x01020304u;
    const std::array<std::uint8_t, 32> digest = HmacSha256Bytes(key, std::string_view("\x04\x03\x02\x01", 4));
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    // Going from the highest index down leaves digest[0] as the lowest byte of the first half and
    // digest[8] as the lowest of the second. Bytes 16 to 31 of the digest are not part of the
    // token.
    for (int i = 7; i >= 0; --i) {
        low = (low << 8) | digest[static_cast<std::size_t>(i)];
        high = (high << 8) | digest[static_cast<std::size_t>(8 + i)];
    }
    EXPECT_EQ(DeriveIdentityToken(key, seed), (IdentityToken{low, high}));
}

TEST(IdentityToken, ChangesWithTheSeedAndWithTheKey)
{
    IdentityKey key{};
    key.fill(3);
    IdentityKey other = key;
    // Only the last key byte changes, so a derivation that read just the front of the key would
    // fail here.
    other[31] = 4;
    const IdentityToken base = DeriveIdentityToken(key, 1337);
    EXPECT_EQ(DeriveIdentityToken(key, 1337), base);
    EXPECT_NE(DeriveIdentityToken(key, 1338), base);
    EXPECT_NE(DeriveIdentityToken(other, 1337), base);
}

}  // namespace
