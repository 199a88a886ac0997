#pragma once

#include <cstdint>
#include <string>

#include "creatures/ambient/critter_field.h"
#include "creatures/ambient/fish_schools.h"
#include "models/draw/liquid_effects.h"
#include "scene/ambient_effects.h"
#include "scene/thermal_effects.h"

// The session's scenery life and liquid effects: fish schools, critter colonies, the foam,
// bubbles and splashes of water and lava, the thermal motes and the storm's ambient dust.
struct SessionAmbient {
    creatures::FishSchools fish;
    creatures::CritterField critters;
    LiquidEffects liquids;
    ThermalEffects thermals;
    AmbientEffectSystem effects;
    bool modelsLoaded = false;
    std::uint8_t farLife = 0;
};
