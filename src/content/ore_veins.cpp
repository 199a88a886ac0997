/*
 * Builds the table of ore veins and draws from it the ore of a single cell. Loading lays a file
 * over a set that already holds usable values, normally the built-in ones, and swaps the vein list
 * only when at least one vein was accepted. A draw gives each vein a weight for the cell, adds the
 * weight of no ore and walks the veins in table order, so that order and every weight affect which
 * ore a given random number yields.
 */
#include "content/ore_veins.h"

#include <cmath>
#include <string_view>

#include "content/biome_names.h"
#include "content/content_ids.h"
#include "content/data_file_json.h"
#include "content/number_text.h"
#include "core/file_read.h"
#include "core/json_value.h"

namespace {

constexpr std::string_view kOresFileName = "world/ores.json";

struct DefaultVein {
    BlockId block;
    std::int32_t yMin;
    std::int32_t yMax;
    std::int32_t weight;
};

// With the empty weight of 66 these add up to 100, so between y 5 and 50 coal has 22 chances in
// 100 and iron 12. At y 60 iron drops out, the total falls to 88 and coal has 22 in 88, a quarter.
constexpr DefaultVein kDefaultVeins[] = {
    {blocks::kCoalOre, 5, 80, 22},
    {blocks::kIronOre, 5, 50, 12},
};

constexpr std::int32_t kDefaultEmptyWeight = 66;
constexpr std::int32_t kDefaultTop = 80;

constexpr double kMaxEmptyWeight = 100000.0;
constexpr double kMinTop = 1.0;
constexpr double kMaxTop = 255.0;
constexpr double kLowestVeinY = 0.0;
constexpr double kHighestVeinY = 255.0;
constexpr double kMinWeight = 1.0;
constexpr double kMaxWeight = 100000.0;
constexpr double kMinBiomeFactor = 1.0;
constexpr double kMaxBiomeFactor = 100.0;

// Every biome id must have a flag.
static_assert(kBiomeCount <= static_cast<int>(kOreBiomeFlagCount));
// The problem line for a longer list names this count.
static_assert(kPickableOreVeins == 64);

// The bound is tested first because it guards the array index.
bool HasBiome(const OreVein& vein, std::uint8_t biome)
{
    return biome < kOreBiomeFlagCount && vein.biomes[biome] != 0;
}

// The vein's weight at one cell: zero outside its distance and height bands,
// multiplied by its factor (rounded, halves away from zero) in a flagged biome.
std::uint64_t VeinWeight(const OreVein& vein, float distanceKm, std::int32_t y, std::uint8_t baseBiome,
                         std::uint8_t zoneBiome)
{
    // The distance band excludes its end, so veins of 0 to 5 km and 5 to 10 km never overlap at 5.
    // The height band includes both ends. The negated form also gives a NaN distance no weight.
    if (!(distanceKm >= vein.fromKm && distanceKm < vein.toKm) || y < vein.yMin || y > vein.yMax ||
        vein.weight <= 0) {
        return 0;
    }
    // The factor applies once, even when both biomes are flagged. A weight of 5 with a factor of
    // 2.5 gives 12.5, rounded to 13.
    if (HasBiome(vein, baseBiome) || HasBiome(vein, zoneBiome)) {
        const long boosted = std::lround(static_cast<float>(vein.weight) * vein.biomeFactor);
        return boosted > 0 ? static_cast<std::uint64_t>(boosted) : 0;
    }
    return static_cast<std::uint64_t>(vein.weight);
}

std::string Problem(std::string_view text)
{
    std::string line(kOresFileName);
    line += text;
    return line;
}

// A whole-file number key: a number in range is stored truncated, one outside
// keeps the current value with its message, any other kind is ignored silently.
void ReadIntegerKey(const data::JsonValue& root, std::string_view key, double smallest, double largest,
                    std::string_view message, std::int32_t& field, std::vector<std::string>& problems)
{
    const data::JsonValue* value = root.Find(key);
    if (value == nullptr || value->kind != data::kJsonNumber) {
        return;
    }
    if (!IsWithin(value->number, smallest, largest)) {
        problems.push_back(Problem(message));
        return;
    }
    field = ClampToInt32(value->number);
}

// Reads one element of "ores" into `vein`; on a fault adds its line and returns false.
bool ReadVein(const data::JsonValue& element, OreVein& vein, std::vector<std::string>& problems)
{
    const std::string name(element.GetString("block", ""));
    const std::string prefix = Problem(": '" + name + "': ");
    // Returns false so that a failed check can report and leave ReadVein in one statement.
    auto refuse = [&](std::string_view why) {
        problems.push_back(prefix + std::string(why) + "; se ignora");
        return false;
    };

    BlockId block = blocks::kAir;
    // Air is refused although its name can be found, since a vein of it would place no ore.
    if (!FindBlockByName(name, block) || block == blocks::kAir) {
        problems.push_back(prefix + "el bloque no existe; se ignora");
        return false;
    }

    // Absent keys take the record's own defaults, so a vein that gives only its block reaches
    // every distance and height with a weight of 1.
    const OreVein defaults;
    const double fromKm = element.GetNumber("fromKm", defaults.fromKm);
    const double toKm = element.GetNumber("toKm", defaults.toKm);
    const double yMin = element.GetNumber("yMin", defaults.yMin);
    const double yMax = element.GetNumber("yMax", defaults.yMax);
    const double weight = element.GetNumber("weight", defaults.weight);
    const double biomeFactor = element.GetNumber("biomeFactor", defaults.biomeFactor);

    // Equal distances are refused because the end is excluded and the band would be empty. For
    // heights, equal bounds are allowed below and mean a single layer.
    if (!(fromKm >= 0.0 && fromKm < toKm)) {
        return refuse("'fromKm' y 'toKm' deben ir de menos a más, desde 0");
    }
    if (!(yMin >= kLowestVeinY && yMax <= kHighestVeinY && yMax >= yMin)) {
        return refuse("'yMin' y 'yMax' deben ir de 0 a 255, en orden");
    }
    // Tested before the fraction is dropped: 0.9 is refused and 1.9 becomes 1, so an accepted
    // weight is never zero.
    if (!IsWithin(weight, kMinWeight, kMaxWeight)) {
        return refuse("'weight' debe estar entre 1 y 100000");
    }
    if (!IsWithin(biomeFactor, kMinBiomeFactor, kMaxBiomeFactor)) {
        return refuse("'biomeFactor' debe estar entre 1 y 100");
    }

    // Without this key, or with an empty list, no flag is set and the factor has no effect.
    if (const data::JsonValue* biomes = element.Find("biomes")) {
        if (biomes->kind != data::kJsonArray) {
            return refuse("'biomes' debe ser una lista");
        }
        for (const data::JsonValue& entry : biomes->values) {
            BiomeId id = 0;
            if (entry.kind == data::kJsonString && ParseBiomeName(entry.text, id)) {
                // The flags are written while the list is still being checked, so a later unknown
                // name leaves `vein` partly filled. The caller must drop it when the result is
                // false. A repeated biome changes nothing.
                vein.biomes[id] = 1;
            } else {
                const std::string shown = entry.kind == data::kJsonString ? entry.text : "?";
                return refuse("el bioma '" + shown + "' no existe");
            }
        }
    }

    vein.block = block;
    vein.fromKm = static_cast<float>(fromKm);
    vein.toKm = static_cast<float>(toKm);
    vein.yMin = ClampToInt32(yMin);
    vein.yMax = ClampToInt32(yMax);
    vein.weight = ClampToInt32(weight);
    vein.biomeFactor = static_cast<float>(biomeFactor);
    return true;
}

}  // namespace

void DefaultOreVeins(OreVeinSet& set)
{
    set.veins.clear();
    for (const DefaultVein& entry : kDefaultVeins) {
        // Fields that the built-in table lacks keep the record's defaults: every distance and no
        // flagged biomes.
        OreVein vein;
        vein.block = entry.block;
        vein.yMin = entry.yMin;
        vein.yMax = entry.yMax;
        vein.weight = entry.weight;
        set.veins.push_back(vein);
    }
    set.emptyWeight = kDefaultEmptyWeight;
    set.top = kDefaultTop;
}

bool LoadOreVeins(OreVeinSet& set, const std::string& path, std::vector<std::string>& problems)
{
    data::JsonValue root;
    const DataFileRead read = ReadJsonObjectFile(path, kOresFileName, "vetas por defecto", root, problems);
    if (read != DataFileRead::kRead) {
        // A missing file is a normal case and counts as success; the other outcomes return false.
        // In both cases `set` has not been touched.
        return read == DataFileRead::kMissing;
    }

    // Counted so that lines the caller's list already held do not turn the result into false.
    const std::size_t problemsBefore = problems.size();
    // These two go straight into `set`, before the vein list is known to be usable. They stay
    // changed even when the old veins are kept.
    ReadIntegerKey(root, "emptyWeight", 0.0, kMaxEmptyWeight, ": 'emptyWeight' debe estar entre 0 y 100000",
                   set.emptyWeight, problems);
    ReadIntegerKey(root, "top", kMinTop, kMaxTop, ": 'top' debe estar entre 1 y 255", set.top, problems);

    const data::JsonValue* ores = root.Find("ores");
    if (ores == nullptr || ores->kind != data::kJsonArray) {
        problems.push_back(Problem(": falta la lista 'ores'; vetas por defecto"));
        return false;
    }
    // Collected apart from `set`, so the current veins survive when the file offers no valid one.
    std::vector<OreVein> veins;
    for (const data::JsonValue& element : ores->values) {
        OreVein vein;
        if (ReadVein(element, vein, problems)) {
            veins.push_back(vein);
        }
    }
    if (veins.empty()) {
        problems.push_back(Problem(": ningún mineral válido; vetas por defecto"));
    } else {
        // The draw keeps every vein's share (terrain must not change), but only the first
        // ones can be placed: say so instead of accepting the rest silently.
        if (veins.size() > kPickableOreVeins) {
            problems.push_back(Problem(": más de 64 vetas; solo las primeras 64 ponen mineral"));
        }
        set.veins = std::move(veins);
    }
    return problems.size() == problemsBefore;
}

const OreVeinSet& BuiltInOreVeins()
{
    // Built once, on the first call, and the initialisation is thread-safe by the language's rule.
    // The reference stays valid until the program ends.
    static const OreVeinSet veins = [] {
        OreVeinSet set;
        DefaultOreVeins(set);
        return set;
    }();
    return veins;
}

void LoadDataFolderOreVeins(OreVeinSet& set, const std::string& dataFolder)
{
    // The defaults must go in first, because the load overwrites only what the file gives and
    // leaves the rest in place.
    DefaultOreVeins(set);
    if (dataFolder.empty())
        return;
    std::vector<std::string> listedByTheDataLoad;
    // The result can be ignored: whatever fails to load keeps the value set by the defaults above.
    LoadOreVeins(set, JoinPath(dataFolder, kOresFileName), listedByTheDataLoad);
}

BlockId PickOreVein(const OreVeinSet& set, float distanceKm, std::int32_t y, std::uint8_t baseBiome,
                    std::uint32_t random, std::uint8_t zoneBiome)
{
    if (y > set.top) {
        return 0;
    }
    // Left uninitialised: the first loop fills one slot for each pickable vein, and the second
    // reads no further than those.
    std::uint64_t weights[kPickableOreVeins];
    std::uint64_t total = set.emptyWeight > 0 ? static_cast<std::uint64_t>(set.emptyWeight) : 0;
    for (std::size_t i = 0; i < set.veins.size(); ++i) {
        const std::uint64_t weight = VeinWeight(set.veins[i], distanceKm, y, baseBiome, zoneBiome);
        if (i < kPickableOreVeins) {
            weights[i] = weight;
        }
        // Veins past the pickable ones still take their share of the draws, which places no ore.
        total += weight;
    }
    // Reached when the empty weight is 0 and no vein serves this cell; it also keeps the modulo
    // below from dividing by zero.
    if (total == 0) {
        return 0;
    }
    // Walks the shares in order. With the built-in veins at y 30 the total is 100, so a random
    // value of 130 gives r = 30: not below coal's 22, it drops to 8, which is below iron's 12, and
    // iron is picked. An r of 34 or more passes both.
    std::uint64_t r = random % total;
    const std::size_t pickable = set.veins.size() < kPickableOreVeins ? set.veins.size() : kPickableOreVeins;
    for (std::size_t i = 0; i < pickable; ++i) {
        // A vein of weight 0 can never match, since r is unsigned and cannot be below zero.
        if (r < weights[i]) {
            return set.veins[i].block;
        }
        r -= weights[i];
    }
    // What is left of r fell in the empty weight or in the share of a vein past the pickable ones,
    // and both mean no ore.
    return 0;
}
