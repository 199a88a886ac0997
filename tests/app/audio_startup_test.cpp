// Which runs of the game program start the audio: the player's does (before it opens its window,
// so even a run whose window fails had it, and shuts it down again); the server and the bot never.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "program_runner.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunGameProgram;
using testing_support::TempFolder;

constexpr char kServerConfig[] = "{\"world\": \"Prueba\", \"port\": 27021}";
constexpr char kAudioUp[] = "SONDA AUDIO en marcha";
constexpr char kMusicLine[] = "Música: ";

testing_support::Environment AudioProbeEnvironment()
{
    testing_support::Environment environment = testing_support::HeadlessEnvironment();
    environment.emplace_back("VELK_SONDA_AUDIO", "1");
    environment.emplace_back("SDL_AUDIODRIVER", "dummy");
    environment.emplace_back("VELK_SIN_DIALOGOS", "1");
    return environment;
}

std::string Log(const fs::path& root)
{
    return testing_support::ReadBytes(root / "informes/registro.txt");
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(AudioStartup, ThePlayersRunStartsTheAudioBeforeItsWindow)
{
    TempFolder root;
    // No display: the window cannot open, after the audio started.
    const ProgramRun run = RunGameProgram(testing_support::GameProgramPath(), {"--save-dir", root.Path().string()},
                                          AudioProbeEnvironment());
    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 1);
    const std::string log = Log(root.Path());
    EXPECT_TRUE(Contains(log, std::string(kAudioUp) + " (dispositivo abierto); 16 pistas sin archivo")) << log;
}

TEST(AudioStartup, TheServerStartsNoAudio)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor_ordenes.txt", "stop\n"));
    const ProgramRun run = RunGameProgram(testing_support::GameProgramPath(),
                                          {"--server", "--save-dir", root.Path().string()}, AudioProbeEnvironment());
    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    const std::string log = Log(root.Path());
    EXPECT_TRUE(Contains(log, "Mods: ")) << log;
    EXPECT_FALSE(Contains(log, kAudioUp)) << log;
    EXPECT_FALSE(Contains(log, kMusicLine)) << log;
}

TEST(AudioStartup, TheBotStartsNoAudio)
{
    TempFolder root;
    testing_support::RunningProgram bot(testing_support::GameProgramPath(),
                                        {"--bot", "127.0.0.1", "--save-dir", root.Path().string()},
                                        AudioProbeEnvironment());
    // Start-up is over once the content has loaded; the bot then looks for its host.
    testing_support::WaitUntil([&root] { return Contains(Log(root.Path()), "Mods: "); },
                               std::chrono::milliseconds(100));
    bot.Kill();
    const std::string log = Log(root.Path());
    ASSERT_TRUE(Contains(log, "Mods: ")) << log;
    EXPECT_FALSE(Contains(log, kAudioUp)) << log;
    EXPECT_FALSE(Contains(log, kMusicLine)) << log;
}

}  // namespace
