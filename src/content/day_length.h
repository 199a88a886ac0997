// How long a world day lasts and when and how players sleep, from world/time.json.
#pragma once

#include <string>
#include <vector>

namespace game {

// Hours from 0 to 24; sleeping is offered from `sleepFrom` until `wakeAt`, wrapping
// past midnight when `sleepFrom` is the later hour.
struct SleepRules {
    float sleepFrom = 18.0f;
    float wakeAt = 6.0f;
    float sleepFadeSeconds = 2.0f;
    bool sleepInStorm = true;
};

// The day length used when the file gives none that fits.
inline constexpr float kDefaultDaySeconds = 1200.0f;

// Reads world/time.json under `dataFolder` (nothing when the folder is empty or the
// file cannot be read): a good `dayMinutes` sets `daySeconds` to it times 60, any other
// reading (absent, bad, or a file that is no JSON object) adds the one dayMinutes line and
// leaves `daySeconds`; then the sleep keys, each bad one keeping its value with a line.
void LoadWorldTime(const std::string& dataFolder, float& daySeconds, SleepRules& sleep,
                   std::vector<std::string>& problems);

}  // namespace game
