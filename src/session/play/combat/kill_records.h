// The kills the session learns of: its own (the host shares them with the guests) and
// those the host tells a guest about, which count for the local player when he was near
// and had a hand in them.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "rules/hit_resolution.h"

struct CombatWorld;

inline constexpr float kSharedKillRadius = 40.0f;

// Whether a kill by another player counts for the player in `ownSlot` standing at the
// point: within 40 blocks, and with his bit among the hit-by bits unless none are set.
bool KillCountsForPlayer(const game::KillRecord& record, std::uint8_t ownSlot, const Vector3& playerPosition);

// A kill made by the player in `killerSlot`: a host shares it with every guest (twice, as
// the datagram may be lost); a guest's own kill, and another's that counts for the local
// player, join the received kills, and one that does not, of a unique monster, still
// records its defeat.
void HandleKillRecord(CombatWorld fight, const game::KillRecord& record, std::uint8_t killerSlot);

// A type-45 kill event from the host; a malformed or out-of-table one is ignored.
void HandleKillEventBytes(CombatWorld fight, std::span<const std::uint8_t> bytes);

// The unique monster's defeat on the current day, kept by the region it came into the world
// in (else where it fell).
void RecordKillAsUniqueDefeat(CombatWorld fight, const game::KillRecord& record);
