// The three paths the program takes once start-up is done, and its shutdown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "net/server_browser.h"
#include "render/screen_kit.h"
#include "saves/character_files.h"
#include "saves/world_list.h"
#include "screens/heroes_screen.h"
#include "screens/join_screen.h"
#include "screens/main_menu.h"
#include "screens/worlds_screen.h"
#include "session/frame/run_game.h"

struct AppContext;
struct CommandLine;
struct ModelAssets;
struct ServerConfig;

using SessionRunner = std::function<GameExit(const GameStart& start)>;

// ---- Dedicated server ----

// One session in host mode on the configured world (the view distance of the
// settings becomes the server's). When it ends in anything
// but a quit the world could not be opened: that is logged, the console waits
// for Enter, and the exit code is 1. A session that quits gives 0.
int RunServerPath(AppContext& context, ServerConfig& config, std::int32_t& viewDistance, const std::string& dataRoot,
                  const SessionRunner& runSession);

// ---- Test bot ----

inline constexpr int kBotSearchRounds = 600;
inline constexpr int kBotProbeEveryRounds = 10;
inline constexpr int kBotRoundMilliseconds = 100;
inline constexpr float kBotReplyAgeingSeconds = 0.1f;
inline constexpr int kBotNoHostExitCode = 2;

// What the bot's search uses of the network and the clock.
struct BotSearchServices {
    std::function<bool(ServerBrowser&)> open;
    std::function<bool(ServerBrowser&, const std::string& address, std::string& error)> resolve;
    std::function<void(ServerBrowser&, float seconds)> poll;
    std::function<void(ServerBrowser&)> close;
    std::function<void(int milliseconds)> sleep;
};
BotSearchServices NetworkBotSearchServices();

// The listed server is the bot's host when it has the resolved address and, when the bot
// address names a port, that port.
bool BotAddressMatches(const std::string& botAddress, const PeerAddress& resolved, const DiscoveredServer& server);
// Up to 600 rounds of 100 ms: a direct probe every 10 rounds, then the replies.
// False when no listed server matched, or when the address was refused (logged).
bool SearchForBotHost(const std::string& botAddress, const BotSearchServices& services, DiscoveredServer& found);
// The exploration heading in radians: none (-1) for a negative value, else
// the degrees modulo 360.
float BotHeadingRadians(float degrees);
// Searches for the host (the view distance of the settings becomes the bot's)
// and, when it answers, runs one session joined to it
// with the autopilot. 0 after the session; 2 when no host answered.
int RunBotPath(AppContext& context, const CommandLine& options, std::int32_t& viewDistance,
               const BotSearchServices& services, const SessionRunner& runSession);

// ---- Menu loop ----

inline constexpr char kDefaultHeroName[] = "Jugador";

// What the menu loop calls; the defaults are the real screens, saves and session.
struct MenuServices {
    std::function<screens::MainMenuChoice(const screens::MainMenuArgs&)> runMainMenu;
    std::function<screens::HeroesResult(const screens::ScreenKit&, const std::string& heroName,
                                        const std::string& notice)>
        runHeroes;
    std::function<bool(const screens::ScreenKit&)> runOptions;
    std::function<bool(const screens::ScreenKit&, bool& changed, bool& restart)> runMods;
    std::function<screens::JoinScreenResult(const screens::ScreenKit&)> runJoin;
    std::function<screens::WorldsResult(const screens::ScreenKit&, const std::string& title)> runWorlds;
    SessionRunner runSession;
    std::function<std::vector<std::string>()> listCharacters;
    std::function<bool(const std::string& name, Character& hero)> loadHero;
    std::function<std::vector<WorldListEntry>()> listWorlds;
};
MenuServices DefaultMenuServices(AppContext& context, const std::string& dataRoot);

// The main menu's worlds line.
std::string WorldsSummaryLine(bool noSave, const std::vector<WorldListEntry>& worlds);
// "Name (Nv. 12, caído)".
std::string HeroLine(const Character& hero);
// The kit with a fresh screenshot function that stores under the data root.
screens::ScreenKit FreshScreenKit(const screens::ScreenKit& kit, const std::string& dataRoot);

// Main menu, heroes, options, mods, join and worlds screens and the sessions,
// until the player quits. `heroName` is kept across rounds.
void RunMenuLoop(AppContext& context, const screens::ScreenKit& kit, std::string& heroName,
                 const std::string& readyMessage, const MenuServices& services);

// ---- Shutdown ----

struct ShutdownTargets {
    platform::AppWindow* window = nullptr;
    std::unique_ptr<IRenderDevice>* device = nullptr;
    ModelAssets* models = nullptr;
};

// The server's shutdown: audio, the models' device meshes, the device, the window.
void ShutDownServer(const ShutdownTargets& targets);
// The shutdown of the menu loop and the bot: the presence thread first, then as
// for the server. Then, when a restart was requested (menu loop only), the
// program starts itself again with `arguments` and does not wait.
void ShutDownClient(const ShutdownTargets& targets, bool restartAllowed, const std::vector<std::string>& arguments);
