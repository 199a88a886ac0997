/*
 * Turns a building's facing, key and id, and an inhabitant's id, into offsets, heights, settlement
 * keys, suffixes and race indices by table lookup and integer arithmetic. The two race tables run
 * in parallel: an index means the same race in both, so they must be reordered together. A lookup
 * without a match gives an empty view or -1, which the caller has to test. No state is kept, so
 * calls may come in any order.
 */
#include "creatures/spawn/villager_rules.h"

namespace creatures {

namespace {

// The plain villager's race names, and the prefixes other inhabitants are matched with: the
// frogmen's specialists are known by "frog" alone.
constexpr std::array<std::string_view, kVillageRaceCount> kRaceNames = {
    "human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frogman", "undead"};
constexpr std::array<std::string_view, kVillageRaceCount> kRacePrefixes = {
    "human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frog", "undead"};

constexpr std::array<FootprintOffset, 4> kFronts = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

constexpr std::uint64_t kVillageNumberBits = 0xFull;
constexpr std::uint64_t kCityNumberBits = 0xFFull;

struct KindSpecialist {
    std::string_view kind;
    std::string_view suffix;
};
constexpr std::array<KindSpecialist, 4> kExactKinds = {{{"smithy", "_smith"},
                                                         {"tavern", "_innkeeper"},
                                                         {"temple", "_healer"},
                                                         {"stable", "_stablemaster"}}};
constexpr std::string_view kStallKind = "market_stall";

}  // namespace

FootprintOffset BuildingFront(std::uint8_t facing) { return kFronts[facing & 3u]; }

FootprintOffset TurnModelCell(std::uint8_t facing, std::int32_t sx, std::int32_t sz, std::int32_t sizeW,
                              std::int32_t sizeD)
{
    // A quarter turn swaps the sides: cell (4, 0) of a 5 by 3 model at facing 1 lands at (2, 4) in
    // a 3 by 5 footprint.
    switch (facing & 3u) {
        case 1: return {sizeD - 1 - sz, sx};
        case 2: return {sizeW - 1 - sx, sizeD - 1 - sz};
        case 3: return {sz, sizeW - 1 - sx};
        default: return {sx, sz};
    }
}

std::int32_t VillagerSpotY(std::int32_t baseY, std::int32_t floorY, std::int32_t sy, std::int64_t key)
{
    const std::int32_t y = baseY - floorY + sy;
    // With base 64 and floor row 1, row 1 gives 65 in a village and 64 in a city; row 2 gives 65
    // in both.
    return key >= 0 && sy <= floorY ? y + 1 : y;
}

std::uint64_t SettlementKeyOf(std::int64_t key)
{
    // The sign bit survives either mask, so a village and a city never share a settlement key.
    const auto bits = static_cast<std::uint64_t>(key);
    return key >= 0 ? bits & ~kVillageNumberBits : bits & ~kCityNumberBits;
}

std::string_view SpecialistSuffix(std::string_view buildingId)
{
    const std::size_t cut = buildingId.find('_');
    const std::string_view kind = cut == std::string_view::npos ? buildingId : buildingId.substr(cut + 1);
    for (const KindSpecialist& entry : kExactKinds) {
        if (kind == entry.kind) return entry.suffix;
    }
    // Only the stall matches by prefix; the other kinds must equal the whole text after the first
    // underscore.
    return kind.starts_with(kStallKind) ? std::string_view("_merchant") : std::string_view();
}

std::int32_t RaceOfInhabitant(std::string_view speciesId)
{
    if (speciesId.starts_with("city_guard")) return 0;
    std::string_view rest;
    if (speciesId.starts_with("villager_")) {
        rest = speciesId.substr(9);
    } else if (speciesId.starts_with("guard_")) {
        rest = speciesId.substr(6);
    } else {
        return -1;
    }
    for (std::size_t race = 0; race < kRacePrefixes.size(); ++race) {
        if (rest.starts_with(kRacePrefixes[race])) return static_cast<std::int32_t>(race);
    }
    return -1;
}

std::string_view PlainVillagerRaceName(std::uint8_t race)
{
    return race < kRaceNames.size() ? kRaceNames[race] : std::string_view();
}

}  // namespace creatures
