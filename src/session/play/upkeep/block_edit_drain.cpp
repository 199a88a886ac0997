/*
 * Hands a frame's block edits on to the meshes, the save lists and the network, with
 * SendsBlockEdit choosing by cause and current role which edits go out.
 */
#include "session/play/upkeep/block_edit_drain.h"

#include "net/lan_session.h"
#include "world/mesh_uploads.h"
#include "world/world.h"

bool SendsBlockEdit(BlockEditCause cause, LanRole role)
{
    switch (SendOfCause(cause)) {
        case BlockEditSend::kEveryRole:
            return role != LanRole::kNone;
        case BlockEditSend::kHostOnly:
            return role == LanRole::kHost;
        case BlockEditSend::kNever:
            break;
    }
    return false;
}

void DrainBlockEdits(World& world, WorldDrawing& drawing, IRenderDevice* device, LanSession& lan,
                     std::vector<BlockEdit>& drained)
{
    MeshEditedSections(world, drawing, device);
    RecordEditsForSaving(world.edits, world.blocks.editLists);
    // The save lists are filled from world.edits before this call hands the edits over to drained,
    // which the loop below then walks.
    TakeBlockEdits(world.edits, drained);
    for (const BlockEdit& edit : drained) {
        if (SendsBlockEdit(edit.cause, lan.Role()))
            LanSendBlockEvent(lan, edit.cell.x, edit.cell.y, edit.cell.z, edit.now, edit.blastSize);
    }
    drained.clear();
    ForgetRemovedThings(world.edits);
}
