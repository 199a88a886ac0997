/*
 * Shared parts of the late walking bosses' scripts: measuring the body, running a charge and
 * finding room for a body. A charge passes through ChargeWindUp, which clears the scratch fields
 * and sets the duration, then ChargeMove in each simulation step, then ChargeOver. The blocked
 * time in `attackValue` links them, so a script must not use that field for anything else during a
 * charge.
 */
#include "bosses/ground/late_ground_terms.h"

#include <algorithm>
#include <cmath>

#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kTurnShare = 0.8f;
constexpr float kShortestCharge = 0.3f;
constexpr float kBlockedAfter = 0.15f;
constexpr float kBlockedShare = 0.3f;
constexpr float kWallSeconds = 0.15f;

constexpr int kFitRings = 4;
constexpr int kFitDirections = 8;
constexpr float kFitTurn = 0.785398f;
constexpr float kFitHeightSlack = 3.0f;

}  // namespace

float BossBodyWidth(const BossStep& step) { return step.species.width * step.boss.scale; }

float BossBodyHeight(const BossStep& step) { return step.species.height * step.boss.scale; }

bool BodyFitsAtPoint(const BossStep& step, const Vector3& point, float width, float height)
{
    return creatures::BoxIsFree(step.world, point, width, height);
}

float BossSpeedMultiplier(const creatures::Creature& boss) { return boss.stats.speedFactor; }

void ChargeWindUp(const BossStep& step, const ScriptTerms& terms, const ChargeShape& shape)
{
    creatures::Creature& boss = step.boss;
    TurnWhileShare(step, terms.target, shape.turnRate, kTurnShare);
    if (!StepTimeUp(boss)) return;
    // The lower limit also keeps the division below away from zero when the boss's speed is 0.
    const float v = std::max(shape.slowest, WalkSpeed(step) * terms.entry->speed * BossSpeedMultiplier(boss));
    SnapToAim(boss);
    boss.boss.hitMask = 0;
    boss.boss.attackValue = 0.0f;
    boss.boss.attackTally = kNoMissYet;
    // A length of 15 at speed 10 lasts 1.5 s; at speed 4 it would need 3.75 s, so a longest time
    // of 2 s cuts the run to 8 blocks. `longest` must not be under 0.3, as std::clamp needs
    // ordered bounds.
    NextBossStep(step, std::clamp(shape.length / v, kShortestCharge, shape.longest));
}

void ChargeMove(const BossStep& step, const ScriptTerms& terms)
{
    creatures::Creature& boss = step.boss;
    // The slow factor acts here but not in the duration, so a slowed boss covers less ground in
    // the same time.
    const float speed =
        WalkSpeed(step) * terms.entry->speed * BossSpeedMultiplier(boss) * BossSlowFactor(boss);
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    // At speed 10 and a step of 0.05 s the body should move 0.5, and under 0.15 counts as blocked.
    // One freer step clears the count, so only unbroken blocking ends the charge.
    if (boss.attackElapsed > kBlockedAfter && moved < step.dt * speed * kBlockedShare) {
        boss.boss.attackValue += step.dt;
    } else {
        boss.boss.attackValue = 0.0f;
    }
}

bool ChargeHitWall(const creatures::Creature& boss) { return boss.boss.attackValue > kWallSeconds; }

bool ChargeOver(const creatures::Creature& boss) { return StepTimeUp(boss) || ChargeHitWall(boss); }

const char* ChargeWallSuffix(const creatures::Creature& boss)
{
    return ChargeHitWall(boss) ? " (se estampa contra la pared)" : "";
}

// Nearer rings are tried first, and `place` is left untouched when nothing fits.
BodyFit FindBodyFit(const BossStep& step, const Vector3& point, float width, float height, Vector3& place)
{
    if (BodyFitsAtPoint(step, point, width, height)) {
        place = point;
        return BodyFit::kHere;
    }
    for (int r = 1; r <= kFitRings; ++r) {
        for (int k = 0; k < kFitDirections; ++k) {
            const float a = static_cast<float>(k) * kFitTurn;
            const float x = point.x + std::sin(a) * static_cast<float>(r);
            const float z = point.z + std::cos(a) * static_cast<float>(r);
            float ground = 0.0f;
            if (!FindGroundBelow(step, x, point.y, z, ground)) continue;
            // Keeps the body from being put on a ledge or floor far from the point's own height.
            if (std::fabs(ground - point.y) > kFitHeightSlack) continue;
            const Vector3 candidate{x, ground, z};
            if (!BodyFitsAtPoint(step, candidate, width, height)) continue;
            place = candidate;
            return BodyFit::kAside;
        }
    }
    return BodyFit::kNowhere;
}

}  // namespace game
