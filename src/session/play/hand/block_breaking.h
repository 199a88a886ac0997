#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "session/play/block_queries/crop_harvest.h"
#include "session/state/input/hand_state.h"
#include "session/play/hand/hand_world.h"
#include "world/block_edit_list.h"

// Mining with the hand: the aimed block goes through the refusals, then takes hits
// until it breaks (at once in creative mode); its item drops, and area and chain
// tools break the cells around it. A crop is harvested instead.

// The item in the hand and what speeds the hand up.
struct HeldTool {
    const game::ItemDefinition* item = nullptr;  // null for an empty hand
    std::uint8_t level = 0;                      // the held stack's upgrade level
    float mineSpeed = 0.0f;                      // the worn equipment's mining speed
    bool creative = false;                       // the world's creative mode: one hit breaks anything
    // The shown names of the use and place bindings, for the locked gate's hint.
    std::string useKeyName = "clic derecho";
    std::string placeKeyName = "E";
};

enum class MiningResult : std::uint8_t {
    kNone,       // not mining this frame: cooling down, nothing in reach
    kRefused,    // a refusal held the block
    kHit,        // a hit landed and the block holds
    kHarvested,  // a crop was harvested
    kBroken,
};

struct MiningOutcome {
    MiningResult result = MiningResult::kNone;
    CropHarvestPlan harvest;  // what a harvested crop gave
};

// One frame of the attack binding held with no weapon in the hand.
MiningOutcome MineAimedBlock(HandWorld& world, SessionHand& hand, const HandAim& aim, const HeldTool& tool);

// The seconds until the next hit on this block.
float MiningInterval(const HeldTool& tool, std::uint8_t block);

// The refusals that guard a cell whoever breaks it, in the order the hand asks them: a
// chest or furniture whose container holds stacks, the world's bottom layer, a wall of a
// dungeon whose boss still lives.
enum class BreakGuard : std::uint8_t {
    kNone,
    kContainerHoldsStacks,
    kWorldBottom,
    kDungeonWall,
};
BreakGuard GuardOfBreak(const HandWorld& world, const Vector3i& cell, std::uint8_t block);

// Breaks the block at a cell: air written and sent to the peers, its item dropped, the
// pieces and containers it removed spilled. No refusal is asked.
void BreakBlock(HandWorld& world, const Vector3i& cell);

// Writes a block at a cell for someone who took what was there himself: the stacks of the
// containers the write removed go to the ground, but neither the old block nor a removed
// piece drops as an item. No refusal is asked; the edit goes to the world's list for `cause`.
void WriteBlockSpillingStacks(HandWorld& world, const Vector3i& cell, std::uint8_t id, BlockEditCause cause);

// The other cells an area or chain tool breaks after `cell` broke, in order, before
// any refusal is asked: the chain's vein first, then the area's square.
void CollectExtraCells(const World& world, const game::MiningRules& mining, const game::ItemDefinition& tool,
                       const Vector3i& cell, std::uint8_t brokenBlock, const Vector3i& faceNormal,
                       std::vector<Vector3i>& cells);

// Breaks the extra cells of an area or chain tool. A cell is skipped on the bottom
// layer, in a protected dungeon wall, when it holds a chest or furniture or a
// container with stacks, or when the tool may not break it. With settlement owners, a
// cell of a settlement other than the one already reported (reportedOwner) is warned about
// and kept, or reported once.
void BreakExtraCells(HandWorld& world, const game::ItemDefinition& tool, const Vector3i& cell,
                     std::uint8_t brokenBlock, const Vector3i& faceNormal,
                     std::uint64_t reportedOwner = 0);
