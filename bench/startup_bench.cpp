// Start-up of the game program to its first drawn frame with the shipped data
// folder: the program runs as a child with the start-up probe, which logs when
// the loading screen drew its first frame and ends the run after loading.
// On a display the frame is drawn by the OpenGL device; without one the test
// bot's start-up draws it on the null device.
// Launch to the first frame of a new world: scripts/new_world_launch.sh plays a new world of
// a fixed seed through the menu (a display and xdotool are needed); the time the script spends
// clicking is left out, so the figure is the program's own: loading, then the world's opening.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr char kProbeLine[] = "SONDA ARRANQUE primer fotograma a los ";

fs::path GameProgram()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "VelkOrvane";
}

std::vector<std::string> Arguments(const fs::path& root)
{
    std::vector<std::string> arguments{GameProgram().string(), "--save-dir", root.string()};
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        // Never searches: the probe ends the run before the bot's path.
        arguments.insert(arguments.end(), {"--bot", "127.0.0.1", "--no-save"});
    }
    return arguments;
}

// Runs a program to its end with these arguments and extra environment entries before the
// inherited ones, its output written to `output`; false when it could not run or failed.
bool RunToEnd(std::vector<std::string> arguments, std::vector<std::string> environment, const fs::path& output)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program to its end with the probe on.
bool RunOnce(const fs::path& root)
{
    return RunToEnd(Arguments(root), {"VELK_SONDA_ARRANQUE=1", "VELK_SIN_DIALOGOS=1", "SDL_AUDIODRIVER=dummy"},
                    "/dev/null");
}

// The seconds the probe logged, or a negative value.
double FirstFrameSeconds(const fs::path& root)
{
    std::ifstream log(root / "informes" / "registro.txt");
    std::string line;
    while (std::getline(log, line)) {
        const std::size_t at = line.find(kProbeLine);
        if (at != std::string::npos) {
            std::istringstream number(line.substr(at + sizeof kProbeLine - 1));
            number.imbue(std::locale::classic());
            double seconds = -1.0;
            number >> seconds;
            return seconds;
        }
    }
    return -1.0;
}

void BM_StartupToFirstFrame(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / ("velk_startup_bench_" + std::to_string(getpid()));
    fs::create_directories(root);
    // The first start chooses the graphics preset; the runs measured are the usual later ones.
    if (!RunOnce(root)) {
        state.SkipWithError("the game program did not run");
        fs::remove_all(root);
        return;
    }
    double firstFrameTotal = 0.0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ran = RunOnce(root);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double firstFrame = FirstFrameSeconds(root);
        if (!ran || firstFrame < 0.0) {
            state.SkipWithError("no first frame was logged");
            break;
        }
        state.SetIterationTime(firstFrame);
        firstFrameTotal += firstFrame;
        state.counters["whole_run_s"] = wall;
        ++runs;
    }
    if (runs > 0)
        state.counters["first_frame_s"] = firstFrameTotal / static_cast<double>(runs);
    fs::remove_all(root);
}

BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

struct LaunchFigures {
    double launch = -1.0;  // program start to the world's first frame
    double asked = -1.0;   // from "Create and play"
    double clicks = -1.0;  // the script's clicking, from the menu's readiness
    // Processor seconds: the main thread's up to the menu and during the opening, all threads'
    // during the opening (on a loaded machine the wall times add the waits for a core).
    double mainCpuMenu = 0.0;
    double mainCpuOpening = 0.0;
    double allCpuOpening = 0.0;
};

fs::path LaunchScript()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".") / "scripts" / "new_world_launch.sh";
}

// Runs the script once in a save folder of its own that holds the settings of `root`.
bool LaunchNewWorld(const fs::path& root, std::int64_t run, LaunchFigures& figures)
{
    const fs::path folder = root / ("launch" + std::to_string(run));
    fs::create_directories(folder);
    fs::copy_file(root / "settings.json", folder / "settings.json", fs::copy_options::overwrite_existing);
    const fs::path output = root / "launch.txt";
    if (!RunToEnd({"/bin/bash", LaunchScript().string(), GameProgram().string(), folder.string()}, {}, output))
        return false;
    std::ifstream in(output);
    std::string line;
    std::getline(in, line);
    return std::sscanf(line.c_str(),
                       "launch_s=%lf asked_s=%lf clicks_s=%lf main_cpu_menu_s=%lf main_cpu_opening_s=%lf "
                       "all_cpu_opening_s=%lf",
                       &figures.launch, &figures.asked, &figures.clicks, &figures.mainCpuMenu,
                       &figures.mainCpuOpening, &figures.allCpuOpening) == 6;
}

void BM_LaunchToNewWorldFrame(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
        state.SkipWithError("a display and xdotool are needed");
        return;
    }
    const fs::path root = fs::temp_directory_path() / ("velk_launch_bench_" + std::to_string(getpid()));
    fs::create_directories(root);
    // The first start chooses the graphics preset; every launch measured starts with its settings.
    if (!RunOnce(root)) {
        state.SkipWithError("the game program did not run");
        fs::remove_all(root);
        return;
    }
    LaunchFigures total;
    total.launch = total.asked = 0.0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        LaunchFigures figures;
        if (!LaunchNewWorld(root, runs, figures)) {
            state.SkipWithError("no first world frame was logged");
            break;
        }
        state.SetIterationTime(figures.launch - figures.clicks);
        total.launch += figures.launch - figures.clicks;
        total.asked += figures.asked;
        total.mainCpuMenu += figures.mainCpuMenu;
        total.mainCpuOpening += figures.mainCpuOpening;
        total.allCpuOpening += figures.allCpuOpening;
        ++runs;
    }
    if (runs > 0) {
        state.counters["launch_s"] = total.launch / static_cast<double>(runs);
        state.counters["opening_s"] = total.asked / static_cast<double>(runs);
        state.counters["main_cpu_menu_s"] = total.mainCpuMenu / static_cast<double>(runs);
        state.counters["main_cpu_opening_s"] = total.mainCpuOpening / static_cast<double>(runs);
        state.counters["all_cpu_opening_s"] = total.allCpuOpening / static_cast<double>(runs);
    }
    fs::remove_all(root);
}

BENCHMARK(BM_LaunchToNewWorldFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
