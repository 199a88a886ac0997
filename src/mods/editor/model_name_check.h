// Whether a typed model name is one the game can load for a pack, so the editor never writes a
// "model" its item reader or the model library would refuse.
#pragma once

#include <string>
#include <string_view>

namespace mods {

// Where a pack's items look for models.
struct ModelPlaces {
    std::string gameDataFolder;  // the game's data folder; empty: no game models
    std::string packFolder;      // the pack's folder; empty: no pack models
};

// Empty when `name` is 1 to 64 of a-z, 0-9, '_' and '/' (as the model library takes it) and is
// found as a .vox under the pack's or the game's "models" folder, or is built in; else
// "no encuentro el modelo «x»" / "can't find the model 'x'".
std::string ModelNameProblem(std::string_view name, const ModelPlaces& places);

}  // namespace mods
