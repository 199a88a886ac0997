// The block-column loop of a carver that measures each column once: the below-zero pass calls a
// carver once per section with the same column, so the records made on the first call serve the
// others (see ThreadColumnRecords).
#pragma once

#include <cstdint>

#include "colossal/shapes/shape_blocks.h"

// For each of the 32 x 32 block columns of column (cx, cz): `measure(wx, wz, surface or null,
// record)` fills its record when the records are fresh; a record that is `inside` and whose
// `spans` reach the carved heights is handed to `carve(record, x, z)`.
template <typename Record, typename Measure, typename Carve>
void ForEachMeasuredColumn(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx,
                           std::int32_t cz, std::int32_t yMin, std::int32_t yMax,
                           const std::int32_t* columnHeights, Measure&& measure, Carve&& carve)
{
    bool fresh = false;
    ColumnRecords<Record>& measured =
        ThreadColumnRecords<Record>(generator, plan, cx, cz, columnHeights != nullptr, fresh);
    for (std::int32_t z = 0; z < 32; ++z) {
        for (std::int32_t x = 0; x < 32; ++x) {
            Record& record = measured.records[static_cast<std::size_t>(z * 32 + x)];
            if (fresh)
                measure(32 * cx + x, 32 * cz + z, columnHeights != nullptr ? &columnHeights[z * 32 + x] : nullptr,
                        record);
            if (!record.inside || !SpansReach(record.spans, yMin, yMax))
                continue;
            carve(record, x, z);
        }
    }
}

// The same loop for a carver whose every span height goes through `block(record, y, block
// there now)`.
template <typename Record, typename Measure, typename Block>
void CarveMeasuredColumns(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                          const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                          const std::int32_t* columnHeights, Measure&& measure, Block&& block)
{
    ForEachMeasuredColumn<Record>(generator, plan, cx, cz, yMin, yMax, columnHeights, measure,
                                  [&](Record& record, std::int32_t x, std::int32_t z) {
                                      CarveSpans(sections, x, z, record.spans, yMin, yMax,
                                                 [&](std::int32_t y, BlockId was) { return block(record, y, was); });
                                  });
}
