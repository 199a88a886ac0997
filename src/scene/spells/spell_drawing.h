// The per-frame readers of a spell effect system: the coloured boxes of every live record drawn
// with at most 19 instanced calls, the point lights of whatever glows, and the areas in which
// lingering spells hurt. Only the draw changes the system: it rebuilds the instance lists and
// empties the glow points.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "scene/spells/spell_effect_system.h"

class IRenderDevice;

// One entry of the frame light list.
struct EffectLight {
    Vector3 position;
    std::uint32_t colour = 0;  // 0xRRGGBB
    float radius = 0.0f;
    float intensity = 0.0f;
};

// An area in which a lingering spell hurts, for the rules' area damage: the damage of kind
// scaled by intensity, dealt to the entities in the area (or to targetId alone when not 0).
struct SpellDamageArea {
    std::uint8_t kind = 0;  // game::SpellId
    Vector3 centre;
    float radius = 0.0f;
    float height = 0.0f;
    std::uint8_t fromWhirl = 0;  // 1 for a fire whirl, 0 for a zone
    float intensity = 0.0f;
    std::int32_t targetId = 0;
};

// Nothing at all without a device (the glow points wait for the next frame).
void DrawSpellEffects(SpellEffectSystem& system, IRenderDevice* device);
// Appends; never removes anything from the list.
void CollectSpellLights(const SpellEffectSystem& system, std::vector<EffectLight>& lights);
// Appends the areas of the live zones and fire whirls; the caller empties the list first.
void CollectSpellDamageAreas(const SpellEffectSystem& system, std::vector<SpellDamageArea>& areas);
