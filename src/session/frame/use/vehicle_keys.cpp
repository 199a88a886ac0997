/*
 * Gathers the parts of the session that vehicle actions need into a short-lived view and leaves
 * the rules to PressMount and SetVehicleDown. RunVehicleKeys first clears a ride whose vehicle is
 * gone, then passes its tests before it takes the key, and finally carries out what PressMount
 * reports: a cargo panel to open or a stack to drop. SetHeldVehicleDown is reached from the use
 * chain instead, so its return value decides whether later links get the press.
 */
#include "session/frame/use/vehicle_keys.h"

#include "content/item_definition.h"
#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "net/messages/lan_routes.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "session/frame/death/player_death.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/frame/use/use_target.h"
#include "session/play/pet/pet_step.h"
#include "session/play/use/vehicle_boarding.h"
#include "session/play/use/vehicle_setting_down.h"

namespace {

BoardingKeys BoardingKeysOf(const Settings* settings)
{
    return BoardingKeys{BoundKeyName(settings, "mount"), BoundKeyName(settings, "move_forward"),
                        BoundKeyName(settings, "move_back"), BoundKeyName(settings, "move_left"),
                        BoundKeyName(settings, "move_right")};
}

// The race size of every player slot as last drawn; 0 where the race is unknown.
SlotSizeClasses SlotSizes(const GameSession& session)
{
    SlotSizeClasses sizes{};
    // The sizes start at 0, so without models every slot counts as unknown.
    if (session.app.models == nullptr) return sizes;
    const ModelAssets& assets = *session.app.models;
    // Stops at the smaller of the two counts; slots past it keep 0.
    for (std::size_t slot = 0; slot < sizes.size() && slot < game::kRemoteSlotCount; ++slot) {
        const game::CreatureSpecies* race = game::RaceByIndex(assets, assets.characters.remoteRace[slot]);
        sizes[slot] = race != nullptr ? race->mountSize : 0;
    }
    return sizes;
}

}  // namespace

void RunVehicleKeys(GameSession& session)
{
    VehicleSystem& vehicles = session.rules.vehicles;
    SessionUse& rider = session.use;
    VehicleRide& ride = session.player.ride;
    // A ridden vehicle can disappear while its id is still stored. This runs before the tests
    // below, so the stale ride is cleared even when the player is dead or play input is off.
    if (ride.ridingVehicleId != 0 && FindVehicle(vehicles, ride.ridingVehicleId) == nullptr) {
        ride.ridingVehicleId = 0;
        ride.ridingAsPassenger = 0;
    }
    if (session.window == nullptr || session.items == nullptr || !PlayInputActive(session) ||
        session.player.playerDead)
        return;
    const std::int32_t vehicleId = VehicleInQuestion(vehicles, ride, session.player.playerBody.position);
    // While riding, the key concerns the ridden vehicle in any case. On foot it needs a vehicle in
    // question (0 is none) and a player who is not on a pet, since the pet uses the same key.
    const bool acts = ride.ridingVehicleId != 0 || (vehicleId != 0 && !IsRidingPet(session.pet));
    const std::uint8_t mountKey = BoundKey(session.settings, "mount");
    // Taking the press comes last in the condition. When no vehicle acts, or the binding is 0, the
    // press is not taken and stays there for the pet's step.
    if (!acts || mountKey == 0 || !session.window->TakeKeyPress(mountKey)) return;
    BoardingWorld world{vehicles,
                        ride,
                        rider,
                        session.player.playerBody,
                        session.world.world.get(),
                        session.character.hero.inventory,
                        session.items,
                        session.rules.files.economy.prices,
                        session.rules.tuning.transportFares,
                        session.world.sideFiles.furniture.containers,
                        session.network.others,
                        session.lanSession,
                        session.world.groundObjects.shared.epoch,
                        session.rules.balloon,
                        session.rules.carriage,
                        session.panels.hudMessages,
                        session.character,
                        DriverTakesBothSeats(session.network.others, session.lanSession, vehicleId,
                                             SlotSizes(session))};
    const MountOutcome outcome = PressMount(world, BoardingKeysOf(session.settings), vehicleId,
                                            session.window->IsKeyDown(platform::kVkShift));
    // PressMount only reports the cargo, and the panel is opened here, through the same call as
    // for chests.
    if (outcome.openCargo)
        OpenSharedContainer(rider.panels, outcome.cargoCell, kCargoContainerKind, outcome.cargoName);
    // An empty stack means there is nothing to drop; anything else is put into the world from the
    // player's position so that it is not lost.
    if (!outcome.dropped.IsEmpty()) DropStackFromPlayer(session, outcome.dropped);
}

bool SetHeldVehicleDown(GameSession& session)
{
    const game::ItemDefinition* held = HeldItem(session);
    // An item with an empty vehicle name is no vehicle. The world test also guards the dereference
    // below, and each refusal returns false, which leaves the press to the next link.
    if (held == nullptr || held->vehicle.empty() || IsRidingVehicle(session.player.ride) || !session.world.world)
        return false;
    SettingDownWorld world{session.rules.vehicles,          session.network.others,
                           session.lanSession,              session.world.groundObjects.shared.epoch,
                           *session.world.world,
                           session.character.hero.inventory, session.world.info.creative,
                           session.panels.hudMessages};
    return SetVehicleDown(world, *held, AimOf(session), session.player.camera.yaw, BoardingKeysOf(session.settings));
}
