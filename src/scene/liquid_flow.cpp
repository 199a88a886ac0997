/*
 * Works out which way the surface of water or magma should seem to run, as one code per surface
 * cell. SectionNeedsLiquidFlow is the quick test for a whole section, and LiquidFlowDirection does
 * the longer walk for a single cell. Both judge cells by the same open and same-liquid helpers, so
 * a change to those rules affects the two together. Nothing is kept between calls.
 */
#include "scene/liquid_flow.h"

#include <array>
#include <cstdlib>

#include "scene/mesh_block_classes.h"

namespace {

constexpr int kFlowReachCells = 8;

struct Step {
    int dx = 0;
    int dz = 0;
};
constexpr std::array<Step, 4> kFlowSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Air and the small plants that water flows into (not kelp or sea grass, which are water).
bool IsOpenForFlow(BlockId id)
{
    return id == blocks::kAir || (scene::IsBlockInGroupA(id) && id != blocks::kKelp && id != blocks::kSeaGrass);
}

// A negative value becomes a huge unsigned one, so the single comparison rejects both -1 and 32.
bool IsInsideXZ(int v) { return static_cast<unsigned>(v) < 32u; }

BlockId LiquidOf(BlockId id)
{
    if (IsWaterBlock(id)) return blocks::kWater;
    if (id == blocks::kMagma) return blocks::kMagma;
    return blocks::kAir;
}

}  // namespace

bool IsSameLiquid(BlockId liquid, BlockId id)
{
    if (liquid == blocks::kWater) return IsWaterBlock(id);
    return liquid == blocks::kMagma && id == blocks::kMagma;
}

std::uint8_t LiquidFlowDirection(const MeshInput& input, int x, int y, int z, BlockId liquid)
{
    int gx = 0;
    int gz = 0;
    for (const Step& step : kFlowSteps) {
        for (int s = 1; s <= kFlowReachCells; ++s) {
            const int cx = x + step.dx * s;
            const int cz = z + step.dz * s;
            if (!IsInsideXZ(cx) || !IsInsideXZ(cz)) break;
            // The weight falls from 8 for the nearest cell to 1 for the eighth. An opening two
            // cells towards +x adds 7 to gx, and higher liquid right beside the cell at -x adds 8
            // more, giving 15 and kFlowPosX.
            const int weight = kFlowReachCells + 1 - s;
            const BlockId cell = input.BlockAt(cx, y, cz);
            if (IsSameLiquid(liquid, cell)) {
                if (IsSameLiquid(liquid, input.BlockAt(cx, y + 1, cz))) {
                    gx -= step.dx * weight;
                    gz -= step.dz * weight;
                    break;
                }
                continue;  // more surface of the same liquid: keep looking
            }
            if (IsOpenForFlow(cell)) {
                gx += step.dx * weight;
                gz += step.dz * weight;
            }
            break;
        }
    }
    // Equal and opposite pulls cancel out to still; when the two axes tie, x wins.
    if (gx == 0 && gz == 0) return kFlowStill;
    if (std::abs(gx) < std::abs(gz)) return gz > 0 ? kFlowPosZ : kFlowNegZ;
    return gx > 0 ? kFlowPosX : kFlowNegX;
}

bool SectionNeedsLiquidFlow(const MeshInput& input)
{
    const ChunkSection* section = input.section;
    if (section == nullptr) return false;
    for (int y = 0; y < 32; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                const BlockId liquid = LiquidOf(section->blocks[SectionIndex(x, y, z)]);
                if (liquid == blocks::kAir) continue;
                if (IsSameLiquid(liquid, input.BlockAt(x, y + 1, z))) continue;  // not the surface
                // One step is enough here: if a walk finds an opening five cells away, the fourth
                // cell is itself a surface cell with that opening beside it, and this scan visits
                // it too.
                for (const Step& step : kFlowSteps) {
                    const int nx = x + step.dx;
                    const int nz = z + step.dz;
                    if (!IsInsideXZ(nx) || !IsInsideXZ(nz)) continue;
                    const BlockId next = section->blocks[SectionIndex(nx, y, nz)];
                    if (IsOpenForFlow(next)) return true;
                    if (IsSameLiquid(liquid, next) && IsSameLiquid(liquid, input.BlockAt(nx, y + 1, nz))) return true;
                }
            }
        }
    }
    return false;
}
