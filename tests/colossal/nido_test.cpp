// The nido: which sites its test takes, where its planner puts the rooms, doors and entrance,
// what the wind does round the tower, the names of its places, and what the carver leaves in
// the chamber, on the tower's top, at its edges and above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/nido.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// The hand-made plans stand away from zero and at different x and z, so swapping the axes or
// forgetting to add the origin gives a wrong block instead of passing by chance.
constexpr std::int32_t kOriginX = 1000;
constexpr std::int32_t kOriginZ = 2000;

// A coast drawn by hand: sea at height 40 everywhere but the site and the listed columns.
struct Coast {
    // These four fields shape only the column at (0, 0), which is where the site test places its
    // candidate. siteSecond is returned as baseBiome.
    std::int32_t site = 40;
    BiomeId siteBiome = biome::kOcean;
    BiomeId siteSecond = biome::kOcean;
    float siteTrench = 0.0f;
    // The cases fill this by position: x, z, height, then river and trench, both zero if left out.
    // The river value is returned as the sample's water.
    struct Column {
        std::int32_t x, z, height;
        float river = 0.0f;
        float trench = 0.0f;
    };
    std::vector<Column> columns;

    // Stands in for the generator's sampler. It starts from plain sea, applies the site fields,
    // then lets listed columns override height, water and trench but not the biome. The loop does
    // not stop at a match, so the last of two entries for one cell wins.
    ColumnSample operator()(std::int32_t x, std::int32_t z) const
    {
        ColumnSample c;
        c.height = 40;
        c.biome = biome::kOcean;
        c.baseBiome = biome::kOcean;
        if (x == 0 && z == 0) {
            c.height = site;
            c.biome = siteBiome;
            c.baseBiome = siteSecond;
            c.trench = siteTrench;
        }
        for (const Column& column : columns)
            if (column.x == x && column.z == z) {
                c.height = column.height;
                c.water = column.river;
                c.trench = column.trench;
            }
        return c;
    }
};

// The biome list is a bit mask holding ocean alone, which is why a desert site passes only when
// its second biome is ocean. The block theme is left at its defaults, and the carver tests compare
// against those same defaults.
ColossalDefinition NidoDefinition()
{
    ColossalDefinition d;
    d.id = "nido";
    d.shape = kShapeNido;
    d.site = kSiteBioma;
    d.priority = 17;
    d.footprintRadius = 150;
    d.biomes = std::uint64_t{1} << biome::kOcean;
    return d;
}

// The distance and facing matter only where passes is true; failing rows hold zeros that are never
// compared.
struct SiteCase {
    const char* what;
    Coast coast;
    bool passes;
    std::int32_t distance;
    std::uint8_t facing;
};

TEST(NidoSite, TakesShallowSeaOffTheNearestCliffWithSeaBehind)
{
    // A cliff 48 blocks toward -x, which is facing 0. The other rows show the rest of the
    // numbering: -z is 1 and +z is 3, leaving 2 for +x. In the tie at 96, facing 1 therefore beats
    // facing 2, while a cliff at 60 toward +z beats one at 100 toward -x. Most rows change one
    // thing from this coast, so a failure points at one rule.
    const Coast::Column west48{-48, 0, 70};
    const std::vector<SiteCase> cases = {
        {"site at 60", {60, biome::kOcean, biome::kOcean, 0.0f, {west48}}, true, 48, 0},
        {"site at 24", {24, biome::kOcean, biome::kOcean, 0.0f, {west48}}, true, 48, 0},
        {"site at 61", {61, biome::kOcean, biome::kOcean, 0.0f, {west48}}, false, 0, 0},
        {"site at 23", {23, biome::kOcean, biome::kOcean, 0.0f, {west48}}, false, 0, 0},
        {"a second biome of the list will do", {40, biome::kDesert, biome::kOcean, 0.0f, {west48}}, true, 48, 0},
        {"no biome of the list", {40, biome::kDesert, biome::kPlains, 0.0f, {west48}}, false, 0, 0},
        {"a trench at the site", {40, biome::kOcean, biome::kOcean, 0.5f, {west48}}, false, 0, 0},
        {"high ground at 140 is found", {40, biome::kOcean, biome::kOcean, 0.0f, {{0, 140, 66}}}, true, 140, 3},
        {"high ground at 144 is not", {40, biome::kOcean, biome::kOcean, 0.0f, {{0, 144, 66}}}, false, 0, 0},
        {"sea behind at 63 is searched", {40, biome::kOcean, biome::kOcean, 0.0f, {west48, {70, 0, 63}}}, true, 48, 0},
        {"land behind at 64 is not", {40, biome::kOcean, biome::kOcean, 0.0f, {west48, {70, 0, 64}}}, false, 0, 0},
        {"a tie keeps the earlier direction",
         {40, biome::kOcean, biome::kOcean, 0.0f, {{96, 0, 70}, {0, -96, 70}}}, true, 96, 1},
        {"a nearer later direction wins",
         {40, biome::kOcean, biome::kOcean, 0.0f, {{-100, 0, 70}, {0, 60, 70}}}, true, 60, 3},
        {"a river on the high ground does not count",
         {40, biome::kOcean, biome::kOcean, 0.0f, {{-48, 0, 70, 0.6f}, {-52, 0, 70}}}, true, 52, 0},
        {"a trench on the way ends that direction",
         {40, biome::kOcean, biome::kOcean, 0.0f, {{-48, 0, 40, 0.0f, 1.0f}, {-52, 0, 70}}}, false, 0, 0},
    };
    const ColossalDefinition definition = NidoDefinition();
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither -1 nor 9 can be a real answer, so finding them intact after a failed test proves
        // that nothing was written.
        std::int32_t distance = -1;
        std::uint8_t facing = 9;
        EXPECT_EQ(TestNidoSiteWith(c.coast, definition, 0, 0, &distance, &facing), c.passes);
        EXPECT_TRUE(TestNidoSiteWith(c.coast, definition, 0, 0, nullptr, nullptr) == c.passes) << "outputs are optional";
        if (c.passes) {
            EXPECT_EQ(distance, c.distance);
            EXPECT_EQ(facing, c.facing);
        } else {
            EXPECT_EQ(distance, -1) << "a failed test writes nothing";
            EXPECT_EQ(facing, 9);
        }
    }
}

// Takes the first definition with the nido shape. The fallback is static so that the returned
// reference outlives the call, and it has the same priority 17 and radius 150 that the plan test
// expects.
const ColossalDefinition& ShippedNido()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeNido)
            return d;
    static const ColossalDefinition fallback = NidoDefinition();
    return fallback;
}

// A site of the shipped definition that the siting search found for this seed, facing 1.
constexpr std::int32_t kSeed = 20261220;
// The site holds only for this seed and the shipped definition. The plan test first asserts that
// the site test still accepts it, so a terrain change fails there and not in the many position
// checks after it.
constexpr std::int32_t kSiteX = -3129;
constexpr std::int32_t kSiteZ = -10182;

TEST(NidoPlan, RoomsDoorsMenhirsAndEntranceLieWhereTheRestOfTheGameLooks)
{
    WorldGenerator generator(kSeed);
    const ColossalDefinition& definition = ShippedNido();
    std::int32_t distance = 0;
    std::uint8_t facing = 0;
    // Supplies the distance and facing measured from the real terrain. Both are reused below, for
    // the cliff offset and for finding the high ground.
    ASSERT_TRUE(TestNidoSite(generator, definition, kSiteX, kSiteZ, &distance, &facing));
    const std::shared_ptr<const DungeonPlan> made = PlanNido(generator, definition, -1, -2, kSiteX, kSiteZ);
    ASSERT_NE(made, nullptr);
    const DungeonPlan& plan = *made;
    const ColossalPlan& frame = *plan.colossal;
    ASSERT_EQ(frame.facing, 1) << "the cliff's direction";
    // Checked before the std::get that follows, which would throw if the variant held another
    // shape's fields.
    ASSERT_NE(std::get_if<NidoFields>(&frame.shapeFields), nullptr);
    // The cliff lies on the local -u side, hence the negative sign: a cliff 80 blocks away is
    // stored as -80, the value most of the hand-made plans use.
    EXPECT_EQ(std::get<NidoFields>(frame.shapeFields).cliffOffset, -distance);
    EXPECT_EQ(frame.baseY, generator.SampleColumn(kSiteX, kSiteZ).height);
    EXPECT_EQ(plan.siteKey, ColossalStructureKey(-1, -2, 17));
    // These are world offsets and hold only for facing 1, where the cliff lies toward -z; the
    // entrance is thus 31 blocks out on the cliff's side.
    EXPECT_EQ(plan.entranceX - kSiteX, -3) << "with facing 1 the entrance lies at (-3, -31)";
    EXPECT_EQ(plan.entranceZ - kSiteZ, -31);
    EXPECT_EQ(plan.entranceY, 66);
    EXPECT_EQ(plan.minX, kSiteX - 150);
    EXPECT_EQ(plan.maxZ, kSiteZ + 150);
    // The lower bound follows the sea bed at the site, while the top and the room heights below
    // are fixed world heights.
    EXPECT_EQ(plan.minY, frame.baseY - 4);
    EXPECT_EQ(plan.maxY, 270);

    ASSERT_EQ(plan.rooms.size(), 3u);
    const int kinds[] = {kRoomOrdinary, kRoomBoss, kRoomTreasure};
    // World heights, in the order echo cave, nest, treasure chamber. The boss room is above the
    // chamber, not below it: its floor is at 215 and the chamber spans 197 to 206.
    const std::int32_t bottoms[] = {135, 215, 197};
    const std::int32_t tops[] = {146, 240, 206};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.rooms[i].kind, kinds[i]) << i;
        EXPECT_EQ(plan.rooms[i].minY, bottoms[i]) << i;
        EXPECT_EQ(plan.rooms[i].maxY, tops[i]) << i;
    }
    EXPECT_EQ(plan.keyRoom, 0) << "the echo cave holds the key";
    const DungeonRoom& vault = plan.rooms[2];
    // Two opposite corners of the chamber, u 8 to 22 and v -7 to 7. Turning them by the facing can
    // swap which one has the smaller x or z, so the bounds take the min and max.
    const ColumnCell a = frame.LocalToWorld(8, -7);
    const ColumnCell b = frame.LocalToWorld(22, 7);
    EXPECT_EQ(vault.minX, std::min(a.x, b.x));
    EXPECT_EQ(vault.maxZ, std::max(a.z, b.z) + 1);
    EXPECT_EQ(plan.isColossal, 1);
    // The room's maxX and maxZ are one past the last cell, but the vault box includes its last
    // cell, hence the two subtractions. The vertical bounds are the same in both, 197 and 206.
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{vault.minX, 197, vault.minZ, vault.maxX - 1, 206,
                                                            vault.maxZ - 1}));

    ASSERT_EQ(plan.doors.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The doors stand at local u 4 and 6, outside the chamber that starts at u 8, yet both
        // belong to room 2. Door 0, at u 4, is the one listed in bossDoors and the one the carver
        // fills with the locked gate.
        const ColumnCell cell = frame.LocalToWorld(i == 0 ? 4 : 6, 0);
        EXPECT_EQ(plan.doors[i].x, cell.x);
        EXPECT_EQ(plan.doors[i].z, cell.z);
        EXPECT_EQ(plan.doors[i].y, 197);
        EXPECT_EQ(plan.doors[i].axis, 1);
        EXPECT_EQ(plan.doors[i].room, 2);
    }
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    ASSERT_EQ(plan.pieces.size(), 3u);
    // The second and third heights equal the floors of the echo cave and the nest, so moving
    // either room means moving its menhir.
    const std::int32_t menhirHeights[] = {67, 135, 215};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(plan.pieces[i].name, "travel_menhir");
        EXPECT_EQ(plan.pieces[i].y, menhirHeights[i]) << i;
    }

    // On the high ground itself the test fails, and so does the planner.
    const std::int32_t landX = kSiteX - (facing == 0 ? distance : facing == 2 ? -distance : 0);
    const std::int32_t landZ = kSiteZ - (facing == 1 ? distance : facing == 3 ? -distance : 0);
    // Height 65 or more is above the 60 that the site test allows, so the planner must return null
    // here.
    ASSERT_GE(generator.SampleColumn(landX, landZ).height, 65);
    EXPECT_EQ(PlanNido(generator, definition, -1, -2, landX, landZ), nullptr);
}

// A nido plan made by hand over the sea, as the carver and the queries see one.
struct HandNido {
    // Initialised before the constructor body runs, which needs it to begin the plan and again to
    // set the footprint.
    ColossalDefinition definition = NidoDefinition();
    std::shared_ptr<DungeonPlan> plan;

    HandNido(std::uint8_t facing, std::int32_t cliffOffset, std::int32_t keyRoom = 0)
    {
        const ColossalPlanDraft draft = BeginColossalPlan(definition, 0, 0, kOriginX, kOriginZ, facing);
        draft.colossal->baseY = 40;
        // Emplacing makes NidoFields the variant's active alternative before anything reads it,
        // and returns the new fields so that the offset can be set at once.
        draft.colossal->shapeFields.emplace<NidoFields>().cliffOffset = cliffOffset;
        plan = draft.plan;
        SetColossalFootprint(*plan, definition, kOriginX, kOriginZ);
        plan->keyRoom = keyRoom;
    }
    // Copying is off, so a plan and the definition it was begun from stay together in one object.
    HandNido(const HandNido&) = delete;
    const ColossalPlan& Frame() const { return *plan->colossal; }
    // Arguments run u, h, v, with the height in the middle. The height is relative to sea level at
    // 64: At(-30, 10, 0) has world y 74.
    Vector3 At(float u, float h, float v) const
    {
        const auto p = LocalPointToWorld(Frame(), u, v);
        return Vector3(p[0], h + 64.0f, p[1]);
    }
};

struct WindCase {
    float u, h, v;
    float time;
    bool inside;
    std::uint8_t warning;
    std::uint8_t gust;
};

TEST(NidoWind, GustsBlowOutwardOnTheCliffSideOnAnEightSecondCycle)
{
    const HandNido nido(2, -80);
    // Within the eight seconds, 5.5 warns, 6.0 blows and 7.5 is calm again; 13.0 is 5.0 of the
    // second round and warns. At 6.0 the gust is felt at u -30 but not at u 30, nor at height 1,
    // nor out at -120, though all of these count as inside. Inside ends just past 120 out and just
    // below height -5.
    const std::vector<WindCase> cases = {
        {-30, 10, 0, 6.0f, true, 0, 1},  {-30, 10, 0, 7.5f, true, 0, 0},  {-30, 10, 0, 13.0f, true, 1, 0},
        {-30, 10, 0, 5.5f, true, 1, 0},  {30, 10, 0, 6.0f, true, 0, 0},   {-120, 10, 0, 6.0f, true, 0, 0},
        {-120.5f, 10, 0, 6.0f, false, 0, 0}, {0, -5, 0, 6.0f, true, 0, 0}, {0, -5.1f, 0, 6.0f, false, 0, 0},
        {-30, 1, 0, 6.0f, true, 0, 0},
    };
    for (const WindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " " << c.h << " " << c.time);
        NidoWind wind;
        // A stale gust shows that the query overwrites its output even when it answers false.
        wind.gust = 7;
        EXPECT_EQ(QueryNidoWind(*nido.plan, nido.At(c.u, c.h, c.v), c.time, wind), c.inside);
        EXPECT_EQ(wind.inside, c.inside ? 1 : 0);
        EXPECT_EQ(wind.warning, c.warning);
        EXPECT_EQ(wind.gust, c.gust);
    }
    NidoWind wind;
    ASSERT_TRUE(QueryNidoWind(*nido.plan, nido.At(-30, 10, 0), 6.0f, wind));
    // Facing 2 turns local -x to world +x: the gust pushes east, away from the axis.
    EXPECT_NEAR(wind.pushX, 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(wind.pushY, 0.0f);
    EXPECT_NEAR(wind.pushZ, 0.0f, 1e-4f);

    // A plan without a colossal record must be turned away before its frame is read.
    DungeonPlan plain;
    EXPECT_FALSE(QueryNidoWind(plain, nido.At(-30, 10, 0), 6.0f, wind)) << "no colossal record";
}

TEST(NidoNames, EachPlaceByTheRuleThatHoldsFirst)
{
    const HandNido nido(3, -80);
    struct Case {
        float u, h, v;
        const char* name;
    };
    // Several rules can fit one point, so their order decides. At height 140 the name goes from
    // shaft to chamber to feather as u goes 0, 10, 44; at height 40 the side of the tower decides,
    // with -28 on the windy cliff side.
    const Case cases[] = {
        {0, 155, 0, "El Nido"},
        {10, 140, 0, "La Cámara del Rayo"},
        {0, 140, 0, "El pozo del Nido"},
        {44, 140, 0, "La Pluma Caída"},
        {44, 120, 0, "La Aguja"},
        {28, 120, 0, "El Costillar"},
        {0, 75, 0, "La Cueva del Eco"},
        {-28, 40, 0, "Las Cornisas · la cara del viento"},
        {28, 40, 0, "Las Cornisas"},
        {-60, 1, 0, "La Escollera"},
    };
    for (const Case& c : cases) {
        const Vector3 p = nido.At(c.u, c.h, c.v);
        EXPECT_STREQ(NidoRoomName(*nido.plan, p.x, p.y, p.z), c.name) << c.u << " " << c.h;
    }
    EXPECT_STREQ(NidoRoomName(DungeonPlan{}, 0.0f, 0.0f, 0.0f), "");

    ColossalSectionSlotPairs slots;
    NidoSectionSlots(*nido.plan, slots);
    // Both ends are inclusive, so {20, 20} is a single slot. With sections 32 high and slot 14
    // starting at y 0, slot 20 spans 192 to 223 and holds the whole chamber, 197 to 206.
    const std::array<std::array<std::int32_t, 2>, 4> expected = {{{15, 16}, {16, 19}, {20, 21}, {20, 20}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, expected[i][0]) << i;
        EXPECT_EQ(slots.pairs[i].last, expected[i][1]) << i;
    }
}

// The block the carver leaves at local cell (u, v), world height y, in a column of air over a
// sea bed at `surface`.
BlockId CarvedAt(const HandNido& nido, std::int32_t u, std::int32_t v, std::int32_t y, std::int32_t surface = 40)
{
    // Every call carves a new column, so probes do not affect each other. Its filler is air, so an
    // air result may mean cleared or never touched. Unlike HandNido::At, the height here is
    // already a world y.
    WorldGenerator generator(kSeed);
    const ColumnCell cell = nido.Frame().LocalToWorld(u, v);
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    ShapeTestColumn column(chunk[0], chunk[1], blocks::kAir, surface);
    CarveNido(generator, *nido.plan, column.cx, column.cz, column.sections, kCarveLowestY, kCarveTopY,
              column.heights.data());
    return column.At(cell, y);
}

TEST(NidoCarver, TheTreasureChamberHoldsThreeChestsBehindTheGateAndBars)
{
    const HandNido nido(3, -80);
    for (std::int32_t u = 12; u <= 19; ++u) {
        // Chests stand on every other cell and stop at 17. Comparing the two booleans also fails
        // on a chest at 12, 14, 16, 18 or 19.
        const bool chest = u == 13 || u == 15 || u == 17;
        EXPECT_EQ(CarvedAt(nido, u, -4, 197) == blocks::kChest, chest) << "chest row, local x " << u;
    }
    for (std::int32_t y = 197; y <= 200; ++y) {
        EXPECT_EQ(CarvedAt(nido, 4, 0, y), blocks::kLockedGate) << y;
        EXPECT_EQ(CarvedAt(nido, 6, 0, y), blocks::kIronBars) << y;
        EXPECT_EQ(CarvedAt(nido, 5, 0, y), blocks::kAir) << y;
    }
    // A keyRoom of -1 means there is no key to find, so the carver must leave the gate's cell open
    // or the chamber could not be entered.
    const HandNido keyless(3, -80, -1);
    EXPECT_EQ(CarvedAt(keyless, 4, 0, 198), blocks::kAir) << "no key room, no gate";
    EXPECT_EQ(CarvedAt(nido, -1, 0, 205), blocks::kLadder) << "the ladder up the shaft";
}

TEST(NidoCarver, TheTowerTopIsGrassUnderTheNestFloor)
{
    const HandNido nido(1, -80);
    EXPECT_EQ(CarvedAt(nido, 5, 5, 212), blocks::kGrass);
    EXPECT_EQ(CarvedAt(nido, 5, 5, 213), blocks::kGrass);
    // One block under the nest room's floor height of 215. The floor mixes three theme blocks, so
    // any of them passes; the band at 150 is treated the same way with two.
    const BlockId floor = CarvedAt(nido, 5, 5, 214);
    const ColossalTheme& theme = nido.definition.blocks;
    EXPECT_TRUE(floor == theme.marble || floor == theme.marbleDark || floor == theme.straw) << floor;
    const BlockId band = CarvedAt(nido, 5, 5, 150);
    EXPECT_TRUE(band == theme.work || band == theme.trim) << "the tower's bands below: " << band;
}

TEST(NidoCarver, TheCausewayKeepsToItsSquareAndTheCloudsToTheirHeights)
{
    // A cliff 143 out sends the causeway past the carved square's edge at 148.
    const HandNido nido(0, -143);
    // Local x -148 is the last column carved and -149 the first left alone, although the cliff
    // offset alone would carry the causeway further. Over a surface at 60 it has sand at 66 on top
    // of work blocks at 63.
    EXPECT_EQ(CarvedAt(nido, -148, 0, 66, 60), nido.definition.blocks.sand);
    EXPECT_EQ(CarvedAt(nido, -148, 0, 63, 60), nido.definition.blocks.work);
    EXPECT_EQ(CarvedAt(nido, -149, 0, 66, 60), blocks::kAir);
    EXPECT_EQ(CarvedAt(nido, -100, 0, 66, 66), blocks::kAir) << "a surface at 66 leaves nothing to fill";

    WorldGenerator generator(kSeed);
    const ColumnCell cloud = nido.Frame().LocalToWorld(-60, -10);
    const auto chunk = ShapeTestColumn::ChunkOf(cloud);
    ShapeTestColumn high(chunk[0], chunk[1], blocks::kAir, 40);
    // Starts the carve at 272, one above the highest y scanned for cloud below. The carver must
    // respect this lower limit, so a column that began as air has to stay empty.
    CarveNido(generator, *nido.plan, high.cx, high.cz, high.sections, 272, kCarveTopY, high.heights.data());
    for (const auto& section : high.owned)
        EXPECT_EQ(section->nonAirCount, 0) << "nothing above the clouds' top";

    ShapeTestColumn whole(chunk[0], chunk[1], blocks::kAir, 40);
    CarveNido(generator, *nido.plan, whole.cx, whole.cz, whole.sections, kCarveLowestY, kCarveTopY,
              whole.heights.data());
    std::int32_t wind = 0;
    for (std::int32_t y = 239; y <= 271; ++y)
        wind += whole.At(cloud, y) == nido.definition.blocks.wind ? 1 : 0;
    // Asks only for some wind block between 239 and 271, so the cloud's shape may change without
    // failing this.
    EXPECT_GT(wind, 0) << "the cloud's own column holds cloud";
    // A second carve changes nothing, and the sections count what they hold.
    std::vector<std::vector<BlockId>> before;
    for (const auto& section : whole.owned)
        before.emplace_back(section->blocks.begin(), section->blocks.end());
    // The second carve runs over the first one's output. A rule that reads the blocks already
    // present, or adds to the non-air count without looking at what it replaces, would show up
    // here.
    CarveNido(generator, *nido.plan, whole.cx, whole.cz, whole.sections, kCarveLowestY, kCarveTopY,
              whole.heights.data());
    for (std::size_t s = 0; s < whole.owned.size(); ++s) {
        const auto& blocksNow = whole.owned[s]->blocks;
        EXPECT_TRUE(std::equal(blocksNow.begin(), blocksNow.end(), before[s].begin())) << s;
        // Air is block id 0, so this recounts the section from its blocks. The carver has to
        // update nonAirCount with each write, or the stored number drifts from this one.
        const auto solid = std::count_if(blocksNow.begin(), blocksNow.end(), [](BlockId b) { return b != 0; });
        EXPECT_EQ(whole.owned[s]->nonAirCount, solid) << s;
    }
}

}  // namespace
