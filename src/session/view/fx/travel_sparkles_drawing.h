// The menhir travels' sparkles in the world: one instanced call per colour, drawn with
// the glow sparkles' three meshes; a flash is one large sparkle that shrinks away.
#pragma once

#include <array>
#include <vector>

#include "render/mesh_data.h"
#include "session/state/world_objects/menhir_travel_state.h"

class IRenderDevice;
struct ModelAssets;

// Fills the three colour lists from the effects (each cleared first).
void CollectTravelSparkles(const TravelEffects& effects, std::array<std::vector<MeshInstance>, 3>& lists);
void DrawTravelSparkles(const TravelEffects& effects, const ModelAssets* models, IRenderDevice* device);
