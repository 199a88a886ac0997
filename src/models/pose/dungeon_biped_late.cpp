// The sections of kharra, poseidon, rey_enano and thorkael.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/dungeon_biped_frame.h"
#include "models/pose/motion_math.h"

namespace dungeon_biped {

namespace {

using game::BoneId;

constexpr float kHiddenScale = 0.01f;
constexpr std::uint32_t kOrbCount = 3;
// Where the trident's hand sits on a poseidon without a right hand.
constexpr float kDefaultHandHeight = 22.0f;
constexpr float kDefaultHandDepth = 5.0f;

bool OrbAway(const BipedBossFrame& f, std::uint32_t orb)
{
    if (f.attack == 112 && f.step == 1) {
        const float leaves = 0.3f * static_cast<float>(orb - 1);
        return f.T >= leaves && f.T <= leaves + 0.9f;
    }
    return f.attack == 115 && f.step >= 1 && f.step <= 3;
}

// Her three blood orbs circle her whatever she does, and fly off when thrown.
void MoveOrbs(BipedBossFrame& f)
{
    const float angle = std::fmod(0.9f * f.c, kTwoPi);
    for (std::uint32_t j = 1; j <= kOrbCount; ++j) {
        const game::ExtraSlot slot = game::LegExtraSlot(j, false);
        const game::ModelPart* orb = FindExtraPart(f.species, slot);
        PartTransform* pose = ExtraPartSlot(f.species, slot, f.pose);
        if (orb == nullptr || pose == nullptr)
            continue;
        OrbitAboutAxis(*pose, orb->offset, angle, 1.0f);
        pose->offset.y += 1.5f * std::sin(2.1f * static_cast<float>(j) + 1.7f * f.c);
        if (OrbAway(f, j))
            SetUniformScale(*pose, kHiddenScale);
    }
}

// The trident levelled at the target at blend x: raised at 0, pointing at 1.
void TridentAim(BipedBossFrame& f, float x)
{
    const game::ModelPart* hand = f.species.FindPart(BoneId::kHandR);
    const float ay = hand != nullptr ? hand->at.y : kDefaultHandHeight;
    const float az = hand != nullptr ? hand->at.z : kDefaultHandDepth;
    const float reach = Clamp(Clamp(f.params.bossPhase, 6.0f, 40.0f) - 15.0f - az, -4.0f, 24.0f);
    RightHand(f, 1.0f, {-8.0f - 9.0f * x, 14.0f + (2.0f - ay) * x, 2.0f + (reach - 2.0f) * x},
              {2.9f * x - 0.5f, 0.0f, 0.0f});
}

void SolarTrident(BipedBossFrame& f)
{
    const float R = f.R;
    if (f.step == 0) {
        RightHand(f, 1.0f, {-8.0f * R, 14.0f * R, 2.0f * R}, {-0.5f * R, 0.0f, 0.0f});
        f.t[kBodyPitch] = -0.08f * R;
        f.t[kHeadPitch] = -0.15f * R;
        f.rate = 5.0f;
    } else if (f.step == 1) {
        TridentAim(f, R);
        f.t[kBodyPitch] = 0.1f;
        f.rate = 30.0f;
    } else if (f.step == 2) {
        TridentAim(f, 1.0f);
        f.t[kCrouch] = 1.5f;
        f.t[kBodyPitch] = 0.1f;
        f.tremble = 0.04f;
        f.rate = 20.0f;
    } else {
        TridentAim(f, 1.0f - R);
        f.t[kBodyPitch] = 0.1f * (1.0f - R);
        f.rate = 4.0f;
    }
}

void ThePose(BipedBossFrame& f)
{
    if (f.step <= 1) {
        const float v = f.step == 0 ? f.R : 1.0f;
        RightHand(f, 1.0f, {4.0f * v, 12.0f * v, -2.0f * v}, {-0.35f * v, 0.0f, 0.3f * v});
        LeftHand(f, {-4.0f * v, 8.0f * v, 8.0f * v}, -1.3f * v);
        f.t[kFootRReach] = 4.0f * v;
        f.t[kBodyPitch] = -0.1f * v;
        f.t[kBodyYaw] = 0.12f * v;
        f.t[kHeadPitch] = -0.2f * v;
        f.rate = f.step == 0 ? 8.0f : 30.0f;
    } else if (f.step == 2) {
        TridentAim(f, Smoothstep(4.0f * f.T));
        f.t[kBodyPitch] = 0.1f;
        f.rate = 30.0f;
    } else {
        TridentAim(f, 1.0f - f.R);
        f.rate = 4.0f;
    }
}

// The stamp that starts a quake or a whirl: the right foot lifted straight away in the wind-up,
// brought down with the room shaking.
void StampSteps(BipedBossFrame& f, float lift)
{
    if (f.step == 0) {
        if (PartTransform* foot = BonePartSlot(f.species, BoneId::kFootR, f.pose))
            foot->offset.y += lift * f.R;
        f.t[kBodyPitch] = -0.1f * f.R;
        f.rate = 8.0f;
    } else if (f.step == 1) {
        f.t[kCrouch] = 2.0f;
        f.tremble = 0.15f;
        f.rate = 20.0f;
    }
}

// The shots of "metralla" come every `delay` of the species' entry (at least 0.1 s, 0.3 s
// without an entry); each kicks the body back.
float ShotRecoil(const BipedBossFrame& f)
{
    const game::BossAttack* entry = SpeciesAttack(f, 122);
    const float interval = entry != nullptr ? std::max(0.1f, entry->delay) : 0.3f;
    return std::max(0.0f, 1.0f - std::fmod(f.T, interval) / (0.5f * interval));
}

// The drill's turning speed, radians per second.
float DrillSpeed(const BipedBossFrame& f)
{
    if (f.attack == 120)
        return f.step == 0 ? 26.0f * f.R + 4.0f : f.step == 1 ? 30.0f : 2.0f;
    if (f.attack == 121 && f.step <= 3)
        return 30.0f;
    return f.bored ? 0.0f : 4.0f;
}

}  // namespace

void KharraSection(BipedBossFrame& f)
{
    f.t[kBodyPitch] = -0.03f;
    if (f.bored) {
        RightHand(f, 1.0f, {-4.0f, -2.0f, 3.0f}, {0.3f, 0.0f, 0.0f});
        LeftHand(f, {5.0f, 0.0f, 3.0f}, -0.6f);
        f.t[kHeadPitch] = 0.35f;
        f.rate = 3.0f;
    } else if (f.walking) {
        RightHand(f, f.w, {0.0f, 2.0f, 1.0f}, {-0.15f, 0.0f, 0.0f});
    }
    const float R = f.R;
    switch (f.attack) {
    case 112:  // "orbes de sangre": flung one after another
        f.rate = 10.0f;
        CastForward(f, f.step == 0 ? R : 1.0f);
        break;
    case 113:  // "círculo de sangre": kneeling, a hand on the floor
        f.rate = 6.0f;
        RightHand(f, 1.0f, {0.0f, -6.0f, 4.0f}, {0.9f, 0.0f, 0.0f});
        f.t[kCrouch] = 4.0f * (f.step == 0 ? R : 1.0f);
        f.t[kBodyPitch] = 0.25f;
        break;
    case 114:  // "sacrificio": the blade raised and driven down
        BlowSteps(f, 0.2f);
        if (f.step == 1)
            f.tremble = 0.06f;
        break;
    case 115:  // "Núcleo Rojo": the core drawn out, shaking
        f.rate = 6.0f;
        ArmsUp(f, f.step == 0 ? R : 1.0f);
        f.tremble = f.step >= 1 ? 0.2f : 0.0f;
        break;
    default: break;
    }
    MoveOrbs(f);
}

void PoseidonSection(BipedBossFrame& f)
{
    const float w = f.w;
    f.t[kBodyPitch] = 0.02f * w;
    if (f.bored) {
        RightHand(f, 1.0f, {0.0f, -2.0f, 2.0f}, {0.3f, 0.0f, 0.0f});
        f.t[kCrouch] = 8.0f;
        f.t[kBodyPitch] = 0.12f;
        f.t[kHeadPitch] = 0.3f;
        f.rate = 1.5f;
    } else if (f.walking) {
        RightHand(f, w, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
        f.t[kBodyRoll] = 0.025f * std::sin(f.gait) * w;
    }
    switch (f.attack) {
    case 116: SolarTrident(f); break;
    case 117: ThePose(f); break;
    case 118:  // "rayos dorados"
        f.rate = 7.0f;
        ArmsUp(f, f.step == 0 ? f.R : 1.0f);
        break;
    case 119: StampSteps(f, 10.0f); break;  // "remolinos aplastantes"
    default: break;
    }
}

void ReyEnanoSection(BipedBossFrame& f)
{
    float& drill = f.state.bossSmooth[kBossValue1];
    drill = std::fmod(drill + DrillSpeed(f) * f.dt, kTwoPi);
    if (f.bored) {
        f.t[kCrouch] = 5.0f;
        f.t[kFootRReach] = -3.0f;
        f.t[kFootLReach] = 3.0f;
        RightHand(f, 1.0f, {-2.0f, -8.0f, 4.0f}, {0.9f, 0.0f, 0.0f});
        LeftHand(f, {2.0f, -8.0f, 4.0f}, 0.4f);
        f.t[kBodyPitch] = 0.25f;
        f.t[kHeadPitch] = 0.35f;
        f.rate = 2.0f;
    } else if (f.walking) {
        f.t[kCrouch] = 0.8f * std::fabs(std::sin(f.gait)) * f.w;
    }
    const float R = f.R;
    switch (f.attack) {
    case 120:  // "taladro": the drill levelled and thrust
        f.rate = f.step == 0 ? 8.0f : 20.0f;
        RightHand(f, 1.0f, {0.0f, 3.0f, f.step == 0 ? 4.0f * R : 8.0f}, {-1.57f, 0.0f, 0.0f});
        if (f.step >= 1)
            f.t[kBodyPitch] = 0.2f;
        break;
    case 121:  // "excavar": he digs himself into the floor and comes back up
        f.rate = 12.0f;
        RightHand(f, 1.0f, {0.0f, -4.0f, 3.0f}, {1.2f, 0.0f, 0.0f});
        if (f.step == 0)
            f.t[kCrouch] = 30.0f * R * R;
        else if (f.step <= 2)
            f.t[kCrouch] = 40.0f;
        else if (f.step == 3)
            f.t[kCrouch] = 40.0f * (1.0f - EaseIn(f, 0.35f));
        break;
    case 122:  // "metralla": the gun levelled, kicking with every shot
        f.rate = 20.0f;
        BothHands(f, 1.0f, {0.0f, 4.0f, 5.0f}, {-1.5f, 0.0f, 0.0f}, {-1.0f, 4.0f, 5.0f}, -1.5f);
        if (f.step == 1) {
            const float kick = ShotRecoil(f);
            f.t[kBodyPitch] = -0.18f - 0.06f * kick;
            f.tremble = 0.03f * kick;
        }
        break;
    case 123:  // "ondas sísmicas": the drill driven into the ground
        BlowSteps(f, 0.15f);
        if (f.step == 1)
            f.tremble = 0.15f;
        break;
    default: break;
    }
}

void ReyEnanoLayer(BipedBossFrame& f)
{
    if (PartTransform* hand = BonePartSlot(f.species, BoneId::kHandR, f.pose))
        hand->rotation.z += f.state.bossSmooth[kBossValue1];
}

void ThorkaelSection(BipedBossFrame& f)
{
    float& spin = f.state.bossSmooth[kBossValue1];
    if (f.attack == 136 && f.step == 0)
        spin = std::fmod(spin + (16.0f * f.R + 4.0f) * f.dt, kTwoPi);
    else
        spin = 0.0f;
    if (f.bored) {
        f.t[kCrouch] = 6.0f;
        f.t[kFootRReach] = 4.0f;
        f.t[kFootLReach] = -3.0f;
        RightHand(f, 1.0f, {-9.0f, -3.0f, 7.0f}, {0.12f, 0.0f, 0.0f});
        LeftHand(f, {10.0f, 1.0f, 6.0f}, 0.0f);
        f.t[kBodyPitch] = 0.2f;
        f.t[kHeadPitch] = 0.45f;
        f.rate = 2.5f;
    } else if (f.walking) {
        RightHand(f, f.w, {0.0f, 0.0f, 1.0f}, {0.08f, 0.0f, 0.0f});
    }
    switch (f.attack) {
    case 136: BlowSteps(f, 0.18f); break;  // "alabarda": spun overhead, then brought down
    case 137:  // "paso de rayo": a lunge
        f.rate = 14.0f;
        RightHand(f, 1.0f, {-2.0f, 2.0f, 6.0f}, {-1.3f, 0.0f, 0.0f});
        f.t[kBodyPitch] = 0.3f;
        f.t[kFootRReach] = 3.0f;
        f.t[kFootLReach] = -2.0f;
        break;
    case 138:  // "bobinas": lifted off his feet by the coils
        f.rate = 8.0f;
        ArmsUp(f, f.step == 0 ? f.R : 1.0f);
        if (f.step == 1 || f.step == 2) {
            f.tremble = 0.1f;
            for (BoneId bone : {BoneId::kFootR, BoneId::kFootL})
                if (PartTransform* foot = BonePartSlot(f.species, bone, f.pose))
                    foot->offset.y += 4.0f;
        }
        break;
    case 139: ThrowOverarm(f); break;  // "jabalinas de plasma"
    default: break;
    }
}

void ThorkaelLayer(BipedBossFrame& f)
{
    if (PartTransform* hand = BonePartSlot(f.species, BoneId::kHandR, f.pose))
        hand->rotation.y += f.state.bossSmooth[kBossValue1];
    float& sway = f.state.bossSmooth[kBossValue2];
    const bool coils = f.attack == 138 && (f.step == 1 || f.step == 2);
    const float target = 0.4f * f.w + 0.15f + (coils ? 0.5f : 0.0f);
    sway += (target - sway) * (1.0f - std::exp(-4.0f * f.dt));
    if (PartTransform* tail = BonePartSlot(f.species, BoneId::kTail, f.pose))
        tail->rotation.x += 0.05f * std::sin(2.3f * f.c) * (f.w + 0.4f) + sway;
}

}  // namespace dungeon_biped
