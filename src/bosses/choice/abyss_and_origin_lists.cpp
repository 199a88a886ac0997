// The lists of the behemoth, whose fire pair and void pair take turns, the golem of origin and
// the demiurge.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kMagmaCharge;
using boss_moves::kVoidGrasp;
using boss_moves::kAntimatter;
using boss_moves::kTearArena;
using boss_moves::kOriginFists;
using boss_moves::kRemake;
using boss_moves::kElementShift;
using boss_moves::kAlphaStone;
using boss_moves::kGenesisSword;
using boss_moves::kBlueprint;
using boss_moves::kVoidWeave;
using boss_moves::kDivineFury;

constexpr float kBlockedSeconds = 0.5f;
// Share of the maximum health that must be lost since the last mark before the boss remakes
// itself.
constexpr float kRemakeLostShare = 0.15f;
constexpr float kElementEndingSeconds = 0.5f;
constexpr float kFuryBesideBlocks = 2.0f;

}  // namespace

bool TryTearArena(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kTearArena, "tear_arena");
    // No forced case here: the limits of 30 blocks in distance and 5 in height hold however the
    // move was picked.
    if (e < 0 || !t.m.ground || t.m.dist > 30.0f || std::fabs(t.m.dy) >= 5.0f) return false;
    StartOnEntry(t.step, e, kTearArena);
    AimLeapAtOwnGround(t.step);
    return true;
}

// Held up against something, the charge reaches twice as far.
bool TryMagmaCharge(ListTerms& t)
{
    // A negative index means the move is not available now. Here and in the functions below that
    // test must come before EntryOf, which needs a real index.
    const std::int32_t e = PhaseMove(t, kMagmaCharge, "magma_charge");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 5.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // With an entry maximum of 12 the reach becomes 24 once the boss has been blocked for more
    // than half a second; the minimum distance stays as it was.
    const float reach = (t.m.blocked > kBlockedSeconds ? 2.0f : 1.0f) * entry.max;
    const bool inRange = entry.min <= t.m.dist && t.m.dist <= reach;
    // Forcing the move lifts only the range test; ground, height and sight still apply.
    if ((!inRange && !IsForced(t, "magma_charge")) || !BossSeesTarget(t.step, t.m.target)) return false;
    StartOnEntry(t.step, e, kMagmaCharge);
    return true;
}

bool TryAntimatter(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kAntimatter, "antimatter");
    // The `||` chain stops at a negative index, so EntryOf is not reached with one.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f ||
        (t.m.dist > EntryOf(t.step, e).radius && !IsForced(t, "antimatter")))
        return false;
    StartOnEntry(t.step, e, kAntimatter);
    AimLeapAtOwnGround(t.step);
    return true;
}

bool TryVoidGrasp(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kVoidGrasp, "void_grasp");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 5.0f) return false;
    // The reach grows with the body: width 2 at scale 3 with a radius of 4 gives 10 blocks.
    const float reach = t.step.boss.scale * t.step.species.width + EntryOf(t.step, e).radius;
    if ((t.m.dist > reach && !IsForced(t, "void_grasp")) || !BossSeesTarget(t.step, t.m.target)) return false;
    StartOnEntry(t.step, e, kVoidGrasp);
    return true;
}

namespace {

bool TryRemake(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRemake, "remake");
    creatures::Creature& boss = t.step.boss;
    if (e < 0 || !t.m.ground) return false;
    const float health = boss.stats.health;
    const float maxHealth = boss.stats.maxHealth;
    // With a maximum of 1000 and the mark at 1000, the move opens at 850 health or less. Starting
    // it there sets the mark to 850, so the next one opens at 700.
    if (health > boss.boss.healthMark - kRemakeLostShare * maxHealth && !IsForced(t, "remake")) return false;
    // Worked out before the mark moves below, otherwise the log would report a loss of zero. The
    // test avoids dividing by a maximum of 0.
    const float lost = maxHealth > 0.0f ? (boss.boss.healthMark - health) / maxHealth : 0.0f;
    StartOnEntry(t.step, e, kRemake);
    boss.boss.healthMark = health;
    AimLeapAtOwnGround(t.step);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s tiembla: se va a rehacer con %u losas del suelo (ha perdido un %.0f %% desde la "
                  "última vez)",
                  t.step.species.id.c_str(), std::clamp(EntryOf(t.step, e).count, 1u, 8u),
                  static_cast<double>(lost * 100.0f));
    return true;
}

// Tried even in the air, as the element runs out.
bool TryElementShift(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kElementShift, "element_shift");
    // A low kindClock opens this move, while TryBlueprint waits for a high one: the same field is
    // read in opposite ways by the two lists, so a change to one reading must not be carried over
    // to the other.
    if (e < 0 || (t.step.boss.boss.kindClock > kElementEndingSeconds && !IsForced(t, "element_shift"))) return false;
    StartOnEntry(t.step, e, kElementShift);
    return true;
}

bool TryOriginFists(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kOriginFists, "origin_fists");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 6.0f) return false;
    // Twelve voxels at the boss's scale plus 0.6 of the radius: voxel size 0.1, scale 2 and radius
    // 5 give 2.4 + 3 = 5.4 blocks.
    const float reach = 12.0f * t.step.species.voxelSize * t.step.boss.scale + 0.6f * EntryOf(t.step, e).radius;
    if ((t.m.dist > reach && !IsForced(t, "origin_fists")) || !BossSeesTarget(t.step, t.m.target)) return false;
    StartOnEntry(t.step, e, kOriginFists);
    return true;
}

bool TryAlphaStone(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kAlphaStone, "alpha_stone");
    // There is no test of distance, height or sight, so on the ground this starts whenever its
    // entry is available. That is why it has to stay last in its list: any move placed after it
    // would rarely get a turn.
    if (e < 0 || !t.m.ground) return false;
    StartOnEntry(t.step, e, kAlphaStone);
    return true;
}

// The sword lands two blocks short of the target, toward the boss; where the body would not
// fit there, on the boss's own ground.
bool TryDivineFury(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kDivineFury, "divine_fury");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    if (t.m.dist > entry.max && !IsForced(t, "divine_fury")) return false;
    creatures::Creature& boss = t.step.boss;
    // Scales the offset from target to boss down to two blocks: at distance 8 the share is 0.25.
    // Closer than two blocks the share exceeds 1 and the point lies beyond the boss. The floor of
    // 0.1 prevents a division by zero.
    const float share = kFuryBesideBlocks / std::max(0.1f, t.m.dist);
    const Vector3 back{(boss.position.x - t.m.target.x) * share, 0.0f, (boss.position.z - t.m.target.z) * share};
    Vector3 landing = GroundPointUnder(t.step, creatures::TraceWalkXZ(t.step.world, t.m.target, t.m.target + back));
    if (!creatures::BoxIsFree(t.step.world, landing, boss.scale * t.step.species.width, BodyTall(t.step)))
        landing = GroundPointUnder(t.step, boss.position);
    StartOnEntry(t.step, e, kDivineFury);
    AimLeapAt(t.step, landing);
    // Almost on top of the target there is no useful direction to turn to, so the boss keeps its
    // facing.
    if (t.m.dist > 0.1f) FaceTargetNow(t);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s: los orbes entran en la espada: caerá a %.1f bloques de un jugador (cuatro ondas en "
                  "cruz hasta %.0f)",
                  t.step.species.id.c_str(),
                  static_cast<double>(std::hypot(landing.x - t.m.target.x, landing.z - t.m.target.z)),
                  static_cast<double>(entry.radius));
    return true;
}

bool TryVoidWeave(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kVoidWeave, "void_weave");
    if (e < 0 || !t.m.ground || t.m.dist > 30.0f || std::fabs(t.m.dy) >= 4.0f) return false;
    StartOnEntry(t.step, e, kVoidWeave);
    AimLeapAt(t.step, GroundPointUnder(t.step, t.m.target));
    // Keeps where the boss stood when the move began, next to the aim at the target's ground set
    // above.
    t.step.boss.boss.attackStart = t.step.boss.position;
    return true;
}

// A target that has stood still too long is boxed in where it stands.
bool TryBlueprint(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBlueprint, "blueprint");
    creatures::BossState& state = t.step.boss.boss;
    // Unlike its neighbours this move asks for neither ground under the boss, nor a height limit,
    // nor sight.
    if (e < 0 || t.m.dist > 40.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // An entry delay of 3 needs a kindClock of at least 4.
    if (state.kindClock < entry.delay + 1.0f && !IsForced(t, "blueprint")) return false;
    StartOnEntry(t.step, e, kBlueprint);
    AimLeapAt(t.step, GroundPointUnder(t.step, t.m.target));
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s: llevas %.1f s quieto: la corona dibuja un cuadro dorado a tu alrededor (¡sal!: se "
                  "cierra en %.1f s)",
                  t.step.species.id.c_str(), static_cast<double>(state.kindClock), static_cast<double>(entry.windup));
    // Cleared only after the log has printed it. Without the reset the clock would still be over
    // the threshold at the next choice and the move could start again at once.
    state.kindClock = 0.0f;
    return true;
}

bool TryGenesisSword(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kGenesisSword, "genesis_sword");
    // The sight test stands last, so it is made only for a target that has passed the index,
    // ground, height and distance tests.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f ||
        (t.m.dist > EntryOf(t.step, e).radius + 1.0f && !IsForced(t, "genesis_sword")) ||
        !BossSeesTarget(t.step, t.m.target))
        return false;
    StartOnEntry(t.step, e, kGenesisSword);
    return true;
}

using PairTry = bool (*)(ListTerms&);
// After a void attack the fire pair comes first, and after a fire attack the void pair.
constexpr std::array<PairTry, 4> kAfterVoid{TryTearArena, TryMagmaCharge, TryAntimatter, TryVoidGrasp};
constexpr std::array<PairTry, 4> kAfterFire{TryAntimatter, TryVoidGrasp, TryTearArena, TryMagmaCharge};

}  // namespace

bool RunBehemothList(ListTerms& t)
{
    // Done before any attempt, so the ordinary blow is held even in a step where no move starts.
    HoldOrdinaryBlow(t.step);
    // This sets only the order of trying. After a void attack the two void moves still get their
    // turn if both fire moves refuse, so the same pair can come twice running.
    const std::array<PairTry, 4>& order = t.step.boss.boss.voidPairLast != 0 ? kAfterVoid : kAfterFire;
    for (const PairTry attempt : order) {
        // The first move that starts ends the walk, since a second start in the same step would
        // act on a boss already attacking.
        if (attempt(t)) return true;
    }
    return false;
}

bool RunGolemOrigenList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The order is the priority, as `||` stops at the first move that starts. The remake leads, so
    // a due one is not put off by an element change or a blow.
    return TryRemake(t) || TryElementShift(t) || TryOriginFists(t) || TryAlphaStone(t);
}

bool RunDemiurgoList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The sword fall is tried first and the close sword last. A refused move leaves the boss's
    // state untouched, so trying several in a row has no side effects from the ones that failed.
    return TryDivineFury(t) || TryVoidWeave(t) || TryBlueprint(t) || TryGenesisSword(t);
}

}  // namespace game
