#include "world/block_edit_list.h"

namespace {

// The cells of full edits from `from` on go to `out` while it has room.
void AppendWakingCells(const std::vector<BlockEdit>& edits, std::size_t from, std::vector<Vector3i>& out)
{
    for (std::size_t i = from; i < edits.size() && out.size() < kMaxWakingEdits; ++i) {
        if (edits[i].wakesSimulations) out.push_back(edits[i].cell);
    }
}

}  // namespace

void TakeWakingCells(BlockEditList& list, std::vector<Vector3i>& out)
{
    out.clear();
    out.swap(list.wakingCells);
    AppendWakingCells(list.edits, list.wokenUpTo, out);
    list.wokenUpTo = list.edits.size();
}

void TakeBlockEdits(BlockEditList& list, std::vector<BlockEdit>& out)
{
    AppendWakingCells(list.edits, list.wokenUpTo, list.wakingCells);
    out.clear();
    out.swap(list.edits);
    list.wokenUpTo = 0;
}

void ForgetRemovedThings(BlockEditList& list)
{
    list.removedEntities.clear();
    list.removedCrops.clear();
}
