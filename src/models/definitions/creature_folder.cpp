/*
 * Takes each JSON file of a folder through read, parse, ParseCreatureSpecies and an id test, and
 * appends the record only when all four succeed. A file that fails adds a line to problems and the
 * loop goes on, so one bad file does not cost the others.
 */
#include "models/definitions/creature_folder.h"

#include <utility>

#include "core/file_read.h"
#include "core/json_value.h"
#include "models/definitions/creature_file.h"

namespace game {

namespace {

// The file name after the last separator; the whole path when it has none.
std::string LabelOf(const std::string& path)
{
    // Both separators count, so "a\b/c.json" gives "c.json".
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void LoadCreatureFolder(std::vector<CreatureSpecies>& list, const std::string& folder, ModelLibrary& library,
                        std::vector<std::string>& problems, const ItemRegistry* items)
{
    for (const std::string& path : ListFiles(folder, "*.json")) {
        const std::string label = LabelOf(path);
        std::string text;
        if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
            problems.push_back(label + ": no se pudo leer (¿más de 1 MB?)");
            continue;
        }
        data::JsonValue root;
        data::JsonError parseError;
        if (!data::ParseJson(text, root, parseError)) {
            problems.push_back(label + ":" + std::to_string(static_cast<std::uint32_t>(parseError.line)) + ":" +
                               std::to_string(static_cast<std::uint32_t>(parseError.column)) + ": " +
                               parseError.message);
            continue;
        }
        // Made anew for each file, so a half-filled record from a refused file cannot leak into
        // the next.
        CreatureSpecies species;
        InitCreatureSpecies(species);
        std::string error;
        if (!ParseCreatureSpecies(root, library, species, error, problems, items, nullptr, 0.0f)) {
            problems.push_back(label + ": " + error);
            continue;
        }
        // The id is known only after the parse, so a refused duplicate may already have added its
        // own lines to problems.
        if (FindCreatureSpecies(list, species.id) >= 0) {
            problems.push_back(label + ": '" + species.id + "' ya estaba definido; se ignora");
            continue;
        }
        list.push_back(std::move(species));
    }
}

}  // namespace game
