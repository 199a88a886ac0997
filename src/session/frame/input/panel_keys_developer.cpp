/*
 * Runs test shortcuts on the live session: flight, clock, weather, race, gear, creatures, bosses
 * and hordes. RunDeveloperKeys checks its gate once, then tests each key on its own, so several
 * can act in one frame. The gear shortcuts write the hero's inventory first and call
 * RecomputeEquipment afterwards, while the boss and horde shortcuts keep their next turn in
 * SessionPanelKeys between presses. RunBranchWeaponCheck does not use that gate and works from a
 * timer instead.
 */
#include "session/frame/input/panel_keys_developer.h"

#include <array>
#include <cmath>
#include <string>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "rules/race_traits.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/play/commands/cheat_commands.h"
#include "session/play/creatures/boss_keys.h"
#include "session/play/companion/session_companion.h"
#include "session/play/creatures/creature_world_frame.h"
#include "session/play/creatures/species_line_up_frame.h"
#include "session/frame/game_session.h"
#include "session/play/input/action_queries.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/panel_keys.h"
#include "session/frame/input/panel_keys_seams.h"
#include "session/play/inventory/item_queries.h"
#include "session/play/progression/branch_weapons.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/player_refresh.h"
#include "session/frame/step/room_worlds.h"

namespace {

// Virtual-key codes asked of the window directly, so these shortcuts do not go through the action
// bindings as the named ones do.
constexpr std::uint8_t kVkF3 = 114;
constexpr std::uint8_t kVkF6 = 117;
constexpr std::uint8_t kVkF7 = 118;
constexpr std::uint8_t kVkF8 = 119;
constexpr std::uint8_t kVkF9 = 120;

constexpr float kWeatherNoticeSeconds = 2.5f;
constexpr float kRaceNoticeSeconds = 3.5f;
constexpr float kCompanionStatusSeconds = 4.0f;
constexpr float kDragonStatusSeconds = 4.0f;
constexpr float kDeveloperStatusSeconds = 3.5f;
// kDragonSetText spells out this level as +15, so the two must change together.
constexpr std::uint8_t kDragonLevel = 15;

// One item by its registry name and the equipment position that EquipNamedItem is given for it.
struct DeveloperPiece {
    const char* item;
    std::uint32_t position;
};
constexpr std::array<DeveloperPiece, 5> kDragonSet = {{
    {"dragon_helmet", 0},
    {"dragon_chest", 1},
    {"dragon_boots", 3},
    {"archangel_wings", 7},
    {"dragon_shield", 8},
}};

// Replaces whatever status line was showing, along with its remaining time.
void ShowStatus(GameSession& session, std::string text, float seconds)
{
    session.panels.statusText = std::move(text);
    session.panels.statusTimer = seconds;
}

// Takes the race after the hero's current one in table order and returns to the first after the
// last. Does nothing without a table or with an empty one.
void ChangeRace(GameSession& session)
{
    const game::RaceTable* races = session.app.races;
    if (races == nullptr || races->races.empty())
        return;
    std::string& race = session.character.hero.race;
    // Stays 0 when the hero's race is not in the table, so an unknown race becomes the first one.
    std::size_t next = 0;
    for (std::size_t i = 0; i < races->races.size(); ++i) {
        // With 3 races, index 2 gives (2 + 1) % 3 = 0. The check for an empty table above keeps
        // the divisor from being zero.
        if (races->races[i].id == race)
            next = (i + 1) % races->races.size();
    }
    race = races->races[next].id;
    // Must follow the write to the hero's race, so that the refresh works from the new one.
    RefreshEvolvedModel(ProgressionOf(session));
    session.hud.raceNoticeTimer = kRaceNoticeSeconds;
}

void WakeCompanion(GameSession& session)
{
    const float yaw = session.player.camera.yaw;
    Vector3 point = session.player.playerBody.position;
    // Yaw 0 points along +z, so the companion wakes 3.5 blocks that way; the height stays the
    // player's.
    point.x += std::sin(yaw) * kCompanionAheadBlocks;
    point.z += std::cos(yaw) * kCompanionAheadBlocks;
    WakeSessionCompanion(session.creatures.companion, session.app.models, point);
    ShowStatus(session, kCompanionAwakeText, kCompanionStatusSeconds);
}

// The hand and every worn piece move one step along the cycle, and so does the level from
// which the worn gear glints.
void CycleUpgrades(GameSession& session)
{
    // The glint level runs through its own cycle and moves even when nothing is held or worn.
    session.player.gearGlowLevel = NextDeveloperUpgradeLevel(session.player.gearGlowLevel);
    game::Inventory& inventory = session.character.hero.inventory;
    // Stays -1 until a piece has been raised. Zero cannot serve as that mark, because 20 wraps to
    // a real level 0.
    std::int32_t reached = -1;
    game::ItemStack& hand = SelectedStack(session);
    if (!hand.IsEmpty()) {
        hand.level = NextDeveloperUpgradeLevel(hand.level);
        reached = hand.level;
    }
    for (game::ItemStack& piece : inventory.equipment) {
        if (piece.IsEmpty())
            continue;
        piece.level = NextDeveloperUpgradeLevel(piece.level);
        // The status names the hand's level, or the first worn piece's when the hand is empty. A
        // hand going from 7 to 9 beside a chest going from 0 to 7 reports 9.
        reached = reached < 0 ? piece.level : reached;
    }
    // Nothing held or worn was raised, so there is nothing to recompute or report.
    if (reached < 0)
        return;
    RecomputeEquipment(ProgressionOf(session));
    ShowStatus(session, kUpgradeReachedText + std::to_string(reached), kDeveloperStatusSeconds);
}

void EquipDragonSet(GameSession& session)
{
    if (session.items != nullptr) {
        for (const DeveloperPiece& piece : kDragonSet)
            EquipNamedItem(session.character.hero.inventory, *session.items, piece.position, piece.item, kDragonLevel);
    }
    // One recompute after the whole set is enough, since it follows every change to the inventory.
    RecomputeEquipment(ProgressionOf(session));
    ShowStatus(session, kDragonSetText, kDragonStatusSeconds);
}

void RunBossKey(GameSession& session, bool shift)
{
    SessionPanelKeys& keys = session.panelKeys;
    // Shift clears through the same ClearHordes that the horde key uses, and leaves the boss turn
    // where it was.
    if (shift) {
        ClearHordes(session);
        PushHudMessage(session.panels.hudMessages, kBossesClearedText);
        return;
    }
    const std::int32_t bosses = BossEntryCount(session.world);
    if (bosses <= 0) {
        PushHudMessage(session.panels.hudMessages, kNoBossesText);
        return;
    }
    // The number of entries may have shrunk since the last press: turn 4 with 3 bosses becomes 1.
    // The return above rules out a division by zero.
    keys.nextBoss %= bosses;
    PushHudMessageIfAny(session.panels.hudMessages,
                        SpawnSessionBoss({session.world, session.app, session.player.playerBody.position,
                                          session.player.camera.yaw},
                                         keys.nextBoss));
    // The turn moves on whatever the spawn reported, so one entry cannot hold up the cycle: with 3
    // bosses it goes 0, 1, 2, 0.
    keys.nextBoss = (keys.nextBoss + 1) % bosses;
}

// Shift wins over Ctrl: with both held the hordes are cleared and none is thrown. Otherwise Ctrl
// asks for the level 300 size, and the turn wraps as in RunBossKey.
void RunHordeKey(GameSession& session, bool shift, bool ctrl)
{
    SessionPanelKeys& keys = session.panelKeys;
    if (shift) {
        ClearHordes(session);
        ShowStatus(session, kHordeClearedText, kDeveloperStatusSeconds);
        return;
    }
    const std::int32_t hordes = HordeEntryCount(session);
    if (hordes <= 0) {
        ShowStatus(session, kNoHordesText, kDeveloperStatusSeconds);
        return;
    }
    keys.nextHorde %= hordes;
    ShowStatus(session, SpawnHorde(session, keys.nextHorde, ctrl), kDeveloperStatusSeconds);
    keys.nextHorde = (keys.nextHorde + 1) % hordes;
}

}  // namespace

// All three must agree; devMode alone gives no keys in a world without cheats, nor to a client
// that joined another's game.
bool DeveloperKeysAllowed(bool devMode, bool worldCheats, bool joinedClient)
{
    return devMode && worldCheats && !joinedClient;
}

std::uint8_t NextDeveloperUpgradeLevel(std::uint8_t level)
{
    // Only exact steps match, so an odd level may go down: 8 becomes 7, just as 3 does. Level 0
    // also takes the default, which closes the cycle.
    switch (level) {
    case 7: return 9;
    case 9: return 11;
    case 11: return 13;
    case 13: return 15;
    case 15: return 20;
    case 20: return 0;
    default: return 7;
    }
}

void RunBranchWeaponCheck(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    if (session.server.config != nullptr)
        return;
    keys.evolutionCheckTimer -= static_cast<float>(session.timing.frameDt);
    if (keys.evolutionCheckTimer > 0.0f)
        return;
    // Restarts from the full interval and drops any overshoot, so a slow frame delays the next
    // check instead of causing two in a row.
    keys.evolutionCheckTimer = kBranchCheckSeconds;
    ApplyEvolutionBranch(ProgressionOf(session));
}

void RunDeveloperKeys(GameSession& session)
{
    // Missing settings count as developer mode off.
    const bool devMode = session.settings != nullptr && session.settings->devMode;
    // Tested before any key is read, so letters typed into a text entry cannot set off a shortcut.
    if (TextEntryOpen(session) ||
        !DeveloperKeysAllowed(devMode, session.world.info.cheats, session.flow.joinedAsClient))
        return;
    platform::AppWindow& window = *session.window;
    const auto pressed = [&](const char* action) { return ActionPressed(session.settings, window, action); };
    if (pressed("toggle_fly"))
        ToggleFlying(session.player.playerBody);
    if (pressed("advance_time"))
        session.world.clock.Advance(kAdvanceTimeHours);
    if (pressed("pause_time"))
        session.world.clock.TogglePause();
    if (pressed("weather")) {
        NextSessionWeatherMode(session);
        session.hud.weatherNoticeTimer = kWeatherNoticeSeconds;
    }
    // Read once and shared by the bestiary, boss and horde keys, where Shift selects the other
    // action.
    const bool shift = window.IsKeyDown(platform::kVkShift);
    // With Shift the bestiary key lines up the species already in the world for review.
    if (pressed("bestiary")) {
        if (shift)
            LineUpSessionSpecies(session.world, session.app.models, session.player.playerBody.position,
                                 session.player.camera.yaw);
        else
            BringSessionBestiary(session.world, session.app.models, session.player.playerBody.position);
    }
    if (pressed("change_race"))
        ChangeRace(session);
    if (window.TakeKeyPress(kVkF6))
        WakeCompanion(session);
    if (window.TakeKeyPress(kVkF7))
        CycleUpgrades(session);
    if (window.TakeKeyPress(kVkF8))
        EquipDragonSet(session);
    if (window.TakeKeyPress(kVkF3))
        RunBossKey(session, shift);
    if (window.TakeKeyPress(kVkF9))
        RunHordeKey(session, shift, window.IsKeyDown(platform::kVkControl));
}
