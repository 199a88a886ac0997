// Scarabs: they run at the nearest player with a sideways wobble, climb what is at most 1.1
// blocks high, fall otherwise, and bite until their bites or their seconds run out.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "bosses/state/boss_players.h"
#include "creatures/world/creature_world.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Scarab;

// The lower bound also keeps the division by d in SteerScarab away from zero.
constexpr float kChaseMin = 0.25f;  // nearer than this a scarab stops steering
constexpr float kChaseMax = 40.0f;
constexpr float kRunSpeed = 4.5f;
constexpr float kSteerRate = 14.0f;
constexpr float kClimbMax = 1.1f;
constexpr float kFallSpeed = 9.0f;
constexpr float kBiteWait = 0.5f;
constexpr float kMissWait = 0.1f;

// Sets only the horizontal velocity; MoveScarab handles height. With no player found, or one
// outside the chase range, the wish stays at rest and the scarab eases to a halt instead of
// stopping at once.
void SteerScarab(creatures::CreatureWorld& creatures, Scarab& scarab, std::size_t index, float dt)
{
    Vector3 wish;
    BossPlayer target;
    if (NearestBossPlayer(creatures, scarab.position, target)) {
        const float dx = target.point.x - scarab.position.x;
        const float dz = target.point.z - scarab.position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d > kChaseMin && d < kChaseMax) {
            const float ux = dx / d;
            const float uz = dz / d;
            // The index shifts each scarab's wobble by 1.7 radians from its neighbour's, so a
            // swarm does not sway in step.
            const double phase = 9.0 * creatures.bossEffects.effectsClock + 1.7 * static_cast<double>(index);
            const auto w = static_cast<float>(0.6 * std::sin(phase));
            // (-uz, ux) is the chase direction turned a quarter, so w pushes sideways only. At the
            // peak of 0.6 the wished speed is 4.5 * sqrt(1 + 0.36), about 5.25.
            wish = Vector3{ux - w * uz, 0.0f, uz + w * ux} * kRunSpeed;
        }
    }
    scarab.velocity.x = ExpApproach(scarab.velocity.x, wish.x, kSteerRate, dt);
    scarab.velocity.z = ExpApproach(scarab.velocity.z, wish.z, kSteerRate, dt);
}

void MoveScarab(const World& world, Scarab& scarab, float dt)
{
    const float x = scarab.position.x + scarab.velocity.x * dt;
    const float z = scarab.position.z + scarab.velocity.z * dt;
    // Rounding keeps a small error in height from choosing the wrong cell: at 10.0 and at 9.98
    // alike this gives 9, the block whose top is at 10.
    const auto from = static_cast<std::int32_t>(std::floor(scarab.position.y + 0.5f)) - 1;
    std::int32_t floor = 0;
    const bool hasFloor = effects::FindGroundBelow(world, static_cast<std::int32_t>(std::floor(x)), from,
                                                   static_cast<std::int32_t>(std::floor(z)), floor);
    const float top = static_cast<float>(floor) + 1.0f;
    // From height 10, a floor block at 10 has its top at 11 and is climbed; one at 11 has its top
    // at 12, above 11.1, and blocks the move. A blocked scarab does not fall in that step either.
    if (hasFloor && top > scarab.position.y + kClimbMax) {
        scarab.velocity = Vector3{};  // a wall: it stops dead and starts again from rest
        return;
    }
    scarab.position.x = x;
    scarab.position.z = z;
    const float fallen = scarab.position.y - kFallSpeed * dt;
    // The larger value wins, so a step up is taken at once and a fall ends exactly on the block.
    // Without a floor the fall goes on until the scarab expires.
    scarab.position.y = hasFloor ? std::max(top, fallen) : fallen;
}

// One bite test: the first player in reach is bitten, no other.
void BiteWhenDue(const EffectContext& context, Scarab& scarab, float dt)
{
    scarab.hopTimer -= dt;
    if (scarab.hopTimer > 0.0f) return;
    bool bitten = false;
    for (const BossPlayer& player : BossPlayers(context.creatures)) {
        HitTestScarab(context.creatures, scarab, bitten, player.point);
        if (bitten) break;
    }
    if (!bitten) {
        scarab.hopTimer = kMissWait;
        return;
    }
    scarab.hopTimer = kBiteWait;
    --scarab.hopsLeft;
    PlaySoundAt(context, scarab.position, audio::kSoundInsectAttack, 0.5f, context.creatures.RandomRange(1.1f, 1.4f),
                25.0f);
}

}  // namespace

void UpdateScarabs(const EffectContext& context, float dt)
{
    auto& scarabs = context.creatures.bossEffects.scarabs;
    std::size_t i = 0;
    while (i < scarabs.size()) {
        Scarab& scarab = scarabs[i];
        scarab.life -= dt;
        // Bites that ran out in the last pass are noticed here, so a scarab outlives its final
        // bite by one pass.
        if (scarab.life <= 0.0f || scarab.hopsLeft == 0) {
            EmitBurst(context, scarab.position + Vector3{0.0f, 0.15f, 0.0f}, {0.0f, 0.8f, 0.0f}, kUnstatedBox,
                      kUnstatedJitter, 0.06f, 0.4f, 4.0f, blocks::kJade, 3);
            // The burst comes first because it reads the record. The index stays put, as another
            // record may now stand at i.
            RemoveRecordAt(scarabs, i);
            continue;
        }
        SteerScarab(context.creatures, scarab, i, dt);
        MoveScarab(context.world, scarab, dt);
        // Biting comes after the move, so reach is measured from the new position.
        BiteWhenDue(context, scarab, dt);
        ++i;
    }
}

}  // namespace game
