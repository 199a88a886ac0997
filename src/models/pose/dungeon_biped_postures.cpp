/*
 * Turns a progress or strength value into hand, head, body and foot targets that the boss sections
 * share. BlowSteps chains raising, striking and settling by the frame's step and picks a rate for
 * each, while ThrowOverarm does the same for a throw. OrbitAboutAxis stands apart: it adds
 * straight to a part's slot.
 */
#include <cmath>

#include "models/pose/dungeon_biped_frame.h"

namespace dungeon_biped {

void RaiseWeapon(BipedBossFrame& f, float v)
{
    RightHand(f, 1.0f, {0.0f, 8.0f * v, v}, {-2.6f * v, 0.0f, 0.0f});
    f.t[kHeadPitch] = -0.2f * v;
    f.t[kBodyPitch] = -0.1f * v;
}

// At e = 0 the hand matches RaiseWeapon at v = 1, and at e = 1 it matches SettleBack at v = 1, {0,
// -2, 5} with pitch -0.4, so the three must be changed together.
void SwingDown(BipedBossFrame& f, float e)
{
    RightHand(f, 1.0f, {0.0f, 8.0f - 10.0f * e, 1.0f + 4.0f * e}, {2.2f * e - 2.6f, 0.0f, 0.0f});
    f.t[kBodyPitch] = 0.25f * e;
    f.t[kCrouch] = 2.0f * e;
    f.t[kFootRReach] = 1.5f * e;
}

void SettleBack(BipedBossFrame& f, float v)
{
    RightHand(f, v, {0.0f, -2.0f, 5.0f}, {-0.4f, 0.0f, 0.0f});
    f.t[kBodyPitch] = 0.25f * v;
    f.t[kCrouch] = 2.0f * v;
}

void CastForward(BipedBossFrame& f, float v)
{
    LeftHand(f, {v, 6.0f * v, 5.0f * v}, -1.4f * v);
    f.t[kHeadPitch] = -0.15f * v;
    f.t[kBodyPitch] = 0.08f * v;
}

void ArmsUp(BipedBossFrame& f, float v)
{
    BothHands(f, 1.0f, {2.0f * v, 12.0f * v, 0.0f}, {-2.8f * v, 0.0f, 0.0f}, {-2.0f * v, 12.0f * v, 0.0f},
              -2.8f * v);
    f.t[kHeadPitch] = -0.3f * v;
    f.t[kBodyPitch] = -0.08f * v;
}

void BlowSteps(BipedBossFrame& f, float blowSeconds)
{
    if (f.step == 0) {
        f.rate = 7.0f;
        RaiseWeapon(f, f.R);
    } else if (f.step == 1) {
        f.rate = 30.0f;
        SwingDown(f, EaseIn(f, blowSeconds));
    } else {
        f.rate = 5.0f;
        SettleBack(f, 1.0f - f.R);
    }
}

void ThrowOverarm(BipedBossFrame& f)
{
    if (f.step == 0) {
        const float R = f.R;
        f.rate = 8.0f;
        RightHand(f, 1.0f, {-1.0f, 7.0f * R, -2.0f * R}, {-2.4f * R, 0.0f, 0.3f * R});
        f.t[kBodyYaw] = 0.3f * R;
        return;
    }
    // Any step after 0 throws, starting from the wind-up's final hand position.
    const float e = EaseIn(f, 0.2f);
    f.rate = 25.0f;
    RightHand(f, 1.0f, {-1.0f, 7.0f - 6.0f * e, 4.0f * e - 2.0f}, {1.8f * e - 2.4f, 0.0f, 0.3f});
    f.t[kBodyYaw] = 0.3f - 0.6f * e;
    f.t[kFootRReach] = 1.5f * e;
}

// Adds the difference between the turned joint offset and the original, so angle 0 moves nothing.
// With offset x = 10, z = 0 and a quarter turn, the joint lands at x = 0, z = -10.
void OrbitAboutAxis(PartTransform& slot, const Vector3& jointOffset, float angle, float weight)
{
    const float ox = jointOffset.x;
    const float oz = jointOffset.z;
    slot.offset.x += (oz * std::sin(angle) + ox * std::cos(angle) - ox) * weight;
    slot.offset.z += (oz * std::cos(angle) - ox * std::sin(angle) - oz) * weight;
}

}  // namespace dungeon_biped
