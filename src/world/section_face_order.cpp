#include "world/section_face_order.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t kVerticesPerQuad = 4;
constexpr std::uint32_t kIndicesPerQuad = 6;
constexpr std::uint32_t kCoordinateBits = 6;
constexpr std::uint32_t kCoordinateMask = 63;

// The side (-x, +x, -y, +y, -z, +z) of a packed normal: 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z,
// 5 -Z, and 6 and 7 read as -Z as the programs read them.
int SideOfNormal(std::uint32_t normal)
{
    constexpr int kSides[8] = {1, 0, 3, 2, 5, 4, 4, 4};
    return kSides[normal & 7u];
}

int AxisOfSide(int side) { return side / 2; }

std::uint32_t CoordinateOn(std::uint32_t packed, int axis)
{
    return (packed >> (kCoordinateBits * static_cast<std::uint32_t>(axis))) & kCoordinateMask;
}

// The side and plane of each quad, or false when the mesh is not made of whole quads, one
// plane each, within the section's planes.
bool ReadQuads(const MeshData& mesh, std::vector<std::uint16_t>& keys)
{
    const std::size_t quads = mesh.vertices.size() / kVerticesPerQuad;
    if (mesh.vertices.size() % kVerticesPerQuad != 0 || mesh.indices.size() != quads * kIndicesPerQuad) {
        return false;
    }
    keys.resize(quads);
    for (std::size_t q = 0; q < quads; ++q) {
        const ChunkVertex* corners = mesh.vertices.data() + q * kVerticesPerQuad;
        const std::uint32_t normal = (corners[0].packed >> 18) & 7u;
        const int side = SideOfNormal(normal);
        const std::uint32_t plane = CoordinateOn(corners[0].packed, AxisOfSide(side));
        if (plane >= kFaceOrderPlanes) return false;
        for (std::uint32_t c = 1; c < kVerticesPerQuad; ++c) {
            if (((corners[c].packed >> 18) & 7u) != normal || CoordinateOn(corners[c].packed, AxisOfSide(side)) != plane) {
                return false;
            }
        }
        const std::uint32_t first = static_cast<std::uint32_t>(q * kVerticesPerQuad);
        for (std::uint32_t i = 0; i < kIndicesPerQuad; ++i) {
            const std::uint32_t index = mesh.indices[q * kIndicesPerQuad + i];
            if (index < first || index >= first + kVerticesPerQuad) return false;
        }
        keys[q] = static_cast<std::uint16_t>(side * kFaceOrderPlanes + static_cast<int>(plane));
    }
    return true;
}

}  // namespace

void ArrangeSectionFaces(MeshData& mesh, SectionFaceOrder& order)
{
    order.planesBelow.clear();
    thread_local std::vector<std::uint16_t> keys;
    thread_local MeshData arranged;
    if (mesh.vertices.empty() || !ReadQuads(mesh, keys)) return;

    // A counting sort on (side, plane) keeps the mesher's order within each plane.
    constexpr std::size_t kKeys = static_cast<std::size_t>(kFaceOrderSides) * kFaceOrderPlanes;
    std::array<std::uint32_t, kKeys + 1> start{};
    for (std::uint16_t key : keys) ++start[key + 1u];
    for (std::size_t k = 0; k < kKeys; ++k) start[k + 1] += start[k];
    for (int side = 0; side < kFaceOrderSides; ++side) {
        const std::size_t sideKeys = static_cast<std::size_t>(side) * kFaceOrderPlanes;
        if (start[sideKeys + kFaceOrderPlanes] - start[sideKeys] > UINT16_MAX) return;
    }
    order.planesBelow.resize(static_cast<std::size_t>(kFaceOrderSides) * (kFaceOrderPlanes + 1));
    for (int side = 0; side < kFaceOrderSides; ++side) {
        const std::uint32_t sideStart = start[static_cast<std::size_t>(side) * kFaceOrderPlanes];
        for (int p = 0; p <= kFaceOrderPlanes; ++p) {
            const std::uint32_t below = start[static_cast<std::size_t>(side) * kFaceOrderPlanes + p] - sideStart;
            order.planesBelow[static_cast<std::size_t>(side * (kFaceOrderPlanes + 1) + p)] =
                static_cast<std::uint16_t>(below);
        }
    }

    arranged.vertices.resize(mesh.vertices.size());
    arranged.indices.resize(mesh.indices.size());
    for (std::size_t q = 0; q < keys.size(); ++q) {
        const std::uint32_t target = start[keys[q]]++;
        const std::uint32_t from = static_cast<std::uint32_t>(q * kVerticesPerQuad);
        const std::uint32_t to = target * kVerticesPerQuad;
        std::copy_n(mesh.vertices.begin() + from, kVerticesPerQuad, arranged.vertices.begin() + to);
        for (std::uint32_t i = 0; i < kIndicesPerQuad; ++i) {
            arranged.indices[target * kIndicesPerQuad + i] = mesh.indices[q * kIndicesPerQuad + i] - from + to;
        }
    }
    mesh.vertices.swap(arranged.vertices);
    mesh.indices.swap(arranged.indices);
}

std::uint32_t FacingIndexRuns(const SectionFaceOrder& order, const Vector3& local, float margin,
                              std::array<IndexRun, 3>& runs)
{
    const float camera[3] = {local.x, local.y, local.z};
    const bool known = std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z);
    std::uint32_t count = 0;
    std::uint32_t axisStart = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int negative = axis * 2;
        const int positive = axis * 2 + 1;
        const std::uint32_t negativeQuads = order.Below(negative, kFaceOrderPlanes);
        const std::uint32_t positiveQuads = order.Below(positive, kFaceOrderPlanes);
        // -axis faces show from below their plane: planes above t - margin; +axis faces from
        // above it: planes below t + margin.
        const float low = known ? std::floor(camera[axis] - margin) + 1.0f : 0.0f;
        const float high = known ? std::ceil(camera[axis] + margin) : static_cast<float>(kFaceOrderPlanes);
        const auto lowPlane = static_cast<int>(std::clamp(low, 0.0f, static_cast<float>(kFaceOrderPlanes)));
        const auto highPlane = static_cast<int>(std::clamp(high, 0.0f, static_cast<float>(kFaceOrderPlanes)));
        const std::uint32_t first = axisStart + order.Below(negative, lowPlane);
        const std::uint32_t end = axisStart + negativeQuads + order.Below(positive, highPlane);
        axisStart += negativeQuads + positiveQuads;
        if (end <= first) continue;
        const IndexRun run{first * kIndicesPerQuad, (end - first) * kIndicesPerQuad};
        if (count > 0 && runs[count - 1].first + runs[count - 1].count == run.first) {
            runs[count - 1].count += run.count;
        } else {
            runs[count++] = run;
        }
    }
    return count;
}
