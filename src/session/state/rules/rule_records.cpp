/*
 * Gathers the session's rule loading: day length and sleep, travel, and the tuning record. An
 * empty data folder makes the travel and tuning loaders read no files.
 */
#include "session/state/rules/rule_records.h"

#include "core/file_read.h"

namespace game {

void LoadWorldTimeRules(const std::string& dataFolder, WorldClock& clock, SleepRules& sleep,
                        std::vector<std::string>& problems)
{
    // The clock's present day length goes in as the starting value, so if the load leaves it alone
    // the clock is set to what it had.
    float daySeconds = clock.SecondsPerDay();
    LoadWorldTime(dataFolder, daySeconds, sleep, problems);
    clock.SetSecondsPerDay(daySeconds);
}

void LoadSessionTravelRules(const std::string& dataFolder, TravelRules& travel)
{
    if (!dataFolder.empty()) {
        LoadTravelValues(JoinPath(dataFolder, "progression/xp.json"), travel);
    }
}

void LoadSessionTuning(const std::string& dataFolder, const ItemRegistry& items, SessionTuning& tuning,
                       std::vector<std::string>& problems)
{
    // Resetting first keeps values of an earlier load from lingering, even when the folder is
    // empty.
    tuning = SessionTuning{};
    if (dataFolder.empty()) {
        return;
    }
    LoadSculptRules(JoinPath(dataFolder, "equipment/sculpt.json"), tuning.sculpt, problems);
    LoadCombatJuice(JoinPath(dataFolder, "combat/juice.json"), tuning.juice, problems);
    // Runs before the climate file is read, so that the file's values come last.
    InitClimateRules(tuning.climate);
    LoadClimateRules(JoinPath(dataFolder, "world/climate.json"), tuning.climate, problems);
    LoadVehicleFit(dataFolder, tuning.vehicleFit, problems);
    LoadTransportFares(dataFolder, tuning.transportFares, problems);
    LoadIncursionGroups(dataFolder, items, tuning.incursionGroups, problems);
    LoadMeteorRules(dataFolder, tuning.meteors, problems);
}

}  // namespace game
