#pragma once

#include <optional>

#include "core/vector_math.h"
#include "session/frame/opening/loading_wait.h"

// Putting the player into the opened world: the columns around the spot are
// waited for, then the player goes onto safe ground.

// A revived player without a bed first waits at this height above the spawn column.
inline constexpr float kSpawnWaitHeight = 192.0f;
// A returning player saved at least this high was never placed on the ground.
inline constexpr float kUnplacedSavedHeight = 191.5f;
// The spawn search starts here.
inline constexpr std::int32_t kSpawnSearchX = 16;
inline constexpr std::int32_t kSpawnSearchZ = 16;

// Where the player ends and whether the player left a loading screen on the way.
struct Placement {
    Vector3 position;
    bool left = false;        // the session start is aborted
    bool onSurface = false;   // moved to the safe surface (a new player, or one saved unplaced)
};

// A returning player (saved position given) waits at the saved spot and is moved
// to the surface only when saved unplaced or when another player's body stands there; a new
// player is placed at the spawn point. Either goes onto ground where no other body stands.
Placement PlacePlayer(LoadingWaitContext& context, const std::optional<Vector3>& savedPosition);
