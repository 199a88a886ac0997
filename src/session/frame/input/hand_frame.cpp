#include "session/frame/input/hand_frame.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/item_definition.h"
#include "content/item_stats.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "rules/xp_rules.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/play/combat/player_experience.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/input/bare_hand_strike.h"
#include "session/play/hand/block_breaking.h"
#include "session/play/hand/block_placing.h"
#include "session/frame/input/hand_world_of.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/play/input/action_queries.h"
#include "session/play/loot/block_finds.h"
#include "session/play/progression/session_goals.h"
#include "session/frame/tools/tools_frame.h"
#include "session/play/weapons/charged_staff.h"
#include "session/play/weapons/weapon_use.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/commands/creative_mode.h"

namespace {

// The controls of the frame. While a panel, a dialog or the pause menu has the pointer the
// hand does not act: a drag in the inventory must not mine the world behind it.
HandInput ReadHandInput(GameSession& session)
{
    HandInput input;
    if (session.window == nullptr) return input;
    const bool playing = PlayInputActive(session);
    SessionHand& hand = session.hand;
    const bool attackDown = ActionHeldWithMouse(session.settings, *session.window, "attack");
    const bool useDown = ActionHeldWithMouse(session.settings, *session.window, "use_item");
    hand.attackKeptByPanel = attackDown && (hand.attackKeptByPanel || !playing);
    hand.useKeptByPanel = useDown && (hand.useKeptByPanel || !playing);
    input.attackHeld = attackDown && !hand.attackKeptByPanel;
    input.useHeld = useDown && !hand.useKeptByPanel;
    // The press is taken either way, so a press in a menu does not act once it closes.
    const bool pressed = ActionPressed(session.settings, *session.window, "place_block");
    input.placePressed = pressed && playing && !session.player.playerDead;
    return input;
}

// The hand as it mines: the held item and its level, the worn mining speed, the world's
// creative mode and the keys the hints name.
HeldTool HeldToolOf(const GameSession& session)
{
    HeldTool tool;
    tool.item = HeldItem(session);
    tool.level = SelectedStack(session).level;
    tool.mineSpeed = session.progression.totals.stats[game::StatId::kMineSpeed];
    tool.creative = CreativeModeOn(session.world.info, session.commands);
    // The use key in the gate's hint: "clic derecho" while it keeps its default button.
    tool.useKeyName = ActionHint(session.settings, "use_item", "clic derecho");
    tool.placeKeyName = ActionKeyName(session.settings, "place_block");
    return tool;
}

// What a break or a harvest earns beyond the world: mining experience for the broken
// block (not for the extra cells of area and chain tools), the harvest goal for the produce.
void RewardMining(GameSession& session, const MiningOutcome& outcome)
{
    if (outcome.result == MiningResult::kBroken && session.app.xpRules != nullptr) {
        GrantPlayerXp(CombatWorldOf(session),
                      static_cast<std::uint64_t>(std::max(0, session.app.xpRules->mineAmount)));
    }
    const CropHarvestPlan& harvest = outcome.harvest;
    if (outcome.result == MiningResult::kHarvested && harvest.produceCount > 0 && session.items != nullptr) {
        if (const game::ItemDefinition* produce = session.items->Get(harvest.produceItem))
            CountSessionGoal(session.character, "harvest", produce->id, harvest.produceCount);
    }
}

// A held weapon or flare takes the attack; anything else strikes and mines like a tool or a
// bare hand. The weapon's view is the frame's; a panel the use key opened since then keeps
// the weapon still.
void RunHandAttack(GameSession& session, WeaponHand& held)
{
    SessionHand& hand = session.hand;
    if (!session.world.world || session.player.playerDead || !hand.input.attackHeld) return;
    held.playInput = PlayInputActive(session);
    if (UseHeldWeapon(held)) return;

    const HandAim aim = AimOf(session);
    if (StrikeAimedTarget(session, aim)) return;
    HandWorld world = WorldOfHand(session);
    world.naturalBlockBroken = [&session](const Vector3i& cell, std::uint8_t block) {
        RollBlockBreakFinds(session.world, session.loot, session.rules, session.app, cell, block);
        TryWakeUnique(UniqueWorldOf(session), game::kUniqueTriggerBreak, block,
                      {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f,
                       static_cast<float>(cell.z) + 0.5f});
    };
    RewardMining(session, MineAimedBlock(world, hand, aim, HeldToolOf(session)));
}

}  // namespace

void RunHandActions(GameSession& session) { RunHandWithInput(session, ReadHandInput(session)); }

void RunHandWithInput(GameSession& session, const HandInput& input)
{
    SessionHand& hand = session.hand;
    hand.input = input;
    AgeHand(hand, static_cast<float>(session.timing.frameDt));
    WeaponHand held = WeaponHandOf(session);
    UpdateHeldWeaponState(held);
    // A rod in the hand takes the attack key for the cast.
    if (!RunToolsAndFishing(session))
        RunHandAttack(session, held);
    RunChargedStaff(session.spells, session.hand, CombatWorldOf(session), StaffFrameOf(session));
}

void RunHandPlacing(GameSession& session)
{
    if (!session.world.world) return;
    if (session.player.playerDead) return;
    HandWorld world = WorldOfHand(session);
    const game::ItemDefinition* item = HeldItem(session);
    if (PlaceHeldBlock(world, session.hand, AimOf(session), item, session.player.playerBody,
                       session.character.hero.inventory) == PlacingResult::kPlaced)
        CountSessionGoal(session.character, "place", item->id);
}
