// What `main` hands to every game session: references to the objects it owns
// for the whole run. The session reads them and owns none; it may replace the
// render device behind its owning pointer when the player switches backends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mods_print.h"
#include "render/sky_backdrop.h"
#include "session/state/colossal/structure_pass_state.h"
#include "session/state/drawing/drawing_run_state.h"
#include "session/state/dungeons/dungeon_traps_run.h"
#include "session/state/forces/force_state.h"
#include "session/state/loop/frame_limiter.h"
#include "session/state/network/action_counters.h"
#include "session/state/network/other_players_state.h"
#include "session/state/hits/hit_state.h"
#include "session/state/in_game_panels.h"
#include "session/state/rules/session_number.h"
#include "session/state/upkeep/probe_runs.h"

namespace platform {
struct AppWindow;
}
namespace game {
struct CombatRules;
struct CropBook;
struct FishingSet;
struct FurnitureCatalog;
struct ItemRegistry;
struct RaceTable;
struct RecipeBook;
struct SkillTree;
struct XpRules;
}  // namespace game
class IRenderDevice;
struct AutopilotState;
struct GlyphAtlas;
struct ModelAssets;
struct ServerConfig;
struct Settings;
struct UiBatch;
struct WorldGenerationContent;

struct AppContext {
    platform::AppWindow* window = nullptr;
    std::unique_ptr<IRenderDevice>* device = nullptr;
    const std::string* dataFolder = nullptr;
    const std::string* dataRoot = nullptr;
    std::vector<std::string>* problems = nullptr;  // the load problems of start-up
    game::ItemRegistry* items = nullptr;
    game::RecipeBook* recipes = nullptr;
    game::FurnitureCatalog* furniture = nullptr;
    game::CropBook* farming = nullptr;
    game::FishingSet* fishing = nullptr;
    game::CombatRules* combatRules = nullptr;
    game::XpRules* xpRules = nullptr;
    game::RaceTable* races = nullptr;
    std::vector<game::SkillTree>* skillTrees = nullptr;
    // What every World's generator reads: structures, dungeons and danger settings.
    const WorldGenerationContent* worldGeneration = nullptr;
    Settings* settings = nullptr;
    ModelAssets* models = nullptr;
    GlyphAtlas* atlas = nullptr;
    UiBatch* uiBatch = nullptr;        // the screens' foreground batch and the session's interface batch
    UiBatch* backdropBatch = nullptr;  // the menu backdrop is drawn into it
    UiBatch* spareBatch = nullptr;
    std::vector<Star>* starfield = nullptr;
    bool noSave = false;  // the session neither loads nor saves
    std::int64_t programStartNanoseconds = 0;  // monotonic: when the program began
    // The data folder's fingerprint, computed once at start-up; null when start-up ended early.
    const data::ModsPrint* modsPrint = nullptr;
    // A one-time text for the main menu; the session writes here why it ended.
    std::string notice;
    AutopilotState* autopilot = nullptr;   // only while the test bot's session runs
    ServerConfig* serverConfig = nullptr;  // only on the dedicated server
    // Starts a loading screen titled with a world's name, its tips from the world's seed, and
    // returns its frame: progress 0..1, the step and the count line; false when the player left.
    // Empty (no screen, the window is only pumped) on the server and in tests.
    std::function<std::function<bool(float, const std::string&, const std::string&)>(const std::string& title,
                                                                                    std::uint32_t seed)>
        beginLoadingScreen;
    // Builds a session's options panel and returns its frame (input, then drawing; true when
    // it closes); empty without one.
    std::function<std::function<bool(UiBatch& batch, float width, float height)>()> buildOptionsPanel;
    bool integratedGpu = false;  // the graphics card counts as integrated
    // The frame cap's schedule, kept from one session to the next.
    FrameLimiter frameLimiter;
    // The numbers of the run's sessions count on from one base.
    SessionNumbering sessionNumbering;
    // The drawing origin and the darkening inside structures, kept from one session to the next.
    DrawingRunState drawing;
    // The environment forces' message timers and clocks, and the attack hints shown so far.
    ForcesRunState forces;
    // The pause between two trap messages.
    DungeonTrapsRun dungeonTraps;
    AttackHintCounts attackHints;
    // The test probes that run once per program: the fence ring, the colossal search, the
    // village wells (opened at the first session's first look) and the forced incursion.
    FenceProbeRun fenceProbe;
    ColossalSearchProbeRun colossalSearchProbe;
    std::optional<VillageProbe> villageProbe;
    IncursionProbeRun incursionProbe;
    // The counters of the player's actions, so a peer never sees one go back between sessions.
    ActionCounters actionCounters;
    // The looks the other players were last told of and the sculpture counts last logged.
    LooksRunMemory looks;
    // VELK_CAPTURA_EN's capture times not reached yet, read at start-up; one list for the run.
    std::vector<double> captureTimes;
    // The structures round the player and the stages already met.
    StructurePassRun structurePass;
};
