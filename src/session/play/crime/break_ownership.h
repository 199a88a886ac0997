#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/play/crime/wanted_list.h"
#include "session/state/crime/settlement_watch.h"
#include "world/block_ids.h"

// What breaking a settlement's blocks costs: the first try is only warned about (the block
// holds), a break within 30 s of that warning, or while wanted there, is a crime. Judged on
// the host and in solo play only; a joined client leaves these records out.

inline constexpr double kWarningSeconds = 30.0;
inline constexpr std::uint64_t kBreakAmount = 10;

struct SettlementOwners {
    CrimeWorld crime;
    SettlementWatch& watch;
    double now = 0.0;  // session seconds
};

// Plants, crops, farmland and the water plants belong to nobody.
bool IsOwnedKind(BlockId block);

// The settlement that owns a block of that kind at the cell; the empty post for the unowned kinds.
GuardPost OwnerOfBlock(const World& world, const Vector3i& cell, BlockId block);

// True when the owner's warning is due: it shows at once and the block holds this time.
bool WarnBeforeBreak(SettlementOwners& owners, const GuardPost& owner);

// The break of an owned block as a crime against its owner.
void ReportBrokenBlock(SettlementOwners& owners, const GuardPost& owner);

// One action that breaks several cells: each settlement is reported once, a settlement
// warned in the pass keeps its other cells.
struct BreakPass {
    std::uint64_t reported = 0;  // starts as the main block's owner
    std::uint64_t warned = 0;
};
// Whether an extra cell of the pass may break, warning or reporting its owner as due.
bool MayBreakInPass(SettlementOwners& owners, BreakPass& pass, const GuardPost& owner);
