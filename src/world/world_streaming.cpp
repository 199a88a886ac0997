/*
 * Keeps the loaded columns matched to the player's position and the extra centres. UpdateStreaming
 * turns a position into a column and a slot; when these change or a refresh is flagged,
 * UpdateColumnSet drops what is out of range, rebuilds the wanted list and sends requests to the
 * workers. Finished columns wait in parkedColumns and are installed a few per call; without
 * workers they are generated on the calling thread under a time budget. The wanted list holds its
 * most urgent column at the back, and WantedSectionMask decides which slots of a column are
 * needed.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <cmath>
#include <unordered_set>

#include "world/world.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeping reaches farther than requesting, so a centre that steps back and forth over a column
// border does not drop and remake the same columns. A column requested at offset (5, 2), squared
// distance 29, is still kept at (6, 2), which is 40.
constexpr std::int64_t kExtraCentreKeepDistance2 = 43;
constexpr std::int64_t kExtraCentreVisitDistance2 = 30;
constexpr std::int32_t kExtraCentreVisitRadius = 5;
// Slots wanted above and below another player's own: a drawn world wants two; a world nobody
// draws (the dedicated server) one, all its rules reach round a guest, at 32 KiB a section.
constexpr std::int32_t kDrawnExtraCentreSlotReach = 2;
constexpr std::int32_t kUndrawnExtraCentreSlotReach = 1;
constexpr std::int64_t kGenerationBudgetDistance2 = 6;
constexpr double kMainThreadGenerationMs = 4.0;
constexpr double kInstallBudgetMs = 1.5;
constexpr int kMaxInstallsPerFrame = 16;
constexpr float kMinViewDirectionLength = 1e-4f;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::int64_t Distance2(std::int32_t ax, std::int32_t az, std::int32_t bx, std::int32_t bz)
{
    // Widened before the subtraction, because the difference of two int32 values and its square
    // may not fit in 32 bits.
    const std::int64_t dx = static_cast<std::int64_t>(ax) - bx;
    const std::int64_t dz = static_cast<std::int64_t>(az) - bz;
    return dx * dx + dz * dz;
}

std::uint32_t SlotRange(std::int32_t first, std::int32_t last)
{
    // Callers may pass ranges that run past the column: (-2, 2) gives slots 0 to 2, the mask
    // 0b111. A range wholly outside gives 0.
    std::uint32_t mask = 0;
    for (std::int32_t s = std::max(first, 0); s <= std::min(last, kColumnSlotCount - 1); ++s) mask |= 1u << s;
    return mask;
}

// Centres stay this many columns inside the int32 block range, so that every column
// streamed around them (view radius, extra-centre visits, neighbours) and every block
// box built from them still has int32 block coordinates.
constexpr std::int32_t kCentreColumnLimit = (std::numeric_limits<std::int32_t>::max() >> 5) - 64;

// The column centre of a finite position, floor division by 32, held within the limit
// above; false for a position that is not finite.
bool CentreColumnOf(const Vector3& p, std::int32_t& cx, std::int32_t& cz)
{
    // The clamp below does not catch NaN, and converting NaN to an integer is undefined. The
    // height is tested too, because callers go on to pass it to ClampedSlotOf.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    const auto column = [](float v) {
        // Flooring puts x = -1 in column -1, where truncation would put it in column 0 together
        // with x = 1.
        const double c = std::floor(static_cast<double>(v) / 32.0);
        return static_cast<std::int32_t>(std::clamp(c, -static_cast<double>(kCentreColumnLimit),
                                                    static_cast<double>(kCentreColumnLimit)));
    };
    cx = column(p.x);
    cz = column(p.z);
    return true;
}

// The middle block column of column c.
std::int32_t BlockCentreOfColumn(std::int32_t c) { return c * kSectionEdgeBlocks + kSectionEdgeBlocks / 2; }

// The slot of floor(y), with everything below the world in slot 0 and above it in slot 23.
std::int32_t ClampedSlotOf(float y)
{
    // The limits are compared while the value is still a double, so a huge height never reaches
    // the integer conversion.
    const double floored = std::floor(static_cast<double>(y));
    if (floored < kMinBlockY) return 0;
    if (floored > kMaxBlockY) return kColumnSlotCount - 1;
    return SlotOfY(static_cast<std::int32_t>(floored));
}

// Columns ahead of the camera come first: those to the side count 1.44 times and those
// behind 2.25 times their squared distance.
double ColumnOrderKey(std::int32_t dx, std::int32_t dz, float viewDirX, float viewDirZ)
{
    const double d = static_cast<double>(dx) * dx + static_cast<double>(dz) * dz;
    // The nearest columns, up to offset (2, 0) with a squared distance of 4, are ordered by
    // distance alone whichever way the camera faces. So is everything while no direction is set.
    if (d < 5.0 || (viewDirX == 0.0f && viewDirZ == 0.0f)) return d;
    // This is the cosine between the view and the way to the column, which needs the unit vector
    // SetViewDirection stores. Looking along +z, the offset (0, 3) keeps 9, (3, 0) has cosine 0
    // and counts 12.96, and (0, -3) counts 20.25.
    const double c = (dz * static_cast<double>(viewDirZ) + dx * static_cast<double>(viewDirX)) / std::sqrt(d);
    if (c >= 0.5) return d;
    if (c >= -0.2) return 1.44 * d;
    return 2.25 * d;
}

}  // namespace

bool World::IsColumnKept(std::int32_t cx, std::int32_t cz) const
{
    const std::int64_t r = streaming.viewRadius;
    // One ring wider than the r * (r + 1) that UpdateColumnSet requests: with r = 8, columns are
    // requested up to 72 and kept up to 90, so a small move does not throw away what was just
    // made.
    if (streaming.centreCx != kUnknownCentre && (r + 1) * (r + 2) >= Distance2(cx, cz, streaming.centreCx, streaming.centreCz)) return true;
    for (const auto& centre : streaming.extraCentres) {
        if (Distance2(cx, cz, centre.first, centre.second) < kExtraCentreKeepDistance2) return true;
    }
    return false;
}

std::uint32_t World::WantedSectionMask(std::int32_t cx, std::int32_t cz, std::int32_t lowest,
                                       std::int32_t margin) const
{
    // Everything from the lowest wanted slot to the top is always included; the parts below can
    // only add deeper slots.
    std::uint32_t mask = SlotRange(std::clamp(lowest, 0, kColumnSlotCount - 1), kColumnSlotCount - 1);
    const std::int64_t m = margin;
    // The margin widens both the reach and the slot range: 0 gives squared distance 20 and two
    // slots either way, 1 gives 30 and three. Requests use 0 and the dropping of slots uses 1, so
    // a slot at the border is not made and dropped in turn.
    if (streaming.centreCx != kUnknownCentre && (m + 4) * (m + 5) >= Distance2(cx, cz, streaming.centreCx, streaming.centreCz)) {
        mask |= SlotRange(streaming.centreSection - margin - 2, streaming.centreSection + margin + 2);
    }
    for (std::size_t i = 0; i < streaming.extraCentres.size(); ++i) {
        if ((m + 5) * (m + 6) >= Distance2(cx, cz, streaming.extraCentres[i].first, streaming.extraCentres[i].second)) {
            const std::int32_t slot = i < streaming.extraCentreSlots.size() ? streaming.extraCentreSlots[i] : 0;
            const std::int32_t reach = margin + (meshes.drawn ? kDrawnExtraCentreSlotReach : kUndrawnExtraCentreSlotReach);
            mask |= SlotRange(slot - reach, slot + reach);
        }
    }
    if (zones.currentColossal && zones.currentColossal->hasDetails) {
        const ColossalFootprint& plan = *zones.currentColossal;
        const double ox = 32.0 * cx + 16.0 - plan.axisX;
        const double oz = 32.0 * cz + 16.0 - plan.axisZ;
        // The distance from the axis to the column's middle, less 23. A corner lies about 22.6
        // blocks from the middle, so a reach that touches only a corner still counts. Each step of
        // margin brings the column 32 blocks nearer.
        const double o = std::sqrt(ox * ox + oz * oz) - 23.0 - 32.0 * margin;
        for (std::int32_t i = std::max(zones.firstExtraSlot - margin, 0);
             i <= std::min(zones.lastExtraSlot + margin, kColumnSlotCount - 1); ++i) {
            const std::int32_t reach = plan.slotReach[static_cast<std::size_t>(i)];
            if (reach > 0 && reach > o) mask |= 1u << i;
        }
        if (plan.overallReach > 0 && plan.overallReach > o) mask |= plan.slotMask;
    }
    return mask;
}

std::uint32_t World::SectionsToGenerate(std::uint64_t key) const
{
    const std::int32_t cx = ColumnKeyX(key);
    const std::int32_t cz = ColumnKeyZ(key);
    auto found = blocks.columns.find(key);
    if (found == blocks.columns.end()) {
        // A column that is not loaded has no lowest wanted slot of its own yet, so the slot of y =
        // 0 stands in for it.
        return WantedSectionMask(cx, cz, kSlotOfYZero, 0) | kUpperSlotsMask;
    }
    const ChunkColumn& column = found->second;
    std::uint32_t m =
        WantedSectionMask(cx, cz, column.lowestWantedSection, 0) & ~column.ReadyMask();
    // The upper slots are requested as a group: one missing among them brings back all of them,
    // even those that are already ready.
    if (m & kUpperSlotsMask) m |= kUpperSlotsMask;
    return m;
}

bool World::ColumnNeedsSections(std::uint64_t key) const
{
    auto found = blocks.columns.find(key);
    if (found == blocks.columns.end()) return true;
    const ChunkColumn& column = found->second;
    const std::uint32_t wanted =
        WantedSectionMask(ColumnKeyX(key), ColumnKeyZ(key), column.lowestWantedSection, 0);
    return (wanted & ~column.ReadyMask()) != 0;
}

void World::SetViewDirection(float x, float z)
{
    const float length = std::sqrt(x * x + z * z);
    // A vector this short has no usable direction and would divide by almost zero, so the last
    // direction stays.
    if (length <= kMinViewDirectionLength) return;
    streaming.viewDirX = x / length;
    streaming.viewDirZ = z / length;
}

void World::SetDistanceMeshDistances(std::int32_t half, std::int32_t quarter)
{
    meshes.halfMeshDistance = std::max(half, 0);
    meshes.quarterMeshDistance = std::max(quarter, 0);
}

void World::SetExtraCentres(const std::vector<Vector3>& positions)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> centres;
    std::vector<std::int32_t> slots;
    centres.reserve(positions.size());
    slots.reserve(positions.size());
    for (const Vector3& p : positions) {
        std::int32_t cx = 0;
        std::int32_t cz = 0;
        if (!CentreColumnOf(p, cx, cz)) continue;  // no known place: no centre
        centres.emplace_back(cx, cz);
        slots.push_back(ClampedSlotOf(p.y));
    }
    // The comparison includes the order and the slots, so a centre that only climbs to another
    // slot counts as a change. Equal lists return here, which spares a rebuild of the column set;
    // a change only sets the flag, and the next UpdateStreaming acts on it.
    if (centres == streaming.extraCentres && slots == streaming.extraCentreSlots) return;
    streaming.extraCentres = std::move(centres);
    streaming.extraCentreSlots = std::move(slots);
    streaming.centresChanged = 1;
}

void World::UpdateColumnSet(std::int32_t cx, std::int32_t cz)
{
    const std::int64_t r = streaming.viewRadius;
    const std::int64_t keepLimit = (r + 1) * (r + 2);
    const std::int64_t wantLimit = r * (r + 1);

    std::vector<std::uint64_t> dropped;
    for (auto& [key, column] : blocks.columns) {
        const std::int32_t x = ColumnKeyX(key);
        const std::int32_t z = ColumnKeyZ(key);
        if (IsColumnKept(x, z)) {
            // The column has come into the player's own range, so its existing sections now get
            // mesh requests. Clearing the flag keeps the next pass from queuing them again.
            if (column.remoteOnly && keepLimit >= Distance2(x, z, cx, cz)) {
                column.remoteOnly = 0;
                for (int s = 0; s < kColumnSlotCount; ++s) {
                    if (column.slots[s].section) streaming.pendingMeshRequests.emplace_back(key, s);
                }
            }
            const std::uint32_t keep = WantedSectionMask(x, z, column.lowestWantedSection, 1);
            for (int s = 0; s < kColumnSlotCount; ++s) {
                if (column.slots[s].ready && (keep & (1u << s)) == 0) {
                    ::ResetSlot(meshes, streaming, key, column, s);
                }
            }
        } else {
            DropColumnMeshes(meshes, key);
            // Only noted here, since erasing from the map would invalidate the iterator of the
            // running loop.
            dropped.push_back(key);
        }
    }
    for (std::uint64_t key : dropped) blocks.columns.erase(key);

    struct Wanted {
        std::uint64_t key;
        double order;
        std::size_t visit;  // equal keys keep the visiting order
    };
    std::vector<Wanted> local;
    const auto radius = static_cast<std::int32_t>(r);
    for (std::int32_t dz = -radius; dz <= radius; ++dz) {
        for (std::int32_t dx = -radius; dx <= radius; ++dx) {
            if (wantLimit < static_cast<std::int64_t>(dx) * dx + static_cast<std::int64_t>(dz) * dz) continue;
            const std::uint64_t key = ColumnKey(cx + dx, cz + dz);
            if (ColumnNeedsSections(key)) local.push_back({key, ColumnOrderKey(dx, dz, streaming.viewDirX, streaming.viewDirZ), local.size()});
        }
    }
    // Sorted in descending order, because the consumers take from the back and the column with the
    // smallest key must come first there. std::sort does not keep equal elements in order, so the
    // visit number settles ties.
    std::sort(local.begin(), local.end(), [](const Wanted& a, const Wanted& b) {
        return a.order != b.order ? a.order > b.order : a.visit < b.visit;
    });
    streaming.wantedColumns.clear();
    for (const Wanted& w : local) streaming.wantedColumns.push_back(w.key);

    std::vector<std::uint64_t> remote;
    for (const auto& centre : streaming.extraCentres) {
        for (std::int32_t dz = -kExtraCentreVisitRadius; dz <= kExtraCentreVisitRadius; ++dz) {
            for (std::int32_t dx = -kExtraCentreVisitRadius; dx <= kExtraCentreVisitRadius; ++dx) {
                if (static_cast<std::int64_t>(dx) * dx + static_cast<std::int64_t>(dz) * dz > kExtraCentreVisitDistance2)
                    continue;
                const std::int32_t x = centre.first + dx;
                const std::int32_t z = centre.second + dz;
                // Columns within the player's own range were already considered above with their
                // view order.
                if (wantLimit >= Distance2(x, z, cx, cz)) continue;
                const std::uint64_t key = ColumnKey(x, z);
                if (!ColumnNeedsSections(key)) continue;
                // Centres that stand close together ask for the same columns; each is listed once.
                if (std::find(remote.begin(), remote.end(), key) != remote.end()) continue;
                remote.push_back(key);
            }
        }
    }
    // The front is served last, so the columns of extra centres wait behind all those of the
    // player.
    streaming.wantedColumns.insert(streaming.wantedColumns.begin(), remote.begin(), remote.end());

    // Without workers UpdateStreaming uses up the wanted list itself, and nothing is parked or
    // requested.
    if (!HasChunkWorkers(streaming.jobPool)) return;

    // A parked column no player wants any more is dropped; should one want it again, the
    // generator makes it again, the same.
    const std::unordered_set<std::uint64_t> wanted(streaming.wantedColumns.begin(), streaming.wantedColumns.end());
    std::erase_if(streaming.parkedColumns, [&wanted](const auto& parked) { return wanted.count(parked.first) == 0; });

    std::vector<std::uint64_t> keys;
    std::vector<std::int32_t> masks;
    // The inner minimum keeps the unsigned subtraction from wrapping round when the map already
    // holds more than the limit.
    const std::size_t room = kMaxParkedColumns - std::min(streaming.parkedColumns.size(), kMaxParkedColumns);
    streaming.generationHeldBack = 0;
    for (auto it = streaming.wantedColumns.rbegin(); it != streaming.wantedColumns.rend(); ++it) {
        if (streaming.parkedColumns.count(*it) != 0) continue;
        if (keys.size() == room) {
            // Records that wanted columns were left out for lack of room, so that UpdateStreaming
            // knows to ask again once the map has drained.
            streaming.generationHeldBack = 1;
            break;
        }
        keys.push_back(*it);
        masks.push_back(static_cast<std::int32_t>(SectionsToGenerate(*it)));
    }
    std::uint64_t budget = 0;
    // Counts only the unbroken run of near columns at the head of the requests. Offset (2, 1) with
    // 5 is inside the limit of 6 and (2, 2) with 8 is outside; the first one outside ends the
    // count, even if a nearer column follows it in view order.
    while (budget < keys.size() &&
           Distance2(ColumnKeyX(keys[budget]), ColumnKeyZ(keys[budget]), cx, cz) <= kGenerationBudgetDistance2) {
        ++budget;
    }
    EnqueueGenerationRequests(streaming.jobPool, keys, masks, budget);

    // The idle workers make the plans ahead of the columns round each centre.
    std::vector<PlanAheadPoint> ahead{{BlockCentreOfColumn(cx), BlockCentreOfColumn(cz)}};
    for (const auto& centre : streaming.extraCentres)
        ahead.push_back({BlockCentreOfColumn(centre.first), BlockCentreOfColumn(centre.second)});
    SetPlanAheadPoints(streaming.jobPool, ahead);
}

StreamingStep World::UpdateStreaming(const Vector3& position, std::int32_t nearRadius)
{
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    if (!CentreColumnOf(position, cx, cz)) return {};  // nothing to stream around
    const std::int32_t s = ClampedSlotOf(position.y);
    // Compared with the count at the end, so that a call which only drops columns still reports a
    // change.
    const std::size_t columnCount = blocks.columns.size();
    const bool workers = HasChunkWorkers(streaming.jobPool);

    if (cx != streaming.centreCx || cz != streaming.centreCz || s != streaming.centreSection || streaming.centresChanged || streaming.refreshPending) {
        // The centre must be stored before UpdateColumnSet runs, because IsColumnKept and
        // WantedSectionMask read it from the streaming state and not from arguments.
        // UpdateCurrentColossal comes first as well, since the mask also depends on
        // zones.currentColossal.
        streaming.centreCx = cx;
        streaming.centreCz = cz;
        streaming.centreSection = s;
        streaming.centresChanged = 0;
        streaming.refreshPending = 0;
        UpdateCurrentColossal(position);
        UpdateColumnSet(cx, cz);
    }

    // Results of the workers wait in the parked map until their turn to be installed.
    if (workers && streaming.jobPool.generatedCount.load() != 0) {
        std::vector<GeneratedColumn> arrived;
        {
            // The count is reset and the list taken under one lock, so the two stay in step.
            // Swapping keeps the lock short, and the sorting out below runs without it.
            std::lock_guard<std::mutex> lock(streaming.jobPool.mutex);
            streaming.jobPool.generatedCount.store(0);
            arrived.swap(streaming.jobPool.generatedColumns);
        }
        for (GeneratedColumn& column : arrived) {
            const std::uint64_t key = ColumnKey(column.cx, column.cz);
            // A result can be out of date on arrival: its epoch has passed, the centres have moved
            // away, or the column was completed in the meantime. Such results are discarded.
            if (column.epoch == streaming.jobPool.epoch && IsColumnKept(column.cx, column.cz) &&
                ColumnNeedsSections(key)) {
                streaming.parkedColumns[key] = {std::move(column.sections), column.airSlots};
            }
        }
    }

    // The columns around the player are completed at once when the player's slots are missing.
    bool worked = false;
    // The circle test below leaves out far corners: t = 2 allows a squared distance of 6, which
    // takes 21 of the 25 columns and skips the four at (±2, ±2).
    const std::int32_t t = std::min(nearRadius, streaming.viewRadius);
    for (std::int32_t dz = -t; dz <= t; ++dz) {
        for (std::int32_t dx = -t; dx <= t; ++dx) {
            if (t * (t + 1) < dx * dx + dz * dz) continue;
            const std::int32_t x = cx + dx;
            const std::int32_t z = cz + dz;
            const std::uint64_t key = ColumnKey(x, z);
            auto found = blocks.columns.find(key);
            bool urgent = found == blocks.columns.end();
            if (!urgent) {
                const ChunkColumn& column = found->second;
                const std::uint32_t missing =
                    WantedSectionMask(x, z, column.lowestWantedSection, 0) & ~column.ReadyMask();
                // Only gaps in the player's slot or the ones directly above and below are urgent;
                // other missing slots wait for the budgeted work further down.
                urgent = (missing & SlotRange(s - 1, s + 1)) != 0;
            }
            if (!urgent) continue;
            auto parked = streaming.parkedColumns.find(key);
            if (parked != streaming.parkedColumns.end()) {
                // Moved out first, because the erase destroys the parked entry while its sections
                // are still needed for the install.
                ParkedColumn column = std::move(parked->second);
                streaming.parkedColumns.erase(parked);
                InstallGeneratedColumn(x, z, column.sections, workers ? ColumnMeshing::kQueued : ColumnMeshing::kNow,
                                       column.airSlots);
            } else {
                GenerateColumnNow(x, z, workers ? ColumnMeshing::kQueued : ColumnMeshing::kNow);
            }
            worked = true;
        }
    }

    if (!workers) {
        const Clock::time_point start = Clock::now();
        while (!streaming.wantedColumns.empty()) {
            const std::uint64_t key = streaming.wantedColumns.back();
            streaming.wantedColumns.pop_back();
            // The loop round the player, or an earlier step, may have completed this column since
            // the list was built.
            if (!ColumnNeedsSections(key)) continue;
            GenerateColumnNow(ColumnKeyX(key), ColumnKeyZ(key), ColumnMeshing::kNow);
            worked = true;
            // Checked after the work, so each call with something to generate finishes at least
            // one column however slow it is. The rest of the list stays for the next call.
            if (MillisecondsSince(start) >= kMainThreadGenerationMs) break;
        }
        return {true, worked || blocks.columns.size() != columnCount};
    }

    bool installed = worked;
    {
        const Clock::time_point start = Clock::now();
        int installs = 0;
        // From the back: the next columns to complete.
        for (std::size_t i = streaming.wantedColumns.size(); i-- > 0 && installs < kMaxInstallsPerFrame;) {
            const std::uint64_t key = streaming.wantedColumns[i];
            auto parked = streaming.parkedColumns.find(key);
            // Still with the workers. It is passed over and keeps its place, so a slow column does
            // not hold up finished ones behind it.
            if (parked == streaming.parkedColumns.end()) continue;
            // The first install is never refused for time, which guarantees progress on each call
            // that finds a parked column.
            if (installs > 0 && MillisecondsSince(start) > kInstallBudgetMs) break;
            ParkedColumn column = std::move(parked->second);
            streaming.parkedColumns.erase(parked);
            InstallGeneratedColumn(ColumnKeyX(key), ColumnKeyZ(key), column.sections, ColumnMeshing::kQueued,
                                   column.airSlots);
            // The slots were chosen when the request was sent, and the centre may have moved up or
            // down since. The refresh makes the next call request what is still missing.
            if (ColumnNeedsSections(key)) streaming.refreshPending = 1;
            ++installs;
            installed = true;
        }
    }
    // Takes up the requests that were held back, but only once the map is at most half full and no
    // request is queued, so the column set is not rebuilt after each single install.
    if (streaming.generationHeldBack && streaming.parkedColumns.size() <= kMaxParkedColumns / 2 &&
        QueuedGenerationCount(streaming.jobPool) == 0)
        streaming.refreshPending = 1;
    if (installed) {
        // Completed columns must leave the list, as IsStreamingSettled waits for it to be empty.
        // Those with slots still missing stay.
        streaming.wantedColumns.erase(std::remove_if(streaming.wantedColumns.begin(), streaming.wantedColumns.end(),
                                           [this](std::uint64_t key) { return !ColumnNeedsSections(key); }),
                            streaming.wantedColumns.end());
    }
    return {true, installed || blocks.columns.size() != columnCount};
}
