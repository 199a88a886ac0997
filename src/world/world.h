#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"
#include "world/block_edit_list.h"
#include "world/block_edit_types.h"
#include "world/block_ids.h"
#include "world/block_store.h"
#include "world/chunk_job_pool.h"
#include "world/chunk_section.h"
#include "world/column_source.h"
#include "world/column_streaming.h"
#include "world/section_meshes.h"
#include "world/placed_model_record.h"
#include "world/world_light.h"
#include "world/world_marks.h"
#include "world/zone_levels.h"

// The world of one session: its blocks, light, edits and streamed columns, with the generator
// and chunk workers behind it. Block methods only record; the frame drains the edits, and the
// drawing side (world/world_drawing.h, world/mesh_uploads.h) meshes, uploads and draws.

inline constexpr std::int32_t kSurfaceFallbackY = 65;

inline constexpr std::int32_t kWorkersForMachine = -1;

// What becomes of the sections a generated column brings: mesh requests for the streaming,
// meshed at once (the next streaming step uploads them), or none (nothing draws them yet).
enum class ColumnMeshing : std::uint8_t { kQueued, kNow, kNone };

// What the block side of one streaming step did, for the drawing side that follows it.
struct StreamingStep {
    bool centred = false;         // the position named a column to stream around
    bool columnsChanged = false;  // columns were installed, completed or unloaded
};

// What a World built from a seed takes from the layers above it.
struct WorldBindings {
    ColumnSourceFactory makeColumnSource;  // the terrain generator, one per thread
    SectionMesher mesher;                  // section meshes; empty meshes without one
    const DangerBandTable* dangerBands = nullptr;  // the process-wide danger settings; none without
    // Chunk workers to start: kWorkersForMachine for the machine's count, 0 for none.
    std::int32_t workerThreads = kWorkersForMachine;
    bool drawn = true;  // false: the world builds no meshes (nothing will draw it)
};

// A room of a dungeon or colossal plan as the zone level reads it (y0 is the floor).
struct PlanRoomBox {
    std::int32_t kind = 0;
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t z0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t z1 = 0;
};

// The voxel world of one session: its loaded columns with their block access,
// the block states, the player edit lists and the block entities. Only the main
// thread reads or writes it.
struct World {
    // The terrain generator of this world's seed, seen through the interface the
    // generator layer implements; may be null (no generation, no spawn search).
    std::unique_ptr<ColumnSource> generator;
    std::int32_t seed = 0;
    Vector3 spawnPoint;

    // The world's record by concern; each sub-record is declared next to the code that owns it.
    BlockStore blocks;           // columns, sections, heights, edit lists, block states
    ColumnStreaming streaming;   // centres, wanted and parked columns, the chunk workers, mesh tickets
    SectionMeshStore meshes;     // mesh results waiting for the device, drops, mesh totals, distance meshes
    WorldLight light;            // light table, relight queue, light scratch
    WorldMarks marks;            // furniture pieces, crops, removal records, protected boxes
    BlockEditList edits;         // the block edits and touched sections since the last drain
    WorldZones zones;            // danger settings, colossal stages, the current colossal structure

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
    // The state becomes the facing (0-3), clearing the second-half bit; the key is noted.
    void SetBlockFacing(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t facing);
    // Sets the second-half bit, keeping the facing; the key is noted.
    void MarkSecondHalf(std::int32_t x, std::int32_t y, std::int32_t z);
    void LoadBlockStates(const std::string& basePath);
    bool SaveBlockStates(const std::string& basePath, std::string& error, bool allowCompact);

    // Player edits.
    bool FindEditedBlock(std::int32_t x, std::int32_t y, std::int32_t z, BlockId& id) const;

    // Boss breaking (world/boss_block_rules.cpp): a boss may take the block (solid, not kept,
    // no water beside it), and may open it for a water trench (a sealed wall holding water back).
    bool BossMayBreakBlock(std::int32_t x, std::int32_t y, std::int32_t z) const;
    bool BossMayOpenTrench(std::int32_t x, std::int32_t y, std::int32_t z) const;
    // The save's lists of changed cells with every edit made so far.
    const EditLists& SavedEdits()
    {
        RecordEditsForSaving(edits, blocks.editLists);
        return blocks.editLists;
    }

    // Crops: copies out and erases the record at a position.
    bool TakeCropAt(std::int32_t x, std::int32_t y, std::int32_t z, CropRecord& record);

    // Block edits, blasts and light. Every change is appended to `edits` with its cause and
    // marks the sections it touched; nothing here meshes or reaches the device.
    // Full change: entities, edit list, section, heights and light.
    void SetBlock(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id,
                  BlockEditCause cause = BlockEditCause::kWorld);
    // Data-only change for the simulations; the touched sections go to remeshList when given.
    void SetBlockQuiet(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id, SectionKeyList* remeshList,
                       BlockEditCause cause = BlockEditCause::kSimulation);
    // Hands a batch's touched sections to the next drain, which gives them to the chunk workers.
    void FlushRemeshList(SectionKeyList& remeshList);
    bool PlantCrop(const Vector3i& position, std::uint32_t value, std::int64_t stamp);
    bool SetPieceBlocks(const PlacedFurniture& piece, bool lit);
    bool SetPieceState(const Vector3i& position, std::uint8_t state);
    void BlastSphere(const Vector3& centre, float radius, const BurstEmitter& particles);
    // Light levels 0..15 for gameplay: heights and emitter lists only, no propagation.
    std::int32_t SkyLightAt(const Vector3& position) const;
    std::int32_t BlockLightAt(const Vector3& position);
    // Brightest emitter level minus Manhattan distance minus 1 within 14 cells; -1 for none.
    std::int32_t BlockLightRaw(std::int32_t x, std::int32_t y, std::int32_t z);
    // The block light of one cell as the mesh sees it: spread through see-through blocks only.
    std::int32_t BlockLightCell(std::int32_t x, std::int32_t y, std::int32_t z);
    // Queues the loaded sections the box crosses for re-meshing with new light, each once;
    // the column at skipKey is left out when given.
    void QueueRelightBox(std::int32_t x0, std::int32_t y0, std::int32_t z0, std::int32_t x1, std::int32_t y1,
                         std::int32_t z1, std::optional<std::uint64_t> skipKey = std::nullopt);
    void ForEachEmitterInBox(const BlockBox& box,
                             const std::function<void(std::int32_t x, std::int32_t y, std::int32_t z,
                                                      std::int32_t level)>& visitor);
    void SetLightTable(const BlockLightTable& table);
    // A switch empties the relight queue and has every loaded section meshed again.
    void SetBlockLightEnabled(bool on);
    // The emission level of a block in lightTable.
    std::int32_t LightLevelOfBlock(BlockId id) const { return LightLevelOf(light, id); }

    // Session queries.
    // Hands over the cells of full edits since the last take, for the block simulations;
    // the caller's list is emptied first.
    void TakeChangedBlocks(std::vector<Vector3i>& list) { TakeWakingCells(edits, list); }
    std::int32_t GetViewRadius() const { return streaming.viewRadius; }
    // The view distance in blocks.
    float GetViewDistance() const { return (static_cast<float>(streaming.viewRadius) - 0.5f) * 32.0f; }
    // No column left to complete, no mesh waiting or in flight, and the centre known.
    bool IsStreamingSettled() const;
    Vector3 GetSpawnPoint() const { return spawnPoint; }
    const ColossalFootprintRef& GetCurrentColossal() const { return zones.currentColossal; }
    // The boxes blasts leave whole (structures whose arenas are not all won), replacing the old list.
    void SetProtectedBoxes(std::vector<BlockBox> boxes) { marks.protectedBoxes = std::move(boxes); }
    std::int32_t GetFirstExtraSlot() const { return zones.firstExtraSlot; }
    std::int32_t GetLastExtraSlot() const { return zones.lastExtraSlot; }
    std::int32_t GetExtraSlotCount() const { return zones.extraSlotCount; }
    std::int32_t ColossalStageOf(std::uint64_t planId) const { return ColossalStage(planId); }
    // Asks the generator for the terrain column at (x, z); out stays as it was without one.
    TerrainSample& SampleColumn(std::int32_t x, std::int32_t z, TerrainSample& out) const;
    // The generator's settlement and dungeon searches; nothing without a generator.
    void FindVillagesNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                          std::vector<StructurePlacement>& out) const;
    std::int32_t FindStructurePlansNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) const;

    // Construction, chunk workers, streaming, section props, zone levels, colossal
    // stages and generated terrain probes.
    World() = default;  // no generator and no workers: a bare block store
    World(std::int32_t worldSeed, std::uint8_t classicSurface, WorldBindings bindings);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Moving a World stops its workers (see ChunkJobPool); meant for worlds without them.
    World(World&&) = default;
    World& operator=(World&&) = default;
    // Installs the session's furniture-name lookup (empty removes it). With one, generated
    // columns carry their settlements' and dungeons' furniture cells and each loaded column
    // places those pieces: the generation hook is set in every generator, rebuilt from the
    // changed parameters, and nothing generated before the change is installed.
    void SetFurnitureNameLookup(std::function<std::uint16_t(std::string_view name)> lookup);

    // Mesh jobs.
    std::unique_ptr<MeshJob> MakeMeshJob(ChunkColumn& column, int slot);
    void RecycleMeshJob(std::unique_ptr<MeshJob> job);

    // The block side of streaming, once per frame: nearRadius 1 during play, 0 on the loading
    // screen; the drawing side follows (UpdateWorldStreaming).
    StreamingStep UpdateStreaming(const Vector3& position, std::int32_t nearRadius);
    void UpdateColumnSet(std::int32_t cx, std::int32_t cz);
    // The slots of column (cx, cz) wanted loaded: from `lowest` up, those around each centre
    // within `margin`, and those the current colossal structure reaches.
    std::uint32_t WantedSectionMask(std::int32_t cx, std::int32_t cz, std::int32_t lowest, std::int32_t margin) const;
    std::uint32_t SectionsToGenerate(std::uint64_t key) const;
    bool ColumnNeedsSections(std::uint64_t key) const;
    // Whether the column (cx, cz) stays loaded: near the centre or near another player.
    bool IsColumnKept(std::int32_t cx, std::int32_t cz) const;
    // `airSlots`: slots generated all air that come without a section (DropAllAirSections).
    void InstallGeneratedColumn(std::int32_t cx, std::int32_t cz, ColumnSections& sections, ColumnMeshing meshing,
                                std::uint32_t airSlots = 0);
    void PlaceColumnFurniture(std::int32_t cx, std::int32_t cz, const ColumnSections& sections);
    void GenerateColumnNow(std::int32_t cx, std::int32_t cz, ColumnMeshing meshing);
    void ResetSlot(SectionSlot& slot);
    // The same for slot s of the column at key, without looking the slot up.
    void ResetSlot(std::uint64_t key, ChunkColumn& column, int s);
    bool TryEnqueueMeshJob(ChunkColumn& column, int slot);
    // Meshing list[begin, end) fills the batch with mesh data (sections not loaded and
    // repeats skipped; no device needed); the drawing side uploads it (world/mesh_uploads.h).
    void MeshSections(const SectionKeyList& list, std::size_t begin, std::size_t end, SectionMeshBatch& batch);
    // Meshes the list now, a chunk at a time, leaving the results in their slots and the jobs
    // in meshes.meshedNow for the drawing side's upload; nothing in a world nobody draws.
    void MeshSectionsNow(const SectionKeyList& list);
    // The host keeps its guests' columns loaded with it.
    void SetExtraCentres(const std::vector<Vector3>& positions);
    void SetViewDirection(float x, float z);
    // Distance-mesh distances in columns from the settings; negative values count as 0.
    void SetDistanceMeshDistances(std::int32_t half, std::int32_t quarter);
    void TakeLiquidCandidates(std::size_t maxEntries, std::size_t maxCandidates, std::vector<Vector3i>& out);

    // End of a session: every column and pending mesh result goes; the drawing side releases
    // the device meshes first (UnloadAllColumns in world/mesh_uploads.h).
    void UnloadAllColumns();
    // Every section of every loaded column joins the streaming's mesh requests, so the meshes
    // come back nearest first through the usual queue.
    void RemeshAllColumns();

    // Zone levels, 1..500.
    const DangerBandTable& DangerBands() const;
    // The biome, glacier and regional part of the zone level at (x, z).
    float ZoneFactor(std::int32_t x, std::int32_t z, const TerrainSample& sample) const;
    std::int32_t ZoneLevelAt(std::int32_t x, std::int32_t z) const;
    std::int32_t ZoneLevelAtPosition(const Vector3& position, bool atNight) const;
    std::int32_t ZoneLevelOfPlan(const Vector3i& origin, bool hasColossalDetails,
                                 const std::vector<PlanRoomBox>& rooms) const;
    const DangerBand* DangerBandAt(std::int32_t x, std::int32_t z) const;

    // The keys of the places an older generator's layout keeps (sorted, unique): installs them
    // in this World's generator and every worker's, consuming `keys`, and streams anew.
    void SetLegacyKeys(std::vector<std::uint64_t>& keys);
    // The installed list; empty before any installation.
    const std::vector<std::uint64_t>& LegacyKeys() const;

    // Colossal stages and the structure the player stands in.
    // The stage the world carves for a structure; 0 when none is recorded.
    std::int32_t ColossalStage(std::uint64_t planId) const;
    // Records a new stage (0..255) in a fresh list for this generator and the workers, and
    // queues the loaded sections of the structure for the rewriter.
    void SetColossalStage(const ColossalFootprintRef& plan, std::int32_t stage);
    // The rewriter, once a frame: three queued sections through the generator's stage blocks.
    void AdvanceStageRegeneration();
    void UpdateCurrentColossal(const Vector3& position);

    // What the generator makes at a place, ignoring everything loaded or edited.
    void GeneratedColumnSlice(std::int32_t x, std::int32_t z, std::int32_t yFrom, std::int32_t yTo,
                              std::vector<BlockId>& out);
    std::uint64_t GeneratedColumnFingerprint(std::int32_t cx, std::int32_t cz, std::uint64_t hash);
};
