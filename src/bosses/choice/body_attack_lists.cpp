// The centipede's and the jotunn's lists: the moves their bodies give them, tried before the
// list of their kind.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/choice/candidate_lists.h"
#include "bosses/choice/choice_terms.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/world.h"

namespace game {
namespace {

using boss_moves::kCrawl;
using boss_moves::kBurrow;
using boss_moves::kBite;
using boss_moves::kCoil;
using boss_moves::kLash;
using boss_moves::kSpit;
using boss_moves::kEmerge;
using boss_moves::kSmash;
using boss_moves::kSweep;
using boss_moves::kStomp;
using boss_moves::kBoulder;
using boss_moves::kSpikes;
using boss_moves::kExhaust;

constexpr ListSound kEmergeSound{audio::kSoundInsectChitter, 1.0f, 0.4f, 80.0f};
constexpr ListSound kBurrowSound{audio::kSoundInsectChitter, 0.9f, 0.45f, 60.0f};
constexpr ListSound kBiteSound{audio::kSoundSnakeHiss, 1.0f, 0.45f, 45.0f};
constexpr float kEmergeSeconds = 1.0f;
constexpr float kBurrowSeconds = 0.9f;
constexpr float kExhaustSeconds = 0.8f;
// The lash only answers a target behind the body.
constexpr float kLashBehindCosine = -0.25f;
// A facing above 0.3 means the target is within about 72.5 degrees of straight ahead. The lash
// needs more than about 104 degrees, so one target never suits both moves, and between the two
// angles neither starts.
constexpr float kBiteFacingCosine = 0.3f;
// Six blocks, squared, so the distance can be compared without a square root.
constexpr float kCoilReachSquared = 36.0f;
constexpr float kCoilHeightBlocks = 2.5f;
// A streak ends after this long without a counted attack.
constexpr float kStreakForgetSeconds = 10.0f;

bool SoftBlockUnder(const World& world, float x, float groundY, float z)
{
    // The ground height is the top of the block, so the block itself is one lower: 64.0 looks at
    // block 63. Flooring before the cast keeps negative coordinates in the right block.
    return creatures::IsSoftGround(world.GetBlock(static_cast<std::int32_t>(std::floor(x)),
                                                  static_cast<std::int32_t>(std::floor(groundY)) - 1,
                                                  static_cast<std::int32_t>(std::floor(z))));
}

bool TryEmerge(ListTerms& t)
{
    creatures::BossState& state = t.step.boss.boss;
    // The flag lets the emergence happen once; while it stays set the list goes straight on to the
    // other moves.
    if (state.attackOnce != 0) return false;
    const std::int32_t e = FindBossAttackEntry(t.step, kEmerge, true);
    if (e < 0) return false;
    // Set only after an entry was found, so a boss without this attack keeps the flag clear for
    // whatever else reads it.
    state.attackOnce = 1;
    StartBossAttack(t.step, e, kEmerge, kEmergeSeconds);
    PlayListSound(t.step, kEmergeSound);
    return true;
}

bool TryLash(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kLash, "lash");
    // All limits are hard here, with no forced case: the target must be behind, within the radius
    // and less than 4 blocks above or below.
    if (e < 0 || !t.m.ground || t.m.facing >= kLashBehindCosine || t.m.dist > EntryOf(t.step, e).radius ||
        std::fabs(t.m.dy) >= 4.0f)
        return false;
    StartOnEntry(t.step, e, kLash);
    return true;
}

// The burrow needs soft ground under the boss and under the target's feet.
bool TryBurrow(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBurrow, "burrow");
    if (e < 0 || !t.m.ground || !WithinRange(EntryOf(t.step, e), t.m.dist) || std::fabs(t.m.dy) >= 6.0f) return false;
    const Vector3& at = t.step.boss.position;
    if (!SoftBlockUnder(t.step.world, at.x, at.y, at.z)) return false;
    float ground = t.m.target.y;
    // The height found below the target is tested, not the target's own, so a jumping target is
    // judged by the ground under it. When no ground is found the move is refused and the starting
    // value of `ground` goes unused.
    if (!FindGroundBelow(t.step, t.m.target.x, t.m.target.y, t.m.target.z, ground) ||
        !SoftBlockUnder(t.step.world, t.m.target.x, ground, t.m.target.z))
        return false;
    StartBossAttack(t.step, e, kBurrow, kBurrowSeconds);
    PlayListSound(t.step, kBurrowSound);
    return true;
}

bool TrySpit(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSpit, "spit");
    // The sight test comes last, after the plain comparisons have ruled out most targets that do
    // not fit.
    if (e < 0 || !t.m.ground || !WithinRange(EntryOf(t.step, e), t.m.dist) || std::fabs(t.m.dy) >= 8.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kSpit);
    return true;
}

// The coil closes round the target: the boss moves by the target's offset from its coil's
// centre, onto ground near its own height.
bool TryCoil(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCoil, "coil");
    creatures::Creature& boss = t.step.boss;
    // A body without crawl segments has nothing to close round the target.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= kCoilHeightBlocks || t.step.species.crawlSegments <= 0) return false;
    const Vector3 front = CoilCentrePoint(t.step.species, boss.position, boss.Yaw(), boss.scale);
    // Shifting the boss by this offset brings the coil's centre onto the target: with the boss at
    // x 7, the centre at 10 and the target at 12, the offset is 2, the boss goes to 9 and the
    // centre to 12.
    const float ox = t.m.target.x - front.x;
    const float oz = t.m.target.z - front.z;
    if (ox * ox + oz * oz >= kCoilReachSquared) return false;
    float ground = boss.position.y;
    // The search starts at the boss's own height, and a drop of more than 2.5 blocks refuses the
    // coil, so it does not carry the boss over a ledge.
    if (!FindGroundBelow(t.step, boss.position.x + ox, boss.position.y, boss.position.z + oz, ground) ||
        std::fabs(ground - boss.position.y) > kCoilHeightBlocks)
        return false;
    // Both ends of the move are stored only once every test has passed, so a refused coil leaves
    // the boss's earlier aim alone.
    boss.boss.attackStart = boss.position;
    boss.boss.attackAim = Vector3{boss.position.x + ox, ground, boss.position.z + oz};
    StartOnEntry(t.step, e, kCoil);
    return true;
}

bool TryBite(ListTerms& t)
{
    // The height limit grows with the body, so a tall crawler may bite at a target well above its
    // feet.
    const std::int32_t e = PhaseMove(t, kBite, "bite");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= BodyTall(t.step) + 2.0f || t.m.facing <= kBiteFacingCosine ||
        t.m.dist > AttackPointDistance(t.step) + 1.0f)
        return false;
    StartOnEntry(t.step, e, kBite);
    PlayListSound(t.step, kBiteSound);
    return true;
}

bool TryCrawl(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCrawl, "crawl");
    if (e < 0 || !t.m.ground || !WithinRange(EntryOf(t.step, e), t.m.dist)) return false;
    const float seconds = EntryOf(t.step, e).seconds;
    // The length is drawn anew each time, from 0.7 to 1.3 of the entry's seconds: 4 gives 2.8 to
    // 5.2.
    StartBossAttack(t.step, e, kCrawl, t.step.creatures.RandomRange(0.7f * seconds, 1.3f * seconds));
    return true;
}

bool TryExhaust(ListTerms& t)
{
    const std::int32_t e = AnyPhaseMove(t, kExhaust, "exhaust");
    creatures::BossState& state = t.step.boss.boss;
    if (e < 0 || !t.m.ground) return false;
    // With an entry count of 3 the boss tires once the streak counter has reached 3; forcing the
    // move skips the count but not the ground test.
    if (state.kindCounter < EntryOf(t.step, e).count && !IsForced(t, "exhaust")) return false;
    // Without this reset the count would still be reached at the next choice, and as this move is
    // tried first the boss would tire again instead of attacking.
    state.kindCounter = 0;
    StartBossAttack(t.step, e, kExhaust, kExhaustSeconds);
    return true;
}

bool TryGroundSpikes(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSpikes, "spikes");
    // The target must stand in a ring, at least one block beyond the boss's reach and no farther
    // than the radius. Closer targets are left to the later moves.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f || t.m.dist < t.m.reach + 1.0f ||
        t.m.dist > EntryOf(t.step, e).radius)
        return false;
    StartCountedAttack(t.step, e, kSpikes);
    FaceTargetNow(t);
    return true;
}

bool TryStomp(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kStomp, "stomp");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 3.0f || t.m.dist > EntryOf(t.step, e).radius) return false;
    StartCountedAttack(t.step, e, kStomp);
    return true;
}

// The club comes down where the second part's arm reaches, beyond the body.
bool TrySmash(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSmash, "smash");
    const creatures::Creature& boss = t.step.boss;
    // Targets within the boss's reach are refused here and fall to the sweep, which has no minimum
    // distance.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f || t.m.dist <= t.m.reach) return false;
    const Vector3 lands = SmashGroundPoint(t.step.species, boss.position, boss.Yaw(), boss.scale);
    // Measured flat from where the club lands, not from the boss: a radius of 2 accepts targets
    // less than 5 blocks from that point.
    if (std::hypot(lands.x - t.m.target.x, lands.z - t.m.target.z) >= EntryOf(t.step, e).radius + 3.0f) return false;
    StartCountedAttack(t.step, e, kSmash);
    return true;
}

bool TrySweep(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSweep, "sweep");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // A larger facing is nearer to straight ahead, so the target is outside the arc when its
    // cosine is below that of the half angle, 0.5 for 60 degrees. The distance allows for half the
    // body's width.
    if (t.m.dist > HalfBodyWidth(t.step) + entry.radius || t.m.facing < HalfAngleCosine(entry)) return false;
    StartCountedAttack(t.step, e, kSweep);
    return true;
}

// The boulder is thrown from the top of the body, so the sight line starts there.
bool TryBoulder(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBoulder, "boulder");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 12.0f || !WithinRange(EntryOf(t.step, e), t.m.dist)) return false;
    const Vector3 top = t.step.boss.position + Vector3{0.0f, BodyTall(t.step), 0.0f};
    if (!creatures::HasLineOfSight(t.step.world, top, RaisedTarget(t))) return false;
    StartCountedAttack(t.step, e, kBoulder);
    return true;
}

}  // namespace

bool RunCrawlerAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector)
{
    ListTerms t{step, measures, selector};
    // The ordinary blow is held only for a crawler that has a bite entry; one without keeps its
    // blow.
    if (FindBossAttackEntry(step, kBite, false) >= 0) HoldOrdinaryBlow(step);
    // The crawl comes last because it needs only ground and range; placed earlier it would often
    // take the turn of the lash or the bite.
    return TryEmerge(t) || TryLash(t) || TryBurrow(t) || TrySpit(t) || TryCoil(t) || TryBite(t) || TryCrawl(t);
}

bool RunJotunnAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector)
{
    ListTerms t{step, measures, selector};
    HoldOrdinaryBlow(step);
    creatures::BossState& state = step.boss.boss;
    // The time is added before the check below, and both come before TryExhaust, so a streak that
    // has gone stale is cleared before it can tire the boss.
    state.sinceAttack += step.dt;
    if (state.sinceAttack > kStreakForgetSeconds) state.kindCounter = 0;
    return TryExhaust(t) || TryGroundSpikes(t) || TryStomp(t) || TrySmash(t) || TrySweep(t) || TryBoulder(t);
}

}  // namespace game
