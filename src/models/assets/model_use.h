// Whether a program ever draws the models it loads: the game does, in its world, inventory and
// panels; the dedicated server and the test bot never show a window, so they need neither item
// icons nor model meshes.
#pragma once

#include <cstdint>

enum class ModelUse : std::uint8_t { kDrawn, kNeverDrawn };
