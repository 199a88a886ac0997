#include "rules/race_traits.h"

namespace game {

void LoadRaces(RaceTable&, const std::string&, std::vector<std::string>&) {}

}  // namespace game
