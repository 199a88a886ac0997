/*
 * Tests the step that turns race, skills, base stats and worn equipment into combat records and
 * movement values, and the step that puts new combat stats over live ones. The rig holds neutral
 * inputs that a test changes before Run passes them to ComputePlayerRefresh. Expected speeds are
 * multiples of the default PlayerMovementParams, so they follow a change of those defaults.
 */
#include <gtest/gtest.h>

#include "content/item_definition.h"
#include "session/play/progression/player_refresh.h"

namespace {

using game::StatId;

struct RefreshRig {
    game::RaceTraits race;
    game::BaseStats base;
    game::EquipmentTotals totals;
    game::CombatRules combat;

    // The level is fixed at 1, where growth adds nothing. Without arguments there is no skill tree
    // and no ranks.
    PlayerRefreshResult Run(const game::SkillTree* tree = nullptr, const std::vector<std::int32_t>* ranks = nullptr)
    {
        PlayerRefreshInputs inputs{race, tree, ranks, base, totals, 1, combat, PlayerMovementParams{}};
        return ComputePlayerRefresh(inputs);
    }
};

TEST(PlayerRefresh, WithoutATreeEveryValueIsBaseTimesTheRaceModifier)
{
    RefreshRig rig;
    rig.race.health = 1.5f;
    rig.race.armor = 2.0f;
    rig.race.damage = 0.5f;
    rig.race.speed = 1.2f;
    rig.base = {40.0f, 3.0f, 8.0f, 1.0f, 1};
    rig.totals.stats[StatId::kHealth] = 10.0f;
    rig.totals.stats[StatId::kArmor] = 2.0f;
    rig.totals.stats[StatId::kDamage] = 0.4f;
    const PlayerRefreshResult result = rig.Run();
    // Base and gear are both multiplied by the race: health 40 * 1.5 = 60 and 10 * 1.5 = 15,
    // armour 3 * 2 = 6 and 2 * 2 = 4.
    EXPECT_FLOAT_EQ(result.baseRecord.health, 60.0f);
    EXPECT_FLOAT_EQ(result.baseRecord.armor, 6.0f);
    EXPECT_FLOAT_EQ(result.baseRecord.damage, 4.0f);
    EXPECT_FLOAT_EQ(result.equipmentRecord.health, 15.0f);
    EXPECT_FLOAT_EQ(result.equipmentRecord.armor, 4.0f);
    // Worn damage of 0.4 must not show up in the equipment record, unlike worn health and armour.
    EXPECT_EQ(result.equipmentRecord.damage, 0.0f);
    EXPECT_FLOAT_EQ(result.computed.maxHealth - result.baseRecord.health, 15.0f) << "level 1 grows nothing";
    EXPECT_FLOAT_EQ(result.movement.walkSpeed, PlayerMovementParams{}.walkSpeed * 1.2f);
}

struct WalkCase {
    float moveSpeed;
    float skillSpeed;
    float factor;
};

TEST(PlayerRefresh, TheWalkingFactorStaysWithinATenthAndTwo)
{
    // The factor starts at 1: -0.95 would leave 0.05 and is held at 0.1. Two halves end at 2.0
    // whether they are added or multiplied, since 1.5 * 1.5 = 2.25 is held at 2.
    const WalkCase cases[] = {{-0.95f, 0.0f, 0.1f}, {0.5f, 0.0f, 1.5f}, {0.5f, 0.5f, 2.0f}, {0.0f, 0.25f, 1.25f}};
    game::SkillTree tree;
    tree.nodes.resize(1);
    // Ranks go by node index; one rank makes the node's effect count once.
    const std::vector<std::int32_t> ranks{1};
    for (const WalkCase& c : cases) {
        RefreshRig rig;
        rig.totals.stats[StatId::kMoveSpeed] = c.moveSpeed;
        tree.nodes[0].effects[game::kSkillSpeed] = c.skillSpeed;
        const PlayerRefreshResult result = rig.Run(&tree, &ranks);
        EXPECT_FLOAT_EQ(result.movement.walkSpeed, PlayerMovementParams{}.walkSpeed * c.factor) << c.moveSpeed;
    }
}

TEST(PlayerRefresh, WingsAtPlusTenGlideAFifthFaster)
{
    game::ItemDefinition wings;
    wings.slot = game::EquipSlot::kWings;
    wings.equipStats[StatId::kGlideSpeed] = 2.0f;
    wings.equipStats[StatId::kGlideFall] = 3.0f;
    RefreshRig rig;
    // The totals point at the local definition, so the changes made to it below reach the next Run
    // without setting it again.
    rig.totals.wings = &wings;
    rig.totals.wingsLevel = 10;
    PlayerRefreshResult result = rig.Run();
    // Ten levels add a fifth to the glide speed, 2.0 * 1.2 = 2.4, while the fall value stays at
    // 3.0.
    EXPECT_FLOAT_EQ(result.movement.glideSpeed, 2.4f);
    EXPECT_FLOAT_EQ(result.movement.glideFall, 3.0f);
    EXPECT_TRUE(result.movement.flapping);
    EXPECT_FALSE(result.movement.hangGlider);
    // A hang glider takes the place of flapping; the two are not on together.
    wings.hasHangGlider = true;
    wings.gliderRatio = 5.0f;
    result = rig.Run();
    EXPECT_TRUE(result.movement.hangGlider);
    EXPECT_FALSE(result.movement.flapping);
    EXPECT_EQ(result.movement.gliderRatio, 5.0f);
    // The level is still 10 here, but without wings it must not raise the neutral glide speed of
    // 1.
    rig.totals.wings = nullptr;
    result = rig.Run();
    EXPECT_EQ(result.movement.glideSpeed, 1.0f);
    EXPECT_FALSE(result.movement.hangGlider || result.movement.flapping);
}

TEST(PlayerRefresh, KeepingTheRatioKeepsHalfHealthAndTheTimers)
{
    game::CombatStats live;
    live.maxHealth = 100.0f;
    live.health = 50.0f;
    live.graceTimer = 2.0f;
    live.dotSeconds = 4.0f;
    game::CombatStats computed;
    computed.maxHealth = 160.0f;
    computed.health = 160.0f;
    computed.armor = 7.0f;
    game::CombatStats kept = live;
    // Half of the old maximum becomes half of the new one: 50 / 100 * 160 = 80. The running timers
    // stay with the live record.
    TakeRefreshedStats(kept, computed, true);
    EXPECT_FLOAT_EQ(kept.health, 80.0f);
    EXPECT_EQ(kept.maxHealth, 160.0f);
    EXPECT_EQ(kept.armor, 7.0f);
    EXPECT_EQ(kept.graceTimer, 2.0f);
    EXPECT_EQ(kept.dotSeconds, 4.0f);
    game::CombatStats filled = live;
    // Without the ratio the record takes the computed health of 160 and its grace timer restarts
    // at 0.
    TakeRefreshedStats(filled, computed, false);
    EXPECT_EQ(filled.health, 160.0f);
    EXPECT_EQ(filled.graceTimer, 0.0f);
}

TEST(PlayerRefresh, RaceTraitsAddToJumpAndSwimming)
{
    RefreshRig rig;
    rig.race.traits[game::kTraitJumpBoost] = 0.44f;
    rig.race.traits[game::kTraitSwimSpeed] = 0.5f;
    rig.totals.stats[StatId::kSwimSpeed] = -2.0f;  // held at a tenth
    const PlayerRefreshResult result = rig.Run();
    // A boost of 0.44 gives 1.2, the square root of 1.44, because jump height grows with the
    // square of the take-off speed.
    EXPECT_FLOAT_EQ(result.movement.jumpSpeed, PlayerMovementParams{}.jumpSpeed * 1.2f);
    // The race factor 1.5 stands apart from the gear factor, so only the latter is held at 0.1.
    EXPECT_FLOAT_EQ(result.movement.swimSpeed, PlayerMovementParams{}.swimSpeed * 1.5f * 0.1f);
}

}  // namespace
