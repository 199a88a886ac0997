// The fire simulation of one open world: burning and dormant cells, spreading, burning out
// and what lava lights. It changes the world's blocks; the session owns and steps it.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/hash.h"
#include "core/random.h"
#include "core/vector_math.h"
#include "world/block_edit_types.h"
#include "world/fire_drawing.h"
#include "world/fire_zones.h"
#include "world/simulation_cells.h"

struct World;

// The state of one burning cell.
struct FireCell {
    float time = 6.0f;           // seconds of burning left
    std::uint8_t generation = 0; // spreads since a fire lit by hand or by lava; 24 or more never spreads
    std::uint8_t charring = 0;   // 1: burns out into charred wood instead of air
    std::uint8_t rainExposed = 1; // 1: rain shortens it (not in a desert)
};

inline constexpr std::uint32_t kFireRandomSeed = 0x6C8E9CF5u;
inline constexpr std::size_t kMaxBurningFires = 512;
inline constexpr std::size_t kMaxDormantFires = 4096;
inline constexpr std::size_t kMaxVisibleFires = 4096;
inline constexpr std::size_t kMaxLavaChecks = 512;
inline constexpr std::uint8_t kFireNoSpreadGeneration = 24;

// Burning cells, the ones set aside while their surroundings are not loaded, the fire blocks
// in sight and the lava cells to test; owned by the session. The host runs it, a guest only
// keeps the fire blocks in sight.
struct FireSimulation {
    std::unordered_map<CellKey, FireCell, Fnv1aKeyHash> burning;
    std::vector<std::pair<CellKey, FireCell>> dormant;
    std::unordered_set<CellKey, Fnv1aKeyHash> visible;
    std::vector<CellKey> lavaChecks;
    std::unordered_set<CellKey, Fnv1aKeyHash> lavaChecked;
    std::vector<CellKey> snapshot;
    std::vector<Vector3i> writtenPositions;  // blocks written by the current update
    SectionKeyList remesh;
    FireProtection protection;
    FireZoneQueries zoneQueries;  // the session's answers on cities, village pieces and dungeons

    float stepTimer = 0.0f;
    float scanTimer = 0.0f;
    float dormantTimer = 0.0f;
    float clock = 0.0f;  // drives the flame animation; wraps at 3600
    XorShift32 rng{kFireRandomSeed};
    std::uint32_t litThisStep = 0;

    // Since the session began.
    std::uint32_t litTotal = 0;
    std::uint32_t litByLava = 0;
    std::uint32_t litByHand = 0;
    std::uint32_t oldFires = 0;
    std::uint32_t consumed = 0;
    std::uint32_t outByWater = 0;
    std::uint32_t outByRain = 0;
    std::uint32_t refusedProtected = 0;
    std::uint32_t refusedCap = 0;
    std::uint32_t reportedLit = 0;
    std::uint32_t reportedOut = 0;
    std::uint32_t probeLines = 0;
    float probeTimer = 0.0f;

    FireDrawing drawing;
};

// Host, every frame, with the world's changed blocks: adopts fire placed by hand, forgets
// fire someone replaced, and queues lava that meets flammable blocks.
void NotifyChanges(FireSimulation& fire, std::span<const Vector3i> positions, World& world);
// Host, with the lava blocks the lava step wrote this frame.
void QueueLavaCells(FireSimulation& fire, std::span<const Vector3i> positions);
// Guest, every frame, with the same changes; and for each change received from the host.
void NotifyRemoteChanges(FireSimulation& fire, std::span<const Vector3i> positions, const World& world);
void OnRemoteBlockChange(FireSimulation& fire, const Vector3i& position, BlockId id);

// Every frame after the liquids. rain is the weather's rain intensity (0..1), bodies the
// players' feet; every block written is appended to changes.
void Update(FireSimulation& fire, float dt, World& world, bool isHost, float rain,
            std::span<const Vector3> bodies, std::vector<BlockChange>& changes);

bool TryIgnite(FireSimulation& fire, World& world, const Vector3i& position, BlockId id, std::uint8_t generation,
               std::vector<BlockChange>& changes);
void BurnOut(FireSimulation& fire, World& world, const Vector3i& position, BlockId newId,
             std::vector<BlockChange>& changes);
// Puts out every fire the simulation knows of; gives how many blocks it cleared.
// The slash command /fuego apagar calls it; the writes are the fire's own, sent by the host's drain.
std::uint32_t ExtinguishAll(FireSimulation& fire, World& world,
                            std::vector<BlockChange>& changes);

bool IsFireProtected(FireSimulation& fire, const World& world, const Vector3i& position);

// The cell and its six neighbours are loaded and ready (neighbours outside the height range
// are not asked).
bool IsFireAreaReady(const World& world, const Vector3i& position);
// Whether a body standing at feet touches a fire block.
bool IsBodyInFire(const World& world, const Vector3& feet, float halfWidth, float height);

void RunProbe(FireSimulation& fire, float step, bool isHost);
