/*
 * Steps creature records on the simulating side: RunCreaturePass builds a CreaturePass that walks
 * the list by index and sends records through Visit. Visit is a chain of early exits: fallen,
 * sleeping, mounted, frozen and burnt records drop out in turn, and what remains goes to RunBossAi
 * or, when that declines, to RunAi and the leash. The order matters, because timers are counted
 * before the choices that read them, and the nearest player is measured after the reserve
 * decision, which may have moved the creature.
 */
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/drawing/pose_test_probe.h"
#include "creatures/world/tick_probes.h"
#include "creatures/world/tick_steps.h"
#include "world/world.h"

// The host's pass over every creature record, in list order. Records appended during the
// pass (summons, minions) are visited in the same pass, so a record is always reached by
// its index again after a call that may grow the list.
namespace creatures {

namespace {

constexpr float kLightPeriodSeconds = 0.3f;
constexpr float kLightStaggerSeconds = 0.02f;
constexpr float kShooterWindUpSeconds = 0.6f;
constexpr float kShooterChaseSeconds = 2.0f;
constexpr float kShooterReachExtra = 4.0f;
constexpr float kPersistentReachSq = 200.0f * 200.0f;
constexpr float kOwnerLeashSq = 135.0f * 135.0f;
constexpr float kMinSightRadius = 32.0f;
constexpr float kSightRadiusExtra = 8.0f;
constexpr float kSoundReachSq = 35.0f * 35.0f;
constexpr float kVillagerLeash = 42.0f;
constexpr float kRalliedVillagerLeash = 84.0f;
constexpr float kLeashCoolDownSeconds = 10.0f;
constexpr float kFleeAimAhead = 6.0f;
constexpr float kFleeAimUp = 3.0f;

std::int32_t Cell(float v) { return FloorToInt(v); }

bool SectionReadyAt(const World& world, const Vector3& p)
{
    return world.IsSectionReady(Cell(p.x), Cell(p.y), Cell(p.z));
}

// Stops a creature without moving it. prevPosition is brought up to date as well, because
// RunBossAi and RunAi take a walker's velocity from position minus prevPosition, and an old value
// would show up as a burst of speed.
void Freeze(Creature& creature)
{
    creature.velocity = {};
    creature.body.velocity = {};
    creature.prevPosition = creature.position;
}

bool IsStunned(const game::CombatStats& stats) { return stats.frozenTimer > 0.0f; }

// Distance beyond which an idle creature may be frozen. A drawDistance of 40 at factor 0.5 gives
// 28 and is raised to the floor of 32; at factor 1 it gives 48.
float SightRadius(const game::CreatureSpecies& species, float drawDistanceFactor)
{
    return std::max(kMinSightRadius, species.drawDistance * drawDistanceFactor + kSightRadiusExtra);
}

// The stat block keeps no speed multiplier of its own yet; every creature walks at 1.
float SpeedMultiplier(const game::CombatStats& /*stats*/) { return 1.0f; }

class CreaturePass {
public:
    CreaturePass(CreatureWorld& creatures, const CreaturePassStep& step) : cw_(creatures), step_(step) {}

    void Run()
    {
        for (std::size_t i = 0; i < cw_.creatures.size(); ++i) Visit(static_cast<std::uint32_t>(i));
    }

private:
    Creature& At(std::uint32_t i) { return cw_.creatures[i]; }

    // followIndex is a plain position in the list, so it is range-checked, and the group test
    // rejects an index that now names a record of another group. A negative index means the
    // creature follows nobody.
    bool FollowsLivingGroupMember(const Creature& creature) const
    {
        if (creature.followIndex < 0 || static_cast<std::size_t>(creature.followIndex) >= cw_.creatures.size()) {
            return false;
        }
        const Creature& leader = cw_.creatures[static_cast<std::size_t>(creature.followIndex)];
        return leader.removed == 0 && leader.groupId == creature.groupId;
    }

    // `bossTarget`: on the dedicated server the local point is its parked body, which a boss
    // never hunts while a remote player is on.
    Vector3 NearestPlayer(const Vector3& from, bool bossTarget = false) const
    {
        // With remoteOnly the search starts from the first remote player, so the parked point
        // never enters the comparison; otherwise the local point goes first and wins ties, since
        // the test below is strict.
        const bool remoteOnly = bossTarget && cw_.noLocalPlayer != 0 && !cw_.remotePlayers.empty();
        Vector3 nearest = remoteOnly ? cw_.remotePlayers.front() : cw_.playerPos;
        float best = HorizontalDistanceSq(from, nearest);
        for (const Vector3& remote : cw_.remotePlayers) {
            const float d = HorizontalDistanceSq(from, remote);
            if (d < best) {
                best = d;
                nearest = remote;
            }
        }
        return nearest;
    }

    // The nearest player and its squared distance, searched once for the place a creature
    // stands when its step begins: every player is compared, and the pass asks several times.
    struct Nearness {
        Vector3 player;
        float distanceSq = 0.0f;
    };
    Nearness NearnessOf(const Vector3& from) const
    {
        const Vector3 player = NearestPlayer(from);
        return {player, HorizontalDistanceSq(from, player)};
    }

    void Visit(std::uint32_t i);
    void RunMountedShooter(std::uint32_t i, const game::CreatureSpecies& species);
    bool SleepsBeyondSight(std::uint32_t i, const game::CreatureSpecies& species, float nearestSq);
    bool RunBossAi(std::uint32_t i, const game::CreatureSpecies& species);
    void RunAi(std::uint32_t i, const game::CreatureSpecies& species, const Vector3& nearest);

    CreatureWorld& cw_;
    const CreaturePassStep& step_;
    std::uint32_t pulls_ = 0;  // group placements of the reserve in this pass
};

void CreaturePass::Visit(std::uint32_t i)
{
    const float dt = step_.dt;
    const game::CreatureSpecies* found = cw_.SpeciesOf(At(i));
    if (found == nullptr) return;
    const game::CreatureSpecies& species = *found;

    if (At(i).removed != 0) {
        At(i).deadTime += dt;
        if (step_.oldReserve) cw_.RespawnFallenGroup(i, species, step_.world, step_.underground, pulls_);
        return;
    }
    if (At(i).faunaSlot != 0 && At(i).awake == 0) return;

    {
        Creature& creature = At(i);
        creature.lightTimer -= dt;
        if (creature.lightTimer <= 0.0f && creature.awake != 0) {
            // The index modulo 8 spreads the samples over several passes: record 10 waits 0.3 + 2
            // * 0.02 = 0.34 s.
            creature.lightTimer = kLightPeriodSeconds + kLightStaggerSeconds * static_cast<float>(i % 8);
            SampleCreatureLight(creature, step_.world,
                                {creature.position.x, creature.position.y + species.height * 0.5f,
                                 creature.position.z});
        }
        creature.fleeTimer -= dt;
        creature.chaseTimer -= dt;
        creature.pursuitTimer -= dt;
        // coolDown stops once it is at or below zero, while the timers around it run on into
        // negative values, so they must be tested by sign and not for equality with zero.
        if (creature.coolDown > 0.0f) creature.coolDown -= dt;
        creature.swingTime -= dt;
        creature.voiceTimer -= dt;
        creature.stepTimer -= dt;
        creature.lookTimer -= dt;
        creature.reloadTimer -= dt;
        game::TickStatusTimers(creature.stats, dt, cw_.Rules());
    }

    // Handled ahead of the reserve decision, so the sleep, sight and leash rules below do not
    // touch a mounted shooter.
    if (At(i).mountedShooter != 0) {
        RunMountedShooter(i, species);
        return;
    }

    cw_.DecideReserve(i, species, step_.world, step_.refreshed, step_.underground, pulls_);
    if (At(i).awake == 0) return;

    const Nearness near = NearnessOf(At(i).position);
    {
        Creature& creature = At(i);
        if (creature.persistent != 0 &&
            (near.distanceSq > kPersistentReachSq ||
             !SectionReadyAt(step_.world, creature.position))) {
            Freeze(creature);
            return;
        }
        // Renewed while it stands or moves freely, so for a walker in the air it still holds the
        // last place with ground underfoot.
        if (creature.freeMover != 0 || creature.body.onGround != 0) {
            creature.returnPoint = creature.position;
            creature.hasReturnPoint = 1;
        }
        // An orphaned follower becomes its own leader. Without this it would stay outside the
        // straggler and leash rules, which skip records whose followIndex is not negative.
        if (!step_.oldReserve && creature.followIndex >= 0 && !FollowsLivingGroupMember(creature)) {
            creature.followIndex = -1;
        }
    }

    if (SleepsBeyondSight(i, species, near.distanceSq)) return;

    ++cw_.aiCount;
    cw_.aiRan.push_back(i);
    if (At(i).freeMover == 0 && cw_.BurnInLava(At(i), species, step_.world, dt)) return;

    // It has not moved since the search: a burn that kills it ends its step above.
    const Vector3 nearest = near.player;
    {
        Creature& creature = At(i);
        if (HorizontalDistanceSq(creature.position, nearest) < kSoundReachSq) PlayKindSounds(cw_, creature, species);
        StartChaseWhenDue(cw_, creature, species, nearest);

        // A villager gives up the chase when it is over one leash from home or its target over
        // two, as 4 * leash * leash is the square of twice the leash: 42 and 84 blocks, or 84 and
        // 168 while pursuitTimer runs. It then gets full health, and its coolDown also stops
        // SleepsBeyondSight from freezing a citizen for those 10 s.
        if (creature.chaseTimer > 0.0f && creature.villager != 0) {
            const Vector3 target = IsAlarmedGuard(cw_, creature) ? cw_.playerPos : nearest;
            const float leash = creature.pursuitTimer > 0.0f ? kRalliedVillagerLeash : kVillagerLeash;
            if (HorizontalDistanceSq(creature.position, creature.homePoint) > leash * leash ||
                HorizontalDistanceSq(target, creature.homePoint) > 4.0f * leash * leash) {
                creature.chaseTimer = 0.0f;
                creature.coolDown = kLeashCoolDownSeconds;
                creature.stats.health = creature.stats.maxHealth;
            }
        }

        if (species.movementType == game::MovementType::kAir && creature.fleeTimer > 0.0f) {
            // The flight goal lies 6 blocks straight away from targetPoint and 3 up. An offset of
            // (3, 4) has length 5 and is scaled by 6 / 5 to (3.6, 4.8); below 0.01 there is no
            // usable direction to divide by, so the goal is straight overhead.
            Vector3 away{creature.position.x - creature.targetPoint.x, 0.0f,
                         creature.position.z - creature.targetPoint.z};
            const float length = std::sqrt(away.x * away.x + away.z * away.z);
            away = length < 0.01f ? Vector3{} : away * (kFleeAimAhead / length);
            creature.aimPoint = {creature.position.x + away.x, creature.position.y + kFleeAimUp,
                                 creature.position.z + away.z};
            creature.flightState = 0;
        }

        GuardAgainstStuns(creature, species, dt);
    }

    // Tried before the stun test, so a boss whose script takes the step is not halted by it; a
    // handled boss also skips the ordinary AI and the leash.
    if (RunBossAi(i, species)) return;

    if (PoseTestNameIs("parried") || PoseTestNameIs("telegraph") || IsStunned(At(i).stats)) {
        Freeze(At(i));
        At(i).pushVelocity = {};
        return;
    }

    // A walker over an unready section waits in place. If it leads an ordinary group and is over
    // 135 blocks from the local player, the group is placed near that player, or sleeps when this
    // fails.
    if (species.movementType == game::MovementType::kGround && !SectionReadyAt(step_.world, At(i).position)) {
        Creature& creature = At(i);
        Freeze(creature);
        if (creature.followIndex < 0 && creature.villager == 0 && creature.oneOff == 0 &&
            HorizontalDistanceSq(creature.position, cw_.playerPos) > kOwnerLeashSq) {
            const std::int32_t groupId = creature.groupId;
            const std::uint8_t ownerSlot = creature.ownerSlot;
            const bool placed = cw_.PlaceGroupNearPlayer(groupId, step_.speciesList, step_.world, cw_.playerPos);
            CountOwnerPlacement(cw_, ownerSlot, placed);
            if (!placed) SleepGroup(cw_, groupId);
        }
        return;
    }

    RunAi(i, species, nearest);
    if (At(i).followIndex < 0) LeashAfterAi(cw_, step_, i, species);
}

// A shot takes several passes: the reload runs out, a 0.6 s wind-up starts with one swing, and the
// pass that brings it to zero fires with a second swing and sets a new reload. Visit counts the
// reload down, this method the wind-up. Facing and range go by playerPos alone, not by remote
// players.
void CreaturePass::RunMountedShooter(std::uint32_t i, const game::CreatureSpecies& species)
{
    Creature& creature = At(i);
    creature.awake = 1;
    creature.velocity = {};
    creature.body.velocity = {};
    const float dx = cw_.playerPos.x - creature.position.x;
    const float dz = cw_.playerPos.z - creature.position.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    creature.view.yaw = WrapYaw(distance > 0.1f ? std::atan2(dx, dz) : creature.targetYaw);

    const float range = species.rangedRange;
    // A range of zero or less means it does not fire; a range of 20 engages below 24 blocks.
    // Leaving the range midway holds the wind-up where it was, as the countdown lies after this
    // exit.
    if (range <= 0.0f || distance >= range + kShooterReachExtra) return;
    creature.chaseTimer = kShooterChaseSeconds;
    if (creature.reloadTimer > 0.0f) return;
    if (creature.windUpTimer <= 0.0f) {
        creature.windUpTimer = kShooterWindUpSeconds;
        creature.swingStart = 1;
        return;
    }
    creature.windUpTimer -= step_.dt;
    if (creature.windUpTimer <= 0.0f) {
        cw_.CreatureShoot(creature, species);
        Creature& shooter = At(i);
        shooter.swingStart = 1;
        shooter.reloadTimer = 1.8f + 1.2f * cw_.RandomUnit();
    }
}

// Citizens and ordinary idle creatures stand still beyond every player's sight; a far
// straggler's group is placed again near its owner.
bool CreaturePass::SleepsBeyondSight(std::uint32_t i, const game::CreatureSpecies& species, float nearestSq)
{
    Creature& creature = At(i);
    const bool boss = species.boss.present;
    const bool chasing = creature.chaseTimer > 0.0f;
    const bool fleeing = creature.fleeTimer > 0.0f;
    const float sight = SightRadius(species, cw_.drawDistanceFactor);
    const bool beyondSight = nearestSq > sight * sight;

    // Citizens have their own branch so that they are counted as frozen or near. A villager
    // without a cityKey passes it by and is kept running by the test after this block.
    if (!AreCitizensKeptAwake() && creature.villager != 0 && creature.cityKey != 0) {
        if (!boss && !chasing && !fleeing && creature.coolDown <= 0.0f && beyondSight) {
            Freeze(creature);
            ++cw_.frozenCount;
            ++cw_.villagerFrozenCount;
            return true;
        }
        ++cw_.villagerNearCount;
        return false;
    }
    if (boss || creature.villager != 0 || creature.oneOff != 0 || chasing || fleeing || !beyondSight) return false;

    Freeze(creature);
    ++cw_.frozenCount;
    // A follower does not ask for a new place, so one group is not moved once per member. With a
    // sight of 40 blocks, a leader 100 blocks off is just frozen; one over 135 from its owner is
    // also placed again.
    if (creature.followIndex < 0 &&
        HorizontalDistanceSq(creature.position, cw_.OwnerPosition(creature.ownerSlot, cw_.playerPos)) >
            kOwnerLeashSq) {
        PlaceGroupAgain(cw_, step_, i);
    }
    return true;
}

// Returns true when a boss script or the leap took the step; false sends the creature on to the
// ordinary AI. The nearest player is searched anew with bossTarget set, since the point found in
// Visit may be the parked local one.
bool CreaturePass::RunBossAi(std::uint32_t i, const game::CreatureSpecies& species)
{
    if (!species.boss.present || species.boss.attacks.empty()) return false;
    const Vector3 nearest = NearestPlayer(At(i).position, true);
    const World& world = step_.world;
    const float dt = step_.dt;
    const Creature& creature = At(i);
    const bool ground = species.movementType == game::MovementType::kGround;
    bool handled = false;
    switch (species.movementType) {
    case game::MovementType::kGround: {
        const bool lateAttackStep = species.dungeon == 22 && creature.attackId == 148 && creature.attackStep == 2;
        if (SectionReadyAt(world, creature.position) || lateAttackStep) {
            handled = cw_.bossPort != nullptr && cw_.bossPort->RunGroundBossAi(cw_, At(i), species, world, dt, nearest);
        }
        break;
    }
    case game::MovementType::kAir: {
        const bool caveFlyer = species.dungeon == 11 || species.dungeon == 21 || species.dungeon == 27;
        // A column is enough for flyers and swimmers, where walkers need the section itself. A
        // flyer in a cave is refused unless its dungeon is one of the three named above.
        if ((creature.inCave == 0 || caveFlyer) &&
            world.HasColumn(Cell(creature.position.x), Cell(creature.position.z))) {
            handled = cw_.bossPort != nullptr && cw_.bossPort->RunFlyingBossAi(cw_, At(i), species, world, dt, nearest);
        }
        break;
    }
    case game::MovementType::kWater:
        if (world.HasColumn(Cell(creature.position.x), Cell(creature.position.z))) {
            handled = cw_.bossPort != nullptr && cw_.bossPort->RunWaterBossAi(cw_, At(i), species, world, dt, nearest);
        }
        break;
    }
    if (!handled && ground && At(i).chaseTimer > 0.0f && SectionReadyAt(world, At(i).position)) {
        handled = cw_.UpdateBossLeap(At(i), species, world, dt, nearest);
    }
    if (!handled) return false;
    Creature& boss = At(i);
    // Velocity comes from the distance really covered: 0.5 blocks in 0.05 s gives 10 blocks per
    // second. A zero dt is kept out of the division and leaves the velocity alone.
    if (ground && dt > 0.0f) boss.velocity = (boss.position - boss.prevPosition) * (1.0f / dt);
    boss.prevPosition = boss.position;
    return true;
}

void CreaturePass::RunAi(std::uint32_t i, const game::CreatureSpecies& species, const Vector3& nearest)
{
    const float dt = step_.dt;
    {
        Creature& creature = At(i);
        creature.body.walkSpeed = std::clamp(creature.stats.speedFactor, 0.0f, 1.0f) * species.speed *
                              SpeedMultiplier(creature.stats);
    }
    const Vector3 before = At(i).position;
    const Vector3 localPlayer = cw_.playerPos;
    // playerPos stands for the nearest player while the movement method runs and is put back
    // afterwards. A return between the two would leave later records measuring from the wrong
    // place.
    cw_.playerPos = nearest;
    switch (species.movementType) {
    case game::MovementType::kAir:
        cw_.UpdateFlyingCreature(At(i), species, step_.world, dt);
        break;
    case game::MovementType::kWater:
        cw_.UpdateSwimmingCreature(At(i), species, step_.world, dt);
        break;
    case game::MovementType::kGround:
        cw_.UpdateGroundCreature(At(i), species, step_.world, dt);
        break;
    }
    cw_.playerPos = localPlayer;

    Creature& creature = At(i);
    // Slows a flyer after the fact by shortening its move: with a speedFactor of 0.25, a move of
    // 0.4 blocks keeps 0.1. The body is set to the same point so that the two positions agree.
    if (species.movementType == game::MovementType::kAir && creature.stats.speedFactor < 1.0f) {
        const float keep = std::max(creature.stats.speedFactor, 0.0f);
        creature.position = before + (creature.position - before) * keep;
        creature.body.position = creature.position;
    }
    if (species.movementType == game::MovementType::kGround && dt > 0.0f) {
        creature.velocity = (creature.position - creature.prevPosition) * (1.0f / dt);
    }
    creature.prevPosition = creature.position;
}

}  // namespace

void RunCreaturePass(CreatureWorld& creatures, const CreaturePassStep& step)
{
    CreaturePass pass(creatures, step);
    pass.Run();
}

}  // namespace creatures
