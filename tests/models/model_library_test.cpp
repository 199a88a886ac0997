/*
 * Checks how ModelLibrary turns names and generated voxels into numbered records, and those into
 * palette pages, meshes and draw calls. GetOrLoad, BlockModel, AddGenerated and DeriveRecoloured
 * hand out ids that index the records vector; a name that cannot be resolved gives kNoModel and,
 * unless the library is full, lines in the caller's problem list. MergePalette picks the page a
 * model's colours live on. Meshes and pages reach the device in UploadPending, so drawing tests
 * call it first and then read what RecordingDevice noted. Tests start from a fresh library because
 * ids and page numbers depend on the order of additions.
 */
#include "models/model_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "library_fixtures.h"
#include "models/builtin_models.h"
#include "support/temp_folder.h"
#include "world/block_table.h"

namespace {

using library_test::FileVoxel;
using library_test::RecordingDevice;
using library_test::SolidModel;
using library_test::VoxBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr std::uint32_t kRed = 0xFF0000E0u;  // r 224, g 0, b 0, a 255

// The expected texts are spelled out here in full, so a changed wording in the library fails the
// tests.
std::string InvalidNameLine(const std::string& name)
{
    return "Modelo '" + name + "': nombre inválido (a-z, 0-9, _ y /)";
}

std::string MissingLine(const std::string& name)
{
    return "Modelo '" + name + "': no existe mods/models/" + name + ".vox ni un modelo integrado con ese nombre";
}

// A library reading the files of a scratch models folder.
struct FolderLibrary {
    TempFolder folder;
    ModelLibrary library;
    std::vector<std::string> problems;

    // The folder's last part is \"models\" so that skin names resolve to a \"skins\" folder beside
    // it, inside the same scratch folder.
    FolderLibrary() { library.modelsFolder = folder.File("models"); }
    std::string PathOf(const std::string& name) const { return library.modelsFolder + "/" + name + ".vox"; }
    // ASSERT_TRUE returns from this function only: after a failed write the failure is recorded,
    // but the calling test goes on.
    void Write(const std::string& name, const std::string& bytes) const { ASSERT_TRUE(WriteBytes(PathOf(name), bytes)); }
};

TEST(ModelLibrary, NamesAreCheckedBeforeAnythingIsLoaded)
{
    // 64 characters is the longest name allowed; the first two cases sit on either side of that
    // limit.
    const std::string longest(64, 'a');
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {longest, true},          {longest + "a", false},   {"", false},         {"/human/head", false},
        {"human/head/", false},   {"human//head", false},   {"Human/head", false}, {"human-head", false},
        {"human/head.vox", false}, {"a b", false},           {"x:1", false},      {"a/b_9/c", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidModelName(c.name), c.valid);
        // No models folder is set, so a valid name can only end in the missing line and an invalid
        // one in the name line.
        ModelLibrary library;
        std::vector<std::string> problems;
        const std::uint16_t id = library.GetOrLoad(c.name, 0, problems);
        EXPECT_EQ(id, kNoModel);  // neither a file nor a built-in model of these names exists
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.valid ? MissingLine(c.name) : InvalidNameLine(c.name));
        // A failed request leaves no record behind, whichever check stopped it.
        EXPECT_TRUE(library.records.empty());
    }
}

TEST(ModelLibrary, FilePathsUseTheModelsFolderExceptForSkins)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    // A skin name replaces the last part of the folder: \"/d/mods/models\" with
    // \"skins/azul/head\" is cut to \"/d/mods\" and gives \"/d/mods/skins/azul/head.vox\".
    // Backslashes in the folder or the name come out as slashes, and the cut works with either
    // separator.
    const Case cases[] = {
        {"/d/mods/models", "human/head", "/d/mods/models/human/head.vox"},
        {"/d/mods/models", "arrow", "/d/mods/models/arrow.vox"},
        {"/d/mods\\models", "skins/azul/head", "/d/mods/skins/azul/head.vox"},
        {"/d/mods/models", "skins/azul/head", "/d/mods/skins/azul/head.vox"},
        {"models", "skins/x", "models/skins/x.vox"},  // no separator: nothing to cut
        {"/d/mods/models", "a\\b", "/d/mods/models/a/b.vox"},
        {"C:\\juego\\mods\\models", "human/head", "C:/juego/mods/models/human/head.vox"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelFilePath(c.folder, c.name), c.path) << c.name;
}

TEST(ModelLibrary, AFileComesBeforeTheBuiltInModelAndSkinsAreReadBesideTheModels)
{
    FolderLibrary f;
    // File (x, y, z) of a 2 x 3 x 4 file is model cell (1 - x, z, 2 - y) of a 2 x 4 x 3 model.
    f.Write("human/head", VoxBytes(2, 3, 4, {{0, 0, 3, 7}}, kRed));
    ASSERT_TRUE(WriteBytes(f.folder.File("skins/azul/head.vox"), VoxBytes(1, 1, 1, {{0, 0, 0, 2}}, kRed)));
    const std::uint16_t head = f.library.GetOrLoad("human/head", 0, f.problems);
    const std::uint16_t skin = f.library.GetOrLoad("skins/azul/head", 0, f.problems);
    EXPECT_TRUE(f.problems.empty()) << testing::PrintToString(f.problems);
    // Ids are handed out in order of loading, starting at 0.
    ASSERT_EQ(head, 0);
    ASSERT_EQ(skin, 1);
    const VoxelModel* model = f.library.GetModel(head);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->sizeX, 2);
    EXPECT_EQ(model->sizeY, 4);
    EXPECT_EQ(model->sizeZ, 3);
    // By the mapping above, file voxel (0, 0, 3) lands at (1 - 0, 3, 2 - 0) = (1, 3, 2): height is
    // z in the file and y in the model.
    EXPECT_EQ(model->VoxelAt(1, 3, 2), 7);
    EXPECT_EQ(f.library.GetModel(skin)->VoxelAt(0, 0, 0), 2);
    // Two records exist, so id 2 is one past the end and gives null instead of reading outside the
    // vector.
    EXPECT_EQ(f.library.GetModel(2), nullptr);
    // Page 0 is kept for the block colours; a model read from a file gets a page of its own
    // colours.
    EXPECT_NE(f.library.records[head].palettePage, 0u);
}

TEST(ModelLibrary, BrokenAndEmptyFilesGiveTheirLineThenTheBuiltInModelOrTheMissingLine)
{
    // The first two cases need a built-in model to fall back on; without it they would expect the
    // wrong lines.
    ASSERT_NE(FindBuiltinModel("human/head"), nullptr);
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
        bool builtin;
    };
    // A file counts as empty both when it lists no voxels and when the voxels it lists have colour
    // index 0.
    const Case cases[] = {
        {"human/head", "VOX ", "cabecera truncada", true},
        {"human/head", VoxBytes(2, 2, 2, {}, kRed), "modelo vacío", true},
        {"propio/roto", "VOX ", "cabecera truncada", false},
        {"propio/vacio", VoxBytes(2, 2, 2, {{0, 0, 0, 0}}, kRed), "modelo vacío", false},
        {"propio/grande", VoxBytes(40, 10, 10, {{0, 0, 0, 1}}, kRed), "el modelo mide 40x10x10; el máximo por lado es 32",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.reason);
        FolderLibrary f;
        f.Write(c.name, c.bytes);
        const std::uint16_t id = f.library.GetOrLoad(c.name, 0, f.problems);
        // The file's own problem is reported first and even when the built-in model steps in. The
        // missing line follows only if nothing could be loaded.
        std::vector<std::string> expected{f.PathOf(c.name) + ": " + c.reason};
        if (!c.builtin)
            expected.push_back(MissingLine(c.name));
        EXPECT_EQ(f.problems, expected);
        if (c.builtin) {
            ASSERT_EQ(id, 0);
            VoxelModel builtin;
            ASSERT_TRUE(BuildBuiltinModel(c.name, builtin));
            // Equal voxels show that the record holds the built-in model and nothing of the broken
            // file.
            EXPECT_EQ(f.library.GetModel(id)->voxels, builtin.voxels);
        } else {
            EXPECT_EQ(id, kNoModel);
            EXPECT_TRUE(f.library.records.empty());
        }
    }
}

TEST(ModelLibrary, AFileOfExactlyFourMegabytesIsReadAndOneByteMoreIsNot)
{
    const std::string small = VoxBytes(1, 1, 1, {{0, 0, 0, 1}}, kRed);
    // The unknown chunk's header is 12 bytes; its content pads the file to the size wanted.
    for (std::uint64_t size : {kModelFileCapBytes, kModelFileCapBytes + 1}) {
        SCOPED_TRACE(size);
        FolderLibrary f;
        // The padding is the wanted size less the plain file and the 12 header bytes, so the total
        // hits the limit exactly; the next assertion checks that sum.
        const std::string bytes = VoxBytes(1, 1, 1, {{0, 0, 0, 1}}, kRed, size - small.size() - 12);
        ASSERT_EQ(bytes.size(), size);
        f.Write("propio/pesado", bytes);
        const std::uint16_t id = f.library.GetOrLoad("propio/pesado", 0, f.problems);
        if (size == kModelFileCapBytes) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(f.problems.empty());
        } else {
            EXPECT_EQ(id, kNoModel);
            // A file over the limit is treated as if it were not there: the missing line appears,
            // with no line about its size.
            EXPECT_EQ(f.problems, std::vector<std::string>{MissingLine("propio/pesado")});
        }
    }
}

TEST(ModelLibrary, WithoutAModelsFolderNoFileIsRead)
{
    FolderLibrary f;
    f.Write("propio/cubo", VoxBytes(1, 1, 1, {{0, 0, 0, 1}}, kRed));
    // The file stays on disk, so only the cleared folder name can explain why it is not found.
    f.library.modelsFolder.clear();
    EXPECT_EQ(f.library.GetOrLoad("propio/cubo", 0, f.problems), kNoModel);
    EXPECT_EQ(f.problems, std::vector<std::string>{MissingLine("propio/cubo")});
}

TEST(ModelLibrary, TheSameNameGivesTheSameIdAndALaterMirrorRequestAddsTheMirroredMesh)
{
    FolderLibrary f;
    f.Write("propio/cubo", VoxBytes(2, 1, 1, {{0, 0, 0, 1}}, kRed));
    RecordingDevice device;
    const std::uint16_t id = f.library.GetOrLoad("propio/cubo", 0, f.problems);
    ASSERT_EQ(id, 0);
    // The first request had no flags, so only the plain mesh is made.
    f.library.UploadPending(&device);
    EXPECT_TRUE(f.library.records[id].meshUploaded);
    EXPECT_FALSE(f.library.records[id].mirroredUploaded);
    EXPECT_EQ(device.created, 1u);

    // The name is already known: the new flag is added to the existing record, and the next upload
    // makes just the mesh that is lacking, taking the count from 1 to 2.
    EXPECT_EQ(f.library.GetOrLoad("propio/cubo", kModelRequestMirrored, f.problems), id);
    EXPECT_EQ(f.library.records.size(), 1u);
    f.library.UploadPending(&device);
    EXPECT_TRUE(f.library.records[id].mirroredUploaded);
    EXPECT_EQ(device.created, 2u);
    EXPECT_NE(f.library.records[id].mirroredMesh.vertexBuffer, f.library.records[id].mesh.vertexBuffer);
    f.library.UploadPending(&device);
    EXPECT_EQ(device.created, 2u) << "nothing is created twice";
    EXPECT_TRUE(f.problems.empty());
}

TEST(ModelLibrary, KeysThatFailTheNameTestAreStillFound)
{
    ModelLibrary library;
    std::vector<std::string> problems;
    const std::uint16_t generated = library.AddGenerated("espada", SolidModel(1, 1, 2, 1, kRed));
    const std::uint16_t block = library.BlockModel(5);
    // Generated and block keys contain '#' and ':', which the name test refuses. The search among
    // known records must therefore come before that test, or these keys would give an invalid-name
    // line.
    EXPECT_EQ(library.GetOrLoad("#espada", 1, problems), generated);
    EXPECT_EQ(library.GetOrLoad("block:5", 0, problems), block);
    // The flags of a repeated request are merged into generated models as well.
    EXPECT_EQ(library.records[generated].requestFlags, 1);
    EXPECT_TRUE(problems.empty());
}

TEST(ModelLibrary, PageZeroHoldsTheBlockColoursAndBlockModelsUseIt)
{
    const PalettePage page = BuildBlockPalettePage();
    for (const BlockRow& row : kBlockTable) {
        // The cast cuts off instead of rounding, so 0.5 gives 127. The library has to convert the
        // same way for the words to match.
        const auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f); };
        EXPECT_EQ(page[row.id], byte(row.color.r) | (byte(row.color.g) << 8) | (byte(row.color.b) << 16))
            << row.name;
    }
    // The top byte of a page word is emission, and this block does not glow.
    EXPECT_EQ(page[3] >> 24, 0u);

    ModelLibrary library;
    // Block 0 has no model.
    EXPECT_EQ(library.BlockModel(0), kNoModel);
    const std::uint16_t stone = library.BlockModel(3);
    EXPECT_EQ(library.BlockModel(3), stone);
    ASSERT_EQ(library.records.size(), 1u);
    const ModelRecord& record = library.records[stone];
    EXPECT_EQ(record.name, "block:3");
    EXPECT_EQ(record.palettePage, 0u);
    EXPECT_EQ(record.model.sizeX * record.model.sizeY * record.model.sizeZ, 64);
    // Every cell holds the block id itself, which is also the word's index on page 0. That is why
    // block models need no palette of their own.
    EXPECT_EQ(record.model.voxels, std::vector<std::uint8_t>(64, 3));
    // Only page 0 exists: a block model adds none.
    EXPECT_EQ(library.palettePages.size(), 1u);
    EXPECT_EQ(library.palettePages[0], page);
}

TEST(ModelLibrary, PalettesShareAPageUnlessAUsedColourOrItsEmissionDiffers)
{
    ModelLibrary library;
    VoxelModel base = SolidModel(1, 1, 1, 1, kRed);
    // Entry 0 belongs to empty cells and is never seen, so a difference there must not cost a
    // page.
    VoxelModel entryZero = base;
    entryZero.palette[0] = 0x12345678u;
    entryZero.materials[0] = 9;
    VoxelModel glowing = base;
    glowing.materials[1] = 255;
    VoxelModel alphaOnly = base;
    alphaOnly.palette[1] = kRed & 0x00FFFFFFu;  // the palette's own alpha is not carried

    const std::uint32_t first = library.MergePalette(base, nullptr);
    EXPECT_EQ(first, 1u) << "page 0 comes first";
    EXPECT_EQ(library.MergePalette(entryZero, nullptr), first);
    EXPECT_EQ(library.MergePalette(alphaOnly, nullptr), first);
    const std::uint32_t glow = library.MergePalette(glowing, nullptr);
    EXPECT_EQ(glow, 2u);
    // A page word carries emission in its top byte and the colour in the lower three. The 0xFF
    // here comes from material 255, not from the alpha of kRed; the plain model below has the same
    // colour with 0 on top.
    EXPECT_EQ(library.palettePages[glow][1], 0xFF0000E0u);
    EXPECT_EQ(library.palettePages[first][1], 0x000000E0u);
}

TEST(ModelLibrary, TheFourThousandAndNinetySeventhPaletteGetsTheBlockPage)
{
    ModelLibrary library;
    std::vector<std::string> problems;
    // Only entry 1 changes in the loop. The values 1 to 4095 differ in their colour bytes, which
    // count, and not merely in alpha, which does not.
    VoxelModel model = SolidModel(1, 1, 1, 1, 0);
    // Page 0 plus 4,095 distinct pages fill every slot.
    for (std::uint32_t i = 1; i < 4096; ++i) {
        model.palette[1] = i;
        ASSERT_EQ(library.MergePalette(model, &problems), i);
    }
    // 5000 was not used above, so it needs a new page when none is left.
    model.palette[1] = 5000;
    // The problem list is optional: with null the fallback to page 0 is the same, only unreported.
    EXPECT_EQ(library.MergePalette(model, nullptr), 0u);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(library.MergePalette(model, &problems), 0u);
    EXPECT_EQ(problems, std::vector<std::string>{"Modelos: demasiadas paletas distintas (máx. 4096); se usa la de bloques"});
    model.palette[1] = 17;
    // The search for an equal page comes before the check for room, so a full table still serves
    // the palettes it knows.
    EXPECT_EQ(library.MergePalette(model, &problems), 17u) << "a known palette still finds its page";
    EXPECT_EQ(library.palettePages.size(), 4096u);
}

TEST(ModelLibrary, ACopyOfACopyPointsAtTheRootAndDrawsTheRootMeshWithItsOwnPage)
{
    ModelLibrary library;
    RecordingDevice device;
    const std::uint16_t root = library.AddGenerated("capa", SolidModel(2, 2, 1, 1, kRed));
    const std::uint16_t copy = library.DeriveRecoloured(root, 0, {{1, 0xFF00FF00u}});
    // Overrides are applied in order, so the second one for entry 1 replaces the first.
    const std::uint16_t copyOfCopy = library.DeriveRecoloured(copy, kModelRequestMirrored, {{1, 0xFFFF0000u}, {1, 0xFF00FFFFu}});
    // A derived name is the source's name, '#' and a number, which here equals the new record's
    // id.
    EXPECT_EQ(library.records[copy].name, "#capa#1");
    EXPECT_EQ(library.records[copyOfCopy].name, "#capa#1#2");
    // The source is the root and not the copy in between, so drawing finds the mesh in one step.
    EXPECT_EQ(library.records[copyOfCopy].sourceId, root);
    EXPECT_EQ(library.records[copyOfCopy].model.palette[1], 0xFF00FFFFu) << "a later override wins";
    // The mirrored request was made for a copy but is noted on the root, which owns the meshes.
    // The copy in between is not touched.
    EXPECT_EQ(library.records[root].requestFlags, kModelRequestMirrored);
    EXPECT_EQ(library.records[copy].requestFlags, 0);
    EXPECT_NE(library.records[copy].palettePage, library.records[root].palettePage);

    library.UploadPending(&device);
    EXPECT_EQ(device.created, 2u) << "the root's plain and mirrored meshes only";
    // A copy contributes its page and the root its mesh, so recolouring costs no vertex data. The
    // mirrored flag chooses between the root's two meshes.
    library.Draw(&device, copyOfCopy, false, IdentityMatrix4());
    library.Draw(&device, copyOfCopy, true, IdentityMatrix4());
    library.Draw(&device, copy, false, IdentityMatrix4());
    ASSERT_EQ(device.draws.size(), 3u);
    EXPECT_EQ(device.draws[0].mesh, library.records[root].mesh.vertexBuffer);
    EXPECT_EQ(device.draws[0].page, library.records[copyOfCopy].palettePage);
    EXPECT_EQ(device.draws[1].mesh, library.records[root].mirroredMesh.vertexBuffer);
    EXPECT_EQ(device.draws[2].page, library.records[copy].palettePage);

    EXPECT_EQ(library.DeriveRecoloured(77, 0, {}), 77) << "an unknown id comes back unchanged";
}

TEST(ModelLibrary, GeneratedModelsAreSharedByContentAndEmptyOnesRefused)
{
    ModelLibrary library;
    const VoxelModel model = SolidModel(2, 1, 1, 1, kRed);
    const std::uint16_t first = library.AddGenerated("hoja", model);
    EXPECT_EQ(library.AddGenerated("hoja", model), first);
    VoxelModel other = model;
    other.voxels[0] = 2;
    // The name alone does not identify a generated model: different voxels under the same name
    // make a second record.
    const std::uint16_t second = library.AddGenerated("hoja", other);
    EXPECT_NE(second, first);
    std::vector<std::string> problems;
    EXPECT_EQ(library.GetOrLoad("#hoja", 0, problems), first) << "the key finds the first";
    EXPECT_EQ(library.AddGenerated("nada", VoxelModel{}), kNoModel);
    // This model has a size, but colour index 0 leaves every cell empty, so it is refused like the
    // one without cells.
    EXPECT_EQ(library.AddGenerated("nada", SolidModel(2, 2, 2, 0, kRed)), kNoModel);
    EXPECT_EQ(library.records.size(), 2u);
}

TEST(ModelLibrary, NothingIsDrawnWithoutADeviceOrAMeshAndNothingUploadedWithoutADevice)
{
    ModelLibrary library;
    RecordingDevice device;
    library.AddGenerated("punto", SolidModel(1, 1, 1, 1, kRed));
    // Without a device nothing may be marked as uploaded, or the later call with a device would
    // skip the work.
    library.UploadPending(nullptr);
    EXPECT_EQ(library.uploadedPages, 0u);
    EXPECT_FALSE(library.records[0].meshUploaded);
    library.Draw(&device, 0, false, IdentityMatrix4());  // not uploaded: index count 0
    // Id 1 is past the only record and is ignored.
    library.Draw(&device, 1, false, IdentityMatrix4());
    library.Draw(nullptr, 0, false, IdentityMatrix4());
    EXPECT_TRUE(device.draws.empty());
    library.UploadPending(&device);
    library.Draw(&device, 0, true, IdentityMatrix4());  // no mirrored mesh was asked for
    EXPECT_TRUE(device.draws.empty());
    library.Draw(&device, 0, false, IdentityMatrix4());
    EXPECT_EQ(device.draws.size(), 1u);
}

TEST(ModelLibrary, UploadSendsOnlyNewPagesAndCountsOneLoadingPulsePerOwnRecord)
{
    ModelLibrary library;
    RecordingDevice device;
    const std::uint16_t a = library.AddGenerated("a", SolidModel(1, 1, 1, 1, kRed));
    // The copy has another colour and so another page. With the block page and the source's page
    // that makes the three expected below.
    library.DeriveRecoloured(a, 0, {{1, 0xFF00FF00u}});
    // The pulse counter is read from outside the library and may already have counted, so only the
    // difference is compared.
    const std::uint64_t pulses = GetFileReadPulses();
    library.UploadPending(&device);
    EXPECT_EQ(GetFileReadPulses() - pulses, 1u) << "the copy is skipped";
    ASSERT_EQ(device.pagesSent.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(device.pagesSent[i].first, i);
    // Word 1 of page 1: red 224, green 0, blue 0, emission 0, byte by byte.
    EXPECT_EQ(device.pagesSent[1].second[4], 224);
    // A page is sent as four bytes per word, lowest first, so word 1 takes bytes 4 to 7 and byte 7
    // is its emission.
    EXPECT_EQ(device.pagesSent[1].second[7], 0);
    library.AddGenerated("b", SolidModel(1, 1, 1, 2, 0xFF123456u));
    library.UploadPending(&device);
    ASSERT_EQ(device.pagesSent.size(), 4u);
    EXPECT_EQ(device.pagesSent[3].first, 3u);
    // uploadedPages counts the pages already sent, so it is also the index of the next one to
    // send: the second upload sent just page 3.
    EXPECT_EQ(library.uploadedPages, 4u);
}

TEST(ModelLibrary, AFullLibraryRefusesNewModelsSilently)
{
    ModelLibrary library;
    // Default records fill the library to its limit without loading anything.
    library.records.resize(kMaxModelRecords);
    std::vector<std::string> problems;
    // This name has a built-in model, so only the full library can refuse it, and it does so
    // without a line.
    EXPECT_EQ(library.GetOrLoad("human/head", 0, problems), kNoModel);
    EXPECT_EQ(library.BlockModel(4), kNoModel);
    EXPECT_EQ(library.AddGenerated("x", SolidModel(1, 1, 1, 1, kRed)), kNoModel);
    // A copy that cannot be made falls back to the source id, which leaves the caller with the
    // model in its own colours.
    EXPECT_EQ(library.DeriveRecoloured(12, 0, {}), 12);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(library.records.size(), kMaxModelRecords);
}

}  // namespace
