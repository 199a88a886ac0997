// What the sun priest's attacks leave in the world, wherever he is and on every instance: the
// sunbeam's end (stopped by the first solid block) and the burning floor it lays as it sweeps,
// the scarabs that pour from his mouth over the step, and the sandstorm that carries players
// round him. Each instance keeps its own; only the host's scarabs and fire hurt anyone.
#include <algorithm>
#include <cmath>

#include "bosses/effects/effect_builders.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kSunbeam;
using boss_moves::kSandstorm;
using boss_moves::kScarabs;
constexpr std::uint8_t kActingStep = 1;  // each of the three acts in its step 1

// The beam reaches at least this far; and, since a joined client walks it from the synced
// strike point, never farther than the longest reach, across or up and down.
constexpr float kBeamShortestReach = 2.0f;
constexpr float kBeamLongestReach = 64.0f;
constexpr float kBeamOriginShare = 0.95f;  // of the body's height: the beam leaves near the top
constexpr float kBeamEndLift = 0.1f;
constexpr float kBeamFirstSample = 0.8f;
constexpr float kBeamSampleSpacing = 0.4f;
constexpr float kBeamEndSlack = 0.5f;
constexpr float kBeamShortestLength = 0.1f;

// The floor burns in pieces, one each time the sweep has turned this far.
constexpr float kStripEveryRadians = 0.12f;
constexpr float kStripHalfLength = 1.3f;
constexpr float kStripHalfWidth = 1.1f;
constexpr float kStripDamageShare = 0.15f;

constexpr std::uint32_t kMostScarabCount = 12;
constexpr float kScarabRise = 1.0f;
constexpr float kScarabAhead = 0.6f;
constexpr std::uint8_t kScarabBites = 3;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// Air, water and the passable blocks let the beam through.
bool StopsBeam(const World& world, const Vector3& point)
{
    const BlockId id = world.GetBlock(Floor(point.x), Floor(point.y), Floor(point.z));
    return id != blocks::kAir && !IsWaterBlock(id) && !IsPassableBlock(id);
}

struct Beam {
    float angle = 0.0f;
    Vector3 direction;
    Vector3 end;
    float floorHeight = 0.0f;  // the strike point's height, kept within the longest reach
    bool blocked = false;
};

// Where the beam ends this pass: swept across the fan in front of him, as far as the strike
// point, unless a solid block stands in its way first.
Beam TraceBeam(const CreatureEffects& effects, const BossAttack& entry, const Vector3& strike)
{
    const Creature& boss = effects.creature;
    const Vector3& at = boss.position;
    Beam beam;
    beam.angle = creatures::SweepAngle(boss.Yaw(), entry.angle, StepProgress(boss));
    beam.direction = Vector3{std::sin(beam.angle), 0.0f, std::cos(beam.angle)};
    beam.floorHeight = std::clamp(strike.y, at.y - kBeamLongestReach, at.y + kBeamLongestReach);
    const float reach = std::clamp(HorizontalDistance(at, strike), kBeamShortestReach, kBeamLongestReach);
    beam.end = Vector3{at.x + beam.direction.x * reach, beam.floorHeight + kBeamEndLift,
                       at.z + beam.direction.z * reach};
    const Vector3 origin = at + Vector3{0.0f, kBeamOriginShare * BodyHeight(effects.species, boss.scale), 0.0f};
    const Vector3 line = beam.end - origin;
    const float length = std::max(kBeamShortestLength, line.Length());
    for (std::int32_t k = 0;; ++k) {
        const float s = kBeamFirstSample + kBeamSampleSpacing * static_cast<float>(k);
        if (s >= length - kBeamEndSlack) break;
        const Vector3 sample = origin + line * (s / length);
        if (StopsBeam(effects.context.world, sample)) {
            beam.end = sample;
            beam.blocked = true;
            break;
        }
    }
    return beam;
}

void SweepSunbeam(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    if (!StrikePointSet(boss) || !IsFinite(StrikePoint(boss))) return;
    const Beam beam = TraceBeam(effects, entry, StrikePoint(boss));
    boss.boss.attackPoint = beam.end;
    boss.boss.styleMarks.desert.beamBlocked = beam.blocked ? 1 : 0;
    // The last strip's angle; the step's first pass lays one whatever the angle.
    float& lastStrip = boss.boss.thirdEmitTimer;
    if (effects.newStep) lastStrip = beam.angle - 1.0f;
    if (beam.blocked || std::fabs(beam.angle - lastStrip) < kStripEveryRadians) return;
    lastStrip = beam.angle;
    const Vector3 middle{beam.end.x, beam.floorHeight, beam.end.z};
    const Vector3 half = beam.direction * kStripHalfLength;
    BuildBurningStrip(effects.context.creatures, effects.context.world, middle - half, middle + half, kStripHalfWidth,
                      entry.burn, boss.stats.damage * entry.damage * kStripDamageShare, boss.stats.level, boss.id,
                      false, 0.0f);
}

creatures::Scarab NewScarab(const CreatureEffects& effects, const BossAttack& entry, const Vector3& mouth)
{
    const Creature& boss = effects.creature;
    creatures::CreatureWorld& world = effects.context.creatures;
    const Vector3 forward = FacingDirection(boss.Yaw());
    creatures::Scarab scarab;
    const float offsetX = world.RandomRange(-0.4f, 0.4f);
    const float offsetZ = world.RandomRange(-0.4f, 0.4f);
    scarab.position = Vector3{mouth.x, boss.position.y + kScarabRise, mouth.z} + forward * kScarabAhead +
                      Vector3{offsetX, 0.0f, offsetZ};
    const float speed = world.RandomRange(2.0f, 4.0f);
    const float driftX = world.RandomRange(-1.5f, 1.5f);
    const float driftZ = world.RandomRange(-1.5f, 1.5f);
    scarab.velocity = forward * speed + Vector3{driftX, 0.0f, driftZ};
    scarab.life = entry.seconds + world.RandomRange(-0.5f, 0.5f);
    scarab.hopTimer = world.RandomRange(0.2f, 0.6f);
    scarab.damage = boss.stats.damage * entry.damage;
    scarab.sourceLevel = boss.stats.level;
    scarab.sourceId = static_cast<std::int32_t>(boss.id);
    scarab.hopsLeft = kScarabBites;
    return scarab;
}

// Twice the entry's count come out over the step, the first at once, the last at 95 % of it;
// those that find the list full come out as soon as there is room.
void PourScarabs(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    std::uint8_t& released = boss.boss.kindCounter;
    if (effects.newStep) released = 0;
    const std::uint32_t n = 2u * std::clamp(entry.count, 1u, kMostScarabCount);
    const auto due = static_cast<std::uint32_t>(std::floor(static_cast<float>(n) * StepProgress(boss))) + 1u;
    const std::uint32_t goal = std::min(n, due);
    const Vector3 mouth = AttackOriginPoint(effects.species, boss.position, boss.Yaw(), boss.scale);
    std::vector<creatures::Scarab>& scarabs = effects.context.creatures.bossEffects.scarabs;
    while (released < goal && scarabs.size() < creatures::kMaxScarabs) {
        scarabs.push_back(NewScarab(effects, entry, mouth));
        ++released;
    }
}

void RaiseSandstorm(const CreatureEffects& effects, const BossAttack& entry)
{
    std::vector<creatures::SandstormZone>& zones = effects.context.creatures.bossEffects.sandstormZones;
    if (zones.size() >= creatures::kMaxSandstormZones) return;
    creatures::SandstormZone zone;
    zone.centre = effects.creature.position;
    zone.radius = entry.radius;
    zone.push = entry.push;
    zones.push_back(zone);
}

}  // namespace

void AkhenSunHazards(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    if (boss.attackId == 0 || boss.attackStep != kActingStep) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    if (entry == nullptr) return;
    switch (boss.attackId) {
    case kSunbeam: SweepSunbeam(effects, *entry); break;
    case kScarabs: PourScarabs(effects, *entry); break;
    case kSandstorm: RaiseSandstorm(effects, *entry); break;
    default: break;
    }
}

}  // namespace game
