/*
 * Turns a boss's attack id, step and step progress into the few numbers its drawing needs: a blend
 * weight, a glow code and a boulder position. The functions are independent of each other, only
 * read the creature and store nothing. In the glow choice the order of the tests decides which
 * look wins.
 */
#include "bosses/geometry/pose_measures.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kPerch;
using boss_moves::kAwaken;
using boss_moves::kSmash;
using boss_moves::kExhaust;
using boss_moves::kFireBreath;
using boss_moves::kStrafe;
using boss_moves::kLand;
using boss_moves::kGeysers;
using boss_moves::kSnap;
using boss_moves::kCauldron;

constexpr std::uint8_t kGlowLook = 3;
constexpr std::uint8_t kPerchedGlow = 4;

}  // namespace

// Smash rises from 0.3 to 1 in its first step, holds 1 for two steps and falls back to 0 in the
// last; exhaust does the same from 0 with a single holding step.
float GiantPoseWeight(const creatures::Creature& creature)
{
    const float p = StepProgress(creature);
    const std::uint8_t step = creature.attackStep;
    switch (creature.attackId) {
    case kAwaken: return step == 0 ? 0.0f : (step == 1 ? 0.6f * p : 1.0f);
    case kSmash: return step == 0 ? 0.3f + 0.7f * p : (step <= 2 ? 1.0f : 1.0f - p);
    case kExhaust: return step == 0 ? p : (step == 1 ? 1.0f : 1.0f - p);
    default: return 0.0f;
    }
}

std::uint8_t DragonGlowVariant(const creatures::Creature& creature, const CreatureSpecies& species)
{
    // The idle pulse: the sine is above 0.55 for a little under a third of each cycle.
    const std::uint8_t base = std::sin(1.3f * creature.pose.clock) > 0.55f ? 1 : 0;
    const std::uint8_t attack = creature.attackId;
    const std::uint8_t step = creature.attackStep;
    // Tested before the cauldron look, so a perched dragon keeps its own codes 4 and 5 even in the
    // late phases.
    if (attack == kPerch && step == 1) {
        return static_cast<std::uint8_t>(base + kPerchedGlow);
    }
    const BossAttack* cauldron = FindBossAttack(species.boss, kCauldron);
    // From the phase in which the cauldron attack unlocks, this look replaces the glow of the
    // attacks below.
    if (attack == kCauldron ||
        (cauldron != nullptr && static_cast<std::int64_t>(BossPhaseIndex(creature, species)) >= cauldron->from)) {
        return kGlowLook;
    }
    const float p = StepProgress(creature);
    switch (attack) {
    case kPerch: return step == 2 ? 1 : base;
    case kFireBreath:
        // The breath repeats in groups of four steps, so steps 2, 6 and 10 all show the full glow.
        if (step % 4 == 2) return 2;
        if (step % 4 == 1) return p > 0.3f ? 2 : 1;
        return base;
    case kStrafe: return step == 2 || (step == 1 && p > 0.4f) ? 2 : base;
    case kLand: return step == 3 ? 1 : base;
    case kGeysers: return step <= 1 ? 1 : base;
    case kSnap: return step != 0 ? 1 : base;
    default: return base;
    }
}

Vector3 BoulderLiftPoint(const CreatureSpecies& species, const Vector3& origin, float angle, float scale, float p)
{
    const float s = scale * species.voxelSize;
    const ModelPart* head = BonePart(species, BoneId::kHead);
    const float top = head != nullptr ? (head->at.y + 12.0f) * s : 2.0f * scale * species.height;
    const float m = Smooth(std::clamp((p - 0.4f) / 0.6f, 0.0f, 1.0f));
    // Both branches give 0.5 at p = 0.4, so the boulder does not jump when the swing begins.
    const float height = p < 0.4f ? 0.3f + 0.5f * p : 0.5f + (top - 0.5f) * m;
    // As m goes from 0 to 1 the boulder draws in from 12 voxels ahead to 1.2.
    const float ahead = (1.0f - 0.9f * m) * 12.0f * s;
    return origin + FacingDirection(angle) * ahead + Vector3{0.0f, height, 0.0f};
}

}  // namespace game
