/*
 * Applies what arrived about the other players' sculptures, skins, appearances, pets and boats,
 * then sends this player's own. Incoming looks need both the model assets and the item registry,
 * outgoing looks only the assets, and boats neither. The receive queues are emptied each frame
 * whether or not they could be applied.
 */
#include "session/frame/network/other_players_frame.h"

#include "creatures/pet/pet.h"
#include "models/assets/model_assets.h"
#include "net/lan_session.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/play/network/other_players_looks.h"
#include "session/play/network/shared_boats.h"
#include "session/play/use/vehicle_boarding.h"
#include "session/play/pet/pet_step.h"

namespace {

// Without an active pet the default looks go out and the pet's other fields are not read.
OwnPetLooks OwnPetOf(const GameSession& session)
{
    const creatures::Pet& pet = session.pet.pet;
    OwnPetLooks looks;
    if (!pet.active) return looks;
    const PhysicsBody& body = session.player.playerBody;
    looks.out = true;
    looks.ridden = IsRidingPet(session.pet);
    looks.standsStill = pet.knockedOut;
    looks.species = pet.speciesIndex;
    looks.variant = pet.variant;
    looks.scale = creatures::PetGrowthScale(pet);
    // The mount height counts only while the body is mounted; otherwise the rider's lift is 0.
    looks.riderLift = body.mounted ? body.mountHeight : 0.0f;
    looks.yaw = pet.facing;
    looks.position = pet.body.position;
    return looks;
}

// What the others are told about this player: its skin, its looks and its pet.
void SendOwnLooksOf(GameSession& session, const ModelAssets& assets, float frameSeconds)
{
    const Character& hero = session.character.hero;
    // Picks the race by the same rule as the looks sent with the network step, so the skin and the
    // race number agree: the model set's race when it is 0 or more, else the character's.
    const std::int32_t row = assets.localModelSetRace >= 0 ? assets.localModelSetRace : session.character.state.raceIndex;
    ShareOwnSkin(session.lanSession, session.network.others, assets, row);
    const OwnLooks looks{hero.appearance, hero.inventory, session.inventory.hiddenArmour, hero.title, OwnPetOf(session)};
    SendOwnLooks(session.lanSession, session.network.others, session.app.looks, looks, frameSeconds);
}

// Received boats come first, since they may force this player out of a vehicle before its own
// boats are shared. Removed boats are aged last, once per frame.
void RunSharedBoats(GameSession& session, float frameSeconds)
{
    LanReceiveQueues& queues = session.lanSession.queues;
    const VehicleRide& ride = session.player.ride;
    // Only a driver reports a vehicle id; a passenger or a player on foot gives 0.
    const std::int32_t driven = DrivesVehicle(ride) ? ride.ridingVehicleId : 0;
    const BoatsWorld world{session.rules.vehicles,     session.network.others,   session.lanSession,
                           session.panels.hudMessages, session.world.world.get(), driven,
                           session.world.groundObjects.shared.epoch};
    if (ApplyReceivedBoats(world, queues.boatStates).leaveVehicle)
        LeaveVehicle(session.rules.vehicles, session.player.ride, session.player.playerBody, session.world.world.get());
    queues.boatStates.clear();
    ShareOwnBoats(world, frameSeconds);
    AgeRemovedBoats(session.network.others, frameSeconds);
}

}  // namespace

void DrainOtherPlayersLooks(GameSession& session)
{
    LanReceiveQueues& queues = session.lanSession.queues;
    const float frameSeconds = static_cast<float>(session.timing.frameDt);
    // Decoding an appearance needs the registry and every look lands in the assets, so with either
    // one absent the whole group is skipped.
    if (ModelAssets* assets = session.app.models; assets != nullptr && session.items != nullptr) {
        ApplyReceivedSculptures(queues.sculptures, *assets, session.app.looks);
        ApplyReceivedSkins(session.lanSession, *assets, Device(session));
        ApplyReceivedAppearances(queues.appearances, *assets, *session.items);
        ApplyReceivedPetPoses(queues.secondaryStates, *assets);
    }
    // These clears stand outside the check so that an instance without models does not pile up
    // messages.
    queues.sculptures.clear();
    queues.receivedModelPacks.clear();
    queues.appearances.clear();
    queues.secondaryStates.clear();
    // Kept outside the model checks, so boats are shared even by an instance that has no model
    // assets.
    RunSharedBoats(session, frameSeconds);
    if (ModelAssets* assets = session.app.models; assets != nullptr) {
        // Players who left are cleared before the own looks are sent, so the sending works from
        // the up-to-date record of the others.
        ClearLeftPlayers(session.lanSession, *assets, session.network.others, Device(session));
        SendOwnLooksOf(session, *assets, frameSeconds);
    }
}
