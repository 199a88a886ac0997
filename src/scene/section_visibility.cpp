/*
 * Finds which faces of a section are joined by open cells, using flood fills that start from open
 * cells on the section's boundary. Each fill returns the set of faces its region touched, and that
 * set is merged into the byte of every face in it, so the result is symmetric. The fills of one
 * call share a visited array, which keeps a region from being walked twice.
 */
#include "scene/section_visibility.h"

#include <vector>

#include "scene/mesh_block_classes.h"

namespace {

constexpr int kEdge = 32;
constexpr std::uint8_t kAllFaces = 0x3F;

constexpr std::array<bool, 256> MakeOpenTable()
{
    std::array<bool, 256> open{};
    for (int i = 0; i < 256; ++i) {
        const auto id = static_cast<BlockId>(i);
        open[i] = id == blocks::kAir || scene::IsBlockInGroupA(id) || IsBlockDrawnAsModel(id) ||
                  id == blocks::kWater || id == blocks::kGlass;
    }
    return open;
}
constexpr std::array<bool, 256> kOpen = MakeOpenTable();

// Cell keys pack x | y << 5 | z << 10, the same order as the section's own index.
constexpr int KeyX(std::uint16_t key) { return key & 31; }
constexpr int KeyY(std::uint16_t key) { return (key >> 5) & 31; }
// Keys stay below 32768, so the shift alone leaves z and no mask is needed.
constexpr int KeyZ(std::uint16_t key) { return key >> 10; }

struct FloodScratch {
    std::vector<std::uint8_t> visited;
    std::vector<std::uint16_t> stack;
};

// Per thread and reused: the visited array is cleared each call, the stack keeps its capacity.
thread_local FloodScratch floodScratch;

// Face bits of a cell: -x, +x, -y, +y, -z, +z.
std::uint8_t FacesTouched(int x, int y, int z)
{
    // The shifts bind tighter than the ors. Cell (0, 31, 5) gives 1 | 8 = 9, the bits of -x and
    // +y.
    return static_cast<std::uint8_t>((x == 0) | (x == kEdge - 1) << 1 | (y == 0) << 2 | (y == kEdge - 1) << 3 |
                                     (z == 0) << 4 | (z == kEdge - 1) << 5);
}

std::uint8_t FloodRegion(const ChunkSection& section, FloodScratch& scratch, int seed)
{
    static constexpr int kNeighbourOffset[6] = {-1, 1, -32, 32, -1024, 1024};
    std::vector<std::uint16_t>& stack = scratch.stack;
    stack.clear();
    stack.push_back(static_cast<std::uint16_t>(seed));
    scratch.visited[seed] = 1;
    std::uint8_t flags = 0;
    while (!stack.empty()) {
        const std::uint16_t key = stack.back();
        stack.pop_back();
        const int x = KeyX(key);
        const int y = KeyY(key);
        const int z = KeyZ(key);
        flags |= FacesTouched(x, y, z);
        const bool inside[6] = {x > 0, x < kEdge - 1, y > 0, y < kEdge - 1, z > 0, z < kEdge - 1};
        for (int i = 0; i < 6; ++i) {
            // Without this test an offset would wrap into another row: from x = 31, y = 0 the key
            // plus 1 is 32, which is x = 0, y = 1.
            if (!inside[i]) continue;
            const int next = key + kNeighbourOffset[i];
            if (scratch.visited[next] || !kOpen[section.blocks[next]]) continue;
            // Marked when pushed, not when popped, so a cell with several open neighbours enters
            // the stack once.
            scratch.visited[next] = 1;
            stack.push_back(static_cast<std::uint16_t>(next));
        }
    }
    return flags;
}

}  // namespace

void ComputeSectionVisibility(const ChunkSection& section, std::array<std::uint8_t, 6>& faceVisibility)
{
    faceVisibility.fill(0);
    if (section.nonAirCount == 0) {
        faceVisibility.fill(kAllFaces);
        return;
    }
    FloodScratch& scratch = floodScratch;
    scratch.visited.assign(kSectionBlockCount, 0);
    for (int z = 0; z < kEdge; ++z) {
        for (int y = 0; y < kEdge; ++y) {
            // Interior rows only touch the x faces: step straight from x = 0 to x = 31.
            const bool wholeRow = z == 0 || z == kEdge - 1 || y == 0 || y == kEdge - 1;
            // Starting on the boundary alone loses nothing, since a pocket that reaches no face
            // would return no bits.
            for (int x = 0; x < kEdge; x += (wholeRow || x == kEdge - 1) ? 1 : kEdge - 1) {
                const int index = SectionIndex(x, y, z);
                if (scratch.visited[index] || !kOpen[section.blocks[index]]) continue;
                const std::uint8_t flags = FloodRegion(section, scratch, index);
                // A region with flags 9 adds 9 to bytes 0 and 3, so each of the two faces sees
                // itself and the other.
                for (int f = 0; f < 6; ++f) {
                    if (flags & (1u << f)) faceVisibility[f] |= flags;
                }
            }
        }
    }
}
