/*
 * Unpacks the session into the arguments the vehicle code works on, with no state of its own. The
 * functions all hand on the same vehicle list in the session's rules, and the controls and the
 * remote vehicles both ask the ride whether the player drives. The physics run on simulation time,
 * while waiting and remote vehicles run on frame time.
 */
#include "session/frame/vehicles/vehicles_before_step.h"

#include <cmath>

#include "saves/settings.h"
#include "scene/weather_state.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/pet/pet_step.h"
#include "session/play/vehicles/remote_vehicles.h"
#include "session/play/vehicles/vehicle_controls.h"
#include "session/play/vehicles/vehicle_storage.h"
#include "session/play/vehicles/waiting_carts.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/gameplay/vehicles/vehicle_step.h"
#include "session/state/step/step_input.h"

namespace {

constexpr double kAnimationClockSeconds = 3600.0;  // the waves' clock wraps here

}  // namespace

// Does nothing until there is a world; the saved vehicles are offered again at each call.
void RunWaitingCarts(GameSession& session)
{
    if (session.world.world == nullptr) return;
    const VehicleNetwork network{session.rules.vehicles, session.network.others, session.lanSession,
                                 session.world.groundObjects.shared.epoch};
    PlaceWaitingCarts(network, session.world.sideFiles.furniture.containers, session.rules.savedVehicles,
                      *session.world.world, static_cast<float>(session.timing.frameDt));
}

void EndSessionLostRide(GameSession& session)
{
    EndLostRide(session.player.ride, session.rules.vehicles, session.player.playerDead);
}

void RunVehicleControls(GameSession& session)
{
    const VehicleRide& ride = session.player.ride;
    RiderControls controls;
    // Id 0 means no driven vehicle, so a rider who does not drive counts as 0 too.
    controls.drivenVehicle = DrivesVehicle(ride) ? ride.ridingVehicleId : 0;
    controls.inputAllowed = session.window != nullptr && session.settings != nullptr && PlayInputActive(session);
    // Window and settings are dereferenced here; inputAllowed has already ruled out null.
    // DriveVehicles runs even when this is skipped, so it also hears of frames without a driver.
    if (controls.drivenVehicle != 0 && controls.inputAllowed) {
        const StepInput keys = ReadStepInput(*session.window, *session.settings);
        controls.forward = keys.forward;
        controls.sideways = keys.sideways;
        controls.crouch = keys.sneakHeld;
        controls.riderSizeClass = RiderRaceOf(session.app, session.character).sizeClass;
    }
    DriveVehicles(session.rules.vehicles, session.network.others.sharedVehicles, session.rules.tuning.vehicleFit,
                  controls);
}

void RunVehiclePhysics(GameSession& session)
{
    VehicleStepInput input;
    input.dt = static_cast<float>(session.timing.simDt);
    input.world = session.world.world.get();
    input.water = &session.world.water;
    // Wrapped as a double before narrowing, so 7250.5 becomes 50.5; a float of an ever-growing
    // clock would lose the fine steps the waves need.
    input.time = static_cast<float>(std::fmod(session.timing.realTime, kAnimationClockSeconds));
    input.waves = session.settings != nullptr && session.settings->graphics.fancyWater != 0;
    input.wind = EffectiveWind(session.world.sky.weather);
    input.player = session.player.playerBody.position;
    UpdateVehicles(session.rules.vehicles, input);
}

void RunRemoteVehicles(GameSession& session)
{
    VehicleRide& ride = session.player.ride;
    FollowRemoteVehicles(session.rules.vehicles, session.network.others.sharedVehicles,
                         DrivesVehicle(ride) ? ride.ridingVehicleId : 0, static_cast<float>(session.timing.frameDt));
    // Taken after the remote vehicles have moved, so the camera gets this frame's turn in the same
    // frame.
    session.player.camera.yaw += TakeRideTurn(ride, session.rules.vehicles);
}

void RunCartLoads(GameSession& session)
{
    ShowCartLoads(session.rules.vehicles, session.network.others, session.world.sideFiles.furniture.containers,
                  RarityRulesInForce(session.rules, session.items));
}
