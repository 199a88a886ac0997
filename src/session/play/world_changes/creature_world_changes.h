// What the creatures and bosses asked of the world in this fixed step, carried out by the
// session: their blasts, the blocks their effects broke (and, a game day later with nobody
// near, the settlement blocks put back), the blocks bosses break, and the bosses' signals to
// the weather. Every block change is written with the world's recording setter and sent to
// the other players; the request lists are emptied.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "session/play/combat/combat_context.h"
#include "world/block_ids.h"

struct ParticleSystem;
struct World;
namespace creatures {
class CreatureWorld;
}

inline constexpr double kSettlementRepairDelayHours = 24.0;
inline constexpr float kSettlementRepairPassSeconds = 5.0f;
inline constexpr float kSettlementRepairNearSquared = 1024.0f;  // 32 blocks across

// What the step reads besides the combat records.
struct WorldChangeFrame {
    ParticleSystem* particles = nullptr;
    float stepSeconds = 0.0f;
    bool dedicatedServer = false;
    bool worldDamageAllowed = true;     // false on a dedicated server that keeps its blocks
    std::span<const Vector3> players;   // the points near which nothing is repaired
    bool repairAtOnce = false;          // the repair probe: no day's wait
};

// Whether a creature's effect may break the block: not air, water, a furniture piece's
// block, a chest or a locked gate.
bool CreatureEffectMayBreak(BlockId id);

// Whether a boss may break the block at the cell: solid, below 250, none of the rails, traps,
// cracked blocks, gate, stalactites or the other kept blocks, and no water beside it.
bool BossMayBreakBlock(const World& world, const Vector3i& cell);

void RunCreatureWorldChanges(CombatWorld fight, const WorldChangeFrame& frame);
