/*
 * Decides which blocks a boss's breaker may queue for removal, and how many it may take in a step.
 * OpenBreakPass checks that breaking is allowed and ties a BreakPass to one of two queues; its
 * caller then feeds cells to Offer until Done says stop. ChargeBodyBreak runs first in each step,
 * since BodyBreakLimit reads the budget and PlayBodyBreakSound the cool-down that it updates in
 * the boss's state. Nothing here changes the world: accepted cells are only appended to a queue.
 */
#include "bosses/breaking/break_pass.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "bosses/breaking/boss_breakers.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/boss_block_rules.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace game {

namespace {

constexpr int kBurstAmount = 2;
constexpr float kBurstSize = 0.9f;
constexpr float kBudgetPerSecond = 40.0f;
// At 40 a second the budget is full after one second of wanting to break, and longer waiting saves
// up nothing more.
constexpr float kMostBudget = 40.0f;
constexpr float kLeastBudget = 4.0f;
constexpr float kMostPerStep = 12.0f;
constexpr float kSoundVolume = 0.9f;
constexpr float kSoundReference = 4.0f;
constexpr float kSoundWait = 0.35f;
constexpr float kProbeSeconds = 1.0f;
constexpr std::uint8_t kRoomFound = 1;

// Natural terrain: what a boss may tear up outside its dungeon.
bool IsNaturalTerrain(BlockId id)
{
    // Leaves are recognised by their own helper, so they have no case in the switch below.
    if (IsLeavesBlock(id)) return true;
    switch (id) {
    case blocks::kGrass: case blocks::kDirt: case blocks::kStone: case blocks::kSand: case blocks::kSnow:
    case blocks::kGravel: case blocks::kDryGrass: case blocks::kSandstone: case blocks::kRedClay:
    case blocks::kPodzol: case blocks::kSteppeGrass: case blocks::kMud: case blocks::kBasalt:
    case blocks::kVolcanicAsh: case blocks::kToxicMud: case blocks::kMossGrass: case blocks::kPermafrost:
    case blocks::kPaleGrass: case blocks::kBlightSoil: case blocks::kStarGrass: case blocks::kLimestone:
    case blocks::kSlate:
        return true;
    // An id that is not listed counts as not natural, so a new terrain block stays unbreakable
    // outside rooms until it is added above.
    default:
        return false;
    }
}

}  // namespace

Vector3i BlockOf(const Vector3& point)
{
    // The floor has to come before the cast: -0.5 belongs to block -1, but a bare cast would cut
    // it to 0.
    return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y)),
            static_cast<std::int32_t>(std::floor(point.z))};
}

bool InBreakBox(const BossRoomBounds& room, const Vector3i& cell)
{
    return cell.x >= room.breakMinX && cell.x <= room.breakMaxX && cell.y >= room.breakMinY &&
           cell.y <= room.breakMaxY && cell.z >= room.breakMinZ && cell.z <= room.breakMaxZ;
}

bool ListHolds(const std::vector<Vector3i>& list, const Vector3i& cell)
{
    // A linear search whose cost grows with the queue. Offer asks it last, so cells refused for
    // other reasons never pay for it.
    return std::any_of(list.begin(), list.end(),
                       [&cell](const Vector3i& c) { return c.x == cell.x && c.y == cell.y && c.z == cell.z; });
}

void BurstBrokenBlock(creatures::CreatureWorld& creatures, const World& world, const Vector3i& cell)
{
    // Without a particle system only the burst is lost; the cell is queued all the same.
    if (creatures.particles == nullptr) return;
    const Vector3 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f,
                         static_cast<float>(cell.z) + 0.5f};
    // The block is read from the world here, so the burst must come while the block still stands.
    creatures.particles->EmitBurst(centre, world.GetBlock(cell.x, cell.y, cell.z), kBurstAmount, kBurstSize);
}

// The second test looks at the whole queue, so a pass can be done before it has added anything.
// Offer checks neither bound itself, so the caller must ask before each cell.
bool BreakPass::Done() const { return added >= limit || list->size() >= kMostBrokenPositions; }

bool BreakPass::Offer(const Vector3i& cell)
{
    // Inside a room the box alone bounds the cell; outside there is only a lowest height, and
    // floorY itself is still allowed.
    if (inRoom ? !InBreakBox(room, cell) : cell.y < floorY) return false;
    if (!BossMayBreakBlockAt(*blocks, cell.x, cell.y, cell.z)) return false;
    if (!inRoom) {
        BlockId edited = blocks::kAir;
        // Outside a room a natural id is not enough: a cell with an edit on record is refused too,
        // even if it holds dirt. The value written to `edited` is not used.
        if (!IsNaturalTerrain(world->GetBlock(cell.x, cell.y, cell.z)) ||
            world->FindEditedBlock(cell.x, cell.y, cell.z, edited))
            return false;
    }
    // A cell offered twice would otherwise burst twice and use up two places of the limit.
    if (ListHolds(*list, cell)) return false;
    list->push_back(cell);
    BurstBrokenBlock(*creatures, *world, cell);
    ++added;
    return true;
}

bool OpenBreakPass(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                   const World& world, std::uint32_t limit, std::int32_t floorY, BreakPass& pass)
{
    if (creatures.joinedClient != 0 || !species.boss.breakRoom || limit == 0) return false;
    const bool inRoom = FindBossRoom(boss, species, world);
    // A confined boss without a known room breaks nothing, instead of falling through to the
    // terrain rules.
    if (boss.confined != 0 && !inRoom) return false;
    // Outside its own room a boss eats the players' world: not on a server that keeps its blocks.
    if (!inRoom && !creatures.changeRequests.bossesBreakBlocks) return false;
    pass.creatures = &creatures;
    pass.world = &world;
    // A reused pass gets a fresh cursor, so it never reads through the one of an earlier call.
    pass.blocks.emplace(ColumnCursor{world.blocks});
    // Room breaks and terrain breaks go to separate queues. The pass keeps plain pointers to the
    // queue and the world, so it must not outlive them.
    pass.list = inRoom ? &creatures.changeRequests.bossBreaks : &creatures.changeRequests.brokenBlocks;
    pass.inRoom = inRoom;
    pass.room = BossRoomOf(boss);
    pass.floorY = floorY;
    pass.limit = limit;
    pass.added = 0;
    return true;
}

bool ChargeBodyBreak(const creatures::CreatureWorld& creatures, creatures::Creature& boss,
                     const CreatureSpecies& species, float dt, bool wants)
{
    if (creatures.joinedClient != 0 || !species.boss.breakRoom) return false;
    creatures::BossState& state = boss.boss;
    state.breakSoundWait = std::max(0.0f, state.breakSoundWait - dt);
    // A step of 0.125 s adds 5, enough to pass the minimum of 4 at once. One step without the wish
    // empties the budget, so charging starts over.
    state.breakCharge = wants ? std::min(kMostBudget, state.breakCharge + kBudgetPerSecond * dt) : 0.0f;
    return wants && state.breakCharge >= kLeastBudget;
}

std::uint32_t BodyBreakLimit(const creatures::Creature& boss)
{
    // Rounding down keeps the limit within the budget: 7.9 gives 7, and a full 40 gives 12.
    return static_cast<std::uint32_t>(std::min(kMostPerStep, std::floor(boss.boss.breakCharge)));
}

void PlayBodyBreakSound(audio::SoundRequests* sounds, creatures::Creature& boss, const Vector3& at, float pitch,
                        float maxDistance)
{
    // Only ChargeBodyBreak lowers this wait among the functions here, so the sound stays silent if
    // that is not called between plays.
    if (boss.boss.breakSoundWait > 0.0f) return;
    audio::RequestSoundAt(sounds, audio::kSoundBlockBreak, at, kSoundVolume, pitch, kSoundReference, maxDistance,
                          Vector3{});
    boss.boss.breakSoundWait = kSoundWait;
}

void LogBodyBreaks(creatures::Creature& boss, const CreatureSpecies& species, float dt)
{
    creatures::BossState& state = boss.boss;
    state.breakLogClock += dt;
    if (state.breakLogClock < kProbeSeconds) return;
    if (IsBossProbeOn()) {
        const char* id = species.id.c_str();
        if (state.brokenCount != 0) {
            LogPrintf("SONDA jefe: %s rompe %u bloques %s", id, state.brokenCount,
                      state.roomBoxState == kRoomFound ? "de la sala" : "del terreno (fuera de su mazmorra)");
        } else if (state.wetCellCount != 0 && state.trenchCount == 0) {
            LogPrintf("SONDA jefe: %s no rompe la sala: lo que toca (%u celdas en este segundo) está junto al agua "
                      "(no se vacía nada)",
                      id, state.wetCellCount);
        }
        if (state.trenchCount != 0) LogPrintf("SONDA jefe: %s abre %u bloques de la trinchera (agua)", id, state.trenchCount);
    }
    // The counters restart even with the probe off, so switching it on does not report breaks
    // piled up over earlier seconds.
    state.brokenCount = 0;
    state.trenchCount = 0;
    state.wetCellCount = 0;
    state.breakLogClock = 0.0f;
}

}  // namespace game
