#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/world_gen_settings.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/structure_placement.h"
#include "worldgen/world_generator.h"

inline constexpr std::uint32_t kEveryBiome = 0xFFFFFFFFu;

inline StructureDefinition MakeDefinition(std::string id, std::int32_t sizeX, std::int32_t sizeY, std::int32_t sizeZ,
                                          std::uint32_t biomeMask = kEveryBiome)
{
    StructureDefinition definition;
    definition.id = std::move(id);
    definition.sizeX = sizeX;
    definition.sizeY = sizeY;
    definition.sizeZ = sizeZ;
    definition.biomeMask = biomeMask;
    return definition;
}

// Every building a city of any biome asks for, with distinct sizes so footprints show
// which way a building was turned; none of them stands alone outside a settlement.
inline std::vector<StructureDefinition> CityCatalogue()
{
    std::vector<StructureDefinition> list;
    list.push_back(MakeDefinition("well", 5, 6, 5));
    list.push_back(MakeDefinition("city_smithy", 9, 8, 7));
    list.push_back(MakeDefinition("city_temple", 11, 14, 9));
    list.push_back(MakeDefinition("city_inn", 9, 10, 8));
    list.push_back(MakeDefinition("city_tower", 5, 20, 5));
    list.push_back(MakeDefinition("market_stall", 5, 4, 3));
    for (const char* id : {"city_manor_plains", "city_manor_snowy", "city_manor_desert"}) {
        list.push_back(MakeDefinition(id, 13, 10, 9));
    }
    for (const char* id : {"house_plains_small", "city_house_plains", "cabin_snow", "city_house_snowy",
                           "house_desert", "city_house_desert"}) {
        list.push_back(MakeDefinition(id, 7, 6, 6));
    }
    list.push_back(MakeDefinition("city_guard_post", 1, 3, 1));
    for (StructureDefinition& d : list) d.villageOnly = true;  // never a lone structure
    return list;
}

// A catalogue minus some ids.
inline std::vector<StructureDefinition> Without(std::vector<StructureDefinition> list,
                                                std::initializer_list<std::string_view> ids)
{
    std::erase_if(list, [&ids](const StructureDefinition& d) {
        for (std::string_view id : ids) {
            if (d.id == id) return true;
        }
        return false;
    });
    return list;
}

// A generator of the current terrain rules with its own settings and catalogue. Set
// the catalogue before the first plan is made: placements point into it.
struct PlannerWorld {
    WorldGenSettings settings;
    std::vector<StructureDefinition> catalogue;
    WorldGenerator generator;

    explicit PlannerWorld(std::int32_t seed = 1234, std::vector<StructureDefinition> definitions = {})
        : catalogue(std::move(definitions)), generator(seed)
    {
        generator.lowHeight = false;
        generator.settingsOverride = &settings;
        generator.structureCatalogue = &catalogue;
    }
    PlannerWorld(const PlannerWorld&) = delete;
    PlannerWorld& operator=(const PlannerWorld&) = delete;

    // Every column at one height, dry and without mountains or rivers.
    void Flatten(std::int32_t height)
    {
        settings.shape = kWorldShapeFlat;
        settings.flatHeight = height;
    }
};

// The buildings of a village in every race, the unraced village pieces and the
// buildings of the older village layout.
inline std::vector<StructureDefinition> VillageCatalogue()
{
    struct Size {
        const char* name;
        std::int32_t x, y, z;
    };
    const Size raced[] = {{"smithy", 7, 6, 7},       {"tavern", 8, 6, 7},     {"market_stall", 5, 4, 3},
                          {"temple", 7, 9, 9},       {"market_stall_small", 3, 3, 3}, {"house_large", 8, 6, 8},
                          {"house_small", 6, 5, 6},  {"watchtower", 4, 12, 4}, {"stable", 8, 5, 6}};
    std::vector<StructureDefinition> list;
    for (const char* race :
         {"human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frogman", "undead"}) {
        for (const Size& s : raced) {
            StructureDefinition d = MakeDefinition(std::string(race) + "_" + s.name, s.x, s.y, s.z);
            d.villageOnly = true;
            list.push_back(std::move(d));
        }
    }
    const Size plain[] = {{"well", 3, 4, 3},          {"farm_plot", 7, 2, 7},          {"city_guard_post", 1, 3, 1},
                          {"house_plains_small", 6, 5, 6}, {"house_plains_large", 8, 6, 8}, {"cabin_snow", 6, 5, 6},
                          {"house_desert", 6, 5, 6},  {"market_stall", 5, 4, 3}};
    for (const Size& s : plain) {
        StructureDefinition d = MakeDefinition(s.name, s.x, s.y, s.z);
        d.villageOnly = true;
        list.push_back(std::move(d));
    }
    return list;
}

// One placement as text, for comparing plans made by different generators.
inline std::string DescribePlacement(const StructurePlacement& p)
{
    return p.definition->id + "@" + std::to_string(p.x0) + "," + std::to_string(p.z0) + "," + std::to_string(p.y) +
           " " + std::to_string(p.width) + "x" + std::to_string(p.depth) + " r" + std::to_string(p.rotation) + " k" +
           std::to_string(p.key) + " s" + std::to_string(p.style);
}
