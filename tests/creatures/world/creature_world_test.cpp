/*
 * Checks the queries and commands of CreatureWorld one call at a time, without running a tick. The
 * fixture hands the world a pointer to a small species table, and its Add builds a record, places
 * it and returns the id by which the other calls find it. Many tests then edit that record
 * directly to reach a state such as removed, asleep or on an errand. Creatures and horde units
 * answer the same queries by id, ray and radius, so both are tested through them. The rest covers
 * the random draws, record defaults, kind lookup, and saving spawn areas.
 */
#include "creatures/world/creature_world.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace creatures {
namespace {

// A species table of three: an ordinary beast, a boss and a villager.
std::vector<game::CreatureSpecies> MakeSpecies()
{
    std::vector<game::CreatureSpecies> list(3);
    for (game::CreatureSpecies& species : list) {
        game::InitCreatureSpecies(species);
    }
    list[0].id = "lobo";
    list[0].width = 0.8f;
    list[0].height = 1.0f;
    list[0].boundsWidth = 1.2f;  // the fitted box is the wider of the two
    // Level 4 differs from the default level, so a test can tell that a creature took its level
    // from the species.
    list[0].stats.level = 4;
    list[1].id = "jefe";
    list[1].boss.present = true;
    list[2].id = "aldeano";
    list[2].factionRole = game::FactionRole::kVillager;
    return list;
}

struct CreatureWorldTest : ::testing::Test {
    std::vector<game::CreatureSpecies> species = MakeSpecies();
    CreatureWorld world;

    // The pointer refers to the fixture's own table, which lives as long as the world does. Adding
    // a row to the table later would not break it, since it points at the vector and not at its
    // elements.
    void SetUp() override { world.species = &species; }

    // Returns the id, not the index, because the world's calls take ids. The two differ: the first
    // record has index 0 and id 1.
    EntityId Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        if (speciesIndex < species.size()) {
            world.InitCreature(creature, species[speciesIndex]);
        } else {
            // An index past the table has no species to initialise from. The record keeps its
            // defaults and just takes the next id, so ids stay unique.
            creature.id = world.nextId++;
        }
        // Record and body must agree, since some calls read the body position and others may read
        // the record's.
        creature.position = at;
        creature.body.position = at;
        creature.awake = 1;
        world.creatures.push_back(creature);
        return creature.id;
    }
};

// Pins the random sequence: the starting state and the first draw from it. A unit draw is the low
// 24 bits of the new state over 16777215, here 2405946 / 16777215, about 0.1434. Drawn over 2 to 6
// that becomes about 2.574, and it advances the state just as far.
TEST(CreatureRandom, DrawsComeFromTheOneStartingState)
{
    const float first = static_cast<float>(0x24B63A) / 16777215.0f;
    CreatureWorld world;
    EXPECT_EQ(world.seed, 0x2545F491u);
    EXPECT_FLOAT_EQ(world.RandomUnit(), first);
    EXPECT_NE(world.seed, 0x2545F491u);
    // A range draw is the same unit draw stretched over the range.
    CreatureWorld other;
    EXPECT_FLOAT_EQ(other.RandomRange(2.0f, 6.0f), 2.0f + 4.0f * first);
    EXPECT_EQ(other.seed, world.seed);
}

// The state whose next xorshift step gives `next`: each step undone in reverse order.
std::uint32_t StateBefore(std::uint32_t next)
{
    // Inverts y = x ^ (x << shift). The lowest shift bits of y are already those of x, and each
    // pass makes another shift bits right. For a shift of 13, the start gives 13 correct bits, the
    // first pass 26 and the second all 32, so the three passes are enough.
    auto undoLeft = [](std::uint32_t y, int shift) {
        std::uint32_t x = y;
        for (int i = 0; i < 32 / shift + 1; ++i) x = y ^ (x << shift);
        return x;
    };
    // The same idea from the other end: the top bits are right at the start and each pass extends
    // them downwards. A shift of 17 needs one pass and gets two.
    auto undoRight = [](std::uint32_t y, int shift) {
        std::uint32_t x = y;
        for (int i = 0; i < 32 / shift + 1; ++i) x = y ^ (x >> shift);
        return x;
    };
    // The forward step shifts left by 13, right by 17, then left by 5. The innermost call here
    // undoes the last of these.
    return undoLeft(undoRight(undoLeft(next, 5), 17), 13);
}

// Picks the state that the draw should arrive at and works back to the seed that leads there. This
// reaches 0 and 1 exactly, which random seeds would almost never hit.
TEST(CreatureRandom, UnitDrawsReachBothEnds)
{
    struct Case {
        std::uint32_t next;
        float unit;
    };
    // Only the low 24 bits count. 0x5A000000 has none of them set and gives 0, while 0x01FFFFFF
    // has them all set and gives 1.
    const Case cases[] = {{0x5A000000u, 0.0f}, {0x01FFFFFFu, 1.0f}, {0x00800000u, 8388608.0f / 16777215.0f}};
    for (const Case& c : cases) {
        CreatureWorld world;
        world.seed = StateBefore(c.next);
        EXPECT_FLOAT_EQ(world.RandomUnit(), c.unit) << std::hex << c.next;
        EXPECT_EQ(world.seed, c.next);
    }
}

TEST(CreatureRecord, DefaultsOfAFreshRecord)
{
    Creature creature;
    // A value the defaults must overwrite, which shows that the call resets a used record and does
    // not depend on a fresh one.
    creature.speciesIndex = 9;
    InitCreatureDefaults(creature);
    EXPECT_EQ(creature.speciesIndex, 0u);
    EXPECT_EQ(creature.followIndex, -1);
    EXPECT_EQ(creature.faunaCell, 0xFFFF);
    EXPECT_FLOAT_EQ(creature.body.swimDepth, 0.35f);
    EXPECT_FLOAT_EQ(creature.Pitch(), 0.35f);
    EXPECT_FLOAT_EQ(creature.stats.maxHealth, 30.0f);
    EXPECT_FLOAT_EQ(creature.leapCooldown, 6.0f);
    EXPECT_EQ(creature.attackVariant, 255);
    EXPECT_FLOAT_EQ(creature.waterSurfaceY, 65.0f);
    EXPECT_FLOAT_EQ(creature.boss.arenaSpan, 280.0f);
    const CreatureProjectile shot = InitCreatureProjectile();
    EXPECT_FLOAT_EQ(shot.radius, 0.2f);
    EXPECT_EQ(shot.level, 1);
    EXPECT_FLOAT_EQ(shot.lifetime, 5.0f);
    EXPECT_EQ(shot.model, 0xFFFF);
    EXPECT_EQ(shot.kind, 1);
}

// Ids come from a counter that never steps back for a reused record. Creatures 1 and 2 exist, the
// first is reinitialised and becomes 3, and the next id is 4. Anything that still holds id 1
// therefore cannot reach the new creature by mistake.
TEST_F(CreatureWorldTest, IdsCountFromOneAndAReusedRecordTakesANewId)
{
    EXPECT_EQ(Add(0, {}), 1);
    EXPECT_EQ(Add(0, {}), 2);
    Creature& dead = world.creatures[0];
    dead.removed = 1;
    dead.chaseTimer = 4.0f;
    world.InitCreature(dead, species[0]);
    EXPECT_EQ(dead.id, 3);
    EXPECT_EQ(dead.removed, 0);
    EXPECT_FLOAT_EQ(dead.chaseTimer, 0.0f);
    EXPECT_EQ(world.nextId, 4);
}

TEST_F(CreatureWorldTest, StatsFollowTheSpeciesLevelTheRulesAndTheBossChallenge)
{
    game::CombatRules rules;
    game::CurrentChallengeRules challenge;
    challenge.bossHealth = 2.0f;
    // Rules and challenge are set before the creatures are added, because InitCreature works out
    // the stats from them.
    world.combatRules = &rules;
    world.challenge = &challenge;
    const EntityId wolf = Add(0, {});
    const EntityId boss = Add(1, {});
    const game::CombatStats expectedWolf = game::ScaledCreatureStats(species[0].stats, 4, 0, rules, false, challenge);
    EXPECT_EQ(world.GetCombatStats(wolf)->level, 4);
    EXPECT_FLOAT_EQ(world.GetCombatStats(wolf)->maxHealth, expectedWolf.maxHealth);
    EXPECT_FLOAT_EQ(world.GetCombatStats(boss)->maxHealth, 60.0f);
    // Changing the rank computes the stats anew and leaves the creature at the full health of that
    // rank.
    world.SetRank(wolf, 2);
    EXPECT_EQ(world.GetCombatStats(wolf)->rank, 2);
    EXPECT_FLOAT_EQ(world.GetCombatStats(wolf)->health,
                    game::ScaledCreatureStats(species[0].stats, 4, 2, rules, false, challenge).maxHealth);
}

// A removed record stays in the list, but lookups by id treat it as absent. Each answers in its
// own way: a null pointer, index -1 or city 0.
TEST_F(CreatureWorldTest, LookupsSkipRemovedRecordsAndNegativeIds)
{
    const EntityId id = Add(0, {1.0f, 2.0f, 3.0f});
    world.creatures[0].removed = 1;
    EXPECT_EQ(world.FindCreatureById(id), nullptr);
    EXPECT_EQ(world.GetCombatStats(id), nullptr);
    EXPECT_EQ(world.GetSpeciesIndex(id), -1);
    EXPECT_EQ(world.GetSpeciesIndex(-5), -1);
    EXPECT_FALSE(world.IsOneOff(-1));
    EXPECT_EQ(world.GetCreatureCity(id), 0u);
}

TEST_F(CreatureWorldTest, TheHitCodeReachesTheRecordsThroughTheRulesInterface)
{
    const EntityId id = Add(0, {0.0f, 64.0f, 0.0f});
    // Calls through the base reference, as the combat code does, so the test fails if an override
    // no longer matches the interface.
    game::HitTargets& rules = world;
    EXPECT_EQ(rules.GetSpeciesIndex(id), 0);
    ASSERT_NE(rules.GetCombatStats(id), nullptr);
    // The pointer leads into the record itself, so a write through it changes the creature. It is
    // good only until the list of creatures is next changed.
    rules.GetCombatStats(id)->health = 1.0f;
    EXPECT_FLOAT_EQ(world.FindCreatureById(id)->stats.health, 1.0f);
    EXPECT_FALSE(rules.GivesNoReward(id));
    world.MarkCreatureNoReward(id);
    EXPECT_TRUE(rules.GivesNoReward(id));
    Vector3 centre;
    ASSERT_TRUE(rules.GetEntityCentre(id, centre));
    // The centre is the feet at 64 plus half the height of 1.0.
    EXPECT_FLOAT_EQ(centre.y, 64.5f);
}

// Removal and health together tell two endings apart. Removed with no health left is a corpse, and
// removed with health left means it went away alive. A record not yet removed is neither, even at
// zero health.
TEST_F(CreatureWorldTest, CorpsesAndCreaturesThatLeftAlive)
{
    struct Case {
        float health;
        std::uint8_t removed;
        bool corpse;
        bool leftAlive;
    };
    const Case cases[] = {
        {0.0f, 1, true, false},    // killed
        {12.0f, 1, false, true},   // despawned or taken
        {12.0f, 0, false, false},  // still living
        {0.0f, 0, false, false},   // dying, not yet removed
    };
    for (const Case& c : cases) {
        // Clearing the list does not reset the id counter, so each case looks up a new id.
        world.creatures.clear();
        const EntityId id = Add(0, {4.0f, 64.0f, 4.0f});
        world.creatures[0].stats.health = c.health;
        world.creatures[0].removed = c.removed;
        Vector3 point;
        EXPECT_EQ(world.FindCorpse(id, point), c.corpse) << c.health << " " << int(c.removed);
        if (c.corpse) {
            EXPECT_FLOAT_EQ(point.y, 64.5f);
        }
        EXPECT_EQ(world.LeftAlive(id), c.leftAlive) << c.health << " " << int(c.removed);
    }
}

// Two records share one id, the living one first and a removed copy behind it. The search must
// stop at the first match. If it went on to the copy, the creature would seem to have left.
TEST_F(CreatureWorldTest, LeftAliveReadsOnlyTheFirstRecordWithTheId)
{
    const EntityId id = Add(0, {});
    Creature copy = world.creatures[0];
    copy.removed = 1;
    world.creatures.push_back(copy);
    EXPECT_FALSE(world.LeftAlive(id));
}

TEST_F(CreatureWorldTest, KindsComeFromTheListTheTickWasHandedAndAnotherListIsClassifiedAgain)
{
    std::vector<game::CreatureSpecies> first(3);
    for (game::CreatureSpecies& entry : first) game::InitCreatureSpecies(entry);
    first[0].id = "zombie_de_pantano";
    first[1].id = "wolf_pack";
    first[2].id = "roca_viva";
    // Starts as a copy, so both lists have the same length and index 2 keeps its id. Only the
    // added tag makes that entry a beast.
    std::vector<game::CreatureSpecies> second = first;
    second[0].id = "golem_de_barro";
    second[1].id = "slime_verde";
    second[2].tags = {"beast"};
    struct Case {
        const char* name;
        std::vector<game::CreatureSpecies>* list;
        std::uint32_t index;
        CreatureKind kind;
    };
    const Case cases[] = {
        {"first zombie", &first, 0, CreatureKind::Zombie},  {"first wolf", &first, 1, CreatureKind::Canine},
        {"first none", &first, 2, CreatureKind::None},      {"second golem", &second, 0, CreatureKind::Golem},
        {"second slime", &second, 1, CreatureKind::Slime},  {"second beast", &second, 2, CreatureKind::Beast},
    };
    // The cases for the first list run before those for the second, so the fourth one finds kinds
    // already classified for another list and must not receive those.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Classifies the list up front, as KindOf is then asked about entries of that same list.
        world.ClassifySpeciesKinds(*c.list);
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = c.index;
        EXPECT_EQ(world.KindOf(creature, (*c.list)[c.index]), c.kind);
        // A species record that is not the list's own entry at that index is read as it is.
        const std::vector<game::CreatureSpecies>& other = c.list == &first ? second : first;
        // The record passed in belongs to the other list, so the kinds stored for this list do not
        // apply and the answer must match classifying that record directly.
        EXPECT_EQ(world.KindOf(creature, other[c.index]), ClassifyCreatureKind(&other[c.index]));
    }
}

// A creature with index 7 in a table of three still has a centre, half a block above its feet.
// Radius queries, rays and pushes pass over it.
TEST_F(CreatureWorldTest, SpeciesOutsideTheTableIsInvisibleButDoesNotFail)
{
    const EntityId stray = Add(7, {0.0f, 10.0f, 0.0f});
    Vector3 centre;
    ASSERT_TRUE(world.GetEntityCentre(stray, centre));
    EXPECT_FLOAT_EQ(centre.y, 10.5f);
    std::vector<EntityId> ids;
    world.CollectEntitiesInRadius({0.0f, 10.0f, 0.0f}, 5.0f, ids);
    EXPECT_TRUE(ids.empty());
    EntityId hit = 0;
    float distance = 0.0f;
    EXPECT_FALSE(world.RayPickEntity({0.0f, 10.5f, -5.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, hit, distance));
    world.KnockBack(stray, {1.0f, 10.0f, 0.0f}, 2.0f);
    EXPECT_FLOAT_EQ(world.FindCreatureById(stray)->pushVelocity.x, 0.0f);
    // With no table at all even the centre cannot be found, and the call reports failure.
    world.species = nullptr;
    EXPECT_FALSE(world.GetEntityCentre(stray, centre));
}

TEST_F(CreatureWorldTest, CollectAppendsBodiesWithinTheRadiusInclusive)
{
    // Wolf box: half-width 0.6, height 1.0, feet at y 64.
    struct Case {
        Vector3 point;
        float radius;
        bool inside;
    };
    // The distance is taken to the nearest point of the box, not to its centre. From x 2.6 the
    // side at 0.6 is exactly 2 blocks away and counts. From y 67.5 the top at 65 is 2.5 blocks
    // away and does not.
    const Case cases[] = {
        {{2.6f, 64.5f, 0.0f}, 2.0f, true},    // exactly at the side
        {{2.7f, 64.5f, 0.0f}, 2.0f, false},
        {{0.0f, 61.0f, 0.0f}, 3.0f, true},    // below: the box bottom counts
        {{0.0f, 67.5f, 0.0f}, 2.0f, false},   // above: the box top counts
        {{0.0f, 67.0f, 0.0f}, 2.0f, true},
    };
    Add(0, {0.0f, 64.0f, 0.0f});
    for (const Case& c : cases) {
        // Holds an entry beforehand to show that results are appended. A caller that reuses a list
        // has to clear it itself.
        std::vector<EntityId> ids{99};
        world.CollectEntitiesInRadius(c.point, c.radius, ids);
        ASSERT_EQ(ids.size(), c.inside ? 2u : 1u) << c.point.x << " " << c.point.y;
        EXPECT_EQ(ids[0], 99);
    }
    // A sleeping creature is left out even when the point is inside its reach.
    world.creatures[0].awake = 0;
    std::vector<EntityId> ids;
    world.CollectEntitiesInRadius({0.0f, 64.0f, 0.0f}, 5.0f, ids);
    EXPECT_TRUE(ids.empty());
}

// The ray enters the nearer boxes at 5 - 0.6 = 4.4 blocks. Two creatures stand in the same place,
// and the one added later is the hit.
TEST_F(CreatureWorldTest, RayPickTakesTheNearestAndTheLaterOfEquals)
{
    const EntityId far = Add(0, {0.0f, 64.0f, 10.0f});
    const EntityId near = Add(0, {0.0f, 64.0f, 5.0f});
    const EntityId twin = Add(0, {0.0f, 64.0f, 5.0f});
    EntityId hit = 0;
    float distance = 0.0f;
    ASSERT_TRUE(world.RayPickEntity({0.0f, 64.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, hit, distance));
    EXPECT_EQ(hit, twin);
    EXPECT_NEAR(distance, 4.4f, 1e-5f);
    EXPECT_NE(hit, near);
    // Too short a ray finds nothing and writes nothing.
    hit = -7;
    EXPECT_FALSE(world.RayPickEntity({0.0f, 64.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 4.0f, hit, distance));
    EXPECT_EQ(hit, -7);
    // A ray parallel to an axis outside the slab misses.
    EXPECT_FALSE(world.RayPickEntity({0.0f, 70.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, hit, distance));
    (void)far;
}

// A living horde unit standing at the point, in the next slot of the world's horde system.
std::int32_t AddUnit(CreatureWorld& world, const Vector3& at)
{
    HordeUnit unit;
    unit.position = at;
    unit.speciesIndex = 0;
    // Cleared explicitly, since a unit marked gone would not answer to its id.
    unit.gone = 0;
    // The id joins a prefix from the spawn serial with the unit's slot number. It has to be formed
    // before the push, while the size of the list still equals the slot the unit will take.
    unit.id = HordeIdPrefix(world.hordes.spawnSerial++) | static_cast<std::int32_t>(world.hordes.units.size());
    world.hordes.units.push_back(unit);
    // The count of living units is kept by hand here because the unit is pushed straight into the
    // list.
    ++world.hordes.livingCount;
    return unit.id;
}

TEST_F(CreatureWorldTest, HordeUnitsAnswerByIdAndToRaysAndRadii)
{
    const EntityId creature = Add(0, {0.0f, 64.0f, 10.0f});
    const std::int32_t unit = AddUnit(world, {0.0f, 64.0f, 5.0f});
    EntityId hit = 0;
    float distance = 0.0f;
    ASSERT_TRUE(world.RayPickEntity({0.0f, 64.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, hit, distance));
    EXPECT_EQ(hit, unit);
    // The unit stands 5 blocks away and is met 0.35 before its middle, so its half-width is 0.35,
    // narrower than the wolf's 0.6.
    EXPECT_NEAR(distance, 4.65f, 1e-5f);
    // A unit behind the creature loses to it.
    world.hordes.units[0].position.z = 15.0f;
    ASSERT_TRUE(world.RayPickEntity({0.0f, 64.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, hit, distance));
    EXPECT_EQ(hit, creature);

    EXPECT_EQ(world.GetCombatStats(unit), &world.hordes.units[0].stats);
    EXPECT_EQ(world.GetSpeciesIndex(unit), 0);
    Vector3 centre;
    ASSERT_TRUE(world.GetEntityCentre(unit, centre));
    EXPECT_FLOAT_EQ(centre.y, 64.0f + 0.5f * world.hordes.units[0].reachHeight);
    std::vector<EntityId> ids;
    // The unit's near side is now at z 14.65, which is 0.15 from the point and inside the radius
    // of 0.2. The creature's box ends at 10.6 and stays out.
    world.CollectEntitiesInRadius({0.0f, 64.0f, 14.5f}, 0.2f, ids);
    EXPECT_EQ(ids, std::vector<EntityId>{unit});
    world.KnockBack(unit, {0.0f, 64.0f, 10.0f}, 2.0f);
    // The push comes from z 10, so the unit at 15 is driven along positive z with the full
    // strength as its speed.
    EXPECT_NEAR(world.hordes.units[0].velocity.z, 2.0f, 1e-5f);

    // Once marked gone, the unit keeps its place in the list for the moment, but its id, and any
    // radius query, no longer finds it.
    world.hordes.MarkUnitGone(unit);
    EXPECT_EQ(world.GetCombatStats(unit), nullptr);
    EXPECT_EQ(world.GetSpeciesIndex(unit), -1);
    ids.clear();
    world.CollectEntitiesInRadius({0.0f, 64.0f, 14.5f}, 0.2f, ids);
    EXPECT_TRUE(ids.empty());
}

// A restarted dungeon room takes the reward from every unit of its group: only those units.
TEST_F(CreatureWorldTest, HordeUnitsOfAGroupWithoutLootGiveNoReward)
{
    const std::int32_t inRoom = AddUnit(world, {0.0f, 64.0f, 0.0f});
    const std::int32_t outside = AddUnit(world, {4.0f, 64.0f, 0.0f});
    const std::int32_t ungrouped = AddUnit(world, {8.0f, 64.0f, 0.0f});
    // The third unit keeps its default group, so it stands for units that belong to none.
    world.hordes.FindUnit(inRoom)->groupId = 7;
    world.hordes.FindUnit(outside)->groupId = 8;
    world.hordes.noLootGroups.push_back(7);
    world.hordes.noLootGroups.push_back(0);  // a group id no unit takes as its own
    const game::HitTargets& rules = world;
    EXPECT_TRUE(rules.GivesNoReward(inRoom));
    EXPECT_FALSE(rules.GivesNoReward(outside));
    EXPECT_FALSE(rules.GivesNoReward(ungrouped));
}

// A villager can be called from hour 6 inclusive to 20 exclusive. The call returns its id, or 0
// when nobody comes.
TEST_F(CreatureWorldTest, StallCustomerOnlyInDaytimeHours)
{
    const EntityId villager = Add(2, {3.0f, 64.0f, 0.0f});
    Creature& record = world.creatures[0];
    record.villager = 1;
    record.homePoint = {0.0f, 64.0f, 0.0f};
    record.doorOutside = {1.0f, 64.0f, 0.0f};
    struct Case {
        float hour;
        bool called;
    };
    const Case cases[] = {{20.0f, false}, {5.99f, false}, {6.0f, true}, {19.99f, true}};
    for (const Case& c : cases) {
        // A successful call leaves the villager on its errand, which would make the next case fail
        // for that reason instead of the hour.
        world.creatures[0].onErrand = 0;
        world.hour = c.hour;
        EXPECT_EQ(world.CallStallCustomer({5.0f, 64.0f, 0.0f}, 4.0f), c.called ? villager : 0) << c.hour;
    }
    // The last case of the loop succeeded, so the villager is still on the errand it was given
    // there, with 25 s to run.
    EXPECT_TRUE(world.IsOnErrand(villager));
    EXPECT_FLOAT_EQ(world.creatures[0].errandTimer, 25.0f);
    // On an errand already, indoors, or out of reach: nobody comes.
    EXPECT_EQ(world.CallStallCustomer({5.0f, 64.0f, 0.0f}, 4.0f), 0);
    world.creatures[0].onErrand = 0;
    EXPECT_EQ(world.CallStallCustomer({7.0f, 64.0f, 0.0f}, 4.0f), 0);  // exactly at the radius
    // Moves just the body, to between home at x 0 and the outer side of the door at x 1. It is
    // within the radius of 10, so being indoors is what rules it out.
    world.creatures[0].body.position = {0.5f, 64.0f, 0.0f};
    EXPECT_EQ(world.CallStallCustomer({5.0f, 64.0f, 0.0f}, 10.0f), 0);
}

// Switching an alarm off calms the city's guards only if that alarm was on. Otherwise a chase
// begun for another reason would be cut short. Switching it on twice lists the city once, so a
// single switch off ends it, stops the chase and sets a 3 s wait.
TEST_F(CreatureWorldTest, CityAlarmOffForAnUnlistedKeyChangesNothing)
{
    Add(0, {});
    world.creatures[0].guard = 1;
    world.creatures[0].cityKey = 42;
    world.creatures[0].chaseTimer = 9.0f;
    world.SetCityAlarm(42, false);
    EXPECT_FLOAT_EQ(world.creatures[0].chaseTimer, 9.0f);
    EXPECT_FLOAT_EQ(world.creatures[0].coolDown, 0.0f);
    world.SetCityAlarm(42, true);
    world.SetCityAlarm(42, true);
    EXPECT_EQ(world.alarmedCities.size(), 1u);
    world.SetCityAlarm(42, false);
    EXPECT_TRUE(world.alarmedCities.empty());
    EXPECT_FLOAT_EQ(world.creatures[0].chaseTimer, 0.0f);
    EXPECT_FLOAT_EQ(world.creatures[0].coolDown, 3.0f);
}

// Strength sets the speed regardless of distance: from 2 blocks away a push of 3 gives 3. A walker
// takes it in its push velocity. A free mover takes it in its velocity, with 0.3 of the strength
// upwards, here 0.9.
TEST_F(CreatureWorldTest, KnockBackPushesOrdinaryCreaturesOnly)
{
    const EntityId ground = Add(0, {2.0f, 64.0f, 0.0f});
    const EntityId flyer = Add(0, {0.0f, 64.0f, 2.0f});
    const EntityId boss = Add(1, {2.0f, 64.0f, 0.0f});
    world.FindCreatureById(flyer)->freeMover = 1;
    world.KnockBack(ground, {0.0f, 64.0f, 0.0f}, 3.0f);
    // Pushed from 4 blocks below, yet the sideways speed is still the full 3, so the height
    // difference does not enter the direction.
    world.KnockBack(flyer, {0.0f, 60.0f, 0.0f}, 3.0f);
    world.KnockBack(boss, {0.0f, 64.0f, 0.0f}, 3.0f);
    // A push of zero strength must leave the earlier one in place, which the first check below
    // confirms.
    world.KnockBack(ground, {0.0f, 64.0f, 0.0f}, 0.0f);
    EXPECT_FLOAT_EQ(world.FindCreatureById(ground)->pushVelocity.x, 3.0f);
    const Vector3 flown = world.FindCreatureById(flyer)->velocity;
    EXPECT_FLOAT_EQ(flown.z, 3.0f);
    EXPECT_FLOAT_EQ(flown.y, 0.9f);
    EXPECT_FLOAT_EQ(world.FindCreatureById(boss)->pushVelocity.x, 0.0f);
}

// A rally gives every awake member the target point, but a member that is cooling down does not
// begin to chase. A sleeping member is passed over altogether. A call to flee ignores the cooling
// down.
TEST_F(CreatureWorldTest, RallyChasesUnlessCoolingDownAndFleesOnRequest)
{
    Add(0, {});
    Add(0, {});
    Add(0, {});
    for (Creature& creature : world.creatures) {
        creature.groupId = 5;
    }
    world.creatures[1].coolDown = 1.0f;
    world.creatures[2].awake = 0;
    world.RallyGroup(5, {1.0f, 2.0f, 3.0f}, false);
    EXPECT_FLOAT_EQ(world.creatures[0].chaseTimer, 12.0f);
    EXPECT_FLOAT_EQ(world.creatures[0].pursuitTimer, 8.0f);
    EXPECT_FLOAT_EQ(world.creatures[1].chaseTimer, 0.0f);
    EXPECT_FLOAT_EQ(world.creatures[1].targetPoint.z, 3.0f);
    EXPECT_FLOAT_EQ(world.creatures[2].targetPoint.z, 0.0f);
    world.RallyGroup(5, {}, true);
    EXPECT_FLOAT_EQ(world.creatures[1].fleeTimer, 5.0f);
}

// A joined client is refused a creature of raised rank, and the refusal leaves it in the world for
// the host to take. Taking marks the record removed with its health intact, so it counts as having
// left alive, and a second attempt fails.
TEST_F(CreatureWorldTest, TakingACreatureRemovesItAndGuestsTakeOnlyNormalRank)
{
    const EntityId id = Add(0, {1.0f, 64.0f, 1.0f});
    world.FindCreatureById(id)->stats.rank = 1;
    CreatureSnapshot snapshot;
    world.joinedClient = 1;
    EXPECT_FALSE(world.TakeCreatureSnapshot(id, snapshot));
    world.joinedClient = 0;
    ASSERT_TRUE(world.TakeCreatureSnapshot(id, snapshot));
    EXPECT_EQ(snapshot.level, 4);
    EXPECT_FLOAT_EQ(snapshot.position.x, 1.0f);
    EXPECT_EQ(world.FindCreatureById(id), nullptr);
    EXPECT_TRUE(world.LeftAlive(id));
    EXPECT_FALSE(world.TakeCreatureSnapshot(id, snapshot));
}

TEST_F(CreatureWorldTest, RecentSpawnAreasSurviveASaveAndLoad)
{
    // Entries are remembered for 600 s. An age of 100 is saved as 500 s left, and an entry that
    // has reached 600 is no longer listed.
    world.villagerHomes.push_back({7, {}, 1, 0, 100.0f});
    world.villagerHomes.push_back({8, {}, 0, 0, 100.0f});   // nobody died: not saved
    world.villagerHomes.push_back({9, {}, 0, 1, 600.0f});   // forgotten
    std::vector<SpawnAreaEntry> saved;
    world.ListRecentSpawnAreas(saved);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].key, 7u);
    EXPECT_FLOAT_EQ(saved[0].secondsLeft, 500.0f);
    CreatureWorld loaded;
    saved.push_back({11, 0.0f});   // no time left: dropped
    saved.push_back({12, 900.0f}); // capped at the memory length
    loaded.RestoreSpawnAreas(saved);
    // Restoring the same list again must add no duplicates, so the size below stays at two.
    loaded.RestoreSpawnAreas(saved);
    ASSERT_EQ(loaded.villagerHomes.size(), 2u);
    // Loading turns the time left back into an age: 600 - 500 = 100. The 900 s entry is first cut
    // to 600, which gives an age of 0.
    EXPECT_FLOAT_EQ(loaded.villagerHomes[0].age, 100.0f);
    EXPECT_EQ(loaded.villagerHomes[0].wipedOut, 1);
    EXPECT_FLOAT_EQ(loaded.villagerHomes[1].age, 0.0f);
}

}  // namespace
}  // namespace creatures
