// Draws a posed model part by part with what it wears and holds: the parts (hidden, folded
// or moved by gear, roof, riding and held styles), the race's grip models in the hands, the
// worn gear, backpack, pouch, amulet, boots, stall, glider, wings or cape and the items in
// both hands. One device draw per drawn model; no culling, and the caller sets the model
// light. Scale grows or shrinks the whole model about its position. A whole-body glow of the
// gear record tints every draw of the model and ends with it. Allocates nothing.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/draw/gear_appearance.h"
#include "models/pose/model_pose.h"

class IRenderDevice;
struct ModelLibrary;

void DrawPosedModel(IRenderDevice* device, const ModelLibrary& library, const game::CreatureSpecies& species,
                    const ModelPose& pose, const Vector3& position, const HeldModel& rightHand, std::int32_t variant,
                    const HeldModel& leftHand, float scale, const GearAppearance& gear);
