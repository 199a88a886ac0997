#include "world/section_face_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/shader_block_ids.h"

namespace {

constexpr std::uint32_t kVerticesPerQuad = 4;
constexpr std::uint32_t kIndicesPerQuad = 6;
constexpr std::uint32_t kCoordinateBits = 6;
constexpr std::uint32_t kCoordinateMask = 63;
constexpr std::uint32_t kNormalShift = 18;
constexpr std::uint32_t kColorShift = 23;
// More kinds than a section can hold in practice; a mesh with more is drawn whole.
constexpr std::size_t kMaxSurfaceKinds = 16;
constexpr std::size_t kKeysPerSurface = static_cast<std::size_t>(kFaceOrderSides) * kFaceOrderPlanes;

// The corners emitted lately, by a hash of their bits.
constexpr std::size_t kRecentCornerBits = 12;
constexpr std::size_t kRecentCorners = std::size_t{1} << kRecentCornerBits;
constexpr std::uint32_t kNoCorner = UINT32_MAX;
struct RecentCorner {
    std::uint64_t bits = 0;
    std::uint32_t index = kNoCorner;
};

std::size_t RecentSlotOf(std::uint64_t bits)
{
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((bits * kMix) >> (64 - kRecentCornerBits));
}

// The side (-x, +x, -y, +y, -z, +z) of a packed normal: 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z,
// 5 -Z, and 6 and 7 read as -Z as the programs read them.
int SideOfNormal(std::uint32_t normal)
{
    constexpr int kSides[8] = {1, 0, 3, 2, 5, 4, 4, 4};
    return kSides[normal & 7u];
}

std::uint32_t NormalOf(std::uint32_t packed) { return (packed >> kNormalShift) & 7u; }

std::uint32_t CoordinateOn(std::uint32_t packed, int axis)
{
    return (packed >> (kCoordinateBits * static_cast<std::uint32_t>(axis))) & kCoordinateMask;
}

struct QuadKeys {
    std::vector<std::uint32_t> paths;     // the surface paths of each quad
    std::vector<std::uint16_t> keys;      // surface slot, side and plane of each quad
    std::vector<std::uint32_t> surfaces;  // the surface paths of each slot, ascending
};

// Whether quad q is whole: four corners on one plane with one normal and six indices of its own.
bool IsWholeQuad(const MeshData& mesh, std::size_t q, int& side, std::uint32_t& plane)
{
    const ChunkVertex* corners = mesh.vertices.data() + q * kVerticesPerQuad;
    const std::uint32_t normal = NormalOf(corners[0].packed);
    side = SideOfNormal(normal);
    plane = CoordinateOn(corners[0].packed, side / 2);
    if (plane >= static_cast<std::uint32_t>(kFaceOrderPlanes)) return false;
    for (std::uint32_t c = 1; c < kVerticesPerQuad; ++c) {
        if (NormalOf(corners[c].packed) != normal || CoordinateOn(corners[c].packed, side / 2) != plane) return false;
    }
    const auto first = static_cast<std::uint32_t>(q * kVerticesPerQuad);
    for (std::uint32_t i = 0; i < kIndicesPerQuad; ++i) {
        const std::uint32_t index = mesh.indices[q * kIndicesPerQuad + i];
        if (index < first || index >= first + kVerticesPerQuad) return false;
    }
    return true;
}

// The key of each quad, or false when the mesh is not made of whole quads or has too many kinds.
bool ReadQuads(const MeshData& mesh, float scale, QuadKeys& out)
{
    const std::size_t quads = mesh.vertices.size() / kVerticesPerQuad;
    if (quads == 0 || mesh.vertices.size() % kVerticesPerQuad != 0 || mesh.indices.size() != quads * kIndicesPerQuad) {
        return false;
    }
    std::vector<std::uint32_t>& quadPaths = out.paths;
    quadPaths.resize(quads);
    out.surfaces.clear();
    for (std::size_t q = 0; q < quads; ++q) {
        const std::uint32_t packed = mesh.vertices[q * kVerticesPerQuad].packed;
        quadPaths[q] = shader_blocks::SurfacePathsOfChunkFace((packed >> kColorShift) & 255u, NormalOf(packed), scale);
        if (std::find(out.surfaces.begin(), out.surfaces.end(), quadPaths[q]) == out.surfaces.end()) {
            if (out.surfaces.size() == kMaxSurfaceKinds) return false;
            out.surfaces.push_back(quadPaths[q]);
        }
    }
    std::sort(out.surfaces.begin(), out.surfaces.end());
    out.keys.resize(quads);
    for (std::size_t q = 0; q < quads; ++q) {
        int side = 0;
        std::uint32_t plane = 0;
        if (!IsWholeQuad(mesh, q, side, plane)) return false;
        const auto slot = static_cast<std::size_t>(
            std::find(out.surfaces.begin(), out.surfaces.end(), quadPaths[q]) - out.surfaces.begin());
        out.keys[q] = static_cast<std::uint16_t>(slot * kKeysPerSurface +
                                                 static_cast<std::size_t>(side * kFaceOrderPlanes) + plane);
    }
    return true;
}

}  // namespace

void ArrangeSectionFaces(MeshData& mesh, float scale, SectionFaceOrder& order)
{
    order.surfaces.clear();
    thread_local QuadKeys read;
    thread_local MeshData arranged;
    thread_local std::vector<std::uint32_t> start;
    if (!ReadQuads(mesh, scale, read)) return;

    // A counting sort on (surface, side, plane) keeps the mesher's order within each plane.
    const std::size_t keyCount = read.surfaces.size() * kKeysPerSurface;
    start.assign(keyCount + 1, 0);
    for (std::uint16_t key : read.keys) ++start[key + 1u];
    for (std::size_t k = 0; k < keyCount; ++k) start[k + 1] += start[k];
    for (std::size_t slot = 0; slot < read.surfaces.size(); ++slot) {
        SurfaceFaces faces;
        faces.surfacePaths = read.surfaces[slot];
        faces.firstQuad = start[slot * kKeysPerSurface];
        for (int side = 0; side < kFaceOrderSides; ++side) {
            const std::size_t sideKey = slot * kKeysPerSurface + static_cast<std::size_t>(side * kFaceOrderPlanes);
            if (start[sideKey + kFaceOrderPlanes] - start[sideKey] > UINT16_MAX) {
                order.surfaces.clear();
                return;
            }
            for (int p = 0; p <= kFaceOrderPlanes; ++p) {
                faces.planesBelow[static_cast<std::size_t>(side * (kFaceOrderPlanes + 1) + p)] =
                    static_cast<std::uint16_t>(start[sideKey + static_cast<std::size_t>(p)] - start[sideKey]);
            }
        }
        order.surfaces.push_back(faces);
    }

    // Quads in their drawing order; corners equal in every bit are one vertex, shaded once. A
    // corner is looked for among the recent ones only: a shared corner belongs to a face of the
    // same plane drawn shortly before, and the device reuses a shaded vertex only while it is
    // recent anyway.
    thread_local std::vector<std::uint32_t> sourceOf;
    thread_local std::array<RecentCorner, kRecentCorners> recent;
    sourceOf.resize(read.keys.size());
    for (std::size_t q = 0; q < read.keys.size(); ++q) sourceOf[start[read.keys[q]]++] = static_cast<std::uint32_t>(q);
    recent.fill(RecentCorner{});
    arranged.vertices.clear();
    arranged.indices.resize(mesh.indices.size());
    for (std::size_t t = 0; t < sourceOf.size(); ++t) {
        const std::uint32_t from = sourceOf[t] * kVerticesPerQuad;
        std::uint32_t corner[kVerticesPerQuad];
        for (std::uint32_t c = 0; c < kVerticesPerQuad; ++c) {
            const ChunkVertex& vertex = mesh.vertices[from + c];
            const std::uint64_t bits = (static_cast<std::uint64_t>(vertex.light) << 32) | vertex.packed;
            RecentCorner& slot = recent[RecentSlotOf(bits)];
            if (slot.index == kNoCorner || slot.bits != bits) {
                slot = {bits, static_cast<std::uint32_t>(arranged.vertices.size())};
                arranged.vertices.push_back(vertex);
            }
            corner[c] = slot.index;
        }
        for (std::uint32_t i = 0; i < kIndicesPerQuad; ++i) {
            arranged.indices[t * kIndicesPerQuad + i] = corner[mesh.indices[sourceOf[t] * kIndicesPerQuad + i] - from];
        }
    }
    mesh.vertices.swap(arranged.vertices);
    mesh.indices.swap(arranged.indices);
}

std::uint32_t FacingIndexRuns(const SurfaceFaces& faces, const Vector3& local, float margin, FacingRuns& runs,
                              const PlaneWindow& window)
{
    const float camera[3] = {local.x, local.y, local.z};
    const bool known = std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z);
    std::uint32_t count = 0;
    const auto add = [&runs, &count](std::uint32_t firstQuad, std::uint32_t endQuad) {
        if (endQuad <= firstQuad) return;
        const IndexRun run{firstQuad * kIndicesPerQuad, (endQuad - firstQuad) * kIndicesPerQuad};
        if (count > 0 && runs[count - 1].first + runs[count - 1].count == run.first) {
            runs[count - 1].count += run.count;
        } else {
            runs[count++] = run;
        }
    };
    std::uint32_t axisStart = faces.firstQuad;
    for (int axis = 0; axis < 3; ++axis) {
        const int negative = axis * 2;
        const int positive = axis * 2 + 1;
        const std::uint32_t negativeQuads = faces.Below(negative, kFaceOrderPlanes);
        const std::uint32_t positiveQuads = faces.Below(positive, kFaceOrderPlanes);
        // -axis faces show from below their plane: planes above t - margin; +axis faces from
        // above it: planes below t + margin.
        const float low = known ? std::floor(camera[axis] - margin) + 1.0f : 0.0f;
        const float high = known ? std::ceil(camera[axis] + margin) : static_cast<float>(kFaceOrderPlanes);
        const auto lowPlane = static_cast<int>(std::clamp(low, 0.0f, static_cast<float>(kFaceOrderPlanes)));
        const auto highPlane = static_cast<int>(std::clamp(high, 0.0f, static_cast<float>(kFaceOrderPlanes)));
        // The planes in view: windowLow <= plane < windowEnd.
        const auto a = static_cast<std::size_t>(axis);
        const int windowLow = std::clamp(window.low[a], 0, kFaceOrderPlanes);
        const int windowEnd = std::clamp(window.high[a] + 1, windowLow, kFaceOrderPlanes);
        const int negativeFirst = std::min(std::max(lowPlane, windowLow), windowEnd);
        add(axisStart + faces.Below(negative, negativeFirst), axisStart + faces.Below(negative, windowEnd));
        const int positiveEnd = std::max(std::min(highPlane, windowEnd), windowLow);
        add(axisStart + negativeQuads + faces.Below(positive, windowLow),
            axisStart + negativeQuads + faces.Below(positive, positiveEnd));
        axisStart += negativeQuads + positiveQuads;
    }
    return count;
}

PlaneWindow FrustumPlaneWindow(const FrustumPlanes& planes, const Vector3& position, float scale, float margin)
{
    PlaneWindow window;
    const float origin[3] = {position.x, position.y, position.z};
    const float edge = static_cast<float>(kFaceOrderPlanes - 1) * scale;
    for (const FrustumPlane& plane : planes) {
        const float normal[3] = {plane.a, plane.b, plane.c};
        for (int axis = 0; axis < 3; ++axis) {
            // The plane's value at the slab's corner farthest along its normal, as a + b p for
            // the slab on plane p; the slab may show where that is not below 0.
            float rest = plane.d + std::fabs(normal[axis]) * margin + normal[axis] * origin[axis];
            for (int other = 0; other < 3; ++other) {
                if (other == axis) continue;
                const float lowEnd = origin[other] - margin;
                const float highEnd = origin[other] + edge + margin;
                rest += std::max(normal[other] * lowEnd, normal[other] * highEnd);
            }
            const float slope = normal[axis] * scale;
            const auto a = static_cast<std::size_t>(axis);
            if (slope > 0.0f) {
                const float from = std::floor(-rest / slope);
                if (from > static_cast<float>(window.low[a])) {
                    window.low[a] = static_cast<int>(std::min(from, static_cast<float>(kFaceOrderPlanes)));
                }
            } else if (slope < 0.0f) {
                const float to = std::ceil(-rest / slope);
                if (to < static_cast<float>(window.high[a])) {
                    window.high[a] = static_cast<int>(std::max(to, -1.0f));
                }
            } else if (rest < 0.0f) {
                window.high[a] = -1;
            }
        }
    }
    return window;
}
