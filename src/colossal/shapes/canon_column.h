// The canon carver's run finder: each block column measured once, its heights sorted by what
// decides them (the canyon's certain air, the rules' window, the kept rock, the ground) so the
// carve asks the block rules only where they can change the block.
#pragma once

#include <cstdint>

#include "colossal/shapes/canon_rules.h"
#include "colossal/shapes/column_runs.h"

namespace canon {

// One block column measured: what stays the same up it, its merged spans less the certain air
// (none of either: nothing to carve), that air, the runs of heights that skip the block rules,
// and its noises.
struct MeasuredCanonColumn {
    CanonColumn col;
    SpanList spans;
    SpanList air;
    SpanList ruled;    // where a ledge, landing, anvil or causeway rule may act
    HeightRun rock;    // out of the rules, the terrain's kept rock: only its caves and water change
    HeightRun ground;  // out of the rules, the ground whatever stood there
    HeightRun cleared;  // out of the rules, over the ground up to the plateau's top: air
    HeightRun kept;     // out of the rules, over the ground and the plateau's top: left as it is
    CanonNoises noises;
};

// Block column (wx, wz) measured; its noises read their corners from `faces`, which must outlive
// the record.
MeasuredCanonColumn MeasureCanonColumn(const CanonCarve& k, const ColossalPlan& frame, CanonNoiseFaces& faces,
                                       std::int32_t wx, std::int32_t wz, const std::int32_t* columnHeights,
                                       std::int32_t index);

}  // namespace canon
