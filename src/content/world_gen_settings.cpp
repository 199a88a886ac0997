/*
 * Lays the values of a JSON file over a settings struct and says whether the result is free of
 * faults. Loading resets the struct, finds the folder and hands over to the parser, which can also
 * be called alone on values already set. Two tables of member pointers drive the numeric and
 * on/off keys, while the shape is matched by name. Keys are judged separately, so one bad value
 * does not keep the others from being applied.
 */
#include "content/world_gen_settings.h"

#include <string_view>

#include "content/data_file_json.h"
#include "content/number_text.h"
#include "core/file_read.h"
#include "core/json_value.h"

namespace {

constexpr std::string_view kSettingsFileName = "world/generation.json";

// The numeric keys in file order, with their inclusive bounds.
struct NumberKey {
    std::string_view key;
    double smallest;
    double largest;
    // Exactly one of the two member pointers is set in a row. The parser tests this one and, when
    // it is null, uses the integer one without a further test, so a row with neither would be
    // undefined behaviour.
    float WorldGenSettings::*floatField;
    std::int32_t WorldGenSettings::*intField;
};

constexpr NumberKey kNumberKeys[] = {
    {"edgeKm", 0.5, 62.0, &WorldGenSettings::edgeKm, nullptr},
    {"islandKm", 0.2, 60.0, &WorldGenSettings::islandKm, nullptr},
    {"flatHeight", 20.0, 170.0, nullptr, &WorldGenSettings::flatHeight},
    {"zoneDistance", 0.02, 1.0, &WorldGenSettings::zoneDistance, nullptr},
    {"reliefScale", 0.0, 2.5, &WorldGenSettings::reliefScale, nullptr},
    {"biomeSize", 0.25, 4.0, &WorldGenSettings::biomeSize, nullptr},
    {"temperatureShift", -1.0, 1.0, &WorldGenSettings::temperatureShift, nullptr},
    {"humidityShift", -1.0, 1.0, &WorldGenSettings::humidityShift, nullptr},
};

struct SwitchKey {
    std::string_view key;
    bool WorldGenSettings::*field;
};

constexpr SwitchKey kSwitchKeys[] = {
    {"caves", &WorldGenSettings::caves},       {"villages", &WorldGenSettings::villages},
    {"cities", &WorldGenSettings::cities},     {"roads", &WorldGenSettings::roads},
    {"structures", &WorldGenSettings::structures}, {"dungeons", &WorldGenSettings::dungeons},
};

// The text follows the file name directly, so callers start it with ": ".
std::string Problem(std::string_view text)
{
    std::string line(kSettingsFileName);
    line += text;
    return line;
}

}  // namespace

void LoadWorldGenSettings(WorldGenSettings& settings, const std::string& dataFolder)
{
    // Assigning a fresh struct also empties `problems`, so lines from an earlier load do not pile
    // up.
    settings = WorldGenSettings{};
    const std::string folder = dataFolder.empty() ? FindDataFolder() : dataFolder;
    // With no folder at all the defaults stand and no problem is recorded.
    if (folder.empty()) {
        return;
    }
    // The list passed is a member of the same struct; this works because the parser assigns single
    // fields and never replaces the whole struct. The result is ignored since the lines stay in
    // `problems`.
    ParseWorldGenSettings(settings, JoinPath(folder, kSettingsFileName), settings.problems);
}

bool ParseWorldGenSettings(WorldGenSettings& settings, const std::string& path, std::vector<std::string>& problems)
{
    data::JsonValue root;
    const DataFileRead read = ReadJsonObjectFile(path, kSettingsFileName, "el mundo de siempre", root, problems);
    if (read != DataFileRead::kRead) {
        // A missing file counts as success; any other failed read returns false.
        return read == DataFileRead::kMissing;
    }

    // The caller's list may already hold lines, so success is judged by growth: 3 lines before and
    // 4 after means false.
    const std::size_t problemsBefore = problems.size();

    if (const data::JsonValue* shape = root.Find("shape")) {
        // The position of a name is the stored value, so the order must match the kWorldShape
        // constants: "flat" is at 2, kWorldShapeFlat. A new name also needs the loop bound below
        // raised.
        static constexpr std::string_view kShapeNames[] = {"normal", "island", "flat"};
        bool known = false;
        if (shape->kind == data::kJsonString) {
            for (std::uint8_t i = 0; i < 3; ++i) {
                if (shape->text == kShapeNames[i]) {
                    settings.shape = i;
                    known = true;
                }
            }
        }
        // Reached by an unknown name and by a value that is not text; the shape is then unchanged.
        if (!known) {
            problems.push_back(Problem(": 'shape' debe ser \"normal\", \"island\" o \"flat\""));
        }
    }

    for (const NumberKey& entry : kNumberKeys) {
        const data::JsonValue* value = root.Find(entry.key);
        if (value == nullptr) {
            continue;
        }
        if (IsNumberWithin(*value, entry.smallest, entry.largest)) {
            if (entry.floatField != nullptr) {
                settings.*entry.floatField = static_cast<float>(value->number);
            } else {
                settings.*entry.intField = ClampToInt32(value->number);
            }
            continue;
        }
        // The line quotes the value that stays in force, which need not be the default. A
        // flatHeight of 200 exceeds 170, so a struct holding 70 keeps it and the line names 20,
        // 170 and 70.
        const double current = entry.floatField != nullptr ? static_cast<double>(settings.*entry.floatField)
                                                           : static_cast<double>(settings.*entry.intField);
        problems.push_back(Problem(": '" + std::string(entry.key) + "' debe ser un número entre " +
                                   FormatGeneral(entry.smallest) + " y " + FormatGeneral(entry.largest) + "; se queda en " +
                                   FormatGeneral(current)));
    }

    for (const SwitchKey& entry : kSwitchKeys) {
        const data::JsonValue* value = root.Find(entry.key);
        if (value == nullptr) {
            continue;
        }
        // Nothing is converted: 1 or "true" is a fault here and the switch keeps its value.
        if (value->kind == data::kJsonBool) {
            settings.*entry.field = value->boolean;
        } else {
            problems.push_back(Problem(": '" + std::string(entry.key) + "' debe ser true o false"));
        }
    }

    return problems.size() == problemsBefore;
}

bool WorldGenSettings::IsDefault() const
{
    // Comparing with a fresh struct means that a changed numeric default needs no edit here. The
    // switches below are tested for true directly, so one whose default became false would need
    // this expression changed.
    const WorldGenSettings d;
    return shape == d.shape && edgeKm == d.edgeKm && zoneDistance == d.zoneDistance &&
           reliefScale == d.reliefScale && biomeSize == d.biomeSize && temperatureShift == d.temperatureShift &&
           humidityShift == d.humidityShift && caves && villages && cities && roads && structures && dungeons;
}
