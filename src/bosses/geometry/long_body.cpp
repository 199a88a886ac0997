#include "bosses/geometry/long_body.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/geometry/body_frame.h"

namespace game {

namespace {

constexpr std::size_t kMaxSpinePoints = 8;
constexpr float kShortestSpineSegment = 0.0001f;

// A spine point in the model's centre plane: height and forward reach, in voxels.
struct SpinePoint {
    float y = 0.0f;
    float z = 0.0f;
};

struct Spine {
    std::array<SpinePoint, kMaxSpinePoints> points{};
    std::size_t count = 0;

    void Add(const Vector3& voxel)
    {
        if (count < points.size()) {
            points[count++] = {voxel.y, voxel.z};
        }
    }
    // A part's point and its rear end, the point moved back by its pivot's forward depth.
    void AddPart(const ModelPart* part)
    {
        if (part == nullptr) {
            return;
        }
        Add(part->at);
        Add({part->at.x, part->at.y, part->at.z - std::max(part->pivot.z, 0.0f)});
    }
};

Spine BuildSpine(const CreatureSpecies& species)
{
    Spine spine;
    spine.AddPart(BonePart(species, BoneId::kTail));
    spine.AddPart(SlotPart(species, SegmentExtraSlot(1)));
    spine.AddPart(BonePart(species, BoneId::kBody));
    const ModelPart* head = BonePart(species, BoneId::kHead);
    if (head != nullptr) {
        spine.Add(head->at);
    }
    spine.Add(head != nullptr ? head->at + species.mouth : species.mouth);
    // Every spine point stands at least at half the body's height.
    const float lowest = 0.5f * species.height / std::max(species.voxelSize, 0.01f);
    for (std::size_t i = 0; i < spine.count; ++i) {
        spine.points[i].y = std::max(spine.points[i].y, lowest);
    }
    // Front to back by reach; an insertion sort keeps equal points in order and needs no buffer.
    for (std::size_t i = 1; i < spine.count; ++i) {
        const SpinePoint point = spine.points[i];
        std::size_t j = i;
        for (; j > 0 && point.z < spine.points[j - 1].z; --j) spine.points[j] = spine.points[j - 1];
        spine.points[j] = point;
    }
    return spine;
}

float SegmentLength(const SpinePoint& a, const SpinePoint& b) { return std::hypot(b.y - a.y, b.z - a.z); }

}  // namespace

Vector3 BodyPointAt(const creatures::Creature& creature, const CreatureSpecies& species, float t, float extraHeight)
{
    const Spine spine = BuildSpine(species);
    SpinePoint at = spine.points[0];
    if (spine.count > 1) {
        float total = 0.0f;
        for (std::size_t i = 1; i < spine.count; ++i) {
            total += SegmentLength(spine.points[i - 1], spine.points[i]);
        }
        float left = std::clamp(t, 0.0f, 1.0f) * total;
        at = spine.points[spine.count - 1];
        for (std::size_t i = 1; i < spine.count; ++i) {
            const SpinePoint& a = spine.points[i - 1];
            const SpinePoint& b = spine.points[i];
            const float length = SegmentLength(a, b);
            if (left <= length) {
                const float share = length < kShortestSpineSegment ? 0.0f : left / length;
                at = {a.y + (b.y - a.y) * share, a.z + (b.z - a.z) * share};
                break;
            }
            left -= length;
        }
    }
    Vector3 point = BossModelPoint(creature, species, {0.0f, at.y, at.z});
    point.y += extraHeight;
    return point;
}

}  // namespace game
