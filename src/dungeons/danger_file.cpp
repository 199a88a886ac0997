/*
 * Layers "world/danger.json" over danger settings the caller already holds, and never leaves them
 * half changed. The text is parsed, bands are built one at a time and checked against the one
 * before, then the single settings and rank arrays are laid over a copy that replaces the caller's
 * table as the last step. A member that is absent or of the wrong type keeps its current value, so
 * a file need name only what it changes. Refusals are appended as text to the caller's problem
 * list.
 */
#include "dungeons/danger_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/number_text.h"
#include "core/file_read.h"
#include "core/json_value.h"

namespace {

constexpr std::string_view kDangerFile = "world/danger.json";
constexpr std::string_view kProblemPrefix = "mods/world/danger.json: ";
// Forgives about a metre of overlap, so bands meant to touch aren't refused over float rounding:
// after a band ending at 2 km, a start of 1.9995 passes and 1.99 doesn't.
constexpr float kBandOrderToleranceKm = 0.001f;
constexpr std::int32_t kMinBandLevel = 1;
constexpr std::int32_t kMaxBandLevel = 500;
constexpr float kMinRegionalCellKm = 0.1f;
constexpr float kMaxDepthLevels = 500.0f;

// Shares its order with biomeBonus: key i is read into slot i, so reordering one without the other
// gives a biome its neighbour's bonus.
constexpr std::array<std::string_view, kDangerBiomeCount> kBonusKeys = {
    "ocean", "beach", "plains", "forest", "swamp", "mountains", "snowy", "river", "savanna", "desert", "jungle"};
constexpr std::array<std::string_view, kDangerRankCount> kRankKeys = {"normal", "veteran", "elite", "champion",
                                                                      "legendary"};

void ReadFloat(const data::JsonValue& object, std::string_view key, float& value)
{
    const data::JsonValue* v = object.Find(key);
    if (v != nullptr && v->kind == data::kJsonNumber) value = static_cast<float>(v->number);
}

// Members left out take DangerBand's own defaults, not the values of the table's band at the same
// position. A non-object element yields a wholly default band, which BandAccepted then judges like
// the rest.
DangerBand ReadBand(const data::JsonValue& element)
{
    DangerBand band;
    if (element.kind != data::kJsonObject) return band;
    if (const data::JsonValue* v = element.Find("name"); v != nullptr && v->kind == data::kJsonString) band.name = v->text;
    ReadFloat(element, "fromKm", band.fromKm);
    ReadFloat(element, "toKm", band.toKm);
    // Whole parts are taken after clamping in double, so 1e300 never reaches an int.
    if (const data::JsonValue* v = element.Find("minLevel"); v != nullptr && v->kind == data::kJsonNumber) {
        band.minLevel = ClampToInt32(v->number);
    }
    if (const data::JsonValue* v = element.Find("maxLevel"); v != nullptr && v->kind == data::kJsonNumber) {
        band.maxLevel = ClampToInt32(v->number);
    }
    return band;
}

// Gaps between bands are allowed, overlaps aren't: after 0 to 2 km, a band from 3 km passes and
// one from 1.5 km fails. The first band has no predecessor and is checked only on its own numbers.
bool BandAccepted(const DangerBand& band, const DangerBand* previous)
{
    return band.toKm > band.fromKm && band.minLevel >= kMinBandLevel && band.maxLevel <= kMaxBandLevel &&
           band.maxLevel >= band.minLevel && (previous == nullptr || band.fromKm >= previous->toKm - kBandOrderToleranceKm);
}

void ReadRanks(const data::JsonValue& root, std::string_view key, std::array<float, kDangerRankCount>& ranks)
{
    const data::JsonValue* object = root.Find(key);
    if (object == nullptr || object->kind != data::kJsonObject) return;
    for (std::size_t i = 0; i < kDangerRankCount; ++i) ReadFloat(*object, kRankKeys[i], ranks[i]);
}

}  // namespace

bool LoadDangerBands(DangerBandTable& table, const std::string& dataFolder, std::vector<std::string>& problems)
{
    std::string text;
    // A failed read counts as success and adds no problem line, since the file is optional.
    if (!ReadTextFile(JoinPath(dataFolder, kDangerFile), text, kJsonFileCapBytes)) return true;
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error) || root.kind != data::kJsonObject) {
        problems.push_back(std::string(kProblemPrefix) + "JSON inválido");
        return false;
    }

    // Everything is read into a copy first, so a refused band leaves the table whole.
    DangerBandTable next = table;
    const data::JsonValue* bands = root.Find("bands");
    // A filled array replaces the whole band list instead of merging with it; an empty one keeps
    // the current bands.
    if (bands != nullptr && bands->kind == data::kJsonArray && bands->values.size() > 0) {
        std::vector<DangerBand> list;
        for (const data::JsonValue& element : bands->values) {
            DangerBand band = ReadBand(element);
            if (!BandAccepted(band, list.empty() ? nullptr : &list.back())) {
                problems.push_back(std::string(kProblemPrefix) + "banda '" + band.name + "' fuera de rango o desordenada");
                return false;
            }
            list.push_back(std::move(band));
        }
        next.bands = std::move(list);
    }

    if (const data::JsonValue* bonus = root.Find("biomeBonus"); bonus != nullptr && bonus->kind == data::kJsonObject) {
        for (std::size_t i = 0; i < kDangerBiomeCount; ++i) ReadFloat(*bonus, kBonusKeys[i], next.biomeBonus[i]);
        ReadFloat(*bonus, "glacier", next.glacier);
    }
    ReadFloat(root, "regional", next.regional);
    ReadFloat(root, "regionalCell", next.regionalCellKm);
    ReadFloat(root, "night", next.night);
    ReadFloat(root, "depthPer10", next.depthPer10);
    ReadFloat(root, "depthLevels", next.depthLevels);
    // Out-of-range settings are pulled into range here, not refused as bands are: 700 levels
    // become 500.
    next.depthLevels = std::clamp(next.depthLevels, 0.0f, kMaxDepthLevels);
    ReadFloat(root, "cradleKm", next.cradleKm);
    if (next.regionalCellKm < kMinRegionalCellKm) next.regionalCellKm = kMinRegionalCellKm;
    ReadRanks(root, "ranksNear", next.ranksNear);
    ReadRanks(root, "ranksFar", next.ranksFar);

    table = std::move(next);
    return true;
}

DangerBandTable LoadDangerSettings(const std::string& dataFolder, std::vector<std::string>& problems)
{
    DangerBandTable table;
    DefaultDangerBands(table);
    // The result can be dropped: after a refusal the table still holds the built-in values, and
    // the reason is already in problems.
    if (!dataFolder.empty()) LoadDangerBands(table, dataFolder, problems);
    return table;
}
