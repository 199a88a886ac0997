// The creature species the game ships, read once from the source folder's mods/mobs
// (VELK_SOURCE_DIR, else the working folder), for the benches that fight the real bosses.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "models/definitions/creature_folder.h"
#include "models/model_library.h"

inline const std::vector<game::CreatureSpecies>& ShippedSpecies()
{
    static const std::vector<game::CreatureSpecies> list = [] {
        std::vector<game::CreatureSpecies> loaded;
        const char* source = std::getenv("VELK_SOURCE_DIR");
        const std::string mods = std::string(source != nullptr ? source : ".") + "/mods/";
        ModelLibrary library;
        library.modelsFolder = mods + "models";
        std::vector<std::string> problems;
        game::LoadCreatureFolder(loaded, mods + "mobs", library, problems, nullptr);
        return loaded;
    }();
    return list;
}
