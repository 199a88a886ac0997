#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/block_state_key.h"
#include "world/chunk_section.h"
#include "world/column_source.h"
#include "world/edit_lists.h"
#include "world/placed_furniture.h"

inline constexpr std::int32_t kUnknownCentre = -999999;
inline constexpr std::int32_t kDefaultViewRadius = 6;
inline constexpr std::int32_t kMinViewRadius = 2;
inline constexpr std::int32_t kMaxViewRadius = 16;
inline constexpr std::int32_t kSurfaceFallbackY = 65;
inline constexpr std::size_t kLightTableBytes = 1024;

using ColumnMap = std::unordered_map<std::uint64_t, ChunkColumn, Fnv1aKeyHash>;

// The voxel world of one session: its loaded columns with their block access,
// the block states, the player edit lists and the block entities. Only the main
// thread reads or writes it.
struct World {
    // Column store.
    ColumnMap columns;
    std::int32_t viewRadius = kDefaultViewRadius;  // in columns, 2..16
    std::int32_t centreCx = kUnknownCentre;
    std::int32_t centreCz = kUnknownCentre;
    std::int32_t centreSection = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> extraCentres;  // other players' columns
    std::vector<std::int32_t> extraCentreSlots;
    std::uint8_t centresChanged = 0;
    std::uint8_t refreshPending = 0;
    float viewDirX = 0.0f;
    float viewDirZ = 0.0f;
    std::uint8_t occlusionCulling = 1;
    std::uint8_t blockLightEnabled = 1;
    std::array<std::uint8_t, kLightTableBytes> lightTable{};  // 4 bytes per id, byte 0 the emission level
    std::uint32_t totalVertices = 0;
    std::uint32_t totalTriangles = 0;
    std::uint32_t drawnSections = 0;

    // The terrain generator of this world's seed, seen through the interface the
    // generator layer implements; may be null (no generation, no spawn search).
    std::unique_ptr<ColumnSource> generator;

    // Block states (orientation bytes) with their base file and journal.
    std::unordered_map<BlockStateKey, std::uint8_t, Fnv1aKeyHash> blockStates;
    std::vector<BlockStateKey> changedStateKeys;
    std::uint64_t stateBaseBytes = 0;
    std::uint64_t stateJournalBytes = 0;
    std::uint8_t statesNeedFullWrite = 1;
    std::uint8_t statesCompactWanted = 0;
    // A damaged base file that could not be moved aside yet; a full write waits for the move.
    std::string stateBaseDamagedPath;

    // Player edits per column.
    EditLists editLists;

    // Block entities.
    PieceStore pieceStore;
    CropRecords cropRecords;

    // Block access. None of these creates a column or section.
    BlockId GetBlock(std::int32_t x, std::int32_t y, std::int32_t z) const;
    bool HasColumn(std::int32_t x, std::int32_t z) const;
    bool IsSectionReady(std::int32_t x, std::int32_t y, std::int32_t z) const;
    std::int32_t GetSurfaceY(std::int32_t x, std::int32_t z) const;
    std::int32_t HeightAt(std::int32_t x, std::int32_t z, const ChunkColumn& column, std::int32_t cx,
                          std::int32_t cz) const;
    void SetViewRadius(std::int32_t radius);
    void RecountMeshTotals();
    bool FindForgePartner(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& outX,
                          std::int32_t& outZ) const;

    // Spawn searches.
    Vector3 FindSpawnPoint(std::int32_t x, std::int32_t z) const;
    Vector3 FindSafeSurfaceNear(std::int32_t x, std::int32_t z) const;

    // Block states.
    std::uint8_t GetBlockState(std::int32_t x, std::int32_t y, std::int32_t z) const;
    // Inserts or overwrites a state and notes the key for the next save.
    void StoreBlockState(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t state);
    void LoadBlockStates(const std::string& basePath);
    bool SaveBlockStates(const std::string& basePath, std::string& error, bool allowCompact);

    // Player edits.
    bool FindEditedBlock(std::int32_t x, std::int32_t y, std::int32_t z, BlockId& id) const;

    // Crops: copies out and erases the record at a position.
    bool TakeCropAt(std::int32_t x, std::int32_t y, std::int32_t z, CropRecord& record);
};
