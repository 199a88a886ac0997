// The bell's gameplay marks: on a joined client its beat count and the clearance ring its
// ground waves need (the host's boss script keeps both there), and, once, the crystal columns
// of its room that light up on its beat.
#include <algorithm>
#include <cmath>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kToll;
using boss_moves::kAmethystStaff;
using boss_moves::kTempo;

constexpr float kBeatWrap = 4096.0f;
constexpr float kRingRadiusWithoutEntry = 15.0f;

// The crystals: looked for 20 columns round the boss, 1 to 3 blocks above its feet, columns at
// least 4 blocks apart, seen from 2 blocks above its feet up to 0.9 block short of them.
constexpr std::int32_t kCrystalSearchReach = 20;
constexpr std::int32_t kCrystalLowest = 1;
constexpr std::int32_t kCrystalHighest = 3;
constexpr float kCrystalPointRise = 2.0f;
constexpr float kColumnSpacing = 4.0f;
constexpr float kEyeRise = 2.0f;
constexpr float kSightShortOfColumn = 0.9f;
constexpr std::size_t kMostColumns = 6;

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

bool IsBellAttack(std::uint8_t attack)
{
    return attack == kToll || attack == kAmethystStaff || attack == kTempo;
}

// The boss script keeps the beat on the host; a client counts it from the synced attack, a new
// bell attack starting on a beat.
void KeepClientBeat(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (effects.newStep && boss.attackStep == 0 && IsBellAttack(boss.attackId)) {
        boss.boss.beatClock = 0.0f;
        return;
    }
    const float period = creatures::SegmentSpacing(effects.species, BossLifeShare(boss));
    boss.boss.beatClock = std::fmod(boss.boss.beatClock + effects.dt / period, kBeatWrap);
}

void ScanClientWaveRing(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (!effects.newStep || boss.attackStep != 1) return;
    if (boss.attackId != kToll && boss.attackId != kTempo) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    ScanClearanceRing(boss, effects.context.world, entry != nullptr ? entry->radius : kRingRadiusWithoutEntry);
}

bool IsCrystal(BlockId id) { return id == blocks::kSpireCrystalCyan || id == blocks::kSpireCrystalCyanPlaced; }

bool HoldsCrystal(const World& world, std::int32_t x, std::int32_t feet, std::int32_t z)
{
    for (std::int32_t y = feet + kCrystalLowest; y <= feet + kCrystalHighest; ++y) {
        if (IsCrystal(world.GetBlock(x, y, z))) return true;
    }
    return false;
}

bool NearStoredColumn(const creatures::BossState& state, float x, float z)
{
    for (std::size_t i = 0; i < state.crystalCount; ++i) {
        const Vector3& c = state.crystalColumns[i];
        if (std::fabs(c.x - x) < kColumnSpacing && std::fabs(c.z - z) < kColumnSpacing) return true;
    }
    return false;
}

// The column itself blocks the sight, so the line stops just short of it.
bool ColumnSeen(const World& world, const Vector3& eye, const Vector3& column)
{
    const Vector3 toColumn = column - eye;
    const float distance = toColumn.Length();
    if (distance <= 1.0f) return true;
    return creatures::HasLineOfSight(world, eye, column - toColumn * (kSightShortOfColumn / distance));
}

// Round the boss in a fixed order, so the beat lights them one after another.
void SortColumnsAround(creatures::BossState& state, const Vector3& centre)
{
    const auto angle = [&](const Vector3& c) { return std::atan2(c.x - centre.x, c.z - centre.z); };
    std::stable_sort(state.crystalColumns.begin(), state.crystalColumns.begin() + state.crystalCount,
                     [&](const Vector3& a, const Vector3& b) { return angle(a) < angle(b); });
}

void FindCrystalColumns(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    creatures::BossState& state = boss.boss;
    std::uint8_t& sought = state.styleMarks.beat.crystalsSought;
    if (sought != 0 || boss.attackId == 0) return;
    sought = 1;
    state.crystalCount = 0;
    const World& world = effects.context.world;
    const std::int32_t bx = Floor(boss.position.x);
    const std::int32_t by = Floor(boss.position.y);
    const std::int32_t bz = Floor(boss.position.z);
    const Vector3 eye = boss.position + Vector3{0.0f, kEyeRise, 0.0f};
    const auto full = [&] { return state.crystalCount >= kMostColumns; };
    for (std::int32_t x = bx - kCrystalSearchReach; x <= bx + kCrystalSearchReach && !full(); ++x) {
        for (std::int32_t z = bz - kCrystalSearchReach; z <= bz + kCrystalSearchReach && !full(); ++z) {
            if (!HoldsCrystal(world, x, by, z)) continue;
            const Vector3 column{static_cast<float>(x) + 0.5f, static_cast<float>(by) + kCrystalPointRise,
                                 static_cast<float>(z) + 0.5f};
            if (NearStoredColumn(state, column.x, column.z) || !ColumnSeen(world, eye, column)) continue;
            state.crystalColumns[state.crystalCount++] = column;
        }
    }
    SortColumnsAround(state, boss.position);
    if (effects.context.creatures.joinedClient == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: %u columnas de cristal en su sala (se encienden a su compás)",
                  effects.species.id.c_str(), static_cast<unsigned>(state.crystalCount));
    }
}

}  // namespace

void CarillonHazards(const CreatureEffects& effects)
{
    if (effects.context.creatures.joinedClient != 0) {
        KeepClientBeat(effects);
        ScanClientWaveRing(effects);
    }
    FindCrystalColumns(effects);
}

}  // namespace game
