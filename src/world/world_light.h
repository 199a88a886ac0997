// The World's block light: the emission table, the sections queued to re-mesh for light
// after edits, and the sky and block light queries over the block store.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/vector_math.h"
#include "world/block_edit_types.h"
#include "world/block_ids.h"
#include "world/block_light.h"
#include "world/block_store.h"

inline constexpr std::size_t kLightTableBytes = 1024;

// The world's light: the emission table (4 bytes per id, byte 0 the emission level),
// whether block light is on, the sections waiting to be re-meshed for light and the
// scratch of the single-cell light query. The emitter list of each section is kept
// with its slot (SectionSlot::emitters), next to the blocks it indexes.
struct WorldLight {
    std::uint8_t blockLightEnabled = 1;
    std::array<std::uint8_t, kLightTableBytes> lightTable{};
    SectionKeyList relightQueue;  // sections to re-mesh for light; no pair twice
    BlockLightScratch lightScratch;
};

// The emission level of a block in the table.
inline std::int32_t LightLevelOf(const WorldLight& light, BlockId id) { return light.lightTable[4u * id]; }

// What an emitter visitor is handed: the emitter's cell and its level.
using EmitterVisitor = std::function<void(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t level)>;

// Sky light 0..15 at a position from the column heights only: 15 at or above the height,
// two less for each ring out to the nearest open block column.
std::int32_t SkyLightAt(const BlockStore& store, const Vector3& position);
// Block light 0..15 at a position for gameplay; 0 while block light is off.
std::int32_t BlockLightAt(BlockStore& store, const WorldLight& light, const Vector3& position);
// Brightest emitter level minus Manhattan distance minus 1 within 14 cells; -1 for none.
std::int32_t BlockLightRaw(BlockStore& store, const WorldLight& light, std::int32_t x, std::int32_t y,
                           std::int32_t z);

// The section indexes of a slot's emitting blocks, rebuilt when the slot marked them stale.
const std::vector<std::uint16_t>& EmittersOf(const WorldLight& light, SectionSlot& slot);
// Visits every emitter inside the box in the loaded sections.
void ForEachEmitterInBox(BlockStore& store, const WorldLight& light, const BlockBox& box,
                         const EmitterVisitor& visitor);

// Queues the loaded sections a box crosses for re-meshing with new light, each pair once;
// the column at skipKey is left out when given.
void QueueRelightBox(WorldLight& light, const BlockStore& store, const BlockBox& box,
                     std::optional<std::uint64_t> skipKey = std::nullopt);
// Keeps the sky height of (x, z) after the cell at y became `id`, and queues the sections
// whose sky light the change may reach.
void UpdateHeightAt(WorldLight& light, const BlockStore& store, ChunkColumn& column, std::int32_t x, std::int32_t y,
                    std::int32_t z, BlockId id);
// After a cell changed from `old` to `id`: queues what its block light reaches, when block
// light is on.
void QueueEditRelight(WorldLight& light, BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z,
                      BlockId old, BlockId id);
// A new emission table; every slot's emitter list goes stale.
void SetLightTable(WorldLight& light, BlockStore& store, const BlockLightTable& table);
