#pragma once

// The world's list of block edits since the last frame's drain: every changed cell with the
// block it held, the block it holds now and why it changed, and the sections those changes
// touched. The block side only appends; once a frame one drain hands the edits to the
// meshing, the save's lists of changed cells, the network send and the block simulations.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "world/block_edit_types.h"
#include "world/block_ids.h"
#include "world/edit_lists.h"

// Why a cell changed; it decides who hears of the edit.
enum class BlockEditCause : std::uint8_t {
    kWorld,       // the world's own writes: opening, structures, cave effects
    kHand,        // the local player: digging, placing, harvesting, tools, graves
    kSimulation,  // water, lava, fire and falling blocks
    kReceived,    // a peer's change applied here
    kFollowing,   // a cell that went with another: a crop above, the rest of a piece
    kPiece,       // a furniture piece placed, opened or closed
    kCrop,        // a crop planted
    kBlast,       // a cell an explosion broke or flooded
    kWorldBreak,  // the world's own change its peers hear of: creatures, bosses, floods, meteors, traps …
    kWorldBlast,  // a blast of the world's own as its peers hear of it: its centre and size, no cell written
};

// Who sends an edit of a cause as a block change to the peers.
enum class BlockEditSend : std::uint8_t { kNever, kHostOnly, kEveryRole };

// Pieces, doors and crops travel as their own events; a peer's change was relayed by the
// host before it arrived; a cell that went with another goes with it on every peer too. A
// blast's cells stay unsent: its peers hear of the blast once and break them themselves. The
// world's own changes go out from whichever instance made them, as each always did.
inline constexpr BlockEditSend kSendOfCause[] = {
    BlockEditSend::kNever,      // kWorld
    BlockEditSend::kEveryRole,  // kHand
    BlockEditSend::kHostOnly,   // kSimulation
    BlockEditSend::kNever,      // kReceived
    BlockEditSend::kNever,      // kFollowing
    BlockEditSend::kNever,      // kPiece
    BlockEditSend::kNever,      // kCrop
    BlockEditSend::kNever,      // kBlast
    BlockEditSend::kEveryRole,  // kWorldBreak
    BlockEditSend::kEveryRole,  // kWorldBlast
};

inline BlockEditSend SendOfCause(BlockEditCause cause) { return kSendOfCause[static_cast<std::size_t>(cause)]; }

struct BlockEdit {
    Vector3i cell;
    BlockId old = blocks::kAir;
    BlockId now = blocks::kAir;
    BlockEditCause cause = BlockEditCause::kWorld;
    // A full edit wakes the block simulations; their own data-only writes do not.
    bool wakesSimulations = false;
    std::uint8_t blastSize = 0;  // a kWorldBlast's size as its block event carries it
};

// At most this many cells wait to wake the block simulations between their takes.
inline constexpr std::size_t kMaxWakingEdits = 8192;

struct BlockEditList {
    std::vector<BlockEdit> edits;  // in the order the cells changed
    // Sections a full edit touched: meshed in the drain, before the frame draws.
    SectionKeyList sectionsNow;
    // Sections the batched writes touched: handed to the chunk workers in the drain.
    SectionKeyList sectionsBatched;
    bool remeshEverything = false;  // the block light was switched on or off
    // The edits before this index were already handed to the block simulations.
    std::size_t wokenUpTo = 0;
    // The edits before this index are in the save's lists of changed cells already.
    std::size_t savedUpTo = 0;
    // Cells the drain took from the list before the simulations saw them; at most kMaxWakingEdits.
    std::vector<Vector3i> wakingCells;
    // What the edits took away with their cells, in the order they went: the pieces and
    // containers (the session drops them as items where it wants them dropped) and the crop
    // records. The session takes them in the frame of the edit; the drain forgets the rest.
    std::vector<RemovedEntity> removedEntities;
    std::vector<RemovedCrop> removedCrops;
};

inline void AppendBlockEdit(BlockEditList& list, const Vector3i& cell, BlockId old, BlockId now,
                            BlockEditCause cause, bool wakesSimulations)
{
    list.edits.push_back({cell, old, now, cause, wakesSimulations});
}

// A blast of the world's own at the centre cell, for the peers: its cells are edits of their
// own, so the save and the simulations pass over it.
inline void AppendWorldBlast(BlockEditList& list, const Vector3i& centre, std::uint8_t size)
{
    list.edits.push_back({centre, blocks::kAir, blocks::kAir, BlockEditCause::kWorldBlast, false, size});
}

// Hands over the cells of full edits the simulations have not seen yet, oldest first; the
// caller's list is emptied first.
void TakeWakingCells(BlockEditList& list, std::vector<Vector3i>& out);

// Hands the edits the save has not seen yet to its lists of changed cells, oldest first. The
// drain does it once a frame; whoever reads those lists before the drain does it first.
void RecordEditsForSaving(BlockEditList& list, EditLists& lists);

// The block the newest edit the save has not seen yet gave a cell, when there is one.
bool FindUnsavedEdit(const BlockEditList& list, const Vector3i& cell, BlockId& id);

// Forgets what the edits took away and nobody took in their frame.
void ForgetRemovedThings(BlockEditList& list);

// Takes the edits since the last take (the meshing lists stay); cells the simulations have
// not seen yet stay waiting for them. The save must have had them first.
void TakeBlockEdits(BlockEditList& list, std::vector<BlockEdit>& out);
