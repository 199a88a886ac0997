// The lists a picker or a checklist of the editor chooses from: their numbering, the lists built
// into the program (stations, tempers, weapon styles and types, dungeon styles, biomes), and the
// names the six element kinds are shown under.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "mods/editor/element_list.h"

namespace mods {

// The list a Pick field or column chooses from. 1 to 5 are the ids gathered by CollectPickIds;
// 6 to 10 are built in; any other value behaves as None (an empty list).
enum class PickListId : std::uint8_t {
    None = 0,
    Items = 1,
    Creatures = 2,
    Bosses = 3,
    Hordes = 4,
    Blocks = 5,
    Stations = 6,
    Temper = 7,
    WeaponStyle = 8,
    WeaponType = 9,
    DungeonStyle = 10,
};

// One choice of a built-in list: the id written into the JSON and its two labels.
struct PickOption {
    std::string_view id;
    std::string_view labelEs;
    std::string_view labelEn;
};

// The built-in list for 6 to 10, in the order pickers offer it; an empty list for any other id.
// Each list is built once, on first use, and never changes.
const std::vector<PickOption>& FixedPickList(PickListId list);
// The forty biomes; a creature's spawn checklist offers the first kSpawnBiomeCount only.
const std::vector<PickOption>& BiomePickList();
inline constexpr std::size_t kSpawnBiomeCount = 11;

// The kind's name in the interface language ("Objeto" / "Item" ...); any value past Race is a race.
std::string_view ElementKindName(ElementKind kind);

}  // namespace mods
