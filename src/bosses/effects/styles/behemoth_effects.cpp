// The void behemoth's hazards: its void form, taken with the grasp and the antimatter and shed
// with the charge and the tear; the lava its charge leaves behind; the void's pull round its
// weak point while it grasps; and the torn arena: a burning disc at the strike point that burns
// only where the rift can see, with rubble columns rising round it.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kMagmaCharge;
using boss_moves::kVoidGrasp;
using boss_moves::kAntimatter;
using boss_moves::kTearArena;

// The charge's lava trail: a strip each time the body has moved two blocks; a jump of twenty
// or more (a teleport) leaves none.
constexpr float kTrailPieceSq = 2.0f * 2.0f;
constexpr float kTrailJumpSq = 20.0f * 20.0f;
constexpr float kTrailHalfWidthPerScale = 1.1f;
constexpr float kShortestTrailSeconds = 1.0f;
constexpr float kTrailDamageShare = 0.2f;

// The void's pull round the weak point.
constexpr float kGraspBandLow = -8.0f;
constexpr float kGraspBandHigh = 4.0f;

// The torn arena.
constexpr float kShortestTearSeconds = 1.0f;
constexpr float kDiscAfterTearSeconds = 1.0f;
constexpr float kDiscDamageShare = 0.3f;
constexpr float kDiscRampSeconds = 1.0f;
constexpr float kRiftEyeHeight = 1.2f;
constexpr std::uint32_t kFewestRubbleColumns = 3;
constexpr std::uint32_t kMostRubbleColumns = 9;
constexpr float kRubbleFirstRiseSeconds = 0.15f;
constexpr float kRubbleRiseStaggerSeconds = 0.08f;
constexpr float kRubbleKeptAfterStandingSeconds = 2.0f;
constexpr float kRubbleHeight = 1.2f;
constexpr float kRubbleRadius = 2.4f;
constexpr float kTearShakeStrength = 1.8f;
constexpr float kTearShakeRadius = 40.0f;

void TakeOrShedVoidForm(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (!effects.newStep || boss.attackStep != 0) return;
    std::uint8_t& voidForm = boss.boss.footSide;
    if (boss.attackId == kVoidGrasp || boss.attackId == kAntimatter) voidForm = 1;
    if (boss.attackId == kMagmaCharge || boss.attackId == kTearArena) voidForm = 0;
}

void LayLavaTrail(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    if (boss.attackId != kMagmaCharge || boss.attackStep != 1) return;
    Vector3& last = boss.boss.attackStart;
    if (effects.newStep) last = boss.position;
    const float travelledSq = HorizontalDistanceSqXZ(last, boss.position);
    if (travelledSq < kTrailPieceSq) return;
    if (travelledSq < kTrailJumpSq) {
        BuildBurningStrip(effects.context.creatures, effects.context.world, last, boss.position,
                          kTrailHalfWidthPerScale * boss.scale, std::max(kShortestTrailSeconds, entry.burn),
                          boss.stats.damage * kTrailDamageShare, boss.stats.level, boss.id, true, 0.0f);
    }
    last = boss.position;
}

void PullIntoTheVoid(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    auto& zones = effects.context.creatures.bossEffects.tornadoZones;
    if (boss.attackId != kVoidGrasp || boss.attackStep != 1 || zones.size() >= creatures::kMaxTornadoZones) return;
    creatures::TornadoZone zone;
    zone.centre = WeakPointPosition(boss, effects.species);
    zone.radius = effects.species.width * boss.scale + entry.radius;
    zone.pull = entry.pull;
    zone.swirl = 0.0f;
    zone.coneCos = -1.0f;
    zone.bandLow = kGraspBandLow;
    zone.bandHigh = kGraspBandHigh;
    zone.kind = creatures::TornadoKind::kVoidGrasp;
    zone.ownerId = boss.id;
    zones.push_back(zone);
}

// The disc the tear just laid burns only where the rift at its centre sees the ground. Only
// the strip this call added is cut: when the list refused it, nothing is.
void BurnTheRift(const CreatureEffects& effects, const BossAttack& entry, const Vector3& centre)
{
    const Creature& boss = effects.creature;
    creatures::CreatureWorld& lists = effects.context.creatures;
    const World& world = effects.context.world;
    const std::optional<std::size_t> added = BuildBurningStrip(
        lists, world, centre, centre, entry.radius, std::max(kShortestTearSeconds, entry.seconds) + kDiscAfterTearSeconds,
        boss.stats.damage * entry.damage * kDiscDamageShare, boss.stats.level, boss.id, true, kDiscRampSeconds);
    if (!added) return;
    creatures::BurningGround& disc = lists.bossEffects.burningGround[*added];
    disc.sight = 1;
    KeepVisibleCells(world, disc.cells, centre.y, centre + Vector3{0.0f, kRiftEyeHeight, 0.0f});
}

void RaiseRubble(const CreatureEffects& effects, const BossAttack& entry, const Vector3& centre)
{
    const Creature& boss = effects.creature;
    const World& world = effects.context.world;
    auto& columns = effects.context.creatures.bossEffects.basaltColumns;
    const std::uint32_t n = std::clamp(entry.count, kFewestRubbleColumns, kMostRubbleColumns);
    const float standing = std::max(kShortestTearSeconds, entry.seconds);
    for (std::uint32_t i = 0; i < n && columns.size() < creatures::kMaxBasaltColumns; ++i) {
        const Vector3 scattered =
            creatures::ScatterPointScaled(centre, static_cast<std::uint32_t>(boss.id), entry.radius, static_cast<std::int32_t>(i));
        const Vector3 reached = creatures::TraceWalkXZ(world, centre, scattered);
        const std::optional<std::int32_t> ground = GroundBlockUnder(world, reached.x, centre.y, reached.z);
        if (!ground) continue;
        creatures::BasaltColumn column;
        column.position = {reached.x, static_cast<float>(*ground + 1), reached.z};
        column.warningTime = kRubbleFirstRiseSeconds + kRubbleRiseStaggerSeconds * static_cast<float>(i);
        column.riseTime = standing;
        column.standingTime = standing + kRubbleKeptAfterStandingSeconds;
        column.launch = kRubbleHeight;
        column.radius = kRubbleRadius;
        column.damage = 0.0f;  // rubble throws nobody
        column.sourceLevel = boss.stats.level;
        column.sourceId = boss.id;
        column.cells = ColumnCells(world, column.position, kRubbleRadius);
        columns.push_back(std::move(column));
    }
}

void TearTheArena(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    if (boss.attackId != kTearArena || !effects.newStep || boss.attackStep != 1 || !StrikePointSet(boss)) return;
    const Vector3 centre = StrikePoint(boss);
    BurnTheRift(effects, entry, centre);
    RaiseRubble(effects, entry, centre);
    AddShakeSource(effects.context.creatures, centre, kTearShakeStrength, kTearShakeRadius);
}

}  // namespace

void BehemothHazards(const CreatureEffects& effects)
{
    TakeOrShedVoidForm(effects);
    const BossAttack* entry = RunningAttackEntry(effects);
    if (entry == nullptr) return;
    LayLavaTrail(effects, *entry);
    PullIntoTheVoid(effects, *entry);
    TearTheArena(effects, *entry);
}

}  // namespace game
