// The fosa's run finder: a measured column's heights cut into runs of one kind (block by block
// where a part beyond the ground, the pit's wall and the eye's inside may stand; the sky, the
// water, the deep water, the eye's bubble and water, the ground and the pit's wall as runs
// elsewhere), and the carving of a chunk column's block columns run by run.
#pragma once

#include <cstdint>

#include "colossal/shapes/fosa_rules.h"

namespace fosa {

// Cuts the measured column's spans into its runs.
void FindFosaRuns(const FosaTables& tables, FosaColumn& col);

// Every block column of column (cx, cz), measured once for all of the deep pass's calls, carved
// run by run within heights yMin..yMax - 1.
void CarveFosaColumns(WorldGenerator& generator, const DungeonPlan& plan, const FosaCarve& k, std::int32_t cx,
                      std::int32_t cz, const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                      const std::int32_t* columnHeights);

}  // namespace fosa
