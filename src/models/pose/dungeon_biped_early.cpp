// The early dungeon bosses' sections: torvald, van_der_meer, golem_supervisor and the general
// one griknash shares with every set not given its own.
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/dungeon_biped_frame.h"
#include "models/pose/motion_math.h"

namespace dungeon_biped {

namespace {

// Attack 1 "zarpazo", 2 "doble zarpazo", 3 "embestida", 44 "la guardia", 45 "desarmarse".
void TorvaldAttack(BipedBossFrame& f)
{
    const float R = f.R;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 1:
    case 2:
        // Steps 0 and 2 wind up, 1 and 3 strike, and any later step holds the follow-through, so
        // both attacks share these rows. Scaling by R makes the wind-up grow from no offset at R =
        // 0 to the full one at R = 1.
        if (s == 0 || s == 2) {
            f.rate = 10.0f;
            RightHand(f, 1.0f, {-2.0f * R, 5.0f * R, -1.5f * R}, {-2.3f * R, 0.4f * R, 0.3f * R});
            f.t[kBodyYaw] = 0.35f * R;
            f.t[kFootRReach] = -1.5f * R;
            f.t[kHeadYaw] = -0.2f * R;
        } else if (s == 1 || s == 3) {
            const float e = EaseIn(f, 0.2f);
            f.rate = 30.0f;
            // As e runs 0 to 1 the hand goes from {-3, 2, 3} to {-6, -1, 3} and its X rotation
            // from -1 to 0.9.
            RightHand(f, 1.0f, {-3.0f - 3.0f * e, 2.0f - 3.0f * e, 3.0f}, {1.9f * e - 1.0f, -0.6f * e, -0.6f});
            f.t[kBodyPitch] = 0.15f;
            f.t[kBodyYaw] = -0.4f * e;
            f.t[kFootRReach] = 1.5f;
        } else {
            f.rate = 6.0f;
            // The rotation is exactly the one the blow ends with at e = 1, so the weapon keeps its
            // angle while the hand sinks and draws back by one unit.
            RightHand(f, 1.0f, {-6.0f, -2.0f, 2.0f}, {0.9f, -0.6f, -0.6f});
            f.t[kBodyYaw] = -0.35f;
            f.t[kBodyPitch] = 0.12f;
            f.t[kFootRReach] = 1.5f;
        }
        break;
    case 3:
        if (s == 0) {
            f.rate = 8.0f;
            RightHand(f, 1.0f, {-3.5f * R, 7.0f * R, R}, {-1.57f * R, 0.0f, 0.0f});
            f.t[kHeadPitch] = -0.25f * R;
        } else if (s == 1) {
            f.rate = 14.0f;
            RightHand(f, 1.0f, {-2.0f, -1.0f, 5.0f}, {0.05f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.3f;
        } else {
            f.rate = 8.0f;
            RightHand(f, 1.0f, {-1.0f, 0.0f, 1.0f}, {0.4f, 0.0f, 0.0f});
            f.t[kBodyPitch] = -0.15f;
            f.t[kHeadYaw] = 0.4f;
        }
        break;
    case 44: {
        // One level drives the whole guard: up with R in step 0, held at 1 in step 1, down
        // afterwards. It scales the right hand's weight as well as its offset. At R = 0.25 in step
        // 2, v is 0.75 and the left hand's lift 5.25.
        const float v = s == 0 ? R : s == 1 ? 1.0f : 1.0f - R;
        f.rate = 7.0f;
        RightHand(f, v, {-v, -3.0f * v, 3.0f * v}, {1.4f * v, 0.0f, 0.0f});
        LeftHand(f, {v, 7.0f * v, 2.0f * v}, -v);
        f.t[kHeadPitch] = -0.2f * v;
        // The look-around uses the step's own time, so it starts from sin(0) = 0 and the head does
        // not jump when the hold begins.
        if (s == 1)
            f.t[kHeadYaw] = 0.3f * std::sin(2.5f * f.T);
        break;
    }
    case 45:
        if (s == 0) {
            f.rate = 12.0f;
            f.t[kBodyPitch] = -0.15f;
            f.t[kHeadPitch] = -0.2f;
            // The wind-up sags only to 0.35; step 1 then asks for the full 1 at once.
            f.t[kCollapse] = 0.35f * R;
        } else if (s == 1) {
            f.rate = 12.0f;
            f.t[kCollapse] = 1.0f;
        } else {
            f.rate = s == 2 ? 6.0f : 12.0f;
            f.t[kCollapse] = 1.0f - R;
        }
        break;
    default: break;
    }
}

// Attack 49 "sable", 50 "garfio", 51 "cañones", 52 "torbellinos", 53 "niebla". A step without a
// row keeps the rest pose at rate 6.
bool VanDerMeerAttack(BipedBossFrame& f)
{
    const float R = f.R;
    const float T = f.T;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 49:
        if (s == 0) {
            f.rate = 10.0f;
            RightHand(f, 1.0f, {-1.0f, 3.0f * R, 3.0f}, {-0.3f, 0.0f, 0.0f});
            // Step time drives the spin, so it starts at 0. The later steps don't set it and leave
            // the frame's default of 0.
            f.handSpin = 15.0f * T;
            f.t[kHeadPitch] = -0.15f * R;
            f.t[kBodyYaw] = 0.15f * std::sin(7.0f * T);
        } else if (s == 1) {
            f.rate = 30.0f;
            RightHand(f, 1.0f, {-1.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.25f;
            f.t[kFootRReach] = 2.0f;
        } else if (s == 2 || s == 3) {
            const float e = EaseIn(f, 0.2f);
            // The second cut mirrors the first. With side 1 the hand's X goes from -2 to -4, with
            // side -1 from -4 back to -2, so it starts on the side where the first one ended; the
            // height falls from 3 to 0 both times.
            const float side = s == 2 ? 1.0f : -1.0f;
            f.rate = 30.0f;
            RightHand(f, 1.0f, {(1.0f - 2.0f * e) * side - 3.0f, 3.0f - 3.0f * e, 3.0f},
                      {1.6f * e - 1.0f, (0.6f - 1.2f * e) * side, -0.5f * side});
            f.t[kBodyPitch] = 0.15f;
            f.t[kBodyYaw] = -0.3f * side * e;
        } else {
            f.rate = 8.0f;
            RightHand(f, 1.0f, {0.0f, 7.0f, 0.0f}, {-2.6f, 0.0f, 0.0f});
            f.t[kHeadPitch] = -0.35f;
            f.t[kBodyPitch] = -0.12f;
            f.tremble = 0.12f;
        }
        return true;
    case 50:
        if (s == 0) {
            f.rate = 10.0f;
            LeftHand(f, {1.0f, 10.0f, 1.0f}, -2.6f);
            // Step time is never negative, so the angle cannot be mistaken for kNoCircle, which is
            // -1.
            f.circle = 14.0f * T;
            f.t[kHeadPitch] = -0.2f;
        } else if (s == 1) {
            f.rate = 25.0f;
            LeftHand(f, {1.0f, 3.0f, 5.0f}, 1.2f);
            f.t[kBodyPitch] = 0.2f;
        } else if (s == 2) {
            f.rate = 14.0f;
            LeftHand(f, {1.0f, 3.0f, -3.0f}, 0.4f);
            f.t[kBodyPitch] = -0.2f;
            f.t[kFootRReach] = -1.5f;
        } else if (s == 3) {
            const float e = EaseIn(f, 0.2f);
            f.rate = 30.0f;
            // The same hand path as the first cut of attack 49, written out for side = 1; keep the
            // two in step if the cut changes.
            RightHand(f, 1.0f, {-2.0f - 2.0f * e, 3.0f - 3.0f * e, 3.0f}, {1.6f * e - 1.0f, 0.6f - 1.2f * e, -0.5f});
            f.t[kBodyYaw] = -0.3f * e;
        } else {
            // Nothing has been written for this step yet, so the pose laid by the section stands
            // and the caller only changes the rate.
            return false;
        }
        return true;
    case 51:
        if (s == 0) {
            f.rate = 9.0f;
            RightHand(f, 1.0f, {-1.0f, 5.0f * R, 3.0f}, {-1.7f * R, 0.0f, 0.0f});
            LeftHand(f, {0.0f, 2.0f * R, 2.0f * R}, -0.6f * R);
            f.t[kHeadPitch] = -0.25f * R;
            f.tremble = 0.05f;
        } else if (s == 1) {
            f.rate = 25.0f;
            RightHand(f, 1.0f, {-1.0f, 2.0f, 5.0f}, {0.4f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.1f;
        } else {
            return false;
        }
        return true;
    case 52:
        if (s == 0) {
            f.rate = 7.0f;
            RightHand(f, 1.0f, {0.0f, 9.0f * R, 0.0f}, {-3.0f * R, 0.0f, 0.0f});
            LeftHand(f, {-R, 5.0f * R, 1.0f}, -1.5f * R);
            f.t[kHeadPitch] = -0.35f * R;
            f.t[kBodyPitch] = -0.1f * R;
        } else {
            f.rate = 8.0f;
            // The wind-up's pose at R = 1, so the raised hand carries on without a break.
            RightHand(f, 1.0f, {0.0f, 9.0f, 0.0f}, {-3.0f, 0.0f, 0.0f});
            f.tremble = 0.1f;
        }
        return true;
    case 53:
        if (s == 0) {
            f.rate = 9.0f;
            RightHand(f, 1.0f, {0.0f, 4.0f, 1.0f}, {-1.6f, 0.0f, 0.0f});
            f.t[kCrouch] = 3.0f * R;
            f.t[kHeadPitch] = -0.3f;
            f.tremble = 0.15f;
        } else if (s == 2) {
            // Reaches 1 after 0.25 s; at T = 0.125 the blend is 0.5.
            const float e = Smoothstep(4.0f * T);
            f.rate = 25.0f;
            RightHand(f, 1.0f, {-2.0f - 2.0f * e, 4.0f - 4.0f * e, 3.0f}, {1.8f * e - 1.2f, 0.6f - 1.2f * e, -0.5f});
            f.t[kBodyPitch] = 0.2f;
        } else {
            // Step 1 lands here as well as the steps after 2.
            return false;
        }
        return true;
    default: return false;
    }
}

// The pick raised and driven into the ceiling; the room shakes from the blow on, or from 40 %
// of the raise when the boss brings it down early.
void CaveIn(BipedBossFrame& f, bool shakeWhileRaising)
{
    if (f.step == 0) {
        f.rate = 7.0f;
        RaiseWeapon(f, f.R);
        // The threshold is on plain time, not on the eased R: with a 2 s step the shaking starts
        // at 0.8 s.
        if (shakeWhileRaising && f.T >= 0.4f * f.D)
            f.tremble = 0.06f;
    } else if (f.step == 1) {
        f.rate = 20.0f;
        SwingDown(f, EaseIn(f, 0.15f));
        f.tremble = 0.15f;
    } else {
        f.rate = 5.0f;
        SettleBack(f, 1.0f - f.R);
    }
}

// The 9 s cycle of the bored captain: the left hand lifts the spyglass from 5.5 s for 0.5 s and
// lowers it from 8.2 s.
float SpyglassLift(float clock)
{
    const float t = std::fmod(clock, 9.0f);
    // Relies on Smoothstep staying at 0 below its range and 1 above it. At t = 5.75 the lift is
    // 0.5, at 7 it is 1, at 8.45 it is 0.5 again, and from 8.7 it is 0, so the wrap at 9 shows no
    // jump.
    return Smoothstep((t - 5.5f) / 0.5f) - Smoothstep((t - 8.2f) / 0.5f);
}

}  // namespace

// Lays the idle or walking pose first and the attack's row after it. The row's target assignments
// replace the earlier ones, and targets it doesn't touch keep their values, so the order matters.
void TorvaldSection(BipedBossFrame& f)
{
    const float c = f.c;
    if (f.bored) {
        RightHand(f, 1.0f, {0.0f, -1.0f, 3.0f}, {1.4f, 0.0f, 0.0f});
        f.t[kHeadYaw] = 0.6f * std::sin(0.45f * c);
        f.rate = 4.0f;
    } else if (f.walking) {
        RightHand(f, f.w, {-1.5f, 3.0f, -1.0f}, {-2.3f, 0.2f, 0.0f});
    }
    // He mutters while he walks or waits.
    if (f.attack == 0 && !f.bored)
        f.headNod = (std::sin(22.0f * c) > 0.0f ? 0.05f : -0.05f) * f.w;
    TorvaldAttack(f);
}

void VanDerMeerSection(BipedBossFrame& f)
{
    const float c = f.c;
    // Swings between 0.1 and 1.5, so he never sinks below his base height.
    f.bob = 0.8f + 0.7f * std::sin(2.1f * c);
    f.t[kBodyRoll] = 0.05f * std::sin(1.3f * c);
    if (f.bored) {
        const float e = SpyglassLift(c);
        RightHand(f, 1.0f, {-1.5f, 1.0f, 4.0f}, {1.1f, 0.0f, 0.0f});
        // Lowered, the hand is at {1.5, 1, 4} with pitch 0.9; fully lifted, at {2.5, 9, 3} with
        // pitch -1.3.
        LeftHand(f, {1.5f + e, 1.0f + 8.0f * e, 4.0f - e}, 0.9f - 2.2f * e);
        // The wide sweep fades in with the spyglass; the small one goes on without it.
        f.t[kHeadYaw] = 0.5f * e * std::sin(0.6f * c) + 0.15f * std::sin(0.7f * c);
        f.t[kHeadPitch] = 0.06f * std::sin(2.4f * c);
        // This replaces the roll set above, so the common sway has to be repeated in the sum.
        f.t[kBodyRoll] = 0.05f * std::sin(1.3f * c) + 0.05f * std::sin(0.9f * c);
        f.rate = 4.0f;
    } else if (f.walking) {
        RightHand(f, 0.6f * f.w, {-0.5f, 1.5f, 1.5f}, {-0.4f, 0.0f, 0.0f});
    }
    // The range test must come first: with no attack running the call would return false, and the
    // bored pose's rate of 4 would be overwritten with 6.
    if (f.attack >= 49 && f.attack <= 53 && !VanDerMeerAttack(f))
        f.rate = 6.0f;
}

void GolemSupervisorSection(BipedBossFrame& f)
{
    const float c = f.c;
    const float w = f.w;
    // Walking wins over bored here, while the other sections in this group test bored first.
    if (f.walking) {
        // The absolute value gives two dips per gait cycle, one for each side of the roll below.
        f.t[kCrouch] = 0.8f * std::fabs(std::sin(f.gait)) * w;
        f.t[kBodyRoll] = 0.06f * std::sin(f.gait) * w;
        f.t[kHeadYaw] = 0.35f * std::sin(1.3f * c) * w;
        RightHand(f, 0.8f * w, {-1.0f, 2.0f, -2.0f}, {-0.8f, 0.0f, 0.0f});
    } else if (f.bored) {
        // A 6 s round: hammering on the clipboard, then circling it.
        const float t = std::fmod(c, 6.0f);
        // A stroke lasts about 0.7 s, so five fit in this stretch, and the clamp at 0 rests the
        // hand for half of each.
        if (t < 3.5f) {
            LeftHand(f, {2.0f, 10.0f, 5.0f + 2.0f * std::fmax(0.0f, std::sin(9.0f * t))}, -1.4f);
        } else {
            // The angle starts at 0 and reaches 18.75 by the end of the round, just short of three
            // full turns.
            const float a = 7.5f * (t - 3.5f);
            LeftHand(f, {2.0f + 1.5f * std::sin(a), 9.0f + 1.5f * std::cos(a), 7.0f}, -1.3f);
        }
        RightHand(f, 1.0f, {0.0f, 0.0f, 1.0f}, {0.3f, 0.0f, 0.0f});
        f.t[kHeadPitch] = 0.1f;
        f.rate = 6.0f;
    }
    const float R = f.R;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 47:  // "derrumbe": the pick into the ceiling
        CaveIn(f, false);
        break;
    case 59:  // "picar a ritmo": one pick blow per step
        f.rate = 18.0f;
        // Time restarts with the step, so each one snaps the pick up for 0.1 s, brings it down
        // over the next 0.1 s and holds it there. At T = 0.15 the swing is half done.
        if (f.T < 0.1f)
            RaiseWeapon(f, 1.0f);
        else
            SwingDown(f, Smoothstep((f.T - 0.1f) / 0.1f));
        // Only the blow of step 3 shakes, from the start of its swing.
        if (s == 3 && f.T >= 0.1f && f.T <= 0.4f)
            f.tremble = 0.2f;
        break;
    case 60:  // "vagoneta": he shoves the cart off
        if (s == 0) {
            f.rate = 8.0f;
            BothHands(f, 1.0f, {-1.0f, 3.0f * R, 4.0f * R}, {-1.4f * R, 0.0f, 0.0f}, {1.0f, 3.0f * R, 4.0f * R},
                      -1.4f * R);
            f.t[kCrouch] = 1.5f * R;
            f.t[kFootRReach] = -2.0f * R;
        } else {
            f.rate = 20.0f;
            BothHands(f, 1.0f, {-1.0f, 3.0f, 7.0f}, {-1.5f, 0.0f, 0.0f}, {1.0f, 3.0f, 7.0f}, -1.5f);
            f.t[kBodyPitch] = 0.3f;
            f.t[kFootLReach] = 2.0f;
        }
        break;
    case 61:  // "recalentado": shaking harder as the heat builds
        f.rate = 6.0f;
        ArmsUp(f, 0.4f);
        f.t[kCrouch] = 1.0f;
        f.tremble = 0.3f * R;
        break;
    default: break;
    }
}

void GeneralSection(BipedBossFrame& f)
{
    const float c = f.c;
    const float w = f.w;
    f.t[kBodyPitch] = 0.25f * w;
    // The gait part fades out with w, leaving a slow sway of 0.15 when he stands.
    f.t[kTailYaw] = 0.45f * std::sin(f.gait) * w + 0.15f * std::sin(1.7f * c);
    if (f.bored) {
        // The clamp holds the rotation at -1.3 for half the cycle, then swings it up to 0.7 and
        // back.
        RightHand(f, 1.0f, {0.0f, 1.5f, 1.5f}, {2.0f * std::fmax(0.0f, std::sin(3.2f * c)) - 1.3f, 0.0f, 0.0f});
        f.t[kBodyPitch] = 0.15f;
        f.rate = 12.0f;
    } else if (f.walking) {
        RightHand(f, 0.8f * w, {0.0f, 1.0f, -1.0f}, {-0.7f, 0.0f, 0.0f});
    }
    const float R = f.R;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 46:  // "embestida con el pico": head down, then a full turn once the charge ends
        f.rate = 10.0f;
        RightHand(f, 1.0f, {0.0f, 2.0f, 5.0f}, {-1.2f, 0.0f, 0.0f});
        f.t[kBodyPitch] = s == 0 ? 0.35f * R : 0.35f;
        f.t[kHeadPitch] = -0.25f;
        // The turn ends at a full circle, the same orientation as 0, so dropping the spin
        // afterwards causes no visible jump.
        if (s >= 3)
            f.bodySpin = kTwoPi * R;
        break;
    case 47:  // "derrumbe", the ceiling already shaking as the pick goes up
        CaveIn(f, true);
        break;
    case 48:  // "dinamita": the stick thrown overarm
        ThrowOverarm(f);
        break;
    default: break;
    }
}

}  // namespace dungeon_biped
