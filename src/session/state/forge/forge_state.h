#pragma once

#include <cstdint>
#include <string>

#include "models/draw/sculpt_view.h"

// What the sculpting forge at an anvil holds while it is open: the view being sculpted, the
// chosen material, the weapon's slot and sculpt before the changes, and the drag in progress.
struct SessionForge {
    bool forgeOpen = false;
    SculptView forge;
    std::uint8_t forgeMaterial = 0;  // 1..8, 0 before one is chosen
    std::uint32_t forgeSlot = 0;     // the weapon's inventory slot
    std::uint16_t forgeItem = 0xFFFF;
    std::string forgeOriginalSculpt;
    std::uint32_t forgeRemoved = 0;
    float forgeSavedYaw = 0.0f;
    float forgeSavedPitch = 0.0f;
    bool forgeDragging = false;  // the right button was down last frame
    float forgeDrag = 0.0f;      // pixels of mouse travel during this hold
};

