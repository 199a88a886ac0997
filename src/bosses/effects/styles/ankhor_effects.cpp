// The lava heart's hazards: the beat clock its heart keeps (advanced here on a joined client,
// where no script runs, and restarted with each attack step), the clearance its fist and heart
// waves read, the basalt columns that burst under the players on the beat, and the lava
// fissures that first glow as thin harmless lines and then burn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/ground_kind_behaviours.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kMagmaFists;
using boss_moves::kHeartbeat;
using boss_moves::kBasaltRise;
using boss_moves::kLavaFissures;

// Basalt rise: one column per beat under the strike point.
constexpr std::uint32_t kMostColumns = 6;
constexpr float kShortestColumnGapSeconds = 0.5f;
constexpr float kShortestRiseDelaySeconds = 0.3f;
constexpr float kColumnKeptAfterStandingSeconds = 1.5f;

// Lava fissures: rays from the body's edge to where a wall stops them.
constexpr std::uint32_t kFewestFissures = 2;
constexpr std::uint32_t kMostFissures = 8;
constexpr float kBodyEdgePerScale = 5.0f;
constexpr float kShortestFissureBeyondBody = 1.5f;
constexpr float kFissureWallGap = 0.5f;
constexpr float kWarningHalfWidth = 0.45f;
constexpr float kWarningAfterStepSeconds = 0.3f;
constexpr float kBurningHalfWidth = 1.3f;
constexpr float kShortestBurningSeconds = 1.0f;
constexpr float kBurningDamageShare = 0.3f;
constexpr float kBurningRampSeconds = 0.4f;
constexpr float kFissureShakeStrength = 1.2f;
constexpr float kFissureShakeRadius = 30.0f;

bool IsHeartAttack(std::uint8_t attack) { return attack >= kMagmaFists && attack <= kLavaFissures; }

// Every attack starts its steps on a fresh beat; the heart attacks start their second step so too.
void KeepBeat(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (effects.context.creatures.joinedClient != 0) AdvanceBeatClock(boss.boss.beatClock, effects.dt);
    const bool freshStep = boss.attackStep == 0 || (boss.attackStep == 1 && IsHeartAttack(boss.attackId));
    if (effects.newStep && boss.attackId != 0 && freshStep) boss.boss.beatClock = 0.0f;
}

void RefreshClearance(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    const bool wave = boss.attackId == kMagmaFists || boss.attackId == kHeartbeat;
    if (wave && effects.newStep && boss.attackStep == 1) ScanClearanceRing(boss, effects.context.world, entry.radius);
}

// False when the strike point has no floor under it.
bool RaiseColumnAtStrikePoint(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    const World& world = effects.context.world;
    const Vector3& strike = StrikePoint(boss);
    const std::optional<std::int32_t> ground = GroundBlockUnder(world, strike.x, strike.y, strike.z);
    if (!ground) return false;
    creatures::BasaltColumn column;
    column.position = {strike.x, static_cast<float>(*ground + 1), strike.z};
    column.warningTime = std::max(kShortestRiseDelaySeconds, entry.delay);
    column.riseTime = entry.pool;  // how long it stands at full height
    column.standingTime = entry.pool + kColumnKeptAfterStandingSeconds;
    column.launch = entry.height;
    column.radius = entry.radius;
    column.damage = boss.stats.damage * entry.damage;
    column.sourceLevel = boss.stats.level;
    column.sourceId = boss.id;
    column.cells = ColumnCells(world, column.position, entry.radius);
    effects.context.creatures.bossEffects.basaltColumns.push_back(std::move(column));
    return true;
}

// Column 0 on the step's first pass, column i when i intervals have passed; each later column
// restarts the beat, so the heart beats again a second after it.
void RaiseBasaltOnTheBeat(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    if (boss.attackId != kBasaltRise || boss.attackStep != 1 || !StrikePointSet(boss)) return;
    const std::uint32_t count = std::clamp(entry.count, 1u, kMostColumns);
    const float interval = std::max(kShortestColumnGapSeconds, entry.seconds);
    const auto& columns = effects.context.creatures.bossEffects.basaltColumns;
    for (std::uint32_t i = 0; i < count && columns.size() < creatures::kMaxBasaltColumns; ++i) {
        const bool due = i == 0 ? effects.newStep
                                : MomentMetThisPass(boss, static_cast<float>(i) * interval, effects.dt);
        if (!due || !RaiseColumnAtStrikePoint(effects, entry)) continue;
        if (i > 0) boss.boss.beatClock = 0.0f;
    }
}

void LayFissure(const CreatureEffects& effects, const BossAttack& entry, const Vector3& from, const Vector3& to)
{
    const Creature& boss = effects.creature;
    creatures::CreatureWorld& lists = effects.context.creatures;
    if (boss.attackStep == 0) {
        BuildBurningStrip(lists, effects.context.world, from, to, kWarningHalfWidth,
                          boss.attackDuration + kWarningAfterStepSeconds, 0.0f, boss.stats.level, boss.id, true,
                          boss.attackDuration);
        return;
    }
    BuildBurningStrip(lists, effects.context.world, from, to, kBurningHalfWidth,
                      std::max(kShortestBurningSeconds, entry.seconds),
                      boss.stats.damage * entry.damage * kBurningDamageShare, boss.stats.level, boss.id, true,
                      kBurningRampSeconds);
}

// Rays round the boss, the first toward the strike point, each from the body's edge to half a
// block short of the wall that stops it; one stopped within 1.5 blocks of the edge is left out.
void OpenFissures(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    if (boss.attackId != kLavaFissures || !effects.newStep || boss.attackStep > 1 || !StrikePointSet(boss)) return;
    const std::uint32_t n = std::clamp(entry.count, kFewestFissures, kMostFissures);
    const Vector3& position = boss.position;
    const Vector3& strike = StrikePoint(boss);
    const float base = std::atan2(strike.x - position.x, strike.z - position.z);
    const float inner = kBodyEdgePerScale * boss.scale;
    for (std::uint32_t i = 0; i < n; ++i) {
        const float a = base + static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
        const Vector3 direction{std::sin(a), 0.0f, std::cos(a)};
        const Vector3 reached = creatures::TraceWalkXZ(effects.context.world, position, position + direction * entry.radius);
        const float length = HorizontalDistance(position, reached);
        if (length < inner + kShortestFissureBeyondBody) continue;
        LayFissure(effects, entry, position + direction * inner, position + direction * (length - kFissureWallGap));
    }
    if (boss.attackStep == 1) {
        AddShakeSource(effects.context.creatures, position, kFissureShakeStrength, kFissureShakeRadius);
    }
}

}  // namespace

void AnkhorHazards(const CreatureEffects& effects)
{
    KeepBeat(effects);
    const BossAttack* entry = RunningAttackEntry(effects);
    if (entry == nullptr) return;
    RefreshClearance(effects, *entry);
    RaiseBasaltOnTheBeat(effects, *entry);
    OpenFissures(effects, *entry);
}

}  // namespace game
