// The crater carver's run finder: each block column's heights sorted by what reaches them (the
// open shaft and cavern and the dome's hollow as air, the ramp's and the dais' own runs, the
// host-rock fill alone, the rules), so the carve asks the rules only where they can act.
#pragma once

#include <cstdint>

#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/crater_rules.h"

namespace crater {

// A block column worked out: its spans less the heights that come out air whatever stood
// there, split by what reaches them. No span and no run: nothing to carve there.
struct MeasuredColumn {
    CraterColumn column;
    // The open shaft less its stepping stones or the cavern's open inside, and the dome's hollow.
    SpanList air;
    SpanList ruled;   // where the rules are asked block by block
    SpanList filled;  // where only the host-rock fill reaches
    HeightRun ramped;  // of the dome's hollow, where only the ramp reaches
    HeightRun dais;    // where only the dais reaches
};

// The heights of the dome's, the ramp's and the cavern's rules: the same in every block column.
struct RuleBands {
    HeightRun dome;
    HeightRun ramp;
    HeightRun cavern;
};

// The rule bands, the same in every block column.
RuleBands FindRuleBands();

// True when any of the record's spans or runs holds a height of yMin..yMax - 1.
inline bool Reaches(const MeasuredColumn& record, std::int32_t yMin, std::int32_t yMax)
{
    return SpansReach(record.ruled, yMin, yMax) || SpansReach(record.filled, yMin, yMax) ||
           SpansReach(record.air, yMin, yMax) || RunReaches(record.ramped, yMin, yMax) ||
           RunReaches(record.dais, yMin, yMax);
}

// Block column (worldX, worldZ) measured and its heights sorted; nothing to carve beyond
// `leftAlone` of the anchor.
MeasuredColumn Measure(const CraterCarve& k, const RuleBands& bands, const ColossalPlan& frame, float leftAlone,
                       std::int32_t worldX, std::int32_t worldZ, const std::int32_t* columnHeights, std::int32_t index);

}  // namespace crater
