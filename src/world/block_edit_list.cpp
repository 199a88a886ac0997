/*
 * Hands the frame's block edits to their readers, each at its own pace. Two indexes into the one
 * list, wokenUpTo and savedUpTo, mark what the simulations and the save have already had, so
 * neither gets an edit twice; TakeBlockEdits empties the list and resets both.
 */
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
    // Cells kept from an earlier drain are older than those still in the list, so they go first.
    out.swap(list.wakingCells);
    AppendWakingCells(list.edits, list.wokenUpTo, out);
    list.wokenUpTo = list.edits.size();
}

void RecordEditsForSaving(BlockEditList& list, EditLists& lists)
{
    for (std::size_t i = list.savedUpTo; i < list.edits.size(); ++i) {
        const BlockEdit& edit = list.edits[i];
        if (edit.cause == BlockEditCause::kWorldBlast) continue;
        RecordBlockEdit(lists, edit.cell.x, edit.cell.y, edit.cell.z, edit.now);
    }
    list.savedUpTo = list.edits.size();
}

bool FindUnsavedEdit(const BlockEditList& list, const Vector3i& cell, BlockId& id)
{
    // Searched from the back so that the newest edit of the cell wins.
    for (std::size_t i = list.edits.size(); i > list.savedUpTo; --i) {
        if (list.edits[i - 1].cell == cell && list.edits[i - 1].cause != BlockEditCause::kWorldBlast) {
            id = list.edits[i - 1].now;
            return true;
        }
    }
    return false;
}

void TakeBlockEdits(BlockEditList& list, std::vector<BlockEdit>& out)
{
    // Must come before the swap, while wokenUpTo still points into these edits.
    AppendWakingCells(list.edits, list.wokenUpTo, list.wakingCells);
    out.clear();
    out.swap(list.edits);
    list.wokenUpTo = 0;
    list.savedUpTo = 0;
}

void ForgetRemovedThings(BlockEditList& list)
{
    list.removedEntities.clear();
    list.removedCrops.clear();
}
