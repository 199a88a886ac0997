// The start-up load of every model the game draws into the model assets; the content loading
// calls it once, before furniture and crop models are added.
#pragma once

#include <string>
#include <vector>

#include "models/assets/model_use.h"

namespace game {
struct ItemRegistry;
}  // namespace game
struct ModelAssets;

// Start-up, on the main thread, after the items, furniture and farming: races with their
// female versions and evolution forms, skins, the creatures of mobs, factions and villagers,
// then the block, prop and held-item models and the item icons. Models never drawn get no icon
// and no device mesh later. Without a data folder (empty) only built-in models load. Every
// problem is appended as one line; nothing stops the load.
void LoadModelAssets(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry,
                     std::vector<std::string>& problems, ModelUse use = ModelUse::kDrawn);

inline constexpr const char* kNoRacesProblem =
    "mods/races: no hay ninguna raza válida; los jugadores no se dibujarán";
