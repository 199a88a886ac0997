// How the gorgon looks and sounds near the local player: her hiss when she wakes, the wake she
// leaves, her idle breath, and her claws, gaze, serpents and song. The song also pulls the
// local player toward her while she sings: each instance adds that pull for its own player.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/desert_look_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kStunned;
using boss_moves::kClaws;
using boss_moves::kGaze;
using boss_moves::kSerpents;
using boss_moves::kSong;

// The two reaches are handed to NoteStylePresence, whose answer decides both the waking hiss and
// whether the idle breath plays.
constexpr EngageReaches kGorgonReaches{12.0f, 20.0f};
constexpr float kWalkingSpeed = 0.5f;

// The song's pull without an entry, and how many pulls the list takes from singers.
constexpr float kSongRadiusBlocks = 16.0f;
constexpr float kSongPull = 3.5f;
// The song adds to the swallow zone list, so it keeps to that list's limit rather than one of its
// own.
constexpr std::size_t kMostSongPulls = creatures::kMaxSwallowZonesWide;

// Used when the boss's entry gives no count. Whatever the source, the number is held between 1 and
// kMostSerpents.
constexpr std::uint32_t kSerpentsWithoutEntry = 3;
constexpr std::uint32_t kMostSerpents = 6;
constexpr float kFirstSerpentSecond = 0.3f;
// Serpent i comes up at 0.3 + 0.25 * i seconds, so three rise at 0.3, 0.55 and 0.8, and the last
// of six at 1.55.
constexpr float kSerpentSpacingSeconds = 0.25f;

// Claws divides by this count less one to reach both ends of the slash, so it must stay at 2 or
// more.
constexpr std::int32_t kClawSlashPoints = 12;
constexpr std::int32_t kGazeRingPoints = 36;
constexpr std::int32_t kSongRingPoints = 20;

// Holds the measured look by reference, so it must not outlive the frame that PresentGorgona keeps
// on its stack.
struct GorgonTerms {
    const AttackLookFrame& look;
    Vector3 above;  // above and behind her mouth
    float tall = 0.0f;
};

// Runs on every pass, during attacks too, on a timer of its own. Walking shortens the interval
// from 0.6 to 0.15 seconds and doubles the pieces, so the trail is about eight times as dense as
// when she stands.
void Wake(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    const bool walking = WalkSpeed(look) > kWalkingSpeed;
    if (!Fires(look.boss.boss.secondEmitTimer, look.dt, walking ? 0.15f : 0.6f)) return;
    Emit(look, look.position + kLookUp * (0.3f * g.tall) - look.forward * (1.5f * look.scale), kLookUp * 1.2f,
         Vector3{0.3f, 0.2f, 0.3f}, 0.3f, 1.4f, 0.06f, -2.0f, blocks::kCoralPinkPlaced, walking ? 2 : 1);
}

// Played only while the player is not engaged. It counts on thirdEmitTimer, the same field that
// Song uses for its wail, so a change to either use has to consider the other.
void IdleBreath(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    float& timer = look.boss.boss.thirdEmitTimer;
    if (!RunsOut(timer, look.dt)) return;
    // RunsOut takes no interval, so the next wait is drawn here, a new one after each breath to
    // keep them from falling into a beat.
    timer = Random(look, 2.0f, 3.5f);
    Sound(look, look.mouth, audio::kSoundGhostWail, 0.3f, 1.9f, 22.0f);
    Emit(look, look.mouth - kLookUp * (1.6f * look.scale) + look.forward * (0.4f * look.scale), Vector3{}, 0.1f, 0.2f,
         0.6f, 0.05f, 0.0f, blocks::kCoralPinkPlaced, 3);
}

// Step 0 is the warning hiss, step 1 the slash and step 2 the cry after it. Each part plays once,
// on the pass where its step begins.
void Claws(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    if (NewStepIs(look, 0)) Sound(look, g.above, audio::kSoundSnakeHiss, 1.0f, 0.75f, 45.0f);
    if (NewStepIs(look, 1)) {
        Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.9f, 45.0f);
        Sound(look, look.position, audio::kSoundMeleeSwing, 0.8f, 1.2f, 45.0f);
        // Half her width grows with her scale, while the further 1.2 blocks do not: a body 2 wide
        // at scale 1 puts the slash 2.2 blocks ahead.
        const Vector3 centre = look.position + look.forward * (0.5f * look.width * look.scale + 1.2f) +
                               kLookUp * (0.7f * g.tall);
        for (std::int32_t j = 0; j < kClawSlashPoints; ++j) {
            // Runs from -0.5 at the first point to 0.5 at the last, so the line reaches 1.2 blocks
            // to each side at scale 1.
            const float u = static_cast<float>(j) / static_cast<float>(kClawSlashPoints - 1) - 0.5f;
            Emit(look, centre + look.side * (2.4f * u * look.scale), look.forward * 0.6f, 0.02f, 0.1f, 0.3f, 0.07f,
                 0.0f, blocks::kCoralPinkPlaced, 1);
        }
    }
    if (NewStepIs(look, 2)) Sound(look, look.mouth, audio::kSoundGhostWail, 0.9f, 1.6f, 45.0f);
}

// Step 0 charges the gaze with sparks that thicken at her mouth, and step 1 releases it as a
// single ring.
void Gaze(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    if (NewStepIs(look, 0)) {
        Sound(look, look.mouth, audio::kSoundSpellCharge, 1.0f, 0.5f, 70.0f);
        Sound(look, g.above, audio::kSoundSnakeHiss, 1.0f, 1.1f, 55.0f);
    }
    if (look.step == 0) {
        if (CrossesProgress(look, 0.45f)) Sound(look, look.mouth, audio::kSoundGhostWail, 1.0f, 2.2f, 70.0f);
        // The rate climbs with the step, from 10 at its start to 30 halfway and 50 at its end, so
        // the player can read how near the gaze is.
        if (ChanceThisPass(look, 40.0f * StepProgressOf(look) + 10.0f)) {
            const float aside = Random(look, -0.25f, 0.25f) * look.scale;
            Emit(look, look.mouth + look.side * aside, look.forward * 0.6f + kLookUp * 0.3f, 0.04f, 0.3f, 0.35f,
                 0.06f, 0.0f, blocks::kLimestoneBricksStairs, 1);
        }
    }
    if (NewStepIs(look, 1)) {
        Sound(look, look.mouth, audio::kSoundSpellCast, 1.0f, 0.6f, 80.0f);
        Sound(look, look.mouth, audio::kSoundGhostWail, 1.0f, 2.6f, 80.0f);
        for (std::int32_t j = 0; j < kGazeRingPoints; ++j) {
            const Vector3 ring = RingDirection(j, kGazeRingPoints);  // (cos a, 0, sin a)
            // The ring lies flat as it comes, so its x goes to her side and its z goes up to stand
            // it upright across her facing. The 0.6 forward makes it travel ahead while it widens,
            // as an open cone.
            const Vector3 d = look.forward * 0.6f + look.side * ring.x + kLookUp * ring.z;
            Emit(look, look.mouth, d * 9.0f, 0.02f, 0.5f, 0.45f, 0.1f, 0.0f, blocks::kLimestoneBricksStairs, 1);
        }
    }
}

// The hiss of step 0 comes from her, while all of step 1 happens at the strike point, so without
// one no serpent is shown.
void Serpents(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    if (NewStepIs(look, 0)) Sound(look, g.above, audio::kSoundSnakeHiss, 1.0f, 1.25f, 55.0f);
    if (look.step != 1 || !HasStrikePoint(look)) return;
    // An entry of 0 still shows one serpent, and an entry of 9 shows six.
    const std::uint32_t n = std::clamp(EntryCountOr(look, kSerpentsWithoutEntry), 1u, kMostSerpents);
    const Vector3& strike = StrikePoint(look.boss);
    for (std::uint32_t i = 0; i < n; ++i) {
        // Every serpent's time is tested on each pass rather than only the next one's, so a long
        // pass that spans two of them shows both.
        if (!CrossesSecond(look, kSerpentSpacingSeconds * static_cast<float>(i) + kFirstSerpentSecond)) continue;
        Sound(look, strike, audio::kSoundSnakeHiss, 0.9f, 1.6f, 40.0f);
        Sound(look, strike, audio::kSoundSlimeSquish, 0.8f, 1.4f, 35.0f);
        Emit(look, strike, Vector3{}, 0.2f, 1.2f, 0.5f, 0.07f, 0.0f, blocks::kSpireCrystalCyanPlaced, 8);
    }
}

// Called on each pass of the singing step, not just its first. The size is tested before the push,
// so this never takes the list past its limit; when the list is full, the pull is left out for
// that pass.
void AddSongPull(const GorgonTerms& g, float radius, float pull)
{
    std::vector<creatures::PullZone>& zones = g.look.effects.context.creatures.bossEffects.swallowZones;
    if (zones.size() >= kMostSongPulls) return;
    creatures::PullZone zone;
    zone.centre = g.look.position;
    zone.radius = radius;
    zone.pull = pull;
    zones.push_back(zone);
}

// Step 0 draws notes in toward her mouth, and step 1 sings: the pull on every pass, with the rings
// and the wail on timers of their own.
void Song(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundSpellCharge, 1.0f, 0.6f, 60.0f);
    if (look.step == 0 && ChanceThisPass(look, 25.0f)) {
        const float aside = Random(look, -0.4f, 0.4f);
        // The notes start 0.6 blocks ahead at scale 1 and move back at 1.5 blocks a second for 0.4
        // seconds, which brings them just to her mouth.
        Emit(look, look.mouth + look.forward * (0.6f * look.scale) + look.side * aside, look.forward * -1.5f, 0.05f,
             0.2f, 0.4f, 0.06f, 0.0f, blocks::kCoralPinkPlaced, 1);
    }
    if (look.step != 1) return;
    const float radius = EntryOr(look, &BossAttack::radius, kSongRadiusBlocks);
    // Stays ahead of the timed ring below and outside its condition, because the pull has to be
    // there on passes that draw nothing.
    AddSongPull(g, radius, EntryOr(look, &BossAttack::pull, kSongPull));
    if (Fires(look.boss.boss.emitTimer, look.dt, 0.35f)) {
        for (std::int32_t j = 0; j < kSongRingPoints; ++j) {
            const Vector3 d = RingDirection(j, kSongRingPoints);
            // The speed is the radius over the 1.6 seconds a piece lives, so the ring shows how
            // far the pull reaches: 16 blocks gives 10 a second. Changing the lifetime means
            // changing the divisor too.
            Emit(look, look.mouth - kLookUp * look.scale + d * 0.8f, d * (radius / 1.6f), Vector3{0.02f, 0.1f, 0.02f},
                 0.1f, 1.6f, 0.11f, 0.0f, j % 3 == 0 ? blocks::kCoralPinkPlaced : blocks::kLimestoneBricksStairs, 1);
        }
    }
    if (Fires(look.boss.boss.thirdEmitTimer, look.dt, 0.7f)) {
        // The pitch sways between 1.25 and 1.75 with the time spent in the attack, so successive
        // wails differ.
        const float pitch = 1.5f + 0.25f * std::sin(3.0f * look.boss.attackElapsed);
        Sound(look, look.mouth, audio::kSoundGhostWail, 0.9f, pitch, 70.0f);
    }
}

// Takes any new step, whatever its number, so the cry and the burst come once for each step of the
// stun.
void Stunned(const GorgonTerms& g)
{
    const AttackLookFrame& look = g.look;
    if (!look.newStep) return;
    Sound(look, g.above, audio::kSoundSnakeHiss, 1.0f, 1.6f, 45.0f);
    Emit(look, look.mouth, kLookUp, Vector3{0.4f, 0.3f, 0.4f}, 0.6f, 1.0f, 0.07f, -2.0f, blocks::kCoralPinkPlaced, 14);
}

}  // namespace

// Measures her once, then plays what does not depend on the attack (waking hiss, wake, idle
// breath) before the look of the current attack. Attacks not named in the switch add nothing.
void PresentGorgona(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The points above her mouth and her height are worked out here once, so the looks share the
    // same values within a pass.
    const GorgonTerms g{look, AboveAttackOriginPoint(look.boss, look.species), BodyTall(look)};
    const StylePresence presence = NoteStylePresence(effects, kGorgonReaches);
    if (presence.firstEngaged) {
        Sound(look, g.above, audio::kSoundSnakeHiss, 1.0f, 0.9f, 50.0f);
        Sound(look, g.above, audio::kSoundSnakeHiss, 0.8f, 1.3f, 50.0f);
    }
    Wake(g);
    if (!presence.engaged) IdleBreath(g);
    switch (look.attack) {
    case kClaws: Claws(g); break;
    case kGaze: Gaze(g); break;
    case kSerpents: Serpents(g); break;
    case kSong: Song(g); break;
    case kStunned: Stunned(g); break;
    default: break;
    }
}

}  // namespace game
