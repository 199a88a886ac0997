/*
 * Builds bitmaps byte by byte in memory and checks the path a sticker takes from file to screen
 * data: ReadBmp turns bytes into packed pixels, StickerRunsOf turns pixels into horizontal runs,
 * and LoadStickers reads the JSON list with its pictures. Faulty bitmaps are made by building a
 * good one with Bmp and then changing a single header field or the length, so each case has one
 * known cause. The list tests write such files into a temporary stickers folder. The last tests
 * load the shipped stickers and check that the problem lines have an English form.
 */
#include "content/sticker_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using screens::BmpPicture;
using screens::ReadBmp;
using screens::StickerList;

// Alpha sits in the top byte and red in the lowest, with green and blue between them.
constexpr std::uint32_t kRed = 0xFF0000FFu;  // PackRgba(255, 0, 0, 255)

// Alpha defaults to 0, which does not matter at 24 bits because Bmp then leaves it out of the
// file.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// Low byte first, as bitmap headers store numbers. The bytes must already exist: nothing here
// grows the vector.
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Low byte first: 54 is stored as 36 00 00 00 in hex.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A bitmap of `rows` (top row first) as a painter saves it: bottom-up unless `topDown`.
std::vector<std::uint8_t> Bmp(const std::vector<std::vector<Pixel>>& rows, std::uint16_t bits, bool topDown = false)
{
    const auto height = static_cast<std::int32_t>(rows.size());
    // Takes the width from the first row, so `rows` must hold at least one row and all rows must
    // be equally long.
    const auto width = static_cast<std::int32_t>(rows.front().size());
    // Rounds each row up to a multiple of 4 bytes, as the format demands. Three pixels at 24 bits
    // are 9 bytes: (9 + 3) / 4 * 4 = 12.
    const std::size_t rowBytes = static_cast<std::size_t>((bits * width / 8 + 3) / 4 * 4);
    // 54 is the 14-byte file header plus the 40-byte picture header. Zeros cover the row padding
    // and the fields not set below, among them compression, where 0 means none.
    std::vector<std::uint8_t> bytes(54 + rowBytes * static_cast<std::size_t>(height), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 10, 54);
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<std::uint32_t>(width));
    // A negative height marks a top-down file. The cast keeps its two's complement bits, so -97
    // becomes 0xFFFFFF9F.
    PutU32(bytes, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    PutU16(bytes, 26, 1);
    PutU16(bytes, 28, bits);
    for (std::int32_t r = 0; r < height; ++r) {
        // With two rows, a bottom-up file gets row 0 at file row 1 and row 1 at file row 0.
        const std::int32_t fileRow = topDown ? r : height - 1 - r;
        // Worked out anew for each row, which skips the padding the previous row left at zero.
        std::size_t at = 54 + rowBytes * static_cast<std::size_t>(fileRow);
        for (const Pixel& p : rows[static_cast<std::size_t>(r)]) {
            // The file order is blue, green, red, the reverse of the fields in Pixel.
            bytes[at++] = p.b;
            bytes[at++] = p.g;
            bytes[at++] = p.r;
            if (bits == 32)
                bytes[at++] = p.a;
        }
    }
    return bytes;
}

std::vector<std::vector<Pixel>> Square(std::int32_t width, std::int32_t height, Pixel pixel)
{
    return std::vector<std::vector<Pixel>>(static_cast<std::size_t>(height),
                                           std::vector<Pixel>(static_cast<std::size_t>(width), pixel));
}

// For bytes that must be refused: fails the running test if ReadBmp accepts them, and hands back
// the reason it gave.
std::string ProblemOf(const std::vector<std::uint8_t>& bytes)
{
    BmpPicture picture;
    std::string problem;
    EXPECT_FALSE(ReadBmp(bytes, picture, problem));
    return problem;
}

TEST(StickerFiles, AlphaFollowsTheFileKind)
{
    const Pixel clear{10, 20, 30, 0};
    BmpPicture picture;
    std::string problem;

    // Saved without alpha: every pixel is opaque.
    ASSERT_TRUE(ReadBmp(Bmp({{clear, clear}}, 32), picture, problem)) << problem;
    // 10, 20 and 30 are 0A, 14 and 1E in hex, so the pixel reads 1E140A below its alpha. The
    // stored alpha of 0 is replaced by FF.
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{0xFF1E140Au, 0xFF1E140Au}));

    // One pixel of alpha 1: the file's alpha holds, so the zero one vanishes.
    ASSERT_TRUE(ReadBmp(Bmp({{clear, Pixel{10, 20, 30, 1}}}, 32), picture, problem)) << problem;
    // The colour bytes of the vanished pixel are kept; only its alpha says that it is not drawn.
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{0x001E140Au, 0x011E140Au}));

    // 24 bits: pure magenta is the background, a hair off it stays.
    ASSERT_TRUE(ReadBmp(Bmp({{Pixel{255, 0, 255}, Pixel{255, 0, 254}}}, 24), picture, problem)) << problem;
    EXPECT_EQ(picture.pixels[0] >> 24, 0u);
    // Blue 254 is FE, so this pixel is not the background colour and gets full alpha.
    EXPECT_EQ(picture.pixels[1], 0xFFFE00FFu);
}

TEST(StickerFiles, BottomUpAndTopDownGiveTheSameRuns)
{
    const Pixel red{255, 0, 0};
    const Pixel blue{0, 0, 255};
    // The rows differ, so a reader that ignored the direction would swap them and start with a
    // blue run of 1 instead of a red run of 2.
    const std::vector<std::vector<Pixel>> rows{{red, red, blue}, {blue, red, red}};
    BmpPicture up;
    BmpPicture down;
    std::string problem;
    ASSERT_TRUE(ReadBmp(Bmp(rows, 24, false), up, problem)) << problem;
    ASSERT_TRUE(ReadBmp(Bmp(rows, 24, true), down, problem)) << problem;
    const auto runsUp = screens::StickerRunsOf(up);
    const auto runsDown = screens::StickerRunsOf(down);
    // Red 2, blue 1, blue 1, red 2. The blue at the end of the first row and the blue at the start
    // of the second stay two runs, because a run never goes on into the next row.
    ASSERT_EQ(runsUp.size(), 4u);
    // ASSERT, since the loop indexes both lists by the length of the first.
    ASSERT_EQ(runsDown.size(), runsUp.size());
    for (std::size_t i = 0; i < runsUp.size(); ++i) {
        EXPECT_EQ(runsUp[i].x, runsDown[i].x);
        EXPECT_EQ(runsUp[i].y, runsDown[i].y);
        EXPECT_EQ(runsUp[i].length, runsDown[i].length);
        EXPECT_EQ(runsUp[i].colour, runsDown[i].colour);
    }
    EXPECT_EQ(runsUp[0].y, 0);
    EXPECT_EQ(runsUp[0].length, 2);
    EXPECT_EQ(runsUp[0].colour, kRed);
}

TEST(StickerFiles, RunsSkipTransparentPixels)
{
    const Pixel red{255, 0, 0};
    const Pixel magenta{255, 0, 255};
    BmpPicture picture;
    std::string problem;
    ASSERT_TRUE(ReadBmp(Bmp({{red, red, red, red, red, magenta, magenta, red, red, red}}, 24), picture, problem));
    const auto runs = screens::StickerRunsOf(picture);
    ASSERT_EQ(runs.size(), 2u);
    // Ten pixels with magenta at 5 and 6: the first run covers 0 to 4, and the second starts at 7,
    // so x counts the skipped pixels.
    EXPECT_EQ(runs[0].x, 0);
    EXPECT_EQ(runs[0].length, 5);
    EXPECT_EQ(runs[1].x, 7);
    EXPECT_EQ(runs[1].length, 3);
}

TEST(StickerFiles, RefusedBitmapsSayWhy)
{
    const Pixel grey{90, 90, 90, 255};
    std::vector<std::uint8_t> shortHeader = Bmp(Square(2, 2, grey), 24);
    // One byte less than the 54 bytes of the two headers.
    shortHeader.resize(53);
    std::vector<std::uint8_t> notBm = Bmp(Square(2, 2, grey), 24);
    notBm[1] = 'A';
    std::vector<std::uint8_t> oldHeader = Bmp(Square(2, 2, grey), 24);
    PutU32(oldHeader, 14, 12);
    std::vector<std::uint8_t> tall = Bmp(Square(1, 1, grey), 24);
    // The data still holds a single row, yet the expected line is about the size: the limit is
    // checked before the length of the data. The line shows 97 without the sign.
    PutU32(tall, 22, static_cast<std::uint32_t>(-97));
    std::vector<std::uint8_t> fourBits = Bmp(Square(2, 2, grey), 24);
    PutU16(fourBits, 28, 4);
    std::vector<std::uint8_t> runLength = Bmp(Square(2, 2, grey), 24);
    PutU32(runLength, 30, 1);
    std::vector<std::uint8_t> cut = Bmp(Square(3, 4, grey), 24);  // rows of 12 bytes
    ASSERT_EQ(cut.size(), 54u + 12u * 4u);
    // 54 + 48 = 102 bytes are needed, and one is taken away.
    cut.pop_back();
    std::vector<std::uint8_t> offsetPast = Bmp(Square(2, 2, grey), 24);
    // The two rows take 16 bytes, and 0xFFFFFFF0 + 16 wraps to exactly 0 in 32 bits. A sum of that
    // width would look as if it fitted the file.
    PutU32(offsetPast, 10, 0xFFFFFFF0u);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"53 bytes", shortHeader, "no es un BMP"},
        {"no signature", notBm, "no es un BMP"},
        {"12-byte header", oldHeader, "cabecera BMP antigua"},
        {"97 wide", Bmp(Square(97, 10, grey), 24), "tamaño 97x10 (hasta 96)"},
        {"97 tall, top-down", tall, "tamaño 1x97 (hasta 96)"},
        {"4 bits", fourBits, "sólo BMP sin comprimir de 24 o 32 bits"},
        {"run-length", runLength, "sólo BMP sin comprimir de 24 o 32 bits"},
        {"one byte short", cut, "BMP cortado"},
        {"data past the end", offsetPast, "BMP cortado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProblemOf(c.bytes), c.problem);
    }

    BmpPicture largest;
    std::string problem;
    // 96 by 96 is the largest size taken, the other side of the 97 cases above.
    EXPECT_TRUE(ReadBmp(Bmp(Square(96, 96, grey), 32), largest, problem)) << problem;
    EXPECT_EQ(largest.pixels.size(), 96u * 96u);
}

class StickerListFile : public ::testing::Test {
protected:
    testing_support::TempFolder folder;

    // The name may hold a subfolder, as in "sub/b.bmp".
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "stickers" / name,
                                                std::string(bytes.begin(), bytes.end())));
    }
    void WriteList(const std::string& json)
    {
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "stickers" / "stickers.json", json));
    }
    // Starts from a list that already has an entry, so each test that uses it also proves that old
    // stickers do not survive a load.
    StickerList Load(std::vector<std::string>& problems)
    {
        StickerList stickers{{"viejo", "", 1, 1, {}}};
        screens::LoadStickers(stickers, folder.Path().string(), problems);
        return stickers;
    }
};

TEST_F(StickerListFile, FaultyEntriesAreReportedAndLeftOut)
{
    // The file just outside the stickers folder must never be read through "..".
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "fuera.bmp", std::string(80, 'x')));
    Write("a.bmp", Bmp(Square(2, 2, Pixel{1, 2, 3}), 24));
    // A good picture, so that when the second "a" asks for it, only the repeated id can be the
    // reason for leaving that entry out.
    Write("sub/b.bmp", Bmp(Square(3, 1, Pixel{4, 5, 6}), 24));
    Write("roto.bmp", Bmp(Square(97, 10, Pixel{4, 5, 6}), 24));
    WriteList(R"({"stickers": [
        {"id": "a", "caption": "Uno\nDos", "image": "a.bmp"},
        7,
        {"id": "", "image": "a.bmp"},
        {"id": "fuera", "image": "../fuera.bmp"},
        {"id": "a", "image": "sub/b.bmp"},
        {"id": "falta", "image": "falta.bmp"},
        {"id": "roto", "image": "roto.bmp"},
        {"id": "b", "caption": 5, "image": "sub/b.bmp"}
    ]})");
    std::vector<std::string> problems;
    const StickerList stickers = Load(problems);
    // Of eight entries only the first and the last stay, and they keep the order of the file.
    ASSERT_EQ(stickers.size(), 2u);
    EXPECT_EQ(stickers[0].id, "a");
    EXPECT_EQ(stickers[0].caption, "Uno\nDos");
    // Width 2 is a.bmp, so the first "a" won over the repeated one, whose picture is 3 wide.
    EXPECT_EQ(stickers[0].width, 2);
    EXPECT_EQ(stickers[1].id, "b");
    // A caption that is no text becomes an empty one, without a line and without losing the
    // sticker.
    EXPECT_EQ(stickers[1].caption, "");
    EXPECT_EQ(stickers[1].width, 3);
    // Lines come in list order. The bare 7, the empty id and the path with ".." share the first
    // two, so one of the three is left out silently. Faults of the list name stickers.json, and
    // faults of a picture name that picture.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "stickers/stickers.json: un sticker sin id o sin imagen",
                            "stickers/stickers.json: un sticker sin id o sin imagen",
                            "stickers/stickers.json: «a» repetido",
                            "stickers/falta.bmp: no se pudo leer",
                            "stickers/roto.bmp: tamaño 97x10 (hasta 96)",
                        }));
    // Gives the index in the list, or -1. The id must match exactly, in case and in spaces.
    EXPECT_EQ(screens::FindSticker(stickers, "b"), 1);
    EXPECT_EQ(screens::FindSticker(stickers, "B"), -1);
    EXPECT_EQ(screens::FindSticker(stickers, "a "), -1);
    EXPECT_EQ(screens::FindSticker({}, "a"), -1);
}

TEST_F(StickerListFile, ListFileFaults)
{
    struct Case {
        const char* name;
        const char* json;  // nullptr: no list file
        bool problem;
    };
    // A missing list, or one without the "stickers" key, is a normal state and stays silent. Only
    // a file that is not a JSON object gives a line.
    const Case cases[] = {
        {"no list file", nullptr, false},
        {"no stickers key", R"({"otros": []})", false},
        {"empty list", R"({"stickers": []})", false},
        {"not an object", R"([1, 2])", true},
        {"broken JSON", R"({"stickers": [)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so the list of the case before has to go. Removing a file
        // that is not there only returns false, which covers the first case.
        std::filesystem::remove(folder.Path() / "stickers" / "stickers.json");
        if (c.json != nullptr)
            WriteList(c.json);
        std::vector<std::string> problems;
        EXPECT_TRUE(Load(problems).empty()) << "the list is replaced";
        // ASSERT, because the check below reads problems[0].
        ASSERT_EQ(problems.size(), c.problem ? 1u : 0u);
        if (c.problem)
            EXPECT_EQ(problems[0].rfind("stickers/stickers.json: ", 0), 0u) << problems[0];
    }
}

TEST(StickerFiles, ShippedStickersLoadWithoutProblems)
{
    StickerList stickers;
    std::vector<std::string> problems;
    screens::LoadStickers(stickers, (testing_support::SourceFolder() / "mods").string(), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The order is part of the check, as the ids are compared by position.
    const char* const ids[] = {"hola", "gg", "risa", "corazon", "pulgar", "sorpresa", "enfado", "zzz"};
    ASSERT_EQ(stickers.size(), std::size(ids));
    for (std::size_t i = 0; i < stickers.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(stickers[i].id, ids[i]);
        EXPECT_FALSE(stickers[i].caption.empty());
        // Shipped pictures are held to 64 pixels a side, tighter than the 96 the reader accepts.
        EXPECT_LE(stickers[i].width, 64);
        EXPECT_LE(stickers[i].height, 64);
        EXPECT_FALSE(stickers[i].runs.empty());
        for (const screens::StickerRun& run : stickers[i].runs)
            EXPECT_EQ(run.colour >> 24, 255u) << "the magenta background is gone, the rest opaque";
    }
}

// Every problem line of the sticker files shows in English.
class StickerProblemsInEnglish : public testing_support::ShippedEnglishTest {
protected:
    testing_support::TempFolder folder;
};

TEST_F(StickerProblemsInEnglish, EveryProblemLine)
{
    const Pixel grey{90, 90, 90, 255};
    std::vector<std::uint8_t> oldHeader = Bmp(Square(2, 2, grey), 24);
    PutU32(oldHeader, 14, 12);
    std::vector<std::uint8_t> fourBits = Bmp(Square(2, 2, grey), 24);
    PutU16(fourBits, 28, 4);
    std::vector<std::uint8_t> cut = Bmp(Square(3, 4, grey), 24);
    cut.pop_back();
    // One picture for each reason ReadBmp can give in the cases above, and f.bmp as the good one
    // that the repeated id needs.
    const std::pair<const char*, std::vector<std::uint8_t>> pictures[] = {
        {"a.bmp", {'x', 'y'}}, {"b.bmp", oldHeader}, {"c.bmp", Bmp(Square(97, 10, grey), 24)},
        {"d.bmp", fourBits}, {"e.bmp", cut}, {"f.bmp", Bmp(Square(2, 2, grey), 24)},
    };
    for (const auto& [name, bytes] : pictures)
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "stickers" / name, std::string(bytes.begin(), bytes.end())));
    // Each call overwrites the list file and starts with an empty sticker list, while the pictures
    // stay in place for the next call.
    const auto load = [this](const std::string& list) {
        EXPECT_TRUE(testing_support::WriteBytes(folder.Path() / "stickers" / "stickers.json", list));
        StickerList stickers;
        std::vector<std::string> problems;
        screens::LoadStickers(stickers, folder.Path().string(), problems);
        return problems;
    };
    std::vector<std::string> problems = load(R"({"stickers": [
        {"id": "a", "image": "a.bmp"}, {"id": "b", "image": "b.bmp"}, {"id": "c", "image": "c.bmp"},
        {"id": "d", "image": "d.bmp"}, {"id": "e", "image": "e.bmp"}, {"id": "f", "image": "f.bmp"},
        {"id": "f", "image": "f.bmp"}, {"id": "g"}, {"id": "h", "image": "falta.bmp"}]})");
    // One line each for the pictures a to e, then the repeated f, g without an image and h with a
    // missing file. The first f loads and gives none.
    EXPECT_EQ(problems.size(), 8u);
    for (const std::string& text : {std::string("[1]"), std::string("{,}")})
        for (const std::string& problem : load(text))
            problems.push_back(problem);
    // The list at the top and the broken JSON add one line each. Checking the count keeps a line
    // that was never produced from passing unnoticed in the loop below.
    EXPECT_EQ(problems.size(), 10u);
    for (const std::string& problem : problems)
        ExpectEnglish(problem);
}

}  // namespace
