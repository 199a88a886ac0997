// The hotbar's selected slot in the frame: the slot keys and the wheel's notches. Touches
// the hero's selected slot and the window's slot key presses.
#pragma once

#include <cstdint>

struct GameSession;

// The hotbar slot after one frame's input: a pressed slot key (0 to 8; -1 for none) takes
// its slot, else each notch of the wheel steps one slot, up towards the first, wrapping
// round the nine slots.
std::uint32_t NextHotbarSlot(std::uint32_t current, std::int32_t pressedSlot, float wheelNotches);

// The first slot key pressed this frame (0 to 8), or -1; every slot key's press is taken.
std::int32_t TakeHotbarKey(GameSession& session);
