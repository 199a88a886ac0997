#pragma once

// The one place the world's block edits go out, once a frame after the received events
// were applied and before the world is streamed and drawn: the touched sections are meshed,
// the edited cells go to the save's lists of changed cells, each edit its cause sends goes
// to the peers, and the edits the block simulations have not seen yet wait for their next
// step; what the edits took away and nobody took is forgotten.

#include <cstdint>
#include <vector>

#include "net/lan_role.h"
#include "world/block_edit_list.h"

class IRenderDevice;
class LanSession;
struct World;
struct WorldDrawing;

// Whether an edit of this cause goes to the peers from an instance in this network role.
bool SendsBlockEdit(BlockEditCause cause, LanRole role);

// The drain over the records it uses; `drained` is the caller's reused buffer.
void DrainBlockEdits(World& world, WorldDrawing& drawing, IRenderDevice* device, LanSession& lan,
                     std::vector<BlockEdit>& drained);
