// The guards of a village of the test's own, handed to the World by a fake generator: a
// well that carries the settlement's key and a villagers' house of its number.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "hand_fixture.h"
#include "rules/coins.h"
#include "rules/price_book.h"
#include "session/play/hand/block_breaking.h"
#include "session/play/crime/break_ownership.h"
#include "session/play/crime/guard_posts.h"
#include "session/play/crime/settlement_checks.h"
#include "session/play/crime/wanted_list.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/rules/world_clock.h"
#include "world/danger_bands.h"
#include "world/settlement_buildings.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr std::uint64_t kVillage = 0x7A30;  // a village key: the low four bits number its buildings
// Differs from kVillage above the low four bits, so no building number can turn one village into
// the other.
constexpr std::uint64_t kOtherVillage = 0x7B40;
// The base height of each building; the ground in CrimeScene is stone up to 68, just below it.
constexpr std::int32_t kFloorY = 69;
constexpr std::int32_t kHouseHeight = 5;

// Sets only the id, the faction and the height. An empty faction means the building belongs to
// nobody.
StructureDefinition Definition(const char* id, const char* faction, std::int32_t height)
{
    StructureDefinition made;
    made.id = id;
    made.faction = faction;
    made.sizeY = height;
    return made;
}

// Placements keep a pointer to their definition, so these live as long as the test program. The
// shed equals the house except for its missing faction.
const StructureDefinition kWell = Definition("well", "", 3);
const StructureDefinition kHouse = Definition("house", "villagers", kHouseHeight);
const StructureDefinition kShed = Definition("shed", "", kHouseHeight);

// The footprint is 4 by 4 blocks, so a building at x0 covers x0 to x0 + 3, and likewise along z.
StructurePlacement Building(const StructureDefinition& definition, std::int32_t x0, std::int32_t z0,
                            std::uint64_t key)
{
    StructurePlacement placed;
    placed.definition = &definition;
    placed.x0 = x0;
    placed.z0 = z0;
    placed.width = 4;
    placed.depth = 4;
    placed.y = kFloorY;
    placed.key = key;
    return placed;
}

// Every search finds all the buildings the test laid out.
class SettlementSource : public world_testing::FakeColumnSource {
public:
    std::vector<StructurePlacement> buildings;

    SettlementSource()
    {
        sample = [](std::int32_t, std::int32_t) { return TerrainSample{}; };
        fill = [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; };
    }
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        // Results are appended, so whatever the caller already has in the list stays.
        out.insert(out.end(), buildings.begin(), buildings.end());
    }
};

// A well at (x0, z0) and a house of the same village 6 blocks further along x.
std::vector<StructurePlacement> WellAndHouse(std::int32_t x0, std::int32_t z0, std::uint64_t key = kVillage,
                                             const StructureDefinition& house = kHouse)
{
    // The house covers x0 + 6 to x0 + 9 and leaves two free columns after the well. Its key is the
    // village's with building number 1, 0x7A31; clearing the low four bits gives 0x7A30 again.
    return {Building(kWell, x0, z0, key), Building(house, x0 + 6, z0, key | 1)};
}

// The World takes ownership of the source. The returned reference is taken before the move and
// stays good until the World's generator is replaced or destroyed.
SettlementSource& GiveSettlements(World& world, std::vector<StructurePlacement> buildings)
{
    auto source = std::make_unique<SettlementSource>();
    source->buildings = std::move(buildings);
    SettlementSource& kept = *source;
    world.generator = std::move(source);
    return kept;
}

// The first x along the z = 0 line (from the spawn) whose zone level is the one asked for.
float XOfZoneLevel(const World& world, std::int32_t level)
{
    // Walks in steps of 4 blocks at z 2, the line on which the wells of these tests have their
    // middle. The search is bounded, so a level that does not occur fails the test with 0 as the
    // answer instead of looping forever.
    for (float x = 0.0f; x < 400000.0f; x += 4.0f) {
        if (world.ZoneLevelAtPosition({x, 70.0f, 2.0f}, false) == level) return x;
    }
    ADD_FAILURE() << "no zone of level " << level;
    return 0.0f;
}

bool Said(const HudMessageList& messages, const std::string& text)
{
    for (const HudMessage& message : messages.entries) {
        if (message.text == text) return true;
    }
    return false;
}

// The records of a crime: the World with its settlements, one creature species and the clock.
struct CrimeScene {
    // Declared before the World because the World keeps a pointer to it; members are destroyed in
    // reverse, so the table outlives its user.
    DangerBandTable bands;  // the built-in danger bands without the regional noise
    World world;
    std::vector<game::CreatureSpecies> species = std::vector<game::CreatureSpecies>(1);
    creatures::CreatureWorld creatures;
    std::vector<WantedTown> wanted;
    HudMessageList messages;
    WorldClock clock;
    Vector3 player{3.0f, 70.0f, 2.0f};

    CrimeScene()
    {
        DefaultDangerBands(bands);
        bands.regional = 0.0f;
        world.zones.dangerCache = &bands;
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y < kFloorY ? blocks::kStone : blocks::kAir;
        });
        game::InitCreatureSpecies(species[0]);
        // The creature world points at the vector in this scene, which keeps its single species
        // for the whole test.
        creatures.species = &species;
    }

    // The tests place the player before they call this, but they go on moving the clock
    // afterwards: a CrimeWorld taken earlier sees the new day and hour.
    CrimeWorld Crime() { return CrimeWorld{world, &creatures, wanted, messages, clock, player}; }

    // Puts an awake creature at a place, with its body there too. A key of 0 makes it a stranger
    // to every settlement. The id is returned and not a pointer, since adding another creature may
    // move the vector's contents.
    creatures::EntityId Resident(const Vector3& at, std::uint64_t key, bool guard)
    {
        creatures::Creature creature;
        creatures::InitCreatureDefaults(creature);
        creatures.InitCreature(creature, species[0]);
        creature.position = at;
        creature.body.position = at;
        creature.awake = 1;
        creature.cityKey = key;
        creature.guard = guard ? 1 : 0;
        creature.groupId = creature.id;  // each one a group of its own
        creatures.creatures.push_back(creature);
        return creature.id;
    }
};

// Each row asks who owns one cell. The house stands on x 6 to 9 and z 0 to 3, so x 7 is inside and
// x 10 is the first column beside it. Ownership reaches the floor layer under the house but not
// two blocks above its top. A village needs both its well and a building with a faction; either
// alone owns nothing.
TEST(GuardPosts, TheSettlementBuildingThatHoldsABlockOwnsIt)
{
    struct Case {
        const char* name;
        std::vector<StructurePlacement> buildings;
        Vector3i cell;
        bool placedByPlayer;
        std::uint64_t owner;
    };
    const Case cases[] = {
        {"a wall of the house", WellAndHouse(0, 0), {7, kFloorY + 2, 1}, false, kVillage},
        {"the floor under the house", WellAndHouse(0, 0), {9, kFloorY - 1, 3}, false, kVillage},
        {"the well", WellAndHouse(0, 0), {1, kFloorY, 1}, false, kVillage},
        {"two above the house's top", WellAndHouse(0, 0), {7, kFloorY + kHouseHeight + 2, 1}, false, 0},
        {"beside the house", WellAndHouse(0, 0), {10, kFloorY + 1, 1}, false, 0},
        {"a block a player put in the house", WellAndHouse(0, 0), {7, kFloorY + 2, 1}, true, 0},
        {"a well with no other building", {Building(kWell, 0, 0, kVillage)}, {1, kFloorY, 1}, false, 0},
        {"a house that belongs to no faction", WellAndHouse(0, 0, kVillage, kShed), {7, kFloorY + 2, 1}, false, 0},
        {"a house without its well", {Building(kHouse, 6, 0, kVillage | 1), Building(kHouse, 12, 0, kVillage | 2)},
         {7, kFloorY + 2, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // The column must exist before SetBlock can put the player's block in it.
        world_testing::AddColumn(world, 0, 0, [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; });
        GiveSettlements(world, c.buildings);
        // The kHand cause is what marks the block as the player's, and such a block has no owner
        // even inside the house.
        if (c.placedByPlayer) world.SetBlock(c.cell.x, c.cell.y, c.cell.z, blocks::kStone, BlockEditCause::kHand);
        const GuardPost post = GuardPostForBlock(world, c.cell);
        // A house cell has to report the village's key, not the house's own: 0x7A31 is answered
        // with 0x7A30.
        EXPECT_EQ(post.settlementKey, c.owner);
        if (c.owner != 0) {
            EXPECT_EQ(post.name, "la aldea");
            EXPECT_FLOAT_EQ(post.radius, kVillageGuardRadius);
            // The guards gather at the well's middle.
            EXPECT_FLOAT_EQ(post.centre.x, 2.0f);
            EXPECT_FLOAT_EQ(post.centre.y, static_cast<float>(kFloorY + 1));
            EXPECT_FLOAT_EQ(post.centre.z, 2.0f);
        }
    }
}

TEST(Crimes, AHitOnAResidentAtZoneFortyFinesAHundredAndTenAndSendsItsGuards)
{
    CrimeScene scene;
    const float x = XOfZoneLevel(scene.world, 40);
    // Two blocks back from x puts the middle of the well exactly on x, so the offence is judged at
    // the place where level 40 was found.
    const auto x0 = static_cast<std::int32_t>(x) - 2;
    GiveSettlements(scene.world, WellAndHouse(x0, 0));
    scene.player = {x + 3.0f, 70.0f, 2.0f};
    const Vector3 well{static_cast<float>(x0) + 2.0f, 70.0f, 2.0f};
    const creatures::EntityId resident = scene.Resident(well, kVillage, false);
    const creatures::EntityId guard = scene.Resident(well + Vector3{1.0f, 0.0f, 0.0f}, kVillage, true);
    const creatures::EntityId stranger = scene.Resident(well + Vector3{2.0f, 0.0f, 0.0f}, 0, false);
    scene.clock.day = 2;
    scene.clock.hour = 6.0f;

    CrimeWorld crime = scene.Crime();
    std::int32_t lastHit = stranger;
    // The hit is consumed even when it is no crime. That keeps one blow from being fined again on
    // the next check, and it is why the test sets lastHit anew before each call.
    CheckResidentHit(crime, lastHit);
    EXPECT_EQ(lastHit, kNoHitEntity);
    EXPECT_TRUE(scene.wanted.empty()) << "a creature of no settlement is nobody's resident";

    lastHit = resident;
    CheckResidentHit(crime, lastHit);
    ASSERT_EQ(scene.wanted.size(), 1u);
    EXPECT_EQ(scene.wanted[0].town, kVillage);
    EXPECT_EQ(scene.wanted[0].fine, 110u);
    // Expiry is kept in hours: day 2 at 6:00 is hour 54, and a day later is 78.
    EXPECT_DOUBLE_EQ(scene.wanted[0].until, 2 * 24.0 + 6.0 + 24.0);
    EXPECT_TRUE(Said(scene.messages, "¡Has atacado a un vecino de la aldea! La guardia va a por ti"));
    EXPECT_EQ(scene.creatures.alarmedCities, std::vector<std::uint64_t>{kVillage});
    const creatures::Creature* sent = scene.creatures.FindCreatureById(guard);
    ASSERT_NE(sent, nullptr);
    EXPECT_GT(sent->chaseTimer, 0.0f);
    // The guard is given a chase towards the player's position, while the resident gets the same
    // point as the one to run from.
    EXPECT_FLOAT_EQ(sent->targetPoint.x, scene.player.x);
    EXPECT_FLOAT_EQ(sent->fleeTimer, 0.0f) << "the guard does not run";
    // The townsfolk run from the place of the offence for 5 s; a stranger stays.
    const creatures::Creature* fled = scene.creatures.FindCreatureById(resident);
    ASSERT_NE(fled, nullptr);
    EXPECT_FLOAT_EQ(fled->fleeTimer, 5.0f);
    EXPECT_FLOAT_EQ(fled->targetPoint.x, scene.player.x);
    EXPECT_FLOAT_EQ(scene.creatures.FindCreatureById(stranger)->fleeTimer, 0.0f);

    // A later offence adds again and moves the expiry to a day after it.
    scene.clock.hour = 10.0f;
    lastHit = resident;
    CheckResidentHit(crime, lastHit);
    // The second fine is added to the first, 110 + 110, but the expiry is counted from the later
    // offence: 48 + 10 + 24 = 82.
    EXPECT_EQ(scene.wanted[0].fine, 220u);
    EXPECT_DOUBLE_EQ(scene.wanted[0].until, 2 * 24.0 + 10.0 + 24.0);
}

TEST(Crimes, TheFineTakesAtLeastTwentyAndNeverPassesTheZonesCap)
{
    CrimeScene scene;
    const float x = XOfZoneLevel(scene.world, 3);
    GiveSettlements(scene.world, WellAndHouse(static_cast<std::int32_t>(x) - 2, 0));
    CrimeWorld crime = scene.Crime();
    // With the well at x - 2 the house covers x + 4 to x + 7, so x + 5 is one of its cells.
    const GuardPost post = GuardPostForBlock(scene.world, {static_cast<std::int32_t>(x) + 5, kFloorY + 1, 1});
    ASSERT_EQ(post.settlementKey, kVillage);
    EXPECT_EQ(FineCap(scene.world, post.centre), 6000u);

    // An offence worth 10 is raised to the least fine of 20.
    ReportCrime(crime, post, 10, "robo");
    EXPECT_EQ(scene.wanted.at(0).fine, 20u);
    // Each of these is far above the cap of 6000 and the total must stay there.
    for (int i = 0; i < 5; ++i) ReportCrime(crime, post, 50000000, "robo");
    // The largest value tests the sum itself: added plainly to 6000 it would wrap round to 5999
    // and lower the fine.
    ReportCrime(crime, post, UINT64_MAX, "robo");
    EXPECT_EQ(scene.wanted.at(0).fine, 6000u);
    EXPECT_EQ(scene.wanted.size(), 1u);
    // Only the first crime shows its message.
    EXPECT_EQ(scene.messages.entries.size(), 1u);
    // A post with no settlement key stands for unowned ground, so the report leaves no record.
    ReportCrime(crime, GuardPost{}, 500, "nadie");
    EXPECT_EQ(scene.wanted.size(), 1u);
}

TEST(Crimes, ARecordEndsADayAfterTheLastOffenceAndCalmsItsGuards)
{
    CrimeScene scene;
    GiveSettlements(scene.world, WellAndHouse(0, 0));
    CrimeWorld crime = scene.Crime();
    scene.clock.day = 1;
    scene.clock.hour = 12.0f;
    // Reported at hour 36, the record runs to hour 60.
    ReportCrime(crime, GuardPostForBlock(scene.world, {7, kFloorY + 2, 1}), 30, "delito");
    struct Step {
        std::uint32_t day;
        float hour;
        bool wanted;
    };
    // Day 2 at 11:30 is hour 59.5, still wanted; at 12:00 it is 60 and the record ends on that
    // very moment. The alarm of the village has to go together with the record, or its guards
    // would go on hunting a player nobody wants.
    const Step steps[] = {{2, 11.5f, true}, {2, 12.0f, false}};
    for (const Step& s : steps) {
        scene.clock.day = s.day;
        scene.clock.hour = s.hour;
        ExpireWantedRecords(crime);
        EXPECT_EQ(!scene.wanted.empty(), s.wanted) << s.day << " " << s.hour;
        EXPECT_EQ(!scene.creatures.alarmedCities.empty(), s.wanted);
    }
    EXPECT_TRUE(Said(scene.messages, "En la aldea ya no te buscan"));
}

TEST(ChestTheft, TheCreditOfWhatThePlayerPutInCoversItsWithdrawal)
{
    // Also the index into the price list, where entry 1 is one copper, so a count equals its
    // value.
    constexpr std::uint16_t kGoods = 1;
    struct Case {
        const char* name;
        std::vector<std::uint32_t> counts;  // the chest's goods (1 copper each), frame by frame
        bool guardWatches;
        bool playersChest;
        std::uint64_t fine;
    };
    // The first count of a row is only the starting value. In the second row the chest goes from
    // 10 to 60, a credit of 50; taking all 60 leaves 10 uncovered, and that part is the theft. The
    // third takes 60 unseen, and the fourth takes from a chest the village does not own.
    const Case cases[] = {
        {"deposit 50 and take it back", {0, 50, 0}, true, false, 0},
        {"deposit 50, take 60 in a guard's sight", {10, 60, 0}, true, false, 30},
        {"take 60 with no guard awake to see it", {70, 10}, false, false, 0},
        {"a player's own chest", {60, 0}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrimeScene scene;
        GiveSettlements(scene.world, WellAndHouse(0, 0));
        // The chest stands inside the house, and the guard waits about three blocks away along z.
        const Vector3i chest{8, kFloorY + 1, 2};
        if (c.playersChest) {
            // Placed by hand, the chest is the player's; the other branch puts the block there
            // without that mark, so it belongs to the village.
            scene.world.SetBlock(chest.x, chest.y, chest.z, blocks::kChest, BlockEditCause::kHand);
        } else {
            world_testing::PutBlock(scene.world, chest.x, chest.y, chest.z, blocks::kChest);
        }
        creatures::EntityId guard = scene.Resident({8.5f, 70.0f, 5.5f}, kVillage, true);
        if (!c.guardWatches) scene.creatures.FindCreatureById(guard)->awake = 0;
        game::PriceBook prices;
        prices.prices = {0.0f, 1.0f};
        ChestWatch watch;
        CrimeWorld crime = scene.Crime();
        std::vector<game::ItemStack> stacks(1);
        stacks[0].item = kGoods;
        // One ChestWatch serves all the frames of a row, since it carries the last value and the
        // credit from one call to the next.
        for (const std::uint32_t count : c.counts) {
            stacks[0].count = count;
            WatchOpenChest(crime, watch, OpenChest{chest, blocks::kChest, &stacks}, prices);
        }
        const std::uint64_t fine = scene.wanted.empty() ? 0 : scene.wanted[0].fine;
        EXPECT_EQ(fine, c.fine);
        // The message and the fine go together: a theft that nobody saw gives neither.
        EXPECT_EQ(Said(scene.messages, "¡Te han visto robar en la aldea! La guardia va a por ti"), c.fine != 0);
    }
}

TEST(ChestTheft, ClosingTheChestForgetsItSoItsNextOpeningIsOnlyValued)
{
    CrimeScene scene;
    GiveSettlements(scene.world, WellAndHouse(0, 0));
    const Vector3i chest{8, kFloorY + 1, 2};
    world_testing::PutBlock(scene.world, chest.x, chest.y, chest.z, blocks::kChest);
    scene.Resident({8.5f, 70.0f, 5.5f}, kVillage, true);
    game::PriceBook prices;
    prices.prices = {0.0f, 1.0f};
    ChestWatch watch;
    CrimeWorld crime = scene.Crime();
    std::vector<game::ItemStack> stacks(1);
    stacks[0].item = 1;
    stacks[0].count = 40;
    WatchOpenChest(crime, watch, OpenChest{chest, blocks::kChest, &stacks}, prices);
    // An OpenChest with nothing in it stands for a closed chest. Without this step the fall from
    // 40 to 10 would look like 30 taken before the guard's eyes.
    WatchOpenChest(crime, watch, OpenChest{}, prices);
    stacks[0].count = 10;  // changed while nobody watched
    WatchOpenChest(crime, watch, OpenChest{chest, blocks::kChest, &stacks}, prices);
    EXPECT_TRUE(scene.wanted.empty());
}

// The hand on a house wall of the village, one hit breaking it, at session times the test sets.
struct BreakScene {
    hand_testing::HandFixture fixture;
    std::vector<WantedTown> wanted;
    WorldClock clock;
    // Kept across the hits of a scene, because it remembers when the last warning was given.
    SettlementWatch watch;

    BreakScene() { GiveSettlements(fixture.world, WellAndHouse(0, 0)); }

    // Places the stone anew before each hit, so a cell that was broken can be hit again. The
    // owners record is built for every hit with its own time, while the wanted list, the messages
    // and the watch carry over.
    MiningResult HitWallAt(double now, std::int32_t z)
    {
        fixture.Put(7, kFloorY + 2, z, blocks::kStone);
        HandWorld hand = fixture.Hand();
        // No creature world is given, so a crime here leaves a fine and a message but has no
        // guards to send.
        hand.owners.emplace(SettlementOwners{
            CrimeWorld{fixture.world, nullptr, wanted, fixture.messages, clock, {3.0f, 70.0f, 2.0f}}, watch, now});
        // A cooldown left from the previous hit would hold this one back, as no frames pass
        // between them.
        fixture.hand.mineCooldown = 0.0f;
        HeldTool tool;
        tool.creative = true;
        return MineAimedBlock(hand, fixture.hand, hand_testing::LookingDownAt(7, kFloorY + 2, z), tool).result;
    }
    std::uint64_t Fine() const { return wanted.empty() ? 0 : wanted[0].fine; }
};

TEST(BreakOwnership, TheFirstTryWarnsAndABreakWithinThirtySecondsFines)
{
    const std::string warning = "¡Eh, eso es de la aldea! Si sigues rompiendo, la guardia irá a por ti";
    struct Hit {
        double now;
        std::int32_t z;
        MiningResult result;
        std::uint64_t fine;
    };
    struct Case {
        const char* name;
        std::vector<Hit> hits;
    };
    // The warning counts for 30 s: 105 - 100 is within it and fines, 131 - 100 is past it and
    // warns again. In the last row the player is wanted already, so the break at 500 needs no
    // warning, long after the first one, and adds another 20.
    const Case cases[] = {
        {"warned, then broken 5 s later", {{100.0, 1, MiningResult::kRefused, 0}, {105.0, 1, MiningResult::kBroken, 20}}},
        {"warned, then 31 s later warned again",
         {{100.0, 1, MiningResult::kRefused, 0}, {131.0, 1, MiningResult::kRefused, 0}}},
        {"wanted already: no warning, every break fines",
         {{100.0, 1, MiningResult::kRefused, 0},
          {101.0, 1, MiningResult::kBroken, 20},
          {500.0, 2, MiningResult::kBroken, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BreakScene scene;
        for (const Hit& hit : c.hits) {
            EXPECT_EQ(scene.HitWallAt(hit.now, hit.z), hit.result) << hit.now;
            // A refused hit must leave the stone standing, so the block and the result are
            // compared with each other.
            EXPECT_EQ(scene.fixture.At(7, kFloorY + 2, hit.z) == blocks::kAir, hit.result == MiningResult::kBroken);
            EXPECT_EQ(scene.Fine(), hit.fine) << hit.now;
        }
        EXPECT_TRUE(Said(scene.fixture.messages, warning));
    }
}

TEST(BreakOwnership, APlayersOwnBlockInTheVillageBreaksWithoutWarning)
{
    BreakScene scene;
    scene.fixture.world.SetBlock(7, kFloorY + 2, 1, blocks::kStone, BlockEditCause::kHand);
    // The hit is made here step by step because HitWallAt would first put its own stone over the
    // player's block.
    HandWorld hand = scene.fixture.Hand();
    hand.owners.emplace(SettlementOwners{
        CrimeWorld{scene.fixture.world, nullptr, scene.wanted, scene.fixture.messages, scene.clock, {}}, scene.watch,
        10.0});
    HeldTool tool;
    tool.creative = true;
    EXPECT_EQ(MineAimedBlock(hand, scene.fixture.hand, hand_testing::LookingDownAt(7, kFloorY + 2, 1), tool).result,
              MiningResult::kBroken);
    EXPECT_TRUE(scene.wanted.empty());
    EXPECT_TRUE(scene.fixture.messages.entries.empty());
}

TEST(BreakOwnership, OnePassReportsEachSettlementOnceAndSparesOneItWarnsAbout)
{
    World world;
    std::vector<StructurePlacement> both = WellAndHouse(0, 0);
    // The second village begins at x 40, so its house covers 46 to 49 and x 47 is one of its
    // cells.
    const std::vector<StructurePlacement> other = WellAndHouse(40, 0, kOtherVillage);
    both.insert(both.end(), other.begin(), other.end());
    GiveSettlements(world, both);
    std::vector<WantedTown> wanted;
    HudMessageList messages;
    WorldClock clock;
    SettlementWatch watch;
    SettlementOwners owners{CrimeWorld{world, nullptr, wanted, messages, clock, {}}, watch, 50.0};
    const GuardPost first = GuardPostForBlock(world, {7, kFloorY + 1, 1});
    const GuardPost second = GuardPostForBlock(world, {47, kFloorY + 1, 1});
    ASSERT_EQ(first.settlementKey, kVillage);
    ASSERT_EQ(second.settlementKey, kOtherVillage);

    // The main block of the first village was reported; the second is warned about once.
    BreakPass pass{kVillage, 0};
    // The first village's cell may go without a new fine, and so may a cell nobody owns. The
    // second village's cells are refused both times, but the pass remembers the warning and shows
    // it once.
    EXPECT_TRUE(MayBreakInPass(owners, pass, first));
    EXPECT_TRUE(MayBreakInPass(owners, pass, GuardPost{}));
    EXPECT_FALSE(MayBreakInPass(owners, pass, second));
    EXPECT_FALSE(MayBreakInPass(owners, pass, second));
    EXPECT_TRUE(wanted.empty());
    EXPECT_EQ(messages.entries.size(), 1u);

    // Within the warning's 30 s, the next pass breaks the second village's cells and reports it once.
    owners.now = 60.0;
    BreakPass next{0, 0};
    EXPECT_TRUE(MayBreakInPass(owners, next, second));
    // The same settlement comes up twice in one pass and is reported once, so the fine is 20 and
    // not 40.
    EXPECT_TRUE(MayBreakInPass(owners, next, second));
    ASSERT_EQ(wanted.size(), 1u);
    EXPECT_EQ(wanted[0].fine, 20u);
}

TEST(FineNotice, APurseBelowTheFineLeavesNothingRatherThanAWrappedSum)
{
    game::PriceRules prices;
    WantedTown record;
    record.town = kVillage;
    record.name = "la aldea";
    record.fine = 845;
    struct Case {
        std::uint64_t purse;
        std::uint64_t left;
    };
    // The purse and the fine are unsigned: 1000 - 845 leaves 155, but 100 - 845 would wrap to a
    // huge sum, so the notice has to stop at 0.
    const Case cases[] = {{1000, 155}, {845, 0}, {100, 0}};
    for (const Case& c : cases) {
        const FineNotice notice = FineNoticeOf(record, c.purse, prices);
        EXPECT_EQ(notice.payLine, "Te quedarían " + game::CoinText(c.left, prices)) << c.purse;
        EXPECT_EQ(notice.title, "Te buscan en la aldea · llevas " + game::CoinText(c.purse, prices));
        // The sum to pay is the full fine, even where the purse cannot cover it.
        EXPECT_EQ(notice.payText, "Pagar la multa: " + game::CoinText(845, prices));
        EXPECT_EQ(notice.settlementKey, kVillage);
    }
}

TEST(FineNotice, AMerchantInsideAWantedCircleAsksForTheFineCappedAtItsCentre)
{
    World world;
    game::PriceRules prices;
    std::vector<WantedTown> wanted(1);
    wanted[0].town = kVillage;
    wanted[0].name = "la aldea";
    wanted[0].radius = 48.0f;
    wanted[0].fine = 999999;
    // The cap is taken at the origin, the centre of the circle, and not at the merchant's counter.
    const std::uint64_t cap = FineCap(world, {0.0f, 70.0f, 0.0f});
    struct Case {
        Vector3 counter;
        std::uint64_t purse;
        bool asked;
        bool canPay;
    };
    // The counter at 30, 30 is about 42.4 blocks from the centre, inside the radius of 48; the one
    // at 40, 30 is 50 away and outside. A purse equal to the cap can pay, one copper less cannot.
    const Case cases[] = {
        {{30.0f, 70.0f, 30.0f}, cap, true, true},
        {{30.0f, 70.0f, 30.0f}, cap - 1, true, false},
        {{40.0f, 70.0f, 30.0f}, cap, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<WantedFine> fine = FindWantedFine(world, wanted, c.counter, c.purse, prices);
        ASSERT_EQ(fine.has_value(), c.asked) << c.counter.x;
        if (!fine) continue;
        // The stored record itself is lowered from 999999 to the cap, so the first row changes
        // what the later rows start from.
        EXPECT_EQ(wanted[0].fine, cap);
        EXPECT_EQ(fine->canPay, c.canPay);
        EXPECT_EQ(fine->fineText, game::CoinText(cap, prices));
    }
}

}  // namespace
