/*
 * Advances the carriage by one step of simulation time, then lets it act on its surroundings:
 * first a push on the player's body, then the roll for an ambush. All three work on the same
 * carriage state in the session's rules, so the push and the roll see the carriage where this call
 * has moved it. A guest in another player's session keeps the timetable and the push, but hands no
 * creatures to the push and rolls no ambush.
 */
#include "session/frame/vehicles/road_carriage_frame.h"

#include "audio/audio_engine.h"
#include "core/log.h"
#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "session/play/combat/body_push.h"
#include "session/play/gameplay/vehicles/carriage_encounters.h"
#include "session/play/gameplay/vehicles/road_carriage.h"

namespace {

constexpr float kNightEndsHour = 6.0f;
constexpr float kNightStartsHour = 20.0f;
constexpr float kAmbushCombatMusicSeconds = 8.0f;

// Total world time: day 2 at hour 6 with 1200 seconds per day is 54 hours, so 1200 * 54 / 24 =
// 2700.
double WorldSeconds(const WorldClock& clock)
{
    const double hours = static_cast<double>(clock.Day()) * 24.0 + static_cast<double>(clock.Hour());
    return static_cast<double>(clock.SecondsPerDay()) * hours / 24.0;
}

void RollAmbush(GameSession& session, float dt, std::int32_t riddenVehicleId, bool night)
{
    SessionWorld& world = session.world;
    if (session.flow.joinedAsClient || world.creatureWorld == nullptr || session.app.models == nullptr) return;
    const Vector3& player = session.player.playerBody.position;
    CarriageAmbushReport ambush;
    // The report is read only after a true result.
    if (!CarriageAmbush(session.rules.carriage, dt, *world.world, *world.creatureWorld, Species(*session.app.models),
                        riddenVehicleId, world.world->ZoneLevelAtPosition(player, night), night, ambush))
        return;
    const bool wolves = ambush.kind == 1;
    PushHudMessage(session.panels.hudMessages, wolves ? "¡Lobos en el camino!" : "¡Emboscada en el camino!");
    audio::GetAudioEngine().HoldCombatMusic(kAmbushCombatMusicSeconds);
    LogPrintf("Emboscada: %u %s en (%.0f, %.0f)", ambush.count, wolves ? "lobos" : "bandidos", ambush.point.x,
              ambush.point.z);
}

}  // namespace

void RunRoadCarriage(GameSession& session, std::int32_t riddenVehicleId)
{
    SessionWorld& world = session.world;
    if (world.world == nullptr) return;
    const float dt = static_cast<float>(session.timing.simDt);
    PhysicsBody& body = session.player.playerBody;
    CarriageState& carriage = session.rules.carriage;
    UpdateCarriage(carriage, dt, *world.world, session.rules.vehicles, body.position, WorldSeconds(world.clock),
                   riddenVehicleId);
    Vector3 pushFrom;
    creatures::CreatureWorld* creatures = session.flow.joinedAsClient ? nullptr : world.creatureWorld.get();
    if (CarriagePush(carriage, dt, creatures, body.position, riddenVehicleId == 0, pushFrom))
        PushBodyAway(body, pushFrom, kCarriagePushStrength);
    const float hour = world.clock.Hour();
    // The night spans midnight, hence the "or": 21.0 and 3.0 are night, 6.0 is not.
    RollAmbush(session, dt, riddenVehicleId, hour < kNightEndsHour || hour >= kNightStartsHour);
}
