#include "session/input/hand_frame.h"

#include "content/item_definition.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/game_session.h"
#include "session/input/bare_hand_strike.h"
#include "session/input/block_breaking.h"
#include "session/input/block_placing.h"
#include "session/input/held_item.h"
#include "session/input/play_input.h"
#include "session/loot/block_finds.h"
#include "session/tools/tools_frame.h"
#include "session/weapons/charged_staff.h"
#include "session/weapons/weapon_use.h"

namespace {

bool IsBindingDown(const platform::AppWindow& window, std::uint8_t code)
{
    if (code == platform::kVkLeftButton) return window.IsLeftButtonDown();
    if (code == platform::kVkRightButton) return window.IsRightButtonDown();
    return window.IsKeyDown(code);
}

HandInput ReadHandInput(GameSession& session)
{
    HandInput input;
    if (session.window == nullptr) return input;
    input.attackHeld = IsBindingDown(*session.window, BoundKey(session.settings, "attack"));
    input.useHeld = IsBindingDown(*session.window, BoundKey(session.settings, "use_item"));
    // The press is taken either way, so a press in a menu does not act once it closes.
    const bool pressed = session.window->TakeKeyPress(BoundKey(session.settings, "place_block"));
    input.placePressed = pressed && PlayInputActive(session) && !session.player.playerDead;
    return input;
}

// A held weapon or flare takes the attack; anything else strikes and mines like a tool or a
// bare hand.
void RunHandAttack(GameSession& session)
{
    SessionHand& hand = session.hand;
    if (!session.world.world || session.player.playerDead || !hand.input.attackHeld) return;
    if (UseHeldWeapon(session)) return;

    const HandAim aim = AimOf(session);
    if (StrikeAimedCreature(session, aim)) return;
    HeldTool tool;
    tool.item = HeldItem(session);
    tool.level = SelectedStack(session).level;
    HandWorld world = WorldOfHand(session);
    world.naturalBlockBroken = [&session](const Vector3i& cell, std::uint8_t block) {
        RollBlockBreakFinds(session, cell, block);
    };
    MineAimedBlock(world, hand, aim, tool);
}

}  // namespace

void RunHandActions(GameSession& session) { RunHandWithInput(session, ReadHandInput(session)); }

void RunHandWithInput(GameSession& session, const HandInput& input)
{
    SessionHand& hand = session.hand;
    hand.input = input;
    AgeHand(hand, static_cast<float>(session.timing.frameDt));
    UpdateHeldWeaponState(session);
    // A rod in the hand takes the attack key for the cast.
    if (!RunToolsAndFishing(session))
        RunHandAttack(session);
    RunChargedStaff(session);
}

void RunHandPlacing(GameSession& session)
{
    if (!session.world.world) return;
    // The forge halves the world removed go to the peers; without a network role the
    // list only empties.
    session.world.world->marks.removedForgeHalves.clear();
    if (session.player.playerDead) return;
    HandWorld world = WorldOfHand(session);
    PlaceHeldBlock(world, session.hand, AimOf(session), HeldItem(session), session.player.playerBody,
                   session.character.hero.inventory);
}
