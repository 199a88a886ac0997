#include "session/frame/step/fixed_step.h"

#include <cmath>

#include "content/item_registry.h"
#include "rules/combat_rules.h"
#include "rules/equipment_stats.h"
#include "rules/race_traits.h"
#include "session/play/forces/environment_forces.h"
#include "session/frame/game_session.h"
#include "session/frame/input/panel_keys.h"
#include "session/play/pet/pet_step.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/session_goals.h"
#include "session/play/rules/player_combat_stats.h"
#include "session/view/sound/session_audio.h"
#include "session/view/sound/surf.h"
#include "session/state/step/footfalls.h"
#include "session/frame/step/force_world_of.h"
#include "session/frame/step/player_motion.h"
#include "session/frame/step/player_stats_refresh.h"
#include "session/frame/step/player_vitals.h"
#include "session/state/step/step_input.h"
#include "session/frame/use/seats_and_beds.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/upkeep/colossal_search_probe.h"
#include "session/play/upkeep/fence_probe.h"
#include "session/play/vehicles/vehicle_controls.h"
#include "platform/frame_pacing.h"
#include "world/world.h"

namespace {

const game::CombatRules kDefaultCombatRules{};
constexpr float kFeetProbeDepth = 0.2f;  // the block the feet stand on

bool DedicatedServer(const GameSession& session)
{
    return session.server.config != nullptr;
}

void TakeInput(GameSession& session)
{
    StepInput& input = session.player.step.input;
    if (session.window == nullptr || session.settings == nullptr || DedicatedServer(session) || ForgeOpen(session)) {
        input = {};
        return;
    }
    input = ReadStepInput(*session.window, *session.settings);
}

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
            RecomputeEquipment(ProgressionOf(session));
        return progression.computedStats;
    }
    static const game::ItemRegistry kNoItems;
    const game::EquipmentTotals worn = game::ApplyEquipmentStats(session.character.hero.inventory, kNoItems,
                                                                 &session.rules.files.equipmentSets, nullptr);
    session.player.step.extraAirSeconds = worn.stats[game::StatId::kAirTime];
    return game::ComputePlayerCombatStats(session.rules.files.player.stats, session.character.hero.level, worn.stats,
                                          combatRules);
}

BlockId BlockUnderFeet(const World& world, const Vector3& feet)
{
    return world.GetBlock(static_cast<std::int32_t>(std::floor(feet.x)),
                          static_cast<std::int32_t>(std::floor(feet.y - kFeetProbeDepth)),
                          static_cast<std::int32_t>(std::floor(feet.z)));
}

// The jump, the strides and the landing are heard at the feet; the jump flag is taken.
void StepFootfalls(GameSession& session, const World& world)
{
    SessionPlayer& player = session.player;
    PhysicsBody& body = player.playerBody;
    FootfallInput input;
    input.onGround = body.onGround != 0;
    input.flying = body.flying != 0;
    input.jumped = body.jumped != 0;
    input.horizontalSpeed = std::hypot(body.velocity.x, body.velocity.z);
    input.impactSpeed = body.landingSpeed;
    input.sprinting = player.step.sprinted;
    input.onPet = IsRidingPet(session.pet);
    input.riding = input.onPet || session.use.seatedOnFurniture;
    input.dead = player.playerDead;
    input.blockUnderFeet = BlockUnderFeet(world, body.position);
    body.jumped = 0;
    const Footfalls footfalls = TakeFootfalls(player.step.footfalls, input);
    PlayFootfalls(footfalls, body.position);
    if (footfalls.walkCounts > 0)
        CountSessionGoal(session.character, "walk", "player", footfalls.walkCounts);
}

// The run's probes that follow the vitals: the fence ring and the colossal search.
void RunStepProbes(GameSession& session)
{
    World& world = *session.world.world;
    if (IsFenceProbeOn())
        StepFenceProbe(session.app.fenceProbe, world, session.player.playerBody, session.player.playerDead,
                       platform::SteadyNanoseconds());
    StepColossalSearchProbe(session.app.colossalSearchProbe, world, session.player.playerBody.position);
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
    PrepareEnvironmentForces(ForceWorldOf(session));
    if (DedicatedServer(session)) {
        ParkServerBody(player.playerBody);
    } else if (session.use.seatedOnFurniture) {
        HoldSeatedBody(player.playerBody, session.use);
    } else if (IsRidingVehicle(player.ride) && HoldRiderOnSeat(player.playerBody, session.rules.vehicles, player.ride,
                                                                   RiderRaceOf(session.app, session.character).sizeClass)) {
        // The vehicle carries the rider; its own step moved it before the fixed steps.
    } else {
        PlayerMotionRules motion;
        motion.sneakSpeed = session.rules.pets.sneakSpeed;
        motion.mount = PrepareMountMotion(PetWorldOf(session));
        ridingWaterMount = motion.mount.mounted && motion.mount.water;
        ApplyForcesBeforeMove(session);
        sprinted = MovePlayerOnFoot(player.playerBody, player.step, player.playerCombat, player.playerDead,
                                    player.camera, world, motion);
        ApplyBossHold(session);
    }
    player.step.sprinted = sprinted;
    StepStamina(player.step, player.playerBody, sprinted, session.rules.files.player.vitals);
    if (!DedicatedServer(session)) {
        RequestSessionMusic(player, session.world, IsNightHour(session.world.clock.Hour()));
        StepSessionSurf(player, session.world.world.get(), session.timing.stepLength);
        StepFootfalls(session, world);
    }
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
    vitals.inFloraBiome = session.goalWatch.inFloraBiome;
    const game::CombatStats computed = ComputeStatsNow(session, combatRules);
    vitals.computedStats = &computed;
    StepPlayerVitals(player, vitals);
    RunStepProbes(session);
}
