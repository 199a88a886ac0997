#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/mesh_data.h"
#include "world/block_ids.h"
#include "world/placed_model_record.h"
#include "world/prop_instance_lists.h"
#include "world/world_coords.h"

// One 32-block cube of a chunk column: its block ids, its header and the index of a cell in it.

inline constexpr int kSectionBlockCount = 32768;
inline constexpr int kColumnCellCount = 1024;  // block columns of one chunk column
inline constexpr std::int16_t kNoSkyBlocker = static_cast<std::int16_t>(kMinBlockY);

// Index of a cell inside a section: x + 32 y + 1024 z.
inline int SectionIndex(int lx, int ly, int lz) { return lx + 32 * ly + 1024 * lz; }

// 32^3 one-byte block ids with a small header. Built with its header filled and
// all air: std::make_unique<ChunkSection>(cx, sy, cz).
struct ChunkSection {
    ChunkSection() = default;
    // Spelled out so compilers without parenthesised aggregate initialisation build it too.
    ChunkSection(std::int32_t columnX, std::int32_t sectionY, std::int32_t columnZ)
        : cx(columnX), sy(sectionY), cz(columnZ)
    {
    }

    std::int32_t cx = 0;
    std::int32_t sy = 0;  // slot - 14
    std::int32_t cz = 0;
    std::uint8_t dirty = 1;
    std::int32_t nonAirCount = 0;
    std::array<BlockId, kSectionBlockCount> blocks{};

    // Writes one cell, keeping nonAirCount exact; coordinates outside 0..31 are ignored.
    void Set(int lx, int ly, int lz, BlockId id);
};

// One of the 24 vertical places of a column.
struct SectionSlot {
    std::uint8_t ready = 0;  // contents known; ready without a section is all air
    std::unique_ptr<ChunkSection> section;
    // What the last mesh of the section gave, with or without a device; the device
    // meshes themselves live in the World's mesh store (section_meshes.h).
    std::uint32_t vertexCount = 0;  // of the full mesh
    std::uint32_t triangleCount = 0;
    // Plants as instances of the prop models (corner position, scale), one list per
    // prop kind, and the blocks drawn as models; rebuilt after every mesh upload.
    PropInstanceLists propInstances;
    std::vector<PlacedModelRecord> placedModels;
    std::vector<std::uint16_t> emitters;  // section indexes of light-emitting blocks
    std::uint8_t emittersValid = 0;
    std::int32_t meshTicket = 0;
    // Per face (-x, +x, -y, +y, -z, +z), the faces seen through the section from it.
    std::array<std::uint8_t, 6> faceVisibility = {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
    std::uint8_t hasMesh = 0;
};

// One 32 x 32 column: 24 slots (y -448..319) and the sky height map, one allocation.
struct ChunkColumn {
    std::array<SectionSlot, kColumnSlotCount> slots;
    // Index lx + 32 lz: one above the highest block that is not see-through.
    std::array<std::int16_t, kColumnCellCount> heights{};
    std::int32_t lowestWantedSection = 0;
    std::uint8_t remoteOnly = 0;
    std::uint32_t visibleSections = 0;
    std::int32_t visitStamp = 0;

    // Bit s set when slot s is ready.
    std::uint32_t ReadyMask() const;
};

// The 24 owning section pointers of a generated column, null for slots not generated.
using ColumnSections = std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount>;

// Frees the sections that hold nothing but air and returns their slots' bits: a generated
// column travels and waits for its install without them, as an installed one is kept.
std::uint32_t DropAllAirSections(ColumnSections& sections);

// Recomputes all 1024 sky heights; an unready slot above the first blocker
// stops the scan at the top of that slot plus one.
void ComputeColumnHeights(ChunkColumn& column);
