// How the kraken looks and sounds near the local player: the bubbles rising round its body,
// its awakening wail, and each attack's sounds and bursts: the foresight's mark and slam, the
// four origins striking their quarters in turn, the tentacles' roar and the plasma jets.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kForesight;
using boss_moves::kFourOrigins;
using boss_moves::kEightTentacles;
using boss_moves::kPlasmaWater;

// Presents the kraken from one measured frame per pass: the body's bubbles and first wail come
// first, then the look of the running attack. Most cues fire only on the pass where a step begins,
// while the plasma jets follow moments counted within their step. The jets also depend on a
// visibility mask in the boss record, which must be filled before their step starts. Bursts aimed
// at the target are drawn only once a strike point is set.
constexpr EngageReaches kAbyssReaches{20.0f, 30.0f};
// Must agree with the limit used by FindVisibleJets, as bit i of the mask stands for jet i.
constexpr std::uint32_t kMostJets = 16;
constexpr std::int32_t kOriginBursts = 24;

// Magma, ice, storm and void, in the order the origins strike.
struct OriginLook {
    std::uint16_t sound = 0;
    BlockId colour = 0;
};
// Indexed by step minus 2, so reordering the rows changes which origin strikes in which quarter.
constexpr std::array<OriginLook, 4> kOrigins{{{audio::kSoundExplosion, blocks::kMagma},
                                               {audio::kSoundBlockBreak, blocks::kCoralPinkPlaced},
                                               {audio::kSoundThunder, blocks::kBubbleCoralPlaced},
                                               {audio::kSoundGhostWail, blocks::kLimestoneBricksStairs}}};

void ShowBody(const AttackLookFrame& look, const StylePresence& presence)
{
    const float sc = look.scale;
    if (ChanceThisPass(look, 6.0f)) {
        // Bubbles start 2 to 10 up and up to 5 to either side, all times scale: at scale 2 that is
        // 4 to 20 up and 10 sideways.
        const Vector3 bubble = look.position + kLookUp * (Random(look, 2.0f, 10.0f) * sc) +
                               look.side * (Random(look, -5.0f, 5.0f) * sc);
        Emit(look, bubble, kLookUp * 2.0f, 0.1f, 0.2f, 1.5f, 0.12f, -1.0f, blocks::kCoralCyanPlaced, 1);
    }
    // Bubbles rise whether or not a fight is on; the wail and the dust below belong to the first
    // engagement alone.
    if (!presence.firstEngaged) return;
    Sound(look, look.position, audio::kSoundGhostWail, 1.0f, 0.3f, 120.0f);
    Emit(look, look.position + kLookUp * 0.5f, kLookUp * 3.0f, {4.0f * sc, 0.3f, 4.0f * sc}, 2.0f, 1.2f, 0.16f, 4.0f,
         DustUnder(look, look.position), 24);
}

void ShowForesight(const AttackLookFrame& look)
{
    // Both cues are single events, the mark at step 0 and the slam at step 1, and both need the
    // strike point.
    if (!look.newStep || !StrikePointSet(look.boss)) return;
    const Vector3& strike = StrikePoint(look.boss);
    if (look.step == 0) Sound(look, strike, audio::kSoundSpellCharge, 0.8f, 0.7f, 80.0f);
    if (look.step != 1) return;
    Sound(look, strike, audio::kSoundOgreSmash, 1.0f, 0.4f, 100.0f);
    // The ground colour is looked up from a point raised above the strike point, not from the
    // strike point itself.
    Emit(look, strike + kLookUp * 0.3f, kLookUp * 3.0f, {1.0f, 0.2f, 1.0f}, 2.5f, 1.0f, 0.14f, 6.0f,
         DustUnder(look, strike + kLookUp), 20);
    AddShakeSource(look.effects.context.creatures, strike, 0.8f, 24.0f);
}

// Steps 2 to 5 each strike one quarter round the line to the strike point.
void StrikeOriginQuarter(const AttackLookFrame& look)
{
    // The caller lets through steps 2 to 5 only, giving k from 0 to 3. A smaller step would wrap
    // round to a huge index into kOrigins, and the entry is read below without a test.
    const std::size_t k = static_cast<std::size_t>(look.step) - 2;
    const Vector3& strike = StrikePoint(look.boss);
    const float reach = look.entry->radius;
    // The first quarter is centred on the strike point and each later one a quarter turn on. A
    // target straight along +z gives centres at 0, 90, 180 and 270 degrees.
    const float a = std::atan2(strike.x - look.position.x, strike.z - look.position.z) + static_cast<float>(k) * kPi * 0.5f;
    Sound(look, look.position + HeadingOffset(reach * 0.5f, a, 0.0f), kOrigins[k].sound, 1.0f, 0.6f, 110.0f);
    for (std::int32_t i = 0; i < kOriginBursts; ++i) {
        // 0.78 is just under an eighth of a turn (0.785), so neighbouring quarters nearly meet
        // without overlapping.
        const float burstAngle = a + Random(look, -0.78f, 0.78f);
        const float r = Random(look, 3.0f, reach);
        // The burst is spread round the kraken in x and z but takes its height from the strike
        // point, so it shows at the target's level even when the body is higher or lower.
        const Vector3 at{look.position.x + r * std::sin(burstAngle), strike.y + 0.3f,
                         look.position.z + r * std::cos(burstAngle)};
        Emit(look, at, kLookUp * 4.0f, 0.3f, 1.5f, 0.8f, 0.14f, 4.0f, kOrigins[k].colour, 2);
    }
}

void ShowFourOrigins(const AttackLookFrame& look)
{
    if (!look.newStep) return;
    if (look.step >= 1 && look.step <= 4) {
        // The charge climbs through steps 1 to 4, at pitch 0.65, 0.8, 0.95 and 1.1, each one
        // announcing the strike of the next step.
        Sound(look, look.position, audio::kSoundSpellCharge, 0.8f, 0.5f + 0.15f * static_cast<float>(look.step), 90.0f);
    }
    // Steps 2 to 4 both strike and charge, while step 5 only strikes.
    if (look.step >= 2 && look.step <= 5 && look.entry != nullptr && StrikePointSet(look.boss)) StrikeOriginQuarter(look);
}

// Each jet the strike point can see boils up at its moment.
void ShowPlasmaWater(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 0.4f, 120.0f);
    if (look.step != 1 || look.entry == nullptr || !StrikePointSet(look.boss)) return;
    const std::uint32_t n = std::clamp(look.entry->count, 1u, kMostJets);
    // The floors keep the jets apart when the entry holds zeros: the first comes at 0.3 seconds
    // and the rest 0.2 apart.
    const float interval = std::max(0.2f, look.entry->seconds);
    const float first = std::max(0.3f, look.entry->delay);
    // On a joined client KrakenHazards fills this mask as step 0 begins, so it is ready when step
    // 1 reads it.
    const std::uint32_t visible = look.boss.boss.seaScripts.openColumns;
    for (std::uint32_t i = 0; i < n; ++i) {
        // A hidden jet is skipped but keeps its turn: with jet 1 masked out, jet 2 still waits two
        // intervals.
        if ((visible & (1u << i)) == 0) continue;
        // Jet i boils at first + i × interval, so a delay of 1 and an interval of 0.5 give 1.0,
        // 1.5 and 2.0 seconds.
        if (!MomentMetThisPass(look.boss, interval * static_cast<float>(i) + first, look.dt)) continue;
        // The same spiral call as in the visibility scan, index for index, but without the lift to
        // eye height.
        const Vector3 jet = creatures::SpiralPoint(StrikePoint(look.boss), look.boss.Yaw(), static_cast<std::int32_t>(i));
        Sound(look, jet, audio::kSoundExplosion, 0.6f, 0.9f, 70.0f);
        Emit(look, jet + kLookUp * 0.5f, kLookUp * 8.0f, {0.4f, 0.2f, 0.4f}, 2.0f, 0.8f, 0.16f, 0.0f,
             RandomColour(look, 0.5f, blocks::kCobblestoneSlab, blocks::kFire), 12);
    }
}

}  // namespace

void PresentKraken(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    const StylePresence presence = NoteStylePresence(effects, kAbyssReaches);
    ShowBody(look, presence);
    switch (look.attack) {
    case kForesight: ShowForesight(look); break;
    case kFourOrigins: ShowFourOrigins(look); break;
    // Two sounds are all this attack has here, both from the body, so it needs neither strike
    // point nor entry.
    case kEightTentacles:
        if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundBeastRoar, 0.8f, 0.4f, 100.0f);
        if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 0.6f, 110.0f);
        break;
    case kPlasmaWater: ShowPlasmaWater(look); break;
    default: break;
    }
}

}  // namespace game
