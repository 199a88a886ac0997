// The occupants a dungeon room puts in: the horde's size from its level, the room cap and the
// boss escort, the missing-horde flag, and a boss room's boss as one creature or as its
// "boss:" horde unit, with the fall-backs when neither way places it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "creatures/hordes/encounter_start.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/world/creature_world.h"
#include "creatures/horde_scene.h"
#include "rules/combat_rules.h"
#include "world/world.h"

namespace creatures {
namespace {

using horde_testing::kGround;
using horde_testing::MakeSpecies;

constexpr std::int32_t kGroup = 7;
const Vector3 kTarget{0.5f, kGround, 0.5f};

// Species 0 the room's troop, 1 a walking boss with phases, 2 a walking boss without, 3 a flying boss.
struct RoomFight {
    World world;
    std::vector<game::CreatureSpecies> species;
    game::CombatRules combat;
    CreatureWorld creatures;
    HordeSystem& hordes = creatures.hordes;

    RoomFight()
    {
        horde_testing::AddFlatGround(world);
        species = {MakeSpecies("grunt"), MakeSpecies("boss_walker", 0.0f, true), MakeSpecies("boss_plain", 0.0f, true),
                   MakeSpecies("boss_flyer", 0.0f, true)};
        species[1].boss.phases.resize(1);
        species[3].movementType = game::MovementType::kAir;
        HordeDefinition undead;
        undead.id = "undead";
        undead.name = "undead";
        undead.units.push_back({"grunt", 0, 1.0f, 1});
        hordes.definitions.push_back(undead);
        AddBossHordes(species, hordes.definitions);
        SetCurve(12.0f);
    }

    void SetCurve(float units) { hordes.rules.countByLevel = {{1, units}, {500, units}}; }

    static EncounterStart Room(bool boss, const std::string& faction, const std::string& bossSpecies = "")
    {
        EncounterStart start;
        start.isBoss = boss ? 1 : 0;
        start.faction = faction;
        start.boss = bossSpecies;
        start.zoneLevel = 5;
        start.centreX = 0.5f;
        start.floorY = kGround;
        start.centreZ = 12.5f;
        start.radius = 6.0f;
        return start;
    }

    std::int32_t Spawn(const EncounterStart& start, bool& missing, bool withCreatures = true,
                       std::int32_t* bossId = nullptr, const Vector3& target = kTarget)
    {
        return hordes.SpawnRoomOccupants(world, species, &combat, start, target, kGroup, missing,
                                         withCreatures ? &creatures : nullptr, bossId);
    }

    std::int32_t UnitsOf(std::int32_t speciesIndex) const
    {
        std::int32_t n = 0;
        for (const HordeUnit& unit : hordes.units)
            if (unit.gone == 0 && unit.groupId == kGroup && unit.speciesIndex == speciesIndex) ++n;
        return n;
    }
};

TEST(RoomOccupants, TheHordeIsTheCurveCountWithinTheRoomCapAndABossRoomTakesItsEscortShare)
{
    struct Case {
        float roomCap;
        float curve;
        bool boss;
        float escort;
        std::int32_t units;
    };
    const Case cases[] = {{0.5f, 12.0f, false, 0.5f, 1}, {8.0f, 12.0f, false, 0.5f, 8}, {8.0f, 12.0f, true, 1.5f, 12},
                          {30.0f, 12.0f, true, 0.5f, 6}, {30.0f, 7.0f, true, 0.5f, 4},  {30.0f, 7.0f, false, 0.5f, 7}};
    for (const Case& c : cases) {
        RoomFight fight;
        fight.hordes.rules.roomCap = c.roomCap;
        fight.hordes.rules.bossEscort = c.escort;
        fight.SetCurve(c.curve);
        bool missing = true;
        EXPECT_EQ(fight.Spawn(RoomFight::Room(c.boss, "undead"), missing), c.units) << c.roomCap << " " << c.curve;
        EXPECT_FALSE(missing);
        EXPECT_EQ(fight.hordes.CountGroupAlive(kGroup), c.units) << c.roomCap << " " << c.curve;
        for (const HordeUnit& unit : fight.hordes.units) {
            // Round the room's centre, kept clear of the target it faces.
            EXPECT_LE(std::hypot(unit.position.x - 0.5f, unit.position.z - 12.5f), 5.0f);
            EXPECT_NEAR(unit.yaw, std::atan2(kTarget.x - unit.position.x, kTarget.z - unit.position.z), 1e-4f);
        }
    }
}

TEST(RoomOccupants, ARoomWhoseHordeDoesNotExistSpawnsNothingAndSaysSo)
{
    RoomFight fight;
    bool missing = false;
    EXPECT_EQ(fight.Spawn(RoomFight::Room(false, "goblins"), missing), 0);
    EXPECT_TRUE(missing);
    EXPECT_EQ(fight.hordes.livingCount, 0);
    // The boss still comes, and is counted.
    std::int32_t bossId = -5;
    EXPECT_EQ(fight.Spawn(RoomFight::Room(true, "goblins", "boss_walker"), missing, true, &bossId), 1);
    EXPECT_TRUE(missing);
    EXPECT_GT(bossId, 0);
}

TEST(RoomOccupants, TheBossComesAsOneCreatureOrAsItsHordeUnit)
{
    struct Case {
        const char* boss;
        bool creatureWorld;
        bool slot;
        bool asCreature;
        std::int32_t unitSpecies;  // -1: no unit
    };
    const Case cases[] = {
        {"boss_flyer", true, true, true, -1},    // even though its "boss:" horde exists
        {"boss_walker", true, true, true, -1},   // a walker with phases
        {"boss_plain", true, true, false, 2},    // a walker without phases plays its horde unit
        {"boss_walker", false, true, false, 1},  // no creature world
        {"boss_flyer", true, false, false, 3},   // no slot for its id
        {"boss_nobody", true, true, false, -1},  // no species and no "boss:" horde: nobody, silently
    };
    for (const Case& c : cases) {
        RoomFight fight;
        bool missing = false;
        std::int32_t bossId = -5;
        const std::int32_t placed =
            fight.Spawn(RoomFight::Room(true, "", c.boss), missing, c.creatureWorld, c.slot ? &bossId : nullptr);
        const bool someone = c.asCreature || c.unitSpecies >= 0;
        EXPECT_EQ(placed, someone ? 1 : 0) << c.boss << c.creatureWorld << c.slot;
        if (c.slot) {
            EXPECT_EQ(bossId != 0, c.asCreature) << c.boss << c.creatureWorld << c.slot;
        }
        if (c.asCreature) {
            const Creature* boss = fight.creatures.FindCreatureById(bossId);
            ASSERT_NE(boss, nullptr);
            EXPECT_EQ(static_cast<std::string_view>(fight.species[boss->speciesIndex].id), c.boss);
            // Turned from the centre towards the target (straight down -z).
            EXPECT_NEAR(std::abs(boss->view.yaw), std::numbers::pi_v<float>, 1e-4f);
            EXPECT_FLOAT_EQ(boss->scale, 1.5f);
        }
        EXPECT_EQ(fight.hordes.livingCount, c.unitSpecies >= 0 ? 1 : 0) << c.boss << c.creatureWorld << c.slot;
        if (c.unitSpecies >= 0) {
            EXPECT_EQ(fight.UnitsOf(c.unitSpecies), 1) << c.boss;
        }
    }
}

TEST(RoomOccupants, AnOrdinaryRoomNeverReadsItsBossAndClearsTheSlot)
{
    RoomFight fight;
    fight.hordes.rules.roomCap = 2.0f;
    bool missing = true;
    std::int32_t bossId = 99;
    EXPECT_EQ(fight.Spawn(RoomFight::Room(false, "undead", "boss_walker"), missing, true, &bossId), 2);
    EXPECT_EQ(bossId, 0);
    EXPECT_TRUE(fight.creatures.creatures.empty());
    EXPECT_EQ(fight.UnitsOf(0), 2);
}

TEST(RoomOccupants, ABossThatCannotBeACreatureHereFallsBackToItsHordeUnit)
{
    // A joined client's creature world places nobody.
    RoomFight fight;
    fight.creatures.joinedClient = 1;
    bool missing = false;
    std::int32_t bossId = 0;
    EXPECT_EQ(fight.Spawn(RoomFight::Room(true, "", "boss_walker"), missing, true, &bossId), 1);
    EXPECT_EQ(bossId, 0);
    EXPECT_EQ(fight.UnitsOf(1), 1);
}

TEST(RoomOccupants, ABossUnitWithNoRoomToStandIsForcedInBesideTheTarget)
{
    RoomFight fight;
    EncounterStart buried = RoomFight::Room(true, "", "boss_plain");
    buried.floorY = 40.0f;  // the centre lies deep in the rock, no floor within reach
    bool missing = false;
    const Vector3 target{20.5f, kGround, 20.5f};
    EXPECT_EQ(fight.Spawn(buried, missing, true, nullptr, target), 1);
    ASSERT_EQ(fight.UnitsOf(2), 1);
    for (const HordeUnit& unit : fight.hordes.units) {
        if (unit.gone != 0) continue;
        EXPECT_LE(std::hypot(unit.position.x - target.x, unit.position.z - target.z), 4.0f);
        EXPECT_NEAR(unit.yaw, std::atan2(buried.centreX - unit.position.x, buried.centreZ - unit.position.z), 1e-4f);
    }
}

}  // namespace
}  // namespace creatures
