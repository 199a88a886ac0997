/*
 * Carries out a rest at a menhir: health is restored, the flasks are exchanged for full ones, the
 * cell becomes the respawn point and fallen creatures are called back. RestAtMenhir makes its
 * checks before the first change, so a refused rest alters nothing.
 */
#include "session/play/darkvelk/menhir_rest.h"

#include <algorithm>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "rules/difficulty.h"
#include "session/play/darkvelk/darkvelk_moves.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/use/session_use.h"

bool RefillSapFlasks(game::Inventory& inventory, const game::ItemRegistry& items)
{
    const std::uint16_t full = items.FindByName(kFlaskItem);
    if (full == game::kNoItem) return false;
    const std::uint16_t empty = items.FindByName(kEmptyFlaskItem);
    std::uint32_t total = 0;
    for (game::ItemStack& stack : inventory.slots) {
        if (stack.IsEmpty() || (stack.item != full && stack.item != empty)) continue;
        total += stack.count;
        // Old stacks are cleared before the new one is added, so AddStack finds their slots free.
        stack = game::EmptyItemStack();
    }
    game::ItemStack refilled;
    refilled.item = full;
    // One full and one empty flask give 3, four and two give 6. The upper limit keeps the 16-bit
    // count from wrapping round to a small number.
    refilled.count = static_cast<std::uint16_t>(std::min<std::uint32_t>(std::max(kRestedFlasksLeast, total), 0xFFFF));
    inventory.AddStack(refilled, items);
    return true;
}

bool RestAtMenhir(const DarkVelkRecords& records, SessionUse& use, creatures::CreatureWorld* creatures,
                  const Vector3i& cell)
{
    if (records.challenge != game::kHardChallenge || records.player.playerDead) return false;
    game::CombatStats& combat = records.player.playerCombat;
    combat.health = combat.maxHealth;
    // The result is not needed: without a registry or a known flask item the rest still goes on.
    if (records.items != nullptr) RefillSapFlasks(records.inventory, *records.items);
    use.hasRespawnPoint = true;
    use.respawnPoint = cell;
    // The fallen groups belong to the host's reserve; a joined client only mirrors them.
    std::uint32_t revived = 0;
    if (creatures != nullptr && creatures->joinedClient == 0) revived = creatures->ReviveFallen();
    PushHudMessage(records.messages, kMenhirRestText);
    LogPrintf("Dark Velk: descansa en el menhir (%d, %d, %d); vuelven %u caídos", cell.x, cell.y, cell.z, revived);
    return true;
}
