/*
 * Runs the roll, the flask, the parry window and the lock-on of the hard challenge, once a frame.
 * RunSessionDarkVelk turns the window's keys into a DarkVelkKeys, and RunDarkVelkMoves does the
 * rest from that alone, without touching the window. What lasts between frames sits in
 * session.darkVelk, session.hits and the player's step state. The roll and flask clocks count up
 * from 0 at the start of a move, so a clock at or past the move's length means that the move is
 * over.
 */
#include "session/frame/darkvelk/darkvelk_moves.h"

#include <algorithm>
#include <cmath>

#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "platform/app_window.h"
#include "rules/difficulty.h"
#include "saves/key_bindings.h"
#include "session/frame/darkvelk/darkvelk_lock.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/play_input.h"
#include "session/frame/use/use_seams.h"

namespace {

// Clocks at or above this stop growing, so one that is never restarted keeps reading as long
// finished.
constexpr float kClockCap = 1e8f;
// The keys give each axis -1, 0 or 1, so the length is 0, 1 or about 1.41, and anything below this
// means no direction.
constexpr float kNoDirection = 0.1f;

void Grow(float& clock, float seconds)
{
    if (clock < kClockCap) clock += seconds;
}

const char* RollName(float forward, float sideways, float length)
{
    if (length < kNoDirection) return "atrás";
    // On an exact diagonal the two are equal, so the roll is named after its forward or backward
    // part.
    if (std::fabs(forward) < std::fabs(sideways)) return "de lado";
    return forward > 0.0f ? "adelante" : "atrás";
}

// A roll needs the last roll and the last drink finished and the full stamina cost at hand. A
// short time off the ground, below kRollAirLimit, still allows it, but flying or riding a pet does
// not.
bool MayRoll(const GameSession& session)
{
    const PlayerStepState& step = session.player.step;
    return step.rollElapsed >= kRollSeconds && session.darkVelk.airTime < kRollAirLimit &&
           step.flaskElapsed >= kFlaskDrinkSeconds && !session.player.playerBody.flying &&
           RiddenPetName(session).empty() && step.stamina.stamina >= kRollStamina;
}

void StartRoll(GameSession& session, const DarkVelkKeys& keys)
{
    PlayerStepState& step = session.player.step;
    const float length = std::sqrt(keys.forward * keys.forward + keys.sideways * keys.sideways);
    // With no direction held the roll goes straight back.
    if (length < kNoDirection) {
        step.rollDirectionZ = -1.0f;
        step.rollDirectionX = 0.0f;
    } else {
        // Dividing by the length keeps a diagonal roll as long as a straight one: forward and
        // right together give about 0.71 on each axis.
        step.rollDirectionZ = keys.forward / length;
        step.rollDirectionX = keys.sideways / length;
    }
    // The roll's world heading, taken from the camera as it stands at the start: right adds a
    // quarter turn to the yaw, back adds half a turn.
    session.darkVelk.rollYaw = session.player.camera.yaw + std::atan2(step.rollDirectionX, step.rollDirectionZ);
    step.rollElapsed = 0.0f;
    step.stamina.stamina = std::max(0.0f, step.stamina.stamina - kRollStamina);
    LogPrintf("Dark Velk: voltereta (%s)", RollName(keys.forward, keys.sideways, length));
}

// The roll goes off when a short hold of sprint is let go.
void RunRollTap(GameSession& session, const DarkVelkKeys& keys, float frameSeconds)
{
    SessionDarkVelk& moves = session.darkVelk;
    if (keys.sprintHeld) {
        // A negative timer means that sprint is not held. Lifting it to 0 first makes the first
        // frame of a hold count from zero and not from -1.
        moves.rollTapTimer = std::max(moves.rollTapTimer, 0.0f) + frameSeconds;
        return;
    }
    if (moves.rollTapTimer < 0.0f) return;
    const bool tapped = moves.rollTapTimer < kRollTapSeconds;
    // Reset before the roll is judged, so a tap that MayRoll refuses is spent and does not go off
    // later.
    moves.rollTapTimer = -1.0f;
    if (tapped && MayRoll(session)) StartRoll(session, keys);
}

// Swaps the flask for an empty one and starts the drink. The health comes later, from
// RunFlaskHeal, when the clock set here reaches kFlaskHealAt.
void DrinkFlask(GameSession& session)
{
    game::Inventory& inventory = session.character.hero.inventory;
    const std::uint32_t slot = std::min(inventory.selectedSlot, game::kHotbarSlots - 1);
    if (!inventory.TakeFromSelectedSlot(1)) return;
    const std::uint16_t empty = session.items->FindByName(kEmptyFlaskItem);
    if (empty != game::kNoItem) {
        game::ItemStack emptied;
        emptied.item = empty;
        emptied.count = 1;
        // If that was the last flask of the stack, the empty one takes its slot. Otherwise it goes
        // wherever it fits, and with no room the player gets only the message.
        if (inventory.slots[slot].IsEmpty()) {
            inventory.slots[slot] = emptied;
        } else if (inventory.AddStack(emptied, *session.items) != 0) {
            PushHudMessage(session.panels.hudMessages, TranslateString(kNoRoomForEmptyFlask));
        }
    }
    session.player.step.flaskElapsed = 0.0f;
    // Cleared together with the clock: the two arm exactly one heal for this drink.
    session.darkVelk.flaskHealed = false;
    LogPrintf("Dark Velk: bebe un frasco de savia");
}

// A press of use drinks the flask in the hand, or opens the parry window with anything else.
void RunUseKey(GameSession& session, const DarkVelkKeys& keys, float frameSeconds)
{
    SessionDarkVelk& moves = session.darkVelk;
    SessionHits& hits = session.hits;
    // Only the frame in which the key goes down counts, so holding use neither drinks again nor
    // keeps the parry window open.
    if (keys.useHeld && !moves.useWasHeld) {
        if (UseDrinksHeldFlask(session)) {
            const PlayerStepState& step = session.player.step;
            // A press during a drink or a roll is ignored, and it does not open the parry window
            // either, as the flask is still in the hand.
            if (step.flaskElapsed >= kFlaskDrinkSeconds && step.rollElapsed >= kRollSeconds)
                DrinkFlask(session);
        } else {
            hits.parryWindow = kParryWindowSeconds;
        }
    }
    moves.useWasHeld = keys.useHeld;
    hits.parryWindow = std::max(0.0f, hits.parryWindow - frameSeconds);
    Grow(hits.parryClock, frameSeconds);
    Grow(moves.attackClock, frameSeconds);
}

void RunFlaskHeal(GameSession& session, float frameSeconds)
{
    float& elapsed = session.player.step.flaskElapsed;
    Grow(elapsed, frameSeconds);
    if (elapsed < kFlaskHealAt || session.darkVelk.flaskHealed) return;
    // Set before the check for death, so a player who is dead at this moment loses the heal and
    // does not get it after reviving.
    session.darkVelk.flaskHealed = true;
    game::CombatStats& combat = session.player.playerCombat;
    if (session.player.playerDead || !(combat.health > 0.0f)) return;
    combat.health = std::min(combat.maxHealth, combat.health + combat.maxHealth * kFlaskHealShare);
}

void GiveStarterFlasks(GameSession& session)
{
    SessionDarkVelk& moves = session.darkVelk;
    // The flag is left alone while there is no item registry, so the check is tried again on a
    // later frame.
    if (moves.starterFlasksChecked || session.items == nullptr) return;
    moves.starterFlasksChecked = true;
    const std::uint16_t flask = session.items->FindByName(kFlaskItem);
    if (flask == game::kNoItem) return;
    const std::uint16_t empty = session.items->FindByName(kEmptyFlaskItem);
    game::Inventory& inventory = session.character.hero.inventory;
    // Empty flasks count as well, so a player who has drunk them all is not given a second set.
    if (inventory.CountPlain(flask) > 0 || (empty != game::kNoItem && inventory.CountPlain(empty) > 0)) return;
    game::ItemStack flasks;
    flasks.item = flask;
    flasks.count = kStarterFlasks;
    inventory.AddStack(flasks, *session.items);
    PushHudMessage(session.panels.hudMessages, TranslateString(kStarterFlasksText));
}

}  // namespace

bool UseDrinksHeldFlask(const GameSession& session)
{
    if (session.rules.challenge.challenge != game::kHardChallenge || session.items == nullptr) return false;
    const std::uint16_t flask = session.items->FindByName(kFlaskItem);
    const game::Inventory& inventory = session.character.hero.inventory;
    const game::ItemStack& held = inventory.slots[std::min(inventory.selectedSlot, game::kHotbarSlots - 1)];
    return flask != game::kNoItem && !held.IsEmpty() && held.item == flask;
}

void RunDarkVelkMoves(GameSession& session, const DarkVelkKeys& keys, float frameSeconds)
{
    SessionDarkVelk& moves = session.darkVelk;
    // Dropping the tap timer here keeps a sprint hold from before a panel or a death from ending
    // in a roll afterwards. The lock is let go too.
    if (session.rules.challenge.challenge != game::kHardChallenge || session.player.playerDead || keys.panelOpen) {
        moves.rollTapTimer = -1.0f;
        moves.lockTarget = 0;
        return;
    }
    const PhysicsBody& body = session.player.playerBody;
    moves.airTime = body.onGround != 0 ? 0.0f : moves.airTime + frameSeconds;
    RunRollTap(session, keys, frameSeconds);
    RunUseKey(session, keys, frameSeconds);
    // The walk back to the echo is the death room's, called after the steps.
    RunFlaskHeal(session, frameSeconds);
    GiveStarterFlasks(session);
    // Toggled before tracking, so a new target starts to turn the camera in this same frame and a
    // released one no longer does.
    if (keys.lockPressed) ToggleLockOn(session);
    if (moves.lockTarget != 0) TrackLockTarget(session, frameSeconds);
}

void RunSessionDarkVelk(GameSession& session)
{
    if (session.window == nullptr || session.settings == nullptr) return;
    const platform::AppWindow& window = *session.window;
    const auto held = [&](const char* action) {
        const std::uint8_t code = BoundKey(session.settings, action);
        // A code of 0 means that the action has no key, and it reads as not held.
        return code != 0 && window.IsKeyDown(code);
    };
    DarkVelkKeys keys;
    // Opposite keys cancel out to 0, which the roll then treats as no direction.
    keys.forward = (held("move_forward") ? 1.0f : 0.0f) - (held("move_back") ? 1.0f : 0.0f);
    keys.sideways = (held("move_right") ? 1.0f : 0.0f) - (held("move_left") ? 1.0f : 0.0f);
    keys.sprintHeld = held("sprint");
    keys.useHeld = held("use_item");
    keys.panelOpen = IsPanelOpen(session);
    const bool darkVelk = session.rules.challenge.challenge == game::kHardChallenge;
    // The key press is taken only where it means something, so other rooms may use it.
    keys.lockPressed = darkVelk && !keys.panelOpen && session.window->TakeKeyPress(BoundKey(session.settings, "lock_on"));
    RunDarkVelkMoves(session, keys, static_cast<float>(session.timing.frameDt));
}
