/*
 * Settles whether a ground creature walks, and which way it turns, before its body moves.
 * ChooseGroundGoal goes down a list of goals by priority; SeekShore and then AvoidHazardsAhead may
 * overrule the result. The answer is left in `moving` and `targetYaw`, and the intent tells later
 * stages whether the creature is steered. `idleTimer` is shared: goals that set it to 1 make
 * Wander keep the last heading and gait for about a second after they end.
 */
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/ground_steps.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/column_cursor.h"
#include "world/world.h"

// Where a ground creature wants to go, before it moves: the goal, the shore and the look ahead.
namespace creatures {
namespace {

constexpr float kFollowRange = 6.0f;
constexpr float kHomeRangeSquared = 81.0f;   // 9 blocks: the leash and the villager's work range
constexpr float kNightEndHour = 6.0f;
constexpr float kNightStartHour = 20.0f;
constexpr float kGuardTurnSlack = 0.3f;      // radians off the patrol end before the guard walks
constexpr std::int32_t kPatrolSteps = 12;
constexpr std::int32_t kShortestPatrol = 3;
constexpr float kShoreSearchSeconds = 0.6f;
constexpr float kLookAheadBlocks = 1.5f;
// With the feet in cell 70, a surface at 67 is still walked down to and one at 66 counts as a
// hazard.
constexpr std::int32_t kDeepDrop = 3;
constexpr float kStillTurning = 0.25f * kPi;  // radians left of a turn away from a hazard

bool IsVillagerRole(const game::CreatureSpecies& species)
{
    return species.factionRole == game::FactionRole::kVillager;
}

void FaceTowards(Creature& creature, const Vector3& point)
{
    creature.targetYaw = HeadingTo(creature.body.position, point);
}

// The leader when the record at `followIndex` is of the same group, awake and near.
bool FindLeader(const CreatureWorld& creatures, const Creature& creature, Vector3& leader)
{
    if (creature.followIndex < 0 || static_cast<std::size_t>(creature.followIndex) >= creatures.creatures.size()) {
        return false;
    }
    const Creature& other = creatures.creatures[static_cast<std::size_t>(creature.followIndex)];
    if (other.groupId != creature.groupId || other.awake == 0) return false;
    if ((other.position - creature.body.position).Length() > kFollowRange) return false;
    leader = other.position;
    return true;
}

void Look(Creature& creature, const game::CreatureSpecies& species, GroundIntent& intent)
{
    const float d = DistanceXZ(creature.body.position, creature.lookPoint);
    if (d > 0.01f) FaceTowards(creature, creature.lookPoint);
    creature.moving = d > 0.5f * species.width + 1.5f ? 1 : 0;
    creature.idleTimer = 1.0f;
    intent.hasGoal = true;
}

void Flee(Creature& creature, GroundIntent& intent)
{
    // The two points are given in reverse order, which yields the heading straight away from
    // `targetPoint`.
    creature.targetYaw = HeadingTo(creature.targetPoint, creature.body.position);
    creature.moving = 1;
    intent.sprint = true;
    intent.hasGoal = true;
}

bool IsHomeTime(const CreatureWorld& creatures, const Creature& creature, const game::CreatureSpecies& species)
{
    // The night spans midnight, hence two tests joined by or: 20.0 and 5.9 are home time, 6.0 is
    // not. Fear sends a villager home at any hour.
    return IsVillagerRole(species) &&
           (creatures.hour < kNightEndHour || creatures.hour >= kNightStartHour || creature.fearTimer > 0.0f);
}

// Home through the door: to the cell outside it, then the door cell, then home.
void GoHome(Creature& creature, GroundIntent& intent)
{
    const Vector3& at = creature.body.position;
    const Vector3& home = creature.homePoint;
    const float h = DistanceSquaredXZ(at, home);
    // Without `hasGoal` the walk home counts as unsteered unless a leader is also followed, so the
    // villager turns slowly and swerves from hazards. The errand is dropped below and not resumed
    // afterwards.
    intent.hasGoal = false;
    intent.sprint = creature.fearTimer > 0.0f;
    creature.onErrand = 0;
    creature.moving = h > 0.64f ? 1 : 0;
    Vector3 target = home;
    // Squared distances from home tell how far through the door the villager is. Say the door cell
    // is 3 and the outside cell 4 from home, all on one line. From 10 away, 100 > 16.3 picks the
    // outside cell; at 4.4 that cell is within half a block, so 19.4 > 9.3 picks the door; at 3.0,
    // 9 is not above 9.3 and home is the target.
    if (h > DistanceSquaredXZ(creature.doorOutside, home) + 0.3f &&
        DistanceSquaredXZ(at, creature.doorOutside) > 0.25f) {
        target = creature.doorOutside;
    } else if (h > DistanceSquaredXZ(creature.doorInside, home) + 0.3f &&
               DistanceSquaredXZ(at, creature.doorInside) > 0.16f) {
        target = creature.doorInside;
    }
    if (creature.moving != 0) FaceTowards(creature, target);
    creature.idleTimer = 1.0f;
}

// Walks to the errand point, waits there facing the player, and gives up when time runs out.
void RunErrand(CreatureWorld& creatures, Creature& creature, float dt)
{
    creature.errandTimer -= dt;
    if (creature.onErrand == 1) {
        // Arrival is tested before the time limit, so reaching the point on the last step still
        // counts. A draw of 0.5 gives a wait of 3.25 seconds.
        if (DistanceSquaredXZ(creature.body.position, creature.errandPoint) < 0.64f) {
            creature.onErrand = 2;
            creature.errandReached = 1;
            creature.errandTimer = 2.5f + 1.5f * creatures.RandomUnit();
        } else if (creature.errandTimer <= 0.0f) {
            creature.onErrand = 0;
        } else {
            creature.moving = 1;
            FaceTowards(creature, creature.errandPoint);
        }
    } else {
        creature.moving = 0;
        FaceTowards(creature, creatures.playerPosAfter);
        if (creature.errandTimer <= 0.0f) creature.onErrand = 0;
    }
    creature.idleTimer = 1.0f;
}

// True when the villager walks out of its building or back to its work place.
bool GoToWork(Creature& creature)
{
    const Vector3& at = creature.body.position;
    const Vector3& home = creature.homePoint;
    const float h = DistanceSquaredXZ(at, home);
    // Inside means nearer home than the outside cell, not a test of walls. With the door cell 3
    // and the outside cell 4 from home, a villager 1 away heads for the door; at 2.7 the door is
    // only 0.3 away, so the outside cell takes over.
    const bool inside = DistanceSquaredXZ(creature.doorOutside, home) > h + 0.3f;
    if (!inside && DistanceSquaredXZ(at, creature.workPoint) <= kHomeRangeSquared) return false;
    creature.moving = 1;
    creature.idleTimer = 1.0f;
    Vector3 target = creature.workPoint;
    if (inside) {
        const bool doorAhead = DistanceSquaredXZ(creature.doorInside, home) > h + 0.3f &&
                               DistanceSquaredXZ(at, creature.doorInside) > 0.16f;
        target = doorAhead ? creature.doorInside : creature.doorOutside;
    }
    FaceTowards(creature, target);
    return true;
}

bool IsWalkableCell(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsPassableBlock(world.GetBlock(x, y, z)) && IsPassableBlock(world.GetBlock(x, y + 1, z)) &&
           !IsPassableBlock(world.GetBlock(x, y - 1, z));
}

// The far end of a guard's patrol: the longest straight walk from home along the four axes.
Vector3 PatrolEnd(const World& world, const Vector3& home)
{
    static constexpr std::array<std::array<std::int32_t, 2>, 4> kDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const std::int32_t bx = FloorToInt(home.x);
    // A home height of 63.95 still gives cell 64, so a slight dip below the floor does not start
    // the scan one cell too low.
    const std::int32_t by = FloorToInt(home.y + 0.1f);
    const std::int32_t bz = FloorToInt(home.z);
    std::int32_t bestRun = 0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        std::int32_t run = 0;
        // Cells are tested at the home's own level, so a step up or down ends the run.
        while (run < kPatrolSteps &&
               IsWalkableCell(world, bx + kDirections[i][0] * (run + 1), by, bz + kDirections[i][1] * (run + 1))) {
            ++run;
        }
        if (run > bestRun) {
            bestRun = run;
            best = i;
        }
    }
    // An end this close to home counts as reached at once, so the guard stands still. The small
    // offset also keeps a home at x 0, z 0 from returning the pair that Patrol reads as no patrol
    // yet.
    if (bestRun < kShortestPatrol) return home + Vector3{0.01f, 0.0f, 0.0f};
    const float run = static_cast<float>(bestRun);
    return home + Vector3{static_cast<float>(kDirections[best][0]) * run, 0.0f,
                          static_cast<float>(kDirections[best][1]) * run};
}

// Back and forth between home and the patrol end, pausing at each end and turning before walking.
void Patrol(CreatureWorld& creatures, Creature& creature, const World& world, float dt)
{
    // Zero x and z stand for a patrol not yet worked out. `flightState` is the leg: nonzero walks
    // to the patrol end, 0 walks home.
    if (creature.aimPoint.x == 0.0f && creature.aimPoint.z == 0.0f) {
        creature.aimPoint = PatrolEnd(world, creature.homePoint);
        creature.flightState = 1;
    }
    const Vector3& end = creature.flightState != 0 ? creature.aimPoint : creature.homePoint;
    creature.idleTimer -= dt;
    if (DistanceSquaredXZ(creature.body.position, end) < 0.36f) {
        creature.flightState = creature.flightState != 0 ? 0 : 1;
        creature.idleTimer = 2.0f + 2.5f * creatures.RandomUnit();
        creature.moving = 0;
    } else if (creature.idleTimer <= 0.0f) {
        FaceTowards(creature, end);
        creature.moving = std::fabs(WrapYaw(creature.targetYaw - creature.Yaw())) < kGuardTurnSlack ? 1 : 0;
    } else {
        creature.moving = 0;
    }
}

// One timer runs both halves: when it expires the creature switches between standing and walking,
// and a fresh heading is drawn only as it starts to walk. A draw of 0.5 gives 3 seconds of rest or
// 3.75 of walking.
void Wander(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species, float dt)
{
    creature.idleTimer -= dt;
    if (creature.idleTimer <= 0.0f) {
        creature.moving = creature.moving != 0 ? 0 : 1;
        if (creature.moving == 0) {
            creature.idleTimer = 1.5f + 3.0f * creatures.RandomUnit();
        } else {
            creature.idleTimer = 2.0f + 3.5f * creatures.RandomUnit();
            creature.targetYaw = WrapYaw(kTwoPi * creatures.RandomUnit());
        }
    }
    if (creature.moving != 0 && species.behavior == game::WanderBehavior::kTrail) {
        creature.targetYaw = WrapYaw(creature.targetYaw + (2.0f * creatures.RandomUnit() - 1.0f) * 1.5f * dt);
    }
}

bool SwimsNow(const Creature& creature)
{
    return creature.body.flying == 0 && creature.body.waterFraction >= creature.body.swimDepth;
}

// The look ahead runs every step along the current facing, so the hazard stays ahead until
// the turn is nearly made. A heading drawn afresh every step would turn either way at random
// and the creature would walk on into the hazard; a turn away in progress is kept instead.
void TurnAwayFromHazard(CreatureWorld& creatures, Creature& creature)
{
    if (std::fabs(WrapYaw(creature.targetYaw - creature.Yaw())) > kStillTurning) return;
    // A draw of 0 turns by 108 degrees and 0.5 by 180. Both lie beyond the 45 degrees tested
    // above, so a second call in the same step leaves the heading alone.
    creature.targetYaw = WrapYaw(creature.Yaw() + (0.6f + 0.8f * creatures.RandomUnit()) * kPi);
}

}  // namespace

bool IsCityGuard(const Creature& creature, const game::CreatureSpecies& species)
{
    return creature.villager != 0 && species.factionId == "city_guards";
}

void ChooseGroundGoal(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                      const World& world, float dt, GroundIntent& intent)
{
    intent = GroundIntent{};
    // The leader is looked up whatever goal wins. `following` then makes the later stages treat
    // the creature as steered even while it patrols or goes home.
    intent.following = FindLeader(creatures, creature, intent.leader);

    if (creature.lookTimer > 0.0f) {
        Look(creature, species, intent);
    } else if (creature.fleeTimer > 0.0f) {
        Flee(creature, intent);
    } else if (creature.chaseTimer > 0.0f) {
        ChasePlayer(creatures, creature, species, world, dt, intent);
    }
    // Home time overrides even a chase; a wind-up or blow already made stays.
    if (IsHomeTime(creatures, creature, species)) {
        GoHome(creature, intent);
        return;
    }
    if (intent.hasGoal) return;

    // Errands come before work, because GoToWork would pull a villager back as soon as it was more
    // than 9 blocks from its work place.
    if (IsVillagerRole(species) && creature.onErrand != 0) {
        RunErrand(creatures, creature, dt);
        return;
    }
    if (IsVillagerRole(species) && GoToWork(creature)) return;
    // Guards must be handled before the leash below: a patrol can reach 12 cells from home, past
    // the leash's 9 blocks, and a guard without the villager role would be turned back short of
    // its end.
    if (IsCityGuard(creature, species)) {
        Patrol(creatures, creature, world, dt);
        return;
    }
    if (!IsVillagerRole(species) && DistanceSquaredXZ(creature.body.position, creature.homePoint) > kHomeRangeSquared) {
        FaceTowards(creature, creature.homePoint);
        creature.moving = 1;
        creature.idleTimer = 1.0f;
        return;
    }
    if (intent.following) {
        const float d = DistanceXZ(creature.body.position, intent.leader);
        creature.moving = d > species.width * 1.3f + 0.05f ? 1 : 0;
        if (d > 0.01f) FaceTowards(creature, intent.leader);
        return;
    }
    Wander(creatures, creature, species, dt);
}

void SeekShore(Creature& creature, const game::CreatureSpecies& species, const World& world, float dt)
{
    if (species.swimmer || !SwimsNow(creature)) return;
    creature.shoreTimer -= dt;
    if (creature.shoreTimer <= 0.0f) {
        creature.shoreTimer = kShoreSearchSeconds;
        const Vector3& at = creature.body.position;
        const std::int32_t feet = FloorToInt(at.y);
        bool found = false;
        // Rings are tried from the nearest out, each starting straight ahead, and the first match
        // wins. With the feet in cell 62 a surface of 63 to 65 will do; higher banks and lower
        // beds are passed over.
        for (std::int32_t distance = 2; distance <= 8 && !found; distance += 2) {
            for (std::int32_t k = 0; k < 8; ++k) {
                const float a = creature.Yaw() + static_cast<float>(k) * (kPi / 4.0f);
                const std::int32_t x = FloorToInt(at.x + std::sin(a) * static_cast<float>(distance));
                const std::int32_t z = FloorToInt(at.z + std::cos(a) * static_cast<float>(distance));
                const std::int32_t surface = world.GetSurfaceY(x, z);
                if (surface > feet && surface <= feet + 3) {
                    creature.targetYaw = WrapYaw(a);
                    found = true;
                    break;
                }
            }
        }
    }
    // Set even when no shore was found, so the creature swims on. Refilling the timer on each
    // step, with steps shorter than a second, keeps Wander from stopping it or drawing another
    // heading on the way.
    creature.moving = 1;
    creature.idleTimer = 1.0f;
}

void AvoidHazardsAhead(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                       const World& world, const GroundIntent& intent)
{
    if (creature.moving == 0) return;
    const Vector3& at = creature.body.position;
    const std::int32_t x = FloorToInt(at.x + std::sin(creature.Yaw()) * kLookAheadBlocks);
    const std::int32_t y = FloorToInt(at.y);
    const std::int32_t z = FloorToInt(at.z + std::cos(creature.Yaw()) * kLookAheadBlocks);
    const bool steered = intent.following || intent.hasGoal;

    ColumnCursor ahead{world.blocks};  // the cells looked at lie in one column
    bool hazard = false;
    // A creature already swimming is not warned of water, since water on all sides would turn it
    // again and again.
    if (!species.swimmer && !SwimsNow(creature))
        hazard = IsWaterCell(BlockAt(ahead, x, y, z)) || IsWaterCell(BlockAt(ahead, x, y - 1, z));
    if (world.GetSurfaceY(x, z) < y - kDeepDrop) hazard = true;
    // A steered creature is not turned from water or a drop; of the hazards here, magma alone
    // stops it.
    if (hazard && !steered) TurnAwayFromHazard(creatures, creature);

    const bool magma = BlockAt(ahead, x, y, z) == blocks::kMagma || BlockAt(ahead, x, y - 1, z) == blocks::kMagma;
    if (magma && !IsFireNative(species)) {
        if (!steered) {
            TurnAwayFromHazard(creatures, creature);
        } else {
            // A turn would be overwritten by a goal such as fleeing on the next step, so the
            // creature halts instead. It still turns towards `targetYaw` while halted, and can
            // walk on once the cell ahead is clear.
            creature.moving = 0;
        }
        ++creatures.physics.magmaRefusals;
    }
}

}  // namespace creatures
