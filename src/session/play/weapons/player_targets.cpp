/*
 * Finds which other players a bare-hand blow or a melee swing reaches. OtherPlayersOf turns the
 * network list into parallel lists of slots and feet, and both searches work on that snapshot.
 * AimedPlayerTarget follows the view ray to one player, while PlayersInSwing tests each player's
 * centre. Both leave out bodies that hold the eye and players behind a block.
 */
#include "session/play/weapons/player_targets.h"

#include "net/lan_session.h"
#include "session/play/block_queries/piece_queries.h"
#include "session/play/weapons/weapon_use.h"
#include "world/player_box.h"
#include "world/ray_pick.h"

namespace {

constexpr float kBareHandPlayerReach = 6.0f;
constexpr float kPlayerCentreHeight = 0.9f;
constexpr float kSwingExtraReach = 0.4f;

// A body that holds the striker's eye stands where he stands: his view starts inside it, so
// every blow would land on it whatever he aims at.
OtherPlayers WithoutBodiesHolding(const OtherPlayers& players, const Vector3& eye, const Vector3& rayOrigin)
{
    OtherPlayers clear;
    for (std::size_t i = 0; i < players.feet.size(); ++i) {
        if (PlayerBoxHolds(players.feet[i], eye) || PlayerBoxHolds(players.feet[i], rayOrigin)) continue;
        clear.slots.push_back(players.slots[i]);
        clear.feet.push_back(players.feet[i]);
    }
    return clear;
}

}  // namespace

OtherPlayers OtherPlayersOf(const LanSession& lan)
{
    OtherPlayers players;
    for (const LanPlayerListEntry& entry : lan.PlayerList()) {
        if (!entry.used || entry.slot == lan.MySlot()) continue;
        players.slots.push_back(entry.slot);
        players.feet.push_back(entry.position);
    }
    return players;
}

StruckPlayer AimedPlayerTarget(const World& world, const HandAim& aim, const OtherPlayers& players,
                               float creatureDistance)
{
    const OtherPlayers aimable = WithoutBodiesHolding(players, aim.eye, aim.origin);
    const AimedPlayerHit aimed = AimedPlayer(aim.origin, aim.direction, aim.rayLength, aimable.feet);
    // A creature at exactly the player's distance wins. kNoCreatureAimed is infinite, so it never
    // stops a finite hit.
    if (aimed.slot < 0 || creatureDistance <= aimed.distance) return {};
    const Vector3 point = aim.origin + aim.direction * aimed.distance;
    // The ray may start away from the eye, so the reach is measured from the eye and not along the
    // ray.
    if ((point - aim.eye).Length() > kBareHandPlayerReach) return {};
    const BlockRayHit block = RayPickBlock(world, aim.origin, aim.direction, aim.rayLength, false);
    if (block.hit && block.distance < aimed.distance) return {};
    // `aimed.slot` is an index into the filtered list, not a network slot, so it must be looked up
    // in `aimable`.
    return {aimable.slots[static_cast<std::size_t>(aimed.slot)], point};
}

std::vector<StruckPlayer> PlayersInSwing(const World& world, const Vector3& eye, const Vector3& view, float reach,
                                         float arcDegrees, const OtherPlayers& players)
{
    std::vector<StruckPlayer> struck;
    for (std::size_t i = 0; i < players.feet.size(); ++i) {
        if (PlayerBoxHolds(players.feet[i], eye)) continue;
        const Vector3 centre = players.feet[i] + Vector3{0.0f, kPlayerCentreHeight, 0.0f};
        if (!SwingReaches(eye, view, reach + kSwingExtraReach, arcDegrees, centre)) continue;
        const Vector3 offset = centre - eye;
        const float distance = offset.Length();
        // SwingReaches has already refused distances under 0.01, so the division never meets zero.
        // The ray ends at the centre, so blocks behind the player do not count.
        if (RayPickBlock(world, eye, offset * (1.0f / distance), distance, false).hit) continue;
        struck.push_back({players.slots[i], centre});
    }
    return struck;
}
