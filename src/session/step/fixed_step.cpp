/*
 * Advances the player by one fixed step: input first, then the body, then walked distance, stamina
 * and vitals. The body takes one of three paths: parked on a dedicated server, held on a seat, or
 * moved by the motion rules with the world's forces. That choice sets the sprinting, riding and
 * water mount flags which the later calls read, so the movement has to come before them. The
 * combat stats are worked out last, right before the vitals that use them.
 */
#include "session/step/fixed_step.h"

#include "content/item_registry.h"
#include "rules/combat_rules.h"
#include "rules/equipment_stats.h"
#include "rules/race_traits.h"
#include "session/forces/environment_forces.h"
#include "session/game_session.h"
#include "session/input/panel_keys.h"
#include "session/pet/pet_step.h"
#include "session/progression/equipment_recompute.h"
#include "session/rules/player_combat_stats.h"
#include "session/step/player_motion.h"
#include "session/step/player_vitals.h"
#include "session/step/step_input.h"
#include "session/step/walked_distance.h"
#include "session/use/seats_and_beds.h"

namespace {

const game::CombatRules kDefaultCombatRules{};

// A session counts as a dedicated server as soon as it has a server config; no separate flag is
// kept.
bool DedicatedServer(const GameSession& session)
{
    return session.server.config != nullptr;
}

// Without a window or settings, on a dedicated server or with the forge open, the input is cleared
// instead of left alone; otherwise the keys of the last step would go on moving the player.
void TakeInput(GameSession& session)
{
    StepInput& input = session.player.step.input;
    if (session.window == nullptr || session.settings == nullptr || DedicatedServer(session) || ForgeOpen(session)) {
        input = {};
        return;
    }
    input = ReadStepInput(*session.window, *session.settings);
}

// Null when no race table is loaded, so StepPlayerVitals has to accept a missing race.
const game::RaceTraits* PlayerRace(const GameSession& session)
{
    return session.app.races != nullptr ? game::FindRace(*session.app.races, session.character.hero.race) : nullptr;
}

// The stats the character's race, skills, level and equipment give now: the last refresh,
// taken again when the level changed. Without an item registry, the level and the worn
// equipment alone; the air bonus of the equipment goes to the breath.
game::CombatStats ComputeStatsNow(GameSession& session, const game::CombatRules& combatRules)
{
    if (session.items != nullptr) {
        const SessionProgression& progression = session.progression;
        if (!progression.refreshed || progression.refreshedLevel != session.character.hero.level)
            RecomputeEquipment(session);
        return progression.computedStats;
    }
    static const game::ItemRegistry kNoItems;
    const game::EquipmentTotals worn = game::ApplyEquipmentStats(session.character.hero.inventory, kNoItems,
                                                                 &session.rules.files.equipmentSets, nullptr);
    session.player.step.extraAirSeconds = worn.stats[game::StatId::kAirTime];
    return game::ComputePlayerCombatStats(session.rules.files.player.stats, session.character.hero.level, worn.stats,
                                          combatRules);
}

}  // namespace

void RunPlayerFixedStep(GameSession& session)
{
    if (session.world.world == nullptr)
        return;
    const World& world = *session.world.world;
    SessionPlayer& player = session.player;
    TakeInput(session);
    bool sprinted = false;
    bool ridingWaterMount = false;
    // Starts true for a furniture seat; the motion branch, reached only when not seated, replaces
    // it with the mount's state.
    bool riding = session.use.seatedOnFurniture;
    PrepareEnvironmentForces(session);
    if (DedicatedServer(session)) {
        ParkServerBody(player.playerBody);
    } else if (session.use.seatedOnFurniture) {
        HoldSeatedBody(player.playerBody, session.use);
    } else {
        PlayerMotionRules motion;
        motion.sneakSpeed = session.rules.pets.sneakSpeed;
        motion.mount = PrepareMountMotion(session);
        ridingWaterMount = motion.mount.mounted && motion.mount.water;
        riding = motion.mount.mounted;
        // Forces go in before the move so that this step's movement already includes them; the
        // boss hold comes after it and works on the body as the move left it.
        ApplyForcesBeforeMove(session);
        sprinted = MovePlayerOnFoot(player.playerBody, player.step, player.playerCombat, player.playerDead,
                                    player.camera, world, motion);
        ApplyBossHold(session);
    }
    player.step.sprinted = sprinted;
    // Seat and mount both count as riding here, so neither adds walked metres.
    CountWalkedMetres(player.step, player.playerBody, riding, player.playerDead);
    StepStamina(player.step, player.playerBody, sprinted, session.rules.files.player.vitals);
    const game::CombatRules& combatRules =
        session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules;
    VitalsContext vitals{world,
                         combatRules,
                         session.rules.files.player.vitals,
                         session.rules.challenge.activeRow,
                         session.panels.hudMessages};
    vitals.lavaSpared = DedicatedServer(session);
    vitals.ridingWaterMount = ridingWaterMount;
    vitals.race = PlayerRace(session);
    vitals.hour = session.world.clock.Hour();
    // The vitals keep a pointer to this local, so it has to stay alive until StepPlayerVitals
    // returns.
    const game::CombatStats computed = ComputeStatsNow(session, combatRules);
    vitals.computedStats = &computed;
    StepPlayerVitals(player, vitals);
}
