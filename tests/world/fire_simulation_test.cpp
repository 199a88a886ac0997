/*
 * Runs the fire simulation on small hand-built worlds and checks how fires start, spread, wait and
 * end. Tests place blocks directly and then either enter a burning cell by hand, report an edit
 * through NotifyChanges or call TryIgnite. Update then moves time on in frames of 0.25 s, with a
 * fire step at every second one, and adds what it writes to a list of changes. Chances are
 * measured over many seeded trials, so the results are the same on every run.
 */
#include "world/fire_simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/log.h"
#include "world/fire_tables.h"
#include "support/environment_value.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

// The probe is read once per process; these tests want its lines.
const testing_support::EnvironmentValue kPhysicsProbe{"VELK_SONDA_FISICA", "1"};

// The middle of the 32 by 32 column (0, 0), so all neighbours used around it are loaded as well.
constexpr Vector3i kCentre{16, 10, 16};

Vector3i Plus(const Vector3i& p, std::int32_t dx, std::int32_t dy, std::int32_t dz)
{
    return {p.x + dx, p.y + dy, p.z + dz};
}

BlockId At(const World& world, const Vector3i& p) { return world.GetBlock(p.x, p.y, p.z); }

void Put(World& world, const Vector3i& p, BlockId id) { PutBlock(world, p.x, p.y, p.z, id); }

// One loaded, ready column (0, 0) of air with a stone floor at y 9 under the centre.
void MakeLoadedColumn(World& world)
{
    AddColumn(world, 0, 0, nullptr);
    Put(world, Plus(kCentre, 0, -1, 0), blocks::kStone);
}

// Runs frames of 0.25 s, two per fire step.
void RunSteps(FireSimulation& fire, World& world, int steps, float rain, std::vector<BlockChange>& changes)
{
    // Passes true for the host and no bodies, so nothing here searches around players for fires.
    for (int i = 0; i < 2 * steps; ++i) Update(fire, 0.25f, world, true, rain, {}, changes);
}

// Sets the block and the burning entry together, since the two have to agree for a fire to burn.
// It goes around ignition, so no random time is drawn and the given cell counts as it stands.
void Burn(FireSimulation& fire, World& world, const Vector3i& p, const FireCell& cell)
{
    Put(world, p, blocks::kFire);
    fire.burning[MakeCellKey(p)] = cell;
}

// A generator whose only settlement is one village piece at (0, 0).
class VillageSource : public world_testing::FakeColumnSource {
public:
    VillageSource()
    {
        sample = [](std::int32_t, std::int32_t) { return TerrainSample{}; };
        fill = [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; };
    }
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        StructurePlacement piece;
        piece.width = 8;
        piece.depth = 8;
        out.push_back(piece);
    }
};

// The expected values are products: 0.3 for grass at the side, doubled upward and halved downward,
// times the share of generations left, times a quarter in strong rain. Generation 12 of 24 gives
// 0.3 * 0.5 = 0.15, and generation 24 gives 0.
TEST(FireSimulation, SpreadChanceFollowsTheTableTheFalloffTheDirectionAndTheRain)
{
    struct Case {
        const char* name;
        Vector3i offset;
        std::uint8_t generation;
        float rain;
        float expected;
    };
    const Case cases[] = {
        {"side", {1, 0, 0}, 0, 0.0f, 0.3f},
        {"other side", {0, 0, -1}, 0, 0.0f, 0.3f},
        {"above", {0, 1, 0}, 0, 0.0f, 0.6f},
        {"below", {0, -1, 0}, 0, 0.0f, 0.15f},
        {"half way down the generations", {1, 0, 0}, 12, 0.0f, 0.15f},
        {"rained on", {-1, 0, 0}, 0, 1.0f, 0.075f},
        {"light rain does not damp", {-1, 0, 0}, 0, 0.2f, 0.3f},
        {"last generation never spreads", {1, 0, 0}, 24, 0.0f, 0.0f},
    };
    constexpr int kTrials = 1000;
    for (const Case& c : cases) {
        int lit = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            World world;
            AddColumn(world, 0, 0, nullptr);
            const Vector3i target = Plus(kCentre, c.offset.x, c.offset.y, c.offset.z);
            Put(world, target, blocks::kTallGrass);
            FireSimulation fire;
            // Every trial gets its own seed from its number, which keeps the measured share the
            // same from run to run. Setting the lowest bit keeps the state from being zero.
            fire.rng.state = HashCoordinates(trial, 7, 3, 0x5EEDu) | 1u;
            // Eight seconds outlast the single step of 0.5 s, so the source can't burn out before
            // it has had its try.
            Burn(fire, world, kCentre, FireCell{8.0f, c.generation, 0, 1});
            std::vector<BlockChange> changes;
            RunSteps(fire, world, 1, c.rain, changes);
            if (At(world, target) == blocks::kFire) {
                ++lit;
                // A new fire is one generation older than the one that lit it, which is how
                // spreading dies down.
                EXPECT_EQ(fire.burning.at(MakeCellKey(target)).generation, c.generation + 1) << c.name;
                EXPECT_EQ(changes.back(), (BlockChange{target.x, target.y, target.z, blocks::kFire})) << c.name;
            }
        }
        // With 1000 trials a chance of 0.3 has a standard deviation of about 0.0145, so 0.045
        // allows for roughly three of them.
        EXPECT_NEAR(static_cast<double>(lit) / kTrials, c.expected, 0.045) << c.name;
    }
}

TEST(FireSimulation, LavaSetsFlammableNeighboursAlightButNotTheBlockBelow)
{
    constexpr int kTrials = 2000;
    int litSides = 0;
    int litBelow = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        World world;
        AddColumn(world, 0, 0, nullptr);
        Put(world, kCentre, blocks::kMagma);
        for (const Vector3i& d : {Vector3i{1, 0, 0}, Vector3i{-1, 0, 0}, Vector3i{0, 0, 1}, Vector3i{0, 0, -1},
                                  Vector3i{0, 1, 0}, Vector3i{0, -1, 0}})
            Put(world, Plus(kCentre, d.x, d.y, d.z), blocks::kPlanks);
        FireSimulation fire;
        fire.rng.state = HashCoordinates(trial, 1, 2, 0x1A7Au) | 1u;
        // The same cell is given twice and must be queued once, or it would get two tries in one
        // step.
        const std::vector<Vector3i> lava = {kCentre, kCentre};
        QueueLavaCells(fire, lava);
        ASSERT_EQ(fire.lavaChecks.size(), 1u);
        std::vector<BlockChange> changes;
        RunSteps(fire, world, 1, 0.0f, changes);
        // The list and the set that guards against duplicates are emptied together. A key left in
        // the set would block that cell from being queued again.
        EXPECT_TRUE(fire.lavaChecks.empty() && fire.lavaChecked.empty());
        EXPECT_EQ(fire.litByLava, changes.size());
        for (const BlockChange& change : changes) {
            EXPECT_EQ(change.id, blocks::kFire);
            ++(change.y < kCentre.y ? litBelow : litSides);
        }
    }
    EXPECT_EQ(litBelow, 0);
    // Five of the six neighbours can catch fire, so there are 10000 tries. The tolerance of 0.012
    // is about five standard deviations at a chance of 0.06.
    EXPECT_NEAR(static_cast<double>(litSides) / (5.0 * kTrials), 0.06, 0.012);
}

TEST(FireSimulation, TheSameFieldBurnsTheSameWayEveryTime)
{
    const auto burn = [] {
        World world;
        AddColumn(world, 0, 0, nullptr);
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x) PutBlock(world, x, kCentre.y, z, blocks::kTallGrass);
        FireSimulation fire;
        // The run depends on this fixed starting seed; the test sets none of its own.
        EXPECT_EQ(fire.rng.state, kFireRandomSeed);
        Put(world, kCentre, blocks::kFire);
        const std::vector<Vector3i> lit = {kCentre};
        NotifyChanges(fire, lit, world);
        std::vector<BlockChange> changes;
        RunSteps(fire, world, 20, 0.0f, changes);
        return changes;
    };
    const std::vector<BlockChange> first = burn();
    // Makes sure the fire really spread, since two empty lists would be equal too. The comparison
    // after it covers the order of the changes as well as their content.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(burn(), first);
}

TEST(FireSimulation, HandLitFireInAVillageBurnsOutWithoutSpreading)
{
    // The pass without a village is the control: the same grass must burn there, which shows that
    // the protection and not the layout stops the fire.
    for (const bool inVillage : {false, true}) {
        World world;
        if (inVillage) world.generator = std::make_unique<VillageSource>();
        AddColumn(world, 0, 0, nullptr);
        for (std::int32_t dz = -3; dz <= 3; ++dz)
            for (std::int32_t dx = -3; dx <= 3; ++dx) Put(world, Plus(kCentre, dx, 0, dz), blocks::kTallGrass);
        Put(world, kCentre, blocks::kFire);
        FireSimulation fire;
        const std::vector<Vector3i> lit = {kCentre};
        NotifyChanges(fire, lit, world);
        ASSERT_EQ(fire.burning.size(), 1u);
        EXPECT_EQ(fire.litByHand, 1u);
        // Read right after NotifyChanges, because any later log line would take its place at the
        // back.
        const std::string line = GetRecentLogLines().back();
        const std::string suffix = "fuego: prendido a mano en (16, 10, 16) (zona protegida: no se extenderá)";
        EXPECT_EQ(line.ends_with(suffix), inVillage) << line;
        EXPECT_TRUE(line.ends_with("fuego: prendido a mano en (16, 10, 16)") || inVillage) << line;

        std::vector<BlockChange> changes;
        // 24 steps of 0.5 s are 12 s, longer than the 9 s such a fire can last.
        RunSteps(fire, world, 24, 0.0f, changes);  // 12 s: the hand-lit fire (6 to 9 s) is gone
        EXPECT_EQ(At(world, kCentre), blocks::kAir);
        if (inVillage) {
            EXPECT_EQ(fire.litTotal, 1u);
            // Refusals are counted, which shows that the fire did try to spread and was turned
            // down.
            EXPECT_GT(fire.refusedProtected, 0u);
            EXPECT_EQ(fire.consumed, 1u);
            for (std::int32_t dz = -3; dz <= 3; ++dz)
                for (std::int32_t dx = -3; dx <= 3; ++dx) {
                    if (dx == 0 && dz == 0) continue;
                    EXPECT_EQ(At(world, Plus(kCentre, dx, 0, dz)), blocks::kTallGrass);
                }
        } else {
            EXPECT_GT(fire.litTotal, 5u);
            EXPECT_EQ(fire.refusedProtected, 0u);
        }
    }
}

TEST(FireSimulation, WaterBesideAFirePutsItOutAtTheNextStep)
{
    // Covers two sides, above and below; in the last case the water takes the place of the stone
    // floor.
    for (const Vector3i& offset : {Vector3i{1, 0, 0}, Vector3i{0, 0, -1}, Vector3i{0, 1, 0}, Vector3i{0, -1, 0}}) {
        World world;
        MakeLoadedColumn(world);
        Put(world, Plus(kCentre, offset.x, offset.y, offset.z), blocks::kWater);
        // The grass is two cells away and out of the fire's reach, so the single change expected
        // below is the fire going out.
        Put(world, Plus(kCentre, 2, 0, 0), blocks::kTallGrass);
        FireSimulation fire;
        Burn(fire, world, kCentre, FireCell{});
        std::vector<BlockChange> changes;
        RunSteps(fire, world, 1, 0.0f, changes);
        EXPECT_EQ(At(world, kCentre), blocks::kAir);
        EXPECT_EQ(fire.outByWater, 1u);
        EXPECT_TRUE(fire.burning.empty());
        EXPECT_FALSE(fire.visible.contains(MakeCellKey(kCentre)));
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], (BlockChange{kCentre.x, kCentre.y, kCentre.z, blocks::kAir}));
        ASSERT_EQ(fire.writtenPositions.size(), 1u);
        // The position is also listed apart from the change, so both lists have to be filled by
        // the same write.
        EXPECT_EQ(fire.writtenPositions[0], kCentre);
    }
}

// A step normally takes 0.5 s off the fire's time, so 6 s last 12 steps. Strong rain takes 2 s a
// step, which ends it after 3. A rain of 0.29 has no effect at all.
TEST(FireSimulation, RainShortensFiresUnderTheOpenSkyOnly)
{
    struct Case {
        const char* name;
        float rain;
        bool roof;
        std::uint8_t rainExposed;
        int stepsToDie;
        bool byRain;
    };
    const Case cases[] = {
        {"open sky, rain", 1.0f, false, 1, 3, true},   // 6 s at 2 s a step
        {"open sky, drizzle", 0.29f, false, 1, 12, false},
        {"under a roof", 1.0f, true, 1, 12, false},
        {"desert", 1.0f, false, 0, 12, false},
        {"dry", 0.0f, false, 1, 12, false},
    };
    for (const Case& c : cases) {
        World world;
        ChunkColumn& column = AddColumn(world, 0, 0, nullptr);
        if (c.roof) {
            for (std::int32_t z = 0; z < 32; ++z)
                for (std::int32_t x = 0; x < 32; ++x) PutBlock(world, x, kCentre.y + 3, z, blocks::kStone);
            // PutBlock leaves the stored column heights as they were, so they are computed again
            // here; the roof has to be in them to count as cover.
            ComputeColumnHeights(column);
        }
        FireSimulation fire;
        // Generation 24 keeps the fire from spreading, so the counters below describe this one
        // fire.
        Burn(fire, world, kCentre, FireCell{6.0f, 24, 0, c.rainExposed});
        std::vector<BlockChange> changes;
        // Stops one step short to show that the fire still burns, then runs the last step.
        // Together they fix the exact length of its life.
        RunSteps(fire, world, c.stepsToDie - 1, c.rain, changes);
        EXPECT_EQ(At(world, kCentre), blocks::kFire) << c.name;
        RunSteps(fire, world, 1, c.rain, changes);
        EXPECT_EQ(At(world, kCentre), blocks::kAir) << c.name;
        // A fire ends for one reason: put out by rain it must not count as consumed too.
        EXPECT_EQ(fire.outByRain, c.byRain ? 1u : 0u) << c.name;
        EXPECT_EQ(fire.consumed, c.byRain ? 0u : 1u) << c.name;
    }
}

TEST(FireSimulation, IgnitionTakesBurnTimeAndCharringFromTheBlockItReplaces)
{
    struct Case {
        BlockId id;
        bool lights;
        float minSeconds;
        float maxSeconds;
        std::uint8_t charring;
    };
    // Wood and bamboo burn for equally long, but just wood is marked to leave charred wood behind.
    // Air can be lit as well, while charred wood can't be lit again.
    const Case cases[] = {
        {blocks::kTallGrass, true, 3.0f, 6.0f, 0}, {blocks::kAir, true, 6.0f, 9.0f, 0},
        {6 /* wood */, true, 10.0f, 16.0f, 1},     {blocks::kBamboo, true, 10.0f, 16.0f, 0},
        {blocks::kPlanks, true, 6.0f, 10.0f, 0},   {7 /* leaves */, true, 3.0f, 6.0f, 0},
        {blocks::kStone, false, 0, 0, 0},          {blocks::kCharredWood, false, 0, 0, 0},
        {34 /* cactus */, false, 0, 0, 0},         {blocks::kWater, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (int trial = 0; trial < 20; ++trial) {
            World world;
            MakeLoadedColumn(world);
            Put(world, kCentre, c.id);
            FireSimulation fire;
            // Different seeds give different burn times, so the range is tested with 20 values for
            // each block.
            fire.rng.state = 0x1234567u + 977u * trial;
            std::vector<BlockChange> changes;
            const bool lit = TryIgnite(fire, world, kCentre, c.id, 3, changes);
            ASSERT_EQ(lit, c.lights) << int(c.id);
            if (!lit) {
                // A refused ignition must leave both the block and the list of changes as they
                // were.
                EXPECT_EQ(At(world, kCentre), c.id);
                EXPECT_TRUE(changes.empty());
                continue;
            }
            const FireCell& cell = fire.burning.at(MakeCellKey(kCentre));
            EXPECT_GE(cell.time, c.minSeconds) << int(c.id);
            EXPECT_LE(cell.time, c.maxSeconds) << int(c.id);
            EXPECT_EQ(cell.charring, c.charring) << int(c.id);
            // The generation passed in is stored unchanged; adding one is up to the code that
            // spreads the fire.
            EXPECT_EQ(cell.generation, 3);
            EXPECT_EQ(At(world, kCentre), blocks::kFire);
        }
    }
}

TEST(FireSimulation, ATrunkBurnsOutIntoCharredWood)
{
    World world;
    MakeLoadedColumn(world);
    Put(world, kCentre, 6);
    FireSimulation fire;
    std::vector<BlockChange> changes;
    ASSERT_TRUE(TryIgnite(fire, world, kCentre, 6, kFireNoSpreadGeneration, changes));
    // 32 steps are 16 s, the longest time wood can burn, so the trunk is done by the last step
    // whatever time was drawn.
    RunSteps(fire, world, 32, 0.0f, changes);
    EXPECT_EQ(At(world, kCentre), blocks::kCharredWood);
    EXPECT_EQ(fire.consumed, 1u);
}

TEST(FireSimulation, NoMoreThanTwentyFourNewFiresAStep)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x) PutBlock(world, x, kCentre.y, z, blocks::kTallGrass);
    FireSimulation fire;
    // 14 by 14 fires, two cells apart, make 196 with grass on all four sides. Far more than 24
    // cells would light in one step without the cap.
    for (std::int32_t z = 2; z < 30; z += 2)
        for (std::int32_t x = 2; x < 30; x += 2) Burn(fire, world, {x, kCentre.y, z}, FireCell{});
    const std::size_t before = fire.burning.size();
    std::vector<BlockChange> changes;
    RunSteps(fire, world, 1, 0.0f, changes);
    EXPECT_LE(fire.burning.size(), before + 24);
    EXPECT_EQ(fire.litThisStep, 24u);
    // The neighbours turned away by the cap are counted, which proves that it was reached.
    EXPECT_GT(fire.refusedCap, 0u);
}

TEST(FireSimulation, AFireWhoseNeighbourhoodUnloadsWaitsAndResumes)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    const Vector3i edge{31, 10, 16};  // its +x neighbour lies in column (1, 0), not loaded
    FireSimulation fire;
    Burn(fire, world, edge, FireCell{5.0f, 24, 0, 1});
    std::vector<BlockChange> changes;
    RunSteps(fire, world, 1, 0.0f, changes);
    // The fire moves from burning to dormant with its time kept, and its block stays in the world.
    // It must not try to spread into a column that isn't there.
    ASSERT_EQ(fire.dormant.size(), 1u);
    EXPECT_TRUE(fire.burning.empty());
    EXPECT_EQ(At(world, edge), blocks::kFire);

    AddColumn(world, 1, 0, nullptr);
    RunSteps(fire, world, 3, 0.0f, changes);  // the dormant list is looked at every 2 s
    EXPECT_TRUE(fire.dormant.empty());
    ASSERT_EQ(fire.burning.count(MakeCellKey(edge)), 1u);
    // The first step put it to sleep without using any time. Four steps in all make 2 s, when it
    // wakes and burns 0.5 s: 5.0 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(fire.burning.at(MakeCellKey(edge)).time, 4.5f);  // woken at 2 s, one step burned since
}

TEST(FireSimulation, OldFireBlocksAroundAPlayerAreAdoptedAndDieOut)
{
    World world;
    MakeLoadedColumn(world);
    Put(world, kCentre, blocks::kFire);
    Put(world, Plus(kCentre, 1, 0, 0), blocks::kTallGrass);
    FireSimulation fire;
    // Nothing reports this fire, so it can be found just by the search around bodies. The player
    // stands two cells away in x and in z.
    const std::vector<Vector3> bodies = {{18.5f, 10.0f, 14.5f}};
    std::vector<BlockChange> changes;
    // 16 frames are 4 s, enough for the search to find the block; the second run of 4 s is enough
    // for it to burn out.
    for (int i = 0; i < 16; ++i) Update(fire, 0.25f, world, true, 0.0f, bodies, changes);
    EXPECT_EQ(fire.oldFires, 1u);
    for (int i = 0; i < 16; ++i) Update(fire, 0.25f, world, true, 0.0f, bodies, changes);
    EXPECT_EQ(At(world, kCentre), blocks::kAir);
    EXPECT_EQ(At(world, Plus(kCentre, 1, 0, 0)), blocks::kTallGrass);
    // An adopted fire counts in oldFires and not as lit. The grass beside it survives, so adoption
    // doesn't let old fires spread.
    EXPECT_EQ(fire.litTotal, 0u);
}

TEST(FireSimulation, ReplacingAFireForgetsItAndFlammableBlocksBesideLavaAreQueued)
{
    World world;
    MakeLoadedColumn(world);
    FireSimulation fire;
    Burn(fire, world, kCentre, FireCell{});
    fire.visible.insert(MakeCellKey(kCentre));
    Put(world, kCentre, blocks::kPlanks);
    Put(world, Plus(kCentre, 0, 0, 1), blocks::kMagma);
    // The repeated position must not queue the lava a second time.
    const std::vector<Vector3i> edits = {kCentre, kCentre};
    NotifyChanges(fire, edits, world);
    EXPECT_TRUE(fire.burning.empty());
    EXPECT_TRUE(fire.visible.empty());
    ASSERT_EQ(fire.lavaChecks.size(), 1u);  // queued once
    // The planks were edited, but the key queued is that of the lava beside them, because the lava
    // is what lights its neighbours.
    EXPECT_EQ(fire.lavaChecks[0], MakeCellKey(Plus(kCentre, 0, 0, 1)));
}

TEST(FireSimulation, ExtinguishAllClearsEveryFireBlockAndCountsThem)
{
    World world;
    MakeLoadedColumn(world);
    FireSimulation fire;
    Burn(fire, world, kCentre, FireCell{});
    Burn(fire, world, Plus(kCentre, 3, 0, 0), FireCell{});
    // This entry is dropped without being counted: four entries go in, but three fire blocks are
    // cleared and reported.
    fire.burning[MakeCellKey(Plus(kCentre, 5, 0, 0))] = FireCell{};  // block already gone
    Put(world, Plus(kCentre, -3, 0, 0), blocks::kFire);
    // A dormant fire is not in the burning map, so it has to be cleared separately or its block
    // would stay.
    fire.dormant.emplace_back(MakeCellKey(Plus(kCentre, -3, 0, 0)), FireCell{});
    std::vector<BlockChange> changes;
    EXPECT_EQ(ExtinguishAll(fire, world, changes), 3u);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(fire.consumed, 3u);
    EXPECT_TRUE(fire.burning.empty() && fire.dormant.empty() && fire.visible.empty() && fire.remesh.empty());
    for (std::int32_t dx : {-3, 0, 3}) EXPECT_EQ(At(world, Plus(kCentre, dx, 0, 0)), blocks::kAir);
}

TEST(FireSimulation, CellKeysRoundTripNegativeAndExtremePositions)
{
    // Takes in both ends of the row range, -448 and 319, and of the horizontal range.
    const Vector3i positions[] = {{0, 0, 0}, {-1, -448, -1}, {1048575, 319, -1048576}, {-5, 7, 123456}};
    for (const Vector3i& p : positions) EXPECT_EQ(DecodeCellKey(MakeCellKey(p)), p);
    // Guards against x and z being mixed up or a negative value running into its neighbour's bits.
    EXPECT_NE(MakeCellKey(-1, 0, 0), MakeCellKey(0, 0, -1));
}

TEST(FireSimulation, BodiesTouchingFireBlocks)
{
    World world;
    MakeLoadedColumn(world);
    Put(world, kCentre, blocks::kFire);
    // The arguments are the point between the feet, the half width and the height. The fire's cell
    // spans 16 to 17 in x and z and 10 to 11 in height.
    EXPECT_TRUE(IsBodyInFire(world, {16.5f, 10.0f, 16.5f}, 0.3f, 1.8f));
    // The body spans x 16.9 to 17.5 and height 9 to 10.8, so it overlaps the cell by 0.1 sideways
    // and 0.8 upward.
    EXPECT_TRUE(IsBodyInFire(world, {17.2f, 9.0f, 16.5f}, 0.3f, 1.8f));   // head in the fire
    EXPECT_FALSE(IsBodyInFire(world, {17.4f, 10.0f, 16.5f}, 0.3f, 1.8f)); // beside it
    // The feet are still 0.04 inside the cell, yet this doesn't count, so the part that burns ends
    // a little below the cell's top.
    EXPECT_FALSE(IsBodyInFire(world, {16.5f, 10.96f, 16.5f}, 0.3f, 1.8f)); // standing on it
}

TEST(FireSimulation, AGuestOnlyTracksTheFireBlocksItSees)
{
    World world;
    MakeLoadedColumn(world);
    FireSimulation fire;
    // A fire reported by the host is tracked for display; the matching change to air takes it out
    // again.
    OnRemoteBlockChange(fire, kCentre, blocks::kFire);
    EXPECT_TRUE(fire.visible.contains(MakeCellKey(kCentre)));
    OnRemoteBlockChange(fire, kCentre, blocks::kAir);
    EXPECT_TRUE(fire.visible.empty());
    Put(world, kCentre, blocks::kFire);
    // A leftover entry, as if this side had run the fire itself. The guest's update has to drop it
    // without touching the block.
    fire.burning[MakeCellKey(kCentre)] = FireCell{};
    std::vector<BlockChange> changes;
    const std::vector<Vector3> bodies = {{16.0f, 10.0f, 16.0f}};
    for (int i = 0; i < 16; ++i) Update(fire, 0.25f, world, false, 0.0f, bodies, changes);
    EXPECT_TRUE(fire.burning.empty());
    // The set was emptied above and this fire was not reported, so it was found by the search
    // around the body, which also runs for a guest.
    EXPECT_TRUE(fire.visible.contains(MakeCellKey(kCentre)));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(At(world, kCentre), blocks::kFire);
}

}  // namespace
