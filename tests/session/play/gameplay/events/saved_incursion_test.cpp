// A running incursion is written into the world record with its boss and escorts; the next
// session takes it out, lets it wait while nobody is near, brings it back at 160 blocks with
// its health, and lets it go for good when it waited longer than the retreat time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "net/lan_session.h"
#include "saves/world_map.h"
#include "session/play/gameplay/events/saved_incursion.h"
#include "session/state/gameplay/events/incursion_rules.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/loot/session_loot.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

// Takes an incursion through a save and back, with the kept foes of the world record as the link.
// WriteIncursionFoes turns the running boss and escorts into kept foes; TakeSavedIncursion moves
// such foes out of the record into world.incursions.waiting and marks the state suspended;
// StepSavedIncursion then spawns them, lets them wait or drops them. SavedRig holds all the
// records these calls share. The order matters: until the saved incursion is taken, writing leaves
// the record alone.
constexpr std::int32_t kGround = 70;

// Health is a share of the maximum and not points, so the default of 1 means unhurt and 0.5 comes
// back as half of whatever the spawned creature can have. The age is left for the test to set.
KeptFoe Foe(const char* id, std::uint8_t kind, float x, float z, float health = 1.0f)
{
    KeptFoe foe;
    foe.id = id;
    foe.kind = kind;
    foe.level = 30;
    foe.x = x;
    foe.y = kGround + 1.0f;
    foe.z = z;
    foe.health = health;
    return foe;
}

// Stone from x 0 to 15 and z 0 to 15; a boss and an escort species.
struct SavedRig {
    SessionWorld world;
    SessionRuleState rules;
    game::IncursionRules incursionRules;
    creatures::SpeciesList species{2};
    SessionLoot loot;
    SessionCharacter character;
    HudMessageList messages;
    CameraShake shake;
    LanSession lan;
    std::vector<Vector3> players;

    SavedRig()
    {
        world.world = std::make_unique<World>();
        world_testing::AddColumn(*world.world, 0, 0, [](std::int32_t y) {
            return y <= kGround ? blocks::kStone : blocks::kAir;
        });
        world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        for (game::CreatureSpecies& kind : species) game::InitCreatureSpecies(kind);
        species[0].id = "lobo_viejo";
        species[0].name = "Lobo Viejo";
        species[0].stats.health = 400.0f;
        species[1].id = "lobo";
        species[1].name = "Lobo";
        // WriteIncursionFoes gets no species list of its own, so the creature world has to lead it
        // to the ids it writes. The pointer is to a member, so the rig must stay where it is.
        world.creatureWorld->species = &species;
    }

    IncursionReactionWorld Where()
    {
        return IncursionReactionWorld{world.incursions, world, rules,  species, nullptr, loot,  character,
                                      messages,         shake, lan,    {},      players, false};
    }

    // Puts the one player into the list before Where is called, so the list and the position
    // handed over agree.
    void Pass(const Vector3& player, float seconds)
    {
        players = {player};
        StepSavedIncursion(Where(), *world.world, incursionRules, player, seconds);
    }
};

TEST(SavedIncursion, TheRunningIncursionIsWrittenInPlaceOfTheSavedOne)
{
    SavedRig rig;
    std::vector<KeptFoe>& kept = rig.world.info.keptFoes;
    // One foe of each sort: taking the incursion must remove the boss and leave the unique in the
    // record.
    kept = {Foe("unico", kKeptUnique, 1.0f, 1.0f), Foe("viejo", kKeptIncursionBoss, 2.0f, 2.0f)};
    WriteIncursionFoes(rig.world.incursions, rig.world.creatureWorld.get(), kept);
    ASSERT_EQ(kept.size(), 2u);  // not taken yet: the record stays as loaded

    TakeSavedIncursion(rig.world.incursions, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(rig.world.incursions.state.suspended);
    // Drops the foe just taken, so that what is written below comes from the incursion spawned
    // here and not from the old one.
    rig.world.incursions.waiting.clear();

    creatures::CreatureWorld& creatures = *rig.world.creatureWorld;
    game::IncursionState& state = rig.world.incursions.state;
    state.bossId = creatures.SpawnCreature(rig.species, *rig.world.world, 0, {8.5f, 71.0f, 8.5f}, 0.0f, 30, 1.0f, false);
    state.escortIds = {creatures.SpawnCreature(rig.species, *rig.world.world, 1, {4.5f, 71.0f, 4.5f}, 0.0f, 25, 1.0f, false)};
    // Calm time is saved as the boss's age, so a boss already left alone for 42 seconds does not
    // start from zero after loading.
    state.calmSeconds = 42.0f;
    game::CombatStats* stats = creatures.GetCombatStats(state.bossId);
    stats->health = stats->maxHealth * 0.25f;
    // The boss was thrown up from where it stood: it is kept at its footing.
    creatures::Creature* boss = creatures.FindCreatureById(state.bossId);
    ASSERT_NE(boss, nullptr);
    boss->position = {8.5f, 75.0f, 9.5f};
    boss->returnPoint = {6.5f, 71.0f, 6.5f};
    boss->hasReturnPoint = 1;
    // The second save has to replace what the first wrote: one unique, one boss and one escort
    // make three entries, where adding would make five.
    for (int save = 0; save < 2; ++save) WriteIncursionFoes(rig.world.incursions, &creatures, kept);

    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].id, "unico");
    EXPECT_EQ(kept[1].id, "lobo_viejo");
    EXPECT_EQ(kept[1].kind, kKeptIncursionBoss);
    EXPECT_EQ(kept[1].level, 30);
    EXPECT_NEAR(kept[1].health, 0.25f, 1e-4f);
    EXPECT_EQ(kept[1].age, 42.0f);
    EXPECT_FLOAT_EQ(kept[1].x, 6.5f);
    EXPECT_FLOAT_EQ(kept[1].y, 71.0f);
    EXPECT_EQ(kept[2].id, "lobo");
    EXPECT_EQ(kept[2].kind, kKeptEscort);
    EXPECT_FLOAT_EQ(kept[2].x, 4.5f) << "with no footing known, where it stands";
}

TEST(SavedIncursion, ItWaitsAt161BlocksAndComesBackAt160)
{
    SavedRig rig;
    std::vector<KeptFoe> kept{Foe("lobo_viejo", kKeptIncursionBoss, 8.5f, 8.5f, 0.5f),
                              Foe("lobo", kKeptEscort, 4.5f, 4.5f)};
    TakeSavedIncursion(rig.world.incursions, kept);
    // Measured from the boss at x 8.5, so the player stands at 169.5. The next pass, at 168.5, is
    // exactly 160 away and shows that the limit itself counts as near.
    rig.Pass({8.5f + 161.0f, 71.0f, 8.5f}, 1.0f);
    EXPECT_FALSE(rig.world.incursions.state.IsActive());
    EXPECT_EQ(rig.world.incursions.waiting.size(), 2u);
    EXPECT_TRUE(rig.world.incursions.state.suspended);

    rig.Pass({8.5f + 160.0f, 71.0f, 8.5f}, 1.0f);
    const game::IncursionState& state = rig.world.incursions.state;
    ASSERT_TRUE(state.IsActive());
    EXPECT_FALSE(state.suspended);
    EXPECT_TRUE(rig.world.incursions.waiting.empty());
    EXPECT_EQ(state.name, "Lobo Viejo");
    EXPECT_EQ(state.escortIds.size(), 1u);
    const game::CombatStats* stats = rig.world.creatureWorld->GetCombatStats(state.bossId);
    ASSERT_NE(stats, nullptr);
    EXPECT_NEAR(stats->health / stats->maxHealth, 0.5f, 1e-4f);
    ASSERT_FALSE(rig.messages.entries.empty());
    // A text of its own, since the boss returns to an incursion already begun and is not announced
    // as newly woken.
    EXPECT_EQ(rig.messages.entries.back().text, "¡Lobo Viejo sigue aquí!");
    EXPECT_TRUE(rig.world.incursions.marker.set);
}

TEST(SavedIncursion, NobodyGoingAfterItLetsItRetreatForGood)
{
    SavedRig rig;
    rig.incursionRules.retreatMinutes = 6.0f;
    KeptFoe boss = Foe("lobo_viejo", kKeptIncursionBoss, 8.5f, 8.5f);
    // The wait goes on from the saved age: 300 seconds and 59 more make 359, just under the 360 of
    // six minutes, and the next 2 make 361. The player stays thousands of blocks away, so nearness
    // cannot bring the boss back first.
    boss.age = 5.0f * 60.0f;
    std::vector<KeptFoe> kept{boss, Foe("lobo", kKeptEscort, 4.5f, 4.5f)};
    TakeSavedIncursion(rig.world.incursions, kept);
    const Vector3 far{5000.0f, 71.0f, 0.0f};
    rig.Pass(far, 59.0f);
    EXPECT_EQ(rig.world.incursions.waiting.size(), 2u);
    rig.Pass(far, 2.0f);
    EXPECT_TRUE(rig.world.incursions.waiting.empty());
    EXPECT_FALSE(rig.world.incursions.state.suspended);
    EXPECT_FALSE(rig.world.incursions.state.IsActive());
}

TEST(SavedIncursion, ItDoesNotComeBackOverAnotherIncursion)
{
    SavedRig rig;
    std::vector<KeptFoe> kept{Foe("lobo_viejo", kKeptIncursionBoss, 8.5f, 8.5f),
                              Foe("lobo", kKeptEscort, 4.5f, 4.5f)};
    TakeSavedIncursion(rig.world.incursions, kept);
    // Any id that is set makes an incursion count as running, so no creature is needed for it. The
    // player stands right at the saved boss, which would otherwise bring it back; instead the
    // waiting foes are dropped without a message.
    rig.world.incursions.state.bossId = 999;
    rig.Pass({8.5f, 71.0f, 8.5f}, 1.0f);
    EXPECT_TRUE(rig.world.incursions.waiting.empty());
    EXPECT_EQ(rig.world.incursions.state.bossId, 999);
    EXPECT_TRUE(rig.messages.entries.empty());
}

}  // namespace
