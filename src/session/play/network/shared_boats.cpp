/*
 * Keeps boats in step between players by mapping each local vehicle id to a network id, an owner
 * and a driver. Received states pass the host's check and are relayed before they are applied;
 * guests apply what arrives directly. In the other direction, the boat driven here is sent about
 * ten times a second, while a slower pass repeats the resting boats this player owns and the
 * removals still being announced. A removed boat's network id is remembered for a while, so that
 * late states do not bring it back.
 */
#include "session/play/network/shared_boats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/log.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "net/lan_session.h"
#include "net/looks_sends.h"
#include "net/messages/lan_routes.h"
#include "net/wire_bytes.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/network/vehicle_sends.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"

namespace {

constexpr float kDrivenSendSeconds = 0.1f;
constexpr float kSharePassSeconds = 2.0f;
constexpr float kDriverStillThere = 1.5f;  // seconds: another slot's recent state keeps it its driver
// Removal entries count down past zero: while positive they are still announced, and from zero to
// -30 they only block late states.
constexpr float kRemovedForgetSeconds = -30.0f;
constexpr std::uint8_t kLastSlot = 31;
// Velocities travel as signed 16-bit numbers in steps of 1/5000, which covers about -6.55 to 6.55.
constexpr float kVelocityScale = 5000.0f;
constexpr char kTakenOverText[] = "Otro jugador lleva ya esta barca";

bool IsFinite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

std::size_t BoatsOwnedBy(const OtherPlayersState& state, std::uint8_t owner)
{
    return static_cast<std::size_t>(std::count_if(state.sharedVehicles.begin(), state.sharedVehicles.end(),
                                                  [owner](const auto& entry) { return entry.second.owner == owner; }));
}

void TakeAwayBoat(const BoatsWorld& world, std::uint32_t networkId, BoatsOutcome& outcome)
{
    OtherPlayersState& state = world.state;
    if (const std::int32_t id = FindSharedVehicle(state, networkId); id != 0) {
        LogPrintf("Barca recogida por otro jugador (id %08x)", networkId);
        // Only noted here; the caller has to take the player out of the boat.
        if (world.drivenVehicle == id) outcome.leaveVehicle = true;
        state.sharedVehicles.erase(id);
        RemoveVehicle(world.vehicles, id);
    }
    // An entry is made even for a boat unknown here, so a late state cannot spawn it. A positive
    // countdown is kept and a negative one goes back to zero, which starts the 30 seconds again.
    float& left = state.removedVehicles[networkId];
    left = std::max(left, 0.0f);
}

// A boat seen for the first time stands where its state says; 0 when it cannot.
std::int32_t SpawnSharedBoat(const BoatsWorld& world, const BoatState& boat)
{
    // The definition number comes from the network and must be in range before it is used as an
    // index.
    if (boat.definition >= world.vehicles.definitions.size()) return 0;
    const std::int32_t id = SpawnVehicle(world.vehicles, boat.definition, boat.position, boat.angles[0], world.world);
    // No entry is made on failure, so the boat's next state tries again.
    if (id == 0) return 0;
    SharedVehicle shared;
    shared.networkId = boat.networkId;
    shared.owner = OwnerOfBoatId(boat.networkId);
    world.state.sharedVehicles[id] = shared;
    LogPrintf("Barca de otro jugador: %s (id %08x, dueño %u)", world.vehicles.definitions[boat.definition].name.c_str(),
              boat.networkId, shared.owner + 1u);
    return id;
}

void ApplyBoatState(const BoatsWorld& world, const BoatState& boat, BoatsOutcome& outcome)
{
    OtherPlayersState& state = world.state;
    // Removal comes first, since such a record must not spawn or move anything.
    if ((boat.flags & kBoatRemoved) != 0) {
        TakeAwayBoat(world, boat.networkId, outcome);
        return;
    }
    if (state.removedVehicles.contains(boat.networkId) || !IsFinite(boat.position)) return;
    std::int32_t id = FindSharedVehicle(state, boat.networkId);
    if (id == 0) id = SpawnSharedBoat(world, boat);
    if (id == 0) return;
    SharedVehicle& shared = state.sharedVehicles[id];
    shared.sinceLastState = 0.0f;
    const bool drivenHere = world.drivenVehicle == id;
    if ((boat.flags & kBoatRidden) != 0) {
        // Whoever drives a boat also becomes its owner. If the local player keeps the boat in the
        // test below, SendDrivenBoat puts his own slot back with its next send.
        shared.owner = shared.driver = boat.driver;
        // Two drivers: the lower slot keeps the boat.
        if (drivenHere && boat.driver < LanMySlot(world.lan)) {
            outcome.leaveVehicle = true;
            PushHudMessage(world.messages, TranslateString(kTakenOverText));
            return;
        }
    } else {
        shared.driver = kNoBoatDriver;
    }
    // The boat driven here follows the local steering, so it takes no target from others.
    if (drivenHere) return;
    shared.hasTarget = true;
    shared.targetPosition = boat.position;
    shared.targetVelocity = boat.velocity;
    shared.targetAngles = boat.angles;
    shared.angleBytes = boat.angleBytes;
}

void SendDrivenBoat(const BoatsWorld& world, float frameSeconds)
{
    OtherPlayersState& state = world.state;
    // Runs down even with no boat driven, so a boat just boarded is usually sent at once.
    state.boatSendTimer -= frameSeconds;
    const VehicleInstance* vehicle = world.drivenVehicle != 0 ? FindVehicle(world.vehicles, world.drivenVehicle) : nullptr;
    if (vehicle == nullptr || vehicle->definition >= world.vehicles.definitions.size() || vehicle->scripted) return;
    const VehicleDefinition& definition = world.vehicles.definitions[vehicle->definition];
    if (definition.isAirship || definition.isCarriage || state.boatSendTimer > 0.0f) return;
    const std::uint8_t self = LanMySlot(world.lan);
    // A boat driven for the first time gets its network id here; one already shared keeps its id,
    // by which the others recognise it.
    auto [entry, added] = state.sharedVehicles.try_emplace(vehicle->id);
    if (added) entry->second.networkId = NextVehicleNetworkId(state, self, world.tag);
    entry->second.owner = entry->second.driver = self;
    SendVehicleState(world.lan, entry->second, *vehicle, kVehicleStateDriven);
    state.boatSendTimer = kDrivenSendSeconds;
}

void SharePass(const BoatsWorld& world)
{
    OtherPlayersState& state = world.state;
    // Entries whose vehicle no longer exists go first, so the loop does not handle them.
    std::erase_if(state.sharedVehicles, [&](const auto& entry) { return FindVehicle(world.vehicles, entry.first) == nullptr; });
    const std::uint8_t self = LanMySlot(world.lan);
    const bool host = world.lan.Role() == LanRole::kHost;
    const auto& players = world.lan.PlayerList();
    for (auto& [id, shared] : state.sharedVehicles) {
        // SendDrivenBoat already covers this one.
        if (id == world.drivenVehicle) continue;
        // Another player's state from the last 1.5 seconds means he is still driving, so this boat
        // is left alone.
        if (shared.driver != kNoBoatDriver && shared.driver != self && shared.sinceLastState < kDriverStillThere) continue;
        // The local player has left this boat, so his driver mark is cleared and it counts as
        // resting.
        if (shared.driver == self) shared.driver = kNoBoatDriver;
        // The host adopts boats whose owner is gone; otherwise nobody would repeat their state.
        // The owner is checked against kLastSlot before it indexes the player list.
        if (host && shared.owner != self && shared.owner <= kLastSlot && !players[shared.owner].used)
            shared.owner = self;
        if (shared.owner == self)
            if (const VehicleInstance* vehicle = FindVehicle(world.vehicles, id))
                SendVehicleState(world.lan, shared, *vehicle, kVehicleStateIdle);
    }
    for (const auto& [networkId, left] : state.removedVehicles)
        if (left > 0.0f) SendVehicleRemoved(world.lan, networkId);
}

}  // namespace

BoatState ReadBoatState(std::span<const std::uint8_t, 33> record)
{
    BoatState boat;
    boat.networkId = GetU32(record, 5);
    boat.definition = GetU16(record, 9);
    boat.flags = record[11];
    boat.driver = record[12];
    boat.position = {GetF32(record, 13), GetF32(record, 17), GetF32(record, 21)};
    // The 16 bits are reinterpreted as signed before scaling: 60536 is -5000, which gives -1.0.
    const auto velocity = [&](std::size_t at) {
        return static_cast<float>(static_cast<std::int16_t>(GetU16(record, at))) / kVelocityScale;
    };
    boat.velocity = {velocity(25), velocity(27), velocity(29)};
    boat.angleBytes = {record[31], record[32]};
    // The first byte divides a full turn into 256 steps, so 64 is a quarter turn and 255 stops
    // just short of a whole one. The second spans half a turn: 0 is -90 degrees and 255 is +90.
    boat.angles = {static_cast<float>(record[31]) / 256.0f * kTwoPi, (static_cast<float>(record[32]) / 255.0f - 0.5f) * kPi,
                   0.0f};
    return boat;
}

std::uint8_t OwnerOfBoatId(std::uint32_t networkId)
{
    // The top byte holds the slot plus one: 0x03000001 belongs to slot 2. A top byte of zero wraps
    // round to a huge number and ends up as slot 31.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>((networkId >> 24) - 1u, kLastSlot));
}

std::int32_t FindSharedVehicle(const OtherPlayersState& state, std::uint32_t networkId)
{
    for (const auto& [id, shared] : state.sharedVehicles)
        if (shared.networkId == networkId) return id;
    // Zero means not found, matching the spawn code, where zero stands for no vehicle.
    return 0;
}

bool GuestBoatStateCounts(const OtherPlayersState& state, const LanSession& lan, const BoatState& boat,
                          std::int32_t senderSlot)
{
    // Slot 0 and numbers beyond 31 are not accepted as guests.
    if (senderSlot < 1 || senderSlot > kLastSlot) return false;
    const std::uint8_t sender = static_cast<std::uint8_t>(senderSlot);
    const std::int32_t id = FindSharedVehicle(state, boat.networkId);
    // The recorded owner wins over the one in the id, because ownership moves when somebody else
    // drives the boat.
    const std::uint8_t owner = id != 0 ? state.sharedVehicles.at(id).owner : OwnerOfBoatId(boat.networkId);
    const bool driven = (boat.flags & kBoatRemoved) == 0 && (boat.flags & kBoatRidden) != 0;
    // Resting states and removals count only from the owner, whereas a driven state may come from
    // another guest, who takes the boat over that way.
    if (!driven && owner != sender) return false;
    if (driven) {
        const Vector3 last = lan.slots[sender].position;
        // The boat must be near the sender's last known position, and non-finite coordinates are
        // refused first.
        if (!IsFinite(boat.position) || (boat.position - last).Length() > kDrivenStateReach) return false;
    }
    // A boat already known or removed adds nothing new, so the limit below does not concern it.
    if (id != 0 || state.removedVehicles.contains(boat.networkId)) return true;
    // A new boat must carry the sender's own prefix, so slot 2 needs a top byte of 3, and he must
    // still be under his limit.
    return (boat.networkId >> 24) == sender + 1u && BoatsOwnedBy(state, sender) < kBoatsPerOwner;
}

BoatsOutcome ApplyReceivedBoats(const BoatsWorld& world, std::span<const BoatStateRecord> records)
{
    BoatsOutcome outcome;
    const bool host = world.lan.Role() == LanRole::kHost;
    for (const BoatStateRecord& record : records) {
        const BoatState boat = ReadBoatState(record.bytes);
        if (host) {
            // This must precede the apply step, which changes the owner the check reads. A refused
            // state is neither relayed nor applied.
            if (!GuestBoatStateCounts(world.state, world.lan, boat, record.senderSlot)) continue;
            LanRelayBoatState(world.lan, record.bytes, record.senderSlot);
        }
        ApplyBoatState(world, boat, outcome);
    }
    return outcome;
}

void ShareOwnBoats(const BoatsWorld& world, float frameSeconds)
{
    if (world.lan.Role() == LanRole::kNone) return;
    // Ages are advanced before the pass below, which uses them to decide whether another driver is
    // still there.
    for (auto& [id, shared] : world.state.sharedVehicles) shared.sinceLastState += frameSeconds;
    SendDrivenBoat(world, frameSeconds);
    OtherPlayersState& state = world.state;
    state.boatShareTimer -= frameSeconds;
    if (state.boatShareTimer > 0.0f) return;
    state.boatShareTimer = kSharePassSeconds;
    SharePass(world);
}

void AgeRemovedBoats(OtherPlayersState& state, float frameSeconds)
{
    // An entry starting at zero is dropped after about 30 seconds, unless a new removal lifts it
    // back.
    for (auto& [networkId, left] : state.removedVehicles) left -= frameSeconds;
    std::erase_if(state.removedVehicles, [](const auto& entry) { return entry.second < kRemovedForgetSeconds; });
}
