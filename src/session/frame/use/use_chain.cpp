/*
 * Decides each frame what a press of the use key does, and runs the per-frame work that hangs on
 * it. RunUseChain reads the clock and keys, and RunUseChainWithInput refreshes the furniture
 * preview and the look target before RunLinks offers the press to one link after another. The
 * links share the press through the hand's useTaken flag: the first to act sets it and the later
 * ones find the press closed. Sleep, the end of food effects and crop growth follow, whether or
 * not a key was pressed.
 */
#include "session/frame/use/use_chain.h"

#include <ctime>
#include <limits>

#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/play/farming/crop_growth.h"
#include "session/play/farming/farming_world.h"
#include "session/play/farming/flint_lighting.h"
#include "session/play/farming/food_effect.h"
#include "session/play/farming/hoe_tilling.h"
#include "session/play/farming/seed_planting.h"
#include "session/frame/forge/sculpt_forge.h"
#include "session/frame/game_session.h"
#include "session/frame/input/drop_key.h"
#include "session/frame/input/furniture_placing.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/play/input/action_queries.h"
#include "session/state/step/step_input.h"
#include "session/play/use/look_target.h"
#include "session/frame/darkvelk/darkvelk_keys.h"
#include "session/frame/death/player_death.h"
#include "session/frame/use/guide_talk.h"
#include "session/frame/use/sleep_night.h"
#include "session/frame/use/use_seams.h"
#include "session/frame/use/use_target.h"
#include "session/frame/use/vehicle_keys.h"
#include "session/frame/world_objects/menhir_frame.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/play/use/weather_seams.h"

namespace {

bool PressOpen(const GameSession& session)
{
    return session.hand.input.placePressed && !session.hand.input.useTaken;
}

void TakePress(GameSession& session) { session.hand.input.useTaken = true; }

const game::FurniturePiece* HeldFurniture(const GameSession& session)
{
    // Null also for an empty stack or a missing catalogue, so callers need only test the pointer.
    const game::ItemStack& stack = SelectedStack(session);
    if (session.app.furniture == nullptr || stack.count == 0) return nullptr;
    return game::FindPieceByItem(*session.app.furniture, stack.item);
}

FarmingWorld FarmingWorldOf(GameSession& session)
{
    // Dereferences the world, so it may be called only while one is loaded; RunUseChainWithInput
    // returns early otherwise.
    return FarmingWorld{*session.world.world,       session.app.farming, session.character.hero.inventory,
                        session.panels.hudMessages, session.hand,        session.lanSession,
                        session.farming.sessionRandom};
}

// The held item's links: the hoe, seeds, flint, then furniture.
void RunItemLinks(GameSession& session, const LookTarget& look, std::int64_t now)
{
    const game::ItemDefinition* item = HeldItem(session);
    if (item == nullptr) return;
    FarmingWorld farm = FarmingWorldOf(session);
    // In each branch the press is spent before the action runs, so it stays spent whatever the
    // action achieves. An item out of reach falls through to the next test; furniture asks for no
    // reach here, since its place comes from the preview.
    if (item->till != 0 && look.inReach) {
        TakePress(session);
        TillWithHoe(farm, *item, look.hit);
    } else if (!item->plants.empty() && look.inReach) {
        TakePress(session);
        PlantSeeds(farm, *item, look.hit, now);
    } else if (item->id == "flint" && look.inReach) {
        TakePress(session);
        LightWithFlint(farm, session.upkeep.fire, look.hit);
    } else if (session.farming.preview.heldFurniture != nullptr) {
        TakePress(session);
        PlaceHeldFurniture(session);
    }
}

// How far from the camera along the view ray lies the target the use key would use; past
// any ray when there is none, as for a seated player, whom it does not serve.
float UsableTargetAlong(const GameSession& session, const HandAim& aim, const LookTarget& look)
{
    if (session.use.seatedOnFurniture || UseVerbOf(look).empty()) return std::numeric_limits<float>::infinity();
    // look.along starts at the aim's origin, while villagers are measured from the camera, so the
    // origin's offset along the ray is added. With the origin 4 blocks ahead of the camera and a
    // chest 2.5 beyond it, the result is 6.5.
    return look.along + Dot(aim.origin - session.player.camera.position, aim.direction);
}

// The villager and the piece share the view ray: whichever the crosshair meets first
// takes the press, so a guide standing behind a counter leaves the counter its trade.
void RunLinks(GameSession& session, const UseChainInput& input, const HandAim& aim, const LookTarget& look)
{
    UseWorld use = UseWorldOf(session);
    // Called even without an open press, because this link also keeps a running conversation
    // going.
    if (TalkToVillagers(session, PressOpen(session), UsableTargetAlong(session, aim, look))) TakePress(session);
    // The result can be dropped: RunGettingUp marks the press as taken itself. It comes before the
    // links that test seatedOnFurniture, so they see the state after rising, and before the death
    // check, since death also ends the seat.
    RunGettingUp(use, input.getUp);
    if (PressOpen(session) && BrowseOtherPlayersStall(session)) TakePress(session);
    if (PressOpen(session) && !session.use.seatedOnFurniture && SetHeldVehicleDown(session)) TakePress(session);
    // From here on the links are for the living only.
    if (session.player.playerDead) return;
    if (PressOpen(session) && TryOpenSculptForge(session)) TakePress(session);
    if (PressOpen(session) && !session.use.seatedOnFurniture && UseLookTarget(use, look)) TakePress(session);
    // Last, so a usable target in view wins over the held item: a press on a chest with seeds in
    // hand goes to the chest first.
    if (PressOpen(session)) RunItemLinks(session, look, input.now);
}

}  // namespace

UseWorld UseWorldOf(GameSession& session)
{
    UseWorld use{session.use,
                    session.world,
                    session.player,
                    session.hand,
                    session.character,
                    session.panels.hudMessages,
                    session.lanSession,
                    session.pet,
                    session.rules,
                    session.loot,
                    session.dungeons.dungeonMarks,
                    session.items,
                    session.panels.pauseMenuOpen,
                    GraveWorldOf(session),
                    DarkVelkRecordsOf(session),
                    &session.menus.dialog,
                    std::nullopt,
                    session.network.shared};
    // These two are built from the whole session and filled in after the other members.
    use.uniques.emplace(UniqueWorldOf(session));
    use.menhirs.emplace(MenhirWorldOf(session));
    return use;
}

void RunUseChain(GameSession& session)
{
    UseChainInput input;
    input.now = static_cast<std::int64_t>(std::time(nullptr));
    if (session.window != nullptr && session.settings != nullptr) {
        const StepInput moves = ReadStepInput(*session.window, *session.settings);
        // Opposite keys that cancel to zero do not count as movement, so they leave a seated
        // player seated.
        input.getUp.moveHeld = moves.forward != 0.0f || moves.sideways != 0.0f || moves.jumpHeld;
        // An open conversation answers its own letters (back, topics) in this frame's link.
        if (!IsConversationOpen(session.guide)) {
            input.rotatePressed = ActionPressed(session.settings, *session.window, "rotate");
            input.dropPressed = ActionPressed(session.settings, *session.window, "drop_item");
        }
    }
    // Without a window or settings the input keeps its defaults and only the time is set; the
    // chain still runs.
    RunUseChainWithInput(session, input);
}

void RunUseChainWithInput(GameSession& session, const UseChainInput& input)
{
    if (!session.world.world) return;
    const bool playInput = PlayInputActive(session);
    const bool alive = !session.player.playerDead;
    // A drop first, so the hand's furniture is looked up from what stays in it.
    if (input.dropPressed) DropHeldItem(session);
    FurniturePreview& preview = session.farming.preview;
    preview.heldFurniture = HeldFurniture(session);
    if (input.rotatePressed && playInput && preview.heldFurniture != nullptr) {
        // Quarter turns that wrap: 0, 1, 2, 3, then (3 + 1) % 4 is 0 again.
        preview.furnitureRotation = static_cast<std::uint8_t>((preview.furnitureRotation + 1) % 4);
    }
    const HandAim aim = AimOf(session);
    // Cleared each frame, so a valid spot from an earlier frame cannot survive when the update
    // below is skipped.
    preview.placementValid = false;
    if (preview.heldFurniture != nullptr && playInput && alive && !session.use.seatedOnFurniture) {
        UpdateFurniturePreview(preview, *session.world.world, aim, SelectedStack(session).item,
                               session.player.playerBody);
    }

    const LookTarget look = FindLookTarget(*session.world.world, session.app.furniture, aim);
    // Verb and aimed piece are cleared first and set again only for a living, standing player
    // without furniture in hand; otherwise last frame's hint would stay.
    session.use.useVerb.clear();
    session.use.aimedPiece.reset();
    if (playInput && alive && !session.use.seatedOnFurniture && preview.heldFurniture == nullptr) {
        session.use.useVerb = UseVerbOf(look);
        if (look.kind == LookKind::kPiece) session.use.aimedPiece = Vector3i{look.piece->x, look.piece->y, look.piece->z};
    }
    // The links get the aim and target found above, so the press acts on the same target the verb
    // was taken from.
    RunLinks(session, input, aim, look);

    const auto frameSeconds = static_cast<float>(session.timing.frameDt);
    const auto simSeconds = static_cast<float>(session.timing.simDt);
    UseWorld use = UseWorldOf(session);
    // After the links, so a player who lay down in this frame is already in bed here. The sleep
    // fade runs on frame time, while food and crops below run on simulation time.
    RunSleepThroughNight(use, CountSleepers(session.lanSession), frameSeconds);
    if (RunFoodEffectEnd(session.farming, simSeconds)) {
        // The equipment is refreshed only in the frame the effect ends, before the player is told.
        RefreshEquipment(session);
        TellFoodEffectEnded(session.farming, session.items, session.panels.hudMessages);
    }
    RunCropGrowth(session.farming, session.world.world.get(), session.app.farming,
                  WeatherPrecipitation(session.world.sky), simSeconds, input.now);
}
