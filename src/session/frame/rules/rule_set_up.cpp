/*
 * Brings up the session's rules in four phases that pass their results on through GameSession. The
 * character and world phases fill the state that the rule files phase reads. That phase loads the
 * files, creates the drawing resources that go with them, settles the saved world records and ends
 * with the codex and the item book. Restoring progress is a phase of its own because it is handed
 * the character, the rules and the world together.
 */
#include "session/frame/rules/rule_set_up.h"

#include <chrono>
#include <vector>

#include "models/assets/model_assets.h"
#include "scene/weather_drawing.h"
#include "session/play/ambient/ambient_frame.h"
#include "session/view/drawing/world_effects_drawing.h"
#include "session/view/drawing/world_events_drawing.h"
#include "session/view/dungeons/dungeon_trap_drawing.h"
#include "session/view/vehicles/vehicle_drawing.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/play/commands/session_commands.h"
#include "session/play/dance/dance_wheel.h"
#include "session/play/spells/spell_frame.h"
#include "session/state/rules/loot_species.h"
#include "session/state/world_objects/menhir_list.h"
#include "session/play/rules/rule_phases.h"

namespace {

// The load result that counts as a world read from its file; with any other value
// RunWorldRulesPhase passes worldWasRead as false.
constexpr int kWorldJsonRead = 1;

// A raw steady clock count in the clock's own tick unit. Its starting point is unspecified, so the
// value is not a time of day and says nothing when compared with one from another machine.
std::uint64_t SteadyTicks()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

// The weather's device meshes are made with the character's state, before the world opens;
// the dance wheel takes the stickers loaded by then.
void RunCharacterStatePhase(GameSession& session)
{
    SetUpCharacterState(session.character, session.app, session.rules.problems);
    BuildSessionDanceWheel(session.panelKeys.danceWheel, StickersOffered(session.commands));
    CreateWeatherGpuResources(session.world.sky.weather, Device(session));
}

void RunWorldRulesPhase(GameSession& session)
{
    const bool worldWasRead = session.world.opening.worldLoadResult == kWorldJsonRead;
    SetUpWorldRules(session.rules, session.world, session.character, session.app, session.start,
                    session.flow.joinedAsClient, worldWasRead);
}

void RunRuleFilesPhase(GameSession& session)
{
    AppContext& app = session.app;
    // The session outlives nothing it hands the drawing: FinishSession takes the test back.
    const MenhirList& menhirs = session.world.menhirs;
    // The test below captures the name and the menhir list by reference, so each query sees their
    // current contents, including menhirs opened after this phase.
    const std::string& hero = session.character.playerName;
    LoadSessionRuleFiles(session.rules, app, [&menhirs, &hero](int x, int y, int z) {
        return IsMenhirOpenAt(menhirs, x, y, z, hero);
    });
    // The fire and falling-block meshes come with the vehicles' models.
    CreateWorldEffectMeshes(session.upkeep, Device(session));
    CreateVehicleParticleMeshes(session.rules.vehicles, Device(session));
    // Stores the address of what Species returns, not a copy, so the model assets must stay alive
    // for as long as the vehicles use it.
    if (app.models != nullptr) session.rules.vehicles.species = &Species(*app.models);
    session.rules.vehicles.sounds = &session.upkeep.sounds;
    CreateSessionSpellResources(session.spells, Device(session));
    if (session.world.world != nullptr && session.world.world->meshes.drawn)
        ReserveSessionSpellDrawingLists(session.spells);
    CreateAmbientResources(session.ambient, Device(session),
                           session.app.models, session.settings, session.rules.problems);
    CreateWorldEventResources(session.world, session.app.models,
                              Device(session), session.rules.problems);
    CreateDungeonTrapResources(session.world.dungeons, session.app.models,
                               Device(session), session.rules.problems);
    session.character.hero.inventory.pouchItems = session.rules.pouchItems;

    // The record mostly holds pointers into the session, so it is only good for the call below.
    // The world pointer is null when no World was built.
    SavedWorldRecords records;
    records.world = session.world.world.get();
    records.joinedAsClient = session.flow.joinedAsClient;
    records.containers = &session.world.sideFiles.furniture.containers;
    records.vehicles = &session.world.sideFiles.boats;
    records.shared = &session.network.others;
    records.lan = &session.lanSession;
    records.tag = session.world.groundObjects.shared.epoch;
    SettleSavedWorldRecords(session.rules, records, app.sessionNumbering, SteadyTicks());

    BuildSessionCodex(session.rules, app);
    // Without model assets the list stays empty and the item book is still built.
    std::vector<game::LootSpecies> species;
    if (app.models != nullptr) {
        species = game::LootSpeciesOf(Species(*app.models));
    }
    BuildSessionItemBook(session.rules, session.character, app, species,
                         game::IncursionBossLevels(session.rules.incursions.bosses));
}

// Comes after the other phases because it is handed the rules and the world that they set up.
void RunRestoredProgressPhase(GameSession& session)
{
    RestoreSavedProgress(session.character, session.rules, session.world, session.app,
                         session.player.playerCombat);
}
