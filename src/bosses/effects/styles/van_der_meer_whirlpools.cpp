// The pirate captain's whirlpools: in the first pass of the attack's second step, one
// whirlwind per whirlpool joins the creature world's list, on the host and on joined clients
// alike (only the host's drag hurts). Everything about them depends on the captain's position,
// yaw and entry, so every instance raises the same ones.
#include "bosses/effects/styles/van_der_meer_whirlpools.h"

#include <algorithm>
#include <numbers>

#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kWhirlpools;
constexpr std::uint8_t kRiseStep = 1;

constexpr std::int32_t kDefaultWhirlpools = 3;
constexpr std::int32_t kMostWhirlpools = 5;
constexpr float kOrbitBlocks = 4.5f;
// What a whirlpool takes from the entry, and what it has without one.
constexpr float kDefaultSeconds = 8.0f;
constexpr float kDefaultRadius = 4.0f;
constexpr float kDefaultPull = 4.0f;
constexpr float kDefaultDamageFactor = 0.0f;
// The whirlpools drag and sound one after another, not all in the same pass.
constexpr float kFirstDragSeconds = 0.5f;
constexpr float kDragStaggerSeconds = 0.2f;
constexpr float kSoundStaggerSeconds = 0.3f;

creatures::Whirlwind RaiseWhirlpool(const VolleyTerms& volley, std::int32_t i, std::int32_t n)
{
    const creatures::Creature& boss = volley.effects.creature;
    const float yaw = boss.Yaw();
    const auto index = static_cast<float>(i);
    creatures::Whirlwind wind;
    wind.anchor = volley.position;
    wind.centre = WhirlpoolPoint(volley.position, yaw, i, n);
    wind.orbitAngle = WhirlpoolAngle(yaw, i, n);
    wind.orbitRadius = kOrbitBlocks;
    wind.remaining = EntryOr(volley, &BossAttack::seconds, kDefaultSeconds);
    wind.total = wind.remaining;
    wind.radius = EntryOr(volley, &BossAttack::radius, kDefaultRadius);
    wind.pull = EntryOr(volley, &BossAttack::pull, kDefaultPull);
    wind.damage = VolleyDamage(volley, kDefaultDamageFactor);
    wind.hitTimer = kFirstDragSeconds + kDragStaggerSeconds * index;
    wind.soundTimer = kSoundStaggerSeconds * index;
    wind.sourceLevel = boss.stats.level;
    wind.sourceId = boss.id;
    return wind;
}

}  // namespace

std::int32_t WhirlpoolCount(const BossAttack* entry)
{
    if (entry == nullptr) return kDefaultWhirlpools;
    return static_cast<std::int32_t>(std::clamp<std::uint32_t>(entry->count, 1u, kMostWhirlpools));
}

Vector3 WhirlpoolPoint(const Vector3& position, float yaw, std::int32_t i, std::int32_t n)
{
    return creatures::RingPoint(position, yaw, kOrbitBlocks, i, n);
}

float WhirlpoolAngle(float yaw, std::int32_t i, std::int32_t n)
{
    constexpr float kRingStart = 0.3f;  // as RingPoint turns its first point
    const float turn = 2.0f * std::numbers::pi_v<float> / static_cast<float>(std::max(n, 1));
    return yaw + kRingStart + static_cast<float>(i) * turn;
}

void VanDerMeerHazards(const CreatureEffects& effects)
{
    const creatures::Creature& boss = effects.creature;
    if (boss.attackId != kWhirlpools || boss.attackStep != kRiseStep || !effects.newStep) return;
    const VolleyTerms volley = MeasureVolley(effects, FindBossAttack(effects.species.boss, kWhirlpools));
    const std::int32_t n = WhirlpoolCount(volley.entry);
    auto& winds = effects.context.creatures.bossEffects.whirlwinds;
    for (std::int32_t i = 0; i < n && winds.size() < creatures::kMaxWhirlwinds; ++i) {
        winds.push_back(RaiseWhirlpool(volley, i, n));
    }
}

}  // namespace game
