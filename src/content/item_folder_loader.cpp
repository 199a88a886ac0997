#include "content/item_registry.h"

namespace game {

void LoadItemDefinitions(ItemRegistry&, const std::string&, std::vector<std::string>&) {}

}  // namespace game
