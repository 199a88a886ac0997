// The critter species table, their colony calls and the choice of a new colony's species.
#pragma once

#include <cstdint>

namespace creatures {

struct CritterSpeciesLook {
    float size = 0.0f;
    float speed = 0.0f;
    float restPose = 0.0f;
};

// Species 0..47; any other gives the look of species 0.
const CritterSpeciesLook& CritterSpeciesOf(std::uint8_t species);

struct CritterCall {
    std::uint16_t sound = 0;
    std::uint16_t otherSound = 0;  // non-zero: one draw picks this one when odd
    float volume = 0.0f;           // 0: the species is silent
    float pitchBase = 1.0f;
    float pitchSpan = 0.0f;
    float reference = 1.0f;
    float maximum = 16.0f;
    float nearOnly = 0.0f;  // above 0: only when the player is within this horizontal distance
    float nextBase = 5.0f;
    float nextSpan = 5.0f;
};

const CritterCall& CritterCallOf(std::uint8_t species);

// What the seeding knows of the candidate column.
struct ColonyPlace {
    bool night = false;
    bool crimsonMoon = false;
    bool raining = false;
    bool wet = false;
    std::uint8_t biome = 0;
    std::uint8_t baseBiome = 0;
    std::uint8_t surfaceBlock = 0;
};

struct ColonyChoice {
    std::uint8_t species = 0;
    std::uint8_t behaviour = 0;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    std::uint32_t count = 0;
    bool usesThirdDraw = true;  // false: the third draw is handed back to the generator
};

// The species, behaviour, heights and count for a place, from the draws d2 and d3.
ColonyChoice ChooseColony(const ColonyPlace& place, std::uint32_t d2, std::uint32_t d3);

}  // namespace creatures
