/*
 * Runs the generator on temporary sections, leaving the world's loaded blocks untouched, to answer
 * what generation gives at a place. One method returns the blocks of a vertical slice; the other
 * folds the surface of a whole column into a hash, so two generations can be compared by one
 * number. Both hand the generator an array of section pointers in which null marks a slot that is
 * not wanted.
 */
#include "world/world.h"

namespace {

constexpr std::uint64_t kFoldPrime = 0x100000001B3ull;
constexpr std::int32_t kAllAirTop = kMinBlockY;

// Fresh sections for the slots from..to (inclusive); the rest stay null.
void AddTemporarySections(ColumnSections& sections, std::int32_t cx, std::int32_t cz, int from, int to)
{
    for (int s = from; s <= to; ++s) {
        // Slots already filled are kept, so the ranges of two calls may overlap.
        if (!sections[s]) sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
    }
}

}  // namespace

void World::GeneratedColumnSlice(std::int32_t x, std::int32_t z, std::int32_t yFrom, std::int32_t yTo,
                                 std::vector<BlockId>& out)
{
    out.clear();
    // A range that is reversed or leaves the world's height gives an empty result.
    if (yFrom < kMinBlockY || yTo > kMaxBlockY || yTo < yFrom) return;
    const std::int32_t cx = ColumnOf(x);
    const std::int32_t cz = ColumnOf(z);
    // The shift rounds down, so y -1 falls in the slot just below the one for y 0, as a division
    // by 32 would not do.
    const int lo = (yFrom >> 5) + kSlotOfYZero;
    const int hi = (yTo >> 5) + kSlotOfYZero;
    // The generator fills the part from y 0 up only as a whole.
    ColumnSections sections;
    AddTemporarySections(sections, cx, cz, lo, hi);
    if (hi >= kSlotOfYZero) AddTemporarySections(sections, cx, cz, kSlotOfYZero, kColumnSlotCount - 1);
    std::array<ChunkSection*, kColumnSlotCount> pointers{};
    for (int s = 0; s < kColumnSlotCount; ++s) pointers[s] = sections[s].get();
    if (generator) generator->GenerateColumn(cx, cz, pointers);

    out.reserve(static_cast<std::size_t>(yTo - yFrom + 1));
    const int lx = LocalOf(x);
    const int lz = LocalOf(z);
    for (std::int32_t y = yFrom; y <= yTo; ++y) {
        const ChunkSection* section = sections[(y >> 5) + kSlotOfYZero].get();
        out.push_back(section != nullptr ? section->blocks[SectionIndex(lx, y & 31, lz)] : blocks::kAir);
    }
}

std::uint64_t World::GeneratedColumnFingerprint(std::int32_t cx, std::int32_t cz, std::uint64_t hash)
{
    ColumnSections sections;
    // Every slot from y 0 up is needed, because the search below reads them without a null test.
    AddTemporarySections(sections, cx, cz, kSlotOfYZero, kColumnSlotCount - 1);
    std::array<ChunkSection*, kColumnSlotCount> pointers{};
    for (int s = 0; s < kColumnSlotCount; ++s) pointers[s] = sections[s].get();
    if (generator) generator->GenerateColumn(cx, cz, pointers);

    for (int lz = 0; lz < 32; ++lz) {
        for (int lx = 0; lx < 32; ++lx) {
            std::int32_t top = kAllAirTop;
            BlockId id = blocks::kAir;
            // Blocks below y 0 are not looked at; a cell column empty from there up is folded as
            // kAllAirTop with air.
            for (std::int32_t y = kMaxBlockY; y >= 0; --y) {
                const BlockId b = sections[SlotOfY(y)]->blocks[SectionIndex(lx, y & 31, lz)];
                if (b != blocks::kAir) {
                    top = y;
                    id = b;
                    break;
                }
            }
            // Multiplying after each step makes the order count, so the same surfaces in other
            // places change the result. The caller's starting hash lets several columns be chained
            // into one number.
            hash = (hash ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(top))) * kFoldPrime;
            hash = (hash ^ static_cast<std::uint64_t>(id)) * kFoldPrime;
        }
    }
    return hash;
}
