// The fauna wildcards: which species may fill a poor place, and how many reserve creatures
// each biome cell can hold.
#include <algorithm>
#include <string>

#include "content/biome_names.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/spawn/fauna_scheme.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"

namespace creatures {

namespace {

// A table cell is 16 bits wide, so sums stop at the largest value it can hold.
constexpr std::uint32_t kCountCeiling = 65535;
constexpr std::uint64_t kNoBiomeList = ~std::uint64_t{0};

// A wildcard needs a positive spawn count and a biome list of its own. The empty mask and the full
// 64-bit mask are both refused: the first would match no cell and the second every cell.
bool MayBeWildcard(const game::CreatureSpecies& kind)
{
    // A listed mask holds only bits of the 40 biomes; the default "everywhere" holds all.
    const bool listsBiomes = kind.spawnBiomes != kNoBiomeList && kind.spawnBiomes != 0;
    return !kind.boss.present && !kind.unique.valid && kind.factionId.empty() && !kind.npcGuide && !kind.npcUnique &&
           kind.spawnCount > 0 && listsBiomes;
}

// Valid for biomes 0 to 63 only, as a shift by 64 or more is undefined.
bool Lists(const game::CreatureSpecies& kind, std::uint32_t biome) { return ((kind.spawnBiomes >> biome) & 1u) != 0; }

std::string CellList(const std::vector<std::uint16_t>& table, int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i) {
        if (!text.empty()) text += ", ";
        // The diagonal cell, a biome paired with itself, counts just the species that list that
        // biome.
        text += std::string(kBiomeNames[static_cast<std::size_t>(i)]) + " " +
                std::to_string(table[static_cast<std::size_t>(i) * 64 + static_cast<std::size_t>(i)]);
    }
    return text;
}

}  // namespace

void CreatureWorld::BuildFaunaTable(const SpeciesList& speciesList)
{
    faunaSpecies.clear();
    // The table only grows here; the fill below clears the counts of an earlier build.
    if (faunaTable.size() < kBiomeCellCount) faunaTable.resize(kBiomeCellCount);
    std::fill(faunaTable.begin(), faunaTable.end(), std::uint16_t{0});
    std::uint32_t total = 0;
    for (std::uint32_t i = 0; i < speciesList.size(); ++i) {
        const game::CreatureSpecies& kind = speciesList[i];
        const std::uint32_t count = ScaledSpawnCount(kind, i, Challenge());
        // Summed before the wildcard test, so the logged total covers every species while the
        // cells count wildcards only.
        total += count;
        if (!MayBeWildcard(kind)) continue;
        faunaSpecies.push_back(i);
        for (std::uint32_t b = 0; b < static_cast<std::uint32_t>(kBiomeCount); ++b) {
            for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(kBiomeCount); ++z) {
                // A species counts once in a cell even when it lists both biomes. One that lists
                // only biome 3 adds to cells (3, 7) and (7, 3), so the table is symmetric.
                if (!Lists(kind, b) && !Lists(kind, z)) continue;
                std::uint16_t& cell = faunaTable[b * 64 + z];
                // 65530 plus 10 gives 65535 here instead of wrapping round to 4.
                cell = static_cast<std::uint16_t>(std::min(kCountCeiling, cell + count));
            }
        }
    }
    if (!IsProbeVariableSet("VELK_SONDA_FAUNA")) return;
    LogPrintf("SONDA fauna: tabla al cargar: la reserva, %u criaturas por jugador; %zu especies pueden ser comodín; "
              "%u comodines de hasta %u por reserva; a la par desde %u criaturas posibles",
              total, faunaSpecies.size(), kFaunaGroups, kFaunaGroupSize, kFaunaWellPopulated);
    LogPrintf("SONDA fauna: criaturas posibles por bioma base: %s", CellList(faunaTable, 0, kBaseBiomeCount).c_str());
    LogPrintf("SONDA fauna: por bioma de zona (sólo las suyas; donde sale suma además las de su bioma base): %s",
              CellList(faunaTable, kBaseBiomeCount, kBiomeCount).c_str());
}

}  // namespace creatures
