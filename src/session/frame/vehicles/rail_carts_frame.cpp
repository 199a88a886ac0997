/*
 * Runs one frame of the rail vehicles in a fixed order: the carts move, drill requests are carried
 * out, the kobold convoy advances, and riders are checked against beams. All steps share the
 * session's vehicle system, so each one sees what the steps before it changed. Without a loaded
 * world nothing runs.
 */
#include "session/frame/vehicles/rail_carts_frame.h"

#include <algorithm>

#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "net/lan_session.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/vehicles/drill_rails.h"
#include "session/play/vehicles/kobold_convoys.h"
#include "session/play/vehicles/rail_beams.h"
#include "session/state/gameplay/vehicles/rail_drive.h"

namespace {

// The ridden vehicle when it runs on rails, 0 otherwise.
std::int32_t RiddenRailVehicle(const GameSession& session)
{
    const VehicleSystem& vehicles = session.rules.vehicles;
    const VehicleInstance* ridden = FindVehicle(vehicles, session.player.ride.ridingVehicleId);
    // The definition index is checked against the table before it is used. A missing vehicle, an
    // index out of range and a vehicle that is no cart all give 0.
    if (ridden == nullptr || ridden->definition >= vehicles.definitions.size()) return 0;
    return vehicles.definitions[ridden->definition].isCart ? ridden->id : 0;
}

}  // namespace

void RunRailCarts(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr) return;
    VehicleSystem& vehicles = session.rules.vehicles;
    RailCartsState& rails = session.rules.rails;
    const auto simDt = static_cast<float>(session.timing.simDt);
    // Counts down in frame time, not simulation time, and stops at zero: 0.01 left with a frame of
    // 0.016 gives 0, not -0.006.
    rails.drillMessageTimer = std::max(0.0f, rails.drillMessageTimer - static_cast<float>(session.timing.frameDt));

    UpdateRailCarts(vehicles, simDt, *world, session.player.playerBody.position, kCartActiveRadius);

    const ItemHandOver handOver = HandOverOf(session);
    DrillRailsWorld drill{*world,    vehicles, session.rules.files.world.mining, &session.world.lava,
                          handOver, session.panels.hudMessages, rails.drillMessageTimer};
    // Only a driver's vehicle is named; a passenger or a player on foot passes 0.
    // RiddenRailVehicle below makes no such distinction.
    CarryOutDrillRequests(drill, DrivesVehicle(session.player.ride) ? session.player.ride.ridingVehicleId : 0);

    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    // A joined client does not advance the convoy itself; the host or a lone player does.
    if (session.lanSession.Role() != LanRole::kClient && creatureWorld != nullptr && session.app.models != nullptr)
        UpdateKoboldConvoy(rails.convoy, simDt, *world, vehicles, *creatureWorld, Species(*session.app.models),
                           RiddenRailVehicle(session));

    // Comes last, so riders are tested where this frame's movement has left them.
    BeamWorld beams{session.player, vehicles, session.app.combatRules, session.panels.hudMessages,
                    KeyDisplayName(BoundKey(session.settings, "sneak")), &session.upkeep.sounds};
    StrikeRidersUnderBeams(beams);
}
