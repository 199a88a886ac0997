/*
 * Builds the dungeon list from the JSON files of the data folder's "dungeons" directory, sorted by
 * id. Each file is read and parsed on its own; one that fails adds a single problem line and is
 * left out while the others go on. Parsing stops at the first fault and may leave its output
 * partly filled, so the result counts only when it returns true. Floors, rooms and weight are
 * clamped into range, while a bad level, height, style, flood, distance pair, biome or block name
 * refuses the file.
 */
#include "dungeons/dungeon_definitions.h"

#include <algorithm>
#include <array>

#include "content/biome_names.h"
#include "content/content_ids.h"
#include "content/file_problem.h"
#include "content/number_text.h"
#include "core/file_read.h"

namespace {

constexpr std::string_view kProblemFolder = "mods/dungeons/";
constexpr std::int32_t kMinFloors = 1;
constexpr std::int32_t kMaxFloors = 5;
constexpr std::int32_t kMinRooms = 2;
constexpr std::int32_t kMaxRooms = 14;
constexpr double kMaxWeight = 1000.0;
constexpr std::int32_t kMinTopY = 8;
constexpr std::int32_t kMaxTopY = 60;

// The value is a plain byte so that one lookup serves both styles and floods; the parser casts it
// back to the right enum.
struct NamedValue {
    std::string_view name;
    std::uint8_t value;
};

constexpr std::array<NamedValue, 3> kStyles = {{{"crypt", kDungeonStyleCrypt},
                                                {"mine", kDungeonStyleMine},
                                                {"sunken", kDungeonStyleSunken}}};
constexpr std::array<NamedValue, 3> kFloods = {{{"none", kDungeonFloodNone},
                                                {"arena", kDungeonFloodArena},
                                                {"all", kDungeonFloodAll}}};

// Matching is exact, so "Crypt" isn't "crypt". On a miss, out keeps what it held.
template <std::size_t N>
bool FindNamed(const std::array<NamedValue, N>& table, std::string_view name, std::uint8_t& out)
{
    for (const NamedValue& row : table) {
        if (row.name == name) {
            out = row.value;
            return true;
        }
    }
    return false;
}

// Folds "absent" and "wrong type" into one null, so "floors": "3" written as a string is ignored
// and the default of 1 applies.
const data::JsonValue* Member(const data::JsonValue& root, std::string_view key, std::uint8_t kind)
{
    const data::JsonValue* v = root.Find(key);
    return v != nullptr && v->kind == kind ? v : nullptr;
}

// An empty string that is present is returned as it is; the fallback covers only an absent or
// non-string member.
std::string StringOr(const data::JsonValue& root, std::string_view key, const std::string& fallback)
{
    const data::JsonValue* v = Member(root, key, data::kJsonString);
    return v != nullptr ? v->text : fallback;
}

// The whole part of a number member, clamped to 32 bits before narrowing.
std::int32_t WholeOr(const data::JsonValue& root, std::string_view key, std::int32_t fallback)
{
    const data::JsonValue* v = Member(root, key, data::kJsonNumber);
    return v != nullptr ? ClampToInt32(v->number) : fallback;
}

// The order matters: wall must be resolved before wallAlt, ceiling and pillar, which fall back on
// it, and ore before oreAlt. A theme naming only a wall gets that block in all four wall-derived
// places and cobblestone for the floor. The chain stops at the first unknown block, so error holds
// one message.
bool ParseThemeEntries(const data::JsonValue& theme, DungeonTheme& out, std::string& error)
{
    return ParseBlockTheme(theme, "wall", blocks::kCobblestone, out.wall, error) &&
           ParseBlockTheme(theme, "wallAlt", out.wall, out.wallAlt, error) &&
           ParseBlockTheme(theme, "floor", blocks::kCobblestone, out.floor, error) &&
           ParseBlockTheme(theme, "ceiling", out.wall, out.ceiling, error) &&
           ParseBlockTheme(theme, "pillar", out.wall, out.pillar, error) &&
           ParseBlockTheme(theme, "light", blocks::kLantern, out.light, error) &&
           ParseBlockTheme(theme, "accent", blocks::kAir, out.accent, error) &&
           ParseBlockTheme(theme, "ore", blocks::kAir, out.ore, error) &&
           ParseBlockTheme(theme, "oreAlt", out.ore, out.oreAlt, error);
}

}  // namespace

// Fails only for a non-empty name that no block has; an absent, non-string or empty entry quietly
// takes the fallback.
bool ParseBlockTheme(const data::JsonValue& theme, std::string_view key, BlockId fallback, BlockId& out,
                     std::string& error)
{
    const data::JsonValue* v = theme.Find(key);
    if (v == nullptr || v->kind != data::kJsonString || v->text.empty()) {
        out = fallback;
        return true;
    }
    BlockId id = 0;
    if (FindBlockByName(v->text, id)) {
        out = id;
        return true;
    }
    error = "theme.";
    error += key;
    error += ": bloque desconocido '";
    error += v->text;
    error += "'";
    return false;
}

bool ParseDungeonDefinition(std::string_view text, DungeonDefinition& out, std::string& error)
{
    data::JsonValue root;
    data::JsonError jsonError;
    if (!data::ParseJson(text, root, jsonError) || root.kind != data::kJsonObject) {
        error = "JSON inválido";
        return false;
    }
    // Clears what an earlier parse left in out, above all its biome bits, which the |= further
    // down would otherwise keep.
    out = DungeonDefinition{};

    out.id = StringOr(root, "id", "");
    if (out.id.empty()) {
        error = "falta 'id'";
        return false;
    }
    // Needs the id read first, as a dungeon without a name shows its id.
    out.name = StringOr(root, "name", out.id);
    out.faction = StringOr(root, "faction", "");
    out.boss = StringOr(root, "boss", "");

    // Whole parts are taken after clamping in double, so 1e300 never reaches an int.
    const std::int32_t level = WholeOr(root, "level", 1);
    // Clamped, not refused: 0 floors become 1 and 9 become 5.
    out.floors = std::clamp(WholeOr(root, "floors", 1), kMinFloors, kMaxFloors);
    out.rooms = std::clamp(WholeOr(root, "rooms", 6), kMinRooms, kMaxRooms);
    if (const data::JsonValue* weight = Member(root, "weight", data::kJsonNumber)) {
        // Only the whole part counts, so a weight of 2.7 becomes 2 and 0.5 becomes 0.
        out.weight = ClampToInt32(std::clamp(weight->number, 0.0, kMaxWeight));
    }

    std::uint8_t style = kDungeonStyleCrypt;
    if (const data::JsonValue* v = Member(root, "style", data::kJsonString)) {
        if (!FindNamed(kStyles, v->text, style)) {
            error = "'style' es crypt, mine o sunken";
            return false;
        }
    }
    out.style = static_cast<DungeonStyle>(style);

    // The default flood follows from the style, so the style has to be settled first. A sunken
    // dungeon is flooded throughout unless the file says otherwise; "flood": "none" still wins.
    std::uint8_t flood = style == kDungeonStyleSunken ? kDungeonFloodAll : kDungeonFloodNone;
    if (const data::JsonValue* v = Member(root, "flood", data::kJsonString)) {
        if (!FindNamed(kFloods, v->text, flood)) {
            error = "'flood' es none, arena o all";
            return false;
        }
    }
    out.flood = static_cast<DungeonFlood>(flood);

    out.y = WholeOr(root, "y", 0);
    // 0 is the default and passes outside the range: 0, 8 and 60 are accepted, 7 and 61 refused.
    if (out.y != 0 && (out.y < kMinTopY || out.y > kMaxTopY)) {
        error = "'y' debe estar entre 8 y 60";
        return false;
    }
    if (level < kLeastDungeonLevel || level > kMostDungeonLevel) {
        error = "'level' debe estar entre 1 y 500";
        return false;
    }
    out.level = level;

    // Looked up with Find, not Member, so that a "km" of the wrong type is refused instead of
    // passing for absent.
    if (const data::JsonValue* km = root.Find("km")) {
        if (km->kind != data::kJsonArray || km->values.size() != 2 || km->values[0].kind != data::kJsonNumber ||
            km->values[1].kind != data::kJsonNumber) {
            error = "'km' debe ser [mín, máx]";
            return false;
        }
        out.kmMin = static_cast<float>(km->values[0].number);
        out.kmMax = static_cast<float>(km->values[1].number);
    }

    const data::JsonValue* biomes = Member(root, "biomes", data::kJsonArray);
    if (biomes == nullptr || biomes->values.size() == 0) {
        error = "falta 'biomes'";
        return false;
    }
    for (const data::JsonValue& name : biomes->values) {
        BiomeId biome = 0;
        if (name.kind != data::kJsonString || !ParseBiomeName(name.text, biome)) {
            error = "bioma desconocido en 'biomes'";
            return false;
        }
        // One bit per biome id, so naming a biome twice changes nothing: ids 1 and 3 give 2 | 8 =
        // 10. The shift needs ids below 64.
        out.biomes |= std::uint64_t{1} << biome;
    }

    // Stands in for an absent theme: with no members to find, each entry takes its fallback and
    // one path serves both cases.
    static const data::JsonValue kNoTheme;
    const data::JsonValue* theme = Member(root, "theme", data::kJsonObject);
    return ParseThemeEntries(theme != nullptr ? *theme : kNoTheme, out.theme, error);
}

void LoadDungeonDefinitions(std::vector<DungeonDefinition>& out, const std::string& dataFolder,
                            std::vector<std::string>& problems)
{
    out.clear();
    for (const std::string& path : ListFiles(JoinPath(dataFolder, "dungeons"), "*.json")) {
        std::string line(kProblemFolder);
        // Built before the read, so both kinds of failure below can name the file.
        line += ProblemFileName(path);
        std::string text;
        if (!ReadTextFile(path, text, kDungeonFileCapBytes)) {
            problems.push_back(FormatFileProblem(line, "no se pudo leer"));
            continue;
        }
        DungeonDefinition definition;
        std::string error;
        if (!ParseDungeonDefinition(text, definition, error)) {
            problems.push_back(FormatFileProblem(line, error));
            continue;
        }
        // Definitions sharing an id are all kept and end up next to each other after the sort.
        out.push_back(std::move(definition));
    }
    // The listing is in file-name order, so a stable sort keeps that order among equal ids.
    std::stable_sort(out.begin(), out.end(),
                     [](const DungeonDefinition& a, const DungeonDefinition& b) { return a.id < b.id; });
}
