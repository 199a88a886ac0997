/*
 * Works out where a creature holding a player keeps him, and which grabbing creature is closest to
 * a point. The anchor query looks the creature up by id, then its species, and lets the running
 * attack and its step choose one of several body points. The nearest query scans the same list and
 * returns an id that the anchor query accepts. It looks at the attack alone and not the step, so
 * its id can still yield no anchor while the grab is winding up. Neither query stores anything, so
 * a moving anchor has to be asked for again.
 */
#include "bosses/effects/boss_hold_queries.h"

#include <array>
#include <algorithm>
#include <cstdint>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kGrab;
using boss_moves::kCoil;
using boss_moves::kHook;
using boss_moves::kJaw;
using boss_moves::kWraps;
using boss_moves::kTrunk;
// Each of these six attacks also has its own branch in HeldPlayerAnchor; a new grabbing attack
// needs an entry in both places.
constexpr std::array kGrabbingAttacks{kGrab, kCoil, kHook, kJaw, kWraps, kTrunk};

constexpr float kGrabReach = 24.0f;
// The held player hangs this far under the tip of a trunk, a bandage or a hook.
constexpr float kBelowTip = 0.9f;
// Inside the jaw he is drawn from just ahead of the mouth into it.
constexpr float kJawAheadStart = 0.4f;
constexpr float kJawDrawIn = 0.5f;
constexpr float kJawBelow = 0.9f;
// Under a flyer's claws.
constexpr float kClawsAheadShare = 0.12f;  // of the scaled width
constexpr float kClawsBelow = 1.95f;

const Vector3 kUp{0.0f, 1.0f, 0.0f};

bool Present(const Creature& creature) { return creature.awake != 0 && creature.removed == 0; }

// Passes over removed records but still returns sleeping ones, so callers test awake themselves.
const Creature* FindById(const creatures::CreatureWorld& creatures, creatures::EntityId id)
{
    for (const Creature& creature : creatures.creatures) {
        if (creature.id == id && creature.removed == 0) return &creature;
    }
    return nullptr;
}

using TipPoints = bool (*)(const Creature&, const CreatureSpecies&, Vector3&, Vector3&);

// The points function fills both ends of the limb and returns false when it can't; only the tip is
// used here.
std::optional<Vector3> BelowTip(const Creature& boss, const CreatureSpecies& species, TipPoints points)
{
    Vector3 root;
    Vector3 tip;
    if (!points(boss, species, root, tip)) return std::nullopt;
    return tip - kUp * kBelowTip;
}

Vector3 InsideJaw(const Creature& boss, const CreatureSpecies& species)
{
    const float yaw = boss.Yaw();
    const Vector3 mouth = AttackOriginPoint(species, boss.position, yaw, boss.scale);
    // At progress 0 he is 0.4 ahead of the mouth, at 0.5 he is 0.15 ahead, and at 1 he is 0.1
    // behind it.
    const float ahead = kJawAheadStart - kJawDrawIn * StepProgress(boss);
    return mouth + FacingDirection(yaw) * ahead - kUp * kJawBelow;
}

Vector3 UnderClaws(const Creature& boss, const CreatureSpecies& species)
{
    const float ahead = kClawsAheadShare * boss.scale * species.width;
    return boss.position + FacingDirection(boss.Yaw()) * ahead - kUp * kClawsBelow;
}

}  // namespace

std::optional<Vector3> HeldPlayerAnchor(const creatures::CreatureWorld& creatures, creatures::EntityId id)
{
    const Creature* boss = FindById(creatures, id);
    if (boss == nullptr || boss->awake == 0 || creatures.species == nullptr) return std::nullopt;
    const CreatureSpecies* species = GetCreatureSpecies(*creatures.species, boss->speciesIndex);
    if (species == nullptr) return std::nullopt;
    // Each attack holds only in the steps given here; outside them the function falls through to
    // no anchor.
    if (InAttackSteps(*boss, kTrunk, 1, 3)) return BelowTip(*boss, *species, &TrunkSweep);
    if (InAttackSteps(*boss, kWraps, 1, 2)) return BelowTip(*boss, *species, &WrapsPoints);
    if (InAttackSteps(*boss, kHook, 1, 2)) return BelowTip(*boss, *species, &HookPoints);
    if (InAttackSteps(*boss, kJaw, 2, 2)) return InsideJaw(*boss, *species);
    if (InAttackSteps(*boss, kCoil, 0, 1)) return CoilCentrePoint(*species, boss->position, boss->Yaw(), boss->scale);
    if (InAttackSteps(*boss, kGrab, 1, 2)) return UnderClaws(*boss, *species);
    return std::nullopt;
}

creatures::EntityId NearestGrabbingCreature(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    creatures::EntityId nearest = 0;
    // Starting from the squared reach, 576, lets one comparison serve as both range limit and
    // nearest test. A creature at exactly 24 blocks is refused, and of two at equal distance the
    // earlier in the list wins.
    float nearestSq = kGrabReach * kGrabReach;
    for (const Creature& creature : creatures.creatures) {
        if (!Present(creature)) continue;
        const bool grabs = std::find(kGrabbingAttacks.begin(), kGrabbingAttacks.end(), creature.attackId) !=
                           kGrabbingAttacks.end();
        if (!grabs) continue;
        const Vector3 offset = creature.position - point;
        const float dSq = Dot(offset, offset);
        if (dSq >= nearestSq) continue;
        nearestSq = dSq;
        nearest = creature.id;
    }
    return nearest;
}

}  // namespace game
