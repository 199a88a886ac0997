// The void architect's attacks: the Genesis sword's slash along a golden line, the blueprint's
// square of void walls with the sword of light falling into it, the void weave and the divine
// fury (their own file); and the magnet any walking boss may list, which pulls the players to
// its chest and strikes the first that arrives.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/demiurgo_moves.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kGenesisSword;
using boss_moves::kBlueprint;
using boss_moves::kVoidWeave;
using boss_moves::kDivineFury;
using boss_moves::kMagnet;

// Lifts a ground point by one block; Slash uses it so that its sight check and the origin of its
// blow start above the floor at the boss's feet.
const Vector3 kRaise{0.0f, 1.0f, 0.0f};

// Genesis sword.
constexpr std::uint8_t kSwordEffect = 63;
constexpr float kSwordTurnRate = 2.0f;
constexpr float kSwordTurnShare = 0.6f;
// The strip struck is three blocks wide. The test is a strict greater-than, so a player exactly
// 1.5 from the line is still hit.
constexpr float kLineHalfWidth = 1.5f;
// Height window of the slash, measured from the boss's feet: with the boss at height 64, players
// from 62.5 to 68 can be struck.
constexpr float kSwordBelow = 1.5f;
constexpr float kSwordAbove = 4.0f;
constexpr float kSwordDownSeconds = 0.4f;

// Blueprint.
constexpr std::uint8_t kLightSwordEffect = 64;
constexpr float kSquareTurnRate = 1.5f;
// Limits for the square's half side. A radius of 12 becomes 8, a square 16 blocks across; a radius
// of 1 becomes 2.
constexpr float kLeastHalfSide = 2.0f;
constexpr float kMostHalfSide = 8.0f;
// Floor for the entry's delay, so that a zero or tiny delay still leaves half a second between the
// walls rising and the sword falling.
constexpr float kShortestWalls = 0.5f;
constexpr float kSquareBelow = 1.5f;
constexpr float kLeastSquareHeight = 2.0f;
constexpr float kLightSwordRise = 3.0f;

// Magnet.
constexpr std::uint8_t kMagnetEffect = 0;
constexpr float kMagnetTurnRate = 3.0f;
// Added to the boss's reach across the ground, and kHeightSlack to its height, when MagnetPull
// decides whether a player has arrived.
constexpr float kChestSlack = 0.8f;
constexpr float kHeightSlack = 1.5f;
constexpr float kClankVolume = 1.0f;
constexpr float kClankPitch = 0.3f;
constexpr float kClankDistance = 70.0f;

// Borrows the text held by the species; the callers here use it at once in a log line and don't
// keep it.
const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

// --- genesis sword -------------------------------------------------------------------------------

// The golden line runs from the boss's feet `radius` ahead, ended early by a wall; it follows
// the boss while it turns.
void LayGoldenLine(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 ahead = boss.position + BossFacing(step) * terms.entry->radius;
    // The trace stops the line at a wall, so the end may be closer than the radius. Slash uses the
    // shortened line too, and nobody beyond that end is struck unless within the half width of it.
    const Vector3 end = creatures::TraceWalkXZ(step.world, boss.position, ahead);
    // Only x and z come from the trace; the marker keeps the boss's own height, so the line stays
    // level with its feet.
    SetAttackMarker(boss, {end.x, boss.position.y, end.z});
}

// Strikes every player near the segment from the boss to leapTarget, not just the first. A player
// must pass three tests in turn: distance to the line, height, and a clear view from the boss.
void Slash(const BossStep& step, const ScriptTerms& terms)
{
    const Vector3 from = step.boss.position;
    const Vector3 to = step.boss.leapTarget;
    // Updated before any player is rejected, so the log can tell a near miss from a player who was
    // on the line but too high or behind a wall.
    float nearest = kNoMissYet;
    const char* reason = "";
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = creatures::DistanceToSegmentXZ(player.point, from, to);
        nearest = std::min(nearest, d);
        if (d > kLineHalfWidth) continue;
        if (player.point.y < from.y - kSwordBelow || player.point.y > from.y + kSwordAbove) {
            reason = " (a otra altura)";
            continue;
        }
        if (!SeesPlayer(step, from + kRaise, player.point)) {
            reason = " (una pared en medio)";
            continue;
        }
        BossHitPlayer(step, player.point, from + kRaise, HitDamage(step, terms), kSwordEffect, terms.entry->push);
        hit = true;
    }
    // From here on there is only logging: the blows are already dealt, and leaving early changes
    // nothing in the fight.
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: el tajo de la Espada del Génesis alcanza a un jugador en la línea dorada",
                  SpeciesName(step));
        return;
    }
    LogPrintf("SONDA jefe: %s: el tajo no pilla a nadie (el jugador más cerca, a %.1f bloques de la línea; pega a "
              "%.1f)%s",
              SpeciesName(step), nearest, kLineHalfWidth, reason);
}

// Lays the line again on each tick from the boss's current facing, and does so before the time
// check. On the last tick the slash therefore follows the line just laid, not the one from the
// tick before.
ScriptEnd SwordAim(const BossStep& step, const ScriptTerms& terms)
{
    TurnWhileShare(step, terms.target, kSwordTurnRate, kSwordTurnShare);
    LayGoldenLine(step, terms);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    Slash(step, terms);
    NextBossStep(step, kSwordDownSeconds);
    return ScriptEnd::kHandled;
}

// Does nothing but wait out the 0.4 seconds after the slash, then hands over to the shared
// recovery step.
ScriptEnd SwordDown(const BossStep& step, const ScriptTerms& terms)
{
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// --- blueprint -----------------------------------------------------------------------------------

float HalfSide(const BossAttack& entry) { return std::clamp(entry.radius, kLeastHalfSide, kMostHalfSide); }

// The square's centre is the ground under the player who stood still, marked by the choice.
void FaceSquare(const BossStep& step)
{
    TurnBossToward(step, step.boss.leapTarget, kSquareTurnRate);
}

// The walls harm nobody in this step. When its time is up it only sets the length of the next one,
// which is the warning before the sword: a delay of 3 gives 3 seconds, a delay of 0 gives 0.5.
ScriptEnd WallsRise(const BossStep& step, const ScriptTerms& terms)
{
    FaceSquare(step);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: se alzan los muros de vacío (cuadro de %.0f bloques de lado, %.0f s); la espada "
                  "cae en %.1f s",
                  SpeciesName(step), 2.0f * HalfSide(entry), entry.seconds, entry.delay);
    }
    NextBossStep(step, std::max(kShortestWalls, entry.delay));
    return ScriptEnd::kHandled;
}

// Whoever stands inside the square or on its wall line when the sword falls is struck.
void LightSwordFalls(const BossStep& step, const ScriptTerms& terms)
{
    const Vector3 centre = step.boss.leapTarget;
    const float half = HalfSide(*terms.entry);
    // The upper limit is at least two blocks above the centre, even when the entry gives a smaller
    // height or none.
    const float top = centre.y + std::max(terms.entry->height, kLeastSquareHeight);
    float nearest = kNoMissYet;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The larger of the two axis distances, less the half side, gives how far a player is
        // outside a square lying along the world axes. With a half side of 4, offsets of 3 and
        // -4.5 give 0.5, outside; offsets of 3 and -4 give 0, on the wall line and struck.
        const float out =
            std::max(std::fabs(player.point.x - centre.x), std::fabs(player.point.z - centre.z)) - half;
        nearest = std::min(nearest, out);
        if (out > 0.0f || player.point.y < centre.y - kSquareBelow || player.point.y > top) continue;
        // The blow starts three blocks above the player, so it comes from overhead. There is no
        // sight check here, unlike the slash: being inside the square at the right height is
        // enough.
        BossHitPlayer(step, player.point, player.point + Vector3{0.0f, kLightSwordRise, 0.0f}, HitDamage(step, terms),
                      kLightSwordEffect, 0.0f);
        hit = true;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: la espada de luz cae dentro del cuadro con un jugador dentro", SpeciesName(step));
        return;
    }
    LogPrintf("SONDA jefe: %s: la espada de luz cae en el cuadro vacío (el jugador más cerca, a %.1f bloques fuera "
              "del muro)",
              SpeciesName(step), nearest);
}

// Waits out the delay set by WallsRise, strikes once, and goes to recovery in the same tick, so
// the sword can't fall twice.
ScriptEnd SwordFalls(const BossStep& step, const ScriptTerms& terms)
{
    FaceSquare(step);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    LightSwordFalls(step, terms);
    return StartRecoveryStep(step, terms);
}

// The blueprint has a recovery step of its own so that the boss goes on facing the square while it
// recovers.
ScriptEnd SquareRecovery(const BossStep& step, const ScriptTerms& /*terms*/)
{
    FaceSquare(step);
    return ScriptEnd::kEndWhenTimeUp;
}

// --- magnet --------------------------------------------------------------------------------------

// The magnet's boss stays where it stands the whole attack: no body step at all.
void HoldAndFace(const BossStep& step, const ScriptTerms& terms)
{
    // Both magnet steps call this on every tick, because they are listed without the usual body
    // step and nothing else in them holds the body.
    HoldBossBody(step.boss);
    TurnBossToward(step, terms.target, kMagnetTurnRate);
}

ScriptEnd MagnetWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HoldAndFace(step, terms);
    // The swing time counts down with the step: 0.5 seconds into a 1.2 second wind-up it is 0.7.
    // It is set to zero when the pull begins.
    boss.swingTime = std::max(0.0f, boss.attackDuration - boss.attackElapsed);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    NextBossStep(step, entry.seconds);
    // The flag means "a player has already been struck". It must be cleared before the pull, or a
    // value left from earlier would make MagnetPull skip its blow.
    boss.boss.attackFlag = 0;
    boss.swingTime = 0.0f;
    PlayBossSound(step, audio::kSoundGolemClank, kClankVolume, kClankPitch, kClankDistance);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el imán: tira %.1f s hacia su pecho (%.1f bloques/s a %.0f bloques; de todos, el "
                  "%.0f %%; lo demás, sólo del metal); el jugador a %.1f",
                  SpeciesName(step), entry.seconds, entry.pull, entry.radius, entry.chance * 100.0f, terms.dist);
    }
    return ScriptEnd::kHandled;
}

// The pull itself is the effects pass's; the script strikes the first player it brought close.
ScriptEnd MagnetPull(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HoldAndFace(step, terms);
    // After the one blow the boss still holds and faces its target for the rest of the step, but
    // looks for no more players.
    if (boss.boss.attackFlag != 0) return ScriptEnd::kEndWhenTimeUp;
    // If two players are close enough in the same tick, the one listed first is struck; the break
    // spares the other, and the flag does so on later ticks.
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (creatures::DistanceXZ(player.point, boss.position) > terms.reach + kChestSlack ||
            std::fabs(player.point.y - boss.position.y) > terms.height + kHeightSlack)
            continue;
        boss.boss.attackFlag = 1;
        BossHitPlayer(step, player.point, terms.chest, HitDamage(step, terms), kMagnetEffect, 0.0f);
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: el imán: te ha traído hasta su pecho: golpe", SpeciesName(step));
        break;
    }
    return ScriptEnd::kEndWhenTimeUp;
}

// --- the families --------------------------------------------------------------------------------

constexpr std::array kSwordSteps{AttackStepSpec{SwordAim}, AttackStepSpec{SwordDown}};
// The order of the entries is the order of the attack, since each step moves on with NextBossStep.
// Moving one would separate it from the duration its predecessor sets.
constexpr std::array kBlueprintSteps{AttackStepSpec{WallsRise}, AttackStepSpec{SwordFalls},
                                     AttackStepSpec{SquareRecovery}};
// The position in this table is the step number: the glide is step 0 and the lunges are steps 1 to
// 6. WeaveLunge works out its shadow from that number, so adding or removing an entry also means
// changing its last-step and recovery constants.
constexpr std::array kWeaveSteps{AttackStepSpec{WeaveGlide, false}, AttackStepSpec{WeaveLunge},
                                 AttackStepSpec{WeaveLunge},        AttackStepSpec{WeaveLunge},
                                 AttackStepSpec{WeaveLunge},        AttackStepSpec{WeaveLunge},
                                 AttackStepSpec{WeaveLunge}};
constexpr std::array kFurySteps{AttackStepSpec{FuryWindUp}, AttackStepSpec{FuryLeap, false},
                                AttackStepSpec{FuryWaves}};

constexpr std::array kDemiurgoAttacks{
    SteppedAttack{kGenesisSword, kSwordSteps},
    SteppedAttack{kBlueprint, kBlueprintSteps},
    SteppedAttack{kVoidWeave, kWeaveSteps},
    SteppedAttack{kDivineFury, kFurySteps},
};

// Passing false marks a step that places or holds the boss's body by itself; the weave's glide and
// the fury's leap do the same.
constexpr std::array kMagnetSteps{AttackStepSpec{MagnetWindUp, false}, AttackStepSpec{MagnetPull, false}};
constexpr std::array kMagnetAttack{SteppedAttack{kMagnet, kMagnetSteps}};

}  // namespace

ScriptEnd DemiurgoScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kDemiurgoAttacks);
}

ScriptEnd MagnetScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kMagnetAttack);
}

}  // namespace game
