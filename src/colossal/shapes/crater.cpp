// The crater: its planner, and its carver walking each chunk column's block columns through the
// runs the run finder sorts them into (see crater_runs.h).
#include "colossal/shapes/crater.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/crater_rules.h"
#include "colossal/shapes/crater_runs.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

using namespace crater;

// Blocks along one edge of a chunk column. It scales cx and cz to world blocks and is the row
// length of the measured records, so both uses must agree.
constexpr std::int32_t kColumnEdge = 32;

// Null marks a plan without crater fields; the carver and the section slot query both stop on it.
const CraterFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CraterFields>(plan); }

// A door of the vault room at local cell (u, 0), on the corridor floor.
void AddCraterDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t vaultRoom)
{
    AddColossalDoor(frame, plan, u, 0, -294, vaultRoom);
}

// One height run carved by `rule(y, block now)`, as CarveSpans does.
template <typename Rule>
void CarveRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, const HeightRun& run, std::int32_t yMin,
              std::int32_t yMax, Rule&& rule)
{
    if (!RunReaches(run, yMin, yMax))
        return;
    // A single run is wrapped in a span list so it goes through the same carving path as the
    // multi-span parts.
    SpanList spans;
    AddSpan(spans, run.low, run.high);
    CarveSpans(sections, x, z, spans, yMin, yMax, rule);
}

// One block column within heights yMin..yMax - 1, each part of it by the rules that reach it.
// The record is read in place: a copy of it for every section costs more than the fields the
// rules read.
void CarveMeasuredColumn(const CraterCarve& k, const MeasuredColumn& record, const ColumnSectionPointers& sections,
                         std::int32_t x, std::int32_t z, std::int32_t yMin, std::int32_t yMax)
{
    const CraterColumn& col = record.column;
    // Air needs no rule, so its runs are cleared directly. A run's end is inclusive while yMax is
    // exclusive: with yMin 64 and yMax 96, a run 50..100 clears 64..95.
    for (std::int32_t n = 0; n < record.air.count; ++n) {
        const Span run = record.air.spans[static_cast<std::size_t>(n)];
        if (run.start < yMax && run.end >= yMin)
            ClearColumnRun(sections, x, z, std::max(yMin, run.start), std::min(yMax - 1, run.end));
    }
    CarveSpans(sections, x, z, record.filled, yMin, yMax,
               [&](std::int32_t y, BlockId was) { return FillBlock(k, col, y, was); });
    CarveRun(sections, x, z, record.ramped, yMin, yMax,
             [&](std::int32_t y, BlockId) { return HollowRampBlock(k, col, RuleHeight(y)); });
    // The noises serve only the dais and the ruled spans, so a section that neither reaches leaves
    // before setting them up.
    if (!RunReaches(record.dais, yMin, yMax) && !SpansReach(record.ruled, yMin, yMax))
        return;
    // One noises object is handed to both rules below, tied to this block column by u and v; it
    // must not be carried over to another column.
    CraterNoises noises;
    noises.u = col.u;
    noises.v = col.v;
    CarveRun(sections, x, z, record.dais, yMin, yMax,
             [&](std::int32_t y, BlockId) { return DaisBlock(k, col, RuleHeight(y), noises); });
    CarveSpans(sections, x, z, record.ruled, yMin, yMax,
               [&](std::int32_t y, BlockId was) { return CraterBlock(k, col, y, was, noises); });
}

}  // namespace
std::shared_ptr<const DungeonPlan> PlanCrater(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    const std::shared_ptr<ColossalPlan>& frame = draft.colossal;
    const std::shared_ptr<DungeonPlan>& plan = draft.plan;
    frame->baseY = generator.SampleColumn(siteX, siteZ).height;
    // Deep sections (the shaft and the cavern) are wanted farther out than the bowl's.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t low = -512 + 32 * i;
        const std::int32_t high = low + 32;
        // Slot i covers heights low..high - 1, with slot 0 starting at -512. Slots 3 to 8 (-416 up
        // to -224) get reach 150 and those from slot 9 up to the one starting at 0 get 64; the
        // others keep the reach they had.
        if (low < 30 && high > -404)
            frame->sectionReach[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(high < -212 ? 150 : 64);
        // The mask takes a narrower band than the reach: slot 6 (-320..-289) is the lowest set and
        // slot 15 (-32..-1) the highest.
        if (low < 0 && high > -305)
            frame->sectionMask |= 1u << i;
    }
    frame->sectionMaskReach = 24;
    CraterFields& fields = frame->shapeFields.emplace<CraterFields>();

    const ColumnCell entrance = frame->LocalToWorld(-178, 8);
    plan->entranceX = entrance.x;
    // The 3 is added after the turn to world cells, so it runs along world z whatever the facing.
    plan->entranceZ = entrance.z + 3;
    // The crater height is taken at the cell's centre, hence the halves. Subtracting 0.5 before
    // the floor gives the highest block whose own centre is not above the surface: a height of
    // 10.2 gives 9, and 10.7 gives 10, before 64 is added.
    plan->entranceY = static_cast<std::int32_t>(std::floor(CraterHeight(-177.5f, 8.5f) - 0.5f)) + 64;
    fields.entranceY = plan->entranceY;

    const std::int32_t reach = definition.footprintRadius;
    plan->minX = siteX - reach;
    plan->maxX = siteX + reach;
    plan->minZ = siteZ - reach;
    plan->maxZ = siteZ + reach;
    plan->minY = -344;
    plan->maxY = 174;

    AddColossalRoom(*frame, *plan, kRoomEntrance, 44, -8, 70, 9, -12, -2);
    plan->keyRoom = AddColossalRoom(*frame, *plan, kRoomOrdinary, -40, -40, 41, 41, -78, -40);
    AddColossalRoom(*frame, *plan, kRoomBoss, -32, -32, 33, 33, -330, -290);
    // The room's index is kept because both doors below are tied to it, so the room has to be
    // added first.
    const std::int32_t vault = AddColossalRoom(*frame, *plan, kRoomTreasure, 2, -6, 15, 7, -358, -348);

    AddCraterDoor(*frame, *plan, -5, vault);
    AddCraterDoor(*frame, *plan, -1, vault);
    plan->bossDoors.push_back(0);

    AddColossalMenhir(*frame, *plan, -178, 8, plan->entranceY + 1);
    AddColossalMenhir(*frame, *plan, 54, 4, 52);
    AddColossalMenhir(*frame, *plan, -10, 2, -88);
    AddColossalMenhir(*frame, *plan, -14, 12, -266);

    plan->isColossal = 1;
    const ColumnCell a = frame->LocalToWorld(-17, -8);
    const ColumnCell b = frame->LocalToWorld(16, 9);
    // Facing can swap which corner has the smaller x or z, so the box is ordered again here after
    // the turn.
    plan->vaultBox = {std::min(a.x, b.x), -297, std::min(a.z, b.z), std::max(a.x, b.x), -282, std::max(a.z, b.z)};
    return plan;
}

void CarveCrater(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (FieldsOf(plan) == nullptr)
        return;
    if (!ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CraterCarve k;
    k.generator = &generator;
    k.plan = &plan;
    k.theme = &frame.definition->blocks;
    // This gets nothing but k, so the generator, plan and theme are set before it.
    PlaceCavernFeatures(k);
    const float leftAlone = static_cast<float>(frame.definition->footprintRadius - 2);
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;

    bool fresh = false;
    // The records outlast this call: when `fresh` comes back false they already hold this column's
    // measurements, and the loop below only reads them.
    ColumnRecords<MeasuredColumn>& measured =
        ThreadColumnRecords<MeasuredColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    // Only measuring uses the bands, so they are left empty when the records are reused.
    const RuleBands bands = fresh ? FindRuleBands() : RuleBands{};
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            MeasuredColumn& record = measured.records[static_cast<std::size_t>(z * kColumnEdge + x)];
            // Measuring comes before the height test below, so a fresh pass fills all 32 x 32
            // records, even those out of reach of yMin..yMax. Skipping one would leave it
            // unmeasured for a later call with other heights. The index runs row by row: x 5, z 2
            // is record 69.
            if (fresh)
                record = Measure(k, bands, frame, leftAlone, x0 + x, z0 + z, columnHeights, z * kColumnEdge + x);
            if (!Reaches(record, yMin, yMax))
                continue;
            CarveMeasuredColumn(k, record, sections, x, z, yMin, yMax);
        }
    }
    // Props go in after every block column is carved, so the carving cannot overwrite them.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

void CraterSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Cleared before the check, so a plan without crater fields yields an empty result and not the
    // caller's old values.
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{-16, 80}, {-212, -79}, {-400, -210}, {-360, -330}}}, out);
}
