/*
 * Checks the paths the program can take after start-up: the bot that looks for a host and joins
 * it, the server, and the main menu loop. Each path receives its outside effects as functions, so
 * the tests hand in fakes that play scripted answers and record the calls. The session is one of
 * those functions: it receives a GameStart and returns a GameExit, which decides what the path
 * does next. AppContext carries state between the steps, such as the notice, the autopilot and the
 * no-save flag. The server path runs in a child process and is judged by its exit code and its
 * log.
 */
#include "app/program_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "core/hash.h"
#include "core/log.h"
#include "creatures/autopilot.h"
#include "net/server_config.h"
#include "session/state/app_context.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

DiscoveredServer Server(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t port)
{
    DiscoveredServer entry;
    const std::uint8_t bytes[4] = {a, b, c, d};
    std::memcpy(&entry.address, bytes, 4);
    entry.port = port;
    return entry;
}

TEST(BotSearch, AnAddressWithAPortMatchesOnlyThatPort)
{
    struct Case {
        const char* address;
        DiscoveredServer server;
        bool matches;
    };
    const Case cases[] = {
        {"10.0.0.5", Server(10, 0, 0, 5, 27015), true},
        {"10.0.0.5", Server(10, 0, 0, 5, 31000), true},
        {"10.0.0.5:27015", Server(10, 0, 0, 5, 27015), true},
        {"10.0.0.5:27015", Server(10, 0, 0, 5, 27016), false},
        {"10.0.0.5", Server(10, 0, 0, 50, 27015), false},
        {"10.0.0.5", Server(110, 0, 0, 5, 27015), false},
    };
    // The resolved address carries port 27015 for all rows, even those whose text has no port.
    // Whether the port matters must therefore come from the text, or the row with port 31000 would
    // fail.
    const PeerAddress resolved = Server(10, 0, 0, 5, 27015).Peer();
    for (const Case& c : cases)
        EXPECT_EQ(BotAddressMatches(c.address, resolved, c.server), c.matches)
            << c.address << " " << FormatServerAddress(c.server);
}

TEST(BotSearch, HeadingIsTheDegreesModulo360InRadians)
{
    // 450 degrees is one full turn plus 90, so the result is that of 90 degrees, about 1.5708.
    EXPECT_NEAR(BotHeadingRadians(450.0f), 90.0f * 0.017453292f, 1e-6f);
    EXPECT_NEAR(BotHeadingRadians(0.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(BotHeadingRadians(-1.0f), -1.0f);
    // Negative headings are not wrapped: -30 gives -1, not the radians of 330 degrees.
    EXPECT_FLOAT_EQ(BotHeadingRadians(-30.0f), -1.0f);
}

// A network that answers with `servers` from round `answerRound` on, and a clock that does not wait.
struct FakeNetwork {
    // With -1 the network stays silent for the whole search.
    int answerRound = -1;
    std::vector<DiscoveredServer> servers;
    PeerAddress resolved;
    bool refuse = false;
    int rounds = 0;
    std::vector<int> probeRounds;
    int sleptMilliseconds = 0;
    bool closed = false;

    BotSearchServices Services()
    {
        BotSearchServices services;
        services.open = [](ServerBrowser& browser) {
            browser.open = true;
            return true;
        };
        services.resolve = [this](ServerBrowser& browser, const std::string&, std::string& error) {
            // Stores how many polls were finished when the probe was sent, so the first probe is
            // recorded as 0.
            probeRounds.push_back(rounds);
            browser.probeTarget = resolved;
            // The text is filled in even when the call succeeds, so the search has to go by the
            // returned value and not by whether there is an error text.
            error = "no hay tal equipo";
            return !refuse;
        };
        services.poll = [this](ServerBrowser& browser, float) {
            // Compared before the round is counted, so an answerRound of 42 answers during the
            // 43rd poll.
            if (answerRound >= 0 && rounds >= answerRound)
                browser.servers = servers;
            ++rounds;
        };
        services.close = [this](ServerBrowser& browser) {
            // Emptying the browser drops its server list, so the search must have copied the
            // server it found before it closes.
            browser = ServerBrowser{};
            closed = true;
        };
        // Adds the wait up instead of sleeping, which lets a minute of searching finish at once.
        services.sleep = [this](int milliseconds) { sleptMilliseconds += milliseconds; };
        return services;
    }
};

TEST(BotSearch, NoAnswerMeans600RoundsWithAProbeEveryTenth)
{
    FakeNetwork network;
    DiscoveredServer found;
    EXPECT_FALSE(SearchForBotHost("10.0.0.5", network.Services(), found));
    EXPECT_EQ(network.rounds, 600);
    // 600 rounds of 100 ms each make 60000 ms.
    EXPECT_EQ(network.sleptMilliseconds, 60000);
    // Probes go out before rounds 0, 10, 20 and so on up to 590, which makes 60. This is an ASSERT
    // because the next lines index into the list.
    ASSERT_EQ(network.probeRounds.size(), 60u);
    EXPECT_EQ(network.probeRounds[1], 10);
    EXPECT_EQ(network.probeRounds.back(), 590);
    EXPECT_TRUE(network.closed);
}

TEST(BotSearch, TheFirstMatchingServerEndsTheSearch)
{
    FakeNetwork network;
    network.answerRound = 42;
    network.resolved = Server(10, 0, 0, 5, 27015).Peer();
    // The first server has another address, and the other two both match because the address given
    // has no port. The earlier of them in the list, port 27020, must win.
    network.servers = {Server(10, 0, 0, 9, 27015), Server(10, 0, 0, 5, 27020), Server(10, 0, 0, 5, 27030)};
    DiscoveredServer found;
    EXPECT_TRUE(SearchForBotHost("10.0.0.5", network.Services(), found));
    EXPECT_EQ(FormatServerAddress(found), "10.0.0.5:27020");
    EXPECT_EQ(network.rounds, 43);
    EXPECT_TRUE(network.closed);
}

TEST(BotSearch, ARefusedAddressStopsAtOnce)
{
    FakeNetwork network;
    network.refuse = true;
    DiscoveredServer found;
    EXPECT_FALSE(SearchForBotHost("equipo:puerto", network.Services(), found));
    // The refusal comes before the first poll, and the browser is closed on this way out too.
    EXPECT_EQ(network.rounds, 0);
    EXPECT_TRUE(network.closed);
}

TEST(BotPath, JoinsTheFoundHostWithTheAutopilotAndThePassword)
{
    FakeNetwork network;
    network.answerRound = 0;
    network.servers = {Server(192, 168, 1, 7, 27015)};
    network.resolved = Server(192, 168, 1, 7, 27015).Peer();
    CommandLine options;
    options.botAddress = "192.168.1.7:27015";
    options.botName = "Rhea";
    options.botPassword = "clave";
    options.botHeadingDegrees = 450.0f;
    AppContext context;
    std::int32_t viewDistance = 12;
    GameStart seen;
    bool autopilotSet = false;
    const int code = RunBotPath(context, options, viewDistance, network.Services(), [&](const GameStart& start) {
        seen = start;
        // The autopilot is inspected while the session runs, because the context no longer has one
        // once RunBotPath returns. Its seed is the low 32 bits of the hash of the bot's name, so
        // one name gives the same seed in each run.
        autopilotSet = context.autopilot != nullptr && context.autopilot->mode == kAutopilotExplore &&
                       context.autopilot->seed == static_cast<std::uint32_t>(Fnv1a64("Rhea")) &&
                       std::fabs(context.autopilot->exploreHeading - 90.0f * kRadiansPerDegree) < 1e-6f;
        return GameExit::BackToMenu;
    });
    EXPECT_EQ(code, 0);
    // The bot path writes its own view distance through the reference, so the 12 set above becomes
    // 3.
    EXPECT_EQ(viewDistance, 3);
    EXPECT_TRUE(autopilotSet);
    EXPECT_EQ(context.autopilot, nullptr);
    EXPECT_EQ(seen.mode, kGameModeJoin);
    EXPECT_EQ(FormatServerAddress(seen.host), "192.168.1.7:27015");
    EXPECT_EQ(seen.playerName, "Rhea");
    EXPECT_EQ(seen.password, "clave");
}

TEST(BotPath, NoHostMeansExitCodeTwoAndNoSession)
{
    // The default network gives no answer, so the search runs through its 600 rounds and fails.
    FakeNetwork network;
    CommandLine options;
    options.botAddress = "10.0.0.5";
    AppContext context;
    std::int32_t viewDistance = 12;
    bool ran = false;
    EXPECT_EQ(RunBotPath(context, options, viewDistance, network.Services(),
                         [&](const GameStart&) {
                             ran = true;
                             return GameExit::BackToMenu;
                         }),
              2);
    EXPECT_FALSE(ran);
}

// The server waits for Enter on its console: run it in a child whose input is at its end.
int RunServerInChild(GameExit sessionEnd, const std::string& root, const std::string& sessionNotice = {})
{
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([&] {
        // Reading from /dev/null ends at once, so the wait for Enter returns instead of blocking
        // the test.
        if (std::freopen("/dev/null", "r", stdin) == nullptr)
            return 99;
        // The log is opened inside the child but under the caller's folder, where the parent can
        // read it after the child ends.
        OpenLog(root + "/informes");
        AppContext context;
        ServerConfig config;
        config.world = "Prueba";
        std::int32_t viewDistance = 12;
        const int code = RunServerPath(context, config, viewDistance, root, [&](const GameStart& start) {
            // A start with a wrong field changes the ending the session returns, because the child
            // hands back nothing but an exit code. The view distance must already be 4 when the
            // session starts.
            const bool right = start.mode == kGameModeHost && start.playerName == "Servidor" &&
                               start.worldFolder == root + "/saves/Prueba" && context.serverConfig == &config &&
                               viewDistance == 4;
            // Set before returning, since the server path looks at the notice after the session to
            // learn how the final save went.
            context.notice = sessionNotice;
            return right ? sessionEnd : GameExit::HostLost;
        });
        return code;
    });
    return outcome.exited ? outcome.exitCode : -1;
}

TEST(ServerPath, AWorldThatDoesNotOpenEndsWithExitCodeOne)
{
    testing_support::TempFolder root;
    EXPECT_EQ(RunServerInChild(GameExit::Quit, root.Path().string()), 0);
    // For a server, a session that goes back to the menu means its world did not open, as there is
    // no menu to return to.
    EXPECT_EQ(RunServerInChild(GameExit::BackToMenu, root.Path().string()), 1);
    const std::string log = testing_support::ReadBytes(root.Path() / "informes/registro.txt");
    EXPECT_NE(log.find("Servidor: no se pudo abrir el mundo «Prueba» (mira servidor.json)"), std::string::npos);
}

TEST(ServerPath, AFailedFinalSaveEndsWithExitCodeOneAndSaysWhy)
{
    testing_support::TempFolder root;
    // Both runs end with Quit, so the ending alone does not decide the code: the notice left by
    // the session makes the difference between 0 and 1.
    EXPECT_EQ(RunServerInChild(GameExit::Quit, root.Path().string(), "Partida guardada"), 0);
    EXPECT_EQ(RunServerInChild(GameExit::Quit, root.Path().string(), "No se pudo guardar: disco lleno"), 1);
    const std::string log = testing_support::ReadBytes(root.Path() / "informes/registro.txt");
    EXPECT_NE(log.find("Servidor: el guardado final falló (No se pudo guardar: disco lleno)"), std::string::npos);
}

TEST(MenuLines, WorldsSummary)
{
    WorldListEntry first;
    first.folder = "/s/isla";
    first.folderName = "isla";
    first.state = kWorldOpenable;
    first.info.name = "Isla (vieja)";
    WorldListEntry second;
    second.folder = "/s/Valle";
    second.folderName = "Valle";
    second.state = kWorldNotOpenable;
    second.info.name = "Otro";
    // Not saving takes priority over the list: a world is passed here and is not mentioned.
    EXPECT_EQ(WorldsSummaryLine(true, {first}), "Mundo de prueba, sin guardar");
    EXPECT_EQ(WorldsSummaryLine(false, {}), "Aún no hay mundos: crea el primero");
    // A world that cannot be opened is shown by its folder name, "Valle", and not by the name in
    // its info, "Otro".
    EXPECT_EQ(WorldsSummaryLine(false, {second}), "1 mundo: Valle");
    // The count includes the world that cannot be opened. The one named is the openable first
    // entry, by its info name and not its folder name.
    EXPECT_EQ(WorldsSummaryLine(false, {first, second}), "2 mundos · el último: Isla (vieja)");
}

TEST(MenuLines, HeroLine)
{
    Character hero;
    hero.name = "Aria";
    hero.level = 12;
    EXPECT_EQ(HeroLine(hero), "Aria (Nv. 12)");
    // The fallen mark joins the level inside the same parentheses.
    hero.fallen = true;
    EXPECT_EQ(HeroLine(hero), "Aria (Nv. 12, caído)");
}

// A hero of that name and level, fallen or not.
Character MakeHero(const std::string& name, std::int32_t level, bool fallen)
{
    Character hero;
    hero.name = name;
    hero.level = level;
    hero.fallen = fallen;
    return hero;
}

// Menu services that play a scripted list of main-menu choices and record the rest.
struct ScriptedMenu {
    // Taken from the front, one for each menu visit. When the list is empty the menu answers quit,
    // so a script of n choices gives n + 1 visits unless something ends the loop earlier.
    std::vector<screens::MainMenuChoice> choices;
    // Taken from the front, one for each session. When none is left, a session goes back to the
    // menu.
    std::vector<GameExit> sessionEnds;
    // The names listed are kept apart from the heroes that load, so a test can have a hero that
    // loads without being listed, or the reverse.
    std::vector<std::string> characters;
    std::vector<Character> heroes;  // the files that load
    screens::HeroesResult heroesResult;
    screens::JoinScreenResult joinResult;
    screens::WorldsResult worldsResult;
    bool optionsResult = true;
    bool modsChanged = false;
    bool modsRestart = false;

    std::vector<GameStart> sessions;
    std::vector<std::string> heroNotices;
    std::vector<std::string> worldTitles;
    std::vector<std::string> menuNotices;
    std::vector<std::string> menuHeroLines;
    std::vector<std::int64_t> menuReadySince;
    int joins = 0;

    MenuServices Services()
    {
        // The functions point back to this object, so it must stay in place while the loop runs. A
        // test that replaces the script needs a new set, which Run() makes on each call.
        MenuServices services;
        services.runMainMenu = [this](const screens::MainMenuArgs& args) {
            menuNotices.push_back(args.notice);
            menuHeroLines.push_back(args.heroLine);
            menuReadySince.push_back(args.logReadySinceNanoseconds);
            screens::MainMenuChoice choice;
            choice.quit = true;
            if (!choices.empty()) {
                choice = choices.front();
                choices.erase(choices.begin());
            }
            return choice;
        };
        services.runHeroes = [this](const screens::ScreenKit&, const std::string&, const std::string& notice) {
            heroNotices.push_back(notice);
            return heroesResult;
        };
        services.runOptions = [this](const screens::ScreenKit&) { return optionsResult; };
        services.runMods = [this](const screens::ScreenKit&, bool& changed, bool& restart) {
            changed = modsChanged;
            restart = modsRestart;
            return true;
        };
        services.runJoin = [this](const screens::ScreenKit&) {
            ++joins;
            return joinResult;
        };
        services.runWorlds = [this](const screens::ScreenKit&, const std::string& title) {
            worldTitles.push_back(title);
            return worldsResult;
        };
        services.runSession = [this](const GameStart& start) {
            sessions.push_back(start);
            if (sessionEnds.empty())
                return GameExit::BackToMenu;
            const GameExit end = sessionEnds.front();
            sessionEnds.erase(sessionEnds.begin());
            return end;
        };
        services.listCharacters = [this] { return characters; };
        services.loadHero = [this](const std::string& name, Character& hero) {
            for (const Character& known : heroes) {
                if (known.name == name) {
                    hero = known;
                    return true;
                }
            }
            // The caller's hero is left untouched when no name matches.
            return false;
        };
        services.listWorlds = [] { return std::vector<WorldListEntry>{}; };
        return services;
    }
};

screens::MainMenuChoice Play(std::uint8_t mode)
{
    screens::MainMenuChoice choice;
    choice.quit = false;
    choice.playMode = mode;
    return choice;
}

struct MenuFixture : ::testing::Test {
    void Run(const std::string& startHero = "Jugador")
    {
        // A member and not a local, because the loop writes the hero chosen on the heroes screen
        // back into it and tests read it afterwards. The context is kept from one Run() to the
        // next within a test, so its notice and no-save flag carry over.
        heroName = startHero;
        RunMenuLoop(context, kit, heroName, "", menu.Services());
    }
    AppContext context;
    screens::ScreenKit kit;
    ScriptedMenu menu;
    std::string heroName;
};

TEST_F(MenuFixture, AHostLostTwiceRunsTheSessionThreeTimesThenQuits)
{
    // A single choice covers all three sessions: a lost host starts the session again without
    // going through the menu.
    menu.choices = {Play(kGameModeJoin)};
    menu.joinResult.action = screens::kScreenChosen;
    menu.joinResult.server = Server(10, 0, 0, 5, 27015);
    menu.joinResult.password = "pase";
    menu.sessionEnds = {GameExit::HostLost, GameExit::HostLost, GameExit::Quit};
    Run();
    ASSERT_EQ(menu.sessions.size(), 3u);
    EXPECT_EQ(menu.sessions[0].restart, 0);
    EXPECT_EQ(menu.sessions[1].restart, 1);
    // The value stays at 1 on the second retry, so it tells a restart from a first start and does
    // not count the attempts.
    EXPECT_EQ(menu.sessions[2].restart, 1);
    for (const GameStart& start : menu.sessions) {
        EXPECT_EQ(start.mode, kGameModeJoin);
        EXPECT_EQ(start.password, "pase");
        EXPECT_EQ(FormatServerAddress(start.host), "10.0.0.5:27015");
        EXPECT_EQ(start.playerName, "Jugador");
    }
    // The quit of the last session ends the loop: the menu never ran again.
    EXPECT_EQ(menu.menuNotices.size(), 1u);
}

// The menu's readiness is the program's start-up: only the first visit logs it, whatever the
// player came back from.
TEST_F(MenuFixture, OnlyTheFirstVisitLogsTheMenuReadyFromTheProgramStart)
{
    context.programStartNanoseconds = 777'000'000;
    screens::MainMenuChoice options;
    options.quit = false;
    options.openOptions = true;
    // Three visits follow: one that opens the options, one that plays, and one that quits because
    // the script has run out. Only the first receives the start time; the others get 0.
    menu.choices = {options, Play(kGameModeAlone)};
    menu.worldsResult.result = screens::kScreenChosen;
    menu.worldsResult.worldFolder = "World 1";
    menu.sessionEnds = {GameExit::BackToMenu};
    Run();
    EXPECT_EQ(menu.menuReadySince, (std::vector<std::int64_t>{777'000'000, 0, 0}));
}

TEST_F(MenuFixture, WithoutSavingPlayingAloneSkipsTheWorldsScreenButJoiningStillAsks)
{
    context.noSave = true;
    // Playing alone starts a session with no world folder and comes back. Joining then opens its
    // screen, but the default result picks no server, so the count of sessions stays at 1.
    menu.choices = {Play(kGameModeAlone), Play(kGameModeJoin)};
    Run();
    ASSERT_EQ(menu.sessions.size(), 1u);
    EXPECT_TRUE(menu.sessions[0].worldFolder.empty());
    EXPECT_TRUE(menu.worldTitles.empty());
    EXPECT_EQ(menu.joins, 1);
}

TEST_F(MenuFixture, TheWorldsScreenNamesTheWorldOrGoesBack)
{
    menu.choices = {Play(kGameModeHost), Play(kGameModeAlone)};
    menu.worldsResult.result = screens::kScreenChosen;
    menu.worldsResult.worldFolder = "/datos/saves/Isla";
    Run();
    // The same screen serves both modes, and its title tells the player which kind of game the
    // world is for.
    EXPECT_EQ(menu.worldTitles, (std::vector<std::string>{"Mundo para la LAN", "Elige un mundo"}));
    ASSERT_EQ(menu.sessions.size(), 2u);
    EXPECT_EQ(menu.sessions[0].worldFolder, "/datos/saves/Isla");
    EXPECT_EQ(menu.sessions[0].mode, kGameModeHost);
}

TEST_F(MenuFixture, AMissingOrFallenHeroOpensTheHeroesScreenInstead)
{
    struct Case {
        std::vector<std::string> characters;
        std::vector<Character> heroes;
        std::string notice;  // empty: the session runs
    };
    Character fallen = MakeHero("Aria", 30, true);
    // The first row lists other characters but not Aria, the second lists her and loads her as
    // fallen. With no characters at all, the third row, the name is accepted as it stands so that
    // a new player can start.
    const Case cases[] = {
        {{"Otro"}, {}, "«Aria» ya no existe: elige o crea otro personaje"},
        {{"Aria"}, {fallen}, "«Aria» cayó en hardcore: elige o crea otro personaje"},
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        menu = ScriptedMenu{};
        // The script is replaced for each row but the context is not, so a notice from the row
        // before has to be cleared by hand.
        context.notice.clear();
        context.noSave = true;
        menu.characters = c.characters;
        menu.heroes = c.heroes;
        menu.choices = {Play(kGameModeAlone)};
        Run("Aria");
        if (c.notice.empty()) {
            EXPECT_TRUE(menu.heroNotices.empty());
            ASSERT_EQ(menu.sessions.size(), 1u);
            EXPECT_EQ(menu.sessions[0].playerName, "Aria");
        } else {
            EXPECT_EQ(menu.heroNotices, std::vector<std::string>{c.notice});
            // The default result of the heroes screen does not ask to play, so the loop goes back
            // to the menu, where the script has run out.
            EXPECT_TRUE(menu.sessions.empty());
        }
    }
}

TEST_F(MenuFixture, TheHeroesScreenChoosesTheHeroForTheNextRounds)
{
    screens::MainMenuChoice heroes;
    heroes.quit = false;
    heroes.openHeroes = true;
    context.noSave = true;
    menu.choices = {heroes, Play(kGameModeAlone)};
    menu.heroesResult.play = true;
    menu.heroesResult.name = "Brann";
    // The hero has to load for the menu to show a level. "Jugador" is not among these, so the
    // first visit shows the bare name.
    menu.heroes = {MakeHero("Brann", 7, false)};
    Run();
    ASSERT_EQ(menu.sessions.size(), 1u);
    EXPECT_EQ(menu.sessions[0].playerName, "Brann");
    EXPECT_EQ(heroName, "Brann");
    ASSERT_GE(menu.menuHeroLines.size(), 2u);
    EXPECT_EQ(menu.menuHeroLines[0], "Jugador");
    EXPECT_EQ(menu.menuHeroLines[1], "Brann (Nv. 7)");
}

TEST_F(MenuFixture, ChangedPacksLeaveANoticeForTheNextMenuAndARestartQuits)
{
    screens::MainMenuChoice mods;
    mods.quit = false;
    mods.openMods = true;
    // Two visits open the mods screen and the third quits. The starting notice appears once and is
    // then replaced by the one about the mods.
    menu.choices = {mods, mods};
    menu.modsChanged = true;
    context.notice = "La última vez el juego se cerró de golpe";
    Run();
    ASSERT_EQ(menu.menuNotices.size(), 3u);
    EXPECT_EQ(menu.menuNotices[0], "La última vez el juego se cerró de golpe");
    EXPECT_EQ(menu.menuNotices[1], "Mods cambiados: se aplican al volver a abrir el juego");
    EXPECT_EQ(menu.menuNotices[2], "Mods cambiados: se aplican al volver a abrir el juego");

    menu = ScriptedMenu{};
    menu.choices = {mods, mods};
    // Asking for a restart ends the loop even though modsChanged is false and a second choice is
    // still waiting, so only one visit is recorded.
    menu.modsRestart = true;
    Run();
    EXPECT_EQ(menu.menuNotices.size(), 1u);
}

// Coming back from the Mods screen with nothing changed, or from the join screen, leaves the
// next menu without a notice.
TEST_F(MenuFixture, ScreensLeftWithNothingChangedLeaveNoNotice)
{
    screens::MainMenuChoice mods;
    mods.quit = false;
    mods.openMods = true;
    screens::MainMenuChoice options;
    options.quit = false;
    options.openOptions = true;
    context.noSave = true;
    // Three choices and the final quit make four menu visits, each with an empty notice. The join
    // screen picks no server, so no session starts either.
    menu.choices = {Play(kGameModeJoin), mods, options};
    Run();
    EXPECT_EQ(menu.joins, 1);
    EXPECT_TRUE(menu.sessions.empty());
    EXPECT_EQ(menu.menuNotices, (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(MenuFixture, ClosingTheOptionsOrQuittingAScreenEndsTheLoop)
{
    screens::MainMenuChoice options;
    options.quit = false;
    options.openOptions = true;
    menu.choices = {options, Play(kGameModeAlone)};
    // A false result from the options screen means quit, so the play choice behind it is not
    // reached.
    menu.optionsResult = false;
    Run();
    EXPECT_EQ(menu.menuNotices.size(), 1u);

    menu = ScriptedMenu{};
    menu.choices = {Play(kGameModeAlone), Play(kGameModeAlone)};
    // Without the no-save flag, playing alone goes through the worlds screen. Quitting there ends
    // the whole loop instead of returning to the menu, so the second choice stays unused.
    menu.worldsResult.result = screens::kScreenQuit;
    Run();
    EXPECT_EQ(menu.menuNotices.size(), 1u);
    EXPECT_TRUE(menu.sessions.empty());
}

}  // namespace
