/*
 * Turns requests from streaming, edits and relighting into mesh jobs, and puts the results into
 * the section slots and onto the device. With chunk workers, jobs are queued and counted as in
 * flight, and finished ones are uploaded in later calls within a time budget. Without workers the
 * same requests are meshed on the calling thread. A ticket held by both job and slot tells at
 * upload whether a queued result is still current. The last function is apart from this: it
 * collects open cells next to water from sections waiting for a scan.
 */
#include <algorithm>
#include <chrono>

#include "world/liquid_cells.h"
#include "world/mesh_uploads.h"
#include "world/section_props.h"
#include "world/world.h"
#include "world/world_drawing.h"

namespace {

using Clock = std::chrono::steady_clock;

// Mesh jobs in flight and upload time per frame by streaming mode.
constexpr std::uint64_t kJobsInFlightMode0 = 4;
constexpr std::uint64_t kJobsInFlightMode1 = 24;
constexpr std::uint64_t kJobsInFlightOther = 12;
constexpr double kUploadBudgetMode0Ms = 0.75;
// So large that the time test does not stop the loop in practice: in mode 1 a call uploads
// everything that is pending.
constexpr double kUploadBudgetMode1Ms = 1e9;
constexpr double kUploadBudgetOtherMs = 1.5;
constexpr std::size_t kRemeshChunk = 32;
constexpr int kMainThreadRelightsPerCall = 4;
constexpr std::size_t kMaxLiquidCandidatesPerSection = 256;
constexpr double kMainThreadRelightMs = 2.5;
constexpr double kDispatchBudgetMs = 1.4;
constexpr double kUploadAndRelightMs = 2.0;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint64_t JobsInFlightLimit(std::int32_t mode)
{
    if (mode == 0) return kJobsInFlightMode0;
    if (mode == 1) return kJobsInFlightMode1;
    return kJobsInFlightOther;
}

double UploadBudgetMs(std::int32_t mode)
{
    if (mode == 0) return kUploadBudgetMode0Ms;
    if (mode == 1) return kUploadBudgetMode1Ms;
    return kUploadBudgetOtherMs;
}

// Sorted, without repeated pairs.
void SortUnique(SectionKeyList& list)
{
    std::sort(list.begin(), list.end());
    // unique removes only neighbouring repeats, so the sort has to come first. The binary search
    // in MeshEditedSections relies on the same order.
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// The batched writes' sections: meshed here without workers; with them, a job for every
// section that has blocks, not waiting for the in-flight limit.
void MeshBatchedSections(World& world, WorldDrawing& drawing, const SectionKeyList& list, IRenderDevice* device)
{
    if (!HasChunkWorkers(world.streaming.jobPool)) {
        // Work done this way is finished on return, so it does not touch the in-flight count.
        RemeshList(world, drawing, list, device);
        return;
    }
    for (const auto& [key, s] : list) {
        // The range is checked before s is used as an index. Sections that were unloaded or
        // emptied after the edit are passed over.
        if (s < 0 || s >= kColumnSlotCount) continue;
        auto found = world.blocks.columns.find(key);
        if (found == world.blocks.columns.end() || !found->second.slots[s].section) continue;
        EnqueueMeshJob(world.streaming.jobPool, world.MakeMeshJob(found->second, s));
        // Counted although the limit was not asked, so the count may go above it. With a limit of
        // 4 and 10 jobs queued here, TryEnqueueMeshJob refuses until 7 of them have been taken off
        // for upload.
        ++world.streaming.jobsInFlight;
    }
}

// The jobs an urgent install meshed at once: their results are in their slots already, so only
// the device meshes are left; a job whose slot was reset or meshed again since is stale.
void UploadMeshedNow(World& world, WorldDrawing& drawing, IRenderDevice* device)
{
    for (std::unique_ptr<MeshJob>& job : world.meshes.meshedNow) {
        auto found = world.blocks.columns.find(job->key);
        if (found != world.blocks.columns.end()) {
            const SectionSlot& slot = found->second.slots[static_cast<std::size_t>(job->sectionIndex)];
            if (slot.section && job->ticket == slot.meshTicket)
                UploadSectionMeshes(drawing.sectionMeshes, job->key, job->sectionIndex, *job, *device);
        }
        // Stale jobs are recycled too. The in-flight count is left alone, because MeshSections
        // does not add these jobs to it.
        RecycleMeshJob(world.streaming, std::move(job));
    }
    // The loop has moved the jobs out and left null pointers, which must not be there on the next
    // call.
    world.meshes.meshedNow.clear();
}

}  // namespace

void UpdateWorldStreaming(World& world, WorldDrawing& drawing, const Vector3& position, IRenderDevice* device,
                          std::int32_t nearRadius)
{
    // Without a device the world's streaming step does not run either.
    if (device == nullptr) return;
    const StreamingStep step = world.UpdateStreaming(position, nearRadius);
    if (!step.centred) return;
    // Has to come before the uploads: the list names sections the world dropped, and releasing one
    // later could take away the mesh just uploaded for a section that has come back.
    ReleaseDroppedMeshes(drawing.sectionMeshes, world.meshes, device);
    UploadMeshedNow(world, drawing, device);

    if (!HasChunkWorkers(world.streaming.jobPool)) {
        const bool relit = ProcessRelightQueue(world, drawing, device, kMainThreadRelightMs);
        if (step.columnsChanged || relit) ::RecountMeshTotals(world.meshes, world.blocks);
        return;
    }

    // The clock covers uploading and dispatching together; relighting gets only what they leave.
    const Clock::time_point noted = Clock::now();
    const bool uploaded = UploadFinishedMeshes(world, drawing, device);
    const bool meshed = DispatchMeshRequests(world, drawing, device, world.streaming.centreCx,
                                             world.streaming.centreCz, kDispatchBudgetMs);
    bool relit = false;
    const double elapsed = MillisecondsSince(noted);
    // If the two steps above took 1.5 ms, relighting gets 0.5 ms. At 2 ms or more it waits for a
    // later frame, with its queue untouched.
    if (elapsed < kUploadAndRelightMs) relit = ProcessRelightQueue(world, drawing, device, kUploadAndRelightMs - elapsed);

    if (!step.columnsChanged && !uploaded && !meshed && !relit) return;
    ::RecountMeshTotals(world.meshes, world.blocks);
}

// Consumes the edit lists. They are emptied even when nothing can be meshed, so edits made without
// a device or in an undrawn world are not kept for later.
void MeshEditedSections(World& world, WorldDrawing& drawing, IRenderDevice* device)
{
    BlockEditList& edits = world.edits;
    const bool meshing = device != nullptr && world.meshes.drawn;
    if (meshing && edits.remeshEverything) {
        RemeshAll(world, drawing, device);
    } else if (meshing) {
        SortUnique(edits.sectionsNow);
        // These sections are meshed and uploaded before this returns; the batched ones may go to
        // the workers and arrive in a later frame.
        RemeshList(world, drawing, edits.sectionsNow, device);
        SortUnique(edits.sectionsBatched);
        // A section meshed just now needs no job of its own.
        std::erase_if(edits.sectionsBatched, [&edits](const SectionKeyList::value_type& entry) {
            return std::binary_search(edits.sectionsNow.begin(), edits.sectionsNow.end(), entry);
        });
        MeshBatchedSections(world, drawing, edits.sectionsBatched, device);
    }
    // Noted before the lists are cleared, as the recount below depends on it.
    const bool touched = edits.remeshEverything || !edits.sectionsNow.empty() || !edits.sectionsBatched.empty();
    edits.sectionsNow.clear();
    edits.sectionsBatched.clear();
    edits.remeshEverything = false;
    // A world nobody looks at meshes nothing: its totals stay as they are.
    if (touched && world.meshes.drawn) ::RecountMeshTotals(world.meshes, world.blocks);
}

// Expects a slot with a section. On false nothing has changed: no ticket was drawn and the slot
// still accepts its earlier job, so the caller can keep the request and try again.
bool World::TryEnqueueMeshJob(ChunkColumn& column, int slot)
{
    if (streaming.jobsInFlight >= JobsInFlightLimit(streaming.streamingMode)) return false;
    EnqueueMeshJob(streaming.jobPool, MakeMeshJob(column, slot));
    ++streaming.jobsInFlight;
    return true;
}

bool DispatchMeshRequests(World& world, WorldDrawing& drawing, IRenderDevice* device, std::int32_t cx,
                          std::int32_t cz, double budgetMs)
{
    // Requests for an undrawn world are thrown away, not saved up.
    if (!world.meshes.drawn) world.streaming.pendingMeshRequests.clear();
    if (world.streaming.pendingMeshRequests.empty()) return false;
    const Clock::time_point start = Clock::now();
    auto distance2 = [cx, cz](std::uint64_t key) {
        // Widened to 64 bits before squaring: a difference of 50000 columns already gives 2.5e9,
        // more than a signed 32-bit value holds.
        const std::int64_t dx = static_cast<std::int64_t>(ColumnKeyX(key)) - cx;
        const std::int64_t dz = static_cast<std::int64_t>(ColumnKeyZ(key)) - cz;
        return dx * dx + dz * dz;
    };
    // Farthest first, ties by slot descending: the back is the nearest, lowest section.
    std::sort(world.streaming.pendingMeshRequests.begin(), world.streaming.pendingMeshRequests.end(), [&](const SectionKeyList::value_type& a, const SectionKeyList::value_type& b) {
        const std::int64_t da = distance2(a.first);
        const std::int64_t db = distance2(b.first);
        return da != db ? da > db : a.second > b.second;
    });
    const bool workers = HasChunkWorkers(world.streaming.jobPool);
    bool meshedHere = false;
    while (!world.streaming.pendingMeshRequests.empty()) {
        // The pair is copied, so key and slot do not depend on the entry that is popped below.
        const auto [key, slot] = world.streaming.pendingMeshRequests.back();
        auto found = world.blocks.columns.find(key);
        const bool valid = found != world.blocks.columns.end() && slot >= 0 && slot < kColumnSlotCount &&
                           found->second.slots[static_cast<std::size_t>(slot)].section;
        if (valid) {
            if (!workers) {
                MeshSectionNow(world, drawing, found->second, slot, device);
                meshedHere = true;
            } else if (!world.TryEnqueueMeshJob(found->second, slot)) {
                // Leaves before the pop, so the refused request stays in the list for the next
                // call.
                break;
            }
        }
        // Requests whose section is gone are removed here as well, without a job.
        world.streaming.pendingMeshRequests.pop_back();
        // Tested after the work, so a call gets through at least one request even with no budget,
        // unless the in-flight limit stops it.
        if (MillisecondsSince(start) >= budgetMs) break;
    }
    // Only sections meshed on this thread count. A job that was merely queued changes nothing
    // until its upload, which reports for itself.
    return meshedHere;
}

bool UploadFinishedMeshes(World& world, WorldDrawing& drawing, IRenderDevice* device)
{
    // The count is read before locking, so a frame with nothing finished does not take the mutex.
    if (world.streaming.jobPool.finishedCount.load() != 0) {
        std::lock_guard<std::mutex> lock(world.streaming.jobPool.mutex);
        world.streaming.jobPool.finishedCount.store(0);
        // Only the pointers move while the lock is held; the uploads follow after its scope ends,
        // so the workers do not wait for them.
        for (std::unique_ptr<MeshJob>& job : world.streaming.jobPool.finishedMeshes) world.meshes.pendingUploads.push_back(std::move(job));
        world.streaming.jobPool.finishedMeshes.clear();
    }
    const double budgetMs = UploadBudgetMs(world.streaming.streamingMode);
    const Clock::time_point start = Clock::now();
    bool uploaded = false;
    bool first = true;
    // The first upload ignores the budget, so the queue keeps moving even when a single mesh takes
    // longer than the whole budget.
    while (!world.meshes.pendingUploads.empty() && (first || MillisecondsSince(start) < budgetMs)) {
        first = false;
        std::unique_ptr<MeshJob> job = std::move(world.meshes.pendingUploads.front());
        world.meshes.pendingUploads.pop_front();
        // Lowered for stale jobs as well, since they took up a place when they were queued. The
        // test keeps the count from going below zero.
        if (world.streaming.jobsInFlight > 0) --world.streaming.jobsInFlight;
        auto found = world.blocks.columns.find(job->key);
        if (found != world.blocks.columns.end()) {
            SectionSlot& slot = found->second.slots[static_cast<std::size_t>(job->sectionIndex)];
            // A job made before the slot was reset or meshed again is stale and dropped.
            if (slot.section && job->ticket == slot.meshTicket) {
                UploadMesh(world, drawing, slot, *job, device);
                uploaded = true;
            }
        }
        RecycleMeshJob(world.streaming, std::move(job));
    }
    return uploaded;
}

void UploadMesh(World& world, WorldDrawing& drawing, SectionSlot& slot, MeshJob& job, IRenderDevice* device)
{
    // Only the device meshes need the device; the rest of the result is the section's own.
    if (device != nullptr) {
        // A section the world let go earlier loses its old meshes before this one arrives.
        ReleaseDroppedMeshes(drawing.sectionMeshes, world.meshes, device);
        UploadSectionMeshes(drawing.sectionMeshes, job.key, job.sectionIndex, job, *device);
    }
    ApplyMeshResult(slot, job);
    ScanSectionProps(world.blocks, world.marks.pieceStore, slot);
}

// Meshes the entries from begin up to end together. Afterwards batch.jobs[j] belongs to
// batch.slots[j]. The slots are plain pointers into the columns, so the batch has to be used
// before a column is unloaded.
void World::MeshSections(const SectionKeyList& list, std::size_t begin, std::size_t end, SectionMeshBatch& batch)
{
    batch.jobs.clear();
    batch.slots.clear();
    std::vector<MeshJob*> run;
    for (std::size_t i = begin; i < end; ++i) {
        const auto [key, s] = list[i];
        if (s < 0 || s >= kColumnSlotCount) continue;
        auto found = blocks.columns.find(key);
        if (found == blocks.columns.end() || !found->second.slots[static_cast<std::size_t>(s)].section) continue;
        // Searches only the part of this run before i; finding nothing returns the position of i
        // itself. A run of 32 entries costs at most 0 + 1 + ... + 31 = 496 comparisons. A repeat
        // in another run is not noticed and is meshed again.
        const bool repeated = std::find(list.begin() + static_cast<std::ptrdiff_t>(begin),
                                        list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) !=
                              list.begin() + static_cast<std::ptrdiff_t>(i);
        if (repeated) continue;
        batch.jobs.push_back(MakeMeshJob(found->second, s));
        // The raw pointer stays valid while batch.jobs grows, because growing moves the owning
        // pointers and not the jobs.
        run.push_back(batch.jobs.back().get());
        batch.slots.push_back(&found->second.slots[static_cast<std::size_t>(s)]);
    }
    // Both callers read the results as soon as this function returns, so the jobs must be done by
    // then.
    RunUrgentMeshJobs(streaming.jobPool, run);
}

void World::MeshSectionsNow(const SectionKeyList& list)
{
    if (!meshes.drawn) return;
    // A chunk at a time, as RemeshList meshes: the results go into their slots now.
    SectionMeshBatch batch;
    for (std::size_t begin = 0; begin < list.size(); begin += kRemeshChunk) {
        // The last chunk may be shorter: 70 entries are meshed as 0..32, 32..64 and 64..70, the
        // end not included.
        MeshSections(list, begin, std::min(list.size(), begin + kRemeshChunk), batch);
        for (std::size_t j = 0; j < batch.jobs.size(); ++j) {
            ApplyMeshResult(*batch.slots[j], *batch.jobs[j]);
            ScanSectionProps(blocks, marks.pieceStore, *batch.slots[j]);
            // Kept instead of recycled: UploadMeshedNow still needs the mesh data and gives the
            // job back afterwards. The null left in the batch goes when MeshSections clears it.
            meshes.meshedNow.push_back(std::move(batch.jobs[j]));
        }
    }
}

void UploadMeshBatch(World& world, WorldDrawing& drawing, SectionMeshBatch& batch, IRenderDevice* device)
{
    for (std::size_t j = 0; j < batch.jobs.size(); ++j) {
        // No ticket is compared here: the batch was meshed immediately before, and no newer job
        // for its slots has been made in between.
        UploadMesh(world, drawing, *batch.slots[j], *batch.jobs[j], device);
        RecycleMeshJob(world.streaming, std::move(batch.jobs[j]));
    }
    batch.jobs.clear();
    // Cleared together with the jobs, so that no slot pointer outlives the batch it belonged to.
    batch.slots.clear();
}

void RemeshList(World& world, WorldDrawing& drawing, const SectionKeyList& list, IRenderDevice* device)
{
    // Returns without meshing when there is nowhere to upload to; the list is the caller's and
    // stays as it was.
    if (device == nullptr || !world.meshes.drawn) return;
    // A chunk at a time, so that only a few finished jobs wait for their upload.
    SectionMeshBatch batch;
    for (std::size_t begin = 0; begin < list.size(); begin += kRemeshChunk) {
        world.MeshSections(list, begin, std::min(list.size(), begin + kRemeshChunk), batch);
        UploadMeshBatch(world, drawing, batch, device);
    }
}

// Does the whole path for one section on the calling thread: prepare, mesh, upload, recycle. The
// slot must hold a section. The job is not counted as in flight, since it is finished on return.
void MeshSectionNow(World& world, WorldDrawing& drawing, ChunkColumn& column, int slot, IRenderDevice* device)
{
    std::unique_ptr<MeshJob> job = world.MakeMeshJob(column, slot);
    RunMeshJob(*job, world.streaming.jobPool.mesher);
    UploadMesh(world, drawing, column.slots[static_cast<std::size_t>(slot)], *job, device);
    RecycleMeshJob(world.streaming, std::move(job));
}

void RemeshAll(World& world, WorldDrawing& drawing, IRenderDevice* device)
{
    SectionKeyList all;
    for (const auto& [key, column] : world.blocks.columns) {
        // Empty slots are listed too; MeshSections skips them.
        for (int s = 0; s < kColumnSlotCount; ++s) all.emplace_back(key, s);
    }
    RemeshList(world, drawing, all, device);
    ::RecountMeshTotals(world.meshes, world.blocks);
}

// Works through the queue from the front until the budget, the limit per call or the in-flight
// limit stops it. The entries dealt with are removed at the end, and the others keep their order.
bool ProcessRelightQueue(World& world, WorldDrawing& drawing, IRenderDevice* device, double budgetMs)
{
    // The queue only lists sections to mesh again with their new light.
    if (!world.meshes.drawn) world.light.relightQueue.clear();
    // Without a device the queue is kept, while for an undrawn world it has just been emptied.
    if (world.light.relightQueue.empty() || device == nullptr) return false;
    const Clock::time_point start = Clock::now();
    const bool workers = HasChunkWorkers(world.streaming.jobPool);
    std::size_t processed = 0;
    while (processed < world.light.relightQueue.size()) {
        // Meshing on this thread is limited by number as well as by time. Entries whose section is
        // gone use up one of the four places too.
        if (!workers && processed >= static_cast<std::size_t>(kMainThreadRelightsPerCall)) break;
        const auto [key, s] = world.light.relightQueue[processed];
        auto found = world.blocks.columns.find(key);
        const bool hasSection = found != world.blocks.columns.end() && s >= 0 && s < kColumnSlotCount &&
                                found->second.slots[static_cast<std::size_t>(s)].section;
        if (hasSection) {
            if (!workers) {
                MeshSectionNow(world, drawing, found->second, s, device);
            } else if (!world.TryEnqueueMeshJob(found->second, s)) {
                // Leaves before processed is raised, so the entry that found no room stays at the
                // front.
                break;
            }
        }
        ++processed;
        if (MillisecondsSince(start) >= budgetMs) break;
    }
    // One erase for the whole call, instead of closing the gap at the front after each entry.
    world.light.relightQueue.erase(world.light.relightQueue.begin(), world.light.relightQueue.begin() + static_cast<std::ptrdiff_t>(processed));
    // True once there was a queue to work on, even if no job found room.
    return true;
}

void ReleaseDeviceMeshes(World& world, WorldDrawing& drawing, IRenderDevice* device)
{
    // Every mesh goes, so the world's list of those to drop is done with too.
    world.meshes.droppedSections.clear();
    // Cleared so that a later ReleaseDroppedMeshes does not go through sections whose meshes are
    // already released here.
    world.meshes.droppedColumns.clear();
    ReleaseAllSectionMeshes(drawing.sectionMeshes, device);
    // Without a device the prop meshes stay for a later release.
    if (device != nullptr) {
        for (GpuMesh& mesh : drawing.propMeshes) device->DestroyMesh(mesh);
        drawing.propMeshesBuilt = 0;
    }
}

void UnloadAllColumns(World& world, WorldDrawing& drawing, IRenderDevice* device)
{
    // The world's own unload takes no device, so the device meshes are released here first.
    ReleaseDeviceMeshes(world, drawing, device);
    world.UnloadAllColumns();
}

void World::TakeLiquidCandidates(std::size_t maxEntries, std::size_t maxCandidates, std::vector<Vector3i>& out)
{
    ::TakeLiquidCandidates(streaming, blocks, maxEntries, maxCandidates, out);
}

// Takes sections from the back of the scan list and collects the open cells below and beside their
// water. Both limits are tested only between sections, so out can pass maxCandidates by up to 255:
// one entry short of the limit, a section may still add 256.
void TakeLiquidCandidates(ColumnStreaming& streaming, const BlockStore& store, std::size_t maxEntries,
                          std::size_t maxCandidates, std::vector<Vector3i>& out)
{
    out.clear();
    for (std::size_t taken = 0; taken < maxEntries && !streaming.sectionsToScan.empty() && out.size() < maxCandidates;
         ++taken) {
        const auto [key, s] = streaming.sectionsToScan.back();
        // Removed before it is examined, so a section that is not ready, or that reaches its
        // limit, does not return to the list from here. Skipped entries count towards maxEntries
        // as well.
        streaming.sectionsToScan.pop_back();
        auto found = store.columns.find(key);
        if (found == store.columns.end() || s < 0 || s >= kColumnSlotCount) continue;
        const SectionSlot& slot = found->second.slots[static_cast<std::size_t>(s)];
        // The count of blocks that are not air spares the walk over 32768 cells of an empty
        // section.
        if (!slot.ready || !slot.section || slot.section->nonAirCount == 0) continue;
        const ChunkSection& section = *slot.section;
        // World position of the section's cell (0, 0, 0): column -1 starts at x = -32.
        const std::int32_t ox = 32 * ColumnKeyX(key);
        const std::int32_t oy = SlotBottomY(s);
        const std::int32_t oz = 32 * ColumnKeyZ(key);
        std::size_t found256 = 0;
        for (int lz = 0; lz < 32 && found256 < kMaxLiquidCandidatesPerSection; ++lz) {
            for (int ly = 0; ly < 32 && found256 < kMaxLiquidCandidatesPerSection; ++ly) {
                for (int lx = 0; lx < 32 && found256 < kMaxLiquidCandidatesPerSection; ++lx) {
                    if (!IsWaterBlock(section.blocks[SectionIndex(lx, ly, lz)])) continue;
                    // Below, +x, -x, +z, -z.
                    static constexpr int kSteps[5][3] = {{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
                    for (const auto& step : kSteps) {
                        const int nx = lx + step[0];
                        const int ny = ly + step[1];
                        const int nz = lz + step[2];
                        const std::int32_t wx = ox + nx;
                        const std::int32_t wy = oy + ny;
                        const std::int32_t wz = oz + nz;
                        BlockId id;
                        // Cells inside the section are read directly; only steps across its border
                        // go through the store. From lx 31, the +x step gives nx 32 and asks the
                        // next column.
                        if (nx >= 0 && nx < 32 && ny >= 0 && ny < 32 && nz >= 0 && nz < 32) {
                            id = section.blocks[SectionIndex(nx, ny, nz)];
                        } else {
                            // A cell outside the world's height or in a section that is not ready
                            // is skipped, so unknown ground does not pass for an open cell.
                            if (!IsBlockYInRange(wy) || !IsSectionReady(store, wx, wy, wz)) continue;
                            id = BlockAt(store, wx, wy, wz);
                        }
                        if (!IsOpenForLiquid(id)) continue;
                        // An open cell that touches several water cells is added once for each of
                        // them, and each addition counts towards the limits.
                        out.push_back(Vector3i{wx, wy, wz});
                        // The break leaves only the loop over the steps; the same limit in the
                        // conditions of the three loops around it ends the section.
                        if (++found256 >= kMaxLiquidCandidatesPerSection) break;
                    }
                }
            }
        }
    }
}
