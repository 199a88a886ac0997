// Runs of heights up one block column, shared by the shape carvers' run finders: the record of
// one run, the span-list intersections their finders build, and the writes of one block over a
// whole run, the section looked up once per 32 heights.
#pragma once

#include <algorithm>
#include <cstdint>

#include "colossal/colossal_carving.h"
#include "colossal/shapes/shape_blocks.h"

// World heights low..high of one block column; empty when low > high.
struct HeightRun {
    std::int32_t low = 0;
    std::int32_t high = -1;
    bool Empty() const { return low > high; }
    bool Holds(std::int32_t y) const { return y >= low && y <= high; }
};

// low..high when `holds`, else the empty run.
inline HeightRun RunIf(bool holds, std::int32_t low, std::int32_t high)
{
    return holds ? HeightRun{low, high} : HeightRun{};
}

// The least run holding both.
inline HeightRun Hull(const HeightRun& a, const HeightRun& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

// True when the run holds a height of yMin..yMax - 1.
inline bool RunReaches(const HeightRun& run, std::int32_t yMin, std::int32_t yMax)
{
    return !run.Empty() && run.low < yMax && run.high >= yMin;
}

// Appends the parts of the spans within the run.
inline void AddSpansWithin(const SpanList& spans, const HeightRun& run, SpanList& out)
{
    for (std::int32_t n = 0; n < spans.count && !run.Empty(); ++n) {
        const Span span = spans.spans[static_cast<std::size_t>(n)];
        AddSpan(out, std::max(span.start, run.low), std::min(span.end, run.high));
    }
}

// The heights both lists hold, each list's spans apart from one another: list a's order, and
// within each of its spans list b's.
inline SpanList SpansInBoth(const SpanList& a, const SpanList& b)
{
    SpanList both;
    for (std::int32_t i = 0; i < a.count; ++i) {
        const Span x = a.spans[static_cast<std::size_t>(i)];
        for (std::int32_t j = 0; j < b.count; ++j) {
            const Span y = b.spans[static_cast<std::size_t>(j)];
            AddSpan(both, std::max(x.start, y.start), std::min(x.end, y.end));
        }
    }
    return both;
}

// Takes the heights of every span of `cuts` out of `spans` (a span across a cut splits in two).
inline void CutSpans(SpanList& spans, const SpanList& cuts)
{
    for (std::int32_t n = 0; n < cuts.count; ++n)
        spans = SpansWithout(spans, cuts.spans[static_cast<std::size_t>(n)].start,
                             cuts.spans[static_cast<std::size_t>(n)].end);
}

// Walks heights bottom..top of block column (x, z) (within the column's heights) section by
// section, handing `visit(section, first cell, heights in it, lowest height)` each section
// present; one height up is 32 cells on.
template <typename Visit>
inline void ForEachSectionOfRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom,
                         std::int32_t top, Visit&& visit)
{
    bottom = std::max(bottom, kCarveLowestY);
    top = std::min(top, kCarveTopY - 1);
    const std::size_t base = static_cast<std::size_t>(x + 1024 * z);
    for (std::int32_t y = bottom; y <= top;) {
        const std::int32_t sectionTop = std::min(top, y | 31);
        ChunkSection* section = sections[static_cast<std::size_t>((y >> 5) + 14)];
        if (section != nullptr)
            visit(*section, section->blocks.data() + base + static_cast<std::size_t>(32 * (y & 31)), sectionTop - y + 1,
                  y);
        y = sectionTop + 1;
    }
}

// Writes `block` over world heights bottom..top of block column (x, z): what SetCarvedBlock, or
// CarveSpans with a rule giving `block` everywhere, leaves, counts of non-air blocks and the
// sections' dirty marks included. Air is ClearColumnRun's, below.
void FillColumnRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom,
                   std::int32_t top, BlockId block);

// Empties world heights bottom..top (within the column's heights) of one block column, section
// by section: what writing air block by block with SetCarvedBlock leaves. FillColumnRun's air
// case.
void ClearColumnRun(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t z, std::int32_t bottom, std::int32_t top);
