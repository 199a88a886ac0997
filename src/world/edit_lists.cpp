/*
 * Keeps the block edits of each column as a sorted vector of packed 32-bit entries, one per
 * position when recorded here. RecordBlockEdit and FindEditInLists pack a position the same way
 * and find it by binary search, while ApplyEditsToColumn and EditedSlotMask walk a column's whole
 * list and read the slot from the top bits. SetColumnEdits stores a list as it comes, so the
 * caller must hand it over already ordered by position.
 */
#include "world/edit_lists.h"

#include <algorithm>

namespace {

// The entry of (x, y, z) holding id; y must be in range.
std::uint32_t MakeEditEntry(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    // Height takes the highest bits, so entries sort by y, then z, then x, with the id in the low
    // 8. A yField of 450 decodes as slot 14 (450 / 32) and ly 2.
    const auto yField = static_cast<std::uint32_t>(y - kMinBlockY);
    return (yField << 18) | (static_cast<std::uint32_t>(LocalOf(z)) << 13) |
           (static_cast<std::uint32_t>(LocalOf(x)) << 8) | id;
}

// The first entry whose position is not below that of `entry`.
EditList::const_iterator LowerBoundOfPosition(const EditList& list, std::uint32_t entry)
{
    // With the id bits cleared the key sorts at or before any entry of its position; searching
    // with id 7 left in would step past a stored id 3.
    return std::lower_bound(list.begin(), list.end(), entry & ~0xFFu);
}

}  // namespace

void RecordBlockEdit(EditLists& lists, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    if (!IsBlockYInRange(y)) return;
    const std::uint32_t entry = MakeEditEntry(x, y, z, id);
    EditList& list = lists[ColumnKey(ColumnOf(x), ColumnOf(z))];
    auto at = LowerBoundOfPosition(list, entry);
    if (at != list.end() && EditPositionCode(*at) == EditPositionCode(entry)) {
        list[static_cast<std::size_t>(at - list.begin())] = entry;
    } else {
        // Inserting at the lower bound keeps the order that later searches rely on.
        list.insert(at, entry);
    }
}

bool FindEditInLists(const EditLists& lists, std::int32_t x, std::int32_t y, std::int32_t z, BlockId& id)
{
    if (!IsBlockYInRange(y)) return false;
    auto found = lists.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == lists.end()) return false;
    const std::uint32_t entry = MakeEditEntry(x, y, z, 0);
    auto at = LowerBoundOfPosition(found->second, entry);
    // On a miss id keeps the caller's value.
    if (at == found->second.end() || EditPositionCode(*at) != EditPositionCode(entry)) return false;
    id = EditBlockId(*at);
    return true;
}

void ApplyEditsToColumn(const EditLists& lists, std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections)
{
    auto found = lists.find(ColumnKey(cx, cz));
    if (found == lists.end()) return;
    for (std::uint32_t entry : found->second) {
        const std::uint32_t slot = entry >> 23;
        if (slot >= static_cast<std::uint32_t>(kColumnSlotCount)) continue;  // a bad entry from a region file
        ChunkSection* section = sections[slot];
        if (section == nullptr) continue;
        const int ly = static_cast<int>((entry >> 18) & 31u);
        const int lz = static_cast<int>((entry >> 13) & 31u);
        const int lx = static_cast<int>((entry >> 8) & 31u);
        section->Set(lx, ly, lz, EditBlockId(entry));
    }
}

std::uint32_t EditedSlotMask(const EditLists& lists, std::int32_t cx, std::int32_t cz)
{
    auto found = lists.find(ColumnKey(cx, cz));
    if (found == lists.end()) return 0;
    std::uint32_t mask = 0;
    for (std::uint32_t entry : found->second) {
        const std::uint32_t slot = entry >> 23;
        // The bound also keeps the shift below 32, past which it would be undefined.
        if (slot < static_cast<std::uint32_t>(kColumnSlotCount)) mask |= 1u << slot;
    }
    return mask;
}

void SetColumnEdits(EditLists& lists, std::int32_t cx, std::int32_t cz, EditList& list)
{
    const std::uint64_t key = ColumnKey(cx, cz);
    if (list.empty()) {
        lists.erase(key);
        return;
    }
    lists[key] = std::move(list);
    // A moved-from vector has no promised content, so clearing it makes the caller's list surely
    // empty.
    list.clear();
}
