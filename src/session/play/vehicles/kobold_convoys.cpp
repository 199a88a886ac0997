/*
 * Puts two kobold carts beside a dungeon rail line when the player rides onto it, and takes them
 * away when the ride ends or strays. UpdateKoboldConvoy runs the cycle: without a convoy it polls
 * for an entered line and starts one; with a convoy it checks the ridden cart against the stored
 * line and either seats the riders again or removes everything. The member list is the state that
 * decides between the two, and it links carts and creatures by id, so either may vanish in
 * between.
 */
#include "session/play/vehicles/kobold_convoys.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "session/play/loot/chest_sites.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"

namespace {

// How far the player's cart may stray from the line before the convoy leaves.
constexpr float kStayBeyondEnds = 6.0f;
constexpr float kStayAcross = 3.0f;
constexpr float kStayHeight = 3.0f;
// Where a ride onto a line is noticed.
constexpr float kEnterAcross = 2.0f;
// The entry limits are tighter than the staying ones, so a cart noticed near the edge does not
// lose its convoy at the next small sway.
constexpr float kEnterHeight = 1.5f;
constexpr float kEnterSpeed = 1.0f;  // blocks per second along the line
constexpr float kCartLift = 0.2f;

struct MemberPlan {
    float along;  // from the entered end
    float followGap;
    std::string_view rider;
};
constexpr MemberPlan kMembers[] = {{2.0f, 0.6f, "kobolds_shooter"}, {4.0f, -3.0f, "kobolds_caster"}};

// The cart's place measured from the line's first cell centre: along it, across it, above it.
struct LinePlace {
    float along = 0.0f;
    float across = 0.0f;
    float height = 0.0f;
    float speedAlong = 0.0f;
};

// Needs (dx, dz) to be a step of one cell along an axis, as the dot product then gives blocks
// along the line and the cross product blocks across it. For a start cell (10, 5, 20) and
// direction (1, 0), a cart at (14.5, 5.2, 21.5) is 4 along, 1 across and 0.2 high.
LinePlace PlaceOnLine(const ConvoyLine& line, const Vector3& position, const Vector3& velocity)
{
    const float x = position.x - (static_cast<float>(line.start.x) + 0.5f);
    const float z = position.z - (static_cast<float>(line.start.z) + 0.5f);
    const auto dx = static_cast<float>(line.dx);
    const auto dz = static_cast<float>(line.dz);
    return {x * dx + z * dz, std::fabs(z * dx - x * dz), position.y - static_cast<float>(line.start.y),
            velocity.x * dx + velocity.z * dz};
}

ConvoyLine LineOf(const DungeonRail& rail)
{
    return {{rail.x, rail.y, rail.z}, rail.dx, rail.dz, rail.count, rail.side};
}

std::optional<std::uint32_t> SpeciesIndex(const std::vector<game::CreatureSpecies>& species, std::string_view id)
{
    for (std::size_t i = 0; i < species.size(); ++i)
        if (species[i].id == id) return static_cast<std::uint32_t>(i);
    return std::nullopt;
}

void RemoveRider(creatures::CreatureWorld& creatures, std::int32_t riderId)
{
    // Id 0 marks a cart that got no rider. The creature is only flagged here, not erased from the
    // list.
    if (riderId == 0) return;
    if (creatures::Creature* rider = creatures.FindCreatureById(riderId)) rider->removed = 1;
}

// Each rider sits on seat 0 of its cart; a rider whose cart went goes too.
void SeatRiders(KoboldConvoy& convoy, VehicleSystem& vehicles, creatures::CreatureWorld& creatures)
{
    std::erase_if(convoy.members, [&](const ConvoyMember& member) {
        const SeatPlace seat = SeatPosition(vehicles, member.cartId, 0);
        // The cart is already gone, so only its rider is left to remove; returning true drops the
        // member from the convoy.
        if (!seat.found) {
            RemoveRider(creatures, member.riderId);
            return true;
        }
        if (creatures::Creature* rider = creatures.FindCreatureById(member.riderId)) {
            // The creature's own position, its body and its previous position are set together and
            // its velocity cleared, so no movement of its own is left to pull it off the seat.
            rider->position = seat.position;
            rider->body.position = seat.position;
            rider->prevPosition = seat.position;
            rider->velocity = Vector3();
            rider->view.yaw = seat.yaw;
            rider->targetYaw = seat.yaw;
        }
        return false;
    });
}

struct EnteredLine {
    ConvoyLine line;
    bool atFarEnd = false;
    std::int32_t level = 1;
};

std::optional<EnteredLine> FindEnteredLine(const World& world, const VehicleInstance& cart)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    world.FindStructurePlansNear(static_cast<std::int32_t>(std::floor(cart.position.x)),
                                 static_cast<std::int32_t>(std::floor(cart.position.z)), kConvoySearchRadius, plans);
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        for (const DungeonRail& rail : plan->rails) {
            const ConvoyLine line = LineOf(rail);
            const LinePlace at = PlaceOnLine(line, cart.position, cart.velocity);
            if (at.across > kEnterAcross || std::fabs(at.height) > kEnterHeight) continue;
            const auto length = static_cast<float>(line.length);
            // On a line of 30 the start window is -2 to 3 and the end window 26 to 31. The speed
            // must point into the line, so a cart leaving at either end does not count as
            // entering.
            const bool atStart = at.along >= -2.0f && at.along <= 3.0f && at.speedAlong > kEnterSpeed;
            const bool atEnd = at.along >= length - 4.0f && at.along <= length + 1.0f && at.speedAlong < -kEnterSpeed;
            // The two cases need opposite speeds and cannot both hold, so not being at the start
            // means the far end. The first line that fits wins.
            if (atStart || atEnd) return EnteredLine{line, !atStart, PlanZoneLevel(world, *plan)};
        }
    }
    return std::nullopt;
}

void StartConvoy(KoboldConvoy& convoy, const EnteredLine& entered, const World& world, VehicleSystem& vehicles,
                 creatures::CreatureWorld& creatures, const std::vector<game::CreatureSpecies>& species,
                 std::int32_t leader)
{
    const int minecart = FindVehicleDefinition(vehicles, "minecart");
    // Without the minecart definition no member is added, so the search simply repeats at the next
    // poll.
    if (minecart < 0) return;
    const ConvoyLine& line = entered.line;
    // Kept for the later updates, which measure the ridden cart against it.
    convoy.line = line;
    // The carts face the way the player travels: along direction (1, 0) the yaw is pi/2 from the
    // start and -pi/2 from the far end.
    const float way = entered.atFarEnd ? -1.0f : 1.0f;
    const float yaw = std::atan2(way * static_cast<float>(line.dx), way * static_cast<float>(line.dz));
    for (const MemberPlan& plan : kMembers) {
        // At the far end the carts stand at length - 3 and length - 5.
        const float along = entered.atFarEnd ? static_cast<float>(line.length) - 1.0f - plan.along : plan.along;
        // The side term moves the cart one cell across the line for a side of 1 or -1. From start
        // (10, 5, 20), direction (1, 0), side 1 and 2 along, it stands at (12.5, 5.2, 21.5).
        const Vector3 at(static_cast<float>(line.start.x) + 0.5f + static_cast<float>(line.dx) * along -
                             static_cast<float>(line.side * line.dz),
                         static_cast<float>(line.start.y) + kCartLift,
                         static_cast<float>(line.start.z) + 0.5f + static_cast<float>(line.dz) * along +
                             static_cast<float>(line.side * line.dx));
        const std::int32_t cartId = SpawnVehicle(vehicles, static_cast<std::uint32_t>(minecart), at, yaw, &world);
        VehicleInstance* cart = FindVehicle(vehicles, cartId);
        if (cart == nullptr) continue;
        cart->scripted = true;
        cart->leader = leader;
        cart->followGap = plan.followGap;
        ConvoyMember member{cartId, 0};
        const SeatPlace seat = SeatPosition(vehicles, cartId, 0);
        // An unknown species or a cart without a seat leaves riderId at 0; the cart still joins
        // the convoy, so that it is removed with the rest.
        if (const std::optional<std::uint32_t> kind = SpeciesIndex(species, plan.rider); kind && seat.found)
            member.riderId = creatures.SpawnCreatureOfSpecies(species, *kind, seat.position, seat.yaw, entered.level);
        convoy.members.push_back(member);
    }
}

}  // namespace

void UpdateKoboldConvoy(KoboldConvoy& convoy, float dt, const World& world, VehicleSystem& vehicles,
                        creatures::CreatureWorld& creatures, const std::vector<game::CreatureSpecies>& species,
                        std::int32_t riddenVehicle)
{
    const VehicleInstance* ridden = FindVehicle(static_cast<const VehicleSystem&>(vehicles), riddenVehicle);
    // Leaving the cart or the rails ends the convoy at once, without the leeway the line check
    // gives.
    if (ridden == nullptr || ridden->onRail == 0) {
        if (!convoy.members.empty()) RemoveKoboldConvoy(convoy, vehicles, creatures);
        return;
    }
    if (!convoy.members.empty()) {
        const LinePlace at = PlaceOnLine(convoy.line, ridden->position, ridden->velocity);
        // A line of 30 keeps its convoy from -6 to 36 along.
        const bool stays = at.along >= -kStayBeyondEnds &&
                           at.along <= static_cast<float>(convoy.line.length) + kStayBeyondEnds &&
                           at.across <= kStayAcross && std::fabs(at.height) <= kStayHeight;
        if (stays) SeatRiders(convoy, vehicles, creatures);
        else RemoveKoboldConvoy(convoy, vehicles, creatures);
        return;
    }
    // Time counts only while riding on rails without a convoy. A longer poll period could let a
    // fast cart pass the 5-block entry window between two searches.
    convoy.pollTimer += dt;
    if (convoy.pollTimer < kConvoyPollSeconds) return;
    convoy.pollTimer = 0.0f;
    // The id is copied before any cart is spawned, so the leader does not depend on the ridden
    // pointer staying valid while vehicles are added.
    const std::int32_t leader = ridden->id;
    if (const std::optional<EnteredLine> entered = FindEnteredLine(world, *ridden))
        StartConvoy(convoy, *entered, world, vehicles, creatures, species, leader);
}

void RemoveKoboldConvoy(KoboldConvoy& convoy, VehicleSystem& vehicles, creatures::CreatureWorld& creatures)
{
    for (const ConvoyMember& member : convoy.members) {
        RemoveVehicle(vehicles, member.cartId);
        RemoveRider(creatures, member.riderId);
    }
    // Emptying the list is what lets the next update search again; the old line stays stored but
    // is not read here while there are no members.
    convoy.members.clear();
}
