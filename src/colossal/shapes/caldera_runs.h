// The caldera's run finder: per block column the heights its carve visits, the heights where
// some rule can change a block, the runs whose block is known without asking the rules (air,
// the cone's ground, the floors of the hall and of the lava tube), and the loop that carves the
// visited heights, writing the known runs whole and asking the rules for the rest.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "colossal/shapes/caldera_rules.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/shape_blocks.h"

namespace caldera {

// The world heights the column's carve visits: the ground band and, in deep columns, the depths.
void CollectSpans(const CalderaColumn& col, SpanList& spans);

// Structure heights low..high, inclusive, as world heights.
struct RuleHeights {
    std::array<Span, 40> spans{};
    std::int32_t count = 0;
    void Add(float low, float high)
    {
        if (high < low || count >= static_cast<std::int32_t>(spans.size()))
            return;
        spans[static_cast<std::size_t>(count++)] = {static_cast<std::int32_t>(std::floor(low)) + 64,
                                                    static_cast<std::int32_t>(std::ceil(high)) + 64};
    }
};

// Every height where some rule can change this column's block, a little widened: the heights
// of the spans outside them keep what they hold, so they are not visited at all.
void CollectRuleHeights(const CalderaCarve& k, const CalderaColumn& col, RuleHeights& out);

// A run of world heights whose block is known without asking the rules.
struct KnownRun {
    Span span;
    BlockId block = blocks::kAir;
};

// The known runs of one block column, apart from each other, sorted once all are added. A run
// that finds the list full is left to the rules.
struct KnownRuns {
    std::array<KnownRun, 48> runs{};
    std::int32_t count = 0;
    void Add(std::int32_t start, std::int32_t end, BlockId block)
    {
        if (end < start)
            return;
        if (count > 0) {
            KnownRun& last = runs[static_cast<std::size_t>(count - 1)];
            if (last.block == block && last.span.end + 1 == start) {
                last.span.end = end;
                return;
            }
        }
        if (count < static_cast<std::int32_t>(runs.size()))
            runs[static_cast<std::size_t>(count++)] = {{start, end}, block};
    }
    void AddEach(const SpanList& spans, BlockId block)
    {
        for (std::int32_t n = 0; n < spans.count; ++n)
            Add(spans.spans[static_cast<std::size_t>(n)].start, spans.spans[static_cast<std::size_t>(n)].end, block);
    }
    void Sort()
    {
        std::sort(runs.begin(), runs.begin() + count,
                  [](const KnownRun& a, const KnownRun& b) { return a.span.start < b.span.start; });
    }
};

// Carves world heights low..high of block column (x, z): the known runs are written whole, the
// rest is asked of `rule` as CarveSpans asks.
template <typename Rule>
void CarveRunAroundKnown(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t low,
                         std::int32_t high, const KnownRuns& known, Rule&& rule)
{
    std::int32_t from = low;
    const auto ask = [&](std::int32_t bottom, std::int32_t top) {
        SpanList run;
        AddSpan(run, bottom, top);
        CarveSpans(sections, x, z, run, bottom, top + 1, rule);
    };
    for (std::int32_t n = 0; n < known.count && from <= high; ++n) {
        const KnownRun& run = known.runs[static_cast<std::size_t>(n)];
        if (run.span.end < from)
            continue;
        if (run.span.start > high)
            break;
        ask(from, run.span.start - 1);
        FillColumnRun(sections, x, z, std::max(run.span.start, from), std::min(run.span.end, high), run.block);
        from = std::min(run.span.end, high) + 1;
    }
    ask(from, high);
}

// The heights of `spans` that `rules` also holds, within yMin..yMax - 1, bottom up within each
// rule span, carved run by run around the known runs.
template <typename Rule>
void CarveRuleHeights(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, const SpanList& spans,
                      const RuleHeights& rules, const KnownRuns& known, std::int32_t yMin, std::int32_t yMax,
                      Rule&& rule)
{
    for (std::int32_t n = 0; n < spans.count; ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        const std::int32_t low = std::max(span.start, yMin);
        const std::int32_t high = std::min(span.end, yMax - 1);
        std::int32_t from = low;
        while (from <= high) {
            // The lowest rule height at or above `from`, and where its run of rule heights ends.
            std::int32_t next = high + 1;
            std::int32_t runEnd = high;
            for (std::int32_t r = 0; r < rules.count; ++r) {
                const Span& held = rules.spans[static_cast<std::size_t>(r)];
                if (held.end < from || held.start > high)
                    continue;
                const std::int32_t start = std::max(held.start, from);
                if (start < next) {
                    next = start;
                    runEnd = std::min(held.end, high);
                } else if (start == next) {
                    runEnd = std::max(runEnd, std::min(held.end, high));
                }
            }
            if (next > high)
                break;
            CarveRunAroundKnown(sections, x, z, next, runEnd, known, rule);
            from = runEnd + 1;
        }
    }
}

// The world height the cone clears the sky up to (structure height 200).
constexpr std::int32_t kConeClearTopY = 263;

// Where a column with surface heights holds nothing but air: from `fromY` up, past the
// heights the islands, stairs and obelisk reach and over the cone's ground and the rift's
// lips, the cone (`cleared`) leaves air up to kConeClearTopY and nothing changes above; a
// column beyond the cone changes nothing there at all.
struct SkyLine {
    std::int32_t fromY = kCarveTopY;
    bool cleared = false;
};

SkyLine SkyLineOf(const CalderaColumn& col);

// The runs of a column whose block is known whatever it held. Air: the sky the cone clears, the
// hall's sphere and the pit less the heights of the rocks and of the heart chamber's corridor,
// the rift's middle less the heights of its islands, the lava tube's turns and the magma
// chamber. And the cone's ground where only the ground reaches: its top, and its stone where the
// bounds of the stone's noise settle it.
KnownRuns KnownRunsOf(const CalderaCarve& k, CalderaColumn& col, const SkyLine& sky);

}  // namespace caldera
