/*
 * Moves carts along the rails in small time steps. A cart's place is a tile, the ends it enters
 * and leaves by, and railT, which runs from 0 at the entry to 1 at the exit. Speed is measured
 * toward the exit: when it falls below zero the ends are swapped, and railBackward records that
 * the body now faces against the travel. A step settles the tile, then the speed, then the travel,
 * and the drill, sounds, pose and velocity use what the travel left, so their order matters.
 */
#include "session/state/gameplay/vehicles/rail_drive.h"

#include <algorithm>
#include <cmath>

#include "session/state/gameplay/vehicles/rail_drill.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kGravity = 9.8f;
constexpr float kSlopeShare = 0.7071f;       // gravity along a 45-degree slope
constexpr float kBrakeShare = 1.6f;          // braking bites harder than the push
constexpr float kDragPerSpeedSquared = 0.012f;
constexpr float kRollingDrag = 0.25f;
constexpr float kRestingSpeed = 0.02f;
constexpr float kDuckRate = 10.0f;
constexpr float kCurveLength = 0.8f;
constexpr float kSlopeLength = 1.4142f;
constexpr float kBufferGap = 0.02f;          // the cart's front stops this short of the track's end
constexpr float kLongestStopShare = 0.95f;
constexpr int kMostTileChanges = 8;
constexpr float kDuckedBelowStrike = 0.6f;
constexpr float kDrillStrokeRate = 28.0f;
constexpr float kRollStrokeRate = 4.0f;
constexpr float kWheelRadius = 0.1875f;
constexpr float kStepSeconds = 0.05f;
constexpr int kMostStepsPerFrame = 4;
constexpr float kFollowGapGain = 0.9f;
constexpr float kFollowThrottleGain = 0.6f;

// Sides are numbered 0 to 3 around the tile, so the far side is two on, wrapped by the mask: 3
// gives 1.
std::uint8_t Opposite(std::uint8_t direction) { return static_cast<std::uint8_t>((direction + 2) & 3); }
std::uint8_t Turned(std::uint8_t direction, int by) { return static_cast<std::uint8_t>((direction + by) & 3); }

TrackShape Travelled(std::uint8_t kind, std::uint8_t from, std::uint8_t to, std::uint8_t isSwitch)
{
    TrackShape shape;
    shape.kind = kind;
    shape.endA = from;
    shape.endB = to;
    shape.axis = static_cast<std::uint8_t>(from & 1);
    shape.isSwitch = isSwitch;
    return shape;
}

// An end that is neither of the two yields endA, so callers must first know that theirs belongs to
// the shape.
std::uint8_t OtherEnd(const TrackShape& shape, std::uint8_t end) { return shape.endA == end ? shape.endB : shape.endA; }

// Blocks covered while railT goes from 0 to 1; dividing by it keeps the speed in blocks per second
// on every shape.
float TileLength(const TrackShape& shape)
{
    if (shape.kind == kRailCurve) return kCurveLength;
    if (shape.kind == kRailSlope) return kSlopeLength;
    return 1.0f;
}

// A slope's endA is its raised side, so leaving by it means climbing.
bool LeavesUphill(const VehicleInstance& cart)
{
    return cart.railShape.kind == kRailSlope && cart.railExit == cart.railShape.endA;
}

bool IsSeeThroughFlower(BlockId block)
{
    return block == blocks::kFlowerBlue || block == blocks::kFlowerWhite || block == blocks::kFlowerPink;
}

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// The tile past the cart's exit end, and whether the cart may roll onto it.
struct TileAhead {
    RailTile cell{};        // the neighbour through the exit (one up past a slope's top)
    bool accepted = false;
    RailTile tile{};        // where the cart goes when accepted
    TrackShape shape;       // that tile as the cart travels it
};

TileAhead LookAhead(const World& world, const VehicleInstance& cart)
{
    TileAhead ahead;
    const std::uint8_t exit = cart.railExit & 3;
    const std::uint8_t from = Opposite(exit);
    const std::int32_t x = cart.railTile[0] + kRailStepX[exit];
    const std::int32_t y = cart.railTile[1] + (LeavesUphill(cart) ? 1 : 0);
    const std::int32_t z = cart.railTile[2] + kRailStepZ[exit];
    ahead.cell = {x, y, z};
    // A rail in this cell settles the answer even when it refuses entry; the slope one block down
    // is tried only where there is no rail here.
    if (IsRailBlock(world, x, y, z)) {
        ahead.shape = RailExitToward(world, x, y, z, from);
        ahead.accepted = ahead.shape.kind != kRailNone;
        ahead.tile = ahead.cell;
        return ahead;
    }
    // Down onto a slope whose top meets this tile.
    const TrackShape below = RailShapeAt(world, x, y - 1, z);
    // Leaving by side 1 means coming in from side 3, so the lower slope fits only if its raised
    // end is 3.
    if (below.kind == kRailSlope && below.endA == from) {
        ahead.accepted = true;
        ahead.shape = below;
        ahead.tile = {x, y - 1, z};
    }
    return ahead;
}

bool BlocksRider(const World& world, const RailTile& tile)
{
    const BlockId above = world.GetBlock(tile[0], tile[1] + 1, tile[2]);
    return !IsPassableBlock(above) && !IsSeeThroughFlower(above);
}

// Step 4: a tile changed under the cart keeps whichever end the new shape still has.
bool FollowChangedTile(VehicleInstance& cart, const World& world, const TrackShape& now)
{
    // These have several ways through, so the cart keeps the path it took on entering.
    if (now.kind == kRailJunction || now.kind == kRailCrossing) return true;
    const TrackShape& kept = cart.railShape;
    if (now.kind == kept.kind && now.endA == kept.endA && now.endB == kept.endB) return true;
    const RailTile& t = cart.railTile;
    // The entry is tried first so that the cart keeps its direction: entry 0 and exit 2 on a
    // straight that becomes a curve from 0 to 1 turns into exit 1. If neither end survives, the
    // caller takes the cart off the rails.
    if (RailExitToward(world, t[0], t[1], t[2], cart.railEntry).kind != kRailNone) {
        cart.railExit = OtherEnd(now, cart.railEntry);
    } else if (RailExitToward(world, t[0], t[1], t[2], cart.railExit).kind != kRailNone) {
        cart.railEntry = OtherEnd(now, cart.railExit);
    } else {
        return false;
    }
    cart.railShape = now;
    return true;
}

void ChangeSpeed(VehicleInstance& cart, const VehicleDefinition& definition, float push, float h)
{
    // The cap limits only what the push adds. A free cart running downhill may pass it, up to the
    // definition's speed, where the clamp at the end holds it.
    const float cap = cart.leader != 0 ? definition.speed : kFreeCartTopSpeed;
    const bool slope = cart.railShape.kind == kRailSlope;
    if (push > 0.0f && cart.railSpeed < cap)
        cart.railSpeed = std::min(cart.railSpeed + push * definition.accel * h, cap);
    else if (push < 0.0f)
        cart.railSpeed += kBrakeShare * definition.accel * push * h;
    // In a step of 0.05 s a slope gives or takes about 0.35 blocks per second.
    if (slope) cart.railSpeed += (LeavesUphill(cart) ? -1.0f : 1.0f) * kGravity * kSlopeShare * h;
    if (std::fabs(cart.railSpeed) > kRestingSpeed) {
        // At 8 blocks per second this is 0.012 x 64 + 0.25, about 1.02 per second. Just above the
        // resting speed, a 0.05 s step takes some 0.0125, less than the 0.02 left, so drag does
        // not reverse the cart.
        const float drag = (kDragPerSpeedSquared * cart.railSpeed * cart.railSpeed + kRollingDrag) * h;
        cart.railSpeed -= cart.railSpeed > 0.0f ? drag : -drag;
    }
    // A slope is left out so that a cart slowing to a halt there rolls back down instead of
    // sticking.
    if (std::fabs(cart.railSpeed) < kRestingSpeed && push == 0.0f && !slope) cart.railSpeed = 0.0f;
    cart.railSpeed = std::clamp(cart.railSpeed, -definition.speed, definition.speed);
}

// The four changes belong together and leave the cart where it is, facing as before: entry 0, exit
// 2, t 0.3 and speed -1 become entry 2, exit 0, t 0.7 and speed 1.
void TurnAround(VehicleInstance& cart)
{
    std::swap(cart.railEntry, cart.railExit);
    cart.railBackward = !cart.railBackward;
    cart.railT = 1.0f - cart.railT;
    cart.railSpeed = -cart.railSpeed;
}

void NoteStrike(VehicleSystem& vehicles, const VehicleInstance& cart)
{
    if (vehicles.strikeRequests.size() < kMaxVehicleRequests) vehicles.strikeRequests.push_back(cart.id);
}

// Steps 7 and 8: the cart runs along its tiles; the tile past the end of the track when it
// stopped at the end, for the drill.
bool Travel(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition, const World& world,
            float h, RailTile& end)
{
    float distance = cart.railSpeed * h;
    for (int changes = 0; changes < kMostTileChanges; ++changes) {
        const float length = TileLength(cart.railShape);
        const TileAhead ahead = LookAhead(world, cart);
        // With a half length of 0.5 the cart stops at t 0.48 on a straight and at 0.35 on a curve,
        // where 0.52 blocks are 0.65 of the length. The share cap keeps the limit at 0.05 or more
        // for long carts, and the outer max keeps a cart already past the limit from being pulled
        // back.
        const float limit =
            ahead.accepted ? 1.0f
                           : std::max(1.0f - std::min((definition.halfLength + kBufferGap) / length, kLongestStopShare),
                                      cart.railT);
        const float room = (limit - cart.railT) * length;
        // A cart resting at the limit has zero room, so even a distance of zero goes on to the end
        // case and is reported there.
        if (distance < room) {
            cart.railT += distance / length;
            return false;
        }
        if (!ahead.accepted) {
            cart.railT = limit;
            cart.railSpeed = 0.0f;
            end = ahead.cell;
            return true;
        }
        // The rest carries over: 0.4 to go with 0.1 of room enters the next tile with 0.3 left.
        distance -= room;
        cart.railTile = ahead.tile;
        // Taken from the exit of the tile just left, so it must come before that exit is replaced.
        cart.railEntry = Opposite(cart.railExit);
        cart.railShape = ahead.shape;
        cart.railExit = OtherEnd(ahead.shape, cart.railEntry);
        cart.railT = 0.0f;
        // Tested only on entering a tile, so waiting under a low block does not strike again.
        if (ahead.shape.kind != kRailSlope && !definition.seats.empty() && cart.leader == 0 &&
            cart.duckFactor < kDuckedBelowStrike && BlocksRider(world, cart.railTile))
            NoteStrike(vehicles, cart);
    }
    return false;  // the distance beyond the eighth tile is dropped
}

}  // namespace

TrackShape RailExitToward(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t from)
{
    from &= 3;
    const TrackShape shape = RailShapeAt(world, x, y, z);
    switch (shape.kind) {
        case kRailStraight:
        case kRailCurve:
        case kRailSlope:
            return shape.endA == from || shape.endB == from ? shape : TrackShape{};
        case kRailJunction: {
            // For stem 0, left is 1 and right is 3. Coming from the stem turns left, and from the
            // right runs straight on; from the left a plain rail runs straight on while a switch
            // turns into the stem. The fourth side has no rail and is refused.
            const std::uint8_t stem = shape.aux;
            const std::uint8_t left = Turned(stem, 1);
            const std::uint8_t right = Turned(stem, 3);
            if (from == stem) return Travelled(kRailCurve, stem, left, shape.isSwitch);
            if (from == left)
                return shape.isSwitch != 0 ? Travelled(kRailCurve, left, stem, shape.isSwitch)
                                           : Travelled(kRailStraight, left, right, shape.isSwitch);
            if (from == right) return Travelled(kRailStraight, right, left, shape.isSwitch);
            return TrackShape{};
        }
        case kRailCrossing:
            return Travelled(kRailStraight, from, Opposite(from), shape.isSwitch);
        default:
            return TrackShape{};
    }
}

void RailStep(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition,
              const World& world, float h)
{
    const RailTile probe = cart.onRail != 0 ? cart.railTile
                                            : RailTile{Floor(cart.position.x), Floor(cart.position.y),
                                                       Floor(cart.position.z)};
    // This wait comes before the step's rail lookups, so a cart is not taken off the rails because
    // its section is not ready.
    if (!world.IsSectionReady(probe[0], probe[1], probe[2])) return;
    if (cart.onRail == 0 && !AttachToRail(vehicles, cart.id, world)) return;
    const RailTile& tile = cart.railTile;
    const TrackShape now = RailShapeAt(world, tile[0], tile[1], tile[2]);
    // Losing the rail clears the onRail mark, so the next step tries to attach the cart again.
    if (now.kind == kRailNone || !FollowChangedTile(cart, world, now)) {
        cart.onRail = 0;
        cart.railSpeed = 0.0f;
        return;
    }

    // At 0.05 s each step closes half of the gap: a ducking rider goes 0, 0.5, 0.75 and escapes
    // strikes from the second step on.
    cart.duckFactor += ((cart.duck ? 1.0f : 0.0f) - cart.duckFactor) * std::min(kDuckRate * h, 1.0f);
    // Throttle is meant along the body and speed along the travel, so full throttle on a cart
    // rolling backward is a push of -1 and brakes it.
    const float push = cart.railBackward ? -cart.throttle : cart.throttle;
    ChangeSpeed(cart, definition, push, h);
    // Travel measures room toward the exit only, so a negative speed has to be turned round first.
    if (cart.railSpeed < 0.0f) TurnAround(cart);

    RailTile ahead{};
    const bool atEnd = Travel(vehicles, cart, definition, world, h, ahead);
    // Drilling needs the cart held at the end, front first and still pushed; otherwise the timer
    // is reset and an interrupted cut starts over.
    if (atEnd && definition.hasDrill && !cart.railBackward && push > 0.0f) {
        RunCartDrill(vehicles, cart, ahead, world, h);
    } else {
        cart.drilling = false;
        cart.drillTimer = 0.0f;
    }

    cart.stroke += (cart.drilling ? kDrillStrokeRate : kRollStrokeRate * cart.railSpeed) * h;
    if (cart.stroke > kStrokeWrap) cart.stroke -= kStrokeWrap;
    if (cart.drilling) ThrowDrillDebris(vehicles, cart, definition);
    PlayCartSounds(vehicles, cart, h);

    // Distance over radius: one block turns the wheel by about 5.33 radians.
    cart.wheelSpin += (cart.railBackward ? -1.0f : 1.0f) * cart.railSpeed * h / kWheelRadius;
    if (std::fabs(cart.wheelSpin) > kStrokeWrap) cart.wheelSpin = 0.0f;
    // The pose sets the yaw that the velocity below is built from. The velocity stays level even
    // on a slope.
    RailPose(cart);
    const float motion = cart.railBackward ? -cart.railSpeed : cart.railSpeed;
    cart.velocity = Vector3(std::sin(cart.yaw) * motion, 0.0f, std::cos(cart.yaw) * motion);
}

void FollowConvoyLeader(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition)
{
    const VehicleInstance* leader = FindVehicle(static_cast<const VehicleSystem&>(vehicles), cart.leader);
    if (leader == nullptr) {
        // Without a leader the cart also falls under the speed cap of free carts.
        cart.leader = 0;
        cart.throttle = 0.0f;
        return;
    }
    const float side = cart.railBackward ? -1.0f : 1.0f;
    const float ahead = (leader->position.x - cart.position.x) * std::sin(cart.yaw) +
                        (leader->position.z - cart.position.z) * std::cos(cart.yaw);
    const float leaderSpeed = std::hypot(leader->velocity.x, leader->velocity.z);
    // The gap term vanishes when the leader's offset along the travel is minus followGap: a value
    // of 2 settles with the leader 2 blocks behind, -2 with it 2 ahead. Each block of error
    // changes the wanted speed by 0.9.
    const float target =
        std::clamp(leaderSpeed + kFollowGapGain * (side * ahead + cart.followGap), 0.0f, definition.speed);
    // The sign turns the wanted push along the travel back into throttle along the body, which the
    // rail step reverses again.
    cart.throttle = side * std::clamp((target - cart.railSpeed) * kFollowThrottleGain, -1.0f, 1.0f);
}

void UpdateRailCarts(VehicleSystem& vehicles, float dt, const World& world, const Vector3& player, float activeRadius)
{
    if (dt <= 0.0f) return;
    // A frame of 0.12 s gives three steps of 0.04 s; one of 0.3 s gives four of 0.05 s, and the
    // remaining 0.1 s is dropped.
    const int steps = dt > kStepSeconds ? std::min(static_cast<int>(std::ceil(dt / kStepSeconds)), kMostStepsPerFrame) : 1;
    const float h = std::min(kStepSeconds, dt / static_cast<float>(steps));
    // Steps are the outer loop, so a follower corrects itself against its leader in each step and
    // not once per frame.
    for (int step = 0; step < steps; ++step) {
        for (VehicleInstance& cart : vehicles.instances) {
            if (cart.definition >= vehicles.definitions.size()) continue;
            const VehicleDefinition& definition = vehicles.definitions[cart.definition];
            if (!definition.isCart) continue;
            if (std::hypot(cart.position.x - player.x, cart.position.z - player.z) > activeRadius) continue;
            if (!world.HasColumn(Floor(cart.position.x), Floor(cart.position.z))) continue;
            if (cart.leader != 0) FollowConvoyLeader(vehicles, cart, definition);
            if (!cart.railHold) RailStep(vehicles, cart, definition, world, h);
        }
    }
}
