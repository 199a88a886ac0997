// How the lava heart looks and sounds near the local player: its double heartbeat on every
// beat of its clock once it has woken, its awakening roar, embers round its feet and drips
// from its flanks, and each attack's roars, smashes, lava waves and glowing fissures.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kMagmaFists;
using boss_moves::kHeartbeat;
using boss_moves::kBasaltRise;
using boss_moves::kLavaFissures;

constexpr EngageReaches kHeartReaches{16.0f, 26.0f};
constexpr float kSecondBeatLagSeconds = 0.28f;
// This and the two fissure counts must match the values the hazards in ankhor_effects.cpp use, or
// the spurts would rise beside the burning strips instead of on them.
constexpr float kBodyEdgePerScale = 5.0f;
constexpr std::uint32_t kFewestFissures = 2;
constexpr std::uint32_t kMostFissures = 8;
constexpr std::int32_t kHeartbeatKnocks = 3;

// Floor rather than a cast to integer, so a step up from below zero counts too: a clock just
// restarted at 0, with a pass of 0.016 s behind it, gives 0 against -1, and the heart knocks at
// once.
bool WholeSecondPassed(float now, float before) { return std::floor(now) != std::floor(before); }

// Two knocks a beat, 0.28 s apart, heard once it has woken.
void BeatTheHeart(const AttackLookFrame& look, const Vector3& heart)
{
    if (look.boss.boss.styleMarks.presence.awakeSound == 0) return;
    const float now = look.boss.boss.beatClock;
    const float before = now - look.dt;
    if (WholeSecondPassed(now, before)) Sound(look, heart, audio::kSoundOgreStep, 0.9f, 0.45f, 50.0f);
    // Shifting both times by the lag moves the crossing: at 3.29 after 3.27 the shifted 3.01 and
    // 2.99 lie in different seconds, so the second knock falls here.
    if (WholeSecondPassed(now - kSecondBeatLagSeconds, before - kSecondBeatLagSeconds)) {
        Sound(look, heart, audio::kSoundOgreStep, 0.6f, 0.55f, 40.0f);
    }
}

// Runs whatever the attack. The embers need no waking, while the drips wait for the same
// awakeSound mark that lets the heart be heard.
void ShowBody(const AttackLookFrame& look, const StylePresence& presence)
{
    const Vector3& at = look.position;
    const float sc = look.scale;
    if (presence.firstEngaged) {
        Sound(look, at, audio::kSoundDragonRoar, 0.9f, 0.4f, 100.0f);
        Emit(look, at + kLookUp, kLookUp * 4.0f, {2.0f * sc, 0.3f, 2.0f * sc}, 2.0f, 1.0f, 0.14f, 8.0f, blocks::kMagma, 24);
    }
    if (ChanceThisPass(look, 8.0f)) {
        const float a = Random(look, 0.0f, 2.0f * kPi);
        const float r = Random(look, 1.0f, 6.0f) * sc;
        Emit(look, at + HeadingOffset(r, a, 0.1f), kLookUp * 1.2f, {0.1f, 0.0f, 0.1f}, 0.4f, 0.6f, 0.1f, 2.0f,
             RandomColour(look, 0.5f, blocks::kMagma, blocks::kLimestoneBricksSlab), 1);
    }
    if (look.boss.boss.styleMarks.presence.awakeSound != 0 && ChanceThisPass(look, 5.0f)) {
        const Vector3 flank = look.side * (7.5f * sc * RandomSign(look)) + kLookUp * (Random(look, 3.0f, 8.0f) * sc);
        Emit(look, at + flank, kLookUp * -2.0f, {0.2f, 0.1f, 0.2f}, 0.3f, 0.8f, 0.12f, 12.0f,
             blocks::kLimestoneBricksSlab, 1);
    }
}

void ShowMagmaFists(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 0)) Sound(look, look.position + kLookUp * (10.0f * sc), audio::kSoundDragonRoar, 0.8f, 0.5f, 90.0f);
    if (NewStepIs(look, 1)) {
        const Vector3 fist = look.position + look.forward * (5.0f * sc);
        Sound(look, fist, audio::kSoundOgreSmash, 1.0f, 0.35f, 110.0f);
        Sound(look, fist, audio::kSoundExplosion, 0.7f, 0.5f, 90.0f);
        Emit(look, fist + kLookUp * 0.5f, kLookUp * 5.0f, {2.0f, 0.3f, 2.0f}, 3.0f, 0.9f, 0.15f, 12.0f, blocks::kMagma, 30);
        AddShakeSource(look.effects.context.creatures, look.position, 1.2f, 30.0f);
    }
    if (look.step != 1 || look.entry == nullptr || !ChanceThisPass(look, 40.0f)) return;
    // The wave's front, from the body's edge out to the entry's reach over the entry's seconds.
    const float p = std::clamp(look.boss.attackElapsed / std::max(0.3f, look.entry->seconds), 0.0f, 1.0f);
    const float edge = kBodyEdgePerScale * sc;
    // Linear from the edge outward: at scale 1 with a radius of 20, halfway through gives 5 + 15 *
    // 0.5 = 12.5 blocks. The max keeps the front moving out at least one block when the entry's
    // radius lies inside the body.
    const float r = edge + (std::max(edge + 1.0f, look.entry->radius) - edge) * p;
    // The entry's angle is the whole width of the fan in degrees, so 90 spreads the sparks up to
    // 45 to either side of its facing.
    const float a = look.boss.Yaw() + Random(look, -0.5f, 0.5f) * look.entry->angle * kRadiansPerDegree;
    Emit(look, look.position + HeadingOffset(r, a, 0.3f), kLookUp * 3.0f, {0.3f, 0.1f, 0.3f}, 1.0f, 0.6f, 0.14f, 10.0f,
         RandomColour(look, 0.5f, blocks::kMagma, blocks::kLimestoneBricksSlab), 2);
}

// The windup's three knocks grow in volume from 0.5 to 1 and in shake from 0.3 to 0.9; the blast
// of step 1 plays even without an entry.
void ShowHeartbeat(const AttackLookFrame& look, const Vector3& heart)
{
    if (look.step == 0 && look.entry != nullptr) {
        for (std::int32_t k = 0; k < kHeartbeatKnocks; ++k) {
            const float fk = static_cast<float>(k);
            // Knocks at the start, the middle and the end of the windup: a windup of 1.2 s puts
            // them at 0, 0.6 and 1.2 s. The first goes by newStep, the others by the attack clock.
            const bool due = k == 0 ? look.newStep
                                    : MomentMetThisPass(look.boss, fk * look.entry->windup * 0.5f, look.dt);
            if (!due) continue;
            Sound(look, heart, audio::kSoundOgreSmash, 0.5f + 0.25f * fk, 0.4f, 70.0f + 20.0f * fk);
            AddShakeSource(look.effects.context.creatures, look.position, 0.3f + 0.3f * fk, 24.0f);
        }
    }
    if (NewStepIs(look, 1)) {
        const float sc = look.scale;
        Sound(look, look.position, audio::kSoundExplosion, 0.8f, 0.5f, 100.0f);
        Emit(look, look.position + kLookUp * 0.3f, kLookUp * 2.0f, {3.0f * sc, 0.1f, 3.0f * sc}, 3.0f, 0.6f, 0.12f, 6.0f,
             blocks::kLimestoneBricksSlab, 24);
    }
}

void ShowLavaFissures(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundDragonRoar, 1.0f, 0.35f, 110.0f);
    if (look.step != 1 || look.entry == nullptr || !StrikePointSet(look.boss) || !ChanceThisPass(look, 30.0f)) return;
    // Lava spurting along one of the fissures.
    const std::uint32_t n = std::clamp(look.entry->count, kFewestFissures, kMostFissures);
    // A draw of exactly 1 would give n, one past the last fissure, and the remainder folds it back
    // to 0; with n = 8 a draw of 0.99 gives 7.
    const auto k = static_cast<std::uint32_t>(std::floor(Random(look, 0.0f, 1.0f) * static_cast<float>(n))) % n;
    const Vector3& strike = StrikePoint(look.boss);
    // Same formula as OpenFissures: fissure 0 points at the strike point and the rest follow at
    // equal turns, so with n = 4 fissure 1 lies 90 degrees round.
    const float a = std::atan2(strike.x - look.position.x, strike.z - look.position.z) +
                    static_cast<float>(k) * 2.0f * kPi / static_cast<float>(n);
    const float r = Random(look, kBodyEdgePerScale * look.scale, look.entry->radius);
    Emit(look, look.position + HeadingOffset(r, a, 0.2f), kLookUp * 7.0f, 0.2f, 1.5f, 0.9f, 0.14f, 12.0f,
         RandomColour(look, 0.5f, blocks::kStoneSlab, blocks::kMagma), 3);
}

}  // namespace

// Only reads the beat clock, which AnkhorHazards keeps. The heart and body play on each pass
// before the attack's look, so an attack without a case of its own still has both.
void PresentAnkhor(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    const StylePresence presence = NoteStylePresence(effects, kHeartReaches);
    const Vector3 heart = WeakPointPosition(look.boss, look.species);
    BeatTheHeart(look, heart);
    ShowBody(look, presence);
    switch (look.attack) {
    case kMagmaFists: ShowMagmaFists(look); break;
    case kHeartbeat: ShowHeartbeat(look, heart); break;
    case kBasaltRise:
        if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.4f, 80.0f);
        break;
    case kLavaFissures: ShowLavaFissures(look); break;
    default: break;
    }
}

}  // namespace game
