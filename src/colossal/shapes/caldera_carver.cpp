// The caldera carver: per block column its measures, the heights it visits and the known runs,
// then the rules over the rest.
#include <algorithm>
#include <cmath>

#include "colossal/shapes/caldera.h"
#include "colossal/shapes/caldera_fields.h"
#include "colossal/shapes/caldera_runs.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;

}  // namespace

void CarveCaldera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights)
{
    using namespace caldera;
    const CalderaFields* fields = ShapeFieldsOf<CalderaFields>(plan);
    if (fields == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    const CalderaCarve k = CalderaCarveOf(generator, plan, *fields);
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);

    ForEachBlockColumnWithin(frame, cx, cz, edge, [&](std::int32_t x, std::int32_t z, const LocalColumn& local) {
        CalderaColumn col;
        col.u = local.u;
        col.v = local.v;
        col.rho = local.r;
        col.wx = kColumnEdge * cx + x;
        col.wz = kColumnEdge * cz + z;
        // Outside the deep columns only the ground band is visited: a column no span of
        // this call reaches is measured no further.
        if (columnHeights == nullptr) {
            col.dV = std::sqrt((col.u + 150.0f) * (col.u + 150.0f) + col.v * col.v);
            SpanList reach;
            AddSpan(reach, -1, 1);
            if (IsDeepColumn(col))
                AddSpan(reach, -299, 105);
            if (!SpansReach(reach, yMin, yMax))
                return;
        }
        MeasureColumn(k, col, columnHeights, z * kColumnEdge + x);
        SpanList spans;
        CollectSpans(col, spans);
        RuleHeights rules;
        CollectRuleHeights(k, col, rules);
        // Over the sky line only the cone's clearing acts: air up to its top, nothing above.
        const SkyLine sky = SkyLineOf(col);
        const std::int32_t top = sky.cleared ? std::min(yMax, kConeClearTopY + 1) : std::min(yMax, sky.fromY);
        const KnownRuns known = KnownRunsOf(k, col, sky);
        CarveRuleHeights(sections, x, z, spans, rules, known, yMin, top,
                         [&](std::int32_t y, BlockId was) { return CalderaBlock(k, col, y, was); });
    });
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
