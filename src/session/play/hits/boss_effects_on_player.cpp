/*
 * Makes the local player feel bosses without a direct blow: the camera shakes by a strength
 * measured at the player's position, and meeting a petrifying gaze turns the player to stone
 * through the shared attack table. Both need the creature world. The shake also reaches a dead
 * player; the gaze does not.
 */
#include "session/play/hits/boss_effects_on_player.h"

#include <cstdint>

#include "bosses/effects/boss_sight_queries.h"
#include "bosses/effects/effect_zone_queries.h"
#include "creatures/world/creature_world.h"
#include "session/play/hits/attack_effects.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/body_movement.h"

namespace {

constexpr std::uint8_t kTurnedToStone = 20;
const Vector3 kShakeUp{0.0f, 1.0f, 0.0f};

void ShakeByBosses(PlayerHitWorld& world, const creatures::CreatureWorld& creatures)
{
    SessionPlayer& player = world.fight.player;
    const float strength = game::ScreenShakeAt(creatures, player.playerBody.position);
    // Written as a negation so that a NaN strength stops here as well.
    if (!(strength > 0.0f))
        return;
    const game::CombatJuice& juice = world.fight.rules.tuning.juice;
    StartCameraShake(player.shake, juice, juice.shakeHurt * strength, kShakeUp);
}

void MeetBossGazes(PlayerHitWorld& world, creatures::CreatureWorld& creatures)
{
    SessionPlayer& player = world.fight.player;
    const World* blocks = world.fight.world.world.get();
    if (world.dedicatedServer || player.playerDead || blocks == nullptr)
        return;
    const Vector3 eye = EyePosition(player.playerBody);
    const float seconds = game::GazePetrifyCheck(creatures, *blocks, eye, CameraForward(player.camera));
    // The eye stands in as the source, which does no harm for kind 20: its row has no push and
    // shakes upwards, so the source's position is not used.
    if (seconds > 0.0f)
        ApplyCreatureAttacksToPlayer(world, kTurnedToStone, seconds, {}, eye, 0);
}

}  // namespace

void FeelBossAttacks(PlayerHitWorld& world)
{
    creatures::CreatureWorld* creatures = world.fight.world.creatureWorld.get();
    if (creatures == nullptr)
        return;
    ShakeByBosses(world, *creatures);
    MeetBossGazes(world, *creatures);
}
