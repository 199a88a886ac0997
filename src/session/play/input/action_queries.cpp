/*
 * Answers questions about an action by looking up its bound key first, where 0 means no key, and
 * then reading the window's input or the key's shown name. Nothing is kept here, so each call
 * reads the binding anew.
 */
#include "session/play/input/action_queries.h"

#include <cstdint>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"

bool ActionPressed(const Settings* settings, platform::AppWindow& window, std::string_view action)
{
    const std::uint8_t key = BoundKey(settings, action);
    return key != 0 && window.TakeKeyPress(key);
}

bool ActionHeld(const Settings* settings, const platform::AppWindow& window, std::string_view action)
{
    const std::uint8_t key = BoundKey(settings, action);
    return key != 0 && window.IsKeyDown(key);
}

bool ActionHeldWithMouse(const Settings* settings, const platform::AppWindow& window, std::string_view action)
{
    const std::uint8_t key = BoundKey(settings, action);
    // Mouse buttons are bound through key codes like other keys, so they must be picked out before
    // the plain key test.
    if (key == platform::kVkLeftButton)
        return window.IsLeftButtonDown();
    if (key == platform::kVkRightButton)
        return window.IsRightButtonDown();
    return key != 0 && window.IsKeyDown(key);
}

std::string ActionKeyName(const Settings* settings, std::string_view action)
{
    return KeyDisplayName(BoundKey(settings, action));
}

std::string ActionHint(const Settings* settings, std::string_view action, std::string_view defaultText)
{
    const std::uint8_t index = FindKeyAction(action);
    // An unknown action gives an index at or past the count; row 0 stands in so the table is not
    // read out of range.
    const KeyAction& row = KeyActionAt(index < kKeyActionCount ? index : 0);
    if (BoundKey(settings, action) == row.defaultKey)
        return std::string(defaultText);
    return ActionKeyName(settings, action);
}

std::string KeyNameForActionId(const Settings* settings, std::string_view text)
{
    if (FindKeyAction(text) >= kKeyActionCount)
        return {};
    return ActionKeyName(settings, text);
}
