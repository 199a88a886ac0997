#pragma once

#include <memory>

#include "net/lan_session.h"
#include "session/state/ambient/session_ambient.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/commands/session_commands_state.h"
#include "session/state/creatures/session_creatures.h"
#include "session/state/darkvelk/darkvelk_state.h"
#include "session/state/death/session_death.h"
#include "session/state/drawing/session_view.h"
#include "session/state/dungeons/session_dungeons.h"
#include "session/state/loop/frame_state.h"
#include "session/state/hud/hud_state.h"
#include "session/state/farming/session_farming.h"
#include "session/state/forces/force_state.h"
#include "session/state/forge/forge_state.h"
#include "session/state/fx/session_character_fx.h"
#include "session/state/hits/hit_state.h"
#include "session/state/input/hand_state.h"
#include "session/state/input/panel_keys_state.h"
#include "session/state/loot/session_loot.h"
#include "session/state/network/session_network.h"
#include "session/state/crime/settlement_watch.h"
#include "session/state/inventory/inventory_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/panels/end_of_frame_state.h"
#include "session/state/panels/session_menus.h"
#include "session/state/pet/session_pet.h"
#include "session/state/progression/goal_watch_state.h"
#include "session/state/progression/progression_state.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/saving/saving_state.h"
#include "session/frame/run_game.h"
#include "session/state/session_panels.h"
#include "session/state/session_hosting.h"
#include "session/state/session_server.h"
#include "session/state/spells/session_spells.h"
#include "session/state/tools/session_tools.h"
#include "session/state/trade/trade_records.h"
#include "session/state/uniques/session_uniques.h"
#include "session/state/upkeep/upkeep_state.h"
#include "session/state/use/session_guide.h"
#include "session/state/use/session_use.h"
#include "session/state/weapons/weapon_state.h"
#include "session/state/world_objects/menhir_travel_state.h"

// Everything one session owns, grouped by concern. A section function takes the
// sub-records it needs; the members are declared in the order they are built, so
// they are destroyed in the reverse order: the network session first built and last
// gone, the world's lock released after the world, the lists and texts first.
struct GameSession {
    GameSession(AppContext& context, const GameStart& gameStart)
        : app(context), start(gameStart), window(context.window), device(context.device),
          settings(context.settings), items(context.items)
    {
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    AppContext& app;
    const GameStart& start;
    platform::AppWindow* window = nullptr;
    std::unique_ptr<IRenderDevice>* device = nullptr;
    Settings* settings = nullptr;
    game::ItemRegistry* items = nullptr;

    LanSession lanSession;
    SessionServer server;
    SessionHosting hosting;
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
    SessionGuide guide;
    SessionTrade trade;
    SessionInventory inventory;
    SessionProgression progression;
    SessionGoalWatch goalWatch;
    SessionFarming farming;
    SessionDeath death;
    SessionLoot loot;
    SessionRuleState rules;
    SessionUniques uniques;
    SessionDungeons dungeons;  // the room and arena fights, the marks and the skull keys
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
    SessionMenhirs menhirs;  // the travel menu, the charge and its sparkles
    SettlementWatch crime;  // the guards' memory of the local player
    SessionNetwork network;
};
