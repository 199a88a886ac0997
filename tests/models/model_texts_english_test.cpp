// The problem and export lines of the model files: each one has English in the
// game's own language files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "models/draw/sculpted_weapons.h"
#include "models/model_export.h"
#include "models/model_library.h"
#include "models/vox_file.h"
#include "support/english_expectation.h"

namespace {

using ModelTextsInEnglish = testing_support::ShippedEnglishTest;

// The .vox format stores numbers lowest byte first: 150 is written as the bytes 150, 0, 0, 0 on
// any machine.
void PutU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFFu);
}

// A chunk is its four-letter id, the content size, the size of its child chunks (0 here) and the
// content.
std::string Chunk(std::string_view id, const std::string& content)
{
    std::string chunk(id);
    PutU32(chunk, static_cast<std::uint32_t>(content.size()));
    PutU32(chunk, 0);
    return chunk + content;
}

// A .vox file: the header, a MAIN chunk declaring `mainContent` bytes, then `chunks`.
std::string VoxBytes(const std::string& chunks, std::uint32_t mainContent = 0)
{
    std::string file = "VOX ";
    PutU32(file, 150);
    file += "MAIN";
    // The declared content is never written, so any value but 0 makes a MAIN chunk that promises
    // bytes the file does not have.
    PutU32(file, mainContent);
    PutU32(file, static_cast<std::uint32_t>(chunks.size()));
    return file + chunks;
}

std::string Words(std::initializer_list<std::uint32_t> values)
{
    std::string out;
    for (std::uint32_t value : values)
        PutU32(out, value);
    return out;
}

TEST_F(ModelTextsInEnglish, EveryVoxReadingProblem)
{
    const std::string size = Chunk("SIZE", Words({2, 2, 2}));
    // Each file breaks at a different point: signature, header, MAIN, chunk lengths, missing
    // chunks, size. The one cut with substr keeps the 12-byte chunk header and 2 content bytes,
    // then adds 4, leaving 6 of the 12 bytes it declares. The XYZI chunk with a 9 announces nine
    // voxels and holds none.
    const std::vector<std::string> files = {
        "XXXXXXXX",
        "VOX ",
        std::string("VOX ") + Words({150}) + std::string(12, 'X'),
        VoxBytes("", 999),
        VoxBytes(""),
        VoxBytes(Chunk("SIZE", Words({2, 2, 2})).substr(0, 14) + std::string(2, '\0') + "\xff\xff"),
        VoxBytes(std::string("SIZE") + Words({500, 0})),
        VoxBytes(Chunk("SIZE", "ab")),
        VoxBytes(size + Chunk("XYZI", "ab")),
        VoxBytes(size + Chunk("XYZI", Words({9}))),
        VoxBytes(Chunk("RGBA", "ab")),
        VoxBytes(size),
        VoxBytes(Chunk("SIZE", Words({999, 2, 2})) + Chunk("XYZI", Words({0}))),
    };
    std::vector<std::string> problems;
    for (const std::string& bytes : files) {
        VoxelModel model;
        std::string error;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        EXPECT_FALSE(ReadVoxFile(std::span<const std::uint8_t>(data, bytes.size()), model, error, 64));
        // Reading may fail without a text, and then there is nothing to translate. The path in
        // front gives the line the form in which the library reports it.
        if (!error.empty())
            problems.push_back("mods/models/x.vox: " + error);
    }
    // Keeps the loop below from passing on too few lines: at least 10 of the 13 files must give a
    // text.
    EXPECT_GE(problems.size(), 10u);
    for (const std::string& problem : problems)
        ExpectEnglish(problem);
}

TEST_F(ModelTextsInEnglish, LibraryAndExportLines)
{
    ModelLibrary library;
    std::vector<std::string> lines;
    // The space and capitals give the invalid-name line; the next name is valid but unknown and
    // gives the missing line.
    library.GetOrLoad("Bad Name", 0, lines);
    library.GetOrLoad("no_such_model_anywhere", 0, lines);
    EXPECT_EQ(lines.size(), 2u);
    for (std::string_view prefix : {kExportedLinePrefix, kKeptLinePrefix, kWriteErrorLinePrefix})
        lines.push_back(std::string(prefix) + "/tmp/models/weapons/rifle.vox");
    // The number is not the 4096 the library reports, so the English has to hold for other numbers
    // too.
    lines.push_back("Modelos: demasiadas paletas distintas (máx. 64); se usa la de bloques");
    lines.push_back("mods/models/x.vox: modelo vacío");
    for (const std::string& line : lines)
        ExpectEnglish(line);
    // Checks one translation word for word: the prefix changes and the path after it stays as it
    // was.
    EXPECT_EQ(TranslateString(std::string(kKeptLinePrefix) + "a/b.vox"), "already exists, left alone: a/b.vox");
}

TEST_F(ModelTextsInEnglish, ModelAssetLinesAndForgeMaterials)
{
    game::ItemRegistry none;
    testing_support::TempFolder folder;
    // Valid JSON of the wrong kind, an array where an object is expected, brings out that
    // particular line.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "models/meta/female.json", "[]"));
    ModelAssets assets;
    std::vector<std::string> lines;
    LoadModelAssets(assets, folder.Path().string(), none, lines);
    // The two lines are then searched for by text, so their order and any further lines do not
    // matter.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "models/meta/female.json: se esperaba un objeto"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), kNoRacesProblem), lines.end());
    for (const std::string& line : lines)
        ExpectEnglish(line);
    // Sculpt materials are numbered from 1, so the loop includes the count itself.
    for (std::size_t m = 1; m <= kSculptMaterialCount; ++m)
        ExpectEnglish(std::string(GetSculptMaterial(m).name));
}

}  // namespace
