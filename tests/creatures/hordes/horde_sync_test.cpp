/*
 * Checks both ends of horde synchronisation: the host's CollectUnitsNear, which packs living units
 * into small records, and the guest's ApplySnapshot, which makes or updates units from them. The
 * two ends aren't joined here; the collecting tests place units by hand and the applying tests
 * build records by hand, so each side is pinned to the byte forms by itself. A unit and its record
 * share an id whose low bits are the slot in the units list. The follow tests apply records first
 * and then let CullFarUnits move the units along or drop those whose records stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/vector_math.h"
#include "creatures/hordes/horde_sync.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/world.h"

namespace creatures {
namespace {

// A record names its species by the index in this list: 0 fights hand to hand, 1 shoots up to 18
// blocks and 2 is already unknown. The archer keeps the size that InitCreatureSpecies gives it.
std::vector<game::CreatureSpecies> TwoSpecies()
{
    std::vector<game::CreatureSpecies> list(2);
    for (game::CreatureSpecies& s : list) game::InitCreatureSpecies(s);
    list[0].id = "zombie";
    list[0].width = 0.6f;
    list[0].height = 1.8f;
    list[1].id = "skeleton_archer";
    list[1].rangedKind = game::RangedKind::kArrow;
    list[1].rangedRange = 18.0f;
    return list;
}

// A living unit in the slot with the id the host would give it.
HordeUnit& PutUnit(HordeSystem& hordes, std::uint32_t slot, std::int32_t serial, const Vector3& at)
{
    // Growing the list can move the units, so a reference from an earlier call may no longer be
    // valid.
    if (hordes.units.size() <= slot) hordes.units.resize(slot + 1);
    HordeUnit& unit = hordes.units[slot];
    unit = HordeUnit{};
    unit.id = HordeIdPrefix(serial) | static_cast<std::int32_t>(slot);
    unit.speciesIndex = 0;
    unit.position = at;
    unit.gone = 0;
    // The count is kept by hand, as units are written straight into the list. The slot must not
    // hold a living unit already, or it would be counted twice.
    ++hordes.livingCount;
    return unit;
}

TEST(HordeSnapshotCollect, KeepsTheNearestWithinTheRadiusHorizontally)
{
    HordeSystem hordes;
    std::vector<HordeUnitSnapshot> out(3);  // emptied first
    hordes.CollectUnitsNear({}, 96.0f, 450, out);
    EXPECT_TRUE(out.empty());

    // Slot 1, the nearest at 5 blocks, is marked gone below, and 96 lies exactly on the radius,
    // which still counts as inside.
    const float distances[] = {50.0f, 5.0f, 97.0f, 20.0f, 96.0f};
    for (std::uint32_t i = 0; i < 5; ++i) PutUnit(hordes, i, 1, {distances[i], 200.0f, 0.0f});  // height ignored
    hordes.units[1].gone = 1;
    --hordes.livingCount;

    hordes.CollectUnitsNear({0.0f, 64.0f, 0.0f}, 96.0f, 450, out);
    EXPECT_EQ(out.size(), 3u);  // 50, 20 and 96; the gone one and the one at 97 are left out

    // With room for two, the units at 20 and 50 stay and the one at 96 is dropped. Their order
    // isn't checked.
    hordes.CollectUnitsNear({0.0f, 64.0f, 0.0f}, 96.0f, 2, out);
    ASSERT_EQ(out.size(), 2u);
    for (const HordeUnitSnapshot& record : out) EXPECT_LT(record.position.x, 60.0f);
}

TEST(HordeSnapshotCollect, ARecordCarriesTheUnitsStateInItsByteForms)
{
    HordeSystem hordes;
    HordeUnit& unit = PutUnit(hordes, 7, 3, {1.0f, 2.0f, 3.0f});
    unit.stats.level = 900;
    unit.stats.health = 0.001f;
    unit.stats.maxHealth = 40.0f;
    unit.stats.rank = 1;
    unit.velocity = {0.3f, 0.0f, 0.0f};  // 0.09 > 0.04: moving
    unit.swingTimer = 0.2f;
    unit.yaw = kPi;
    unit.scale = 1.12f;
    unit.variant = 258;

    std::vector<HordeUnitSnapshot> out;
    // The packed values: level 900 is capped at 500. Health 0.001 of 40 would round to 0 out of
    // 255 but is sent as 1, so a living unit never looks dead. Yaw pi is half of 256 steps, 128.
    // Scale is in fiftieths: 1.12 × 50 = 56. Variant 258 keeps its low byte, 2.
    hordes.CollectUnitsNear({}, 10.0f, 5, out);

    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, unit.id);
    EXPECT_EQ(out[0].level, 500);
    EXPECT_EQ(out[0].health, 1);
    EXPECT_EQ(out[0].flags, kHordeSnapMoving | kHordeSnapSwinging);
    EXPECT_EQ(out[0].yaw, 128);
    EXPECT_EQ(out[0].scale, 56);
    EXPECT_EQ(out[0].variant, 2);
    EXPECT_EQ(out[0].rank, 1);
}

// Plays the guest's side: each test starts with an empty HordeSystem and feeds it records one at a
// time.
struct HordeApplyTest : ::testing::Test {
    std::vector<game::CreatureSpecies> species = TwoSpecies();
    HordeSystem guest;

    // Fills in only the id, place and level. The other fields keep the record's own defaults, and
    // the tests set those they are about.
    HordeUnitSnapshot Record(std::uint32_t slot, std::int32_t serial, const Vector3& at)
    {
        HordeUnitSnapshot record;
        record.id = HordeIdPrefix(serial) | static_cast<std::int32_t>(slot);
        record.position = at;
        record.level = 10;
        return record;
    }
    void Apply(const HordeUnitSnapshot& record) { guest.ApplySnapshot(&record, 1, species, nullptr); }
};

TEST_F(HordeApplyTest, ARecordMakesTheUnitInItsSlot)
{
    HordeUnitSnapshot record = Record(5, 2, {10.0f, 64.0f, -4.0f});
    record.species = 1;
    record.scale = 100;
    record.health = 255;
    record.yaw = 64;
    record.rank = 7;  // not a rank: 0
    Apply(record);

    // A record for slot 5 grows the list to six. The five slots below are filled with gone units,
    // which don't add to livingCount.
    ASSERT_EQ(guest.units.size(), 6u);
    EXPECT_EQ(guest.livingCount, 1);
    const HordeUnit& unit = guest.units[5];
    EXPECT_EQ(unit.gone, 0);
    EXPECT_EQ(unit.id, record.id);
    EXPECT_FLOAT_EQ(unit.position.x, 10.0f);
    // The bytes read back: scale 100 / 50 = 2, which doubles the height but not the shooting
    // range. Yaw 64 of 256 is a quarter turn, and health 255 is full health.
    EXPECT_FLOAT_EQ(unit.scale, 2.0f);
    EXPECT_FLOAT_EQ(unit.height, 2.0f * species[1].height);
    EXPECT_FLOAT_EQ(unit.range, 18.0f);
    EXPECT_NEAR(unit.yaw, kPi * 0.5f, 1e-5f);
    EXPECT_EQ(unit.stats.level, 10);
    EXPECT_EQ(unit.stats.rank, 0);
    EXPECT_FLOAT_EQ(unit.stats.health, unit.stats.maxHealth);
    for (std::size_t slot = 0; slot < 5; ++slot) EXPECT_EQ(guest.units[slot].gone, 1) << slot;
}

TEST_F(HordeApplyTest, RecordsThatCannotBeUnitsAreIgnored)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    HordeUnitSnapshot positive = Record(1, 1, {});
    positive.id = 5;
    HordeUnitSnapshot beyondCap = Record(0, 1, {});
    // Slots run from 0 to maxUnits - 1, so this is the first one past the cap.
    beyondCap.id = HordeIdPrefix(1) | static_cast<std::int32_t>(guest.rules.maxUnits);
    HordeUnitSnapshot unknown = Record(2, 1, {});
    unknown.species = 2;
    const HordeUnitSnapshot notANumber = Record(3, 1, {0.0f, nan, 0.0f});
    const HordeUnitSnapshot endless = Record(4, 1, {std::numeric_limits<float>::infinity(), 0.0f, 0.0f});
    for (const HordeUnitSnapshot& record : {positive, beyondCap, unknown, notANumber, endless}) Apply(record);

    EXPECT_EQ(guest.livingCount, 0);
    // Refused records are turned away before the list grows, so a bad slot number costs no memory.
    EXPECT_TRUE(guest.units.empty());
}

TEST_F(HordeApplyTest, TheSameUnitMovesAndTakesItsActionsWhileAReusedSlotIsMadeAnew)
{
    Apply(Record(0, 1, {0.0f, 64.0f, 0.0f}));
    HordeUnit& unit = guest.units[0];
    // The age is the time since the last record and the divisor for the velocity: 1 block in x
    // over 0.1 s is 10, and 0.5 in z is 5.
    unit.snapshotAge = 0.1f;
    unit.stats.parriedTimer = 0.4f;

    HordeUnitSnapshot next = Record(0, 1, {1.0f, 64.0f, 0.5f});
    next.species = 1;  // another species with the same id changes nothing of the unit
    next.flags = kHordeSnapMoving | kHordeSnapWindingUp | kHordeSnapParried;
    next.health = 51;
    Apply(next);

    EXPECT_EQ(unit.speciesIndex, 0);
    EXPECT_FLOAT_EQ(unit.position.x, 0.0f);  // the follow-up moves it, not the record
    EXPECT_NEAR(unit.velocity.x, 10.0f, 1e-4f);
    EXPECT_NEAR(unit.velocity.z, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(unit.snapshotAge, 0.0f);
    EXPECT_FLOAT_EQ(unit.snapshotPos.x, 1.0f);
    EXPECT_FLOAT_EQ(unit.windUp, 0.15f);
    EXPECT_FLOAT_EQ(unit.stats.parriedTimer, 0.4f);  // kept while it runs
    // 51 of 255 is 0.2 of full health.
    EXPECT_NEAR(unit.stats.health, 0.2f * unit.stats.maxHealth, 1e-3f);

    // A record without the parried flag ends the timer at once, although 0.4 s were left.
    Apply(Record(0, 1, {1.0f, 64.0f, 0.5f}));  // no longer parried, not moving
    EXPECT_FLOAT_EQ(unit.stats.parriedTimer, 0.0f);

    // The host reused the slot: a new id there rebuilds the unit without a second living count.
    HordeUnitSnapshot reused = Record(0, 2, {30.0f, 64.0f, 0.0f});
    reused.species = 1;
    Apply(reused);
    EXPECT_EQ(guest.livingCount, 1);
    EXPECT_EQ(unit.id, reused.id);
    EXPECT_EQ(unit.speciesIndex, 1);
    EXPECT_FLOAT_EQ(unit.position.x, 30.0f);
}

// A flat stone world up to y 63 around the origin, so light samples find loaded columns.
struct FollowTest : HordeApplyTest {
    World world;
    std::vector<HordeGroupMember> gone;
};

TEST_F(FollowTest, UnitsFollowTheirLastRecord)
{
    Apply(Record(0, 1, {0.0f, 64.0f, 0.0f}));
    Apply(Record(1, 1, {40.0f, 64.0f, 0.0f}));
    // The target is written directly, without a second record, so that only the following is
    // tested.
    guest.units[0].snapshotPos = {2.0f, 64.0f, 0.0f};   // near: eased toward it
    guest.units[1].snapshotPos = {50.0f, 64.0f, 0.0f};  // beyond 8 blocks: jumps there
    guest.units[0].swingTimer = 0.1f;

    // In 0.05 s a near unit covers 0.6 of its gap, from 0 to 1.2 of 2 blocks. The other has 10
    // blocks to go and lands on its target at once.
    guest.CullFarUnits(0.05f, world, {0.0f, 64.0f, 0.0f}, gone);

    EXPECT_TRUE(gone.empty());
    EXPECT_NEAR(guest.units[0].position.x, 2.0f * 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(guest.units[1].position.x, 50.0f);
    EXPECT_NEAR(guest.units[0].swingTimer, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(guest.units[0].snapshotAge, 0.05f);
}

TEST_F(FollowTest, AUnitTheHostStoppedSendingDiesNearThePlayerAndVanishesFarAway)
{
    Apply(Record(0, 1, {10.0f, 64.0f, 0.0f}));   // 10 blocks from the player
    Apply(Record(1, 1, {60.0f, 64.0f, 0.0f}));   // 60 blocks
    // This tick brings the age to 0.61 s, which counts as no longer sent, while the 0.05 s of the
    // test before did not.
    for (HordeUnit& unit : guest.units) unit.snapshotAge = 0.59f;

    guest.CullFarUnits(0.02f, world, {0.0f, 64.0f, 0.0f}, gone);

    // Only the near unit is handed to the caller, still living. The far one is taken out on the
    // spot, which brings livingCount from 2 to 1.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].id, guest.units[0].id);
    EXPECT_FLOAT_EQ(gone[0].position.x, 10.0f);
    EXPECT_EQ(guest.units[0].gone, 0);  // left for the caller's death burst
    EXPECT_EQ(guest.units[1].gone, 1);
    EXPECT_EQ(guest.livingCount, 1);
}

TEST(HordeSnapshotIntake, TheCreatureWorldHandsTheRecordsOnWithItsRules)
{
    std::vector<game::CreatureSpecies> species = TwoSpecies();
    CreatureWorld creatures;
    HordeUnitSnapshot record;
    record.id = HordeIdPrefix(1) | 3;
    record.level = 20;
    creatures.AddHordeUnitsFromSnapshot(&record, 1, species);

    EXPECT_EQ(creatures.hordes.livingCount, 1);
    // The horde system keeps the address of the caller's list and not a copy, so the list must
    // outlive its use.
    EXPECT_EQ(creatures.hordes.species, &species);
    EXPECT_EQ(creatures.hordes.combatRules, &creatures.Rules());
    EXPECT_EQ(creatures.hordes.UnitSpecies(record.id), 0);
}

}  // namespace
}  // namespace creatures
