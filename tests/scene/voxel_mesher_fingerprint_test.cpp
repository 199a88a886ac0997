// The mesher's whole output on a few fixed sections, hashed: every vertex, index, opaque box
// and visibility byte. The hashes were taken before the mesher was reworked for speed, so any
// change of a face, a light, a corner shade or the order they come in shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "scene/mesh_fixture.h"
#include "scene/voxel_mesher.h"
#include "worldgen/world_generator.h"

namespace {

// The 64-bit FNV-1a hash: mix in a byte, then multiply, with unsigned overflow wrapping as
// intended. Bytes are taken from the low end by shifting, so the result doesn't depend on the byte
// order of the machine. At most eight bytes may be asked for, since a shift by 64 or more is
// undefined.
struct Fnv64 {
    std::uint64_t value = 14695981039346656037ull;
    void Add(std::uint64_t word, int bytes)
    {
        for (int i = 0; i < bytes; ++i) {
            value ^= (word >> (8 * i)) & 0xFFu;
            value *= 1099511628211ull;
        }
    }
};

// Hashes field by field instead of raw memory, so padding inside the structs can't affect the
// result. Each of the first three lists is preceded by its length, so that an element moving from
// the end of one list to the start of the next still changes the hash.
std::uint64_t HashOf(const MeshData& mesh)
{
    Fnv64 h;
    h.Add(mesh.vertices.size(), 8);
    for (const ChunkVertex& v : mesh.vertices) {
        h.Add(v.packed, 4);
        h.Add(v.light, 4);
    }
    h.Add(mesh.indices.size(), 8);
    for (std::uint32_t i : mesh.indices) h.Add(i, 4);
    h.Add(mesh.occluders.size(), 8);
    for (const OccluderBox& box : mesh.occluders) {
        for (int a = 0; a < 3; ++a) h.Add(box.low[a], 1);
        for (int a = 0; a < 3; ++a) h.Add(box.high[a], 1);
        h.Add(box.swaying, 1);
    }
    for (std::uint8_t b : mesh.visibility) h.Add(b, 1);
    return h.value;
}

// A section, its neighbours and the light and water border it is meshed with.
struct Scene {
    std::unique_ptr<ChunkSection> section = NewGrid();
    std::unique_ptr<ChunkSection> below;
    std::unique_ptr<ChunkSection> above;
    bool aboveSolid = false;
    std::vector<std::uint8_t> skyLight;
    std::vector<std::uint8_t> blockLight;
    std::vector<std::uint8_t> waterBorder;
    bool modelMode = false;
    bool partialRule = false;

    // The result points into this scene and owns nothing, so the scene must outlive it, and it
    // must be fetched again after a list is filled. An empty list becomes a null pointer, which
    // tells the mesher that this input is absent.
    MeshInput Input() const
    {
        MeshInput input;
        input.section = section.get();
        input.below = below.get();
        input.above = above.get();
        input.aboveSolid = aboveSolid;
        input.modelMode = modelMode;
        input.partialRule = partialRule;
        input.skyLight = skyLight.empty() ? nullptr : skyLight.data();
        input.blockLight = blockLight.empty() ? nullptr : blockLight.data();
        input.waterBorderMask = waterBorder.empty() ? nullptr : waterBorder.data();
        return input;
    }
};

// Block light falling off by one a step from a lamp at (cx, cy, cz).
std::vector<std::uint8_t> LampLight(int cx, int cy, int cz)
{
    std::vector<std::uint8_t> light(kLightVolumeSize, 0);
    // The volume reaches one cell beyond the section on all sides, hence -1 to 32.
    for (int y = -1; y <= 32; ++y) {
        for (int z = -1; z <= 32; ++z) {
            for (int x = -1; x <= 32; ++x) {
                const int d = std::abs(x - cx) + std::abs(y - cy) + std::abs(z - cz);
                // Distance is counted in steps along the axes. The lamp's own cell has 14, a cell
                // three steps away 11, and from 14 steps on it is dark. The lamp may also stand
                // outside the volume.
                light[LightVolumeIndex(x, y, z)] = static_cast<std::uint8_t>(d < 14 ? 14 - d : 0);
            }
        }
    }
    return light;
}

// The most mixed of the upper sections of one generated column.
Scene GeneratedSurface(std::int32_t seed, int cx, int cz)
{
    WorldGenerator generator(seed);
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> slots{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        owned[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
        slots[s] = owned[s].get();
    }
    generator.GenerateColumn(cx, cz, slots);
    int best = kSlotOfYZero;
    int bestMix = -1;
    // Stops one slot early so that a section above the chosen one exists.
    for (int s = kSlotOfYZero; s + 1 < kColumnSlotCount; ++s) {
        // The smaller of the solid and the air count, so a section that is all air or all solid
        // scores 0 and an even split scores highest. With 32768 cells, 30000 filled ones score
        // 2768. On a tie the lower slot stays.
        const int mix = std::min(slots[s]->nonAirCount, kSectionBlockCount - slots[s]->nonAirCount);
        if (mix > bestMix) {
            best = s;
            bestMix = mix;
        }
    }
    Scene scene;
    // The three sections move into the scene, and the rest of the column is freed on return. Sky
    // light comes last because it is worked out from the sections that are in the scene by then.
    scene.section = std::move(owned[best]);
    scene.below = std::move(owned[best - 1]);
    scene.above = std::move(owned[best + 1]);
    scene.skyLight = SkyColumnsOf(scene.Input());
    return scene;
}

BlockId MixedCell(int x, int y, int z)
{
    using namespace blocks;
    static constexpr BlockId kMix[] = {kAir,   kAir,   kStone, kDirt,    kGrass,    kWater,     kLeaves, kGlass,
                                       kKelp,  kMagma, kAir,   kTallGrass, kFlowerRed, kWorkbench, kCactus, kPineLeaves};
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                            static_cast<std::uint32_t>(z) * 83492791u;
    // The top four bits of the product pick one of the 16 entries, so the table must keep that
    // length. Cell (0, 0, 0) gives 0 and thus air. A fixed formula is used rather than a random
    // generator so that the same blocks come out on every run; reordering the table would change
    // the hashes.
    return kMix[(h * 2654435761u) >> 28];
}

Scene Random(bool partialRule)
{
    Scene scene;
    scene.below = NewGrid();
    scene.above = NewGrid();
    for (int z = 0; z < 32; ++z) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                scene.section->Set(x, y, z, MixedCell(x, y, z));
                // The added 64, and 96 for the section above, give the neighbours patterns of
                // their own instead of copies of the middle section.
                scene.below->Set(x, y, z, MixedCell(x, y + 64, z));
                scene.above->Set(x, y, z, MixedCell(x, y + 96, z));
            }
        }
    }
    // Set before the sky light is worked out, because that step reads the whole input, including
    // this flag.
    scene.partialRule = partialRule;
    scene.skyLight = SkyColumnsOf(scene.Input());
    scene.blockLight = LampLight(20, 9, 5);
    scene.waterBorder.assign(kWaterBorderMaskSize, 0);
    // Marks every third border cell, 0, 3, 6 and so on, so that open and closed cells lie side by
    // side.
    for (int i = 0; i < kWaterBorderMaskSize; i += 3) scene.waterBorder[static_cast<std::size_t>(i)] = 1;
    return scene;
}

Scene AllOf(BlockId id, bool solidAround)
{
    Scene scene;
    FillBox(*scene.section, 0, 0, 0, 31, 31, 31, id);
    // The surroundings are only those below and above: a full section beneath, and a flag in place
    // of a section on top. Without them both neighbours are null.
    if (solidAround) {
        scene.below = NewGrid();
        FillBox(*scene.below, 0, 0, 0, 31, 31, 31, id);
        scene.aboveSolid = true;
    }
    scene.skyLight = SkyColumnsOf(scene.Input());
    return scene;
}

// A sloping shore: grass hills, a pond with kelp and sea grass, a tree, flowers and tall grass,
// a glass pane and a lamp.
Scene Shore()
{
    using namespace blocks;
    Scene scene;
    scene.below = NewGrid();
    FillBox(*scene.below, 0, 0, 0, 31, 31, 31, kStone);
    ChunkSection& g = *scene.section;
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            // Ground heights run from 6 to 12, and from 10 to 16 beyond x 20, which makes a step
            // in the land. At x 25, z 3 it is 6 + 90 % 7 + 4 = 16.
            const int height = 6 + (x * 3 + z * 5) % 7 + (x > 20 ? 4 : 0);
            FillBox(g, x, 0, z, x, height - 3, z, kStone);
            FillBox(g, x, height - 2, z, x, height - 1, z, kDirt);
            g.Set(x, height, z, x < 12 && z < 14 ? kSand : kGrass);
            if (x < 12 && z < 14) FillBox(g, x, height + 1, z, x, 12, z, kWater);
            // From x 12 on the top block is grass for any z, so the plants stand on grass and stay
            // clear of the sandy corner.
            if ((x * 7 + z * 11) % 5 == 0 && x >= 12) g.Set(x, height + 1, z, (x + z) % 2 ? kTallGrass : kFlowerYellow);
        }
    }
    g.Set(4, 9, 4, kKelp);
    g.Set(6, 10, 7, kSeaGrass);
    // At x 24, z 24 the ground is 6 + 3 + 4 = 13 high, so the trunk starts right on it. The leaves
    // are filled afterwards and replace the trunk's cells at y 19 and 20.
    FillBox(g, 24, 14, 24, 24, 20, 24, kWood);
    FillBox(g, 21, 19, 21, 27, 24, 27, kLeaves);
    FillBox(g, 15, 16, 3, 15, 18, 9, kGlass);
    scene.skyLight = SkyColumnsOf(scene.Input());
    scene.blockLight = LampLight(16, 18, 16);
    scene.waterBorder.assign(kWaterBorderMaskSize, 1);
    return scene;
}

// A small carved model in model mode.
Scene Model()
{
    Scene scene;
    FillBox(*scene.section, 4, 0, 4, 12, 10, 9, 17);
    // Filling with 0 carves an opening through the full depth of the body, z 4 to 9, so this must
    // come after the body is filled.
    FillBox(*scene.section, 6, 3, 4, 9, 6, 9, 0);
    FillBox(*scene.section, 7, 11, 6, 8, 14, 7, 42);
    scene.below = NewGrid();
    // No light or border list is set, so the mesher gets null for all three here.
    scene.modelMode = true;
    return scene;
}

// Every surface section of a 4 x 4 patch of generated columns, as the meshing bench meshes
// them, hashed one after another.
std::uint64_t HashOfGeneratedPatch(std::int32_t seed)
{
    Fnv64 h;
    // The order of the two loops is part of the hash, because the 16 section hashes are chained
    // one after another.
    for (int cx = 0; cx < 4; ++cx) {
        for (int cz = 0; cz < 4; ++cz) {
            const Scene scene = GeneratedSurface(seed, cx, cz);
            h.Add(HashOf(BuildVoxelMesh(scene.Input())), 8);
        }
    }
    return h.value;
}

// One block throughout, under a lamp and with sky light that falls off towards the bottom:
// the faces of its outer layers in uneven light.
Scene AllOfUnderUnevenLight(BlockId id, bool solidAround)
{
    Scene scene = AllOf(id, solidAround);
    // The lamp is at y 33, just outside the light volume, so the brightest cell is the one below
    // it, with 13.
    scene.blockLight = LampLight(16, 33, 3);
    for (int y = -1; y <= 32; ++y) {
        for (int z = -1; z <= 32; ++z) {
            // Overwrites the sky light that AllOf has already sized. It grows by one every two
            // layers: 0 at the bottom, 5 at y 10, 15 from y 30 up.
            for (int x = -1; x <= 32; ++x)
                scene.skyLight[LightVolumeIndex(x, y, z)] = static_cast<std::uint8_t>(y < 0 ? 0 : std::min(15, y / 2));
        }
    }
    return scene;
}

// Stone below, air above and a layer of water between, the water open on two borders only.
Scene LayersWithWaterBorders()
{
    Scene scene;
    FillBox(*scene.section, 0, 0, 0, 31, 11, 31, blocks::kStone);
    FillBox(*scene.section, 0, 12, 0, 31, 15, 31, blocks::kWater);
    FillBox(*scene.section, 5, 16, 5, 9, 18, 20, blocks::kLeaves);
    scene.below = NewGrid();
    FillBox(*scene.below, 0, 0, 0, 31, 31, 31, blocks::kDirt);
    scene.skyLight = SkyColumnsOf(scene.Input());
    scene.waterBorder.assign(kWaterBorderMaskSize, 0);
    // The negative x border is open throughout. The positive z border below takes every second
    // cell only, and the other borders stay closed, so the water's edge is tested open, closed and
    // mixed.
    for (int i = 0; i < 1024; ++i) scene.waterBorder[static_cast<std::size_t>(WaterBorderIndex(kBorderNegX, i / 32, i % 32))] = 1;
    for (int i = 0; i < 1024; i += 2)
        scene.waterBorder[static_cast<std::size_t>(WaterBorderIndex(kBorderPosZ, i / 32, i % 32))] = 1;
    return scene;
}

TEST(VoxelMesherFingerprint, GeneratedSurfacePatchesStayByteForByte)
{
    struct PatchCase {
        std::int32_t seed;
        std::uint64_t hash;
    };
    for (const PatchCase& c : {PatchCase{20240611, 0x47f18ab9cd099383ull}, PatchCase{31337, 0xb95e487f6507f436ull}}) {
        SCOPED_TRACE(c.seed);
        // Upon a mismatch the new hash is printed in hex, ready to compare with the table. The
        // patch is meshed a second time for this, but only when the check fails.
        EXPECT_EQ(HashOfGeneratedPatch(c.seed), c.hash) << std::hex << "0x" << HashOfGeneratedPatch(c.seed);
    }
}

struct FingerprintCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    Scene (*make)();
    bool ambientOcclusion;
    std::uint64_t hash;
};

TEST(VoxelMesherFingerprint, OutputStaysByteForByteOnFixedSections)
{
    // Several cases differ in one respect alone, which narrows down a failure: the random mix with
    // and without the partial rule or occlusion, and full sections with open or solid
    // surroundings.
    const std::vector<FingerprintCase> cases = {
        {"generated surface", [] { return GeneratedSurface(20240611, 1, 2); }, true, 0xeea963064877495full},
        {"generated surface, other column", [] { return GeneratedSurface(777, -3, 5); }, true, 0x61f61e4c2d7a0357ull},
        {"random mix", [] { return Random(false); }, true, 0x25a1d62fa19a966aull},
        {"random mix, partial rule", [] { return Random(true); }, true, 0xeb30f13fb7119a85ull},
        {"random mix, occlusion off", [] { return Random(false); }, false, 0x950e61b382f8ae5aull},
        {"all stone, open above", [] { return AllOf(blocks::kStone, false); }, true, 0xd0193c55dc86e68aull},
        {"all stone, stone around", [] { return AllOf(blocks::kStone, true); }, true, 0x46ecb523b202e45eull},
        {"all leaves, leaves around", [] { return AllOf(blocks::kLeaves, true); }, true, 0xfb5f03363576ea2bull},
        {"all water", [] { return AllOf(blocks::kWater, false); }, true, 0xce87fc13ed2a8737ull},
        {"all air", [] { return AllOf(blocks::kAir, true); }, true, 0xa66ad244f682accfull},
        {"shore with water, leaves and plants", Shore, true, 0x2199309d8457a5c5ull},
        {"model", Model, true, 0xe33b407b69ae18b3ull},
        {"all stone, stone around, uneven light", [] { return AllOfUnderUnevenLight(blocks::kStone, true); }, true, 0x51191941a3ce8f21ull},
        {"all leaves, leaves around, uneven light", [] { return AllOfUnderUnevenLight(blocks::kLeaves, true); }, true, 0x8f9a590291cb4d68ull},
        {"all dirt, open above, uneven light", [] { return AllOfUnderUnevenLight(blocks::kDirt, false); }, true, 0x444933d1fea7b63aull},
        {"layers with water open on two borders", LayersWithWaterBorders, true, 0x674acfd3d8ab3706ull},
    };
    for (const FingerprintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable because the mesh input points into it while the mesh is built.
        const Scene scene = c.make();
        // Ambient occlusion is a setting outside the mesh input and lasts beyond this call. It is
        // therefore set for each case and turned on again right after meshing, before a check can
        // fail, so that later cases and tests don't inherit it.
        SetMeshAmbientOcclusion(c.ambientOcclusion);
        const MeshData mesh = BuildVoxelMesh(scene.Input());
        SetMeshAmbientOcclusion(true);
        EXPECT_EQ(HashOf(mesh), c.hash) << std::hex << "0x" << HashOf(mesh) << " with " << std::dec
                                        << mesh.vertices.size() << " vertices";
    }
}

}  // namespace
