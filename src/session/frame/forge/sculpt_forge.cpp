/*
 * Ties the sculpting forge to the running session: a press with a weapon in hand at an anvil opens
 * it, and while it is open the frame's keys and mouse are gathered into one input record.
 * RunSculptForge fills that record from the window and passes it to RunSculptForgeWithInput, which
 * advances the forge and carries out its outcome. A close asked for by that outcome goes through
 * CloseSculptForge, so that the equipment is recomputed after the forge has let go of the weapon.
 */
#include "session/frame/forge/sculpt_forge.h"

#include "content/item_definition.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/input/action_queries.h"
#include "session/play/loot/item_hand_over.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/state/step/step_input.h"

namespace {

constexpr std::uint8_t kFirstMaterialKey = '1';
constexpr std::uint8_t kMaterialKeys = 8;

}  // namespace

ForgeWorld ForgeWorldOf(GameSession& session)
{
    return {session.forge, session.character.hero.inventory, session.player.camera, session.panels.hudMessages,
            session.app.models, session.items, &session.upkeep.sounds};
}

bool TryOpenSculptForge(GameSession& session)
{
    if (session.forge.forgeOpen || session.player.playerDead || session.trade.stall.open || session.app.models == nullptr)
        return false;
    const game::ItemDefinition* weapon = HeldItem(session);
    if (weapon == nullptr || weapon->weaponKind == game::WeaponKind::kNone) return false;
    Vector3 anvilPoint;
    // anvilPoint is filled by this search, so it is read only after the search has succeeded.
    if (!FindAnvilPoint(session.world.world.get(), session.player.camera, session.view.eye, anvilPoint)) return false;
    // The key named to the player is place_block, the same action that RunSculptForge reads as the
    // close press.
    OpenSculptForgeOn(ForgeWorldOf(session), SelectedStack(session), *weapon, session.character.hero.race == "dwarf",
                      anvilPoint, KeyDisplayName(BoundKey(session.settings, "place_block")));
    return true;
}

void RunSculptForge(GameSession& session)
{
    platform::AppWindow* window = session.window;
    if (!session.forge.forgeOpen || window == nullptr) return;
    ForgeFrameInput input;
    // Keys '1' to '8' become materials 1 to 8: index 2 is key '3' and gives materialKey 3. With
    // two presses in one frame the higher key wins.
    for (std::uint8_t key = 0; key < kMaterialKeys; ++key) {
        if (window->TakeKeyPress(kFirstMaterialKey + key)) input.materialKey = static_cast<std::uint8_t>(key + 1);
    }
    input.leftClick = window->TakeLeftClick();
    input.rightHeld = window->IsRightButtonDown();
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    window->TakeMouseDelta(dx, dy);
    input.mouseDx = static_cast<float>(dx);
    input.mouseDy = static_cast<float>(dy);
    input.mouseX = static_cast<float>(window->MouseX());
    input.mouseY = static_cast<float>(window->MouseY());
    input.width = window->Width();
    input.height = window->Height();
    input.closePressed = ActionPressed(session.settings, *window, "place_block");
    // Without settings the movement fields keep their defaults and the rest of the input still
    // reaches the forge.
    if (session.settings != nullptr) {
        const StepInput moves = ReadStepInput(*window, *session.settings);
        input.sideways = moves.sideways;
        input.forward = moves.forward;
    }
    RunSculptForgeWithInput(session, input);
}

void RunSculptForgeWithInput(GameSession& session, const ForgeFrameInput& input)
{
    const ForgeFrameOutcome outcome =
        RunForgeFrame(ForgeWorldOf(session), input, session.player.playerDead, static_cast<float>(session.timing.frameDt));
    // One frame can bring both a refund and a close; the single unit is handed over first.
    if (outcome.refundItem != game::kNoItem) GiveItemOrDrop(HandOverOf(session), outcome.refundItem, 1);
    if (outcome.close) CloseSculptForge(session);
}

bool CloseSculptForge(GameSession& session)
{
    if (!CloseForge(ForgeWorldOf(session))) return false;
    RecomputeEquipment(ProgressionOf(session));
    return true;
}
