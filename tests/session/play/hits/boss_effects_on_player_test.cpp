// What the bosses do to the local player each step without a blow: the camera shake of the
// stomps near him, and the gaze that turns a living player to stone.
#include "session/play/hits/boss_effects_on_player.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "session/combat_fixture.h"
#include "content/combat_juice.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/state/hits/hit_state.h"

namespace {

using combat_testing::CombatSession;

// Serves both as the kind of the attack in the species and as the attack the spawned creature is
// performing, so the two fields must keep the same number.
constexpr std::uint8_t kGazeMove = 66;
constexpr float kStoneSeconds = 3.0f;

TEST(BossEffectsOnPlayer, AShakeNearThePlayerShakesTheCameraUpwardByItsShareAtHisDistance)
{
    // The shake starts 12 blocks from the player and reaches 24, so half of its strength is left:
    // 1.6 * 0.5 = 0.8 of shakeHurt.
    CombatSession fixture;
    GameSession& session = fixture.session;
    const Vector3 source = CombatSession::Feet() + Vector3(12.0f, 0.0f, 0.0f);
    fixture.Creatures().bossEffects.shakes.push_back({source, 1.6f, 24.0f});
    RunCreatureHitsStep(PlayerHitWorldOf(session));
    const game::CombatJuice& juice = session.rules.tuning.juice;
    EXPECT_NEAR(session.player.shake.shakeStrength, juice.shakeHurt * 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(session.player.shake.direction.y, 1.0f);
}

// A wolf that gazes, six blocks ahead of the player, who looks along +z.
struct GazeSession : CombatSession {
    std::int32_t gazer = 0;

    GazeSession()
    {
        game::CreatureSpecies& wolf = models.creatureDefinitions[combat_testing::kWolf];
        wolf.boss.present = true;
        wolf.boss.attacks.emplace_back();
        game::BossAttack& gaze = wolf.boss.attacks.back();
        gaze.kind = kGazeMove;
        // The wolf stands 6 blocks away, well within this reach of 20.
        gaze.radius = 20.0f;
        gaze.angle = 60.0f;
        gaze.stun = kStoneSeconds;
        // Points the creatures at the definitions edited above before the wolf is spawned from
        // them.
        Creatures().species = &models.creatureDefinitions;
        gazer = SpawnAt(combat_testing::kWolf, Feet() + Vector3(0.0f, 0.0f, 6.0f));
        creatures::Creature* boss = Creatures().FindCreatureById(gazer);
        // The wolf is put awake and into the move by hand, so one call of FeelBossAttacks is
        // enough and no creature step has to choose the attack first.
        boss->awake = 1;
        boss->attackId = kGazeMove;
        boss->attackStep = 1;
        // Yaw 0 faces the wolf; the slight pitch of 0.2 still counts as looking into the gaze.
        session.player.camera.yaw = 0.0f;
        session.player.camera.pitch = 0.2f;
    }
};

TEST(BossEffectsOnPlayer, AGazeTurnsALivingPlayerToStoneButNeverTheServersOwnBody)
{
    struct Case {
        const char* name;
        bool dead;
        bool server;
        float stone;
    };
    const Case cases[] = {
        {"a player looking into it", false, false, kStoneSeconds},
        {"a dead player", true, false, 0.0f},
        {"the dedicated server", false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GazeSession fixture;
        fixture.session.player.playerDead = c.dead;
        PlayerHitWorld world = PlayerHitWorldOf(fixture.session);
        // The flag is set on the view handed to the function, so the session stays an ordinary
        // living player's and the flag alone decides this case.
        world.dedicatedServer = c.server;
        FeelBossAttacks(world);
        // The timer takes the whole stun of the attack, 3 seconds, or stays at zero.
        EXPECT_FLOAT_EQ(fixture.session.hits.stoneTimer, c.stone);
    }
}

}  // namespace
