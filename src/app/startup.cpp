#include "app/startup.h"
#include "core/diagnostic_probe.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/content_loading.h"
#include "app/context_calls.h"
#include "app/loading_progress.h"
#include "app/missing_data_folder.h"
#include "app/model_export_run.h"
#include "app/program_paths.h"
#include "audio/audio_engine.h"
#include "core/crash_report.h"
#include "core/file_read.h"
#include "core/log.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "models/model_export.h"
#include "mods/startup_reconcile.h"
#include "app/options_wiring.h"
#include "net/discord_presence.h"
#include "net/server_config.h"
#include "net/server_console.h"
#include "net/server_setup.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "platform/gpu_description.h"
#include "platform/message_box.h"
#include "render/frame_rate_limit.h"
#include "render/glyph_atlas.h"
#include "render/graphics_presets.h"
#include "render/menu_backdrop.h"
#include "render/menu_chrome.h"
#include "render/menu_sounds.h"
#include "render/render_device.h"
#include "render/render_device_factory.h"
#include "render/ui_batch.h"
#include "saves/character_signature.h"
#include "saves/first_start_preset.h"
#include "saves/gpu_tiers.h"
#include "saves/save_folders.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "screens/loading_screen.h"
#include "screens/loading_tips.h"
#include "session/state/app_context.h"
#include "session/view/capture/capture_times.h"

namespace {

constexpr char kReportsFolderName[] = "informes";
constexpr char kSettingsFileName[] = "settings.json";
constexpr char kGpuRulesFile[] = "world/gpu_tiers.json";
constexpr char kUnknownGpuText[] = "tarjeta desconocida";
constexpr char kFirstStartNote[] = "La primera vez tarda un poco más";
constexpr double kNanosecondsPerSecond = 1e9;

// Everything `main` owns for the whole run, in the order it is built: the members
// are destroyed in reverse, the window last, after the device on it.
struct ProgramState {
    platform::AppWindow window;
    std::unique_ptr<IRenderDevice> device;
    GlyphAtlas atlas;
    UiBatch foregroundBatch;
    UiBatch backdropBatch;
    UiBatch spareBatch;
    std::vector<Star> starfield;
    std::vector<std::string> tips;  // the loading tips, read once at start-up
    std::optional<screens::LoadingScreen> loadingScreen;
    StartupProgress progress;
    ContentRecords content;
    ModelAssets models;
    Settings settings;
    ServerConfig serverConfig;

    std::string dataFolder;
    std::string dataRoot;
    std::vector<std::string> problems;
    screens::ScreenKit kit;
    std::optional<data::ModsPrint> modsPrint;
    AppContext context;
    // Last, so that leaving start-up early waits for the worker before the records it fills go.
    ContentLoadTask contentLoad;
};

// The start-up probe: logs when the first loading frame was drawn and ends the
// run after loading, as a window closed during loading does (the server, which
// loads without a screen, is not affected).
bool StartupProbeEnabled()
{
    static const bool enabled = IsProbeVariableSet("VELK_SONDA_ARRANQUE");
    return enabled;
}

void SaveSettingsQuietly(Settings& settings)
{
    std::string ignored;
    SaveSettings(settings, ignored);
}

// The adapter is described once; every step that asks gets the same answer.
const platform::GpuDescription& Gpu(std::optional<platform::GpuDescription>& cache)
{
    if (!cache)
        cache = platform::DescribeGpu();
    return *cache;
}

// The adapter's own name; a pretended name (VELK_GPU_NAME) only when no adapter could be probed.
const std::string& AdapterName(const platform::GpuDescription& gpu)
{
    return gpu.adapterName.empty() ? gpu.name : gpu.adapterName;
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The server's console: the configuration, then what to tell players.
bool PrepareServerConsole(ProgramState& state)
{
    OpenServerConsole();
    SetLogConsoleEcho(true);
    if (!PrepareServerConfig(ServerSetupConsole(), state.dataRoot, state.serverConfig))
        return false;
    const std::string port = std::to_string(state.serverConfig.port);
    ConsoleWrite("Arrancando el servidor con el mundo «" + state.serverConfig.world +
                 "»... (escribe help para ver las órdenes)\n");
    ConsoleWrite("Desde la misma wifi se entra con la IP de este equipo (ip -4 addr, «inet») y el puerto " + port +
                 ".\nPor internet esa IP (192.168..., 10....) no llega: abre el puerto UDP " + port +
                 " en el router hacia este equipo y da tu IP pública, o usad una VPN, o pon el servidor en la "
                 "nube.\n");
    return true;
}

// Settings with the first-start preset and the one-time backend rule.
void LoadStartupSettings(ProgramState& state, const CommandLine& options, bool bot, bool& firstStart,
                         std::optional<platform::GpuDescription>& gpu)
{
    const std::string settingsPath = JoinPath(state.dataRoot, kSettingsFileName);
    const std::string rulesPath = JoinPath(state.dataFolder, kGpuRulesFile);
    firstStart = !options.noSave && !FileExists(settingsPath);
    // The player's own options, not the data folder's: their lines go to the log as they are.
    std::vector<std::string> settingsProblems;
    LoadSettings(state.settings, options.noSave ? std::string() : settingsPath, settingsProblems);
    for (const std::string& line : settingsProblems)
        LogPrintf("%s", line.c_str());
    if (bot)
        state.settings.master = 0.0f;

    if (firstStart) {
        std::string gpuText = kUnknownGpuText;
        const std::uint8_t preset = ChooseFirstStartPresetFor(Gpu(gpu), gpuText, rulesPath, state.problems);
        ApplyGraphicsPreset(state.settings, preset);
        SaveSettingsQuietly(state.settings);
        LogPrintf("Primer arranque: %s -> preset %s", gpuText.c_str(), GraphicsPresetName(preset));
    }
    if (!options.noSave && !state.settings.gpuBackendChecked) {
        const platform::GpuDescription& card = Gpu(gpu);
        if (card.found && ChooseGpuBackend(rulesPath, GpuNameOverride(AdapterName(card))) == "opengl" &&
            state.settings.backend != kBackendOpenGL) {
            state.settings.backend = kBackendOpenGL;
            LogPrintf("Gráfica %s: arranca con OpenGL (gpu_tiers.json, backends)", AdapterName(card).c_str());
        }
        state.settings.gpuBackendChecked = true;
        SaveSettingsQuietly(state.settings);
    }
}

// The menu lists' hover and click sounds go to the process-wide audio engine.
void InstallMenuSounds()
{
    SetMenuSoundPlayer([](std::uint16_t soundId, float volume, float pitch) {
        audio::GetAudioEngine().Play(soundId, volume, pitch);
    });
}

// The adapter the program draws on, for the log and the options. Unless an earlier step had to
// probe it before the window existed, it is read from the device's own context: a probe window
// and context of their own cost as much as the main window's.
void DescribeAdapter(ProgramState& state, std::optional<platform::GpuDescription>& gpu)
{
    if (!gpu && state.device && state.device->GetBackendKind() == kBackendOpenGL)
        gpu = platform::DescribeCurrentGpu();
    const platform::GpuDescription& card = Gpu(gpu);
    state.context.integratedGpu = screens::IsIntegratedCard(card.found, card.dedicatedMb, card.vendorId);
    if (card.found)
        LogPrintf("Gráfica: %s (%llu MB propios); límite de FPS %d", AdapterName(card).c_str(),
                  static_cast<unsigned long long>(card.dedicatedMb), state.settings.maxFps);
}

void SetUpDevice(ProgramState& state)
{
    IRenderDevice& device = *state.device;
    device.SetShaderOptions(state.settings.graphics);
    device.SetMinimalShading(state.settings.minimalShading);
    state.window.uiScale = state.settings.guiScale;
    device.SetColorFilter(state.settings.colorFilter, state.settings.colorFilterStrength);
    LogPrintf("Gráficos: %s", BackendLogName(device.GetBackendKind()));
    // The callback looks the device up each time, so it follows a device the session replaces.
    std::unique_ptr<IRenderDevice>* owner = &state.device;
    state.window.SetResizeCallback([owner](std::uint32_t width, std::uint32_t height) {
        if (*owner)
            (*owner)->Resize(width, height);
    });
}

void BuildDrawingKit(ProgramState& state)
{
    BuildGlyphAtlas(state.atlas);
    state.device->CreateGlyphTexture(state.atlas.pixels.data(), kGlyphAtlasSize, kGlyphAtlasSize);
    state.foregroundBatch.AttachAtlas(state.atlas);
    state.backdropBatch.AttachAtlas(state.atlas);
    state.spareBatch.AttachAtlas(state.atlas);
    state.starfield = BuildMenuStarfield();
    state.kit.window = &state.window;
    state.kit.device = &state.device;
    state.kit.backdropBatch = &state.backdropBatch;
    state.kit.foregroundBatch = &state.foregroundBatch;
    state.kit.starfield = &state.starfield;
    state.kit.atlas = &state.atlas;
    state.kit = FreshScreenKit(state.kit, state.dataRoot);
}

void FillContext(ProgramState& state, bool noSave)
{
    AppContext& context = state.context;
    context.window = &state.window;
    context.device = &state.device;
    context.dataFolder = &state.dataFolder;
    context.dataRoot = &state.dataRoot;
    context.problems = &state.problems;
    context.items = &state.content.items;
    context.recipes = &state.content.recipes;
    context.furniture = &state.content.furniture;
    context.farming = &state.content.farming;
    context.fishing = &state.content.fishing;
    context.combatRules = &state.content.combatRules;
    context.xpRules = &state.content.xpRules;
    context.races = &state.content.races;
    context.skillTrees = &state.content.skillTrees;
    context.worldGeneration = &state.content.worldGeneration;
    context.settings = &state.settings;
    context.models = &state.models;
    context.atlas = &state.atlas;
    context.uiBatch = &state.foregroundBatch;
    context.backdropBatch = &state.backdropBatch;
    context.spareBatch = &state.spareBatch;
    context.starfield = &state.starfield;
    context.noSave = noSave;
    context.captureTimes = CaptureTimesOfEnvironment();
    FillContextCalls(context, state.modsPrint ? &*state.modsPrint : nullptr);
    ProgramState* owner = &state;
    // The program with a loading screen gives the sessions theirs.
    if (state.loadingScreen) {
        context.beginLoadingScreen = [owner](const std::string& title, std::uint32_t seed) {
            auto screen =
                std::make_shared<screens::LoadingScreen>(screens::BeginLoadingScreen(owner->kit, title, owner->tips, seed));
            return [screen](float progress, const std::string& step, const std::string& detail) {
                return screens::DrawLoadingScreen(*screen, progress, step, detail);
            };
        };
    }
}

void LogLoadProblems(const ProgramState& state)
{
    LogPrintf("Mods: %s (%u problemas al cargar)", state.dataFolder.c_str(),
              static_cast<unsigned>(state.problems.size()));
    // Every one: on the dedicated server the log is the only place they show.
    for (const std::string& problem : state.problems)
        LogPrintf("  mods: %s", problem.c_str());
}

void TakeCrashNotice(AppContext& context)
{
    const std::string report = TakeLastCrashNotice();
    if (report.empty())
        return;
    const std::string name = FileNameOf(report);
    context.notice = "La última vez el juego se cerró de golpe: el informe está en informes/" + name +
                     " (mándaselo a Duvano)";
    LogPrintf("Hubo un cierre de golpe en la sesión anterior: %s", name.c_str());
}

}  // namespace

std::string ChooseDataRoot(const std::string& saveDirOverride, const std::string& dataFolder)
{
    if (!saveDirOverride.empty())
        return saveDirOverride;
    return GetGameFolder(dataFolder);
}

std::string ChooseLanguageText(const std::string& option, const char* environment, const std::string& setting)
{
    if (!option.empty())
        return option;
    if (environment != nullptr && environment[0] != '\0')
        return environment;
    return setting;
}

const char* BackendLogName(std::uint8_t kind)
{
    if (kind == kBackendD3D11)
        return "DirectX 11";
    if (kind == kBackendNull)
        return "sin gráficos (servidor o bot)";
    return "OpenGL 3.3";
}

int RunProgram(int argc, char** argv)
{
    const std::int64_t startNanoseconds = platform::SteadyNanoseconds();
    const CommandLine options = ParseCommandLine(argc, argv);
    // The restart starts the program with the command line of this run, copied
    // once the bot password has been erased from it so no copy keeps it.
    const std::vector<std::string> arguments(argv, argv + argc);
    if (options.exportModels)
        return RunModelExport(FindDataFolder(), ExportBuiltinModels);

    auto owned = std::make_unique<ProgramState>();
    ProgramState& state = *owned;
    const bool bot = !options.botAddress.empty() && !options.server;
    const bool headless = options.server || bot;

    state.dataFolder = FindDataFolder();
    state.dataRoot = ChooseDataRoot(options.saveDir, state.dataFolder);
    OpenLog(JoinPath(state.dataRoot, kReportsFolderName));
    InstallCrashHandlers();
    for (const std::string& warning : options.warnings) {
        LogPrintf("%s", warning.c_str());
        std::fprintf(stderr, "%s\n", warning.c_str());
    }

    if (state.dataFolder.empty()) {
        ReportMissingDataFolder(options.server);
        return 1;
    }
    if (options.server && !PrepareServerConsole(state))
        return 1;

    bool firstStart = false;
    std::optional<platform::GpuDescription> gpu;
    LoadStartupSettings(state, options, bot, firstStart, gpu);
    SetFrameRateLimit(state.settings.maxFps);

    // The content is read on a worker while this thread opens the window and the device. What
    // it reads depends on the packs and, through the translated data files, on the language:
    // both are settled first. The language's problems join the list where they always did.
    std::vector<std::string> reconcileLines;
    mods::ReconcileAtStartup(state.dataFolder, reconcileLines);
    for (const std::string& line : reconcileLines)
        LogPrintf("%s", line.c_str());
    const bool english = ParseLanguageChoice(
        ChooseLanguageText(options.language, std::getenv("VELK_LANG"), state.settings.language));
    std::vector<std::string> languageProblems;
    SetLanguage(english, state.dataFolder, languageProblems);
    // The server and the bot never show a window: no icon nor model of theirs is ever drawn.
    StartContentLoad(state.contentLoad, state.content, state.models, state.dataFolder,
                     headless ? ModelUse::kNeverDrawn : ModelUse::kDrawn);

    if (!options.server && (!options.noSave || std::getenv("VELK_DISCORD_IPC") != nullptr))
        StartDiscordPresence(state.settings.discordPresence);
    if (!headless)
        audio::GetAudioEngine().Initialize(state.dataFolder);
    HandVolumesToAudio(state.settings);
    InstallMenuSounds();

    const bool windowMade = headless ? state.window.CreateHiddenWindow() : state.window.CreateMainWindow(kWindowTitle);
    if (!windowMade) {
        if (!options.server)
            DescribeAdapter(state, gpu);
        platform::ShowMessageBox(kErrorBoxTitle, "Error al inicializar la ventana Win32.",
                                 platform::MessageIcon::kError);
        audio::GetAudioEngine().Shutdown();
        StopDiscordPresence();
        return 1;
    }
    const std::uint8_t kind = headless ? kBackendNull : state.settings.backend;
    state.device = CreateRenderDeviceWithFallback(kind, &state.window, platform::kMainWindowWidth,
                                                  platform::kMainWindowHeight, state.problems);
    if (!state.device) {
        if (!options.server)
            DescribeAdapter(state, gpu);
        platform::ShowMessageBox(kErrorBoxTitle, "No se pudo inicializar ni Direct3D 11 ni OpenGL 3.3.",
                                 platform::MessageIcon::kError);
        audio::GetAudioEngine().Shutdown();
        StopDiscordPresence();
        state.window.Close();
        return 1;
    }
    if (!options.server)
        DescribeAdapter(state, gpu);
    SetUpDevice(state);

    state.problems.insert(state.problems.end(), languageProblems.begin(), languageProblems.end());
    LogPrintf("Idioma: %s", english ? "English" : "Español");

    BuildDrawingKit(state);
    if (!options.server) {
        state.tips = screens::LoadTips(state.dataFolder, state.problems);
        const auto seed = static_cast<std::uint32_t>(platform::SteadyNanoseconds());
        state.loadingScreen = screens::BeginLoadingScreen(state.kit, std::string(), state.tips, seed);
        screens::SetLoadingHint(*state.loadingScreen, firstStart ? kFirstStartNote : "");
        state.progress.loadingScreen = &*state.loadingScreen;
        SetLoadingProgressHook(state.progress);
    }

    FinishContentLoad(state.contentLoad, state.models, state.dataFolder, *state.device, state.progress,
                      state.problems);
    ClearLoadingProgressHook();
    if (state.loadingScreen) {
        LogPrintf("Arranque: %s (%u pulsos)", state.progress.timings.c_str(),
                  static_cast<unsigned>(GetFileReadPulses()));
        if (StartupProbeEnabled() && state.loadingScreen->framesDrawn > 0)
            LogPrintf("SONDA ARRANQUE primer fotograma a los %.3f s",
                      static_cast<double>(state.loadingScreen->firstFrameNanoseconds - startNanoseconds) /
                          kNanosecondsPerSecond);
    }
    const bool closedDuringLoading =
        state.loadingScreen && (state.loadingScreen->QuitRequested() || StartupProbeEnabled());

    if (!closedDuringLoading)
        state.modsPrint = data::ComputeModsPrint(state.dataFolder);
    FillContext(state, options.noSave);
    state.context.programStartNanoseconds = startNanoseconds;
    LogLoadProblems(state);
    TakeCrashNotice(state.context);
    if (std::string keyProblem; !CheckSignatureKeySetting(keyProblem))
        LogPrintf("%s", keyProblem.c_str());

    std::string heroName = kDefaultHeroName;
    // The hero saved last is the one the menu starts with.
    const std::vector<CharacterSummary> heroes = ListCharacters(CharactersFolder(state.dataRoot), state.content.items);
    if (!heroes.empty() && heroes.front().loadResult == 1)
        heroName = heroes.front().name;

    const ShutdownTargets targets{&state.window, &state.device, &state.models};
    int exitCode = 0;
    if (closedDuringLoading) {
        ShutDownClient(targets, false, arguments);
    } else if (options.server) {
        exitCode = RunServerPath(state.context, state.serverConfig, state.settings.viewDistance, state.dataRoot,
                                 [&state](const GameStart& start) { return RunGame(state.context, start); });
        ShutDownServer(targets);
    } else if (bot) {
        exitCode = RunBotPath(state.context, options, state.settings.viewDistance, NetworkBotSearchServices(),
                              [&state](const GameStart& start) { return RunGame(state.context, start); });
        ShutDownClient(targets, false, arguments);
    } else {
        std::string readyMessage;
        CheckFrontEndReady(readyMessage);
        RunMenuLoop(state.context, state.kit, heroName, readyMessage,
                    DefaultMenuServices(state.context, state.dataRoot));
        ShutDownClient(targets, true, arguments);
    }
    StopDiscordPresence();
    state.window.Close();
    return exitCode;
}
