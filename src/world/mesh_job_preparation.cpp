/*
 * Copies what the meshing of one section reads out of the block store into a reusable job.
 * World::MakeMeshJob takes a spare or new job, stamps the job and its slot with the same fresh
 * ticket, and has PrepareMeshJob fill it. Recycling empties the meshes and keeps the job for the
 * next section. A spare job still holds old block data, so the flags written on each preparation
 * tell which of its buffers count.
 */
#include <algorithm>
#include <cstring>

#include "world/light_table_bytes.h"
#include "world/liquid_cells.h"
#include "world/mesh_job_preparation.h"
#include "world/world.h"

namespace {

// Codes of the sky box outside the loaded blocks: solid below the world and under the
// sky height of a slot not yet known, open above the world.
constexpr BlockId kSkySolidCode = 3;
constexpr BlockId kSkyOpenCode = 0;
constexpr std::int32_t kSkyBoxBlocks = kSkyBoxEdge;

struct ColumnOffset {
    std::int32_t dx = 0;
    std::int32_t dz = 0;
};
// Sides of the liquid border planes: -x, +x, -z, +z.
constexpr std::array<ColumnOffset, 4> kBorderSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The cell of a border plane: side 0 and 1 are indexed by (y, z), 2 and 3 by (y, x).
int BorderCellIndex(int side, int ly, int u, bool ownSide)
{
    // ownSide: the cell on this section's plane; otherwise the facing cell of the neighbour.
    const int edge = ownSide ? ((side & 1) ? 31 : 0) : ((side & 1) ? 0 : 31);
    // On side 1 (+x) the section's own plane is x = 31 and the neighbour's facing plane is x = 0;
    // side 0 is the reverse. The z sides work the same way with z.
    return side < 2 ? SectionIndex(edge, ly, u) : SectionIndex(u, ly, edge);
}

// Looks at the four side planes only, not at the top and bottom, and stops at the first water
// cell. The answer decides whether the neighbours' borders are read at all.
bool HasLiquidOnBorder(const ChunkSection& section)
{
    for (int side = 0; side < 4; ++side) {
        for (int ly = 0; ly < 32; ++ly) {
            for (int u = 0; u < 32; ++u) {
                if (IsWaterBlock(section.blocks[BorderCellIndex(side, ly, u, true)])) return true;
            }
        }
    }
    return false;
}

void ClearToAir(ChunkSection& section, std::int32_t cx, std::int32_t sy, std::int32_t cz)
{
    section.cx = cx;
    section.sy = sy;
    section.cz = cz;
    section.dirty = 1;
    section.nonAirCount = 0;
    section.blocks.fill(blocks::kAir);
}

// The 3 x 3 columns around a section's column, null where not loaded.
struct ColumnNeighbourhood {
    std::array<ChunkColumn*, 9> columns{};
    // dx and dz must be in -1..1, as nothing checks them: (-1, -1) is entry 0, (0, 0) is entry 4
    // and (1, 1) is entry 8.
    ChunkColumn* At(int dx, int dz) const { return columns[(dz + 1) * 3 + (dx + 1)]; }
};

ColumnNeighbourhood FindNeighbourhood(ColumnMap& map, std::int32_t cx, std::int32_t cz)
{
    ColumnNeighbourhood around;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Looked up with find, so asking for a column that is not loaded does not create it.
            auto found = map.find(ColumnKey(cx + dx, cz + dz));
            around.columns[(dz + 1) * 3 + (dx + 1)] = found == map.end() ? nullptr : &found->second;
        }
    }
    return around;
}

// Whether an emitter of a section lies inside the box [lo, lo + size) given in section-local cells.
bool HasEmitterInBox(const std::vector<std::uint16_t>& emitters, int loX, int loY, int loZ, int size)
{
    for (std::uint16_t index : emitters) {
        // An index packs x in the low five bits, then y, then z: 3137 = 1 + 32 * 2 + 1024 * 3
        // unpacks to (1, 2, 3).
        const int x = index & 31;
        const int y = (index >> 5) & 31;
        const int z = index >> 10;
        // The box may start below 0 or reach past 31 in these local cells, hence the signed
        // comparison.
        if (x >= loX && x < loX + size && y >= loY && y < loY + size && z >= loZ && z < loZ + size) return true;
    }
    return false;
}

}  // namespace

// The slot must hold a section, since it is dereferenced without a test; the callers look for one
// before they ask for a job.
void PrepareMeshJob(MeshJob& meshJob, BlockStore& store, const WorldLight& light, const SectionMeshStore& meshes,
                    ChunkColumn& column, int s)
{
    MeshJob* job = &meshJob;
    SectionSlot& slot = column.slots[s];
    const ChunkSection& section = *slot.section;
    const std::int32_t cx = section.cx;
    const std::int32_t cz = section.cz;
    const std::int32_t sy = section.sy;

    job->key = ColumnKey(cx, cz);
    job->sectionIndex = s;
    // A full copy: edits made to the store afterwards do not reach this job, they need a new one.
    job->section = section;

    job->hasBelow = 0;
    // A slot that is ready without a section is all air, and the mesher gets it as such. One that
    // is not ready leaves hasBelow at 0.
    if (s > 0 && column.slots[s - 1].ready) {
        job->hasBelow = 1;
        if (column.slots[s - 1].section) {
            job->below = *column.slots[s - 1].section;
        } else {
            ClearToAir(job->below, cx, sy - 1, cz);
        }
    }
    job->hasAbove = 0;
    job->aboveUnknown = 0;
    if (s < kColumnSlotCount - 1) {
        // Two flags carry three states: a section above (hasAbove), known air (both 0) and not
        // known yet (aboveUnknown). For the top slot both stay 0.
        const SectionSlot& above = column.slots[s + 1];
        if (above.section) {
            job->hasAbove = 1;
            job->above = *above.section;
        }
        job->aboveUnknown = above.ready ? 0 : 1;
    }

    job->buildHalf = meshes.halfMeshDistance > 0 ? 1 : 0;
    // The quarter mesh also needs the half distance: with that at 0 neither reduced mesh is built,
    // whatever the quarter distance is.
    job->buildQuarter = meshes.halfMeshDistance > 0 && meshes.quarterMeshDistance > 0 ? 1 : 0;

    ColumnNeighbourhood around = FindNeighbourhood(store.columns, cx, cz);

    // Liquid border: which water cells on the x and z borders face an open cell next door.
    job->hasLiquidEdge = 0;
    if (HasLiquidOnBorder(section)) {
        job->hasLiquidEdge = 1;
        job->liquidEdges.fill(0);
        for (int side = 0; side < 4; ++side) {
            const ChunkColumn* neighbour = around.At(kBorderSides[side].dx, kBorderSides[side].dz);
            // A neighbour that is missing or not ready keeps its 1024 flags at 0, so its border
            // counts as closed.
            if (neighbour == nullptr || !neighbour->slots[s].ready) continue;
            const ChunkSection* other = neighbour->slots[s].section.get();
            for (int ly = 0; ly < 32; ++ly) {
                for (int u = 0; u < 32; ++u) {
                    const bool open =
                        other == nullptr || IsOpenForLiquid(other->blocks[BorderCellIndex(side, ly, u, false)]);
                    // One plane of 1024 flags per side: side 2, ly 3, u 5 goes to 2048 + 96 + 5 =
                    // 2149.
                    job->liquidEdges[side * 1024 + 32 * ly + u] = open ? 1 : 0;
                }
            }
        }
    }

    // Block light input: the 62^3 box around the section, copied only when an emitter lies in it.
    job->smoothLight = light.blockLightEnabled;
    job->hasEmitters = 0;
    if (light.blockLightEnabled) {
        // The search ends at the first emitter in reach: the break leaves the slot loop, and the
        // flag in the conditions ends the other two.
        for (int dz = -1; dz <= 1 && !job->hasEmitters; ++dz) {
            for (int dx = -1; dx <= 1 && !job->hasEmitters; ++dx) {
                ChunkColumn* other = around.At(dx, dz);
                if (other == nullptr) continue;
                for (int ds = -1; ds <= 1; ++ds) {
                    const int t = s + ds;
                    if (t < 0 || t >= kColumnSlotCount || !other->slots[t].section) continue;
                    const int lo = -kLightBoxMargin;
                    // The box is shifted into the neighbour's local cells. With a margin of 15 and
                    // an edge of 62, the +x neighbour sees x from -47 to 14, so only emitters at x
                    // 0..14 of it count.
                    if (HasEmitterInBox(EmittersOf(light, other->slots[t]), lo - 32 * dx, lo - 32 * ds, lo - 32 * dz,
                                        kLightBoxEdge)) {
                        job->hasEmitters = 1;
                        break;
                    }
                }
            }
        }
        if (job->hasEmitters) {
            // Row by row: each x row of the box crosses the three neighbouring columns.
            std::size_t row = 0;
            for (int by = 0; by < kLightBoxEdge; ++by) {
                const int ly = by - kLightBoxMargin;
                // Rows below the section come from the slot under it and rows above 31 from the
                // next one. Masking with 31 then gives the local row: -1 becomes 31 and 32 becomes
                // 0.
                const int ds = ly < 0 ? -1 : (ly > 31 ? 1 : 0);
                const int t = s + ds;
                for (int bz = 0; bz < kLightBoxEdge; ++bz, row += kLightBoxEdge) {
                    const int lz = bz - kLightBoxMargin;
                    const int dz = lz < 0 ? -1 : (lz > 31 ? 1 : 0);
                    BlockId* out = job->lightBlocks.data() + row;
                    for (int dx = -1; dx <= 1; ++dx) {
                        // The part of the row inside column cx + dx: box x from..to.
                        const int from = dx < 0 ? 0 : (dx == 0 ? kLightBoxMargin : kLightBoxMargin + 32);
                        const int to = dx < 0 ? kLightBoxMargin : (dx == 0 ? kLightBoxMargin + 32 : kLightBoxEdge);
                        const ChunkColumn* other = around.At(dx, dz);
                        // A missing column, a slot beyond the column's ends and a slot without a
                        // section all end up as air.
                        const ChunkSection* source = (other != nullptr && t >= 0 && t < kColumnSlotCount)
                                                         ? other->slots[t].section.get()
                                                         : nullptr;
                        if (source == nullptr) {
                            std::fill(out + from, out + to, blocks::kAir);
                            continue;
                        }
                        // With a margin of 15, the -x column starts at 0 - 15 + 32 = 17 and gives
                        // its x 17..31. The middle column gives 0..31 and the +x column starts at
                        // 47 - 15 - 32 = 0.
                        const int firstLx = from - kLightBoxMargin - 32 * dx;
                        // One memcpy per piece works because neighbouring x cells lie next to each
                        // other in a section's blocks.
                        std::memcpy(out + from, source->blocks.data() + SectionIndex(firstLx, ly & 31, lz & 31),
                                    static_cast<std::size_t>(to - from));
                    }
                }
            }
            job->lightTable = LightTableFromBytes(light.lightTable);
        } else {
            // With no emitter in reach the result is known to be dark, so it is written here and
            // no box is copied.
            job->blockLight.fill(0);
        }
    }

    // Sky light input: the 48^3 box from 8 blocks below and around the section.
    const std::int32_t baseX = 32 * cx - kSkyBoxMargin;
    const std::int32_t baseZ = 32 * cz - kSkyBoxMargin;
    const std::int32_t baseY = 32 * sy - kSkyBoxMargin;
    // The extremes start at opposite ends of the world, so that max and min settle on the heights
    // found below.
    std::int32_t highest = kMinBlockY;
    std::int32_t lowest = kMaxBlockY + 1;
    std::array<const ChunkColumn*, kSkyBoxColumns> owners{};
    for (int bz = 0; bz < kSkyBoxBlocks; ++bz) {
        for (int bx = 0; bx < kSkyBoxBlocks; ++bx) {
            const std::int32_t x = baseX + bx;
            const std::int32_t z = baseZ + bz;
            const std::int32_t h = HeightAt(store, x, z, column, cx, cz);
            job->skyHeights[bz * kSkyBoxBlocks + bx] = static_cast<std::int16_t>(h);
            highest = std::max(highest, h);
            lowest = std::min(lowest, h);
            // The owning column is noted once per x and z, so the loop over y needs no further
            // lookup. The box reaches only a margin beyond the section, which keeps both offsets
            // in -1..1.
            owners[bz * kSkyBoxBlocks + bx] = around.At(ColumnOf(x) - cx, ColumnOf(z) - cz);
        }
    }
    job->needsSkyLight = 0;
    // A height is the first y counted as open. With a highest height of 64, a box starting at y 64
    // is fully lit, while one starting at 63 has to be computed.
    if (baseY >= highest) {
        job->skyLight.fill(kMaxLightLevel);
    } else if (baseY + kSkyBoxBlocks - 1 < lowest) {
        // Even the top row lies under the lowest height: a box from y 0 ends at 47, so it is dark
        // when the lowest height is 48.
        job->skyLight.fill(0);
    } else {
        job->needsSkyLight = 1;
        std::size_t index = 0;
        for (int by = 0; by < kSkyBoxBlocks; ++by) {
            const std::int32_t y = baseY + by;
            const bool inWorld = IsBlockYInRange(y);
            // The 0 is only a filler for rows outside the world; the tests on y below handle those
            // before t is used.
            const int t = inWorld ? SlotOfY(y) : 0;
            for (std::size_t cell = 0; cell < kSkyBoxColumns; ++cell, ++index) {
                BlockId code;
                if (y < kMinBlockY) {
                    code = kSkySolidCode;
                } else if (y > kMaxBlockY) {
                    code = kSkyOpenCode;
                } else {
                    const ChunkColumn* owner = owners[cell];
                    if (owner == nullptr || !owner->slots[t].ready) {
                        // With no blocks to read, the height alone decides: solid under it, open
                        // from it upwards.
                        code = y < job->skyHeights[cell] ? kSkySolidCode : kSkyOpenCode;
                    } else if (const ChunkSection* source = owner->slots[t].section.get()) {
                        // Undoes the bz * 48 + bx order in which heights and owners were stored:
                        // cell 50 is bx 2, bz 1.
                        const int bx = static_cast<int>(cell % kSkyBoxBlocks);
                        const int bz = static_cast<int>(cell / kSkyBoxBlocks);
                        code = source->blocks[SectionIndex(LocalOf(baseX + bx), LocalOf(y), LocalOf(baseZ + bz))];
                    } else {
                        code = blocks::kAir;
                    }
                }
                job->skyBlocks[index] = code;
            }
        }
    }
}

// A spare job comes back with its old contents, so it has to go through PrepareMeshJob before it
// is meshed.
std::unique_ptr<MeshJob> TakeSpareMeshJob(ColumnStreaming& streaming)
{
    if (streaming.spareJobs.empty()) return std::make_unique<MeshJob>();
    std::unique_ptr<MeshJob> job = std::move(streaming.spareJobs.back());
    streaming.spareJobs.pop_back();
    return job;
}

void RecycleMeshJob(ColumnStreaming& streaming, std::unique_ptr<MeshJob> job)
{
    if (!job) return;
    for (MeshData* mesh : {&job->mesh, &job->meshHalf, &job->meshQuarter}) {
        // clear() keeps the vectors' capacity, which is what makes a spare job cheaper than a new
        // one.
        mesh->vertices.clear();
        mesh->indices.clear();
        mesh->visibility.fill(kAllFacesVisible);
    }
    // Above the limit the job is not stored, and is freed when the pointer goes out of scope.
    if (streaming.spareJobs.size() < kMaxSpareMeshJobs) streaming.spareJobs.push_back(std::move(job));
}

std::unique_ptr<MeshJob> World::MakeMeshJob(ChunkColumn& column, int s)
{
    std::unique_ptr<MeshJob> job = TakeSpareMeshJob(streaming);
    job->ticket = ++streaming.meshSequence;
    // Only the newest job of a slot matches it. If job 7 is still being meshed when job 8 is made
    // for the same slot, the slot holds 8 and the result of 7 is dropped at upload.
    column.slots[s].meshTicket = job->ticket;
    PrepareMeshJob(*job, blocks, light, meshes, column, s);
    return job;
}

// The leading :: is needed: inside the class the plain name finds this member, which hides the
// free function.
void World::RecycleMeshJob(std::unique_ptr<MeshJob> job) { ::RecycleMeshJob(streaming, std::move(job)); }
