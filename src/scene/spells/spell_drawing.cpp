/*
 * Turns the live spell state into many small boxes, sorted into one instance list per mesh, and
 * draws each list with a single instanced call. DrawSpellEffects empties the lists, lets the
 * helpers append through Boxes, then submits and counts them, so nothing may be appended before
 * the clear or after the submit. Motion comes from the system clock, ages and stored phases, so
 * drawing leaves the simulated records alone except for the glow points, which it uses up. The two
 * collectors read the same state without changing it and append lights and damage areas to the
 * caller's lists.
 */
#include "scene/spells/spell_drawing.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/vector_math.h"
#include "render/render_device.h"

namespace {

using game::SpellId;

// A third of a full circle in radians, used to space three arms or three orbiting lights evenly.
constexpr float kThirdTurn = 2.0943952f;
constexpr float kArcJointSpacing = 1.2f;
constexpr float kArcPointSpacing = 0.18f;
// Bounds on what one record can cost a frame, whatever positions it was given.
constexpr int kMaxArcJoints = 256;
// Beyond about 92 blocks (512 · 0.18) a segment gets no more points and they spread apart instead.
constexpr int kMaxArcSegmentPoints = 512;
// Reached by a ground mark about 100 blocks in radius, since 24 + 10 · 100 = 1024.
constexpr int kMaxMarkBoxes = 1024;

// Appends to the system's instance lists and to nothing else, which is why the helpers can walk
// the other lists of the same system while it writes.
struct Boxes {
    SpellEffectSystem& system;

    void Add(std::uint8_t value, const Vector3& centre, float edge, float w)
    {
        // A value below the first effect mesh goes negative and wraps to a huge index in the cast,
        // so the one comparison rejects both ends.
        const std::size_t index = static_cast<std::size_t>(value - kFirstEffectMesh);
        if (index >= kEffectMeshCount) return;
        const float half = edge * 0.5f;
        // Instances store the lowest corner rather than the centre: edge 0.5 centred at x = 10 is
        // stored as 9.75.
        system.instances[index].push_back({centre.x - half, centre.y - half, centre.z - half, w});
    }
    // The fourth value carries both size and style: edge 0.5 is sent as -64.5 when glowing and as
    // 0.5 when lit. The offset of 64 keeps the two apart even at edge 0.
    void Glow(std::uint8_t value, const Vector3& centre, float edge) { Add(value, centre, edge, -(64.0f + edge)); }
    void Lit(std::uint8_t value, const Vector3& centre, float edge) { Add(value, centre, edge, edge); }
};

// Runs from 240 at the hot end to 244 at the cool end. Inputs outside 0..1, possible once drift is
// added, fall into the end steps.
std::uint8_t FireRamp(float x)
{
    return x > 0.85f ? 240 : x > 0.6f ? 241 : x > 0.38f ? 242 : x > 0.18f ? 243 : 244;
}

void DrawWhirlParticles(Boxes& boxes, const SpellEffectSystem& system)
{
    for (const WhirlParticle& wp : system.whirlParticles) {
        // Particles refer to their whirl by slot index, so an index past the end or a slot with id
        // 0 is skipped.
        if (wp.slot >= system.fireWhirls.size()) continue;
        const FireWhirl& slot = system.fireWhirls[wp.slot];
        if (slot.id == 0) continue;
        const float h = slot.height;
        const float orbitShare = h > 0.0f ? wp.height / h : 0.0f;
        const float edgeShare = h > 0.0f ? wp.height / h : wp.height;
        // Shapes the funnel: a quarter of the radius at the foot and all of it at the top. With
        // radius 2 and factor 1 the orbit grows from 0.5 to 2.
        const float orbit = (0.75f * orbitShare + 0.25f) * wp.radiusFactor * slot.radius;
        // Scaled by the height share, so the foot stays planted while the top swings.
        const float sway = std::sin(1.7f * system.clock + 0.45f * wp.height) * 0.35f * orbitShare;
        const Vector3 centre{std::cos(wp.angle) * orbit + slot.position.x + sway, slot.position.y + wp.height,
                             std::sin(wp.angle) * orbit + slot.position.z + 0.6f * sway};
        boxes.Glow(FireRamp(1.0f - edgeShare + wp.drift), centre, (1.1f - 0.5f * edgeShare) * wp.size);
    }
}

// Picks the mesh from the share of life left, so most puffs change once on the way; shadow keeps
// one mesh throughout.
std::uint8_t PuffMesh(std::uint8_t element, float f)
{
    switch (element) {
    case kIceElement: return f > 0.5f ? 228 : 229;
    case kPoisonElement: return f > 0.5f ? 235 : 236;
    case kShadowElement: return 239;
    case kHolyElement: return f > 0.5f ? 237 : 238;
    default: return f > 0.55f ? 246 : 245;
    }
}

void DrawParticles(Boxes& boxes, const SpellEffectSystem& system)
{
    for (const SpellParticle& p : system.particles) {
        // With invLife as the reciprocal of the starting life, f runs from 1 at birth to 0 at the
        // end.
        const float f = p.life * p.invLife;
        switch (p.motion) {
        case kMotionGlow:
            boxes.Glow(ElementEffectMesh(p.element, f), p.position, (0.35f + 0.65f * f) * p.size);
            break;
        case kMotionLine:
            // Runs opposite to the glow motion: ramp input climbs from 0.2 to 1 and size from 60
            // to 100 percent as life runs out.
            boxes.Glow(ElementEffectMesh(p.element, 1.0f - 0.8f * f), p.position, (0.6f + 0.4f * (1.0f - f)) * p.size);
            break;
        case kMotionPuff:
            // Puffs swell as they age, from 0.8 to 1.6 times their size.
            boxes.Lit(PuffMesh(p.element, f), p.position, (1.6f - 0.8f * f) * p.size);
            break;
        case kMotionSpark: {
            const std::uint8_t value = p.element == kFireElement ? (f > 0.5f ? 241 : 242)
                                                                 : ElementEffectMesh(p.element, f > 0.5f ? 0.8f : 0.4f);
            boxes.Glow(value, p.position, p.size);
            break;
        }
        default:
            break;
        }
    }
}

// Returns a unit vector, or the caller's fallback for a body that is barely moving, where dividing
// by the length would blow up.
Vector3 FlightDirection(const Vector3& velocity, const Vector3& fallback)
{
    const float length = velocity.Length();
    return length > 0.01f ? velocity * (1.0f / length) : fallback;
}

void DrawProjectile(Boxes& boxes, const SpellEffectSystem& system, const SpellProjectile& p)
{
    const std::uint8_t element = SpellElementOf(p.kind);
    const Vector3& at = p.position;
    switch (static_cast<SpellId>(p.kind)) {
    case SpellId::kFrostLance: {
        const Vector3 d = FlightDirection(p.velocity, {0.0f, 0.0f, 1.0f});
        // Six boxes trail back from the position, shrinking from 0.24 to 0.115, the last one 1.1
        // blocks behind.
        for (int i = 0; i < 6; ++i) {
            const std::uint8_t value = i == 0 ? 228 : i <= 2 ? 229 : 230;
            boxes.Glow(value, at - d * (0.22f * static_cast<float>(i)), 0.24f - 0.025f * static_cast<float>(i));
        }
        return;
    }
    case SpellId::kThornVolley:
    case SpellId::kBlizzard: {
        const Vector3 d = FlightDirection(p.velocity, {0.0f, -1.0f, 0.0f});
        // Blizzard shards and thorns share one tapering shape and differ in meshes and starting
        // edge.
        const bool shard = p.kind == SpellKind(SpellId::kBlizzard);
        static constexpr std::uint8_t kShardMeshes[4] = {228, 229, 230, 230};
        static constexpr std::uint8_t kThornMeshes[4] = {234, 235, 236, 236};
        for (int k = 0; k < 4; ++k) {
            const float edge = (shard ? 0.22f : 0.15f) - 0.025f * static_cast<float>(k);
            boxes.Glow(shard ? kShardMeshes[k] : kThornMeshes[k], at - d * (0.17f * static_cast<float>(k)), edge);
        }
        return;
    }
    case SpellId::kShadowSkull: {
        const Vector3 d = FlightDirection(p.velocity, {0.0f, 0.0f, 1.0f});
        boxes.Glow(239, at, 0.46f);
        const Vector3 side = Vector3{-d.z, 0.0f, d.x} * 0.11f;
        // The eyes must poke out of the body: its half edge is 0.23, while the eyes, centred 0.2
        // ahead with half edge 0.05, reach 0.25 in level flight along an axis.
        const Vector3 front = at + d * 0.2f + Vector3{0.0f, 0.06f, 0.0f};
        boxes.Glow(232, front + side, 0.1f);
        boxes.Glow(232, front - side, 0.1f);
        return;
    }
    case SpellId::kStarFall: {
        boxes.Glow(232, at, 0.5f);
        for (int j = 0; j < 4; ++j) {
            const float n = static_cast<float>(j) * kPi * 0.5f + p.phase;
            const float a = 0.42f * std::cos(n);
            const float b = 0.42f * std::sin(n);
            // Alternate arms lie in the xy and yz planes, so the star has depth from more than one
            // side.
            const Vector3 o = (j % 2 == 0) ? Vector3{a, b, 0.0f} : Vector3{0.0f, a, b};
            boxes.Glow(237, at + o, 0.26f);
            boxes.Glow(238, at + o * 1.7f, 0.16f);
        }
        return;
    }
    case SpellId::kEmberSpray: {
        // The core pulses between 0.1 and 0.22. The phase in the sine keeps the embers of one
        // spray from flickering together.
        const float s = std::sin(40.0f * system.clock + 7.0f * p.phase);
        boxes.Glow(241, at, (0.8f + 0.3f * s) * 0.2f);
        const float c = std::cos(p.phase);
        const float sn = std::sin(p.phase);
        boxes.Glow(242, at + Vector3{0.12f * c, 0.05f, 0.12f * sn}, 0.11f);
        boxes.Glow(243, at - Vector3{0.12f * c, 0.0f, 0.12f * sn}, 0.09f);
        return;
    }
    default: {
        // d sizes the whole body and e scales the core alone, so ball lightning pulses between 0.2
        // and 0.6 while its surrounding boxes stay the same size.
        float e = 1.0f;
        float d = 0.36f;
        if (p.kind == SpellKind(SpellId::kMeteor)) e = 1.0f, d = 0.9f;
        if (p.kind == SpellKind(SpellId::kBallLightning)) e = 0.8f + 0.4f * std::sin(47.0f * system.clock + p.phase), d = 0.5f;
        if (p.kind == SpellKind(SpellId::kArcaneMissiles)) e = 1.0f, d = 0.2f;
        boxes.Glow(ElementEffectMesh(element, 1.0f), at, e * d);
        for (int l = 0; l < 6; ++l) {
            const float w = static_cast<float>(l) * kPi / 3.0f + p.phase;
            const Vector3 offset{0.67f * d * std::cos(w), 0.45f * d * std::sin(1.3f * w), 0.67f * d * std::sin(w)};
            boxes.Glow(ElementEffectMesh(element, (l % 2 != 0) ? 0.7f : 0.5f), at + offset, 0.55f * d);
        }
        return;
    }
    }
}

void DrawGroundMarks(Boxes& boxes, const SpellEffectSystem& system)
{
    for (const GroundMark& mark : system.groundMarks) {
        const float t = mark.duration > 0.0f ? std::clamp(mark.age / mark.duration, 0.0f, 1.0f) : 1.0f;
        // Eases out: the ring has covered 75 percent of its radius at half time and slows towards
        // the edge.
        const float r = (1.0f - (1.0f - t) * (1.0f - t)) * mark.radius;
        // Once the duration is over the boxes shrink to nothing in 0.4 seconds; 0.2 seconds past
        // it they are at half size.
        const float fade = mark.age > mark.duration ? 1.0f - (mark.age - mark.duration) / 0.4f : 1.0f;
        // A radius of 3 gives 54 boxes. The inner limit comes before the cast because converting a
        // float too large for int is undefined.
        const int n = std::min(24 + static_cast<int>(std::min(10.0f * r, 1.0e6f)), kMaxMarkBoxes);
        for (int l = 0; l < n; ++l) {
            const float x = kTwoPi * static_cast<float>(l) / static_cast<float>(n);
            const float bob = 0.25f * std::sin(3.0f * system.clock + 5.0f * x);
            const float cx = mark.position.x + r * std::cos(x);
            const float cz = mark.position.z + r * std::sin(x);
            boxes.Glow(ElementEffectMesh(mark.element, l % 3 == 0 ? 0.9f : 0.6f), {cx, mark.position.y + 0.5f * bob, cz},
                       0.28f * fade);
            if (l % 2 == 0) {
                boxes.Glow(ElementEffectMesh(mark.element, 0.3f), {cx, mark.position.y + 1.5f * bob + 0.35f, cz},
                           0.18f * fade);
            }
        }
    }
}

// Zero maps to zero, so an arc with seed 0 would get the same jitter at every joint.
std::uint32_t XorShift(std::uint32_t s)
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Draws each arc as a jagged line of joints filled with small boxes. The jitter is regenerated
// from the stored seed, so an arc keeps its shape from frame to frame without storing its joints.
void DrawArcs(Boxes& boxes, const SpellEffectSystem& system)
{
    for (const LightningArc& arc : system.arcs) {
        const Vector3 span = arc.to - arc.from;
        const float length = span.Length();
        // Written as a negated test so that a NaN length is skipped along with a tiny one.
        if (!(length >= 0.01f)) continue;
        std::uint32_t s = arc.seed;
        // Even the shortest arc gets three segments; 7 blocks give 3 + 5 = 8.
        const int n = 3 + static_cast<int>(std::min(length / kArcJointSpacing, static_cast<float>(kMaxArcJoints)));
        Vector3 previous = arc.from;
        for (int l = 1; l <= n; ++l) {
            s = XorShift(s);
            const float amplitude = l == n ? 0.0f : 0.6f * arc.width;
            // Three separate bytes of the state give three values in -0.5..0.5. Multiplied by
            // twice the amplitude, a joint of a width 1 arc moves up to 0.6 per axis.
            const Vector3 jitter{static_cast<float>(s & 0xFF) / 255.0f - 0.5f,
                                 static_cast<float>((s >> 8) & 0xFF) / 255.0f - 0.5f,
                                 static_cast<float>((s >> 16) & 0xFF) / 255.0f - 0.5f};
            // Joints are offset from the straight line, not from the previous joint, so errors do
            // not add up. The last one is exactly the end point.
            const Vector3 joint = l == n ? arc.to
                                         : arc.from + span * (static_cast<float>(l) / static_cast<float>(n)) +
                                               jitter * (2.0f * amplitude);
            const Vector3 segment = joint - previous;
            // A segment 1 block long gets 6 points. The loop stops short of its end, because the
            // next segment starts there and would draw that box twice.
            const int k = 1 + static_cast<int>(std::min(segment.Length() / kArcPointSpacing,
                                                        static_cast<float>(kMaxArcSegmentPoints)));
            for (int m = 0; m < k; ++m) {
                const Vector3 point = previous + segment * (static_cast<float>(m) / static_cast<float>(k));
                boxes.Glow(232, point, 0.1f * arc.width);
                if (m % 3 == 0) boxes.Glow(233, point, 0.24f * arc.width);
            }
            previous = joint;
        }
    }
}

// Draws the zones that have a standing shape of their own; other kinds fall through to the default
// and add no boxes here. The fade factor w scales sizes and most radii, so a shape opens and
// closes with its zone.
void DrawZone(Boxes& boxes, const SpellEffectSystem& system, const SpellZone& zone)
{
    const float w = FadeInOut(zone.age, zone.duration, 0.3f, 0.6f);
    const float clock = system.clock;
    const Vector3& at = zone.position;
    switch (static_cast<SpellId>(zone.kind)) {
    case SpellId::kBloom: {
        const float y = at.y + 0.2f;
        for (int l = 0; l < 6; ++l) {
            const float a = static_cast<float>(l) * kPi / 3.0f + 0.3f * clock;
            boxes.Glow(237, {at.x + 0.55f * w * std::cos(a), y + 0.1f, at.z + 0.55f * w * std::sin(a)}, 0.45f * w);
            // The outer ring is turned half a radian against the inner one and sits 0.2 lower, so
            // it shows between the inner boxes.
            boxes.Glow(235, {at.x + w * std::cos(a + 0.5f), y - 0.1f, at.z + w * std::sin(a + 0.5f)}, 0.45f * w);
        }
        boxes.Glow(241, {at.x, y + 0.15f, at.z}, 0.35f * w);
        return;
    }
    case SpellId::kShadowVortex: {
        boxes.Glow(239, {at.x, at.y + 1.2f, at.z}, 0.7f * w);
        for (int l = 0; l < 10; ++l) {
            const float a = static_cast<float>(l) * 0.62831855f + 4.0f * clock;
            boxes.Glow(238, {at.x + 0.8f * w * std::cos(a), at.y + 1.2f + 0.15f * std::sin(2.0f * a),
                             at.z + 0.8f * w * std::sin(a)},
                       0.16f * w);
        }
        for (int m = 0; m < 3; ++m) {
            for (int x = 0; x < 10; ++x) {
                const float c = static_cast<float>(x) / 10.0f;
                // Each arm winds inwards as c grows: at radius 4 and full fade the reach is 4 at c
                // = 0 and 0.4 at the last box, rising by almost half a block. The negative clock
                // term turns the arms against the ring above.
                const float a = 3.2f * c + static_cast<float>(m) * kThirdTurn - 2.5f * clock;
                const float reach = (1.0f - c) * zone.radius * w;
                boxes.Glow(x % 3 == 0 ? 238 : 239,
                           {at.x + reach * std::cos(a), at.y + 0.15f + 0.5f * c, at.z + reach * std::sin(a)},
                           (0.3f - 0.15f * c) * w);
            }
        }
        return;
    }
    case SpellId::kShadowDrain:
        boxes.Glow(238, at, 0.3f * w);
        return;
    case SpellId::kTeslaOrb: {
        // The bob follows the zone's age, so each orb starts from the same height.
        // CollectSpellLights repeats the 2.4, and the two should change together.
        const Vector3 orb{at.x, at.y + 2.4f + 0.15f * std::sin(3.0f * zone.age), at.z};
        boxes.Glow(232, orb, (0.85f + 0.15f * std::sin(23.0f * clock)) * 0.5f * w);
        for (int l = 0; l < 8; ++l) {
            const float a = static_cast<float>(l) * kPi / 4.0f + 5.0f * clock;
            const float c = 0.62f * w * std::cos(a);
            const float s = 0.62f * w * std::sin(a);
            boxes.Glow(233, orb + Vector3{c, s, 0.0f}, 0.14f * w);
            boxes.Glow(233, orb + Vector3{0.0f, c, s}, 0.14f * w);
        }
        for (int m = 0; m < 12; ++m) {
            const float a = static_cast<float>(m) * kPi / 6.0f - 1.5f * clock;
            // The radius of this ground ring does not use w; the ring appears and vanishes through
            // box size alone.
            boxes.Glow(m % 3 == 0 ? 232 : 231, {at.x + 0.9f * std::cos(a), at.y + 0.12f, at.z + 0.9f * std::sin(a)},
                       0.12f * w);
        }
        return;
    }
    default:
        return;
    }
}

void DrawGraveHands(Boxes& boxes, const SpellEffectSystem& system)
{
    for (const GraveHand& hand : system.graveHands) {
        const Vector3& at = hand.position;
        const float rise = std::clamp(hand.age / 0.15f, 0.0f, 1.0f);
        const float sink = std::clamp((1.1f - hand.age) / 0.3f, 0.0f, 1.0f);
        // The hand is fully up from 0.15 to 0.8 seconds and gone at 1.1. At 0.95 the sink is 0.5
        // and the height 0.65.
        const float shown = std::min(rise, sink);
        const float h = 1.3f * shown;
        // The spacing shrinks with the height while the edges do not, so the arm slides into the
        // ground instead of getting thinner.
        for (int l = 0; l < 4; ++l) boxes.Lit(239, {at.x, at.y - 0.1f + 0.25f * static_cast<float>(l) * h, at.z}, 0.3f);
        boxes.Lit(239, {at.x, at.y + h, at.z}, 0.42f);
        // The fingers close between 0.15 and 0.4 seconds, after the hand has risen. The reach goes
        // from 0.2 outwards to 0.15 inwards, and the tips drop by 0.12.
        const float curl = std::clamp(4.0f * (hand.age - 0.15f), 0.0f, 1.0f);
        const float knuckleY = at.y + h + 0.18f;
        const float tipY = knuckleY + 0.3f - 0.12f * curl;
        const float reach = 0.2f - 0.35f * curl;
        for (int m = 0; m < 4; ++m) {
            const float a = static_cast<float>(m) * kPi * 0.5f + hand.yaw + kPi * 0.25f;
            const Vector3 knuckle{at.x + 0.22f * std::cos(a), knuckleY, at.z + 0.22f * std::sin(a)};
            const Vector3 tip = knuckle + Vector3{reach * std::cos(a), tipY - knuckleY, reach * std::sin(a)};
            boxes.Lit(239, knuckle, 0.17f);
            boxes.Lit(239, (knuckle + tip) * 0.5f, 0.15f);
            boxes.Glow(238, tip, 0.12f * shown);
        }
    }
}

void DrawGlowPoints(Boxes& boxes, const SpellEffectSystem& system)
{
    const float clock = system.clock;
    for (const GlowPoint& glow : system.glowPoints) {
        const float n = glow.size;
        // The floor keeps small glow points visible; it takes over below a size of about 0.35.
        const float r = std::max(0.06f, 0.17f * n);
        for (int i = 0; i < 3; ++i) {
            const float fi = static_cast<float>(i);
            const float a = 3.2f * clock + fi * kThirdTurn;
            const Vector3 centre{glow.position.x + n * std::cos(a),
                                 glow.position.y + 0.1f * n + 0.12f * n * std::sin(6.0f * clock + 2.1f * fi),
                                 glow.position.z + n * std::sin(a)};
            const float v = 0.85f + 0.15f * std::sin(11.0f * clock + fi);
            boxes.Glow(240, centre, 1.3f * r * v);
            // Six boxes around the core, one per axis direction, give each flame a rounded
            // outline, so one glow point costs 21 boxes.
            const float o = 1.05f * r;
            for (const Vector3& offset : {Vector3{o, 0, 0}, Vector3{-o, 0, 0}, Vector3{0, o, 0}, Vector3{0, -o, 0},
                                          Vector3{0, 0, o}, Vector3{0, 0, -o}}) {
                boxes.Glow(241, centre + offset, 0.85f * r * v);
            }
        }
    }
}

}  // namespace

void DrawSpellEffects(SpellEffectSystem& system, IRenderDevice* device)
{
    // Leaves before anything is cleared, so without a device the glow points pile up and the
    // counters keep their last values.
    if (device == nullptr) return;
    const auto started = std::chrono::steady_clock::now();
    // Clearing a vector keeps its capacity, so a steady scene stops allocating after the first
    // frames.
    for (auto& list : system.instances) list.clear();
    Boxes boxes{system};

    DrawWhirlParticles(boxes, system);
    DrawParticles(boxes, system);
    for (const SpellProjectile& projectile : system.projectiles) {
        // A star whose timer is still running stays hidden. CollectSpellLights makes the same
        // test, so that no light shows without its star.
        if (projectile.kind == SpellKind(SpellId::kStarFall) && projectile.timer > 0.0f) continue;
        DrawProjectile(boxes, system, projectile);
    }
    DrawGroundMarks(boxes, system);
    DrawArcs(boxes, system);
    for (const SpellZone& zone : system.zones) DrawZone(boxes, system, zone);
    DrawGraveHands(boxes, system);
    DrawGlowPoints(boxes, system);
    // Glow points last for one draw and have to be added again for the next.
    system.glowPoints.clear();
    if (system.charging != 0) {
        // Grows with the charge from 0.12 to 0.34 before the pulse and the distance factor are
        // applied.
        const float edge = system.ParticleDistanceFactor(system.chargePoint) *
                           (0.85f + 0.15f * std::sin(20.0f * system.clock)) * (0.12f + 0.22f * system.chargeLevel);
        boxes.Glow(ElementEffectMesh(system.chargeElement, 1.0f), system.chargePoint, edge);
    }

    system.drawnInstances = 0;
    system.drawCalls = 0;
    for (std::size_t i = 0; i < kEffectMeshCount; ++i) {
        const std::vector<MeshInstance>& list = system.instances[i];
        // Boxes whose mesh has no indices are dropped here and are missing from the counters too.
        if (list.empty() || system.meshes[i].indexCount == 0) continue;
        device->DrawInstanced(system.meshes[i], list.data(), static_cast<std::uint32_t>(list.size()), 0.0f);
        system.drawnInstances += static_cast<std::uint32_t>(list.size());
        ++system.drawCalls;
    }
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // Wall time spent building and submitting, in milliseconds; work the GPU does afterwards is
    // not included.
    system.drawMs = static_cast<float>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1.0e6f;
}

// Appends to the caller's list without clearing it, so a caller that reuses the list has to empty
// it first.
void CollectSpellLights(const SpellEffectSystem& system, std::vector<EffectLight>& lights)
{
    for (const SpellProjectile& p : system.projectiles) {
        if (p.kind == SpellKind(SpellId::kStarFall) && p.timer > 0.0f) continue;
        lights.push_back({p.position, ElementLightColour(SpellElementOf(p.kind)), 1.1f, 0.8f});
    }
    for (const SpellZone& zone : system.zones) {
        const float w = FadeInOut(zone.age, zone.duration, 0.3f, 0.6f);
        const std::uint32_t colour = ElementLightColour(SpellElementOf(zone.kind));
        switch (static_cast<SpellId>(zone.kind)) {
        case SpellId::kThunderstorm:
            lights.push_back({zone.position + Vector3{0.0f, 14.0f, 0.0f}, 0x5A6488, 1.2f * zone.radius, 0.3f * w});
            break;
        case SpellId::kTeslaOrb:
            lights.push_back({zone.position + Vector3{0.0f, 2.4f, 0.0f}, 0xC8D4FF, 2.2f, 0.6f * w});
            break;
        case SpellId::kShadowDrain:
            lights.push_back({zone.position, colour, 0.8f, 0.5f * w});
            break;
        default:
            // Also reached by zones that DrawZone gives no boxes, so those are still lit, just
            // above the ground and in proportion to their radius.
            lights.push_back({zone.position + Vector3{0.0f, 0.8f, 0.0f}, colour, 0.8f * zone.radius, 0.3f * w});
            break;
        }
    }
    for (const LightningArc& arc : system.arcs) {
        // One light at the middle of the arc, dimming in step with the time left: 0.18 seconds
        // give strength 0.5, 0.09 give 0.25.
        lights.push_back({(arc.from + arc.to) * 0.5f, 0xC8D4FF, 1.5f * arc.width, arc.remaining * 0.5f / 0.18f});
    }
    for (const FireWhirl& whirl : system.fireWhirls) {
        if (whirl.id == 0) continue;
        const float f = FadeInOut(whirl.age, whirl.duration, 0.35f, 0.7f);
        // The id shifts the flicker so that neighbouring whirls do not pulse together.
        const float g = 0.35f * f * (0.85f + 0.15f * std::sin(13.0f * system.clock + static_cast<float>(whirl.id)));
        // Three lights stacked up the column, wider towards the top like the funnel: the radius
        // factors are 0.95, 1.25 and 1.6.
        for (const float h : {0.15f, 0.45f, 0.8f}) {
            lights.push_back({whirl.position + Vector3{0.0f, f * whirl.height * h, 0.0f}, 0xFF6A1A,
                              0.9f * whirl.radius * (h + 0.8f) * f, g});
        }
    }
    if (system.charging != 0) {
        const float e = system.ParticleDistanceFactor(system.chargePoint);
        lights.push_back({system.chargePoint, ElementLightColour(system.chargeElement),
                          (0.3f + 0.7f * system.chargeLevel) * e, (0.4f + 0.4f * system.chargeLevel) * e});
    }
    for (const EffectFlash& flash : system.flashes) {
        // Falls from 1 to 0 while the radius grows from 1 to 1.3 times. A flash without duration
        // counts as spent, which avoids dividing by zero.
        const float t = flash.duration > 0.0f ? flash.remaining / flash.duration : 0.0f;
        lights.push_back({flash.position, flash.colour, (1.3f - 0.3f * t) * flash.radius, t});
    }
}

// Appends the regions that hurt continuously, from zones and fire whirls, with strength following
// the same fades as their lights. Like the light collector it never clears the list.
void CollectSpellDamageAreas(const SpellEffectSystem& system, std::vector<SpellDamageArea>& areas)
{
    for (const SpellZone& zone : system.zones) {
        switch (static_cast<SpellId>(zone.kind)) {
        case SpellId::kThunderstorm:
        case SpellId::kTimeStop:
        case SpellId::kBlizzard:
        case SpellId::kTeslaOrb:
        case SpellId::kGraveHands:
            continue;  // these strike through hits instead
        default:
            break;
        }
        const float intensity = FadeInOut(zone.age, zone.duration, 0.3f, 0.6f) * zone.power;
        // The negated test drops areas that have faded to zero and also rejects a NaN power.
        if (!(intensity > 0.0f)) continue;
        const float height = zone.kind == SpellKind(SpellId::kShadowVortex) ? 4.0f
                             : zone.kind == SpellKind(SpellId::kThornRing) ? 2.0f
                                                                           : 3.0f;
        // Passes on the zone's target id, which CastShadowDrain sets to the creature it found;
        // whirls below pass 0.
        areas.push_back({zone.kind, zone.position, zone.radius, height, 0, intensity, zone.targetId});
    }
    for (const FireWhirl& whirl : system.fireWhirls) {
        if (whirl.id == 0) continue;
        const float intensity = FadeInOut(whirl.age, whirl.duration, 0.35f, 0.7f) * whirl.power;
        if (!(intensity > 0.0f)) continue;
        areas.push_back({SpellKind(SpellId::kFireWhirl), whirl.position, whirl.radius, whirl.height, 1, intensity, 0});
    }
}
