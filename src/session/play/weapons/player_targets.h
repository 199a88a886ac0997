// The other players a strike of the local player can reach: the one under the crosshair for
// the bare hand, and those inside a melee weapon's swing. Their positions come from the
// network's player list; the blocks stand between.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/vector_math.h"
#include "session/state/input/hand_aim.h"

class LanSession;
struct World;

// The other players of the game as the network lists them: their slots and their feet.
struct OtherPlayers {
    std::vector<std::uint8_t> slots;
    std::vector<Vector3> feet;
};

OtherPlayers OtherPlayersOf(const LanSession& lan);

// A player a strike reaches: his slot (-1: none) and the point struck.
struct StruckPlayer {
    std::int32_t slot = -1;
    Vector3 point;
};

inline constexpr float kNoCreatureAimed = std::numeric_limits<float>::infinity();

// The bare hand's player: the nearest player box the view ray enters, when the entry point
// lies within 6 blocks of the eye, no block stops the ray before it and no aimed creature
// lies at that distance or nearer (`creatureDistance` along the ray). A box that holds the
// eye or the ray's start is never the target.
StruckPlayer AimedPlayerTarget(const World& world, const HandAim& aim, const OtherPlayers& players,
                               float creatureDistance);

// The players a melee swing from the eye along the view reaches: each centre (0.9 above the
// feet) within the reach + 0.4 and the arc, with no block on the line from the eye to it,
// but for a player whose box holds the eye.
std::vector<StruckPlayer> PlayersInSwing(const World& world, const Vector3& eye, const Vector3& view, float reach,
                                         float arcDegrees, const OtherPlayers& players);
