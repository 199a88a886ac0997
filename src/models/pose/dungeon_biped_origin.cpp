// The two last bosses: golem_origen, who falls to pieces and puts himself together again, and
// demiurgo with his orbiting pieces.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/dungeon_biped_frame.h"
#include "models/pose/motion_math.h"

namespace dungeon_biped {

namespace {

using game::BoneId;

// Both bosses share this attack number for waking up, and besides the arm poses it drives
// DismantledWeights, PiecesLow and the resting state of DemiurgoLayer.
constexpr std::uint8_t kAwakening = 28;
constexpr std::uint32_t kPieceCount = 4;
// The height the orbiting pieces and the antenna rest at on the floor.
constexpr float kFloorHeight = 9.0f;

// Writes only targets, rates and tremble; the falling apart and reassembly are laid over the pose
// later by GolemOrigenLayer. Targets set here replace the base pitch that GolemOrigenSection wrote
// just before.
void GolemOrigenAttack(BipedBossFrame& f)
{
    const float R = f.R;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case kAwakening:
        // Steps 0 to 2 give the arms no pose here, because DismantledWeights is still putting the
        // pieces together; from step 3 its weights are all zero and the arms can spread.
        if (s >= 3) {
            f.rate = 6.0f;
            BothHands(f, 1.0f, {7.0f * R, 6.0f * R, 0.0f}, {-0.5f * R, 0.0f, -0.7f * R}, {-7.0f * R, 6.0f * R, 0.0f},
                      -0.5f * R);
            f.t[kHeadPitch] = -0.35f * R;
            f.tremble = 0.15f;
        }
        break;
    case 157:
        if (s == 0) {
            f.rate = 6.0f;
            BothHands(f, 1.0f, {-15.0f * R, 26.0f * R, 2.0f * R}, {-0.6f * R, 0.0f, 0.0f},
                      {15.0f * R, 26.0f * R, 2.0f * R}, -0.6f * R);
            f.t[kBodyPitch] = -0.12f * R;
            f.t[kHeadPitch] = -0.2f * R;
        } else if (s == 1) {
            // The blow starts where the wind-up ended and ends where the recovery begins. For the
            // right hand, e = 0 gives {-15, 26, 2} with pitch -0.6, and e = 1 gives {-13, -12, 16}
            // with pitch 0.8. Changing one step's numbers means changing its neighbour's too, or
            // the hand targets jump.
            const float e = EaseIn(f, 0.18f);
            f.rate = 30.0f;
            BothHands(f, 1.0f, {2.0f * e - 15.0f, 26.0f - 38.0f * e, 14.0f * e + 2.0f}, {1.4f * e - 0.6f, 0.0f, 0.0f},
                      {15.0f - 2.0f * e, 26.0f - 38.0f * e, 14.0f * e + 2.0f}, 1.4f * e - 0.6f);
            f.t[kCrouch] = 3.0f * e;
            f.t[kBodyPitch] = 0.3f * e;
        } else {
            const float v = 1.0f - R;
            f.rate = 4.0f;
            // The right hand's target stays whole and fades through the weight v, while the left
            // hand's values are multiplied by v beforehand.
            BothHands(f, v, {-13.0f, -12.0f, 16.0f}, {0.8f, 0.0f, 0.0f}, {13.0f * v, -12.0f * v, 16.0f * v}, 0.8f * v);
            f.t[kBodyPitch] = 0.3f * v;
            f.t[kCrouch] = 3.0f * v;
        }
        break;
    case 158:
        if (s == 0) {
            f.rate = 6.0f;
            BothHands(f, 1.0f, {6.0f * R, 8.0f * R, 0.0f}, {-0.4f * R, 0.0f, -0.6f * R}, {-6.0f * R, 8.0f * R, 0.0f},
                      -0.4f * R);
            f.t[kHeadPitch] = -0.3f * R;
            f.tremble = 0.3f;
        } else if (s == 1) {
            f.rate = 8.0f;
            BothHands(f, 1.0f, {2.0f, 4.0f, 4.0f}, {-0.2f, 0.0f, -0.3f}, {-2.0f, 4.0f, 4.0f}, -0.2f);
            f.t[kCrouch] = 2.0f;
            f.tremble = 0.5f;
        } else if (s == 2) {
            f.rate = 5.0f;
            BothHands(f, 1.0f, {8.0f, 2.0f, -4.0f}, {0.3f, 0.0f, -0.5f}, {-8.0f, 2.0f, -4.0f}, 0.3f);
            f.t[kBodyPitch] = -0.2f;
            f.t[kHeadPitch] = -0.25f;
        }
        break;
    case 159:
        f.rate = 6.0f;
        f.t[kHeadPitch] = -0.15f;
        if (s == 0)
            f.tremble = 0.25f;
        break;
    case 160:
        f.rate = 10.0f;
        BothHands(f, 0.6f, {6.0f, 0.0f, -3.0f}, {0.2f, 0.0f, -0.4f}, {-6.0f, 0.0f, -3.0f}, 0.2f);
        // The pitch goes from -0.06 to -0.20 over step 0, then is held at -0.08 for the later
        // steps.
        f.t[kBodyPitch] = s == 0 ? -0.06f - 0.14f * R : -0.08f;
        break;
    default: break;
    }
}

// Same scheme as GolemOrigenAttack: targets per attack and step, with the orbiting pieces left to
// DemiurgoLayer, which tests the same attack and step numbers. Renumbering steps here means
// adjusting the layer as well.
void DemiurgoAttack(BipedBossFrame& f)
{
    const float R = f.R;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case kAwakening:
        if (s == 0) {
            f.rate = 3.0f;
            BothHands(f, 1.0f, {-6.0f, -10.0f, 8.0f}, {0.0f, 0.0f, 0.0f}, {6.0f, 2.0f, 6.0f}, -0.6f);
            f.t[kCrouch] = 6.0f;
            f.t[kBodyPitch] = 0.35f;
            f.t[kHeadPitch] = 0.5f;
            f.t[kFootRReach] = 4.0f;
            f.t[kFootLReach] = -3.0f;
        } else if (s <= 2) {
            // Steps 1 and 2 set only a low rate and no targets of their own, so the kneeling pose
            // of step 0 is no longer asked for while the pieces rise.
            f.rate = 2.5f;
        } else {
            f.rate = 6.0f;
            RightHand(f, 1.0f, {-2.0f * R, 10.0f * R, 6.0f * R}, {-1.57f * R, 0.0f, 0.0f});
        }
        break;
    case 161:
        if (s == 0) {
            f.rate = 8.0f;
            RightHand(f, 1.0f, {-3.0f * R, 12.0f * R, 2.0f * R}, {-2.8f * R, 0.0f, 0.0f});
            f.t[kBodyYaw] = 0.2f * R;
            f.t[kHeadPitch] = -0.15f * R;
        } else if (s == 1) {
            // Continues from the wind-up's end: the hand goes from {-3, 12, 2} at e = 0 to {-3, 2,
            // 10} at e = 1, where the next step picks it up, while the body yaw turns from 0.2
            // through to -0.2.
            const float e = EaseIn(f, 0.15f);
            f.rate = 30.0f;
            RightHand(f, 1.0f, {-3.0f, 12.0f - 10.0f * e, 8.0f * e + 2.0f}, {2.3f * e - 2.8f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.2f * e;
            f.t[kBodyYaw] = 0.2f - 0.4f * e;
        } else {
            f.rate = 4.0f;
            RightHand(f, 1.0f - R, {-3.0f, 2.0f, 10.0f}, {-0.5f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.2f * (1.0f - R);
        }
        break;
    case 162:
        if (s <= 1) {
            f.rate = 6.0f;
            LeftHand(f, {2.0f, 14.0f, 2.0f}, -2.4f);
            f.t[kHeadPitch] = -0.2f;
        } else {
            f.rate = 8.0f;
            LeftHand(f, {2.0f, 6.0f, 6.0f}, -1.0f);
        }
        break;
    case 163:
        f.rate = 5.0f;
        BothHands(f, 1.0f, {6.0f, 4.0f, 0.0f}, {-0.6f, 0.0f, -0.6f}, {-6.0f, 4.0f, 0.0f}, -0.6f);
        f.t[kHeadPitch] = -0.1f;
        break;
    case 164:
        if (s == 0) {
            f.rate = 6.0f;
            BothHands(f, 1.0f, {-4.0f * R, 16.0f * R, 0.0f}, {-3.0f * R, 0.0f, 0.0f}, {4.0f * R, 14.0f * R, 0.0f},
                      -2.6f * R);
            f.t[kHeadPitch] = -0.3f * R;
        } else if (s == 1) {
            f.rate = 10.0f;
            BothHands(f, 1.0f, {-4.0f, 16.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}, {4.0f, 14.0f, 0.0f}, -2.6f);
            f.t[kFootRReach] = -3.0f;
            f.t[kFootLReach] = -3.0f;
        } else if (s == 2) {
            // Only the right hand strikes, from the raised {-4, 16, 0} down to {-4, -6, 10}; the
            // last step fades out from that same point.
            const float e = EaseIn(f, 0.12f);
            f.rate = 30.0f;
            RightHand(f, 1.0f, {-4.0f, 16.0f - 22.0f * e, 10.0f * e}, {2.6f * e - 3.0f, 0.0f, 0.0f});
            f.t[kCrouch] = 3.0f * e;
            f.t[kBodyPitch] = 0.35f * e;
        } else {
            const float v = 1.0f - R;
            f.rate = 4.0f;
            RightHand(f, v, {-4.0f, -6.0f, 10.0f}, {-0.4f, 0.0f, 0.0f});
            f.t[kBodyPitch] = 0.35f * v;
            f.t[kCrouch] = 3.0f * v;
        }
        break;
    default: break;
    }
}

// One row per bone of the dismantled pose. Offset and rotation are final slot values that
// GolemOrigenLayer blends toward, not amounts added to the current pose, and weight must stay
// within 0..2 because it indexes the array from DismantledWeights.
struct PieceRow {
    BoneId bone;
    Vector3 offset;
    Vector3 rotation;
    int weight;  // which of the three reassembly weights moves it
};

// Where each piece of the dismantled golem lies.
const PieceRow kPieces[] = {
    {BoneId::kBody, {0.0f, -26.0f, 2.0f}, {0.15f, 0.3f, 0.1f}, 1},
    {BoneId::kHead, {6.0f, -11.0f, 12.0f}, {0.5f, 0.7f, -0.4f}, 2},
    {BoneId::kHandR, {-4.0f, 10.0f, 8.0f}, {0.4f, 0.2f, 1.2f}, 1},
    {BoneId::kHandL, {4.0f, 10.0f, -6.0f}, {-0.3f, -0.4f, -0.9f}, 1},
    {BoneId::kFootR, {2.0f, -2.0f, 1.0f}, {0.0f, 0.6f, 0.4f}, 0},
    {BoneId::kFootL, {-2.0f, -2.0f, -1.0f}, {0.0f, -0.5f, -0.3f}, 0},
};

// The three weights of the pieces (feet, body and hands, head) at this frame.
std::array<float, 3> DismantledWeights(BipedBossFrame& f)
{
    // The eased value lives in the boss state from frame to frame, so this function has to run
    // once per frame; a second call would advance it by dt again.
    float& dismantled = f.state.bossSmooth[kBossValue1];
    dismantled = ExpApproach(dismantled, f.bored ? 1.0f : 0.0f, 0.6f, f.dt);
    std::array<float, 3> e{dismantled, dismantled, dismantled};
    if (f.attack != kAwakening)
        return e;
    if (f.step == 0) {
        e = {1.0f, 1.0f, 1.0f};
    } else if (f.step == 1) {
        // The feet come together first, then body and hands, with the head still down. The feet
        // finish at 0.8 s, and the body moves from 0.64 s to 1.6 s: at T = 0.8, g is 0.5 and the
        // weights are 0, about 0.83 and 1.
        const float g = Clamp(f.T / 1.6f, 0.0f, 1.0f);
        e = {1.0f - Clamp(2.0f * g, 0.0f, 1.0f), 1.0f - Clamp((g - 0.4f) / 0.6f, 0.0f, 1.0f), 1.0f};
    } else if (f.step == 2) {
        e = {0.0f, 0.0f, 1.0f - Clamp(f.T / 0.8f, 0.0f, 1.0f)};
    } else {
        e = {0.0f, 0.0f, 0.0f};
    }
    // Storing the largest weight lets the easing carry on from the awakening's state once the
    // attack ends, instead of from a stale value. After step 3 that is 0, so he stays whole.
    dismantled = std::max({e[0], e[1], e[2]});
    return e;
}

// How far the orbiting pieces still lie toward the floor while they rise in the awakening.
float PiecesLow(const BipedBossFrame& f)
{
    // Falls from 1 at the start of step 1 to 0.5 at 0.8 s and 0 at 1.6 s. Step 0 also yields 0,
    // since DemiurgoLayer handles the resting pose on its own.
    return f.attack == kAwakening && f.step == 1 ? 1.0f - Clamp(f.T / 1.6f, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void GolemOrigenSection(BipedBossFrame& f)
{
    // Set before the attack so that an attack with its own body pitch wins; above phase 0.5 the
    // walk no longer affects this base value.
    f.t[kBodyPitch] = f.params.bossPhase > 0.5f ? -0.06f : 0.04f * f.w;
    GolemOrigenAttack(f);
}

// Blends whatever the slots already hold toward the lying pose, so it needs the finished pose of
// the frame. At weight 1 the earlier motion is gone entirely; at 0.5, a right hand offset of y = 2
// becomes 2 + (10 - 2) * 0.5 = 6.
void GolemOrigenLayer(BipedBossFrame& f)
{
    const std::array<float, 3> e = DismantledWeights(f);
    for (const PieceRow& row : kPieces) {
        const float weight = e[static_cast<std::size_t>(row.weight)];
        PartTransform* slot = BonePartSlot(f.species, row.bone, f.pose);
        if (slot == nullptr || weight <= 0.001f)
            continue;
        slot->offset = slot->offset + (row.offset - slot->offset) * weight;
        slot->rotation = slot->rotation + (row.rotation - slot->rotation) * weight;
    }
}

void DemiurgoSection(BipedBossFrame& f)
{
    f.t[kBodyPitch] = -0.02f;
    // The carried hand applies only with attack 0, which keeps the walk from mixing with the hand
    // targets of DemiurgoAttack.
    if (f.attack == 0 && f.walking)
        RightHand(f, 0.4f * f.w, {0.0f, 0.0f, 1.0f}, {0.15f, 0.0f, 0.0f});
    DemiurgoAttack(f);
}

// Places the four pieces and the antenna by adding to their slots. The orbit angle is kept in the
// boss state, stands still while resting, runs four times as fast in attack 164, and is wrapped at
// a full turn so it stays small.
void DemiurgoLayer(BipedBossFrame& f)
{
    float& orbit = f.state.bossSmooth[kBossValue1];
    const bool resting = f.attack == kAwakening && f.step == 0;
    if (!resting)
        orbit = std::fmod(orbit + (f.attack == 164 ? 4.0f : 1.0f) * f.dt, kTwoPi);
    const float low = PiecesLow(f);
    const bool shrinking = f.attack == 164 && f.step <= 2;
    // Progress through step 0, then held at 1 for steps 1 and 2; the lower bound of 0.05 prevents
    // a division by zero when the step has no duration. Halfway through step 0 the scale is 1 -
    // 0.95 * 0.5 = 0.525, and from step 3 the shrinking no longer applies.
    const float shrink = f.step == 0 ? Clamp(f.T / std::max(f.D, 0.05f), 0.0f, 1.0f) : 1.0f;
    for (std::uint32_t i = 1; i <= kPieceCount; ++i) {
        const game::ExtraSlot slot = game::LegExtraSlot(i, false);
        const game::ModelPart* piece = FindExtraPart(f.species, slot);
        PartTransform* pose = ExtraPartSlot(f.species, slot, f.pose);
        if (piece == nullptr || pose == nullptr)
            continue;
        // The distance from the piece's own height to its resting height: a piece at y = 30 drops
        // by 21. Resting takes all of it, and the rise takes the share given by low.
        const float drop = piece->at.y - kFloorHeight;
        if (resting) {
            pose->offset.y -= drop;
            continue;
        }
        OrbitAboutAxis(*pose, piece->offset, orbit, 1.0f);
        // The phase of 1.7 per index keeps the pieces from bobbing in unison.
        pose->offset.y += 1.5f * std::sin(1.7f * static_cast<float>(i) + 1.3f * f.c) - drop * low;
        if (shrinking)
            SetUniformScale(*pose, 1.0f - 0.95f * shrink);
    }
    if (PartTransform* antenna = ExtraPartSlot(f.species, game::kAntennaRSlot, f.pose)) {
        if (resting) {
            antenna->offset.y -= 8.0f;
        } else {
            antenna->rotation.y += std::fmod(0.7f * f.c, kTwoPi);
            // With low at 1 this lowers the antenna by the same 8 units as the resting branch, so
            // the rise starts from where it lay.
            antenna->offset.y += 0.8f * std::sin(1.1f * f.c) - 8.0f * low;
        }
    }
}

}  // namespace dungeon_biped
