// The skull key used on a skull gate: the gate of the tracked dungeon it closes dissolves whole;
// a gate no tracked dungeon owns melts from the block hit, at most 24 connected blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "session/play/dungeons/dungeon_play.h"
#include "world/simulation_cells.h"

namespace game {
struct ItemDefinition;
}
struct World;

inline constexpr std::size_t kGateFloodMost = 24;
inline constexpr float kGateReach = 6.0f;  // from the eye to the point hit

// The frame's press of the use keys as the gate needs it.
struct SkullKeyPress {
    bool placePressed = false;  // the use key pressed this frame with play input active and the player alive
    bool useItemDown = false;   // the use_item button went down this frame with play input active
    bool& useTaken;             // an earlier use of the press took it; set when the key reaches a gate
    const game::ItemDefinition* held = nullptr;
    Vector3 camera;
    Vector3 forward;
    Vector3 eye;
};

// The gate blocks connected to `from` by their faces become air, breadth first, at most `most`;
// each is appended to `changes`.
void FloodSkullGate(World& world, const Vector3i& from, std::size_t most, std::vector<BlockChange>& changes);

// The press with the key in hand on a gate within reach: the gate opens, one key goes, the
// peers are told; true when any gate block went.
bool UseSkullKey(DungeonPlay& play, const SkullKeyPress& press);
