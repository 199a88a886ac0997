/*
 * Packs a vehicle's state or removal into one fixed 33-byte message and sends it when the session
 * allows. Both share a message type, and the kind in byte 11 tells them apart. Positions travel as
 * full floats, while velocity and angles are squeezed into words and bytes by the helpers. The
 * byte offsets must match those the receiving side reads.
 */
#include "session/play/network/vehicle_sends.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "net/lan_session.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/shared_vehicle.h"

namespace {

// One step is 0.0002 blocks per second, and the largest speed that fits is 32767 / 5000, about
// 6.55 blocks per second on each axis.
constexpr float kVelocityScale = 5000.0f;

std::uint16_t VelocityWord(float blocksPerSecond)
{
    // A NaN would pass through the clamp, and converting it to an integer is undefined. Infinity
    // is sent as 0 too, not as the largest speed.
    if (!std::isfinite(blocksPerSecond)) return 0;
    const float scaled = std::clamp(blocksPerSecond * kVelocityScale, -32768.0f, 32767.0f);
    // The signed step keeps negative speeds defined: -1 block per second becomes -5000 and travels
    // as 0xEC78.
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled));
}

// A fraction of a full turn in 256 steps; it wraps, so a negative heading counts from the top.
std::uint8_t HeadingByte(float yaw)
{
    if (!std::isfinite(yaw)) return 0;
    // Floor keeps the steps equally wide on both sides of zero: -0.1 rad is about -4.07 steps,
    // floors to -5 and wraps to 251.
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(std::floor(yaw / kTwoPi * 256.0f)) & 0xFF);
}

std::uint8_t PitchByte(float pitch)
{
    if (!std::isfinite(pitch)) return 0;
    // Straight down to straight up, -π/2 to π/2, maps to 0..255, and steeper values stick at the
    // ends. A level pitch gives 127.5, cut to 127.
    return static_cast<std::uint8_t>(std::clamp(pitch / kPi + 0.5f, 0.0f, 1.0f) * 255.0f);
}

bool Networked(const LanSession& lan) { return lan.Role() != LanRole::kNone && LanMaySend(lan); }

}  // namespace

std::array<std::uint8_t, kVehicleStateBytes> BuildVehicleState(const SharedVehicle& shared,
                                                               const VehicleInstance& vehicle, std::uint8_t kind)
{
    std::array<std::uint8_t, kVehicleStateBytes> bytes{};
    PutLanHeader(bytes, lan_message::kBoatState);
    PutU32(bytes, 5, shared.networkId);
    PutU16(bytes, 9, static_cast<std::uint16_t>(vehicle.definition));
    // The kind is the caller's and the driver comes from the record, so the caller has to keep the
    // two in agreement.
    bytes[11] = kind;
    bytes[12] = shared.driver;
    PutF32(bytes, 13, vehicle.position.x);
    PutF32(bytes, 17, vehicle.position.y);
    PutF32(bytes, 21, vehicle.position.z);
    PutU16(bytes, 25, VelocityWord(vehicle.velocity.x));
    PutU16(bytes, 27, VelocityWord(vehicle.velocity.y));
    PutU16(bytes, 29, VelocityWord(vehicle.velocity.z));
    bytes[31] = HeadingByte(vehicle.yaw);
    bytes[32] = PitchByte(vehicle.pitch);
    return bytes;
}

std::array<std::uint8_t, kVehicleStateBytes> BuildVehicleRemoval(std::uint32_t networkId)
{
    std::array<std::uint8_t, kVehicleStateBytes> bytes{};
    PutLanHeader(bytes, lan_message::kBoatState);
    PutU32(bytes, 5, networkId);
    // A reader has to look at the kind first, since the zero definition, driver and position here
    // describe no vehicle.
    bytes[11] = kVehicleStateRemoved;
    return bytes;
}

void SendVehicleState(LanSession& lan, const SharedVehicle& shared, const VehicleInstance& vehicle, std::uint8_t kind)
{
    if (!Networked(lan)) return;
    LanSendToOtherSide(lan, BuildVehicleState(shared, vehicle, kind), false);
}

void SendVehicleRemoved(LanSession& lan, std::uint32_t networkId)
{
    if (!Networked(lan)) return;
    LanSendToOtherSide(lan, BuildVehicleRemoval(networkId), false);
}

