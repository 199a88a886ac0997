/*
 * Turns slot key presses and wheel notches into a hotbar slot. One function reads the keys and the
 * other does the arithmetic on plain numbers, without the session.
 */
#include "session/frame/input/hotbar_keys.h"

#include <cmath>

#include "content/inventory.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/frame/game_session.h"
#include "session/play/input/action_queries.h"

namespace {

constexpr std::int32_t kSlots = static_cast<std::int32_t>(game::kHotbarSlots);

// The index is the slot number, so the order of these names decides which key selects which slot.
constexpr const char* kSlotActions[kSlots] = {"hotbar_1", "hotbar_2", "hotbar_3", "hotbar_4", "hotbar_5",
                                               "hotbar_6", "hotbar_7", "hotbar_8", "hotbar_9"};

}  // namespace

std::int32_t TakeHotbarKey(GameSession& session)
{
    std::int32_t pressed = -1;
    for (std::int32_t slot = 0; slot < kSlots; ++slot) {
        // Every press is taken, so none waits for a later frame.
        if (ActionPressed(session.settings, *session.window, kSlotActions[slot]) && pressed < 0)
            pressed = slot;
    }
    return pressed;
}

std::uint32_t NextHotbarSlot(std::uint32_t current, std::int32_t pressedSlot, float wheelNotches)
{
    if (pressedSlot >= 0 && pressedSlot < kSlots)
        return static_cast<std::uint32_t>(pressedSlot);
    // A wheel value that is not finite counts as no step, since rounding it would give no usable
    // number.
    const std::int32_t steps = std::isfinite(wheelNotches) ? static_cast<std::int32_t>(std::lround(wheelNotches)) : 0;
    const std::int32_t from = static_cast<std::int32_t>(current % game::kHotbarSlots);
    // The second remainder keeps negatives in range: from slot 0, one notch gives -1, then 8, the
    // last slot.
    return static_cast<std::uint32_t>(((from - steps) % kSlots + kSlots) % kSlots);
}
