// The canon carver: each block column measured once (see canon_column.h), then carved by parts.
// The canyon's certain air is cleared and the ground above the terrain written in runs, the
// terrain's kept rock is read only for its caves and water, and the block rules are asked at the
// other heights alone.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/canon_column.h"
#include "colossal/shapes/canon_ground.h"
#include "colossal/shapes/canon_rules.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

using namespace canon;

constexpr std::int32_t kColumnEdge = 32;

// Heights bottom..top of one block column: `rule(y, block now)` gives the block where `asks(block
// now)`, written only where it differs; what CarveSpans does, without its look-up per height.
template <typename Asks, typename Rule>
void CarveHeights(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom,
                  std::int32_t top, Asks&& asks, Rule&& rule)
{
    ForEachSectionOfRun(sections, x, z, bottom, top,
                        [&](ChunkSection& section, BlockId* cell, std::int32_t count, std::int32_t y) {
                            for (BlockId* const end = cell + 32 * count; cell != end; cell += 32, ++y) {
                                const BlockId was = *cell;
                                if (!asks(was))
                                    continue;
                                const BlockId now = rule(y, was);
                                if (now == was)
                                    continue;
                                if (was != blocks::kAir && now == blocks::kAir)
                                    --section.nonAirCount;
                                else if (was == blocks::kAir && now != blocks::kAir)
                                    ++section.nonAirCount;
                                *cell = now;
                                section.dirty = 1;
                            }
                        });
}

// Heights bottom..top of the ground, whatever stood there: each height's ground block, written
// in runs of one block.
void WriteGround(const CanonCarve& k, const CanonColumn& col, CanonNoises& noises, const ColumnSectionPointers& sections,
                 std::int32_t x, std::int32_t z, std::int32_t bottom, std::int32_t top)
{
    std::int32_t runStart = bottom;
    BlockId runBlock = blocks::kAir;
    for (std::int32_t y = bottom; y <= top; ++y) {
        const BlockId block = GroundBlockAt(k, col, noises, y);
        if (y != bottom && block != runBlock) {
            FillColumnRun(sections, x, z, runStart, y - 1, runBlock);
            runStart = y;
        }
        runBlock = block;
    }
    if (bottom <= top)
        FillColumnRun(sections, x, z, runStart, top, runBlock);
}

// One block out of every rule's window: the kept rock, the ground where the canyon's air cannot
// come, the cleared footprint over the ground, else the canyon and its floor.
BlockId UnruledBlock(const CanonCarve& k, const CanonColumn& col, std::int32_t y, BlockId was, CanonNoises& noises)
{
    const float c = RuleHeight(y);
    if (c <= col.rockTop && !IsReplaceableForCarving(was))
        return was;
    if (c <= col.outsideTop && c <= col.T) {
        // The ground out of the canyon's reach: the terrain's rock below its surface stays, the
        // rest is filled; neither the wall nor the floor is asked.
        if (c <= col.H - 1.0f && !IsReplaceableForCarving(was))
            return was;
        return GroundBlockAt(k, col, noises, y);
    }
    if (col.heights && c > col.T && c > kFloorH) {
        // Over the ground the footprint is cleared up to the plateau's top, the canyon's air or
        // not; over that the canyon is closed.
        return c <= kPlateauTopH ? blocks::kAir : was;
    }
    CanonVoxel p = WallVoxelAt(col, y, noises);
    return CanyonFloorAndGround(k, col, p, was);
}

// What decides the blocks of a run of heights out of the canyon's certain air.
enum class HeightPart { kRuled, kKeptRock, kGround, kCleared, kKept, kRest };

// The part height y falls in, and in `end` the last height from y up to `top` that stays in it:
// the rules' windows first, then the kept rock, the ground, the cleared and the kept heights over
// it (which never meet), else the rest.
HeightPart PartFrom(const MeasuredCanonColumn& record, std::int32_t y, std::int32_t top, std::int32_t& end)
{
    end = top;
    for (std::int32_t n = 0; n < record.ruled.count; ++n) {
        const Span window = record.ruled.spans[static_cast<std::size_t>(n)];
        if (y >= window.start && y <= window.end) {
            end = std::min(end, window.end);
            return HeightPart::kRuled;
        }
        if (window.start > y)
            end = std::min(end, window.start - 1);
    }
    const std::array<HeightRun, 4> runs = {record.rock, record.ground, record.cleared, record.kept};
    constexpr std::array<HeightPart, 4> parts = {HeightPart::kKeptRock, HeightPart::kGround, HeightPart::kCleared,
                                                 HeightPart::kKept};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const HeightRun& run = runs[i];
        if (run.Empty())
            continue;
        if (y >= run.low && y <= run.high) {
            end = std::min(end, run.high);
            return parts[i];
        }
        if (run.low > y)
            end = std::min(end, run.low - 1);
    }
    return HeightPart::kRest;
}

// One measured block column within heights yMin..yMax - 1: the certain air cleared, the rules'
// window asked block by block, and out of it the kept rock read for its caves and water alone,
// the ground written in runs, the footprint over it cleared or left alone, and the rest asked
// block by block.
void CarveCanonColumn(const CanonCarve& k, MeasuredCanonColumn& record, const ColumnSectionPointers& sections, std::int32_t x,
                      std::int32_t z, std::int32_t yMin, std::int32_t yMax)
{
    const CanonColumn& col = record.col;
    for (std::int32_t n = 0; n < record.air.count; ++n) {
        const Span run = record.air.spans[static_cast<std::size_t>(n)];
        ClearColumnRun(sections, x, z, std::max(run.start, yMin), std::min(run.end, yMax - 1));
    }
    const auto always = [](BlockId) { return true; };
    const auto replaceable = [](BlockId was) { return IsReplaceableForCarving(was); };
    const auto ruledBlock = [&](std::int32_t y, BlockId was) { return CanonBlock(k, col, y, was, record.noises); };
    const auto unruledBlock = [&](std::int32_t y, BlockId was) { return UnruledBlock(k, col, y, was, record.noises); };
    // The kept rock lies under the ground's top and out of the canyon's reach: what UnruledBlock
    // gives its caves and water is the ground's block.
    const auto groundBlock = [&](std::int32_t y, BlockId) { return GroundBlockAt(k, col, record.noises, y); };
    for (std::int32_t n = 0; n < record.spans.count; ++n) {
        const Span span = record.spans.spans[static_cast<std::size_t>(n)];
        const std::int32_t top = std::min(span.end, yMax - 1);
        std::int32_t end = 0;
        for (std::int32_t y = std::max(span.start, yMin); y <= top; y = end + 1) {
            switch (PartFrom(record, y, top, end)) {
            case HeightPart::kRuled: CarveHeights(sections, x, z, y, end, always, ruledBlock); break;
            case HeightPart::kKeptRock: CarveHeights(sections, x, z, y, end, replaceable, groundBlock); break;
            case HeightPart::kGround: WriteGround(k, col, record.noises, sections, x, z, y, end); break;
            case HeightPart::kCleared: ClearColumnRun(sections, x, z, y, end); break;
            case HeightPart::kKept: break;
            case HeightPart::kRest: CarveHeights(sections, x, z, y, end, always, unruledBlock); break;
            }
        }
    }
}

}  // namespace

void CarveCanon(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (ShapeFieldsOf<CanonFields>(plan) == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CanonCarve k;
    k.plan = &plan;
    k.theme = &frame.definition->blocks;
    k.strata = {k.theme->work, k.theme->trim, k.theme->marble, k.theme->marbleDark};
    k.anvilV = CanonAnvilV();
    k.causewayWall = CanonWallHalfWidth(30.0f, kAnvilTopH) + 14.0f * std::sin(0.5f);
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    // The block columns are measured on the first of the below-zero pass's calls (one per
    // section) and read by the others.
    bool fresh = false;
    ColumnRecords<MeasuredCanonColumn>& measured =
        ThreadColumnRecords<MeasuredCanonColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    // The noises' faces live as long as the thread's records that read them; what they keep is
    // the hash's own values, right for any plan.
    bool facesFresh = false;
    CanonNoiseFaces& faces = ThreadPlanRecord<CanonNoiseFaces>(generator, plan, facesFresh);
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            MeasuredCanonColumn& record = measured.records[static_cast<std::size_t>(z * kColumnEdge + x)];
            if (fresh)
                record = MeasureCanonColumn(k, frame, faces, x0 + x, z0 + z, columnHeights, z * kColumnEdge + x);
            if (!SpansReach(record.spans, yMin, yMax) && !SpansReach(record.air, yMin, yMax))
                continue;
            CarveCanonColumn(k, record, sections, x, z, yMin, yMax);
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

