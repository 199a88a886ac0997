// The small fixed rules of who lives in a settlement building and where they stand: the turn
// of a model cell by the building's facing, the height of a spot, the specialist of a kind of
// building and the race an inhabitant's id names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace creatures {

// Villages and cities never leave their races' table; any larger index means no race.
inline constexpr std::uint8_t kVillageRaceCount = 10;
// Roles of the slots after the first (warrior, shooter, shieldbearer, caster, warrior, shooter).
inline constexpr std::array<std::uint8_t, 6> kVillagerSlotRoles = {1, 3, 2, 4, 1, 3};

struct FootprintOffset {
    std::int32_t x = 0;
    std::int32_t z = 0;
};

// The direction (x, z) the building's front faces for facings 0-3.
FootprintOffset BuildingFront(std::uint8_t facing);
// The model cell (sx, sz) of a building W by D (in its own axes) turned by the facing: an
// offset from the footprint's lowest corner.
FootprintOffset TurnModelCell(std::uint8_t facing, std::int32_t sx, std::int32_t sz, std::int32_t sizeW,
                              std::int32_t sizeD);
// The height of spot row sy: a village building stands one block higher on its foundation
// row than a city's, whose key is negative.
std::int32_t VillagerSpotY(std::int32_t baseY, std::int32_t floorY, std::int32_t sy, std::int64_t key);
// The settlement a building belongs to: its key without the building's number (4 low bits
// in a village, 8 in a city).
std::uint64_t SettlementKeyOf(std::int64_t key);

// "_smith", "_innkeeper", "_healer", "_merchant", "_stablemaster" or empty: the specialist of
// a building by what its id says after the first "_".
std::string_view SpecialistSuffix(std::string_view buildingId);
// The race (0-9) an inhabitant's id names, -1 when it names none.
std::int32_t RaceOfInhabitant(std::string_view speciesId);
// "villager_" + the race's own name: the plain villager of the race.
std::string_view PlainVillagerRaceName(std::uint8_t race);

}  // namespace creatures
