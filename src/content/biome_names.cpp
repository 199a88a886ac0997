/*
 * Translates biome names to ids through one table, where a name's position is its id.
 */
#include "content/biome_names.h"

// The order is data: inserting a name shifts the id of each one after it. "desert", at index 9,
// parses to id 9.
const std::array<std::string_view, kBiomeCount> kBiomeNames = {
    "ocean",          "beach",         "plains",           "forest",
    "swamp",          "mountains",     "snowy",            "river",
    "savanna",        "desert",        "jungle",           "flower_meadow",
    "autumn_grove",   "pine_taiga",    "clay_canyon",      "bamboo_sanctuary",
    "windy_steppe",   "mangrove_bayou", "deep_ocean",      "fungal_canopy",
    "blue_glacier",   "volcanic_ridge", "darkwood_mire",   "mystic_oasis",
    "cloud_highlands", "toxic_bog",     "ash_wasteland",   "primordial_forest",
    "permafrost_wastes", "crystal_spire_forest", "abyssal_trench", "shadowblight",
    "celestial_glade", "infernal_core", "void_tear_wastes", "thunder_spire_peaks",
    "titans_graveyard", "floating_sky_islands", "glass_desert", "worlds_edge",
};

bool ParseBiomeName(std::string_view text, BiomeId& out)
{
    for (int id = 0; id < kBiomeCount; ++id) {
        if (kBiomeNames[id] == text) {
            out = static_cast<BiomeId>(id);
            return true;
        }
    }
    // `out` is left as it was, so the caller must test the result before using it.
    return false;
}
