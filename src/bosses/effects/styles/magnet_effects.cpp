// The magnet any boss may cast: while it pulls, one zone at the boss's chest that draws the
// players in (a share of it every body, the rest only through the metal they wear), and at
// every step of it bits of metal drifting into the chest. It runs wherever the boss is.
#include <algorithm>
#include <cmath>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/particle_system.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::MagnetZone;

using boss_moves::kMagnet;
constexpr std::uint8_t kPullStep = 1;

constexpr float kCoreHeightShare = 0.55f;  // of the boss's height
// A species without a magnet entry pulls only metal, 22 blocks round at 5 blocks a second.
constexpr float kRadiusWithoutEntry = 22.0f;
constexpr float kPullWithoutEntry = 5.0f;

// The drifting bits: per second while pulling, and in the wind-up.
constexpr float kPullingBitsPerSecond = 40.0f;
constexpr float kWindUpBitsPerSecond = 10.0f;
constexpr float kNearestStart = 3.0f;
constexpr float kLeastFarthestStart = 4.0f;
constexpr float kFarthestStartShare = 0.6f;  // of the radius
constexpr float kStartHeightSpread = 1.5f;
constexpr float kDriftSpeed = 1.8f;  // times the way to the core: there in about 0.55 s
constexpr float kDriftJitter = 0.2f;
constexpr float kShortestLife = 0.35f;
constexpr float kLongestLife = 0.55f;
constexpr float kSmallestBit = 0.05f;
constexpr float kLargestBit = 0.09f;
constexpr float kBitGravity = 0.5f;
constexpr std::int32_t kBitsPerBurst = 2;
constexpr float kPlainBitsShare = 0.5f;  // a pull this much on every body shows plain bits, not metal

MagnetZone ZoneOf(const Creature& boss, const CreatureSpecies& species, const BossAttack* entry)
{
    MagnetZone zone;
    zone.centre = boss.position + Vector3{0.0f, species.height * boss.scale * kCoreHeightShare, 0.0f};
    zone.radius = entry != nullptr ? entry->radius : kRadiusWithoutEntry;
    zone.pull = entry != nullptr ? entry->pull : kPullWithoutEntry;
    zone.share = entry != nullptr ? std::clamp(entry->chance, 0.0f, 1.0f) : 0.0f;
    return zone;
}

void DriftBitsIntoCore(creatures::CreatureWorld& creatures, const MagnetZone& zone, const BossAttack* entry,
                       bool pulling, float dt)
{
    const float rate = pulling ? kPullingBitsPerSecond : kWindUpBitsPerSecond;
    if (!(creatures.RandomUnit() < dt * rate)) return;
    const float a = creatures.RandomRange(0.0f, kTwoPi);
    const float distance =
        creatures.RandomRange(kNearestStart, std::max(kLeastFarthestStart, kFarthestStartShare * zone.radius));
    const float rise = creatures.RandomRange(-kStartHeightSpread, kStartHeightSpread);
    const Vector3 start = zone.centre + Vector3{distance * std::cos(a), rise, distance * std::sin(a)};
    const Vector3 velocity = (zone.centre - start) * kDriftSpeed;

    ParticleEffect bits;
    bits.x = start.x;
    bits.y = start.y;
    bits.z = start.z;
    bits.vx = velocity.x;
    bits.vy = velocity.y;
    bits.vz = velocity.z;
    bits.velocitySpreadX = kDriftJitter;
    bits.velocitySpreadY = kDriftJitter;
    bits.velocitySpreadZ = kDriftJitter;
    bits.lifeMin = kShortestLife;
    bits.lifeMax = kLongestLife;
    bits.sizeMin = kSmallestBit;
    bits.sizeMax = kLargestBit;
    bits.gravity = kBitGravity;
    if (entry != nullptr && entry->chance >= kPlainBitsShare) {
        bits.block = blocks::kPlanksSlab;
    } else {
        bits.block = creatures.RandomUnit() < 0.5f ? blocks::kMagnetite : blocks::kBambooPlaced;
    }
    bits.count = kBitsPerBurst;
    EmitEffectParticles(*creatures.particles, bits);
}

}  // namespace

void MagnetHazards(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    creatures::CreatureWorld& creatures = effects.context.creatures;
    std::vector<MagnetZone>& zones = creatures.bossEffects.magnetZones;
    if (boss.attackId != kMagnet || zones.size() >= creatures::kMaxMagnetZones) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, kMagnet);
    const MagnetZone zone = ZoneOf(boss, effects.species, entry);
    const bool pulling = boss.attackStep == kPullStep;
    if (pulling) zones.push_back(zone);
    if (creatures.particles != nullptr) DriftBitsIntoCore(creatures, zone, entry, pulling, effects.dt);
}

}  // namespace game
