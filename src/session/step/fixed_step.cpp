#include "session/step/fixed_step.h"

#include "rules/combat_rules.h"
#include "session/game_session.h"
#include "session/step/player_motion.h"
#include "session/step/player_vitals.h"
#include "session/step/step_input.h"

namespace {

const game::CombatRules kDefaultCombatRules{};

bool DedicatedServer(const GameSession& session)
{
    return session.server.config != nullptr;
}

void TakeInput(GameSession& session)
{
    StepInput& input = session.player.step.input;
    if (session.window == nullptr || session.settings == nullptr || DedicatedServer(session)) {
        input = {};
        return;
    }
    input = ReadStepInput(*session.window, *session.settings);
}

}  // namespace

void RunPlayerFixedStep(GameSession& session)
{
    if (session.world.world == nullptr)
        return;
    const World& world = *session.world.world;
    SessionPlayer& player = session.player;
    TakeInput(session);
    if (DedicatedServer(session)) {
        ParkServerBody(player.playerBody);
    } else {
        PlayerMotionRules motion;
        motion.sneakSpeed = session.rules.pets.sneakSpeed;
        MovePlayerOnFoot(player.playerBody, player.step, player.playerCombat, player.playerDead, player.camera, world,
                         motion);
    }
    const game::CombatRules& combatRules =
        session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules;
    VitalsContext vitals{world,
                         combatRules,
                         session.rules.files.player.vitals,
                         session.rules.challenge.activeRow,
                         session.panels.hudMessages};
    vitals.lavaSpared = DedicatedServer(session);
    StepPlayerVitals(player, vitals);
}
