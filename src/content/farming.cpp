/*
 * Reads crops and farming rules from the JSON files of a folder into a CropBook, then answers
 * questions about one crop: its growth times, model names, soil and growth speed. LoadFarming goes
 * through the files, passing 'rules' to ReadRules and 'crops' to ReadCropList, which has
 * ParseCropDefinition check one crop at a time. A faulty crop costs only itself and one problem
 * line, so the rest still loads. The item registry must be filled beforehand, since a crop is
 * accepted only if its seed and produce are found there.
 */
#include "content/farming.h"

#include <cmath>

#include "content/content_ids.h"
#include "content/file_problem.h"
#include "core/file_read.h"

namespace game {
namespace {

constexpr std::size_t kMaxCropIdLength = 40;
// These limits are doubles because JSON numbers are compared with them before being narrowed; that
// keeps the later casts to 8 and 16 bits within range. A raised limit must still fit the field it
// guards.
constexpr double kMaxHydrateRadius = 16.0;
constexpr double kMaxLightLevel = 15.0;
constexpr double kMinUpdateSeconds = 0.1;
constexpr double kMaxUpdateSeconds = 60.0;
constexpr double kMinPhases = 2.0;
constexpr double kMaxPhases = 8.0;
constexpr double kMinMinutes = 0.05;
constexpr double kMaxMinutes = 10000.0;
constexpr double kMaxYield = 999.0;
constexpr double kMaxSeeds = 99.0;
constexpr std::string_view kModelFolder = "crops/";

bool IsCropId(std::string_view text)
{
    if (text.empty() || text.size() > kMaxCropIdLength) return false;
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

bool InRange(double value, double smallest, double largest)
{
    return value >= smallest && value <= largest;
}

bool IsWhole(double value)
{
    return std::trunc(value) == value;
}

// Takes the result of Find as it is, null included. Missing and wrongly typed members both become
// empty text, which the callers cannot tell apart.
std::string_view StringOf(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString ? std::string_view(value->text) : std::string_view();
}

// A member of another kind counts as absent: "phases": "6" quietly gives the fallback 4, while the
// number 60 is refused later by its range.
double NumberKey(const data::JsonValue& object, std::string_view key, double fallback)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonNumber ? value->number : fallback;
}

bool BoolKey(const data::JsonValue& object, std::string_view key, bool fallback)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonBool ? value->boolean : fallback;
}

// A later file's rules replace the earlier ones whole: every number it leaves out
// takes its default again; the tillable list changes only with a good, non-empty list.
void ReadRules(const data::JsonValue& value, std::string_view fileName, FarmingRules& rules,
               std::vector<std::string>& problems)
{
    const FarmingRules defaults;
    const double hydrateRadius = NumberKey(value, "hydrateRadius", defaults.hydrateRadius);
    const double minLight = NumberKey(value, "minLight", defaults.minLight);
    const double dryRate = NumberKey(value, "dryRate", defaults.dryRate);
    const double darkRate = NumberKey(value, "darkRate", defaults.darkRate);
    const double updateSeconds = NumberKey(value, "updateSeconds", defaults.updateSeconds);
    // The five numbers are checked together before the first write, so one bad value leaves all of
    // `rules` as it was, tillable and rainHydrates included.
    if (!InRange(hydrateRadius, 0.0, kMaxHydrateRadius) || !InRange(minLight, 0.0, kMaxLightLevel) ||
        !InRange(dryRate, 0.0, 1.0) || !InRange(darkRate, 0.0, 1.0) ||
        !InRange(updateSeconds, kMinUpdateSeconds, kMaxUpdateSeconds)) {
        problems.push_back(FormatFileProblem(fileName, "'rules' fuera de rango; se usan las de siempre"));
        return;
    }
    rules.hydrateRadius = static_cast<std::int32_t>(hydrateRadius);
    rules.minLight = static_cast<std::uint8_t>(minLight);
    rules.dryRate = static_cast<float>(dryRate);
    rules.darkRate = static_cast<float>(darkRate);
    rules.updateSeconds = static_cast<float>(updateSeconds);
    rules.rainHydrates = BoolKey(value, "rainHydrates", true);
    // Read into a separate list because ReadBlockList keeps the ids before a bad element; an
    // absent 'tillable' also comes back good but empty, hence the second test.
    std::vector<BlockId> tillable;
    if (ReadBlockList(value.Find("tillable"), tillable) && !tillable.empty()) {
        rules.tillable = std::move(tillable);
    }
}

// `wild`: an object with a chance from 0 to 1, biome ids and block names.
bool ReadWild(const data::JsonValue& object, CropDefinition& crop, std::string& error)
{
    const data::JsonValue* wild = object.Find("wild");
    if (wild == nullptr) return true;
    const std::string prefix = "'" + crop.id + "': ";
    if (wild->kind != data::kJsonObject) {
        error = prefix + "'wild' debe ser un {...}";
        return false;
    }
    const double chance = NumberKey(*wild, "chance", 0.0);
    if (!InRange(chance, 0.0, 1.0)) {
        error = prefix + "'wild.chance' de 0 a 1";
        return false;
    }
    crop.wildChance = static_cast<float>(chance);
    if (const data::JsonValue* biomes = wild->Find("biomes")) {
        if (biomes->kind != data::kJsonArray) {
            error = prefix + "'wild.biomes' es una lista";
            return false;
        }
        for (const data::JsonValue& biome : biomes->values) {
            // Only the spelling of the biome is checked, not whether such a biome exists.
            if (biome.kind != data::kJsonString || !IsCropId(biome.text)) {
                error = prefix + "bioma inválido en 'wild.biomes'";
                return false;
            }
            crop.wildBiomes.push_back(biome.text);
        }
    }
    if (!ReadBlockList(wild->Find("blocks"), crop.wildBlocks)) {
        error = prefix + "'wild.blocks' es una lista de bloques";
        return false;
    }
    return true;
}

// Has to run before ReadHarvest, which measures 'regrow' against the phases stored here.
bool ReadPhasesAndMinutes(const data::JsonValue& object, CropDefinition& crop, std::string& error)
{
    const std::string prefix = "'" + crop.id + "': ";
    const double phases = NumberKey(object, "phases", 4.0);
    if (!InRange(phases, kMinPhases, kMaxPhases) || !IsWhole(phases)) {
        error = prefix + "'phases' de 2 a 8";
        return false;
    }
    crop.phases = static_cast<std::uint8_t>(phases);
    const double minutes = NumberKey(object, "minutes", 8.0);
    if (!InRange(minutes, kMinMinutes, kMaxMinutes)) {
        error = prefix + "'minutes' de 0,05 a 10000";
        return false;
    }
    crop.minutes = static_cast<float>(minutes);
    return true;
}

bool ReadHarvest(const data::JsonValue& object, CropDefinition& crop, std::string& error)
{
    const std::string prefix = "'" + crop.id + "': ";
    // Without 'yield' the crop keeps its default of 1 to 1. The extra test refuses 0 and [0, 0],
    // yet [0, 3] passes: only the upper end must be at least 1.
    if (!ReadCountRange(object.Find("yield"), crop.yieldMin, crop.yieldMax, kMaxYield) || crop.yieldMax == 0) {
        error = prefix + "'yield' es [mín, máx] (al menos 1)";
        return false;
    }
    if (!ReadCountRange(object.Find("seeds"), crop.seedsMin, crop.seedsMax, kMaxSeeds)) {
        error = prefix + "'seeds' es [mín, máx]";
        return false;
    }
    const data::JsonValue* regrow = object.Find("regrow");
    if (regrow != nullptr && regrow->kind == data::kJsonNumber && regrow->number != -1.0) {
        const double phase = regrow->number;
        // With 4 phases, numbered 0 to 3, phase 3 is ripe: 0, 1 and 2 pass and 3 is refused, since
        // regrowing to the ripe phase would leave nothing to grow.
        if (!(phase >= 0.0 && phase < static_cast<double>(crop.phases) - 1.0) || !IsWhole(phase)) {
            error = prefix + "'regrow' es una fase anterior a la madura (o -1)";
            return false;
        }
        crop.regrowPhase = static_cast<std::int8_t>(phase);
    }
    return true;
}

// The whole number a count range element stands for, or -1 when it is no number.
double CountElement(const data::JsonValue& value)
{
    return value.kind == data::kJsonNumber ? value.number : -1.0;
}

}  // namespace

// With a limit of 99, 3 gives 3 to 3 and [1, 3] gives 1 to 3, while [3, 1], [1] and 2.5 are
// refused. A refusal leaves min and max as they were. The limit must not exceed 65535, or the
// casts would lose the count.
bool ReadCountRange(const data::JsonValue* value, std::uint16_t& min, std::uint16_t& max, double limit)
{
    if (value == nullptr) return true;
    if (value->kind == data::kJsonNumber) {
        const double b = value->number;
        if (!InRange(b, 0.0, limit) || !IsWhole(b)) return false;
        min = max = static_cast<std::uint16_t>(b);
        return true;
    }
    if (value->kind != data::kJsonArray || value->values.size() != 2) return false;
    const double a = CountElement(value->values[0]);
    const double b = CountElement(value->values[1]);
    if (!(a >= 0.0 && a <= b && b <= limit) || !IsWhole(a) || !IsWhole(b)) return false;
    min = static_cast<std::uint16_t>(a);
    max = static_cast<std::uint16_t>(b);
    return true;
}

bool ReadBlockList(const data::JsonValue* value, std::vector<BlockId>& out)
{
    if (value == nullptr) return true;
    if (value->kind != data::kJsonArray) return false;
    for (const data::JsonValue& element : value->values) {
        if (element.kind != data::kJsonString) return false;
        BlockId block = blocks::kAir;
        if (!FindBlockByName(element.text, block) || block == blocks::kAir) return false;
        out.push_back(block);
    }
    return true;
}

bool ParseCropDefinition(const data::JsonValue& value, const ItemRegistry& registry, CropDefinition& crop,
                         std::string& error)
{
    // The readers below leave a field alone when its key is absent, so the record must hold the
    // defaults and nothing from a former crop.
    crop = CropDefinition{};
    if (value.kind != data::kJsonObject) {
        error = "cada cultivo debe ser un {...}";
        return false;
    }
    crop.id = std::string(StringOf(value.Find("id")));
    if (!IsCropId(crop.id)) {
        error = "'id' ausente o inválido";
        return false;
    }
    const std::string prefix = "'" + crop.id + "': ";
    crop.name = std::string(StringOf(value.Find("name")));
    if (crop.name.empty()) {
        error = prefix + "falta 'name'";
        return false;
    }
    crop.seedItem = registry.FindByName(StringOf(value.Find("seed")));
    crop.produceItem = registry.FindByName(StringOf(value.Find("produce")));
    if (crop.seedItem == kNoCropItem || crop.produceItem == kNoCropItem) {
        error = prefix + "'seed' y 'produce' deben ser objetos que existan";
        return false;
    }
    const ItemDefinition* seed = registry.Get(crop.seedItem);
    // The link is checked from both sides: the seed item must name this crop in its `plants`. As
    // ids are unique in the book, one seed item cannot serve two crops.
    if (seed == nullptr || seed->plants != crop.id) {
        error = prefix + "su semilla debe llevar \"plants\": \"" + crop.id + "\"";
        return false;
    }
    if (!ReadPhasesAndMinutes(value, crop, error) || !ReadHarvest(value, crop, error)) return false;
    if (!ReadBlockList(value.Find("soil"), crop.soil)) {
        error = prefix + "'soil' es una lista de bloques";
        return false;
    }
    crop.needsWater = BoolKey(value, "water", true);
    crop.needsLight = BoolKey(value, "light", true);
    if (!ReadWild(value, crop, error)) return false;
    crop.model = std::string(StringOf(value.Find("model")));
    // Id "wheat" without a model gives "crops/wheat", and CropPhaseModel then names phase 2
    // "crops/wheat_2".
    if (crop.model.empty()) crop.model = std::string(kModelFolder) + crop.id;
    return true;
}

void ReadCropList(const data::JsonValue& crops, std::string_view fileName, const ItemRegistry& registry,
                  CropBook& book, std::vector<std::string>& problems)
{
    if (crops.kind != data::kJsonArray) {
        problems.push_back(FormatFileProblem(fileName, "'crops' debe ser una lista"));
        return;
    }
    for (std::size_t i = 0; i < crops.values.size(); ++i) {
        // Planted crops keep their index in 16 bits; more would wrap onto earlier crops.
        if (book.crops.size() >= kMaxCrops) {
            problems.push_back(FormatFileProblem(fileName, "ya hay 65535 cultivos; se ignoran los " +
                                                         std::to_string(crops.values.size() - i) + " restantes"));
            return;
        }
        CropDefinition crop;
        std::string error;
        if (!ParseCropDefinition(crops.values[i], registry, crop, error)) {
            problems.push_back(FormatFileProblem(fileName, error));
        } else if (FindCrop(book, crop.id) >= 0) {
            // The book spans the files read so far, so the first crop with an id stays and a later
            // one is refused, even from another file.
            problems.push_back(FormatFileProblem(fileName, "'" + crop.id + "' repetido"));
        } else {
            book.crops.push_back(std::move(crop));
        }
    }
}

// Files are merged in the order ListFiles returns them: for crops the first file with an id wins,
// for rules the last good one does. Crop indices follow that order too, so adding or removing a
// file can shift them; CropIndexOf finds a crop again by id.
void LoadFarming(CropBook& book, const std::string& folder, const ItemRegistry& registry,
                 std::vector<std::string>& problems)
{
    book = CropBook{};
    for (const std::string& path : ListFiles(folder, "*.json")) {
        const std::string_view fileName = ProblemFileName(path);
        std::string text;
        if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
            problems.push_back(FormatFileProblem(fileName, "no se pudo leer"));
            continue;
        }
        data::JsonValue root;
        data::JsonError parseError;
        const bool parsed = data::ParseJson(text, root, parseError);
        if (!parsed || root.kind != data::kJsonObject) {
            // The text parsed but is no object: the error is reset so that its empty message
            // selects the fallback text below.
            if (parsed) parseError = data::JsonError{};
            problems.push_back(std::string(fileName) + ":" + std::to_string(parseError.line) + ":" +
                               std::to_string(parseError.column) + ": " +
                               (parseError.message.empty() ? std::string("debe ser un {...}") : parseError.message));
            continue;
        }
        const data::JsonValue* format = root.Find("format");
        // A missing or non-numeric 'format' is accepted. The test comes before rules and crops, so
        // a newer file contributes nothing.
        if (format != nullptr && format->kind == data::kJsonNumber && format->number > 1.0) {
            problems.push_back(FormatFileProblem(fileName, "formato más nuevo que el del juego"));
            continue;
        }
        if (const data::JsonValue* rules = root.Find("rules")) {
            // A 'rules' that is no object is swapped for a blank value, so ReadRules finds no keys
            // and puts the numbers back to their defaults.
            ReadRules(rules->kind == data::kJsonObject ? *rules : data::JsonValue{}, fileName, book.rules, problems);
        }
        if (const data::JsonValue* crops = root.Find("crops")) {
            ReadCropList(*crops, fileName, registry, book, problems);
        }
    }
}

std::int32_t FindCrop(const CropBook& book, std::string_view id)
{
    for (std::size_t i = 0; i < book.crops.size(); ++i) {
        if (book.crops[i].id == id) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Growth is split evenly over the steps between phases: 9 minutes and 4 phases make 3 steps of 3
// minutes, so phase 1 begins at 3 and the ripe phase 3 at 9. A single phase would divide by zero,
// hence the early 0.
float CropMinutesToPhase(const CropDefinition& crop, std::uint8_t phase)
{
    if (crop.phases < 2) return 0.0f;
    return crop.minutes / static_cast<float>(crop.phases - 1) * static_cast<float>(phase);
}

std::string CropPhaseModel(const CropDefinition& crop, std::uint8_t phase)
{
    return crop.model + "_" + std::to_string(phase);
}

// A crop's own list replaces farmland and does not add to it: if farmland should do as well,
// 'soil' has to name it.
bool CropAcceptsSoil(const CropDefinition& crop, BlockId block)
{
    if (crop.soil.empty()) return block == blocks::kFarmland;
    for (BlockId soil : crop.soil) {
        if (soil == block) return true;
    }
    return false;
}

// Both lacks multiply: a dryRate of 0.5 and a darkRate of 0.4 give 0.2 for a dry crop in the dark.
// With the default rates of 0 either lack stops growth, and a crop that needs no water or no light
// ignores that state.
float CropGrowthFactor(const CropDefinition& crop, const FarmingRules& rules, bool watered, bool lit)
{
    float factor = 1.0f;
    if (crop.needsWater && !watered) factor = rules.dryRate;
    if (crop.needsLight && !lit) factor *= rules.darkRate;
    return factor;
}

}  // namespace game
