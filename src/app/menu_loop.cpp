/*
 * Runs the main menu until the player quits, and starts game sessions from it. RunMenuLoop reaches
 * the screens, the saves and the sessions through a MenuServices record of callables, which
 * DefaultMenuServices fills with the real ones. Each turn reloads the hero, builds the menu's
 * arguments and acts on one choice: a side screen leads back to the top of the loop, while playing
 * goes through the hero check and the world or server choice into a session. The hero's name and
 * the context's notice carry over from one turn to the next.
 */
#include "app/program_paths.h"

#include "app/options_wiring.h"

#include "core/translation.h"
#include "mods/mods_screen.h"
#include "net/discord_presence.h"
#include "render/render_device.h"
#include "saves/save_folders.h"
#include "screens/options/options_screen.h"
#include "session/state/app_context.h"
#include "session/view/capture/screenshot_bitmap.h"

namespace {

constexpr char kModsChangedNotice[] = "Mods cambiados: se aplican al volver a abrir el juego";
constexpr char kLanWorldTitle[] = "Mundo para la LAN";
constexpr char kAloneWorldTitle[] = "Elige un mundo";
constexpr float kMenuRenderScale = 1.0f;

// An openable world shows its own name; another shows its folder's.
const std::string& ShownWorldName(const WorldListEntry& entry)
{
    // Returns a reference into the entry, so the entry must outlive its use.
    return entry.state == kWorldOpenable ? entry.info.name : entry.folderName;
}

// The heroes screen names the hero to play when anything changed or it chose one.
void TakeHeroName(const screens::HeroesResult& result, std::string& heroName)
{
    // Leaving the screen with no name, nothing created and no wish to play keeps the current hero;
    // without this test heroName would be emptied.
    if (result.play || result.created || !result.name.empty())
        heroName = result.name;
}

}  // namespace

std::string WorldsSummaryLine(bool noSave, const std::vector<WorldListEntry>& worlds)
{
    // Checked first, because without saving no world is picked and the list does not matter.
    if (noSave)
        return "Mundo de prueba, sin guardar";
    if (worlds.empty())
        return "Aún no hay mundos: crea el primero";
    if (worlds.size() == 1)
        return "1 mundo: " + ShownWorldName(worlds.front());
    // The front entry is shown as the latest world, so the text depends on the list coming newest
    // first.
    return std::to_string(worlds.size()) + " mundos · el último: " + ShownWorldName(worlds.front());
}

std::string HeroLine(const Character& hero)
{
    // A fallen hero of level 12 reads "Kaelen (Nv. 12, caído)"; a living one has no second part.
    return hero.name + " (Nv. " + std::to_string(hero.level) + (hero.fallen ? ", caído" : "") + ")";
}

screens::ScreenKit FreshScreenKit(const screens::ScreenKit& kit, const std::string& dataRoot)
{
    screens::ScreenKit fresh = kit;
    // The data root is captured by value, so the callback stays usable after the caller's string
    // is gone. It replaces any screenshot callback that the given kit carried.
    fresh.saveScreenshot = [dataRoot](const std::vector<std::uint8_t>& pixels, std::uint32_t width,
                                      std::uint32_t height) {
        return TakeScreenshotText(dataRoot, pixels, width, height);
    };
    return fresh;
}

// The callables hold the context by reference, so it must outlive the returned record, and they
// see its fields as they are at the time of each call. The two folder paths are copied in and stay
// fixed.
MenuServices DefaultMenuServices(AppContext& context, const std::string& dataRoot)
{
    const std::string charactersFolder = CharactersFolder(dataRoot);
    const std::string savesFolder = SavesFolder(dataRoot);
    MenuServices services;
    services.runMainMenu = [](const screens::MainMenuArgs& args) { return screens::RunMainMenu(args); };
    services.runHeroes = [&context, charactersFolder](const screens::ScreenKit& kit, const std::string& heroName,
                                                      const std::string& notice) {
        screens::HeroesScreenArgs args;
        args.kit = kit;
        args.appearance = context.models;
        args.items = context.items;
        args.experience = context.xpRules;
        args.charactersFolder = charactersFolder;
        // A context without a data folder gives the screen an empty path.
        args.dataFolder = context.dataFolder != nullptr ? *context.dataFolder : std::string();
        args.currentName = heroName;
        args.raceRules = context.races;
        args.notice = notice;
        return screens::RunHeroesScreen(args);
    };
    services.runOptions = [&context](const screens::ScreenKit& kit) {
        return screens::RunOptionsScreen(kit, *context.settings, OptionsEffectsFor(context));
    };
    services.runMods = [&context](const screens::ScreenKit& kit, bool& changed, bool& restart) {
        return screens::RunModsScreen(kit, *context.dataFolder, *context.problems, changed, restart);
    };
    services.runJoin = [&context](const screens::ScreenKit& kit) {
        // A null fingerprint is replaced by a default one, so the screen always gets a value to
        // work with.
        return screens::RunJoinScreen(kit, context.modsPrint != nullptr ? *context.modsPrint : data::ModsPrint{});
    };
    services.runWorlds = [savesFolder](const screens::ScreenKit& kit, const std::string& title) {
        return screens::RunWorldsScreen(kit, savesFolder, title);
    };
    services.runSession = [&context](const GameStart& start) { return RunGame(context, start); };
    services.listCharacters = [&context, charactersFolder] {
        std::vector<std::string> names;
        for (const CharacterSummary& summary : ListCharacters(charactersFolder, *context.items))
            names.push_back(summary.name);
        return names;
    };
    // True only when the load returns 1. The problems and the error text are dropped here, so the
    // menu learns no more than that the hero could not be loaded.
    services.loadHero = [&context, charactersFolder](const std::string& name, Character& hero) {
        std::vector<std::string> problems;
        std::string error;
        return LoadCharacterFile(charactersFolder, name, *context.items, hero, problems, error) == 1;
    };
    // The main menu only counts the worlds, so no version check.
    services.listWorlds = [savesFolder] { return ListWorlds(savesFolder, 0); };
    return services;
}

// heroName is both input and output: a hero chosen on the heroes screen is written back, and the
// caller still has it after the loop returns.
void RunMenuLoop(AppContext& context, const screens::ScreenKit& kit, std::string& heroName,
                 const std::string& readyMessage, const MenuServices& services)
{
    // Screenshots go to the data root's screenshots folder.
    const std::string dataRoot = context.dataRoot != nullptr ? *context.dataRoot : std::string();
    // Only the first visit is the program's start-up.
    bool firstVisit = true;
    for (;;) {
        // Loaded afresh on each turn, since the heroes screen or a session may have changed the
        // file or the name since the last one.
        Character hero;
        const bool heroLoaded = services.loadHero(heroName, hero);

        screens::MainMenuArgs args;
        args.kit = FreshScreenKit(kit, dataRoot);
        args.playDescription = WorldsSummaryLine(context.noSave, services.listWorlds());
        // When the hero cannot be loaded the bare name is shown, without level or state.
        args.heroLine = heroLoaded ? HeroLine(hero) : heroName;
        args.problemCount = context.problems != nullptr ? static_cast<std::uint64_t>(context.problems->size()) : 0;
        args.noSave = context.noSave;
        args.saveScreenshot = args.kit.saveScreenshot;
        // The notice is shown for one visit only. A moved-from string has no guaranteed content,
        // so it is cleared explicitly.
        args.notice = std::move(context.notice);
        context.notice.clear();
        args.readyMessage = readyMessage;
        // Later visits pass 0, so that time spent playing is not counted as start-up.
        args.logReadySinceNanoseconds = firstVisit ? context.programStartNanoseconds : 0;
        firstVisit = false;
        // Both the pointer and what it points to may be null. The scale is set on each visit, so
        // the menu draws at 1.0 whatever was in force before.
        if (context.device != nullptr && *context.device)
            (*context.device)->SetRenderScale(kMenuRenderScale);
        SetDiscordActivity(DetailsOnly(TranslateString("En el menú")));

        const screens::MainMenuChoice choice = services.runMainMenu(args);
        if (choice.quit)
            return;
        if (choice.openHeroes) {
            // Only the name is taken from the result: even if the player chose to play there, the
            // loop returns to the menu with that hero.
            TakeHeroName(services.runHeroes(FreshScreenKit(kit, dataRoot), heroName, ""), heroName);
            continue;
        }
        if (choice.openOptions) {
            // A false result means leaving the program, not just the screen.
            if (!services.runOptions(FreshScreenKit(kit, dataRoot)))
                return;
            continue;
        }
        if (choice.openMods) {
            bool changed = false;
            bool restart = false;
            // Leaving the program and asking for a restart both end the loop. A change without a
            // restart only sets the notice that the next turn shows.
            if (!services.runMods(FreshScreenKit(kit, dataRoot), changed, restart) || restart)
                return;
            if (changed)
                context.notice = kModsChangedNotice;
            continue;
        }

        // Playing needs a hero that still exists and did not fall in hardcore.
        const bool heroMissing = !heroLoaded && !services.listCharacters().empty();
        const bool heroFallen = heroLoaded && hero.fallen;
        // A hero that fails to load counts as missing only when other characters exist. With an
        // empty list the check passes, so a first game can start under heroName; with one other
        // character saved, the player is sent to choose. The loop then returns to the menu instead
        // of going on into the game.
        if (heroMissing || heroFallen) {
            const std::string notice = "«" + heroName +
                                       (heroMissing ? "» ya no existe: elige o crea otro personaje"
                                                    : "» cayó en hardcore: elige o crea otro personaje");
            TakeHeroName(services.runHeroes(FreshScreenKit(kit, dataRoot), heroName, notice), heroName);
            continue;
        }

        GameStart start;
        start.mode = choice.playMode;
        start.playerName = heroName;
        // Joining needs a server and no world of one's own. The other modes pick a world, unless
        // nothing is saved, in which case worldFolder keeps its default.
        if (choice.playMode == kGameModeJoin) {
            const screens::JoinScreenResult joined = services.runJoin(FreshScreenKit(kit, dataRoot));
            if (joined.action == screens::kScreenQuit)
                return;
            // Going back starts a new turn and drops this GameStart, so no half-made choice
            // reaches the next one.
            if (joined.action == screens::kScreenBack)
                continue;
            start.host = joined.server;
            start.password = joined.password;
        } else if (!context.noSave) {
            const char* title = choice.playMode == kGameModeHost ? kLanWorldTitle : kAloneWorldTitle;
            const screens::WorldsResult world = services.runWorlds(FreshScreenKit(kit, dataRoot), title);
            if (world.result == screens::kScreenQuit)
                return;
            if (world.result == screens::kScreenBack)
                continue;
            start.worldFolder = world.worldFolder;
        }

        GameExit exit = services.runSession(start);
        // A lost host runs the session again with the same start and restart set to 1, as often as
        // it happens: HostLost, HostLost, Quit makes three sessions. Any result other than
        // HostLost and Quit returns to the menu.
        while (exit == GameExit::HostLost) {
            start.restart = 1;
            exit = services.runSession(start);
        }
        if (exit == GameExit::Quit)
            return;
    }
}
