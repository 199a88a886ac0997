#include "content/starting_kit.h"

namespace game {

void LoadStartingKit(const std::string&, const ItemRegistry&, Inventory&, std::vector<std::string>&) {}

}  // namespace game
