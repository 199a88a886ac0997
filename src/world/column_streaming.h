#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"
#include "world/block_edit_types.h"
#include "world/block_store.h"
#include "world/chunk_job_pool.h"
#include "world/chunk_section.h"
#include "world/zone_levels.h"

// Which chunk columns stay loaded round the player: the view radius, the wanted and pending
// columns, and the slots a newly generated column fills.

inline constexpr std::int32_t kUnknownCentre = -999999;
inline constexpr std::int32_t kDefaultViewRadius = 6;
inline constexpr std::int32_t kMinViewRadius = 2;
inline constexpr std::int32_t kMaxViewRadius = 16;
// Generated columns waiting for their install, at most: the workers are asked for no more
// than there is room for, so on slow frames (30 guests, a loaded machine) the generator
// cannot run ahead of the installs. The queue is filled again once half the room is free.
inline constexpr std::size_t kMaxParkedColumns = 96;
// Slots 14..23 (y 0..319): a new column is generated with all of them.
inline constexpr std::uint32_t kUpperSlotsMask = 0xFFC000u;

// A generated column waiting for its install: the sections that hold blocks, and the slots
// generated all air, which wait without one.
struct ParkedColumn {
    ColumnSections sections;
    std::uint32_t airSlots = 0;
};

// What decides which columns and sections are loaded and meshed, and the chunk
// workers that generate and mesh them: the centres streamed around, the columns still
// wanted (farthest first), the generated columns parked until installed, the sections
// waiting for a mesh job, and the job tickets that tell a stale result from a fresh one.
struct ColumnStreaming {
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
    std::int32_t streamingMode = -1;

    ChunkJobPool jobPool;
    std::vector<std::uint64_t> wantedColumns;  // farthest first; the back is completed next
    std::unordered_map<std::uint64_t, ParkedColumn, Fnv1aKeyHash> parkedColumns;
    std::uint8_t generationHeldBack = 0;  // wanted columns left out of the workers' queue for room
    SectionKeyList pendingMeshRequests;
    std::uint64_t jobsInFlight = 0;
    std::vector<std::unique_ptr<MeshJob>> spareJobs;
    std::int32_t meshSequence = 0;  // the last ticket handed to a mesh job or a reset slot
    SectionKeyList sectionsToScan;  // for liquid candidates; at most 4096
};

// Takes up to maxEntries sections from the scan list and lists the cells next to their water
// that liquid may flow into, at most maxCandidates; out is emptied first.
void TakeLiquidCandidates(ColumnStreaming& streaming, const BlockStore& store, std::size_t maxEntries,
                          std::size_t maxCandidates, std::vector<Vector3i>& out);

// Empties a slot's block-side record and gives it a fresh mesh ticket.
void ClearSlot(ColumnStreaming& streaming, SectionSlot& slot);
// A mesh job to fill: a spare one when there is one, else a new one.
std::unique_ptr<MeshJob> TakeSpareMeshJob(ColumnStreaming& streaming);
// Empties a job's mesh results and keeps it for the next job while there is room.
void RecycleMeshJob(ColumnStreaming& streaming, std::unique_ptr<MeshJob> job);
