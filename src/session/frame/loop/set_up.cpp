/*
 * Builds a whole session, from the join to the pause menu, before its first frame runs. The
 * character is loaded first, then the world, then the rules and progress that need both. The
 * phases hand results on through the shared GameSession; only the JoinedWorld travels as an
 * argument. Two signals stop the work: a false return ends it at once, while loadAborted lets the
 * remaining phases run but skips those that need a placed player. Load problems gather in one
 * list, which is logged at the end.
 */
#include "session/play/uniques/kept_foes.h"
#include "session/frame/loop/set_up.h"

#include <cstdlib>

#include "content/sticker_files.h"
#include "core/log.h"
#include "net/server_config.h"
#include "platform/app_window.h"
#include "render/render_device.h"
#include "session/play/creatures/population_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/frame/opening/character_load.h"
#include "session/frame/opening/colossal_pass.h"
#include "session/frame/opening/join_phase.h"
#include "session/frame/opening/joined_world.h"
#include "session/frame/opening/player_entry.h"
#include "session/frame/opening/side_file_sequence.h"
#include "session/frame/opening/terrain_fingerprint.h"
#include "session/frame/opening/world_building.h"
#include "session/frame/opening/world_migration_step.h"
#include "session/frame/opening/world_opening.h"
#include "session/play/saving/backup_progress.h"
#include "session/frame/panels/pause_menu.h"
#include "session/play/pet/pet_step.h"
#include "session/play/progression/progression_wiring.h"
#include "session/frame/forge/sculpt_forge.h"
#include "session/state/rules/restored_progress.h"
#include "session/frame/rules/rule_set_up.h"
#include "session/play/upkeep/fire_zone_queries.h"
#include "session/play/spells/spell_frame.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/frame/step/room_worlds.h"

namespace {

// The one load result that counts as a world read from its folder; WorldWasRead passes the answer
// on to the saved player and map loaders.
constexpr int kWorldJsonRead = 1;

// It returns a reference, so the fallback has to be static: a local string would be gone before
// the caller could read it.
const std::string& DataFolderOf(const AppContext& app)
{
    static const std::string kNone;
    return app.dataFolder != nullptr ? *app.dataFolder : kNone;
}

bool WorldWasRead(const SessionWorld& world) { return world.opening.worldLoadResult == kWorldJsonRead; }

// The session's mode, flags and player name must be set before this runs. A client's host world is
// taken last, so whatever it writes replaces the values copied from the start choices.
WorldOpeningRequest OpeningRequestOf(const GameSession& session)
{
    WorldOpeningRequest request;
    request.mode = session.start.mode;
    request.worldFolder = session.start.worldFolder;
    request.noSave = session.flow.noSave;
    request.dedicatedServer = session.server.config != nullptr;
    if (session.server.config != nullptr)
        request.serverWorldName = session.server.config->world;
    request.playerName = session.character.playerName;
    if (session.flow.joinedAsClient)
        TakeHostWorld(session.lanSession, request);
    return request;
}

// A session that joined nobody passes a default JoinedWorld, so the request then carries no host
// character. Without an item table nothing is loaded and the character stays as it was.
void LoadCharacter(GameSession& session, const JoinedWorld& joined)
{
    CharacterLoadRequest request;
    request.hostCharacterJson = joined.hostCharacterJson;
    request.startingCoins = joined.startingCoins;
    request.playLocalCopy = joined.playLocalCopy;
    request.dataRoot = session.app.dataRoot != nullptr ? *session.app.dataRoot : std::string();
    request.dataFolder = DataFolderOf(session.app);
    request.playerName = session.character.playerName;
    request.noSave = session.flow.noSave;
    request.dedicatedServer = session.server.config != nullptr;
    if (session.items != nullptr)
        LoadSessionCharacter(request, *session.items, session.character, session.rules.problems);
}

// Steps 8 to 10: the World of the seed with its generator, sky, graphics and light.
void BuildWorld(GameSession& session)
{
    SessionWorld& world = session.world;
    const bool classic = world.opening.classicSurface;
    // Stays an empty function unless both the item table and the furniture are there. It is moved
    // into the build below, so it must not be used after that.
    std::function<std::uint16_t(std::string_view)> furnitureLookup;
    if (session.items != nullptr && session.app.furniture != nullptr)
        furnitureLookup = FurnitureNameLookup(*session.items, *session.app.furniture);
    // Nobody looks at the dedicated server's world nor at the test bot's.
    const bool drawn = session.server.config == nullptr && session.app.autopilot == nullptr;
    // From here on world.world exists; the sky, graphics and light below dereference it, as do the
    // later steps of the opening.
    world.world = BuildSessionWorld(world.info.seed, classic, SessionWorldBindings(session.app.worldGeneration, drawn),
                                    std::move(furnitureLookup), world.drawing);
    StartSessionSky(*world.world, classic, session.app.worldGeneration, world.sky);

    IRenderDevice* device = Device(session);
    if (session.settings != nullptr)
        ApplyWorldGraphics(*session.settings, *world.world, world.drawing);
    ApplyWorldLight(DataFolderOf(session.app), *world.world, session.rules.problems);
    if (session.settings != nullptr)
        ApplyDeviceOptions(*session.settings, device);
}

void LoadSideFiles(GameSession& session)
{
    // The books hold a plain reference to the item table, so the null test has to come before they
    // are made.
    if (session.items == nullptr)
        return;
    const SideFileBooks books{*session.items, session.app.furniture, session.app.farming};
    LoadOpenedWorldFiles(books, session.world, session.rules.problems);
}

// Step 18: the column wait and the player on the ground. The loading screen is not drawn
// yet; its frames keep the window answering, and closing the window leaves the wait.
void PlaceThePlayer(GameSession& session)
{
    // A World streams only through a device: without one the wait would never end.
    if (Device(session) == nullptr) {
        LogPrintf("%s", "Mundo: sin dispositivo de dibujo no se cargan columnas; no se coloca al jugador");
        session.flow.loadAborted = true;
        return;
    }
    std::int64_t lastPump = 0;
    LoadingWaitContext context{*session.world.world, session.world.drawing, Device(session), session.lanSession, lastPump, {}};
    platform::AppWindow* window = session.window;
    SessionFlow& flow = session.flow;
    if (window != nullptr && session.app.beginLoadingScreen) {
        auto drawScreen = session.app.beginLoadingScreen(session.world.info.name, session.world.info.seed);
        // The window and the screen function are captured by value, the flow by reference: it
        // belongs to the session, which outlives this wait.
        context.drawFrame = [window, &flow, drawScreen](float progress, const std::string& step,
                                                        const std::string& detail) {
            if (drawScreen(progress, step, detail))
                return true;
            // Esc leaves the load; only a closed window also ends the program.
            flow.closedWhileLoading = !window->running;
            return false;
        };
    } else if (window != nullptr) {
        // With no loading screen there is no Esc to read, so a failed pump can only mean that the
        // window was closed.
        context.drawFrame = [window, &flow](float, const std::string&, const std::string&) {
            if (window->PumpWindowMessages())
                return true;
            flow.closedWhileLoading = true;
            return false;
        };
    }
    const Placement placement =
        PlaceSessionPlayer(context, session.world.savedPlayer, session.player.playerBody, session.player.camera);
    // Leaving the wait is not a refusal: the flag is set and set-up goes on, so the structures
    // that later phases dereference still get made.
    if (placement.left)
        flow.loadAborted = true;
}

// Step 19, when VELK_HUELLA_TERRENO is set.
void LogFingerprintProbe(SessionWorld& world)
{
    // Only the presence of the variable counts; even an empty value turns the probe on.
    if (std::getenv(kTerrainFingerprintVariable) != nullptr)
        LogTerrainFingerprint(*world.world, {}, world.generatedTerrainFingerprint);
}

// The backup's progress screen: the loading screen of the world when start-up gave one;
// otherwise the window is only pumped, and closing it cancels the copy.
BackupFrameDrawer BackupScreenOf(GameSession& session, const WorldInfo& info)
{
    platform::AppWindow* window = session.window;
    if (window != nullptr && session.app.beginLoadingScreen)
        return session.app.beginLoadingScreen(info.name, info.seed);
    if (window != nullptr)
        return [window](float, const std::string&, const std::string&) { return window->PumpWindowMessages(); };
    return {};
}

// The world: its record with the checks, lock and migration; the World with its side
// files; the player's body, the clock and map; then the wait and the placement.
bool RunWorldOpenPhase(GameSession& session, const JoinedWorld& joined)
{
    std::vector<std::string>& problems = session.rules.problems;
    // Runs inside OpenWorldRecord, which decides whether it is needed. The progress screen takes
    // its name and seed from world.info, so the record has to be filled in by then.
    const OpeningMigration migrate = [&session](SessionWorld& world, std::string& notice) {
        BackupProgress progress;
        progress.draw = BackupScreenOf(session, world.info);
        return MigrateOpenedWorld(world.folder, world.info, progress, notice);
    };
    if (OpenWorldRecord(OpeningRequestOf(session), session.world, problems, session.app.notice, migrate) ==
        WorldOpenResult::Refused)
        return false;
    SessionWorld& world = session.world;
    // The order matters: the side files, the colossal passes and the placement all work on the
    // World that this call creates.
    BuildWorld(session);
    LoadSideFiles(session);
    InitPlayerBody(DataFolderOf(session.app), session.player.playerBody);
    LoadOpeningClock(DataFolderOf(session.app), world, session.rules.sleep, problems);
    world.worldPlaySeconds = world.info.playSeconds;
    world.savedPlayer = LoadSavedPlayer(world.folder, WorldWasRead(world), session.character.playerName, problems);
    // With no saved player the contracts are emptied, so none from an earlier state of the
    // character stay in this world.
    session.character.huntContracts = world.savedPlayer ? world.savedPlayer->bounties : std::vector<PlayerBounty>{};
    RestoreSavedBed(world.savedPlayer, session.use);
    LoadOpeningMap(world.folder, WorldWasRead(world), world.map, problems);
    RunColossalPasses(world, problems);
    // The host's snapshot goes on after the local files, map and passes, so its state has the last
    // word, and before the placement, so the player lands in the host's world.
    if (session.flow.joinedAsClient && !joined.worldSnapshot.empty() && !session.flow.loadAborted &&
        session.items != nullptr)
        ApplyHostWorld({*session.items, session.app.furniture, session.app.farming}, joined.worldSnapshot, world,
                       problems);
    if (!session.flow.loadAborted)
        PlaceThePlayer(session);
    // The flag is asked again because the placement just above may have set it.
    if (!session.flow.loadAborted)
        LogFingerprintProbe(world);
    // Made even when the load was aborted, so the restores below and the later phases find a
    // creature world.
    world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
    std::vector<creatures::SpawnAreaEntry> areas;
    for (const RestingCamp& camp : world.info.restingCamps)
        areas.push_back(creatures::SpawnAreaEntry{camp.key, camp.left});
    world.creatureWorld->RestoreSpawnAreas(areas);
    TakeKeptFoes(session.uniques, world.info);
    RestoreDungeonProgress(world.info, world.dungeons, session.dungeons.dungeonMarks);
    return true;
}

}  // namespace

// The join comes first because its result feeds both the character and the world request. The
// character comes before the world because the opening writes into it, for example the hunt
// contracts.
bool RunSetUpPhases(GameSession& session)
{
    JoinedWorld joined;
    if (session.flow.joinedAsClient) {
        joined = RunJoinPhase(session);
        if (joined.aborted)
            return false;
    }
    LoadCharacter(session, joined);
    // The stickers are content of the whole game: the chat and the dance wheel read them.
    screens::LoadStickers(session.commands.stickers, session.app.dataFolder != nullptr ? *session.app.dataFolder : "",
                          session.rules.problems);
    RunCharacterStatePhase(session);
    if (!RunWorldOpenPhase(session, joined))
        return false;
    // The dereference relies on the world phase having returned true, which it does only after the
    // World was built, aborted load or not.
    session.upkeep.fire.zoneQueries = SessionFireZoneQueries(*session.world.world);
    RunWorldRulesPhase(session);
    RunRuleFilesPhase(session);
    // Fauna wakes around the player's position, which means nothing when the placement was skipped
    // or left.
    if (!session.flow.loadAborted)
        WakeSessionFauna({session.world, session.app, session.rules, session.lanSession,
                          session.player.playerBody.position, session.window != nullptr});
    RunRestoredProgressPhase(session);
    // The maxima must be worked out before the saved fill is restored. In the other order the
    // saved values would be measured against maxima that are not yet the character's own.
    TakeFirstPlayerStats(ProgressionOf(session));
    // The saved fill takes the maxima the refresh just gave from race, skills and gear.
    game::RestoreSavedFill(session.character.hero, session.player.playerCombat, session.player.step.stamina);
    WireSessionSpellSounds(session.spells, session.upkeep.sounds);
    BuildPauseMenu(session);

    for (const std::string& line : session.rules.problems)
        LogPrintf("%s", line.c_str());
    return true;
}
