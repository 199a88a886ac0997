// The sections of morkath, akhen_sun, vulcanus, morrigan and carillon.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/vector_math.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/dungeon_biped_frame.h"
#include "models/pose/motion_math.h"

namespace dungeon_biped {

namespace {

using game::BoneId;

constexpr float kHiddenScale = 0.01f;
constexpr std::uint32_t kCrowCount = 4;

// The three steps of a spell: gathered, released, eased off.
void CastSteps(BipedBossFrame& f)
{
    if (f.step == 0) {
        f.rate = 8.0f;
        CastForward(f, f.R);
    } else if (f.step == 1) {
        f.rate = 14.0f;
        CastForward(f, 1.0f);
    } else {
        f.rate = 5.0f;
        CastForward(f, 1.0f - f.R);
    }
}

// Both arms raised over the wind-up and held while the attack lasts.
void CallDown(BipedBossFrame& f, float holdTremble)
{
    f.rate = f.step == 0 ? 6.0f : 8.0f;
    ArmsUp(f, f.step == 0 ? f.R : 1.0f);
    if (f.step >= 1)
        f.tremble = holdTremble;
}

// The height of the hammer in one beat of the anvil: up over 70 % of the beat, down over the
// rest; every third beat goes higher.
float AnvilHeight(float seconds)
{
    constexpr float kBeat = 0.5f;
    const int beat = static_cast<int>(seconds / kBeat);
    const float p = std::fmod(seconds, kBeat) / kBeat;
    const float top = beat % 3 == 2 ? 12.0f : 7.0f;
    return p < 0.7f ? top * Smoothstep(p / 0.7f) : top * (1.0f - Smoothstep((p - 0.7f) / 0.3f));
}

void LiftRightFoot(BipedBossFrame& f, float height)
{
    if (PartTransform* foot = BonePartSlot(f.species, BoneId::kFootR, f.pose))
        foot->offset.y += height;
}

// How many crows fly off in attack 97: the entry's count clamped to 1..4 (0 counts as 1), all
// four without an entry.
std::uint32_t CrowsSent(const BipedBossFrame& f)
{
    const game::BossAttack* entry = SpeciesAttack(f, 97);
    if (entry == nullptr)
        return kCrowCount;
    return std::clamp<std::uint32_t>(entry->count, 1, kCrowCount);
}

bool CrowAway(const BipedBossFrame& f, std::uint32_t crow)
{
    if (f.attack == 97 && f.step == 1 && crow <= CrowsSent(f)) {
        const float leaves = 0.35f * static_cast<float>(crow - 1);
        return f.T >= leaves && f.T <= leaves + 0.95f;
    }
    if (f.attack == 99)
        return f.step == 1 || (f.step == 0 && f.T > 0.5f * f.D);
    return false;
}

// The crows circle her while she hovers; the first one comes to her left hand while she sits.
void MoveCrows(BipedBossFrame& f)
{
    const float u1 = f.state.bossSmooth[kBossValue1];
    const float u2 = f.state.bossSmooth[kBossValue2];
    const float free = 1.0f - u2;
    const game::ModelPart* hand = f.species.FindPart(BoneId::kHandL);
    for (std::uint32_t i = 1; i <= kCrowCount; ++i) {
        const game::ExtraSlot slot = game::LegExtraSlot(i, false);
        const game::ModelPart* crow = FindExtraPart(f.species, slot);
        PartTransform* pose = ExtraPartSlot(f.species, slot, f.pose);
        if (crow == nullptr || pose == nullptr)
            continue;
        const float n = static_cast<float>(i);
        OrbitAboutAxis(*pose, crow->offset, u1, free);
        pose->offset.y += 1.2f * std::sin(3.0f * f.c + n) * free;
        pose->rotation.y += (u1 + 1.5708f) * free;
        pose->rotation.z += 0.3f * std::sin(1.3f * n + 15.0f * f.c) * free;
        if (i == 1 && u2 > 0.01f && hand != nullptr) {
            const Vector3 toHand{hand->at.x - crow->at.x, hand->at.y + 2.0f - crow->at.y,
                                 hand->at.z + 4.0f - crow->at.z};
            pose->offset = pose->offset + toHand * u2;
        }
        if (CrowAway(f, i))
            SetUniformScale(*pose, kHiddenScale);
    }
}

// The cape flutters; her feet dangle, the walk's swing reduced to a quarter.
void CapeAndFeet(BipedBossFrame& f)
{
    const float u2 = f.state.bossSmooth[kBossValue2];
    if (PartTransform* cape = ExtraPartSlot(f.species, game::LegExtraSlot(0, true), f.pose)) {
        cape->rotation.x -= 0.07f * std::sin(3.1f * f.c) + 0.35f * f.w + 0.1f - 0.08f * u2;
        cape->rotation.z += 0.05f * std::sin(2.3f * f.c);
    }
    for (BoneId bone : {BoneId::kFootR, BoneId::kFootL}) {
        if (PartTransform* foot = BonePartSlot(f.species, bone, f.pose)) {
            foot->offset = foot->offset * 0.25f;
            foot->rotation = foot->rotation * 0.25f;
        }
    }
}

}  // namespace

void MorkathSection(BipedBossFrame& f)
{
    const float c = f.c;
    const float w = f.w;
    f.t[kHeadPitch] = -0.25f;
    f.t[kBodyPitch] = 0.3f + 0.1f * w;
    if (f.bored) {
        RightHand(f, 1.0f, {1.5f * std::cos(2.2f * c) - 1.0f, 1.0f, 1.5f * std::sin(2.2f * c) + 3.5f},
                  {0.0f, 0.0f, 0.0f});
        LeftHand(f, {1.0f, 1.0f, 2.0f}, 0.0f);
        f.t[kHeadPitch] = 0.35f;
        f.rate = 5.0f;
    } else if (f.walking) {
        const float lift = std::fabs(std::sin(f.gait));
        RightHand(f, w, {0.0f, 1.0f + 2.0f * lift, 3.0f}, {0.3f - 0.4f * lift, 0.0f, 0.0f});
    }
    switch (f.attack) {
    case 44:  // "la guardia": arms crossed before him
        f.rate = 7.0f;
        BothHands(f, 1.0f, {2.0f, 4.0f, 4.0f}, {-1.4f, 0.0f, 0.6f}, {-2.0f, 4.0f, 4.0f}, -1.4f);
        f.t[kHeadPitch] = -0.1f;
        break;
    case 69: CastSteps(f); break;  // "orbes de veneno"
    case 70:                       // "manos de barro": both hands into the mud
        f.rate = f.step == 0 ? 6.0f : 12.0f;
        BothHands(f, 1.0f, {0.0f, -6.0f * f.R, 4.0f}, {0.8f, 0.0f, 0.0f}, {0.0f, -6.0f * f.R, 4.0f}, 0.8f);
        f.t[kCrouch] = 3.0f * (f.step == 0 ? f.R : 1.0f);
        f.t[kBodyPitch] = 0.45f;
        break;
    case 71: CallDown(f, 0.08f); break;  // "nube de azufre"
    case 72:                             // "drenar la vida": the left hand shakes as it draws
        f.rate = 10.0f;
        CastForward(f, f.step == 0 ? f.R : 1.0f);
        if (f.step >= 1) {
            f.t[kHandLX] += 0.6f * std::sin(23.0f * f.T);
            f.t[kHandLY] += 0.6f * std::sin(17.0f * f.T);
        }
        break;
    default: break;
    }
}

void AkhenSunSection(BipedBossFrame& f)
{
    const float w = f.w;
    f.t[kBodyPitch] = -0.06f;
    f.t[kHeadPitch] = -0.08f;
    if (f.walking) {
        LeftHand(f, {0.5f * w, 7.0f * w, 1.5f * w}, -0.3f * w);
    } else if (f.bored) {
        LeftHand(f, {0.5f, 2.0f, 2.0f}, -0.1f);
        f.rate = 4.0f;
    }
    // Lying in the sarcophagus while he wakes, standing up as the awakening ends.
    float& lying = f.state.bossSmooth[kBossValue1];
    const bool waking = f.attack == 28 && f.step <= 1;
    const float target = waking ? 1.0f : 0.0f;
    const float rate = waking ? 20.0f : f.attack == 28 && f.step == 2 ? 2.5f : 8.0f;
    lying = ExpApproach(lying, target, rate, f.dt);
    switch (f.attack) {
    case 73: BlowSteps(f, 0.2f); break;  // "khopesh"
    case 74:                             // "rayo de sol": the beam swept across the room
        f.rate = 8.0f;
        ArmsUp(f, 0.6f);
        if (f.step == 0)
            f.bodySpin = -0.47f * f.R;
        else if (f.step == 1)
            f.bodySpin = 0.47f * (2.0f * f.R - 1.0f);
        else
            f.bodySpin = 0.47f * (1.0f - f.R);
        break;
    case 75: CastSteps(f); break;         // "vendas"
    case 76: CallDown(f, 0.1f); break;    // "tormenta de arena"
    case 77:                              // "escarabajos": a hand to the floor, calling them up
        f.rate = 8.0f;
        RightHand(f, 1.0f, {0.0f, -5.0f, 4.0f}, {0.9f, 0.0f, 0.0f});
        f.t[kCrouch] = 3.0f * (f.step == 0 ? f.R : 1.0f);
        f.t[kBodyPitch] = 0.3f;
        break;
    default: break;
    }
}

void AkhenSunLayer(BipedBossFrame& f)
{
    const float lying = f.state.bossSmooth[kBossValue1];
    if (lying > 0.001f) {
        f.pose.bodyPitch = -1.5f * lying;
        f.pose.pivotHeight = 2.0f;
    }
}

void VulcanusSection(BipedBossFrame& f)
{
    const float w = f.w;
    f.t[kBodyPitch] = 0.04f * w;
    if (f.bored) {
        RightHand(f, 1.0f, {0.0f, -3.0f, 2.0f}, {0.5f, 0.0f, 0.0f});
        f.t[kHeadPitch] = 0.18f;
        f.rate = 3.0f;
    } else if (f.walking) {
        RightHand(f, w, {0.0f, -1.0f, 1.5f}, {0.25f, 0.0f, 0.0f});
    }
    const float R = f.R;
    switch (f.attack) {
    case 91: BlowSteps(f, 0.15f); break;  // "martillazo"
    case 92:                              // "el yunque": hammering in beats
        if (f.step == 2) {
            const float y = AnvilHeight(f.T);
            f.rate = 25.0f;
            RightHand(f, 1.0f, {0.0f, y, 4.0f}, {-2.4f * y / 12.0f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.2f;
            f.t[kCrouch] = 1.0f;
        } else {
            BlowSteps(f, 0.15f);
        }
        break;
    case 93:  // "vapor de las tuberías": he turns to the pipes and opens the valve
        f.rate = 8.0f;
        LeftHand(f, {2.0f, 5.0f * (f.step == 0 ? R : 1.0f), 3.0f}, -1.2f);
        f.t[kHeadYaw] = -0.6f;
        break;
    case 94:  // "columnas de basalto": the stamp that raises the columns
        if (f.step == 0) {
            LiftRightFoot(f, 8.0f * R);
            f.rate = 8.0f;
            f.t[kBodyPitch] = -0.1f * R;
        } else if (f.step == 1) {
            f.rate = 20.0f;
            f.t[kCrouch] = 2.0f;
            f.tremble = 0.12f;
        }
        break;
    case 95: CallDown(f, 0.1f); break;  // "la sala en lava"
    default: break;
    }
}

void MorriganSection(BipedBossFrame& f)
{
    float& orbit = f.state.bossSmooth[kBossValue1];
    float& seated = f.state.bossSmooth[kBossValue2];
    seated = ExpApproach(seated, f.bored ? 1.0f : 0.0f, 2.5f, f.dt);
    f.bob = 0.35f * std::sin(2.2f * f.c) * (1.0f - seated);
    orbit = std::fmod(orbit + (0.9f * f.w + 1.1f) * (1.0f - seated) * f.dt, kTwoPi);
    if (f.bored) {
        f.t[kCrouch] = 5.0f;
        f.t[kFootRReach] = 3.0f;
        f.t[kFootLReach] = 3.0f;
        LeftHand(f, {1.0f, 2.0f, 4.0f}, -1.3f);
        RightHand(f, 1.0f, {1.0f, -1.0f, 1.0f}, {0.4f, 0.0f, 0.0f});
    }
    switch (f.attack) {
    case 96:  // "baile de la guadaña": the scythe out and a full turn
        f.rate = 10.0f;
        RightHand(f, 1.0f, {-4.0f, 2.0f, 4.0f}, {-1.2f, 0.0f, -1.2f});
        if (f.step == 1)
            f.bodySpin = kTwoPi * f.R;
        break;
    case 97: CastSteps(f); break;       // "cuervos"
    case 98:                            // "marca de sangre": pointing at her victim
        f.rate = 9.0f;
        CastForward(f, f.step == 0 ? f.R : 1.0f);
        f.t[kHeadPitch] = -0.2f;
        break;
    case 99: CallDown(f, 0.05f); break;  // "bandada"
    default: break;
    }
    MoveCrows(f);
    CapeAndFeet(f);
}

void CarillonSection(BipedBossFrame& f)
{
    const float v = f.params.bossPhase;
    const float beat = v >= 2.0f ? 0.5f : 2.0f / 3.0f;
    const float swing = std::numbers::pi_v<float> * std::fmod(std::max(v, 0.0f), 2.0f);
    float amplitude = 0.0f;
    f.t[kBodyPitch] = 0.03f * f.w;
    if (f.bored) {
        RightHand(f, 1.0f, {0.0f, -1.0f, 1.0f}, {0.15f, 0.0f, 0.0f});
        f.t[kHeadPitch] = 0.06f;
        amplitude = 0.12f;
        f.rate = 3.0f;
    } else {
        amplitude = v >= 2.0f ? 0.16f : 0.24f;
        f.t[kBodyRoll] = (v >= 2.0f ? 0.025f : 0.04f) * std::cos(swing);
        if (f.walking)
            RightHand(f, f.w, {0.0f, 0.0f, 1.0f}, {0.2f + 0.12f * std::cos(swing), 0.0f, 0.0f});
        f.rate = 12.0f;
    }
    // Every strike rings the clapper, and the ringing dies away.
    float& ring = f.state.bossSmooth[kBossValue1];
    ring = ExpApproach(ring, 0.0f, 0.6f, f.dt);
    if (f.attack == 108) {
        BlowSteps(f, 0.15f);
        if (f.step == 1 && f.T < 0.15f)
            ring = 1.0f;
    } else if (f.attack == 110) {
        f.rate = 12.0f;
        ArmsUp(f, f.step == 0 ? f.R : 0.5f + 0.5f * std::fabs(std::sin(std::numbers::pi_v<float> * f.T / beat)));
        const int n = static_cast<int>(f.T / beat);
        if (f.step >= 1 && n % 2 == 0 && std::fmod(f.T, beat) < 0.15f)
            ring = 1.0f;
    } else if (f.attack == 109) {  // "báculo de amatista"
        CastSteps(f);
    }
    if (PartTransform* clapper = BonePartSlot(f.species, BoneId::kTail, f.pose)) {
        float z = 0.06f * ring * std::sin(41.0f * f.c) + std::cos(swing - 0.7f) * amplitude;
        if (f.attack == 6)
            z += 0.35f * std::sin(2.3f * f.T + 1.0f) * std::sin(7.3f * f.T);
        clapper->rotation.z += z;
        clapper->rotation.x += 0.2f * ring * std::sin(9.0f * f.c);
    }
}

}  // namespace dungeon_biped
