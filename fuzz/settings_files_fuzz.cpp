// Input: one byte that picks a configuration file of the data root (settings.json with its
// key bindings, or the dedicated server's servidor.json), then that file's bytes. The file is
// read by the loader the game starts with, which must never crash. Settings it used are
// saved by the game's writer and must read back without a problem line and save to the
// same text, with no key bound to two actions; a server configuration it accepted names a
// world folder that stays inside saves, and saves and reads back to the same values.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_read.h"
#include "net/server_config.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

constexpr char kServerConfigName[] = "servidor.json";
// A typed password is stretched into its key at the first read; one round keeps each input
// quick; the key written has the same shape whatever the count.
constexpr std::uint32_t kFuzzPasswordRounds = 1;

bool EveryKeyOnce(const Settings& settings)
{
    std::array<bool, 256> bound{};
    for (const std::uint8_t key : settings.keys) {
        if (key != 0 && std::exchange(bound[key], true)) return false;
    }
    return true;
}

void CheckSettingsFile(std::string_view bytes)
{
    Scratch().Write(kSettingsFileName, bytes);
    Settings settings;
    std::vector<std::string> problems;
    const std::uint8_t result = LoadSettings(settings, Scratch().File(kSettingsFileName), problems);
    Check(result != kSettingsNoFile);
    Check(result == kSettingsLoaded || (settings.damaged && !problems.empty()));
    Check(EveryKeyOnce(settings));
    std::string error;
    Check(SaveSettings(settings, error));
    const std::string saved = Scratch().Read(kSettingsFileName);

    Settings again;
    std::vector<std::string> againProblems;
    Check(LoadSettings(again, Scratch().File(kSettingsFileName), againProblems) == kSettingsLoaded);
    Check(againProblems.empty());
    Check(WriteSettingsJson(again) == saved);
}

bool SameConfig(const ServerConfig& a, const ServerConfig& b)
{
    return a.world == b.world && a.maxPlayers == b.maxPlayers && a.password == b.password &&
           a.difficulty == b.difficulty && a.challenge == b.challenge && a.pvp == b.pvp &&
           a.bossesBreakBlocks == b.bossesBreakBlocks && a.sleepPercent == b.sleepPercent && a.port == b.port &&
           a.startCoins == b.startCoins;
}

void CheckServerConfig(std::string_view bytes)
{
    Scratch().Write(kServerConfigName, bytes);
    const std::string path = Scratch().File(kServerConfigName);
    ServerConfig config;
    std::string error;
    const bool valid = ValidateServerConfig(path, config, error, kFuzzPasswordRounds);
    // Whatever the file said, every number stays in its range: a refused file's record is
    // still what the first-run questions start from.
    Check(config.maxPlayers >= 1 && config.maxPlayers <= 30 && config.sleepPercent >= 1 &&
          config.sleepPercent <= 100 && config.port >= 1024 && config.startCoins <= 1000000000000ull);
    // A world is kept only when it names one folder under saves.
    Check(config.world.empty() ||
          (IsSafeRelativeName(config.world) && config.world.find_first_of("/\\") == std::string::npos));
    if (!valid) {
        Check(!error.empty());
        return;
    }
    Check(SaveServerConfig(path, config, error));
    ServerConfig again;
    Check(ValidateServerConfig(path, again, error, kFuzzPasswordRounds));
    Check(SameConfig(again, config));
}

constexpr fuzzing::FileCheck kFileChecks[] = {CheckSettingsFile, CheckServerConfig};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kFileChecks, data, size);
    return 0;
}
