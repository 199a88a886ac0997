/*
 * Builds small voxel models in memory, saves them with a JSON list in a temporary folder, and runs
 * the real loader over that folder. Entry makes one JSON object, Pack.List wraps the objects into
 * the list file, Pack.Model saves the models they name, and Pack.Load returns the loader's result
 * with its structures and problem lines. A test has to write its files before it calls Load.
 * Checks then compare ids, presets, points, markers, doors and automatic spots, mostly by index,
 * because accepted entries and problem lines keep the order of the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dungeons/prefab_structures.h"
#include "models/vox_file.h"
#include "models/voxel_model.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Voxel values as the model file stores them. 254 marks an indoor cell and differs from 0, which
// is plain empty space, so a doorway is cut by writing 0. 250 ends up in the structure's markers.
constexpr std::uint8_t kStoneVoxel = 3;
constexpr std::uint8_t kAirInside = 254;
constexpr std::uint8_t kMarker = 250;

// A 7 x 4 x 7 hut: stone floor, walls and roof round an interior of 254 at heights 1 and 2.
VoxelModel Hut()
{
    // The hut is closed on all sides: 5 x 5 x 2 indoor cells and no opening. A test that wants a
    // doorway or a marker writes it over this model before saving.
    VoxelModel m;
    m.Allocate(7, 4, 7, kStructureMaxSide);
    for (int z = 0; z < 7; ++z) {
        for (int x = 0; x < 7; ++x) {
            const bool wall = x == 0 || z == 0 || x == 6 || z == 6;
            m.SetVoxel(x, 0, z, kStoneVoxel);
            m.SetVoxel(x, 1, z, wall ? kStoneVoxel : kAirInside);
            m.SetVoxel(x, 2, z, wall ? kStoneVoxel : kAirInside);
            m.SetVoxel(x, 3, z, kStoneVoxel);
        }
    }
    return m;
}

// One temporary structures folder per test. The ASSERT macros in its void helpers leave only the
// helper when they fail, so the test itself runs on and shows a second failure at Load.
struct Pack {
    TempFolder folder;

    void Model(const std::string& name, const VoxelModel& model)
    {
        std::string bytes;
        ASSERT_TRUE(WriteVoxFile(model, bytes));
        ASSERT_TRUE(WriteBytes(folder.Path() / "structures" / name, bytes));
    }
    void List(const std::string& entries)
    {
        ASSERT_TRUE(WriteBytes(folder.Path() / "structures" / "meta" / "structures.json",
                               "{\"structures\":[" + entries + "]}"));
    }
    // Passes the parent of "structures", since the loader adds that part of the path itself.
    bool Load(std::vector<PrefabStructure>& out, std::vector<std::string>& problems)
    {
        return LoadStructures(out, folder.Path().string(), problems);
    }
};

// The biome list mixes a known name, an unknown one and a number, so each entry also checks that
// one good biome is enough. The texts go into the JSON unescaped: a caller that wants a backslash
// in the file name must write it doubled for JSON as well as for C++.
std::string Entry(const std::string& id, const std::string& more, const std::string& file = "hut.vox")
{
    return "{\"id\":\"" + id + "\",\"file\":\"" + file + "\",\"biomes\":[\"plains\",\"deep_ocean\",7]" +
           (more.empty() ? "" : "," + more) + "}";
}

// The id picks the preset and a key in the entry overrides it. A weight of the wrong type falls to
// 8, not back to the preset: "well" has 2, yet "weight":"5" gives 8. Numbers out of range are
// clamped, so 1e300 becomes 2147483647. floorY drops its fraction, 2.9 to 2, and becomes 0 when it
// lies outside the model's height of 4, as 40 and -1 do. villageOnly needs a JSON true; the number
// 1 leaves it false.
TEST(PrefabStructureList, PresetsAndKeysGiveTheEntryValues)
{
    struct Case {
        const char* id;
        const char* more;
        std::int32_t weight;
        bool villageOnly;
        std::int32_t maxRelief;
        bool shore;
        std::int32_t floorY;
    };
    const Case cases[] = {
        {"cabana", "", 8, false, 7, false, 1},
        {"well", "", 2, false, 6, false, 1},
        {"well", "\"weight\":5", 5, false, 6, false, 1},
        {"well", "\"weight\":\"5\"", 8, false, 6, false, 1},
        {"well", "\"weight\":1e300", 2147483647, false, 6, false, 1},
        {"fishing_hut", "", 14, false, 6, true, 1},
        {"ogre_cave", "", 12, false, 16, false, 1},
        {"market_stall", "\"villageOnly\":1", 0, false, 6, false, 1},
        {"cabana", "\"villageOnly\":true", 8, true, 7, false, 1},
        {"cabana", "\"floorY\":2.9", 8, false, 7, false, 2},
        {"cabana", "\"floorY\":40", 8, false, 7, false, 0},
        {"cabana", "\"floorY\":-1", 8, false, 7, false, 0},
        {"cabana", "\"floorY\":-1e300", 8, false, 7, false, 0},
        {"cabana", "\"floorY\":\"3\"", 8, false, 7, false, 1},
    };
    Pack pack;
    pack.Model("hut.vox", Hut());
    std::string entries;
    for (const Case& c : cases) entries += (entries.empty() ? "" : ",") + Entry(c.id, c.more);
    // List items that are no objects are skipped without a problem line, which the empty problems
    // check below relies on.
    pack.List(entries + ",5,\"texto\"");
    std::vector<PrefabStructure> list;
    std::vector<std::string> problems;
    ASSERT_TRUE(pack.Load(list, problems));
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Repeated ids such as "cabana" are all kept, so the list runs parallel to the cases and can
    // be compared by index.
    ASSERT_EQ(list.size(), std::size(cases));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Case& c = cases[i];
        const PrefabStructure& s = list[i];
        SCOPED_TRACE(std::string(c.id) + " " + c.more);
        EXPECT_EQ(s.id, c.id);
        EXPECT_EQ(s.name, c.id);
        // Bit 2 alone is set: "plains" counts, while "deep_ocean" and 7 add nothing and cause no
        // rejection.
        EXPECT_EQ(s.biomeMask, 1u << 2);
        EXPECT_EQ(s.weight, c.weight);
        EXPECT_EQ(s.villageOnly, c.villageOnly);
        EXPECT_EQ(s.maxUnevenness, c.maxRelief);
        EXPECT_EQ(s.shore, c.shore);
        EXPECT_EQ(s.floorY, c.floorY);
        EXPECT_EQ(s.sizeX, 7);
        EXPECT_EQ(s.sizeY, 4);
        EXPECT_EQ(s.sizeZ, 7);
        EXPECT_TRUE(s.points.empty());  // no points of its own: no automatic spots either
    }
}

// Coordinates lose their fraction toward zero, 1.7 to 1 and -2.5 to -2, and missing ones are 0.
// Facings are 0 for +Z, 1 for +X, 2 for -Z and 3 for -X. A "mostrador" of three items adds a point
// of its own right after its owner with the same facing; its text item reads as 0, so [4,"a",5]
// gives (4, 0, 5). The two-item [1,2] adds none, and the trailing 7 is skipped.
TEST(PrefabStructureList, PointsReadTheirFacingAndCounter)
{
    Pack pack;
    pack.Model("hut.vox", Hut());
    pack.List(Entry("puesto",
                    "\"name\":\"Puesto\",\"faction\":\"villager\",\"puntos\":["
                    "{\"tipo\":\"cama\",\"x\":1.7,\"y\":1,\"z\":-2.5,\"hacia\":\"-X\"},"
                    "{\"tipo\":\"mesa\",\"hacia\":\"+X\",\"mostrador\":[1,2]},"
                    "{\"tipo\":\"mercader\",\"hacia\":\"-Z\",\"mostrador\":[4,\"a\",5]},"
                    "{\"tipo\":\"silla\",\"hacia\":\"+z\",\"y\":1e300},"
                    "{\"tipo\":\"banco\",\"hacia\":\"+Z\"},7]"));
    std::vector<PrefabStructure> list;
    std::vector<std::string> problems;
    ASSERT_TRUE(pack.Load(list, problems));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Puesto");
    EXPECT_EQ(list[0].faction, "villager");
    struct Expected {
        const char* kind;
        std::int32_t x, y, z;
        std::uint8_t facing;
    };
    const Expected expected[] = {
        {"cama", 1, 1, -2, 3},      {"mesa", 0, 0, 0, 1},           {"mercader", 0, 0, 0, 2},
        {"mostrador", 4, 0, 5, 2}, {"silla", 0, 2147483647, 0, 0}, {"banco", 0, 0, 0, 0},
    };
    // At least, not exactly: a structure with points of its own may get automatic spots after
    // them.
    ASSERT_GE(list[0].points.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const StructurePoint& p = list[0].points[i];
        SCOPED_TRACE(expected[i].kind);
        EXPECT_EQ(p.kind, expected[i].kind);
        EXPECT_EQ(p.x, expected[i].x);
        EXPECT_EQ(p.y, expected[i].y);
        EXPECT_EQ(p.z, expected[i].z);
        EXPECT_EQ(p.facing, expected[i].facing);
    }
}

// Twelve entries go in. Ten are refused with one line each, and "muebles" is kept but still
// reports its unknown blocks, which makes eleven lines and two structures.
TEST(PrefabStructureList, RejectedEntriesGiveTheirLinesInFileOrder)
{
    Pack pack;
    pack.Model("hut.vox", Hut());
    // Saved with capitals and listed as sub\choza.vox, so the loader has to accept the backslash
    // as a separator and ignore case to find it.
    pack.Model("sub/Choza.VOX", Hut());
    // This file exists where both "../secret.vox" and "sub/../../secret.vox" lead, so their
    // problem lines can't be put down to a missing file.
    ASSERT_TRUE(WriteBytes(pack.folder.Path() / "secret.vox", "x"));
    ASSERT_TRUE(WriteBytes(pack.folder.Path() / "structures" / "broken.vox", "VOX nada"));
    // Both voxels hold values that the loader knows no block for.
    VoxelModel furnitureOnly;
    furnitureOnly.Allocate(2, 2, 2, kStructureMaxSide);
    furnitureOnly.SetVoxel(0, 0, 0, 185);
    furnitureOnly.SetVoxel(1, 1, 1, 188);
    pack.Model("muebles.vox", furnitureOnly);
    VoxelModel empty;
    empty.Allocate(2, 2, 2, kStructureMaxSide);
    pack.Model("vacio.vox", empty);
    // The first entry is written by hand because Entry puts "plains" into each list, and this one
    // must have no valid biome at all.
    pack.List("{\"id\":\"solo_abismo\",\"file\":\"hut.vox\",\"biomes\":[\"deep_ocean\"]}," +
              Entry("", "") + "," + Entry("sin_archivo", "", "") + "," + Entry("fuera", "", "../secret.vox") + "," +
              Entry("fuera2", "", "sub/../../secret.vox") + "," + Entry("absoluto", "", "/etc/passwd") + "," +
              Entry("unidad", "", "C:secret.vox") + "," + Entry("falta", "", "falta.vox") + "," +
              Entry("roto", "", "broken.vox") + "," + Entry("vacio", "", "vacio.vox") + "," +
              Entry("muebles", "", "muebles.vox") + "," + Entry("choza", "", "sub\\\\choza.vox"));
    std::vector<PrefabStructure> list;
    std::vector<std::string> problems;
    ASSERT_TRUE(pack.Load(list, problems));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "muebles");
    // The two unknown voxels became 0, so all 2 x 2 x 2 = 8 cells are empty. The structure stays
    // all the same, while "vacio", empty from the start, is refused.
    EXPECT_EQ(std::count(list[0].voxels.begin(), list[0].voxels.end(), 0), 8);
    EXPECT_EQ(list[1].id, "choza");
    ASSERT_EQ(problems.size(), 11u);
    // The path is repeated as the list wrote it, not normalised, which is why the absolute one
    // shows a double slash.
    const char* lines[] = {
        "mods/structures: entrada sin id, archivo o biomas válidos (solo_abismo)",
        "mods/structures: entrada sin id, archivo o biomas válidos ()",
        "mods/structures: entrada sin id, archivo o biomas válidos (sin_archivo)",
        "mods/../secret.vox: no se puede leer",
        "mods/sub/../../secret.vox: no se puede leer",
        "mods//etc/passwd: no se puede leer",
        "mods/C:secret.vox: no se puede leer",
        "mods/falta.vox: no se puede leer",
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(problems[i], lines[i]);
    // Only the start is fixed here. The rest is the reason given for the broken model, and it must
    // not be empty.
    EXPECT_EQ(problems[8].rfind("mods/broken.vox: ", 0), 0u) << problems[8];
    EXPECT_NE(problems[8], "mods/broken.vox: ");
    EXPECT_EQ(problems[9], "mods/vacio.vox: no se puede leer");
    EXPECT_EQ(problems[10], "mods/muebles.vox: 2 vóxeles con bloques que no existen");
}

TEST(PrefabStructureList, ListThatIsNoObjectFailsAndMissingListIsEmpty)
{
    Pack pack;
    // Starts with one element to show that Load empties the list, even when there is no file to
    // read.
    std::vector<PrefabStructure> list(1);
    std::vector<std::string> problems;
    EXPECT_TRUE(pack.Load(list, problems));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(problems.empty());
    // Valid JSON, but its top level is an array, which counts as a failure of the whole list and
    // not of one entry.
    ASSERT_TRUE(WriteBytes(pack.folder.Path() / "structures" / "meta" / "structures.json", "[1]"));
    EXPECT_FALSE(pack.Load(list, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "mods/structures/meta/structures.json: JSON inválido");
}

// A door pairs the last cell inside with the first cell outside. From the marker at (3, 3) the way
// runs to the doorway at (3, 0), so inner is (3, 1) and outer (3, 0). A marker on the edge or
// walled in gives its own cell for both.
TEST(PrefabStructureDoors, EachMarkerFindsItsWayOut)
{
    struct Case {
        const char* name;
        std::function<void(VoxelModel&)> shape;
        StructureMarker marker;
        StructureDoor door;
    };
    const Case cases[] = {
        {"through the interior to a doorway",
         [](VoxelModel& m) {
             m.SetVoxel(3, 1, 3, kMarker);
             m.SetVoxel(3, 1, 0, 0);
             m.SetVoxel(3, 2, 0, 0);
         },
         {3, 1, 3},
         {3, 1, 3, 0}},
        {"on the edge", [](VoxelModel& m) { m.SetVoxel(3, 1, 0, kMarker); }, {3, 1, 0}, {3, 0, 3, 0}},
        {"walled in", [](VoxelModel& m) { m.SetVoxel(2, 1, 2, kMarker); }, {2, 1, 2}, {2, 2, 2, 2}},
        {"a yard with no interior",
         [](VoxelModel& m) {
             // Takes away walls, roof and interior and leaves the floor layer. The marker has to
             // be set afterwards or this loop would erase it. With open cells all round, the outer
             // cell is the neighbour on the -X side, (1, 2).
             for (int z = 0; z < 7; ++z)
                 for (int x = 0; x < 7; ++x)
                     for (int y = 1; y < 4; ++y) m.SetVoxel(x, y, z, 0);
             m.SetVoxel(2, 1, 2, kMarker);
         },
         {2, 1, 2},
         {2, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pack pack;
        VoxelModel model = Hut();
        c.shape(model);
        pack.Model("hut.vox", model);
        pack.List(Entry("cabana", ""));
        std::vector<PrefabStructure> list;
        std::vector<std::string> problems;
        ASSERT_TRUE(pack.Load(list, problems));
        ASSERT_EQ(list.size(), 1u);
        ASSERT_EQ(list[0].markers.size(), 1u);
        ASSERT_EQ(list[0].doors.size(), 1u);
        EXPECT_EQ(list[0].markers[0].x, c.marker.x);
        EXPECT_EQ(list[0].markers[0].y, c.marker.y);
        EXPECT_EQ(list[0].markers[0].z, c.marker.z);
        const StructureDoor& d = list[0].doors[0];
        EXPECT_EQ(d.innerX, c.door.innerX);
        EXPECT_EQ(d.innerZ, c.door.innerZ);
        EXPECT_EQ(d.outerX, c.door.outerX);
        EXPECT_EQ(d.outerZ, c.door.outerZ);
    }
}

// A 9 x 7 x 9 room on a two-layer floor: the automatic spots come after the file's point,
// in their order and within their caps, each with a wall behind it, and the floor and wall
// spots keep clear of the door.
TEST(PrefabStructureSpots, AutomaticSpotsFollowTheFilePoints)
{
    VoxelModel m;
    m.Allocate(9, 7, 9, kStructureMaxSide);
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 7; ++y) {
                // Stone at heights 0, 1 and 6 leaves an interior from 2 to 5, with x and z from 1
                // to 7.
                const bool shell = y <= 1 || y == 6 || x == 0 || z == 0 || x == 8 || z == 8;
                m.SetVoxel(x, y, z, shell ? kStoneVoxel : kAirInside);
            }
    m.SetVoxel(4, 2, 1, kMarker);
    m.SetVoxel(4, 2, 0, 0);
    m.SetVoxel(4, 3, 0, 0);
    Pack pack;
    pack.Model("sala.vox", m);
    pack.List(Entry("sala", "\"puntos\":[{\"tipo\":\"cama\",\"x\":7,\"y\":2,\"z\":7}]", "sala.vox") + "," +
              Entry("sala_vacia", "", "sala.vox"));
    std::vector<PrefabStructure> list;
    std::vector<std::string> problems;
    ASSERT_TRUE(pack.Load(list, problems));
    ASSERT_EQ(list.size(), 2u);
    // Same model, but no points in the entry: the room alone does not bring automatic spots.
    EXPECT_TRUE(list[1].points.empty());
    const PrefabStructure& s = list[0];
    ASSERT_EQ(s.doors.size(), 1u);
    EXPECT_EQ(s.doors[0].innerX, 4);
    EXPECT_EQ(s.doors[0].innerZ, 1);
    EXPECT_EQ(s.doors[0].outerZ, 0);
    ASSERT_GT(s.points.size(), 1u);
    EXPECT_EQ(s.points[0].kind, "cama");
    int counts[3] = {0, 0, 0};
    const char* order[3] = {"cuadro_auto", "suelo_auto", "pared_auto"};
    // The stage only moves forward. A kind that comes after a later group, or is unknown, runs it
    // up to 3 and fails the assert.
    int stage = 0;
    for (std::size_t i = 1; i < s.points.size(); ++i) {
        const StructurePoint& p = s.points[i];
        while (stage < 3 && p.kind != order[stage]) ++stage;
        ASSERT_LT(stage, 3) << p.kind << " out of order";
        ++counts[stage];
        const FacingVectors& f = kFacingVectors[p.facing];
        // The facing points into the room, so one step against it must hit the stone wall. For a
        // spot at x 1 facing +X that is the cell at x 0.
        EXPECT_EQ(m.VoxelAt(p.x - f.frontX, p.y, p.z - f.frontZ), kStoneVoxel) << p.kind;
        EXPECT_EQ(m.VoxelAt(p.x, p.y, p.z), kAirInside) << p.kind;
        // Paintings may hang beside the door; the other two kinds must stay out of x 3 to 5 with z
        // up to 2.
        if (stage > 0) {
            EXPECT_FALSE(std::abs(p.x - 4) <= 1 && p.z <= 2) << p.kind << " by the door";
        }
        if (stage == 1) {
            // The first layer above the two stone floor layers.
            EXPECT_EQ(p.y, 2);
        }
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_LE(counts[0], kMaxPaintingSpots);
    EXPECT_GT(counts[1], 0);
    EXPECT_LE(counts[1], kMaxFloorSpots);
    // Wall spots have only an upper limit here; none at all is accepted too.
    EXPECT_LE(counts[2], kMaxWallSpots);
}

}  // namespace
