#include "saves/world_list.h"

std::vector<WorldListEntry> ListWorlds(const std::string&)
{
    return {};
}
