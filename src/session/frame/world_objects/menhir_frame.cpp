/*
 * Runs the travel menhirs once per frame on two bundles built afresh from the session, the menhir
 * world and the traveller. Requests, the sweep and updates come first, then the menu with this
 * frame's input, then the travel itself, which may yield a landing that moves the player. The
 * menu's state lives in the session and links the parts: input is read only while it is open, and
 * drawing it closed clears its rows.
 */
#include "session/frame/world_objects/menhir_frame.h"

#include <ctime>

#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/frame/game_session.h"
#include "session/frame/opening/stand_spots.h"
#include "session/frame/use/teleport_player.h"
#include "session/play/world_objects/travel_costs.h"
#include "session/play/world_objects/travel_effects.h"
#include "session/view/panels/travel_menu_panel.h"
#include "world/world.h"

namespace {

// Windows virtual-key codes of the menu's keys.
constexpr std::uint32_t kVkUp = 38;
constexpr std::uint32_t kVkDown = 40;
constexpr std::uint32_t kVkPublic = 'P';

// With no window or a closed menu the input stays at its defaults and no key press is taken, so
// the presses are left for others.
TravelMenuInput ReadTravelMenuInput(GameSession& session)
{
    TravelMenuInput input;
    if (session.window == nullptr || !session.menhirs.menu.open) return input;
    platform::AppWindow& window = *session.window;
    input.up = window.TakeKeyPress(kVkUp);
    input.down = window.TakeKeyPress(kVkDown);
    input.confirm = window.TakeKeyPress(platform::kVkEnter);
    input.rename = window.TakeKeyPress(kTravelMenuRenameKey);
    input.switchPublic = window.TakeKeyPress(kVkPublic);
    input.mouseX = platform::UiMouseX(window);
    input.mouseY = platform::UiMouseY(window);
    TravelMenu& menu = session.menhirs.menu;
    // Compared with the position kept from the last read and then stored, so a resting mouse does
    // not count as moved.
    input.mouseMoved = input.mouseX != menu.mouseX || input.mouseY != menu.mouseY;
    menu.mouseX = input.mouseX;
    menu.mouseY = input.mouseY;
    input.click = window.TakeLeftClick();
    // The press that chose a row is the menu's: held on after the menu closes, it must not
    // strike the menhir the hero faces.
    if (input.click) window.LatchLeftButton();
    return input;
}

void Land(GameSession& session, MenhirWorld& world, const Traveller& traveller, const TravelLanding& landing)
{
    const Vector3i& at = landing.destination;
    // Centre of the cell at its floor: (10, 64, -3) becomes (10.5, 64, -2.5).
    TeleportPlayer(session, {static_cast<float>(at.x) + 0.5f, static_cast<float>(at.y), static_cast<float>(at.z) + 0.5f},
                   false);
    // With a menhir standing in that cell the hero is moved again, to a free spot around it, and
    // stopped.
    if (landing.menhirThere && session.world.world != nullptr) {
        session.player.playerBody.position = FindStandSpotAround(*session.world.world, at, landing.facing);
        session.player.playerBody.velocity = Vector3();
        // The previous position moves along, so nothing that compares two steps sees a leap.
        session.player.previousStepPosition = session.player.playerBody.position;
    }
    // Comes last, when the hero already stands at his final place.
    FinishTravel(world, traveller, landing);
}

}  // namespace

MenhirWorld MenhirWorldOf(GameSession& session)
{
    const std::uint16_t item =
        session.items != nullptr ? session.items->FindByName("travel_menhir") : kNoFurnitureItem;
    // Static, so the fallback outlives the bundle returned from here.
    static const game::XpRules kDefaultXp;
    return MenhirWorld{session.world.menhirs,
                       session.menhirs,
                       session.lanSession,
                       session.panels.hudMessages,
                       session.menus.naming,
                       session.character.playerName,
                       session.character.hero,
                       session.character.state.experienceCurve,
                       session.app.xpRules != nullptr ? *session.app.xpRules : kDefaultXp,
                       session.rules.travel,
                       session.world.world.get(),
                       item,
                       session.window,
                       &session.upkeep.sounds};
}

Traveller TravellerOf(GameSession& session)
{
    // Wall-clock seconds, the same clock the menu measures the rest with; the species stay empty
    // until models are loaded.
    Traveller traveller{session.player, session.world.creatureWorld.get(), {},
                        static_cast<std::int64_t>(std::time(nullptr))};
    if (session.app.models != nullptr) traveller.species = Species(*session.app.models);
    return traveller;
}

bool CloseTravelMenu(TravelMenu& menu)
{
    const bool wasOpen = menu.open;
    menu.open = false;
    return wasOpen;
}

void RunSessionMenhirs(GameSession& session)
{
    MenhirWorld world = MenhirWorldOf(session);
    const Traveller traveller = TravellerOf(session);
    const auto dt = static_cast<float>(session.timing.frameDt);
    HandleMenhirRequests(world);
    SweepMissingMenhirs(world, dt);
    HandleMenhirUpdates(world);
    HandleTravelEffects(world);
    // The input is read only now, after the updates above, so a choice is made on this frame's
    // menhirs.
    RunTravelMenu(world, traveller, ReadTravelMenuInput(session));
    // Empty on frames in which no travel arrives.
    if (const std::optional<TravelLanding> landing = UpdateTravel(world, traveller, dt))
        Land(session, world, traveller, *landing);
    UpdateTravelEffects(session.menhirs.effects, dt);
}

void DrawSessionTravelMenu(GameSession& session, UiBatch& batch, float width, float height)
{
    if (!session.menhirs.menu.open) {
        // Row areas from the last drawing would otherwise outlive the menu they belonged to.
        session.menhirs.menu.rowRects.clear();
        return;
    }
    const MenhirWorld world = MenhirWorldOf(session);
    // Counted from the hero's last travel, so the menu can show the rest still due.
    const std::int64_t rest = TravelRestRemaining(session.character.hero.lastTravel, session.rules.travel,
                                                  static_cast<std::int64_t>(std::time(nullptr)));
    DrawTravelMenu(batch, width, height, session.menhirs.menu,
                   {world.list, world.hero, session.character.hero.level, session.character.hero.xp, world.xp, rest});
}
