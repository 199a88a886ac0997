/*
 * Hands out fixed tables of choices, where a row holds an id with a Spanish and an English label.
 * FixedPickList chooses a table by its list number, while the biomes have a function of their own
 * since PickListId has no number for them. Callers of the tables get both labels and resolve the
 * language themselves, as PickOptionsFrom does; ElementKindName resolves it here. The tables are
 * function-local statics returned by reference, so a caller may keep the reference for the rest of
 * the run.
 */
#include "mods/editor/pick_lists.h"

#include <algorithm>
#include <iterator>

#include "mods/check/check_findings.h"

namespace mods {
namespace {

// The static is built on the first call, and the language guarantees a single initialisation even
// with several threads. The views point at string literals, so a row owns no text. Row order also
// sets a default: NewRow in row_lists.cpp gives a pick member the first option of its list, which
// would be "hand" for a member using this one.
const std::vector<PickOption>& StationList()
{
    static const std::vector<PickOption> list = {
        {"hand", "A mano", "By hand"},
        {"workbench", "Mesa de trabajo", "Workbench"},
        {"forge", "Forja", "Forge"},
        {"anvil", "Yunque", "Anvil"},
        {"cauldron", "Caldero", "Cauldron"},
        {"loom", "Telar", "Loom"},
        {"runic_forge", "Forja rúnica", "Runic forge"},
        {"elven_forge", "Forja élfica", "Elven forge"},
        {"titan_anvil", "Yunque titánico", "Titan anvil"},
        {"creation_altar", "Altar de la creación", "Creation altar"},
        {"campfire", "Hoguera", "Campfire"},
        {"cooking_pot", "Olla", "Cooking pot"},
        {"oven", "Horno", "Oven"},
        {"barrel", "Barril", "Barrel"},
    };
    return list;
}

const std::vector<PickOption>& TemperList()
{
    static const std::vector<PickOption> list = {
        {"passive", "Pacífica (huye)", "Passive (runs away)"},
        {"defensive", "Se defiende si la atacas", "Fights back if attacked"},
        {"hostile", "Agresiva (ataca al verte)", "Hostile (attacks on sight)"},
    };
    return list;
}

const std::vector<PickOption>& WeaponStyleList()
{
    static const std::vector<PickOption> list = {
        {"slash", "Tajo", "Slash"},
        {"heavy", "Golpe pesado", "Heavy blow"},
        {"thrust", "Estocada", "Thrust"},
    };
    return list;
}

const std::vector<PickOption>& WeaponTypeList()
{
    static const std::vector<PickOption> list = {
        {"melee", "Cuerpo a cuerpo", "Melee"},
        {"bow", "Arco", "Bow"},
        {"staff", "Bastón mágico", "Magic staff"},
        {"hitscan", "Arma de fuego", "Firearm"},
        {"rocket", "Lanzacohetes", "Rocket launcher"},
    };
    return list;
}

const std::vector<PickOption>& DungeonStyleList()
{
    static const std::vector<PickOption> list = {
        {"crypt", "Cripta", "Crypt"},
        {"mine", "Mina", "Mine"},
        {"sunken", "Inundada", "Sunken"},
    };
    return list;
}

// Returning a reference needs an object that outlives the call; a temporary empty vector would
// leave the caller with a dangling one.
const std::vector<PickOption>& EmptyList()
{
    static const std::vector<PickOption> list;
    return list;
}

struct KindName {
    std::string_view spanish;
    std::string_view english;
};

// Indexed by ElementKind; the last row also names every value past it.
constexpr KindName kKindNames[] = {
    {"Objeto", "Item"},     {"Receta", "Recipe"},   {"Criatura", "Creature"},
    {"Horda", "Horde"},     {"Mazmorra", "Dungeon"}, {"Raza", "Race"},
};

}  // namespace

const std::vector<PickOption>& FixedPickList(PickListId list)
{
    switch (list) {
    case PickListId::Stations: return StationList();
    case PickListId::Temper: return TemperList();
    case PickListId::WeaponStyle: return WeaponStyleList();
    case PickListId::WeaponType: return WeaponTypeList();
    case PickListId::DungeonStyle: return DungeonStyleList();
    // None and the gathered lists 1 to 5 land here too. PickOptionsFrom therefore deals with the
    // gathered ones before it calls this function, or they would come out empty.
    default: return EmptyList();
    }
}

// The first eleven rows, "ocean" to "jungle", are the ones kSpawnBiomeCount covers. A biome
// inserted above "jungle" would push it to twelfth place and out of that range, so new rows go
// below it or the count changes with them.
const std::vector<PickOption>& BiomePickList()
{
    static const std::vector<PickOption> list = {
        {"ocean", "Océano", "Ocean"},
        {"beach", "Playa", "Beach"},
        {"plains", "Llanuras", "Plains"},
        {"forest", "Bosque", "Forest"},
        {"swamp", "Pantano", "Swamp"},
        {"mountains", "Montañas", "Mountains"},
        {"snowy", "Nieve", "Snow"},
        {"river", "Río", "River"},
        {"savanna", "Sabana", "Savanna"},
        {"desert", "Desierto", "Desert"},
        {"jungle", "Selva", "Jungle"},
        {"flower_meadow", "Pradera de flores", "Flower meadow"},
        {"autumn_grove", "Arboleda otoñal", "Autumn grove"},
        {"pine_taiga", "Taiga de pinos", "Pine taiga"},
        {"clay_canyon", "Cañón de arcilla", "Clay canyon"},
        {"bamboo_sanctuary", "Santuario de bambú", "Bamboo sanctuary"},
        {"windy_steppe", "Estepa ventosa", "Windy steppe"},
        {"mangrove_bayou", "Manglar", "Mangrove bayou"},
        {"deep_ocean", "Océano profundo", "Deep ocean"},
        {"fungal_canopy", "Bosque de hongos", "Fungal canopy"},
        {"blue_glacier", "Glaciar azul", "Blue glacier"},
        {"volcanic_ridge", "Cordillera volcánica", "Volcanic ridge"},
        {"darkwood_mire", "Ciénaga oscura", "Darkwood mire"},
        {"mystic_oasis", "Oasis místico", "Mystic oasis"},
        {"cloud_highlands", "Altiplano de nubes", "Cloud highlands"},
        {"toxic_bog", "Pantano tóxico", "Toxic bog"},
        {"ash_wasteland", "Páramo de ceniza", "Ash wasteland"},
        {"primordial_forest", "Bosque primigenio", "Primordial forest"},
        {"permafrost_wastes", "Tundra helada", "Permafrost wastes"},
        {"crystal_spire_forest", "Bosque de cristal", "Crystal spire forest"},
        {"abyssal_trench", "Fosa abisal", "Abyssal trench"},
        {"shadowblight", "Tierra sombría", "Shadowblight"},
        {"celestial_glade", "Claro celestial", "Celestial glade"},
        {"infernal_core", "Núcleo infernal", "Infernal core"},
        {"void_tear_wastes", "Páramo del vacío", "Void tear wastes"},
        {"thunder_spire_peaks", "Picos del trueno", "Thunder spire peaks"},
        {"titans_graveyard", "Cementerio de titanes", "Titans' graveyard"},
        {"floating_sky_islands", "Islas flotantes", "Floating sky islands"},
        {"glass_desert", "Desierto de cristal", "Glass desert"},
        {"worlds_edge", "El fin del mundo", "World's edge"},
    };
    return list;
}

std::string_view ElementKindName(ElementKind kind)
{
    constexpr std::size_t kLastRow = std::size(kKindNames) - 1;
    // The clamp keeps the index inside the array: kind 2 reads row 2, "Criatura", and a value of 9
    // reads row 5, "Raza". The rows must follow the order of ElementKind, and a kind added after
    // Race shows as a race until it has its own row.
    const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(kind), kLastRow);
    return InterfaceIsEnglish() ? kKindNames[row].english : kKindNames[row].spanish;
}

}  // namespace mods
