/*
 * Turns a saved character into the state a session works with: contracts, level progress, visited
 * biomes, race, evolution names and the list of branch weapons. BuildCharacterSessionState runs
 * the other functions in turn and checks last whether the race was really found, because that
 * decides if the character may be saved at exit.
 */
#include "session/state/opening/character_state.h"

#include <algorithm>

#include "content/item_registry.h"
#include "rules/biome_table.h"
#include "saves/character_record.h"

namespace game {

namespace {

QuestKind ContractKind(std::string_view kind)
{
    if (kind == "gather") {
        return QuestKind::kGather;
    }
    // An unrecognised kind is not refused: it becomes an explore quest.
    return kind == "hunt" ? QuestKind::kHunt : QuestKind::kExplore;
}

}  // namespace

HeldContract ContractFromSaved(const CharacterQuest& saved)
{
    HeldContract contract;
    contract.quest.kind = ContractKind(saved.kind);
    contract.quest.target = saved.target;
    contract.quest.name = saved.name;
    contract.quest.count = saved.count;
    contract.quest.level = saved.level;
    // The zone does not come from the save; it starts at 0 even when zoned is true.
    contract.quest.zone = 0;
    contract.quest.copper = saved.copper;
    contract.quest.xp = saved.xp;
    contract.quest.base = saved.base;
    contract.quest.day = saved.day;
    contract.zoned = saved.zoned;
    return contract;
}

// Adds to both outputs without clearing them, so earlier bits and names stay.
void ReadVisitedBiomes(std::span<const std::string> names, std::uint64_t& mask, std::vector<std::string>& unknown)
{
    for (const std::string& name : names) {
        std::uint8_t biome = 0;
        if (FindBiomeByIdName(name, biome)) {
            // The modulo keeps the shift below 64, as a wider one is undefined; biomes 6 and 70
            // would share bit 6.
            mask |= std::uint64_t{1} << (biome % 64);
        } else {
            unknown.push_back(name);
        }
    }
}

std::int32_t ChooseRaceIndex(std::span<const std::string> raceNames, std::int32_t defaultIndex,
                             std::string_view race)
{
    std::int32_t index = defaultIndex;
    for (std::size_t i = 0; i < raceNames.size(); ++i) {
        if (raceNames[i] == race) {
            // No break: with duplicate names the last match wins.
            index = static_cast<std::int32_t>(i);
        }
    }
    return index;
}

std::vector<std::uint16_t> FindBranchWeapons(const ItemRegistry& registry)
{
    std::vector<std::uint16_t> weapons;
    // The counter is wider than the 16-bit id, so the loop still ends with 65,536 items instead of
    // wrapping to 0.
    for (std::size_t id = 0; id < registry.Count(); ++id) {
        const ItemDefinition* item = registry.Get(static_cast<std::uint16_t>(id));
        if (item != nullptr && !item->branch.empty() && !item->awake.empty()) {
            weapons.push_back(static_cast<std::uint16_t>(id));
        }
    }
    return weapons;
}

CharacterSessionState BuildCharacterSessionState(const Character& character, const ItemRegistry& registry,
                                                 const XpRules& xp, std::span<const std::string> raceNames,
                                                 std::int32_t defaultRaceIndex, bool& saveCharacterAtExit,
                                                 std::vector<std::string>& problems)
{
    CharacterSessionState state;
    for (const CharacterQuest& saved : character.quests) {
        state.contracts.push_back(ContractFromSaved(saved));
    }
    state.experienceCurve = LevelProgress{character.level, character.xp};
    NormalizeLevelProgress(state.experienceCurve, xp);
    ReadVisitedBiomes(character.biomes, state.visitedBiomes, state.unknownBiomes);
    state.raceIndex = ChooseRaceIndex(raceNames, defaultRaceIndex, character.race);
    // Copies only as many names as both sides hold; extra saved ones are dropped.
    const std::size_t steps = std::min(character.evoTiers.size(), state.evolutionNames.size());
    std::copy_n(character.evoTiers.begin(), steps, state.evolutionNames.begin());
    state.branchWeapons = FindBranchWeapons(registry);

    // ChooseRaceIndex gives the default for a missing race, so the name is compared again. With
    // only "a" loaded, default 0 and a saved "b", the index is 0 but the race is unknown. The
    // bounds checks cover a negative default and an empty list.
    const bool raceKnown = state.raceIndex >= 0 && static_cast<std::size_t>(state.raceIndex) < raceNames.size() &&
                           raceNames[static_cast<std::size_t>(state.raceIndex)] == character.race;
    // A character with no race set stays saveable; the flag is only ever turned off here.
    if (saveCharacterAtExit && !character.race.empty() && !raceKnown) {
        saveCharacterAtExit = false;
        problems.push_back("Falta la raza «" + character.race +
                           "» (¿la carpeta mods está incompleta?): no se guardará tu personaje para no perderlo. "
                           "Vuelve a extraer el zip entero");
    }
    return state;
}

}  // namespace game
