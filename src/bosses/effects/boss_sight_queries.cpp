/*
 * Tells how the bosses' attacks affect what a player at a given point sees, as seconds of
 * petrification from gazes and as a sandstorm strength. Both queries walk all creatures, keep
 * those in the right attack and step, read the reach from the species' attack entry and return the
 * strongest result rather than a sum. The sandstorm query only reads and can be repeated freely.
 * The gaze query writes a mark into each boss it judges, so a second call during the same gaze
 * step returns 0 for that boss.
 */
#include "bosses/effects/boss_sight_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kGaze;
constexpr std::uint8_t kGazeStep = 1;
constexpr float kNearestGaze = 0.1f;
constexpr float kShortestView = 0.0001f;
constexpr float kGazeEyeHeightShare = 0.8f;  // of the boss's height, where its eyes look from

using boss_moves::kSandstorm;
constexpr float kSandstormBeyondRadius = 4.0f;
constexpr float kSandstormHeight = 10.0f;
constexpr float kSandstormFadePerBlock = 0.25f;

bool Present(const Creature& creature) { return creature.awake != 0 && creature.removed == 0; }

const CreatureSpecies* SpeciesOf(const creatures::CreatureWorld& creatures, const Creature& creature)
{
    return creatures.species != nullptr ? GetCreatureSpecies(*creatures.species, creature.speciesIndex) : nullptr;
}

// The seconds of stone this gaze gives the eye, 0 when it misses.
float JudgeGaze(const World& world, const Creature& boss, const CreatureSpecies& species, const BossAttack& gaze,
                const Vector3& eye, const Vector3& viewDirection)
{
    const Vector3 mouth = AttackOriginPoint(species, boss.position, boss.Yaw(), boss.scale);
    const Vector3 toMouth = mouth - eye;
    const float b = toMouth.Length();
    const float viewLength = viewDirection.Length();
    // The two lower limits also keep the division below away from zero, for an eye at the mouth or
    // an empty view direction.
    if (b > gaze.radius || b < kNearestGaze || viewLength < kShortestView) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    const float c = std::clamp(Dot(viewDirection, toMouth) / (viewLength * b), -1.0f, 1.0f);
    // The entry's angle is the full cone in degrees: 60 gives 30 to each side, so the cosine must
    // be at least about 0.87.
    const float halfAngle = 0.5f * gaze.angle / kDegreesPerRadian;
    const Vector3 bossEyes = boss.position + Vector3{0.0f, kGazeEyeHeightShare * boss.scale * species.height, 0.0f};
    // The angle is measured to the mouth but the line is traced to the boss's eyes. The cheap
    // angle test comes first, so the trace runs only for a player who is looking the right way.
    const bool caught = c >= std::cos(halfAngle) && creatures::HasLineOfSight(world, eye, bossEyes);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: la mirada %s (a %.1f bloques, a %.0f grados de donde miras)", species.id.c_str(),
                  caught ? "te deja de piedra" : "no te alcanza", static_cast<double>(b),
                  static_cast<double>(std::acos(c) * kDegreesPerRadian));
    }
    return caught ? gaze.stun : 0.0f;
}

// Building up over the first step, then full but for a quick rise and a quick fade.
float SandstormStrength(const Creature& boss)
{
    // Step 0 climbs from 0 to 0.5. The next step starts at that 0.5, is full by a twelfth of its
    // length, holds until five sixths and falls to 0 at its end, so there is no jump between the
    // two.
    const float p = StepProgress(boss);
    if (boss.attackStep == 0) return 0.5f * p;
    return std::clamp(std::min(6.0f * (1.0f - p), 6.0f * p + 0.5f), 0.0f, 1.0f);
}

}  // namespace

float GazePetrifyCheck(creatures::CreatureWorld& creatures, const World& world, const Vector3& eye,
                       const Vector3& viewDirection)
{
    float stone = 0.0f;
    for (Creature& boss : creatures.creatures) {
        std::uint8_t& seen = boss.boss.styleMarks.presence.gazeSeen;
        if (!Present(boss) || boss.attackId != kGaze || boss.attackStep != kGazeStep) {
            // Leaving the gaze step clears the mark, which lets the boss's next gaze be judged
            // afresh.
            seen = 0;
            continue;
        }
        if (seen != 0) continue;
        // Marked before the outcome is known, so a player who looks away at this moment is spared
        // for the rest of the step.
        seen = 1;
        const CreatureSpecies* species = SpeciesOf(creatures, boss);
        const BossAttack* gaze = species != nullptr ? FindBossAttack(species->boss, kGaze) : nullptr;
        if (gaze == nullptr) continue;
        stone = std::max(stone, JudgeGaze(world, boss, *species, *gaze, eye, viewDirection));
    }
    return stone;
}

float SandstormIntensityAt(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    float strongest = 0.0f;
    for (const Creature& boss : creatures.creatures) {
        if (!Present(boss) || boss.attackId != kSandstorm || boss.attackStep > 1) continue;
        const CreatureSpecies* species = SpeciesOf(creatures, boss);
        const BossAttack* storm = species != nullptr ? FindBossAttack(species->boss, kSandstorm) : nullptr;
        if (storm == nullptr) continue;
        const float d = HorizontalDistance(point, boss.position);
        if (d > storm->radius + kSandstormBeyondRadius || std::fabs(point.y - boss.position.y) > kSandstormHeight)
            continue;
        // Full strength up to the storm's radius, then a quarter less per block. With radius 10, a
        // point 12 blocks away gets 0.5 and one at 14 gets 0, which is where the range test above
        // cuts off.
        const float fade = std::clamp(1.0f - kSandstormFadePerBlock * (d - storm->radius), 0.0f, 1.0f);
        strongest = std::max(strongest, SandstormStrength(boss) * fade);
    }
    return strongest;
}

}  // namespace game
