// One frame of the biped dungeon bosses' animator: the 21 pose targets and the frame's extra
// motions that each boss's section chooses, with what the frame measured once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

namespace dungeon_biped {

// The targets, in the order their smoothed copies sit at the start of bossSmooth.
enum Target : std::size_t {
    kBodyPitch,
    kBodyYaw,
    kBodyRoll,
    kCrouch,
    kHeadPitch,
    kHeadYaw,
    kHandRWeight,
    kHandRX,
    kHandRY,
    kHandRZ,
    kHandRRotX,
    kHandRRotY,
    kHandRRotZ,
    kHandLX,
    kHandLY,
    kHandLZ,
    kHandLPitch,
    kFootRReach,
    kFootLReach,
    kTailYaw,
    kCollapse,
    kTargetCount,
};
// After the smoothed targets: two values whose meaning is the boss's, then the idle clock.
inline constexpr std::size_t kBossValue1 = kTargetCount;
inline constexpr std::size_t kBossValue2 = kTargetCount + 1;
inline constexpr std::size_t kIdleClock = kTargetCount + 2;
static_assert(kIdleClock < kBossSmoothCount);

inline constexpr float kNoCircle = -1.0f;

struct BipedBossFrame {
    const game::CreatureSpecies& species;
    const PoseParams& params;
    PoseState& state;
    ModelPose& pose;
    float dt = 0.0f;
    // Measured once.
    std::uint8_t attack = 0;
    std::uint8_t step = 0;
    float T = 0.0f;  // seconds into the step
    float D = 0.0f;  // the step's length
    float R = 0.0f;  // eased progress of the step
    float c = 0.0f;  // the pose clock
    float w = 0.0f;  // how much the boss walks
    float gait = 0.0f;
    bool bored = false;
    bool walking = false;
    // Chosen by the boss's section.
    std::array<float, kTargetCount> t{};
    float rate = 9.0f;
    float tremble = 0.0f;
    float bob = 0.0f;
    float bodySpin = 0.0f;
    float handSpin = 0.0f;
    float circle = kNoCircle;  // left-hand circle angle, kNoCircle for none
    float headNod = 0.0f;      // added to the head's pitch right after it is laid
};

// Right hand pulled toward a pose by a weight.
void RightHand(BipedBossFrame& f, float weight, const Vector3& offset, const Vector3& rotation);
// Left hand moved by an offset and pitched.
void LeftHand(BipedBossFrame& f, const Vector3& offset, float pitch);
// Both hands: the right hand's weight, offset and rotation, then the left hand's offset and pitch.
void BothHands(BipedBossFrame& f, float weight, const Vector3& rightOffset, const Vector3& rightRotation,
               const Vector3& leftOffset, float leftPitch);
// Smoothstep of the step's time over a span.
float EaseIn(const BipedBossFrame& f, float seconds);
// The species' entry for the attack kind, or null.
const game::BossAttack* SpeciesAttack(const BipedBossFrame& f, std::uint8_t kind);

// One boss's section: the rest pose, then the row of its attack and step. Some also move parts
// straight away.
using BossSection = void (*)(BipedBossFrame& f);
void TorvaldSection(BipedBossFrame& f);
void VanDerMeerSection(BipedBossFrame& f);
void GolemSupervisorSection(BipedBossFrame& f);
void GeneralSection(BipedBossFrame& f);
void MorkathSection(BipedBossFrame& f);
void AkhenSunSection(BipedBossFrame& f);
void VulcanusSection(BipedBossFrame& f);
void MorriganSection(BipedBossFrame& f);
void CarillonSection(BipedBossFrame& f);
void KharraSection(BipedBossFrame& f);
void PoseidonSection(BipedBossFrame& f);
void ReyEnanoSection(BipedBossFrame& f);
void ThorkaelSection(BipedBossFrame& f);
void GolemOrigenSection(BipedBossFrame& f);
void DemiurgoSection(BipedBossFrame& f);

// The layers that run after the record is laid on and the collapse is done.
void AkhenSunLayer(BipedBossFrame& f);
void ReyEnanoLayer(BipedBossFrame& f);
void ThorkaelLayer(BipedBossFrame& f);
void GolemOrigenLayer(BipedBossFrame& f);
void DemiurgoLayer(BipedBossFrame& f);

}  // namespace dungeon_biped

namespace dungeon_biped {

// Postures several bosses share, each at a weight v (0 rest, 1 full).
// The right hand's weapon raised overhead.
void RaiseWeapon(BipedBossFrame& f, float v);
// The raised weapon brought down in front; e runs 0..1 over the blow.
void SwingDown(BipedBossFrame& f, float e);
// Bent over the blow's end, easing back as v falls.
void SettleBack(BipedBossFrame& f, float v);
// The left hand thrust forward, casting.
void CastForward(BipedBossFrame& f, float v);
// Both hands raised high, calling something down.
void ArmsUp(BipedBossFrame& f, float v);
// A blow with the weapon: raised in step 0, brought down over `blowSeconds` in step 1, settled
// after.
void BlowSteps(BipedBossFrame& f, float blowSeconds);
// Something thrown overarm: drawn back in step 0, let go over 0.2 s in the later steps.
void ThrowOverarm(BipedBossFrame& f);
// The moving part circled about the boss's vertical axis by an angle, from its joint offset.
void OrbitAboutAxis(PartTransform& slot, const Vector3& jointOffset, float angle, float weight);

}  // namespace dungeon_biped
