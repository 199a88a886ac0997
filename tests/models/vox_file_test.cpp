/*
 * Feeds crafted bytes to ReadVoxFile and checks the model or the problem text that comes out, then
 * writes models with WriteVoxFile and reads them back. The Read helper turns both outcomes into
 * one string, empty for success, so each test needs a single comparison. The reader tests cover
 * damaged files, axes, colours and emission. The writer tests cover the exact bytes, the side
 * limits and what a round trip changes, and they lean on the reader being right.
 */
#include "models/vox_file.h"

#include <gtest/gtest.h>

#include "models/builtin_models.h"
#include "support/temp_folder.h"
#include "vox_test_bytes.h"

namespace {

using namespace vox_test;

// Success must leave the error text alone, which the placeholder proves. A failure that set no
// text would come back as "untouched" and match no expected message.
std::string Read(const std::string& bytes, VoxelModel& model, int maximumSide = kModelMaxSide)
{
    std::string error = "untouched";
    if (!ReadVoxFile(bytes, model, error, maximumSide)) return error;
    EXPECT_EQ(error, "untouched");
    return "";
}

TEST(VoxFileReader, EachProblemTextFromCraftedBytes)
{
    const std::string header = Header();
    std::string shortMatl;  // a dictionary whose value runs past the chunk's 16 declared bytes
    U32(shortMatl, 3);
    U32(shortMatl, 1);
    shortMatl += Text("_type") + Text("_emit");
    struct Case {
        const char* what;
        std::string bytes;
        const char* text;
    };
    // Literals with zero bytes inside are given an explicit length, because a string built from
    // the bare literal would stop at the first zero. The messages are compared in full, so a
    // reworded text in the reader has to be changed here too.
    const Case cases[] = {
        {"three bytes", "VOX", "no es un archivo .vox"},
        {"wrong magic", "VOXX" + header.substr(4), "no es un archivo .vox"},
        {"magic and three bytes", std::string("VOX \x96\0\0", 7), "cabecera truncada"},
        {"header without MAIN size", header.substr(0, 19), "falta el bloque MAIN"},
        {"another chunk at byte 8", "VOX " + std::string("\x96\0\0\0", 4) + "MAIX" + std::string(8, '\0'),
         "falta el bloque MAIN"},
        {"MAIN content past the end", Header(13) + std::string(12, '\0'), "bloque MAIN truncado"},
        {"no chunk after MAIN", header + std::string(11, '\0'), "el archivo no contiene ningún modelo"},
        {"chunk past the end", header + SizeChunk(1, 1, 1) + XyziChunk({{0, 0, 0, 1}}) + ChunkDeclaring("nTRN", 9, "abc"),
         "bloque con tamaño fuera del archivo"},
        {"short SIZE", header + Chunk("SIZE", std::string(8, '\1')), "bloque SIZE inválido"},
        {"short XYZI", header + SizeChunk(1, 1, 1) + Chunk("XYZI", "abc"), "bloque XYZI inválido"},
        {"XYZI count too large",
         header + SizeChunk(1, 1, 1) + Chunk("XYZI", std::string("\x02\0\0\0", 4) + std::string(7, '\1')),
         "XYZI declara más vóxeles de los que contiene"},
        {"short RGBA", TinyModel() + Chunk("RGBA", std::string(1020, '\x7f')), "bloque RGBA incompleto"},
        {"material dictionary past its size", TinyModel() + ChunkDeclaring("MATL", 16, shortMatl),
         "bloque con más datos de los que declara"},
        {"no SIZE", header + XyziChunk({{0, 0, 0, 1}}), "el archivo no contiene ningún modelo"},
        {"SIZE without XYZI", header + SizeChunk(2, 2, 2), "el archivo no contiene ningún modelo"},
        {"side above the maximum", header + SizeChunk(40, 10, 10) + XyziChunk({}),
         "el modelo mide 40x10x10; el máximo por lado es 32"},
        {"side of 0", header + SizeChunk(0, 5, 5) + XyziChunk({}), "el modelo mide 0x5x5; el máximo por lado es 32"},
        {"negative side", header + SizeChunk(0xFFFFFFFFu, 5, 5) + XyziChunk({}),
         "el modelo mide -1x5x5; el máximo por lado es 32"},
    };
    for (const Case& c : cases) {
        // Each case starts from a model with three different sides and one voxel, so that any part
        // overwritten by a failed read shows.
        VoxelModel model;
        model.Allocate(2, 3, 4, 32);
        model.SetVoxel(1, 2, 3, 9);
        EXPECT_EQ(Read(c.bytes, model), c.text) << c.what;
        // A failed read leaves the model as it was.
        EXPECT_EQ(model.sizeX, 2) << c.what;
        EXPECT_EQ(model.sizeZ, 4) << c.what;
        EXPECT_EQ(model.VoxelAt(1, 2, 3), 9) << c.what;
        // A successful read sets entry 0 to 0, so white here shows that the palette was not
        // touched either.
        EXPECT_EQ(model.palette[0], 0xFFFFFFFFu) << c.what;
    }
}

TEST(VoxFileReader, AxesMapFileZUpToModelYUp)
{
    // File size 3 x 4 x 2 (z up): the model is 3 wide, 2 high and 4 deep.
    const std::string bytes =
        Header() + SizeChunk(3, 4, 2) + XyziChunk({{0, 0, 0, 1}, {2, 3, 1, 2}, {1, 0, 1, 3}, {0, 1, 0, 4}});
    // The three sides differ and each voxel has its own index, so a swapped axis or a missing
    // mirror shows up.
    VoxelModel model;
    ASSERT_EQ(Read(bytes, model), "");
    EXPECT_EQ(model.sizeX, 3);
    EXPECT_EQ(model.sizeY, 2);
    EXPECT_EQ(model.sizeZ, 4);
    // File (x, y, z) is model (X - 1 - x, z, Y - 1 - y).
    EXPECT_EQ(model.VoxelAt(2, 0, 3), 1);
    // File voxel (2, 3, 1) becomes (3 - 1 - 2, 1, 4 - 1 - 3) = (0, 1, 0).
    EXPECT_EQ(model.VoxelAt(0, 1, 0), 2);
    EXPECT_EQ(model.VoxelAt(1, 1, 3), 3);
    EXPECT_EQ(model.VoxelAt(2, 0, 2), 4);
    // Counting the filled cells shows that nothing was written besides the four.
    int filled = 0;
    for (const std::uint8_t v : model.voxels) filled += v != 0;
    EXPECT_EQ(filled, 4);
}

TEST(VoxFileReader, TakesTheFirstModelAndDropsStrayVoxels)
{
    // MAIN's own four bytes and the PACK chunk are skipped, and voxels that come before any SIZE
    // are ignored. The 2x1x1 model is the one taken, so the 9x9x9 one after it has no effect. The
    // last 11 bytes are too few for a chunk header and end the file without an error.
    const std::string bytes = Header(4) + "abcd" + Chunk("PACK", std::string(4, '\0')) + XyziChunk({{0, 0, 0, 7}}) +
                              SizeChunk(2, 1, 1) +
                              XyziChunk({{0, 0, 0, 1}, {5, 0, 0, 2}, {0, 3, 0, 2}, {0, 0, 9, 2}, {1, 0, 0, 0},
                                         {0, 0, 0, 6}}) +
                              SizeChunk(9, 9, 9) + XyziChunk({{1, 0, 0, 5}}) + std::string(11, '\x55');
    VoxelModel model;
    ASSERT_EQ(Read(bytes, model), "");
    EXPECT_EQ(model.sizeX, 2);
    EXPECT_EQ(model.sizeY, 1);
    EXPECT_EQ(model.sizeZ, 1);
    // The later entry for the same cell wins; index 0 and entries outside are dropped.
    EXPECT_EQ(model.VoxelAt(1, 0, 0), 6);
    // File x = 1 lands on model x = 0, and its only entry had index 0, so the cell stays empty.
    EXPECT_EQ(model.VoxelAt(0, 0, 0), 0);
}

TEST(VoxFileReader, MaximumSideIsTheCallers)
{
    // The voxel at the far end, x = 199, lands on 200 - 1 - 199 = 0.
    const std::string bytes = Header() + SizeChunk(200, 1, 1) + XyziChunk({{199, 0, 0, 3}});
    VoxelModel model;
    EXPECT_EQ(Read(bytes, model, kModelMaxSide), "el modelo mide 200x1x1; el máximo por lado es 32");
    // The same bytes pass once the caller allows longer sides; the limit is not a property of the
    // file.
    ASSERT_EQ(Read(bytes, model, kStructureMaxSide), "");
    EXPECT_EQ(model.VoxelAt(0, 0, 0), 3);
}

TEST(VoxFileReader, GreyRampWithoutColours)
{
    VoxelModel model;
    ASSERT_EQ(Read(TinyModel(), model), "");
    EXPECT_EQ(model.palette[0], 0u);
    // With no RGBA chunk the reader supplies fixed greys. They do not rise with the index: 101,
    // 138 and 89 for entries 1, 2 and 5.
    EXPECT_EQ(model.palette[1], PackRgba(101, 101, 101, 255));
    EXPECT_EQ(model.palette[2], PackRgba(138, 138, 138, 255));
    EXPECT_EQ(model.palette[5], PackRgba(89, 89, 89, 255));
    EXPECT_EQ(model.materials[0], 0);
}

TEST(VoxFileReader, ColoursShiftByOneAndTheLastRgbaWins)
{
    std::string first;
    std::string second;
    // Colour k of the file goes to palette entry k + 1, so entry 255 gets k = 254 and the colour
    // for k = 255 has no place. The first chunk holds one repeated value, which would stand out if
    // any of it survived.
    for (int k = 0; k < 256; ++k) {
        U32(first, 0x01010101u);
        U32(second, PackRgba(k, 255 - k, 7, 128));
    }
    VoxelModel model;
    ASSERT_EQ(Read(TinyModel() + Chunk("RGBA", first) + Chunk("RGBA", second), model), "");
    EXPECT_EQ(model.palette[0], 0u);
    EXPECT_EQ(model.palette[1], PackRgba(0, 255, 7, 128));
    EXPECT_EQ(model.palette[255], PackRgba(254, 1, 7, 128));
}

TEST(VoxFileReader, MaterialEmission)
{
    struct Case {
        const char* what;
        std::string matl;
        int index;
        int expected;
    };
    // Declares 65 pairs but carries none. The chunk is passed over and the file still reads,
    // unlike a dictionary that runs past its declared size, which fails the whole file.
    std::string manyPairs;
    U32(manyPairs, 7);
    U32(manyPairs, 65);
    const std::string longValue(257, '1');
    // Strength times 255, rounded down, gives the emission, with strength held between 0.25 and 1:
    // 0.1 gives 63, 0.5 gives 127 and 2 gives 255. In "x0.7y5" the letters drop out and leave
    // 0.75, so 191. In "0.3.4" the 4 counts as tenths again, so 0.3 + 0.4 = 0.7 gives 178. Id 300
    // is checked at 44, where it would land if cut to one byte.
    const Case cases[] = {
        {"emit without strength", MatlChunk(7, {"_type", "_emit"}), 7, 255},
        {"strength 0.1", MatlChunk(7, {"_type", "_emit", "_emit", "0.1"}), 7, 63},
        {"strength 0.5", MatlChunk(7, {"_emit", "0.5", "_type", "_emit"}), 7, 127},
        {"strength 2", MatlChunk(7, {"_type", "_emit", "_emit", "2"}), 7, 255},
        {"other characters ignored", MatlChunk(7, {"_type", "_emit", "_emit", "x0.7y5"}), 7, 191},
        {"a second point restarts the tenths", MatlChunk(7, {"_type", "_emit", "_emit", "0.3.4"}), 7, 178},
        {"glass", MatlChunk(7, {"_type", "_glass", "_emit", "1"}), 7, 0},
        {"no type", MatlChunk(7, {"_emit", "1"}), 7, 0},
        {"a later type decides", MatlChunk(7, {"_type", "_emit", "_type", "_diffuse"}), 7, 0},
        {"too many pairs", Chunk("MATL", manyPairs), 7, 0},
        {"value too long", MatlChunk(7, {"_type", "_emit", "_emit", longValue}), 7, 0},
        {"id 0", MatlChunk(0, {"_type", "_emit"}), 0, 0},
        {"id 300", MatlChunk(300, {"_type", "_emit"}), 44, 0},
        {"too short to read", Chunk("MATL", "abc"), 7, 0},
    };
    for (const Case& c : cases) {
        VoxelModel model;
        ASSERT_EQ(Read(TinyModel() + c.matl, model), "") << c.what;
        EXPECT_EQ(model.materials[static_cast<std::size_t>(c.index)], c.expected) << c.what;
        // Looks at the whole table, so a rejected id cannot light some other entry unnoticed.
        int emissive = 0;
        for (const std::uint8_t m : model.materials) emissive += m != 0;
        EXPECT_EQ(emissive, c.expected != 0 ? 1 : 0) << c.what;
    }
}

TEST(VoxFileWriter, RoundTripKeepsSizesCellsAndPalette)
{
    VoxelModel model;
    ASSERT_TRUE(model.Allocate(5, 3, 7, 32));
    for (int z = 0; z < 7; ++z) {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Indices run from 1 to 1 + 4 + 10 + 6 = 21, and cells where the sum divides by 4
                // stay empty, so gaps are tested as well.
                if ((x + 2 * y + 3 * z) % 4 != 0) model.SetVoxel(x, y, z, static_cast<std::uint8_t>(1 + x + 5 * y + z));
            }
        }
    }
    // Alpha varies too, from 255 down to 170, so a writer that forced it opaque would fail.
    for (int k = 1; k < 256; ++k) model.palette[k] = PackRgba(k, 255 - k, k / 2, 255 - k / 3);
    // Entry 0 is given a colour on purpose: it does not survive the trip and comes back as 0.
    model.palette[0] = PackRgba(1, 2, 3, 4);
    model.materials[3] = 255;
    model.materials[4] = 128;
    model.materials[5] = 65;
    model.materials[6] = 1;
    model.materials[7] = 200;

    std::string bytes;
    ASSERT_TRUE(WriteVoxFile(model, bytes));
    VoxelModel back;
    ASSERT_EQ(Read(bytes, back), "");
    EXPECT_EQ(back.sizeX, 5);
    EXPECT_EQ(back.sizeY, 3);
    EXPECT_EQ(back.sizeZ, 7);
    EXPECT_EQ(back.voxels, model.voxels);
    for (int k = 1; k < 256; ++k) EXPECT_EQ(back.palette[k], model.palette[k]) << k;
    EXPECT_EQ(back.palette[0], 0u);
    // Emission travels as a two-decimal text.
    EXPECT_EQ(back.materials[3], 255);
    // 128 of 255 is written as 0.50, and half of 255 rounds down to 127.
    EXPECT_EQ(back.materials[4], 127);
    EXPECT_EQ(back.materials[5], 63);
    // An emission of 1 is written as 0.00 yet comes back as 63, because the reader raises weak
    // strengths to 0.25. A faint glow therefore grows brighter, while an entry with no emission
    // stays at 0.
    EXPECT_EQ(back.materials[6], 63);
    // 200 becomes 0.78, which reads back as 198.
    EXPECT_EQ(back.materials[7], 198);
    EXPECT_EQ(back.materials[8], 0);
}

TEST(VoxFileWriter, LayoutOfTheWrittenFile)
{
    VoxelModel model;
    ASSERT_TRUE(model.Allocate(2, 1, 1, 32));
    // The writer mirrors x as the reader does, so this voxel is expected at file x = 1.
    model.SetVoxel(0, 0, 0, 9);
    model.materials[9] = 128;
    std::string bytes;
    ASSERT_TRUE(WriteVoxFile(model, bytes));
    std::string dictionary;
    U32(dictionary, 9);
    U32(dictionary, 2);
    dictionary += Text("_type") + Text("_emit") + Text("_emit") + Text("0.50");
    std::string rgba;
    // Palette entries 1 to 255 come first and entry 0 goes last, the reverse of the shift the
    // reader makes.
    for (int k = 1; k < 256; ++k) U32(rgba, 0xFFFFFFFFu);
    U32(rgba, 0x00FFFFFFu);  // entry 255: palette[0] with alpha 0
    // The order of the chunks is fixed by the comparison, and only the lit index 9 gets a MATL
    // chunk.
    const std::string chunks =
        SizeChunk(2, 1, 1) + XyziChunk({{1, 0, 0, 9}}) + Chunk("RGBA", rgba) + Chunk("MATL", dictionary);
    std::string expected = "VOX ";
    U32(expected, 150);
    expected += "MAIN";
    // MAIN has no content of its own; the second number is the size of all the chunks after it.
    U32(expected, 0);
    U32(expected, static_cast<std::uint32_t>(chunks.size()));
    EXPECT_EQ(bytes, expected + chunks);
}

TEST(VoxFileWriter, RefusesSidesAFileCannotHold)
{
    struct Case {
        int x, y, z;
        bool written;
    };
    // A voxel coordinate takes one byte in the file, so a side of 256 (0 to 255) fits and 257 does
    // not. Each axis has a refused case.
    const Case cases[] = {{256, 1, 2, true}, {257, 1, 1, false}, {1, 300, 1, false}, {1, 1, 257, false}};
    for (const Case& c : cases) {
        VoxelModel model;
        // The limit of 512 lets the model itself exist, so that the refusal comes from the writer.
        ASSERT_TRUE(model.Allocate(c.x, c.y, c.z, 512));
        model.SetVoxel(c.x - 1, c.y - 1, c.z - 1, 5);
        model.SetVoxel(0, 0, 0, 4);
        std::string bytes = "kept";
        EXPECT_EQ(WriteVoxFile(model, bytes), c.written) << c.x << "x" << c.y << "x" << c.z;
        if (!c.written) {
            EXPECT_EQ(bytes, "kept");
            continue;
        }
        // The far corner comes back where it was, not wrapped onto another cell.
        VoxelModel back;
        ASSERT_EQ(Read(bytes, back, kStructureMaxSide), "");
        EXPECT_EQ(back.voxels, model.voxels);
    }
    // A model that was never allocated has no cells to write; it is refused and the output string
    // is kept.
    VoxelModel empty;
    std::string bytes = "kept";
    EXPECT_FALSE(WriteVoxFile(empty, bytes));
    EXPECT_EQ(bytes, "kept");
}

TEST(VoxFileWriter, EveryBuiltinModelReadsBack)
{
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
        VoxelModel model;
        ASSERT_TRUE(BuildBuiltinModel(entry.name, model));
        std::string bytes;
        ASSERT_TRUE(WriteVoxFile(model, bytes)) << entry.name;
        VoxelModel back;
        // Read with the default limit, so a built-in model with a side above kModelMaxSide fails
        // here.
        ASSERT_EQ(Read(bytes, back), "") << entry.name;
        EXPECT_EQ(back.sizeX, model.sizeX) << entry.name;
        EXPECT_EQ(back.sizeY, model.sizeY) << entry.name;
        EXPECT_EQ(back.sizeZ, model.sizeZ) << entry.name;
        EXPECT_EQ(back.voxels, model.voxels) << entry.name;
        // The whole palette is compared, entry 0 included, so built-in models must keep that entry
        // at 0.
        EXPECT_EQ(back.palette, model.palette) << entry.name;
        for (int k = 0; k < 256; ++k) {
            const int m = model.materials[static_cast<std::size_t>(k)];
            // The emission in hundredths, rounded to the nearest: 128 gives 12,927 / 255 = 50.
            const int p = (m * 100 + 127) / 255;
            // Below 25 hundredths the reader's floor applies and gives 63; otherwise the
            // hundredths are scaled back to 255.
            const int expected = m == 0 ? 0 : p < 25 ? 63 : std::min(255, p * 255 / 100);
            EXPECT_NEAR(back.materials[static_cast<std::size_t>(k)], expected, 1) << entry.name << " " << k;
        }
    }
}

TEST(VoxFileReader, FuzzSeedsAreModels)
{
    // The fuzzer starts from these; each must read, or it explores only the failure paths.
    const auto folder = testing_support::SourceFolder() / "fuzz" / "corpus" / "vox_file";
    int seeds = 0;
    for (const char* name : {"single_voxel.vox", "coloured_emissive.vox", "scene_chunks.vox"}) {
        VoxelModel model;
        EXPECT_EQ(Read(testing_support::ReadBytes(folder / name), model), "") << name;
        // Counts only models that have a size, so a read that reports success but fills nothing is
        // noticed.
        seeds += model.sizeX > 0;
    }
    EXPECT_EQ(seeds, 3);
}

}  // namespace
