/*
 * Turns one frame's keys into rolls, flask drinks, parry windows and lock changes. Rolls and
 * drinks work through elapsed times: an action sets its own to zero, and the next one must wait
 * until a set duration has passed. The roll's time is started and read here but not advanced. The
 * order in RunDarkVelkMoves counts: a roll started in this frame already blocks the flask, and a
 * target picked in this frame is tracked at once.
 */
#include "session/play/darkvelk/darkvelk_moves.h"

#include <algorithm>
#include <cmath>

#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "rules/difficulty.h"
#include "session/state/darkvelk/darkvelk_state.h"
#include "session/state/hits/hit_state.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"

namespace {

// Clocks stop growing here, so one that is never reset stays a finite number.
constexpr float kClockCap = 1e8f;
constexpr float kNoDirection = 0.1f;

void Grow(float& clock, float seconds)
{
    if (clock < kClockCap) clock += seconds;
}

// Words for the log line only. No direction reads as backwards because StartRoll rolls backwards
// then; equal forward and sideways parts count as forward or back.
const char* RollName(float forward, float sideways, float length)
{
    if (length < kNoDirection) return "atrás";
    if (std::fabs(forward) < std::fabs(sideways)) return "de lado";
    return forward > 0.0f ? "adelante" : "atrás";
}

// The air limit still allows a roll within 0.2 seconds of leaving the ground. A drink under way
// blocks the roll, just as RunUseKey lets a roll block the drink.
bool MayRoll(const DarkVelkRecords& records)
{
    const PlayerStepState& step = records.player.step;
    return step.rollElapsed >= kRollSeconds && records.moves.airTime < kRollAirLimit &&
           step.flaskElapsed >= kFlaskDrinkSeconds && !records.player.playerBody.flying && !records.ridingPet &&
           step.stamina.stamina >= kRollStamina;
}

void StartRoll(const DarkVelkRecords& records, const DarkVelkKeys& keys)
{
    PlayerStepState& step = records.player.step;
    const float length = std::sqrt(keys.forward * keys.forward + keys.sideways * keys.sideways);
    if (length < kNoDirection) {
        step.rollDirectionZ = -1.0f;
        step.rollDirectionX = 0.0f;
    } else {
        // Dividing by the length gives a direction of length one: forward and right together
        // become about 0.71 each.
        step.rollDirectionZ = keys.forward / length;
        step.rollDirectionX = keys.sideways / length;
    }
    // The camera's yaw plus the angle of the keys: right adds a quarter turn, backwards a half
    // turn. It is stored once, so turning the camera later does not change it.
    records.moves.rollYaw = records.player.camera.yaw + std::atan2(step.rollDirectionX, step.rollDirectionZ);
    step.rollElapsed = 0.0f;
    step.stamina.stamina = std::max(0.0f, step.stamina.stamina - kRollStamina);
    LogPrintf("Dark Velk: voltereta (%s)", RollName(keys.forward, keys.sideways, length));
}

// The roll goes off when a short hold of sprint is let go.
void RunRollTap(const DarkVelkRecords& records, const DarkVelkKeys& keys, float frameSeconds)
{
    SessionDarkVelk& moves = records.moves;
    if (keys.sprintHeld) {
        // The timer rests at -1 between holds. Raising it to 0 first makes a new hold count from
        // its first frame instead of starting a second behind.
        moves.rollTapTimer = std::max(moves.rollTapTimer, 0.0f) + frameSeconds;
        return;
    }
    if (moves.rollTapTimer < 0.0f) return;
    const bool tapped = moves.rollTapTimer < kRollTapSeconds;
    // Cleared before the roll is tried, so a tap that MayRoll refuses is dropped and not kept for
    // later.
    moves.rollTapTimer = -1.0f;
    if (tapped && MayRoll(records)) StartRoll(records, keys);
}

// Needs a non-null item registry; UseDrinksHeldFlask, asked before the call, has already ruled out
// null.
void DrinkFlask(const DarkVelkRecords& records)
{
    game::Inventory& inventory = records.inventory;
    // The same clamp as in UseDrinksHeldFlask, noted before the take so that the emptied flask can
    // go back to the same slot.
    const std::uint32_t slot = std::min(inventory.selectedSlot, game::kHotbarSlots - 1);
    if (!inventory.TakeFromSelectedSlot(1)) return;
    const std::uint16_t empty = records.items->FindByName(kEmptyFlaskItem);
    if (empty != game::kNoItem) {
        game::ItemStack emptied;
        emptied.item = empty;
        emptied.count = 1;
        // The slot is free only when the last flask was drunk. With three in the hand two remain,
        // and AddStack has to find another place for the empty one; a result other than 0 means it
        // did not fit.
        if (inventory.slots[slot].IsEmpty()) {
            inventory.slots[slot] = emptied;
        } else if (inventory.AddStack(emptied, *records.items) != 0) {
            PushHudMessage(records.messages, TranslateString(kNoRoomForEmptyFlask));
        }
    }
    records.player.step.flaskElapsed = 0.0f;
    records.moves.flaskHealed = false;
    LogPrintf("Dark Velk: bebe un frasco de savia");
}

// A press of use drinks the flask in the hand, or opens the parry window with anything else.
void RunUseKey(const DarkVelkRecords& records, const DarkVelkKeys& keys, float frameSeconds)
{
    SessionDarkVelk& moves = records.moves;
    SessionHits& hits = records.hits;
    // Only the change from released to held counts, so holding the key neither drinks again nor
    // renews the parry window.
    if (keys.useHeld && !moves.useWasHeld) {
        // A flask in the hand claims the press even while a drink or roll is still running, so no
        // parry window opens then.
        if (UseDrinksHeldFlask(records.challenge, records.inventory, records.items)) {
            const PlayerStepState& step = records.player.step;
            if (step.flaskElapsed >= kFlaskDrinkSeconds && step.rollElapsed >= kRollSeconds)
                DrinkFlask(records);
        } else {
            hits.parryWindow = kParryWindowSeconds;
        }
    }
    moves.useWasHeld = keys.useHeld;
    hits.parryWindow = std::max(0.0f, hits.parryWindow - frameSeconds);
    Grow(hits.parryClock, frameSeconds);
    Grow(moves.attackClock, frameSeconds);
}

void RunFlaskHeal(const DarkVelkRecords& records, float frameSeconds)
{
    float& elapsed = records.player.step.flaskElapsed;
    Grow(elapsed, frameSeconds);
    // The heal comes 0.6 seconds into the drink, and the flag that DrinkFlask clears limits it to
    // once per flask.
    if (elapsed < kFlaskHealAt || records.moves.flaskHealed) return;
    // Set before the health check, so a heal that falls due at zero health is used up and not
    // given later.
    records.moves.flaskHealed = true;
    game::CombatStats& combat = records.player.playerCombat;
    if (records.player.playerDead || !(combat.health > 0.0f)) return;
    // With a maximum of 100, health 50 rises to 90 and health 70 stops at 100.
    combat.health = std::min(combat.maxHealth, combat.health + combat.maxHealth * kFlaskHealShare);
}

void GiveStarterFlasks(const DarkVelkRecords& records)
{
    SessionDarkVelk& moves = records.moves;
    // A missing registry leaves the flag unset, so the check is tried again in a later frame.
    if (moves.starterFlasksChecked || records.items == nullptr) return;
    moves.starterFlasksChecked = true;
    const std::uint16_t flask = records.items->FindByName(kFlaskItem);
    if (flask == game::kNoItem) return;
    const std::uint16_t empty = records.items->FindByName(kEmptyFlaskItem);
    game::Inventory& inventory = records.inventory;
    // Empty flasks count as well, so a hero who has drunk them all gets no second gift.
    if (inventory.CountPlain(flask) > 0 || (empty != game::kNoItem && inventory.CountPlain(empty) > 0)) return;
    game::ItemStack flasks;
    flasks.item = flask;
    flasks.count = kStarterFlasks;
    inventory.AddStack(flasks, *records.items);
    PushHudMessage(records.messages, TranslateString(kStarterFlasksText));
}

}  // namespace

bool UseDrinksHeldFlask(std::uint8_t challenge, const game::Inventory& inventory, const game::ItemRegistry* items)
{
    if (challenge != game::kHardChallenge || items == nullptr) return false;
    const std::uint16_t flask = items->FindByName(kFlaskItem);
    const game::ItemStack& held = inventory.slots[std::min(inventory.selectedSlot, game::kHotbarSlots - 1)];
    return flask != game::kNoItem && !held.IsEmpty() && held.item == flask;
}

void RunDarkVelkMoves(const DarkVelkRecords& records, const DarkVelkKeys& keys, float frameSeconds)
{
    SessionDarkVelk& moves = records.moves;
    // Returning here also holds the clocks: a drink does not move toward its heal while a panel is
    // open. Resetting the tap timer keeps a sprint hold from before the panel from ending in a
    // roll.
    if (records.challenge != game::kHardChallenge || records.player.playerDead || keys.panelOpen) {
        moves.rollTapTimer = -1.0f;
        moves.lockTarget = 0;
        return;
    }
    const PhysicsBody& body = records.player.playerBody;
    // Updated before RunRollTap, because MayRoll reads it.
    moves.airTime = body.onGround != 0 ? 0.0f : moves.airTime + frameSeconds;
    RunRollTap(records, keys, frameSeconds);
    RunUseKey(records, keys, frameSeconds);
    // The walk back to the echo is the death room's, called after the steps.
    RunFlaskHeal(records, frameSeconds);
    GiveStarterFlasks(records);
    if (keys.lockPressed) ToggleLockOn(moves, records.sight, records.player);
    if (moves.lockTarget != 0) TrackLockTarget(moves, records.sight.creatures, records.player, frameSeconds);
}
