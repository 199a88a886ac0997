/*
 * Turns attack shapes into boxes and models queued in the lists; nothing is drawn here. Motion
 * comes only from the clock, pulse or fraction passed in, so equal inputs lay out equal boxes. The
 * mesh cache is a separate half: a slot per block id is filled on first request and emptied on
 * release, which has to happen while the device that made the meshes still exists.
 */
#include "creatures/drawing/effect_blocks.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/model_library.h"
#include "models/pose/motion_math.h"

namespace creatures {

namespace {

constexpr float kRingLift = 0.06f;
constexpr float kMarkerRingSize = 0.28f;

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

std::int32_t ClampedCount(float value, std::int32_t low, std::int32_t high)
{
    // The conversion comes before the clamp, so the value must already fit 32 bits.
    return std::clamp(static_cast<std::int32_t>(std::floor(value)), low, high);
}

// The unit vector across the horizontal direction of d; +x when d is vertical.
Vector3 Across(const Vector3& d)
{
    const float length = HorizontalLength(d);
    // A vertical direction has no horizontal part to turn, and dividing by its length would blow
    // up.
    if (length < 1e-5f)
        return {1.0f, 0.0f, 0.0f};
    return {-d.z / length, 0.0f, d.x / length};
}

}  // namespace

// Swings between 0.5 and 1, so a pulsing marker never vanishes.
float MarkerPulse(float t, float frequency) { return 0.75f + 0.25f * std::sin(frequency * t); }

void AddCentredInstance(std::vector<MeshInstance>& list, const Vector3& centre, float size)
{
    list.push_back({centre.x - size * 0.5f, centre.y - size * 0.5f, centre.z - size * 0.5f, size});
}

void AddInstanceRing(std::vector<MeshInstance>& list, const Vector3& centre, float radius, std::int32_t count,
                     float size)
{
    // A count of zero skips the loop and with it the division by count.
    for (std::int32_t i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(count);
        // Only x and z are centred; the height is the box's bottom, lifted just clear of a surface
        // at the centre's level.
        list.push_back({centre.x + std::cos(a) * radius - size * 0.5f, centre.y + kRingLift,
                        centre.z + std::sin(a) * radius - size * 0.5f, size});
    }
}

void AddEffectBlock(EffectBlockLists& lists, const Vector3& centre, float size, std::uint8_t block)
{
    lists.pass.push_back({centre.x - size * 0.5f, centre.y - size * 0.5f, centre.z - size * 0.5f, size, block});
}

void AddMarkerRing(EffectBlockLists& lists, const Vector3& centre, float radius, float pulse)
{
    // Radius 3 gives 30 boxes; radius 1 is raised from 10 to 16 and radius 8 is cut from 80 to 64.
    AddInstanceRing(lists.markers, centre, radius, ClampedCount(radius * 10.0f, 16, 64), kMarkerRingSize * pulse);
}

void AddGateMarker(EffectBlockLists& lists, const Vector3& point, float angle, bool withTop)
{
    const Vector3 along{std::sin(angle), 0.0f, std::cos(angle)};
    const Vector3 side = Across(along);
    // Two posts stand 0.45 either side of the point along the angle, each a large box with a small
    // one on both flanks, and a cap if asked.
    for (const float e : {-0.45f, 0.45f}) {
        const Vector3 post = point + along * e;
        AddEffectBlock(lists, post + Vector3{0.0f, 0.25f, 0.0f}, 0.9f, 130);
        AddEffectBlock(lists, post + side * 0.5f, 0.3f, 245);
        AddEffectBlock(lists, post - side * 0.5f, 0.3f, 245);
        if (withTop)
            AddEffectBlock(lists, post + Vector3{0.0f, 1.05f, 0.0f}, 0.6f, 78);
    }
}

void AddBlockBeam(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float size, float amplitude,
                  std::uint8_t blockA, std::uint8_t blockB, float effectClock)
{
    const Vector3 d = to - from;
    // This counts steps, so one more box than that is placed: 10 blocks give 14 steps and 15
    // boxes. The lower bound of 3 also keeps the division by n valid for a beam of no length.
    const std::int32_t n = ClampedCount(Length(d) / 0.7f, 3, 60);
    const Vector3 side = Across(d);
    for (std::int32_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The last factor is 0 at both ends and 1 in the middle, which pins the beam to its
        // endpoints. A phase step of 2.7, close to pi, throws neighbouring boxes to opposite
        // sides.
        const float w = std::sin(45.0f * effectClock + 2.7f * static_cast<float>(i)) * amplitude *
                        (1.0f - std::fabs(2.0f * t - 1.0f));
        AddEffectBlock(lists, from + d * t + side * w + Vector3{0.0f, w * 0.5f, 0.0f}, size,
                       (i & 1) == 0 ? blockA : blockB);
    }
}

void AddBlockCircle(EffectBlockLists& lists, const Vector3& centre, float radius, float height, float size,
                    std::uint8_t blockA, std::uint8_t blockB, std::int32_t count, float effectClock)
{
    for (std::int32_t i = 0; i < count; ++i) {
        // The whole circle turns half a radian per unit of the clock. An even count keeps the two
        // blocks alternating across the seam; with 5 boxes, the first and last are both blockA.
        const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(count) + effectClock * 0.5f;
        AddEffectBlock(lists, centre + Vector3{std::cos(a) * radius, height, std::sin(a) * radius}, size,
                       (i & 1) == 0 ? blockA : blockB);
    }
}

void AddBlockLine(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float fraction, float size,
                  std::uint8_t blockA, std::uint8_t blockB)
{
    const Vector3 d = to - from;
    const std::int32_t n = ClampedCount(Length(d) / 0.8f, 2, 64);
    for (std::int32_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // Spacing follows the full length, so a rising fraction adds boxes without moving those
        // already shown. Over 10 blocks there are 12 steps, and a fraction of 0.5 shows the first
        // 7 boxes.
        if (t > fraction)
            break;
        AddEffectBlock(lists, from + d * t, size, (i & 1) == 0 ? blockA : blockB);
    }
}

void AddPartTether(EffectBlockLists& lists, const Vector3& body, const Vector3& point, const Vector3& armA,
                   const Vector3& armB, float reach, const Vector3& wave, float effectClock)
{
    const Vector3 off = point - body;
    // Width and height are tested apart, so the allowed space is an upright cylinder around the
    // body.
    if (HorizontalLength(off) > reach || std::fabs(off.y) > 6.0f)
        return;
    const Vector3& arm = Length(armA - point) <= Length(armB - point) ? armA : armB;
    const Vector3 d = arm - point;
    // Here n counts boxes, not steps: at least 4, which keeps the divisor n - 1 above zero.
    const std::int32_t n = ClampedCount(Length(d) / 0.45f, 3, 48) + 1;
    for (std::int32_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // The phase grows along the chain, so the wave travels; unlike the beam, the ends sway
        // too.
        const float sway = 0.4f * std::sin(6.0f * effectClock + 9.0f * t);
        // Each fifth box is 228, and the rest take 239 or 247 by index parity.
        const std::uint8_t block = i % 5 == 4 ? 228 : ((i & 1) == 0 ? 239 : 247);
        AddEffectBlock(lists, point + d * t + wave * sway, 0.32f - 0.12f * t, block);
    }
}

void DrawExtraModel(EffectBlockLists& lists, const ModelLibrary& library, std::uint16_t model, const Vector3& point,
                    float yaw, float tilt, float scale)
{
    if (model >= library.records.size())
        return;
    const ModelRecord& record = library.records[model];
    // A record may borrow its mesh from a source record, so emptiness is judged on that one. The
    // queued id stays the model's own.
    const ModelRecord& owner = record.sourceId != kNoModel && record.sourceId < library.records.size()
                                   ? library.records[record.sourceId]
                                   : record;
    if (owner.mesh.indexCount == 0)
        return;
    // Scale, then turn, then move: the translation comes last so that neither of the others shifts
    // the point.
    const Matrix4 turn = RotationFromEuler(Vector3{0.0f, yaw, tilt});
    lists.extraModels.push_back(
        {model, MultiplyMatrix4(MultiplyMatrix4(ScaleMatrix4(scale), turn), TranslationMatrix4(point))});
}

const GpuMesh& EffectBlockMesh(EffectBlockLists& lists, IRenderDevice& device, const SingleBlockMesher& mesher,
                               std::uint8_t block)
{
    if (lists.meshMade[block] == 0) {
        // Marked before the result is known, so a block without faces is not meshed again at each
        // request.
        lists.meshMade[block] = 1;
        const MeshData data = mesher(block);
        if (!data.indices.empty())
            lists.meshes[block] = device.CreateMesh(data);
    }
    return lists.meshes[block];
}

void ReleaseEffectBlockMeshes(EffectBlockLists& lists, IRenderDevice* device)
{
    for (std::size_t i = 0; i < lists.meshes.size(); ++i) {
        // Without a device the handles are only forgotten. Both arrays are cleared either way,
        // because a mark left set would stop the mesh from being made again.
        if (device != nullptr && lists.meshes[i].indexCount != 0)
            device->DestroyMesh(lists.meshes[i]);
        lists.meshes[i] = GpuMesh{};
        lists.meshMade[i] = 0;
    }
}

}  // namespace creatures
