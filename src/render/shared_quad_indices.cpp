/*
 * Checks a mesh's index list quad by quad against the two known diagonals and copies its vertices
 * so that one fixed pattern draws them. The shared list is built from the same kQuadSplit that the
 * check compares with, so both sides change together.
 */
#include "render/shared_quad_indices.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::uint32_t, 6> kQuadSplit = {0, 1, 2, 2, 3, 0};
// The other diagonal: the same split of the corners turned by one place.
constexpr std::array<std::uint32_t, 6> kTurnedQuadSplit = {1, 2, 3, 3, 0, 1};

bool QuadMatches(const std::uint32_t* indices, std::uint32_t base, const std::array<std::uint32_t, 6>& split)
{
    for (std::size_t i = 0; i < split.size(); ++i) {
        if (indices[i] != base + split[i]) return false;
    }
    return true;
}

}  // namespace

bool ArrangeForSharedQuadIndices(const MeshData& data, std::vector<ChunkVertex>& arranged)
{
    arranged.clear();
    const std::size_t quads = data.vertices.size() / 4;
    // The division drops a remainder, so comparing with 4 * quads turns away a list that ends in
    // part of a quad.
    if (quads == 0 || quads > kSharedQuadLimit || data.vertices.size() != 4 * quads ||
        data.indices.size() != 6 * quads) {
        return false;
    }
    arranged.resize(data.vertices.size());
    for (std::size_t q = 0; q < quads; ++q) {
        const auto base = static_cast<std::uint32_t>(4 * q);
        const std::uint32_t* indices = data.indices.data() + 6 * q;
        std::size_t turn = 0;
        if (QuadMatches(indices, base, kQuadSplit)) {
            turn = 0;
        } else if (QuadMatches(indices, base, kTurnedQuadSplit)) {
            turn = 1;
        } else {
            // One quad that fits neither diagonal refuses the whole mesh, and the corners copied
            // so far are dropped.
            arranged.clear();
            return false;
        }
        // With a turn of 1 the new order is old corners 1, 2, 3, 0, so the shared 0, 1, 2, 2, 3, 0
        // reads old 1, 2, 3, 3, 0, 1.
        for (std::size_t corner = 0; corner < 4; ++corner)
            arranged[base + corner] = data.vertices[base + (corner + turn) % 4];
    }
    return true;
}

std::vector<std::uint16_t> SharedQuadIndices(std::uint32_t quads)
{
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(quads) * kQuadSplit.size());
    for (std::uint32_t q = 0; q < quads; ++q) {
        // At kSharedQuadLimit the last index is 4 * 16383 + 3 = 65535, the highest that 16 bits
        // hold.
        for (const std::uint32_t corner : kQuadSplit) indices.push_back(static_cast<std::uint16_t>(4 * q + corner));
    }
    return indices;
}
