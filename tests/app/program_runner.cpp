#include "program_runner.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "support/temp_folder.h"

extern char** environ;

namespace testing_support {
namespace {

std::string ReadWhole(const std::filesystem::path& file)
{
    return ReadBytes(file);
}

// The parent's environment with the given names replaced or added, no sound driver unless
// one is given, and the sanitizer's leak suppressions for the system libraries when none are set.
std::vector<std::string> ChildEnvironment(const Environment& given)
{
    // A run that does not ask for sound gets a driver that does not exist, so its audio stays
    // inert: otherwise every run would make the ten biome tracks and wait for them at exit.
    Environment overrides = given;
    const bool namesSound = std::any_of(given.begin(), given.end(),
                                        [](const auto& entry) { return entry.first == "SDL_AUDIODRIVER"; });
    if (!namesSound)
        overrides.emplace_back("SDL_AUDIODRIVER", "ninguno");
    std::vector<std::string> result;
    auto overridden = [&](const std::string& entry) {
        for (const auto& [name, value] : overrides) {
            if (entry.compare(0, name.size() + 1, name + "=") == 0)
                return true;
        }
        return false;
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!overridden(*entry))
            result.emplace_back(*entry);
    }
    for (const auto& [name, value] : overrides) {
        if (!value.empty())
            result.push_back(name + "=" + value);
    }
    if (std::getenv("LSAN_OPTIONS") == nullptr)
        result.push_back("LSAN_OPTIONS=suppressions=" + (SourceFolder() / "tests/support/lsan.supp").string() +
                         ":print_suppressions=0");
    return result;
}

// The processors a child may use: two of this process's, as on the two-core machine the test
// command is made for. The program sizes its worker threads by the processors it may use, so
// a case costs the same on any machine; successive children (and test processes) take
// successive pairs. Empty when this process has two processors or fewer: the child keeps them.
std::vector<int> ChildProcessors()
{
    constexpr std::size_t kChildProcessors = 2;
    static std::atomic<unsigned> children{0};
    cpu_set_t own;
    CPU_ZERO(&own);
    if (sched_getaffinity(0, sizeof own, &own) != 0)
        return {};
    std::vector<int> usable;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &own))
            usable.push_back(cpu);
    if (usable.size() <= kChildProcessors)
        return {};
    const std::size_t first = (static_cast<std::size_t>(getpid()) + children++) * kChildProcessors;
    std::vector<int> chosen;
    for (std::size_t n = 0; n < kChildProcessors; ++n)
        chosen.push_back(usable[(first + n) % usable.size()]);
    return chosen;
}

// While alive, the calling thread (and so a child it spawns, which inherits its set) runs on
// the given processors; its own set comes back at the end.
class ProcessorsForSpawn {
public:
    explicit ProcessorsForSpawn(const std::vector<int>& processors)
    {
        if (processors.empty() || pthread_getaffinity_np(pthread_self(), sizeof before_, &before_) != 0)
            return;
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        for (const int cpu : processors)
            CPU_SET(cpu, &chosen);
        changed_ = pthread_setaffinity_np(pthread_self(), sizeof chosen, &chosen) == 0;
    }
    ~ProcessorsForSpawn()
    {
        if (changed_)
            pthread_setaffinity_np(pthread_self(), sizeof before_, &before_);
    }
    ProcessorsForSpawn(const ProcessorsForSpawn&) = delete;
    ProcessorsForSpawn& operator=(const ProcessorsForSpawn&) = delete;

private:
    cpu_set_t before_{};
    bool changed_ = false;
};

bool HasSanitizerReport(const std::string& errors)
{
    return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos;
}

}  // namespace

Environment HeadlessEnvironment()
{
    return {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
}

std::filesystem::path GameProgramPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "VelkOrvane";
}

RunningProgram::RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const Environment& environment)
{
    char pattern[] = "/tmp/velk_run_XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return;
    outputFolder_ = pattern;
    const std::string outPath = (outputFolder_ / "stdout").string();
    const std::string errPath = (outputFolder_ / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const std::string programText = program.string();
    std::vector<std::string> argumentTexts{programText};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argumentTexts)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environmentTexts = ChildEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& entry : environmentTexts)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t child = -1;
    const ProcessorsForSpawn processors(ChildProcessors());
    if (posix_spawn(&child, programText.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0)
        pid_ = child;
    posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram()
{
    Kill();
    if (!outputFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(outputFolder_, ignored);
    }
}

void RunningProgram::Kill()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

ProgramRun RunningProgram::Wait(std::chrono::seconds timeout)
{
    ProgramRun run;
    if (pid_ <= 0)
        return run;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            run.timedOut = true;
            Kill();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!run.timedOut) {
        pid_ = -1;
        if (WIFEXITED(status)) {
            run.exited = true;
            run.exitCode = WEXITSTATUS(status);
        }
    }
    run.standardOutput = ReadWhole(outputFolder_ / "stdout");
    run.standardError = ReadWhole(outputFolder_ / "stderr");
    run.sanitizerReport = HasSanitizerReport(run.standardError);
    return run;
}

ProgramRun RunGameProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const Environment& environment,
                          std::chrono::seconds timeout)
{
    RunningProgram running(program, arguments, environment);
    return running.Wait(timeout);
}

}  // namespace testing_support
