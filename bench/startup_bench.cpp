// Start-up of the game program to its first drawn frame with the shipped data
// folder: the program runs as a child with the start-up probe, which logs when
// the loading screen drew its first frame and ends the run after loading.
// On a display the frame is drawn by the OpenGL device; without one the test
// bot's start-up draws it on the null device.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// Runs the program to its end with the probe on; false when it could not run or failed.
bool RunOnce(const fs::path& root)
{
    std::vector<std::string> arguments = Arguments(root);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"VELK_SONDA_ARRANQUE=1", "VELK_SIN_DIALOGOS=1", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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

}  // namespace
