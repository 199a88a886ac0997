// A dedicated server with nobody on it: the game program runs as a server with the shipped data
// folder in a network namespace of its own with only loopback up (through the unshare program),
// settles for a few seconds after its world opened, and is then watched for ten seconds: the
// share of one core it used (user and system time over wall time) and its resident memory, both
// read from /proc. It is stopped through its orders file. Needs root or user namespaces for
// unshare; without them the benchmark reports that it could not run.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr auto kSettleTime = std::chrono::seconds(6);
constexpr auto kWatchTime = std::chrono::seconds(10);
constexpr auto kStopTime = std::chrono::seconds(20);
constexpr char kWorldOpenedLine[] = "Fauna: reserva";

fs::path GameProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "VelkOrvane"; }

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The server process inside the namespace: the one whose command line names the program.
pid_t FindServer(const fs::path& program, const fs::path& root)
{
    const std::string wanted = program.string() + '\0' + "--server" + '\0' + "--save-dir" + '\0' + root.string();
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (ReadText(entry.path() / "cmdline").rfind(wanted, 0) == 0) return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

// User plus system time of a process in seconds.
double CpuSeconds(pid_t pid)
{
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long long user = 0;
    long long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes(pid_t pid)
{
    std::istringstream status(ReadText("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1.0;
}

// `consoleWriter` is the end of the console pipe the caller closes once the server ended.
pid_t StartIsolatedServer(const fs::path& program, const fs::path& root, int& consoleWriter)
{
    const std::string script = "ip link set lo up && exec \"$0\" --server --save-dir \"$1\"";
    std::vector<std::string> arguments{"/usr/bin/unshare", "-n", "sh", "-c", script, program.string(), root.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"VELK_SIN_DIALOGOS=1", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The console sees no end of its input while the server runs: a pipe nobody writes to.
    int console[2];
    if (pipe2(console, O_CLOEXEC) != 0) return -1;
    consoleWriter = console[1];
    posix_spawn_file_actions_adddup2(&actions, console[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(console[0]);
    return spawned == 0 ? child : -1;
}

bool WaitForLine(const fs::path& log, const std::string& line, std::chrono::steady_clock::duration limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (ReadText(log).find(line) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void BM_IdleServer(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / ("velk_idle_server_bench_" + std::to_string(getpid()));
    fs::create_directories(root);
    std::ofstream(root / "servidor.json") << "{\"world\": \"Banco\", \"port\": 27031}";
    for (auto _ : state) {
        int consoleWriter = -1;
        const pid_t child = StartIsolatedServer(GameProgram(), root, consoleWriter);
        if (child < 0 || !WaitForLine(root / "informes" / "registro.txt", kWorldOpenedLine, kStopTime)) {
            state.SkipWithError("the server did not start (unshare -n needs root or user namespaces)");
            if (child > 0) kill(child, SIGTERM);
            if (consoleWriter >= 0) close(consoleWriter);
            break;
        }
        std::this_thread::sleep_for(kSettleTime);
        const pid_t server = FindServer(GameProgram(), root);
        const double cpuBefore = CpuSeconds(server);
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kWatchTime);
        const double cpu = CpuSeconds(server) - cpuBefore;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        state.counters["core_percent"] = 100.0 * cpu / wall;
        state.counters["resident_mb"] = ResidentMegabytes(server);
        std::ofstream(root / "servidor_ordenes.txt") << "stop\n";
        int status = 0;
        waitpid(child, &status, 0);
        close(consoleWriter);
    }
    fs::remove_all(root);
}
BENCHMARK(BM_IdleServer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
