/*
 * Drives a diagnostic boat through one life: wait for a watcher, spawn, circle, remove, finish.
 * All progress sits in the session's BoatProbeState, stepped once per frame, and a boat id of 0
 * there means it is still waiting. Spawning and removal go through the shared-vehicle calls, so
 * the other instance hears of the boat as it would of a real one.
 */
#include "session/frame/network/shared_boat_probe.h"

#include <cmath>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "net/lan_session.h"
#include "net/messages/lan_routes.h"
#include "session/frame/game_session.h"
#include "session/play/network/vehicle_network_records.h"

namespace {

constexpr char kProbeBoat[] = "boat";
constexpr float kCircleRadius = 3.0f;     // blocks
constexpr float kCircleSeconds = 8.0f;    // one lap
constexpr float kSettleSeconds = 8.0f;    // the other player's world loads first
constexpr float kProbeSeconds = 30.0f;    // then the boat is taken away
constexpr float kBesidePlayer = 4.0f;     // blocks

// The first guest a host has, -1 when none; a connected guest watches with the host (0).
int WatchingSlot(const LanSession& lan)
{
    // A guest counts the host as its watcher only once it may send.
    if (lan.Role() == kLanRoleClient) return LanMaySend(lan) ? 0 : -1;
    const auto& players = lan.PlayerList();
    // Starts at 1 because slot 0 is the host itself.
    for (std::size_t slot = 1; slot < players.size(); ++slot)
        if (players[slot].used) return static_cast<int>(slot);
    return -1;
}

VehicleNetwork NetworkOf(GameSession& session)
{
    return {session.rules.vehicles, session.network.others, session.lanSession,
            session.world.groundObjects.shared.epoch};
}

// Needs a watcher: on a host the slot indexes the player slots, and -1 would run outside them.
// StepSharedBoatProbe ensures this, as its wait falls to 0 in any frame without one.
void SetDown(GameSession& session, BoatProbeState& probe)
{
    const int definition = FindVehicleDefinition(session.rules.vehicles, kProbeBoat);
    if (definition < 0) {
        LogPrintf("SONDA barca: no hay definición '%s'", kProbeBoat);
        probe.done = true;
        return;
    }
    // A host sets it beside its guest, whom a dedicated server has nowhere near its own spot.
    const int watcher = WatchingSlot(session.lanSession);
    const Vector3 near = session.lanSession.Role() == kLanRoleHost
                             ? session.lanSession.slots[static_cast<std::size_t>(watcher)].position
                             : session.player.playerBody.position;
    const float yaw = session.player.camera.yaw;
    // Four blocks along both axes put the centre about 5.7 blocks away, so the 3-block circle
    // stays some 2.7 blocks clear of that spot.
    probe.centre = {near.x + kBesidePlayer, near.y + 1.0f, near.z + kBesidePlayer};
    probe.boat = SpawnSharedVehicle(NetworkOf(session), static_cast<std::uint32_t>(definition), probe.centre, yaw,
                                    session.world.world.get());
    const auto shared = session.network.others.sharedVehicles.find(probe.boat);
    LogPrintf("SONDA barca: echada (id %08x) en (%.1f, %.1f, %.1f)",
              shared != session.network.others.sharedVehicles.end() ? shared->second.networkId : 0u, probe.centre.x,
              probe.centre.y, probe.centre.z);
    // An id of 0 means no boat was made. Ending the probe here keeps it from trying again every
    // frame.
    if (probe.boat == 0) probe.done = true;
}

// The position is computed from the clock and not accumulated, so an uneven frame rate cannot make
// the circle drift. At 2 s, a quarter lap, the boat is 3 blocks along +Z from the centre and moves
// along -X at about 2.36 blocks per second.
void Circle(VehicleInstance& boat, const BoatProbeState& probe)
{
    constexpr float kTurn = 6.2831853f;
    const float angle = probe.clock / kCircleSeconds * kTurn;
    const float speed = kCircleRadius * kTurn / kCircleSeconds;
    boat.position = probe.centre + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * kCircleRadius;
    // This is the derivative of the position above, so speed and path agree for whoever
    // extrapolates the motion.
    boat.velocity = Vector3(-std::sin(angle), 0.0f, std::cos(angle)) * speed;
    // Yaw 0 points along +Z, hence x before z in the arctangent.
    boat.yaw = std::atan2(boat.velocity.x, boat.velocity.z);
}

}  // namespace

std::int32_t StepSharedBoatProbe(GameSession& session, float frameSeconds)
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_BARCA");
    BoatProbeState& probe = session.network.boatProbe;
    if (!on || probe.done || session.world.world == nullptr) return 0;
    if (probe.boat == 0) {
        // The wait must be unbroken: if the watcher leaves after 5 s, the next one starts again
        // from 0.
        probe.waited = WatchingSlot(session.lanSession) >= 0 ? probe.waited + frameSeconds : 0.0f;
        if (probe.waited >= kSettleSeconds) SetDown(session, probe);
        return probe.boat;
    }
    probe.clock += frameSeconds;
    VehicleInstance* boat = FindVehicle(session.rules.vehicles, probe.boat);
    // Also ends early when the boat has vanished from the vehicle list. The clock only runs once
    // the boat exists, so the 30 s do not include the settling wait.
    if (boat == nullptr || probe.clock >= kProbeSeconds) {
        std::int32_t riding = probe.boat;
        RemoveSharedVehicle(NetworkOf(session), probe.boat, riding);
        LogPrintf("SONDA barca: recogida tras %.1f s", probe.clock);
        probe = BoatProbeState{};
        // Set after the reset, which would otherwise wipe it and let the probe start over.
        probe.done = true;
        return 0;
    }
    Circle(*boat, probe);
    return probe.boat;
}
