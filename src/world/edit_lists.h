#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "world/chunk_section.h"

// How blocks differ from what the generator makes: per column, a sorted list of
// edited cells with the id each now holds. Entry bits: 27..18 y + 448,
// 17..13 lz, 12..8 lx, 7..0 the id; entry >> 8 is the cell's position code.
using EditList = std::vector<std::uint32_t>;
using EditLists = std::unordered_map<std::uint64_t, EditList, Fnv1aKeyHash>;

inline std::uint32_t EditPositionCode(std::uint32_t entry) { return entry >> 8; }
inline BlockId EditBlockId(std::uint32_t entry) { return static_cast<BlockId>(entry & 0xFFu); }

// Records that the cell now holds id; ignored when y is outside -448..319.
void RecordBlockEdit(EditLists& lists, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id);

// The recorded id of a cell, when it has an entry.
bool FindEditInLists(const EditLists& lists, std::int32_t x, std::int32_t y, std::int32_t z, BlockId& id);

// Writes every entry of the column's list into the given sections (null ones are skipped).
void ApplyEditsToColumn(const EditLists& lists, std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections);

// Bit s set when the column's list holds an entry in slot s.
std::uint32_t EditedSlotMask(const EditLists& lists, std::int32_t cx, std::int32_t cz);

// Installs a whole list for a column, taking it over; an empty list erases the column's entry.
void SetColumnEdits(EditLists& lists, std::int32_t cx, std::int32_t cz, EditList& list);
