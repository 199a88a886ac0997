/*
 * Horde files are turned into checked definitions here, and boss species get definitions of their
 * own. LoadHordeDefinitions reads and parses each file, then ReadDefinition either fills a fresh
 * definition or reports one problem and rejects it. Troops are tied to the species table by index,
 * so that table must keep its order for as long as the definitions are used.
 */
#include "creatures/hordes/horde_definitions.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/json_value.h"
#include "creatures/hordes/horde_rules.h"
#include "models/definitions/creature_species.h"

namespace creatures {

namespace {

// Names a file for the problem lines by the fixed horde folder and its last path part, with either
// kind of slash: "C:\game\wolves.json" gives "horde/hordes/wolves.json".
std::string FileLabel(std::string_view path)
{
    const std::size_t cut = path.find_last_of("/\\");
    const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    return std::string(kHordeFolder) + "/" + std::string(name);
}

// Sees only the definitions accepted so far, so a rejected file does not reserve its id for later
// ones.
bool HasHorde(const std::vector<HordeDefinition>& definitions, std::string_view id)
{
    return std::any_of(definitions.begin(), definitions.end(),
                       [id](const HordeDefinition& definition) { return definition.id == id; });
}

// The definition of one parsed file; false (with its one line) when any part of it is faulty.
bool ReadDefinition(const data::JsonValue& root, const std::string& label,
                    const std::vector<game::CreatureSpecies>& species, const std::vector<HordeDefinition>& known,
                    HordeDefinition& out, std::vector<std::string>& problems)
{
    // An id that is not a string counts as missing.
    const data::JsonValue* id = root.Find("id");
    out.id = id != nullptr && id->IsString() ? id->Text() : std::string();
    const data::JsonValue* name = root.Find("name");
    // The id stands in for a missing or non-string name, but a name given as an empty string stays
    // empty.
    out.name = name != nullptr && name->IsString() ? name->Text() : out.id;
    if (out.id.empty()) {
        problems.push_back(label + ": falta 'id'");
        return false;
    }
    // The first valid file in listing order keeps the id, and later ones with the same id are
    // dropped.
    if (HasHorde(known, out.id)) {
        problems.push_back(label + ": horda '" + out.id + "' repetida");
        return false;
    }
    if (!ReadCheckedNumber(root, "countScale", kLeastCountScale, kMostCountScale, out.countScale, label, problems))
        return false;
    const data::JsonValue* units = root.Find("units");
    if (units == nullptr || !units->IsArray() || units->Items().size() == 0) {
        problems.push_back(label + ": falta la lista 'units'");
        return false;
    }
    for (const data::JsonValue& element : units->Items()) {
        HordeTroop troop;
        const data::JsonValue* mob = element.Find("mob");
        troop.mob = mob != nullptr && mob->IsString() ? mob->Text() : std::string();
        troop.speciesIndex = game::FindCreatureSpecies(species, troop.mob);
        // One unknown species rejects the whole horde, so the weights never apply to a partial
        // troop list.
        if (troop.speciesIndex < 0) {
            problems.push_back(label + ": tropa desconocida '" + troop.mob +
                               "' (tiene que estar en mods/factions o mods/mobs)");
            return false;
        }
        // The level is read as a float and then cut to a whole number, so 7.9 becomes 7. The range
        // check comes first and keeps the cast within 1 to 500.
        float fromLevel = static_cast<float>(troop.fromLevel);
        if (!ReadCheckedNumber(element, "weight", kLeastTroopWeight, kMostTroopWeight, troop.weight, label, problems) ||
            !ReadCheckedNumber(element, "fromLevel", kLowestFromLevel, kHighestFromLevel, fromLevel, label, problems))
            return false;
        troop.fromLevel = static_cast<std::int32_t>(fromLevel);
        out.units.push_back(std::move(troop));
    }
    return true;
}

}  // namespace

void LoadHordeDefinitions(const std::string& folder, const std::vector<game::CreatureSpecies>& species,
                          std::vector<HordeDefinition>& definitions, std::vector<std::string>& problems)
{
    for (const std::string& path : ListFiles(folder, "*.json")) {
        const std::string label = FileLabel(path);
        std::string text;
        if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
            problems.push_back(label + ": no se pudo leer");
            continue;
        }
        data::JsonValue root;
        data::JsonError error;
        if (!data::ParseJson(text, root, error)) {
            problems.push_back(label + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                               error.message);
            continue;
        }
        // A new definition for each file keeps the troops of a half-read, rejected one out of the
        // next.
        HordeDefinition definition;
        if (ReadDefinition(root, label, species, definitions, definition, problems))
            definitions.push_back(std::move(definition));
    }
}

void AddBossHordes(const std::vector<game::CreatureSpecies>& species, std::vector<HordeDefinition>& definitions)
{
    for (std::size_t index = 0; index < species.size(); ++index) {
        const game::CreatureSpecies& boss = species[index];
        // Species without a boss section are passed over, but index still counts them, as it must
        // match the species table.
        if (!boss.boss.present) continue;
        HordeDefinition definition;
        definition.id = std::string(kBossHordePrefix) + boss.id;
        definition.name = boss.name;
        // The fields are the species id, its table index, weight 1 and fromLevel 1. As the only
        // troop, its weight has no rival.
        definition.units.push_back({boss.id, static_cast<std::int32_t>(index), 1.0f, 1});
        definitions.push_back(std::move(definition));
    }
}

}  // namespace creatures
