// A hurt hero at rest, in a world set up from the game's own rule files: health comes back
// as the world's challenge gives it, and a hero saved hurt comes back as hurt as it was.
#include <gtest/gtest.h>

#include <string>

#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "saves/world_folders.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/step/fixed_step.h"
#include "session/frame/step/player_vitals.h"
#include "session/frame/step/room_worlds.h"
#include "set_up_rig.h"

namespace {

using set_up_testing::NameThePlayer;
using set_up_testing::SetUpRig;

constexpr int kStepsPerSecond = 60;
constexpr float kRestSeconds = 20.0f;

// The set-up rig with the shipped data folder, its world created with the challenge named.
struct ShippedRulesRig : SetUpRig {
    std::string dataFolder = (testing_support::SourceFolder() / "mods").string();

    explicit ShippedRulesRig(const char* challenge)
    {
        app.dataFolder = &dataFolder;
        WorldInfo info;
        info.name = "Pradera";
        info.seed = 7;
        info.challenge = challenge;
        info.generatorVersion = kGeneratorVersionCurrent;
        std::string folder;
        std::string error;
        EXPECT_TRUE(CreateWorld(temp.Path().string(), info, folder, error)) << error;
        start.worldFolder = folder;
    }
};

void Rest(GameSession& session, float seconds)
{
    for (int step = 0; step < static_cast<int>(seconds * kStepsPerSecond); ++step)
        RunPlayerFixedStep(session);
}

float HealthShare(const GameSession& session)
{
    return session.player.playerCombat.health / session.player.playerCombat.maxHealth;
}

TEST(RestingHealth, AHurtHeroAtRestHealsAsTheWorldsChallengeGivesAfterTheDelay)
{
    const struct {
        const char* challenge;
        float factor;  // on the hero's own regeneration
    } cases[] = {{"aventurero", 0.5f}, {"novato", 1.0f}, {"darkvelk", 0.0f}};
    const float delay = game::CombatRules{}.regenDelay;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.challenge);
        ShippedRulesRig rig(c.challenge);
        GameSession session(rig.app, rig.start);
        NameThePlayer(session);
        ASSERT_TRUE(RunSetUpPhases(session)) << rig.app.notice;
        EXPECT_FLOAT_EQ(session.rules.challenge.activeRow.regen, c.factor);
        const float ownRegen = session.progression.computedStats.regen;
        ASSERT_GT(ownRegen, 0.0f) << "the hero heals by itself";

        game::CombatStats& combat = session.player.playerCombat;
        ApplyEnvironmentDamage(session.player, 0.6f * combat.maxHealth, game::DamageKind::kPure, game::CombatRules{});
        const float hurt = combat.health;
        Rest(session, kRestSeconds);
        EXPECT_NEAR(combat.regen, ownRegen * c.factor, 1e-4f);
        EXPECT_NEAR(combat.health, hurt + ownRegen * c.factor * (kRestSeconds - delay), 0.05f);
        EXPECT_LE(combat.health, combat.maxHealth);
    }
}

TEST(RestingHealth, AHeroSavedAtFortyPercentComesBackAtFortyPercent)
{
    ShippedRulesRig rig("aventurero");
    {
        GameSession session(rig.app, rig.start);
        NameThePlayer(session);
        ASSERT_TRUE(RunSetUpPhases(session));
        game::CombatStats& combat = session.player.playerCombat;
        ApplyEnvironmentDamage(session.player, 0.6f * combat.maxHealth, game::DamageKind::kPure, game::CombatRules{});
        ASSERT_NEAR(HealthShare(session), 0.4f, 1e-5f);
        game::Vitals& pools = session.player.step.stamina;
        pools.mana = 0.25f * pools.manaMax;
        pools.stamina = 0.5f * pools.staminaMax;
        ASSERT_TRUE(SaveSession(SavingOf(session), "Partida guardada", false)) << session.panels.statusText;
    }
    GameSession again(rig.app, rig.start);
    NameThePlayer(again);
    ASSERT_TRUE(RunSetUpPhases(again));
    EXPECT_NEAR(again.character.hero.healthRatio, 0.4f, 1e-5f);
    EXPECT_NEAR(HealthShare(again), 0.4f, 1e-5f);
    const game::Vitals& pools = again.player.step.stamina;
    EXPECT_NEAR(pools.mana / pools.manaMax, 0.25f, 1e-5f) << "the mana share is kept too";
    EXPECT_NEAR(pools.stamina / pools.staminaMax, 0.5f, 1e-5f) << "and the stamina share";
    // The first step refreshes the stats from the gear; the share stands (a hero not hit for
    // long may already heal a little).
    RunPlayerFixedStep(again);
    EXPECT_NEAR(HealthShare(again), 0.4f, 1e-3f);
}

}  // namespace
