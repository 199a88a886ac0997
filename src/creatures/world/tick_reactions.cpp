/*
 * Decides what one creature does ahead of its movement and writes the result into the creature's
 * own timers. PlayKindSounds and StartChaseWhenDue look the creature's kind up in the sound tables
 * and send requests to the shared sound queue; a kind without a row makes no request.
 * GuardAgainstStuns works on the combat stats instead and is the one function here that also
 * counts its timer down. The step, voice and chase timers are set here but not lowered here, so a
 * caller has to age them between passes.
 */
#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "core/log.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/world/tick_sounds.h"
#include "creatures/world/tick_steps.h"

// What a creature of the pass does on its own before it moves: its steps and voice, the
// start of a chase, and the guard that keeps bosses from being stunned again and again.
namespace creatures {

namespace {

constexpr float kSilentAntStepSeconds = 1.0f;
constexpr float kChaseSeconds = 12.0f;
constexpr std::uint32_t kMaxGuardLogLines = 12;
constexpr float kConfineBoxMargin = 2.0f;
constexpr float kStunGuardExtraSeconds = 6.0f;
constexpr float kLongestBossStunSeconds = 1.5f;
constexpr float kBossNoStunHealthShare = 0.25f;

void PlaySound(audio::SoundRequests* sounds, const KindSound& row, const Vector3& at, float pitch)
{
    audio::RequestSoundAt(sounds, row.sound, at, row.volume, pitch, row.referenceDistance, row.maximumDistance,
                          Vector3{});
}

// The box holds the low x, y, z and then the high x, y, z, and both bounds count as inside. With x
// from 10 to 20 and a growth of 2, x = 8 and x = 22 still pass.
bool InsideGrownBox(const std::array<std::int32_t, 6>& box, const Vector3& p, float grow)
{
    return p.x >= static_cast<float>(box[0]) - grow && p.x <= static_cast<float>(box[3]) + grow &&
           p.y >= static_cast<float>(box[1]) - grow && p.y <= static_cast<float>(box[4]) + grow &&
           p.z >= static_cast<float>(box[2]) - grow && p.z <= static_cast<float>(box[5]) + grow;
}

void ClearStun(game::CombatStats& stats)
{
    stats.frozenTimer = 0.0f;
    stats.stunTimer = 0.0f;
}

}  // namespace

bool IsAlarmedGuard(const CreatureWorld& creatures, const Creature& creature)
{
    return creature.guard != 0 && std::find(creatures.alarmedCities.begin(), creatures.alarmedCities.end(),
                                            creature.cityKey) != creatures.alarmedCities.end();
}

void PlayKindSounds(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species)
{
    // A standing creature has no step due even with a run-down timer, so it sounds at once when it
    // starts to walk.
    const bool stepDue = creature.moving != 0 && creature.stepTimer <= 0.0f;
    const bool voiceDue = creature.voiceTimer <= 0.0f;
    if (!stepDue && !voiceDue) return;
    const CreatureKind kind = creatures.KindOf(creature, species);
    if (stepDue) {
        // The followers of an ant trail walk silently; the leader speaks for the line.
        if (kind == CreatureKind::Ant && creature.leader == 0 && creature.followIndex >= 0) {
            creature.stepTimer = kSilentAntStepSeconds;
        } else if (const KindSound* row = StepSoundOf(kind)) {
            creature.stepTimer = row->repeatSeconds;
            PlaySound(creatures.sounds, *row, creature.position, creatures.RandomRange(row->pitchLow, row->pitchHigh));
        }
    }
    if (voiceDue) {
        if (const KindSound* row = VoiceSoundOf(kind)) {
            PlaySound(creatures.sounds, *row, creature.position, creatures.RandomRange(row->pitchLow, row->pitchHigh));
        }
        // The id spreads the voices of a group and the draw varies them further: id 10 gives 10 %
        // 7 = 3, so 4.5 + 2.7 s plus 3.5 s times the draw. The cast to unsigned keeps the
        // remainder from going negative. The timer is reset for voiceless kinds too, which keeps
        // them from being due in each pass.
        creature.voiceTimer = 4.5f + 0.9f * static_cast<float>(static_cast<std::uint32_t>(creature.id) % 7u) +
                              3.5f * creatures.RandomUnit();
    }
}

void StartChaseWhenDue(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                       const Vector3& nearest)
{
    // A running chase is not renewed here; it has to run out before the reach is tested again.
    if (creature.chaseTimer > 0.0f || creature.fleeTimer > 0.0f || creature.coolDown > 0.0f) return;
    const bool alarmedGuard = IsAlarmedGuard(creatures, creature);
    const bool encounter = creature.oneOff != 0 && creature.ordinary == 0;
    if (species.temper != game::Temper::kHostile && !encounter && !alarmedGuard) return;

    const Vector3 target = alarmedGuard ? creatures.playerPos : nearest;
    // The first matching case wins, so an alarmed guard keeps 32 blocks whatever else it is. The
    // leash factor scales just the last case.
    const float reach = alarmedGuard              ? 32.0f
                        : creature.arenaWater != 0 ? 96.0f
                        : creature.oneOff != 0     ? 28.0f
                        : creature.villager != 0   ? 20.0f
                                                   : 10.0f * creatures.leashFactor;
    const float heightLimit = creature.arenaWater != 0 ? 72.0f : (creature.oneOff != 0 ? 48.0f : 8.0f);
    const float distanceSq = HorizontalDistanceSq(creature.position, target);
    const bool inReach = distanceSq < reach * reach && std::fabs(target.y - creature.position.y) < heightLimit;
    // A confined creature also gives chase when the nearest target enters its box, even beyond its
    // reach or height limit.
    const bool inBox = creature.confined != 0 && InsideGrownBox(creature.confineBox, nearest, kConfineBoxMargin);
    if (!inReach && !inBox) return;

    creature.chaseTimer = kChaseSeconds;
    if (alarmedGuard && creatures.guardLogCount < kMaxGuardLogLines) {
        ++creatures.guardLogCount;
        LogPrintf("Guardia: %s va a por el buscado (a %.0f bloques)", species.name.c_str(), std::sqrt(distanceSq));
    }
    if (const KindSound* row = AggroSoundOf(creatures.KindOf(creature, species))) {
        PlaySound(creatures.sounds, *row, creature.position, row->pitchLow);
    }
}

// The guard timer covers the stun and the immunity after it. A freeze of 4 s is cut to 1.5 s and
// sets the guard to 7.5 s; the stun runs while the guard falls to 6 s, and from there each step
// clears it until the guard is at 0.
void GuardAgainstStuns(Creature& creature, const game::CreatureSpecies& species, float dt)
{
    const bool boss = species.boss.present;
    if (!boss && !(creature.oneOff != 0 && creature.ordinary == 0 && creature.summonTag == 0)) return;
    game::CombatStats& stats = creature.stats;
    if (creature.stunGuard > 0.0f) {
        creature.stunGuard = std::max(0.0f, creature.stunGuard - dt);
        // On the step that brings the guard to 0 this still clears the stun, so a new one can take
        // hold from the next step at the earliest.
        if (creature.stunGuard <= kStunGuardExtraSeconds) ClearStun(stats);
    }
    if (creature.stunGuard <= 0.0f && stats.frozenTimer > 0.0f) {
        stats.frozenTimer = std::min(stats.frozenTimer, kLongestBossStunSeconds);
        stats.stunTimer = std::min(stats.stunTimer, kLongestBossStunSeconds);
        creature.stunGuard = stats.frozenTimer + kStunGuardExtraSeconds;
    }
    // This comes after the cap, so a stun accepted in this very step is dropped too. With 400
    // maximum health it applies at 99 but not at 100.
    if (boss && stats.health < kBossNoStunHealthShare * stats.maxHealth) {
        ClearStun(stats);
        // Taking the larger value lifts a slow-down to normal speed and leaves a speed-up alone.
        stats.speedFactor = std::max(stats.speedFactor, 1.0f);
    }
}

}  // namespace creatures
