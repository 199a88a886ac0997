// What the volleys a dungeon boss leaves at its strike point share: the boss measured once,
// its entry for the attack in hand (bracketed defaults where it has none), the floor under a
// target and the ceiling a dropped hazard hangs from. Each volley fills its capped list in
// index order and stops early when the list is full.
#pragma once

#include <cstdint>

#include "bosses/effects/later_attack_effects.h"
#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"

struct World;

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

struct BossAttack;

struct VolleyTerms {
    const CreatureEffects& effects;
    const BossAttack* entry = nullptr;  // the species' entry of the attack in hand, null without one
    Vector3 position;
    Vector3 forward;  // (sin yaw, 0, cos yaw)
    Vector3 right;    // (forward.z, 0, -forward.x)
    Vector3 strike;   // the strike point
    float width = 0.0f;   // species width × scale
    float height = 0.0f;  // species height × scale
    float reach = 0.0f;   // width × 0.5 + 1.1
    float damage = 0.0f;  // the boss's damage stat
};

VolleyTerms MeasureVolley(const CreatureEffects& effects, const BossAttack* entry);

// The entry's value, or the fallback when the boss has no entry for the attack.
float EntryOr(const VolleyTerms& volley, float BossAttack::*field, float fallback);
std::int32_t EntryCountOr(const VolleyTerms& volley, std::int32_t fallback, std::int32_t least, std::int32_t most);
// The boss's damage × the entry's `damage`, or × the fallback.
float VolleyDamage(const VolleyTerms& volley, float fallback);

// The floor top under the point's column, searched from one block below the strike point's
// height; false when there is none.
bool FloorUnder(const VolleyTerms& volley, const Vector3& point, float& floor);
// The point at its floor, at the strike point's height when it has none.
Vector3 OnFloorOr(const VolleyTerms& volley, const Vector3& point);

// Where a dropped hazard hangs: 0.6 below the first block above the floor, from 3 up to `up`
// blocks, that is not passable; `fallback` above the target without one.
Vector3 DropStart(const World& world, const Vector3& target, float floor, std::int32_t up, float fallback);

// The cannon port i of a hull: ports pair up along the facing 3 blocks apart, even ones on the
// right, and sit 0.7 short of the hull's side wall (0.5 out at least, 10 without a wall in 12),
// 0.8 above 0.8 of the height.
Vector3 HullCannonPoint(const World& world, const Vector3& position, float yaw, float height, std::int32_t port);

// The ground cells a column standing on the base covers: the columns within the radius whose
// floor lies within a block of the base's own.
creatures::GroundCells ColumnCells(const World& world, const Vector3& base, float radius);

// The volleys thrown from the body.
void ThrowDynamite(const VolleyTerms& volley);
void FireCannons(const VolleyTerms& volley);
void RollMineCart(const VolleyTerms& volley);
void LobOrbs(const VolleyTerms& volley);
void DripAcid(const VolleyTerms& volley);

// The volleys dropped on the strike point or raised from the ground under it.
void DropIceChunks(const VolleyTerms& volley);
void RainAnvilSparks(const VolleyTerms& volley);
void RaiseBasaltColumns(const VolleyTerms& volley, bool lava);
void DropCaveInRocks(const VolleyTerms& volley);

}  // namespace game
