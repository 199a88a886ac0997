/*
 * Turns the current attack, its step and its timer into one frame's pose for a crawling chain of
 * links. AnimateCentipede first turns the head end and lets the other headings trail it, then
 * fills a fresh CentipedeTargets with resting values, which ApplyAttack partly overwrites. The
 * targets never reach the pose directly: values kept in PoseState ease toward them, and the slots
 * are written from those. That is why an attack step can switch its numbers abruptly without a
 * visible jump. Headings must be updated before the slots are written, because CentipedeBend reads
 * them.
 */
#include "models/pose/centipede_animator.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

// Ids that ApplyAttack compares with attackId; an id outside this list leaves the resting targets
// as they are.
constexpr std::uint8_t kCrawl = 20;
constexpr std::uint8_t kUnderTheSand = 21;
constexpr std::uint8_t kCobraBite = 22;
constexpr std::uint8_t kCoil = 23;
constexpr std::uint8_t kWhip = 24;
constexpr std::uint8_t kSpitVenom = 25;
constexpr std::uint8_t kEmerge = 26;
constexpr std::uint8_t kRest = 27;

// Eight segments plus head end and tail make ten links, so the per-link arrays sized by
// kCrawlLinkCount need at least ten entries.
constexpr std::size_t kMaxSegments = 8;
constexpr float kDefaultSpacing = 6.0f;
// About 52 degrees. It limits only the trailing headings in FollowHead; the bends an attack asks
// for are added later and are not held to it.
constexpr float kMaxJointBend = 0.9f;  // rad between neighbouring links
constexpr float kHeadTurnRate = 14.0f;
// The full curl of the coil, shared out over the segments whatever their count.
constexpr float kCoilAngle = 5.340708f;

// The chain as this species builds it.
struct Chain {
    std::size_t segments = 0;  // n
    // Link 0 is the head end, 1 to n are the segments, and n + 1 is the tail when the species has
    // one.
    std::size_t links = 1;     // L: head end, segments, tail
    float spacing = kDefaultSpacing;
};

// Reads the chain's size afresh from the species. A count of 12 is cut to 8 and a negative one
// becomes 0, so links lies between 1 and 10 and is safe as a loop bound over the link arrays.
Chain ChainOf(const game::CreatureSpecies& species)
{
    Chain chain;
    chain.segments = static_cast<std::size_t>(std::clamp(species.crawlSegments, 0, static_cast<int>(kMaxSegments)));
    chain.links = chain.segments + 1 + (species.FindPart(game::BoneId::kTail) != nullptr ? 1 : 0);
    chain.spacing = species.crawlSpacing <= 0.5f ? kDefaultSpacing : species.crawlSpacing;
    return chain;
}

// The body out of sight underground, legs folded.
void Hidden(const Chain& chain, CentipedeTargets& t)
{
    t.pitch.fill(0.0f);
    t.bend.fill(0.0f);
    t.sway = 0.0f;
    t.stride = 0.0f;
    // The depth grows with the body so that a long chain disappears too: ten links 6 apart give
    // -80, which is 12 lower than BurrowDown reaches at full weight.
    t.lift = -(static_cast<float>(chain.links) * chain.spacing + 20.0f);
    t.rate = 30.0f;
}

// Standing straight up out of the ground.
void Upright(const Chain& chain, CentipedeTargets& t)
{
    // All links get the same 1.45 rad (about 83 degrees). Joints are posed from the difference
    // between neighbours, so equal pitches make a straight column tilted only at the body.
    t.pitch.fill(1.45f);
    // Keeps the lower part buried. With ten links 6 apart, the pitched links raise the body by
    // about 53.6 and this takes 18 back, leaving about 35.6.
    t.lift = -3.0f * chain.spacing;
    t.stride = 0.3f;
    t.spread = 0.5f;
    t.sway = 0.0f;
    t.headPitch += 1.7f;
}

// Steps 0, 3, 4 and 6 dive, stand up, topple and surface; every other step keeps the body hidden.
void UnderTheSand(const Chain& chain, int step, float a, CentipedeTargets& t)
{
    if (step == 0) {
        BurrowDown(a, chain.links, chain.spacing, t);
    } else if (step == 3) {
        Upright(chain, t);
        t.rate = 16.0f;
    } else if (step == 4) {
        for (std::size_t i = 0; i < chain.links; ++i) {
            // Runs from 0 at the head end to 1 at the last link; a chain of one link would
            // otherwise divide by zero.
            const float along = chain.links < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(chain.links - 1);
            // The front topples while the last link stays upright, which arches the body over. At
            // a = 1 the head end is at 1.45 - 2.8 = -1.35 and the last link still at 1.45.
            t.pitch[i] = 1.45f - (1.0f - along) * (1.2f * a + 1.6f);
        }
        t.lift = -3.0f * chain.spacing - 30.0f * a;
        t.stride = 0.3f;
        t.sway = 0.0f;
        t.rate = 8.0f;
    } else if (step == 6) {
        // Only the head end is tilted while the lift climbs from -24 to 0; the other pitches keep
        // their default of zero.
        t.pitch[0] = 0.4f * (1.0f - a);
        t.lift = -24.0f * (1.0f - a);
        t.rate = 10.0f;
    } else {
        Hidden(chain, t);
    }
}

// Rears the front two links, strikes, then recovers. Entry 1 is written even for a chain of one
// link, which is harmless because the smoothing loop stops at chain.links.
void CobraBite(int step, float r, float a, CentipedeTargets& t)
{
    if (step == 0) {  // rearing and weaving
        t.pitch[0] = 1.05f * a;
        t.pitch[1] = 0.5f * a;
        t.headPitch += 0.95f * a;
        t.stride = 1.0f - 0.4f * a;
        t.bend[0] = 0.35f * std::sin(7.0f * r) * a;
        // Turns the head against the neck's weave, so it stays roughly on its line while the body
        // swings beneath it.
        t.headYaw = -0.3f * std::sin(7.0f * r + 0.4f) * a;
        t.spread = 0.4f;
    } else if (step == 1) {  // the strike
        t.pitch[0] = 0.25f;
        t.pitch[1] = 0.2f;
        t.headPitch = 1.1f;
        t.stride = 0.84f;
        t.rate = 25.0f;
    } else {
        // Nothing but the rate is set, so the resting targets return and the body sinks back
        // slowly.
        t.rate = 5.0f;
    }
}

void Coil(const Chain& chain, int step, float r, float a, CentipedeTargets& t)
{
    // Weight of the coil: it grows through step 0, holds at 1 in step 1 and is 0 afterwards, when
    // the lower rate unwinds the body.
    const float c = step == 0 ? a : step == 1 ? 1.0f : 0.0f;
    const float p = step == 1 ? 1.0f + 0.06f * std::sin(kTwoPi * r) : 1.0f;
    // The bends are total yaws, so link i gets i shares and each joint shows one. With eight
    // segments a share is 5.34 / 9 = 0.593 rad, and link 8 stands at 4.75.
    const float k = kCoilAngle / static_cast<float>(chain.segments + 1);
    for (std::size_t i = 1; i <= chain.segments; ++i)
        t.bend[i] = static_cast<float>(i) * k * p * c;
    // The tail adds only 0.6 of a share beyond the last segment.
    if (chain.links > chain.segments + 1)
        t.bend[chain.segments + 1] = (static_cast<float>(chain.segments) + 0.6f) * k * c;
    t.sway = 0.04f;
    t.stride = 0.5f;
    // Fades out the trailing headings, which would otherwise add to the curl and distort it.
    t.follow = 1.0f - c;
    t.headYaw = -1.2f * c;
    t.pitch[0] = 0.12f * c;
    t.spread = 0.3f;
    t.headPitch = step == 1 ? 0.25f + 0.15f * std::sin(6.0f * r) : 0.25f * c;
    t.rate = step == 2 ? 6.0f : 12.0f;
}

void Whip(const Chain& chain, int step, float r, float a, CentipedeTargets& t)
{
    // Winds up to -0.7, then swings through to 2.7 - 0.7 = 2.0 within a quarter of a second.
    const float w = step == 0 ? -0.7f * a : step == 1 ? 2.7f * Smoothstep(4.0f * r) - 0.7f : 0.0f;
    // Links 0 and 1 stay still as an anchor. The weight grows along the body: 0.125 at link 2,
    // 0.375 at link 3, and a full 1 from link 6 on.
    for (std::size_t i = 2; i < chain.links; ++i)
        t.bend[i] = std::min(1.0f, 0.25f * (static_cast<float>(i) - 1.5f)) * w;
    t.sway = 0.0f;
    t.stride = 0.8f;
    t.rate = step == 1 ? 30.0f : step == 2 ? 5.0f : 12.0f;
}

// Step 1 holds the rearing pose that step 0 ends in. Its head offset is 1.30 for the first 0.135 s
// of every 0.45 s and 0.65 for the rest; the smoothing rounds these jumps into a nod.
void SpitVenom(int step, float r, float a, CentipedeTargets& t)
{
    t.spread = 0.4f;
    if (step == 0) {
        t.pitch[0] = 1.05f * a;
        t.pitch[1] = 0.5f * a;
        t.headPitch += 0.35f * a;
        t.stride = 1.0f - 0.4f * a;
    } else if (step == 1) {
        t.pitch[0] = 1.05f;
        t.pitch[1] = 0.5f;
        // A bob with every spit.
        t.headPitch += 0.95f + (std::fmod(r, 0.45f) / 0.45f < 0.3f ? 0.35f : -0.3f);
        t.stride = 0.6f;
        t.rate = 18.0f;
    } else {
        t.rate = 5.0f;
    }
}

void Emerge(const Chain& chain, int step, float r, float a, float clock, CentipedeTargets& t)
{
    if (step == 0) {
        BurrowDown(a, chain.links, chain.spacing, t);
    } else if (step == 1) {
        Hidden(chain, t);
    } else if (step == 2 || step == 3) {
        Upright(chain, t);
        // The sway runs on the clock and not on the step's own time, so it carries on unbroken
        // from step 2 into step 3. It grows toward the tail.
        for (std::size_t i = 0; i < chain.links; ++i)
            t.bend[i] = static_cast<float>(i) * 0.15f * std::sin(1.4f * clock) / static_cast<float>(chain.links);
        t.rate = step == 2 ? 14.0f : 6.0f;
        if (step == 3) {
            // A cycle of 1.5 s shifted by half a second: the head draws back from r = 0.55, wraps
            // at r = 1.0 and then snaps forward for 0.35 s.
            const float m = std::fmod(r + 0.5f, 1.5f);
            if (m > 1.05f) {
                t.headPitch -= 0.5f * Smoothstep((m - 1.05f) / 0.35f);
            } else if (m < 0.35f) {
                t.headPitch += 0.5f;
                t.pitch[0] = 0.7f;
                t.rate = 20.0f;
            }
        }
    } else {
        t.rate = 3.0f;
    }
}

void Rest(const Chain& chain, int step, float r, CentipedeTargets& t)
{
    if (step == 0) {  // curled, dozing; it stirs from 3.2 s to 5.8 s of every 6
        // Each joint bends by the same -0.55 rad, which curls the body evenly whatever its length.
        for (std::size_t i = 1; i < chain.links; ++i)
            t.bend[i] = -0.55f * static_cast<float>(i);
        t.follow = 0.0f;
        t.sway = 0.02f;
        t.lift = -2.5f;
        t.stride = 0.2f;
        const float m = std::fmod(r, 6.0f);
        // A window that opens from 3.2 s to 3.7 s and closes from 5.3 s to 5.8 s; the head and
        // antenna targets below are scaled by it.
        const float w = Smoothstep(2.0f * (m - 3.2f)) * (1.0f - Smoothstep(2.0f * (m - 5.3f)));
        t.headYaw = 0.5f * std::sin(2.1f * r) * w - 0.4f;
        t.spread = 0.4f * w + 0.3f;
        t.headPitch = 0.2f - 0.75f * w;
        t.rate = 3.0f;
    } else {
        t.headPitch = -0.3f;
        t.spread = 0.6f;
        t.rate = 4.0f;
    }
}

// Expects the targets to hold the resting values already. Handlers that use += build on the idle
// nod, and those that use = replace it.
void ApplyAttack(const PoseParams& params, const Chain& chain, float clock, CentipedeTargets& t)
{
    const float r = params.attackTime;
    // Eased progress through the step, for poses that build up; r stays in seconds for
    // oscillations. The floor keeps a step of zero length from dividing by zero.
    const float a = Smoothstep(r / std::max(params.attackLength, 0.05f));
    const int step = params.attackStep;
    switch (params.attackId) {
    case kCrawl:
        t.spread = 0.2f;
        t.sway = 0.42f;
        break;
    case kUnderTheSand:
        UnderTheSand(chain, step, a, t);
        break;
    case kCobraBite:
        CobraBite(step, r, a, t);
        break;
    case kCoil:
        Coil(chain, step, r, a, t);
        break;
    case kWhip:
        Whip(chain, step, r, a, t);
        break;
    case kSpitVenom:
        SpitVenom(step, r, a, t);
        break;
    case kEmerge:
        Emerge(chain, step, r, a, clock, t);
        break;
    case kRest:
        Rest(chain, step, r, t);
        break;
    default:
        break;
    }
}

// Each link turns toward the one in front; no joint bends more than kMaxJointBend.
void FollowHead(const Chain& chain, float k, PoseState& state)
{
    // Runs from front to back because each link reads the heading its neighbour has just been
    // given.
    for (std::size_t i = 1; i < chain.links; ++i) {
        // With the front link at 2.0, this one at 0 and k = 0.1, it turns to 0.2; the bend of -1.8
        // is too sharp, so it ends at 2.0 - 0.9 = 1.1.
        state.chainYaw[i] += WrapAngle(state.chainYaw[i - 1] - state.chainYaw[i]) * k;
        const float bend = WrapAngle(state.chainYaw[i] - state.chainYaw[i - 1]);
        if (bend > kMaxJointBend)
            state.chainYaw[i] = state.chainYaw[i - 1] + kMaxJointBend;
        else if (bend < -kMaxJointBend)
            state.chainYaw[i] = state.chainYaw[i - 1] - kMaxJointBend;
    }
}

void PoseLegs(const Chain& chain, const PoseState& state, ModelPose& pose)
{
    // The floor keeps the legs stirring a little when the creature stands still.
    const float w = std::max(state.moveBlend, 0.15f);
    const float s = state.crawlStride;
    const float folded = 0.7f * (1.0f - s);  // a small stride folds the legs up
    // Includes j = 0, so the head end has a pair of legs as well; the tail has none.
    for (std::size_t j = 0; j <= chain.segments; ++j) {
        // Each pair runs 0.75 rad behind the one in front, which makes the ripple.
        const float a = state.gaitPhase - 0.75f * static_cast<float>(j);
        const auto legSlot = [&](bool left) {
            return kFirstExtraPoseSlot + game::LegExtraSlot(static_cast<std::uint32_t>(j), left);
        };
        PartTransform& right = pose.slots[legSlot(false)];
        right.rotation.y = -0.45f * std::cos(a) * s * w;
        // Only the positive half of the sine lifts the foot; during the other half it stays down.
        right.rotation.z = folded + 0.35f * std::max(0.0f, std::sin(a)) * s * w;
        PartTransform& left = pose.slots[legSlot(true)];
        const float b = a + kPi;  // the opposite phase
        left.rotation.y = 0.45f * std::cos(b) * s * w;
        left.rotation.z = -(folded + 0.35f * std::max(0.0f, std::sin(b)) * s * w);
    }
}

// Adds a slow wave and a quick quiver. The two sides use different phases so that they never move
// as mirror images.
void PoseAntennae(float t, float spread, ModelPose& pose)
{
    PartTransform& right = pose.slots[kFirstExtraPoseSlot + game::kAntennaRSlot];
    right.rotation.y = 0.25f * std::sin(2.3f * t + 1.0f) + 0.08f * std::sin(13.0f * t + 2.0f) + 0.3f * spread;
    right.rotation.x = -0.15f * std::sin(3.1f * t + 1.0f) - 0.45f * spread;
    PartTransform& left = pose.slots[kFirstExtraPoseSlot + game::kAntennaLSlot];
    left.rotation.y = -(0.25f * std::sin(2.3f * t - 1.0f) + 0.08f * std::sin(13.0f * t - 2.0f) + 0.3f * spread);
    left.rotation.x = -0.15f * std::sin(3.1f * t - 1.0f) - 0.45f * spread;
}

}  // namespace

// The nose is fully down at w = 0.5, while the body keeps sinking until w = 1. Ten links 6 apart
// are at -34 halfway and -68 at the end.
void BurrowDown(float w, std::size_t links, float spacing, CentipedeTargets& targets)
{
    targets.pitch.fill(-0.8f * std::min(1.0f, 2.0f * w));
    targets.lift = -(static_cast<float>(links) * spacing + 8.0f) * w;
    targets.stride = 0.3f;
    targets.sway = 0.08f;
    targets.rate = 5.0f;
}

float CentipedeBend(const PoseState& state, std::size_t link)
{
    // The lag of 1.1 rad per link sends the wave backward, one full wave spanning about 5.7 links.
    // For link 0 the heading term is zero.
    return std::cos(state.crawlPhase - 1.1f * static_cast<float>(link)) * state.crawlSway +
           WrapAngle(state.chainYaw[link] - state.chainYaw[0]) * state.crawlFollow + state.chainBend[link];
}

void AnimateCentipede(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose)
{
    const Chain chain = ChainOf(species);
    const float t = state.clock;

    const float wanted = params.hasWorldYaw != 0 ? params.worldYaw : state.bodyYaw;
    // On the first frame all links take the same heading, so the body starts straight and does not
    // unwind from stale angles.
    if (state.chainReady == 0) {
        state.chainYaw.fill(wanted);
        state.chainReady = 1;
    }
    state.chainYaw[0] =
        params.hasWorldYaw != 0 ? ExpApproachAngle(state.chainYaw[0], wanted, kHeadTurnRate, dt) : wanted;
    // Writes the smoothed heading back, so the body faces along link 0. Without a world yaw this
    // changes nothing.
    state.bodyYaw = state.chainYaw[0];

    // Even standing still the links are dragged along behind a turning head.
    const float speed = std::hypot(params.velocity.x, params.velocity.z);
    // The floors keep a tiny scale or spacing from making the divisions below blow up.
    const float linkLength = std::max(0.05f, chain.spacing * species.voxelSize * std::max(0.1f, params.sizeScale));
    // Capped at 1 so that a long frame brings a link onto its neighbour's heading and not past it.
    FollowHead(chain, std::min(1.0f, (speed / linkLength + 0.8f) * dt), state);
    // One wave for every five link lengths travelled, plus a tenth of a wave per second at rest.
    state.crawlPhase = std::fmod(state.crawlPhase + (speed / (5.0f * linkLength) + 0.1f) * kTwoPi * dt, kTwoPi);

    CentipedeTargets targets;
    targets.sway = 0.27f * state.moveBlend + 0.05f;
    targets.headPitch = 0.06f * std::sin(1.7f * t);
    targets.headYaw = 0.1f * std::sin(2.3f * t) + 0.4f * state.headYaw;
    ApplyAttack(params, chain, t, targets);

    // The attack's rate drives joints, lift and head pitch. The rest have fixed rates, so a fast
    // strike does not jerk the sway or the legs.
    const float r = targets.rate;
    for (std::size_t i = 0; i < chain.links; ++i) {
        state.chainPitch[i] = ExpApproach(state.chainPitch[i], targets.pitch[i], r, dt);
        state.chainBend[i] = ExpApproach(state.chainBend[i], targets.bend[i], r, dt);
    }
    state.crawlLift = ExpApproach(state.crawlLift, targets.lift, r, dt);
    state.crawlFollow = ExpApproach(state.crawlFollow, targets.follow, 6.0f, dt);
    state.crawlSway = ExpApproach(state.crawlSway, targets.sway, 4.0f, dt);
    state.crawlStride = ExpApproach(state.crawlStride, targets.stride, 8.0f, dt);
    state.crawlHeadPitch = ExpApproach(state.crawlHeadPitch, targets.headPitch, std::max(r, 8.0f), dt);
    state.crawlHeadYaw = ExpApproach(state.crawlHeadYaw, targets.headYaw, 8.0f, dt);
    state.crawlSpread = ExpApproach(state.crawlSpread, targets.spread, 6.0f, dt);

    // Rearing links lift the front of the body.
    PartTransform& body = pose.slots[kSlotBody];
    // Sums the height gained by each pitched link behind the head end, so the front rises as the
    // chain rears.
    float rise = state.crawlLift;
    for (std::size_t i = 1; i < chain.links; ++i)
        rise += std::sin(state.chainPitch[i]) * chain.spacing;
    body.offset.y = rise;
    body.rotation.x = -state.chainPitch[0];
    body.rotation.y = CentipedeBend(state, 0);

    // Each joint carries only its own share of the curve.
    for (std::size_t i = 1; i < chain.links; ++i) {
        const std::size_t slot = i <= chain.segments
                                     ? kFirstExtraPoseSlot + game::SegmentExtraSlot(static_cast<std::uint32_t>(i))
                                     : kSlotTail;
        pose.slots[slot].rotation.x = -(state.chainPitch[i] - state.chainPitch[i - 1]);
        pose.slots[slot].rotation.y = CentipedeBend(state, i) - CentipedeBend(state, i - 1);
    }

    pose.slots[kSlotHead].rotation.x = state.crawlHeadPitch;
    pose.slots[kSlotHead].rotation.y = state.crawlHeadYaw;
    PoseLegs(chain, state, pose);
    PoseAntennae(t, state.crawlSpread, pose);
}
