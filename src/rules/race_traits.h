#pragma once

#include <string>
#include <vector>

// The rules side of the races. Least form for start-up: the records and the
// table exist, and the loader reads no race file yet.
namespace game {

struct RaceTraits {
    std::string id;
    std::string name;
    float health = 1.0f;
    float damage = 1.0f;
    float armor = 1.0f;
    float regen = 1.0f;
    float speed = 1.0f;
};

// The loaded races plus the entry used for a race nobody defined.
struct RaceTable {
    std::vector<RaceTraits> races;
    RaceTraits defaultRace;
};

// Reads every race file of `racesFolder`; problems are appended. Least form: loads nothing.
void LoadRaces(RaceTable& table, const std::string& racesFolder, std::vector<std::string>& problems);

}  // namespace game
