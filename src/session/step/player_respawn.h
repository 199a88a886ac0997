#pragma once

#include <optional>

#include "core/vector_math.h"

struct PlayerWorldRecord;
struct SessionPlayer;
struct World;

// Where a dead player comes back: standing on the respawn point a bed or menhir set in
// this session, else on the bed the hero has in this world, else on the safe surface at
// the world's spawn.
Vector3 RespawnPosition(const World& world, const std::optional<Vector3i>& respawnPoint,
                        const std::optional<PlayerWorldRecord>& saved);

// The player lives again at `position` with full health, fresh air and no burn, at rest,
// protected for `graceSeconds`; nothing carried is lost.
void RespawnPlayer(SessionPlayer& player, const Vector3& position, float graceSeconds);
