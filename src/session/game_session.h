/*
 * Holds the whole state of one play session in a single record, which section functions receive
 * complete or by its sub-records. The constructor ties it to an application context and a start
 * description, and takes the window, device, settings and item pointers from that context. The
 * remaining members start from their own defaults. The record has no behaviour of its own, so
 * control stays in the functions that work on it.
 */
#pragma once

#include <memory>

#include "net/lan_session.h"
#include "session/ambient/session_ambient.h"
#include "session/app_context.h"
#include "session/combat/session_combat.h"
#include "session/commands/session_commands_state.h"
#include "session/creatures/session_creatures.h"
#include "session/darkvelk/darkvelk_state.h"
#include "session/death/session_death.h"
#include "session/drawing/session_view.h"
#include "session/frame/frame_state.h"
#include "session/hud/hud_state.h"
#include "session/farming/session_farming.h"
#include "session/forces/force_state.h"
#include "session/forge/forge_state.h"
#include "session/fx/session_character_fx.h"
#include "session/hits/hit_state.h"
#include "session/input/hand_state.h"
#include "session/input/panel_keys_state.h"
#include "session/loot/session_loot.h"
#include "session/inventory/inventory_state.h"
#include "session/opening/session_character.h"
#include "session/opening/session_world.h"
#include "session/panels/end_of_frame_state.h"
#include "session/panels/session_menus.h"
#include "session/pet/session_pet.h"
#include "session/progression/progression_state.h"
#include "session/rules/session_rule_state.h"
#include "session/saving/saving_state.h"
#include "session/run_game.h"
#include "session/session_panels.h"
#include "session/session_server.h"
#include "session/spells/session_spells.h"
#include "session/tools/session_tools.h"
#include "session/trade/trade_records.h"
#include "session/uniques/session_uniques.h"
#include "session/upkeep/upkeep_state.h"
#include "session/use/session_use.h"
#include "session/weapons/weapon_state.h"

// Everything one session owns, grouped by concern. A section function takes the
// sub-records it needs; the members are declared in the order they are built, so
// they are destroyed in the reverse order: the network session first built and last
// gone, the world's lock released after the world, the lists and texts first.
struct GameSession {
    // The context's pointers are read once here, so a pointer replaced in the context later is not
    // seen through these four members.
    GameSession(AppContext& context, const GameStart& gameStart)
        : app(context), start(gameStart), window(context.window), device(context.device),
          settings(context.settings), items(context.items)
    {
    }
    // Declaring the copy operations deleted also stops implicit moves, so a session keeps one
    // address for its whole life and has to be passed by reference or pointer.
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    AppContext& app;
    // Held by reference: the start description and the context must both outlive the session, so a
    // temporary must not be passed for either.
    const GameStart& start;
    platform::AppWindow* window = nullptr;
    // Points at the owning pointer, not at the device, so a device swapped inside it is seen here
    // at once. The session does not own the device through this member.
    std::unique_ptr<IRenderDevice>* device = nullptr;
    Settings* settings = nullptr;
    game::ItemRegistry* items = nullptr;

    // From here on the members are absent from the constructor's initialiser list, so each type
    // must be default constructible.
    LanSession lanSession;
    SessionServer server;
    SessionFlow flow;
    FrameTiming timing;
    SessionCharacter character;
    SessionWorld world;
    SessionCreatures creatures;
    SessionPet pet;
    SessionPlayer player;
    SessionForces forces;
    SessionHits hits;
    SessionDarkVelk darkVelk;
    SessionCombat combat;
    SessionHand hand;
    SessionWeapons weapons;
    SessionTools tools;
    SessionSpells spells;
    SessionUse use;
    SessionTrade trade;
    SessionInventory inventory;
    SessionProgression progression;
    SessionFarming farming;
    SessionDeath death;
    SessionLoot loot;
    SessionRuleState rules;
    SessionUniques uniques;
    SessionPanels panels;
    SessionHud hud;
    SessionSaving saving;
    SessionMenus menus;
    SessionCommands commands;
    SessionUpkeep upkeep;
    SessionAmbient ambient;
    SessionCharacterFx characterFx;
    SessionView view;
    SessionPanelKeys panelKeys;
    SessionScreenLayers screenLayers;
    SessionForge forge;
};
