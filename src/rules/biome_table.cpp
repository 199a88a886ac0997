/*
 * Looks up a biome's id name or Spanish display name by number, and finds the number for an id
 * name. Both lookups by number compare the id with kBiomeCount before indexing, and they answer
 * differently when it is out of range.
 */
#include "rules/biome_table.h"

#include <array>

#include "content/biome_names.h"

namespace game {

namespace {

// BiomeIdName indexes kBiomeNames with this unchecked, so it must stay below kBiomeCount.
constexpr BiomeId kFallbackBiome = 2;  // plains

// In id order, beside the id names of the content's biome list.
constexpr std::array<std::string_view, kBiomeCount> kBiomeDisplayNames = {
    "Océano",
    "Playa",
    "Llanura",
    "Bosque",
    "Pantano",
    "Montaña",
    "Tierras nevadas",
    "Río",
    "Sabana",
    "Desierto",
    "Selva",
    "Pradera Floral",
    "Arboleda de Otoño",
    "Taiga de Pinos",
    "Cañón de Arcilla",
    "Bosque de Bambú Ancestral",
    "Estepa Ventosa",
    "Selva de Manglares",
    "Océano Profundo",
    "Bosque de Hongos Gigantes",
    "Glaciares de Hielo Azul",
    "Picos Volcánicos",
    "Bosque Umbrío",
    "Oasis Místico",
    "Cumbres Nubosas",
    "Ciénaga Tóxica",
    "Páramo de Ceniza",
    "Selva Primordial",
    "Yermo Helado Estigio",
    "Bosque de Espigas de Cristal",
    "Fosa Abisal",
    "Páramo de la Corrupción",
    "Bosque Celestial",
    "Núcleo Ígneo",
    "Grieta del Vacío",
    "Cumbres de la Tormenta Eterna",
    "Valle de los Titanes",
    "Archipiélago Flotante",
    "Desierto de Vidrio",
    "El Borde del Mundo",
};

}  // namespace

std::string_view BiomeIdName(std::uint8_t id)
{
    return kBiomeNames[id < kBiomeCount ? id : kFallbackBiome];
}

std::string_view BiomeDisplayName(std::uint8_t id)
{
    // An id equal to kBiomeCount or above gives a mark that is no biome's name, so unlike the id
    // name it cannot pass for plains.
    return id < kBiomeCount ? kBiomeDisplayNames[id] : std::string_view("?");
}

bool FindBiomeByIdName(std::string_view text, std::uint8_t& id)
{
    return ParseBiomeName(text, id);
}

}  // namespace game
