/*
 * Answers with an empty string as soon as a well-formed name is found in the pack, in the game's
 * folder or among the built-in models, in that order, and otherwise with a message in the player's
 * language.
 */
#include "mods/editor/model_name_check.h"

#include "core/file_read.h"
#include "mods/editor/element_list.h"
#include "models/builtin_models.h"
#include "models/model_library.h"

namespace mods {
namespace {

bool HasModelFile(const std::string& dataFolder, std::string_view name)
{
    return !dataFolder.empty() && FileExists(ModelFilePath(JoinPath(dataFolder, "models"), name));
}

}  // namespace

std::string ModelNameProblem(std::string_view name, const ModelPlaces& places)
{
    // The pack's folder must stay empty when unset: joined with "mods" it would no longer look
    // empty to HasModelFile.
    const std::string packDataFolder = places.packFolder.empty() ? std::string() : JoinPath(places.packFolder, "mods");
    const bool found = IsValidModelName(name) && (HasModelFile(packDataFolder, name) ||
                                                  HasModelFile(places.gameDataFolder, name) ||
                                                  FindBuiltinModel(name) != nullptr);
    if (found) {
        return std::string();
    }
    const std::string shown(name);
    return LocalText("no encuentro el modelo «" + shown + "»", "can't find the model '" + shown + "'");
}

}  // namespace mods
