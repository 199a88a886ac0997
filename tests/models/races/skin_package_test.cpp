// The skin package players exchange: what the encoder writes and what the receiver refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "models/races/skin_package.h"

namespace {

using game::SkinFile;
using game::SkinPackage;

// A file of the given length that begins like a .vox file.
std::vector<std::uint8_t> VoxLike(std::size_t length)
{
    // The length must be at least 4, because the magic is copied over the first four bytes without
    // a check. The filler 7 matches no letter of it.
    std::vector<std::uint8_t> bytes(length, 7);
    const std::string magic = "VOX ";
    std::copy(magic.begin(), magic.end(), bytes.begin());
    return bytes;
}

// Names run part0, part1 and so on, so they differ and keep to lower-case letters and digits.
// Tests start from such a package and spoil one thing.
SkinPackage Package(std::size_t files, std::size_t length = 16)
{
    SkinPackage package{"human", {}};
    for (std::size_t i = 0; i < files; ++i)
        package.files.push_back({"part" + std::to_string(i), VoxLike(length)});
    return package;
}

TEST(SkinPackage, EncodesTheDocumentedLayout)
{
    const SkinPackage package{"elf", {{"body", VoxLike(8)}}};
    const std::vector<std::uint8_t> bytes = game::EncodeSkinPackage(package);
    // In order: four magic bytes, version 1, the key length and key, the file count, then for each
    // file its name length, name, a four-byte length with the low byte first, and the data. Here
    // that is 10 bytes of header and 17 for the one file.
    const std::vector<std::uint8_t> expected = {'V', 'O', 'S', 'K', 1, 3, 'e', 'l', 'f', 1, 4, 'b', 'o', 'd', 'y',
                                                8,   0,   0,   0,   'V', 'O', 'X', ' ', 7, 7, 7, 7};
    EXPECT_EQ(bytes, expected);
}

TEST(SkinPackage, RoundTripKeepsKeyAndFilesInOrder)
{
    // Eight is the highest file count the receiver takes, since nine are refused below. Each file
    // holds 49,152 / 8 = 6,144 bytes.
    SkinPackage package = Package(8, game::kSkinFileMaxBytes / 8);
    package.files[3].bytes[5] = 42;
    // Decoding starts from a filled package, so it has to replace the old key and files; appending
    // would give nine files.
    SkinPackage decoded{"stale", {{"x", {}}}};
    ASSERT_TRUE(game::DecodeSkinPackage(game::EncodeSkinPackage(package), decoded));
    EXPECT_EQ(decoded.key, "human");
    ASSERT_EQ(decoded.files.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(decoded.files[i].name, package.files[i].name);
        EXPECT_EQ(decoded.files[i].bytes, package.files[i].bytes);
    }
    // A key with no files is a valid package, not an error.
    SkinPackage keyOnly;
    ASSERT_TRUE(game::DecodeSkinPackage(game::EncodeSkinPackage(SkinPackage{"a", {}}), keyOnly));
    EXPECT_EQ(keyOnly.key, "a");
    EXPECT_TRUE(keyOnly.files.empty());
}

struct RefusedRow {
    const char* what;
    // A function instead of ready bytes, so each package is built only when its row runs.
    std::function<std::vector<std::uint8_t>()> bytes;
};

TEST(SkinPackage, ReceiverRefusesWhatBreaksItsRules)
{
    const auto encode = [](const SkinPackage& p) { return game::EncodeSkinPackage(p); };
    // Apart from the six raw bytes at the end, the rows come from the encoder. The size row uses
    // three files of 49,152 bytes, each allowed alone, whose sum of 147,456 breaks only the total.
    const std::vector<RefusedRow> rows = {
        {"nine files", [&] { return encode(Package(9)); }},
        {"a 49,153-byte file", [&] { return encode(Package(1, game::kSkinFileMaxBytes + 1)); }},
        {"a 7-byte file", [&] { return encode(Package(1, 7)); }},
        {"a trailing byte",
         [&] {
             auto b = encode(Package(2));
             b.push_back(0);
             return b;
         }},
        {"a '/' in a name",
         [&] {
             SkinPackage p = Package(1);
             p.files[0].name = "skins/body";
             return encode(p);
         }},
        {"a leading '/' in the key", [&] { return encode(SkinPackage{"/human", {}}); }},
        {"an empty key", [&] { return encode(SkinPackage{"", {}}); }},
        {"a 25-character key", [&] { return encode(SkinPackage{std::string(25, 'a'), {}}); }},
        {"a capital letter in a name",
         [&] {
             SkinPackage p = Package(1);
             p.files[0].name = "Body";
             return encode(p);
         }},
        {"an empty name",
         [&] {
             SkinPackage p = Package(1);
             p.files[0].name.clear();
             return encode(p);
         }},
        {"two files of one name",
         [&] {
             SkinPackage p = Package(2);
             p.files[1].name = p.files[0].name;
             return encode(p);
         }},
        {"data not starting with VOX",
         [&] {
             SkinPackage p = Package(1);
             // The fourth magic byte is a space, so this checks that it counts as much as the
             // three letters.
             p.files[0].bytes[3] = 'X';
             return encode(p);
         }},
        {"more than 98,304 bytes", [&] { return encode(Package(3, game::kSkinFileMaxBytes)); }},
        {"a file cut short",
         [&] {
             // The file still declares 16 bytes but only 15 follow.
             auto b = encode(Package(1));
             b.pop_back();
             return b;
         }},
        {"another magic",
         [&] {
             auto b = encode(Package(1));
             b[0] = 'W';
             return b;
         }},
        {"version 2",
         [&] {
             auto b = encode(Package(1));
             b[4] = 2;
             return b;
         }},
        {"six bytes", [] { return std::vector<std::uint8_t>{'V', 'O', 'S', 'K', 1, 0}; }},
    };
    for (const RefusedRow& row : rows) {
        // A refused package must leave the caller's key as it was.
        SkinPackage out{"kept", {}};
        EXPECT_FALSE(game::DecodeSkinPackage(row.bytes(), out)) << row.what;
        EXPECT_EQ(out.key, "kept") << row.what;
    }
}

TEST(SkinPackage, LimitsThemselvesAreAccepted)
{
    // Key and name have 24 characters, one fewer than the key refused above, and the two files sit
    // at the largest and smallest size.
    SkinPackage big{std::string(24, 'z'), {{std::string(24, 'b'), VoxLike(game::kSkinFileMaxBytes)},
                                           {"head", VoxLike(game::kSkinFileMinBytes)}}};
    const std::vector<std::uint8_t> bytes = game::EncodeSkinPackage(big);
    // Checked first, so that a refusal below cannot come from the total size.
    ASSERT_LE(bytes.size(), game::kSkinPackageMaxBytes);
    SkinPackage out;
    EXPECT_TRUE(game::DecodeSkinPackage(bytes, out));
    EXPECT_EQ(out.files.size(), 2u);
}

}  // namespace
