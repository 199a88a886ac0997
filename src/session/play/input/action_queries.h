// How the session reads the player's key bindings: one set of queries over the bindings and
// the window's input record, so every room asks a press, a hold or a key's name the same way.
#pragma once

#include <string>
#include <string_view>

struct Settings;
namespace platform {
struct AppWindow;
}  // namespace platform

// The action's bound key was pressed this frame. The press is taken even when the answer is
// false, so a second question in the same frame, or one asked while a panel or a text field
// holds the input, answers false. An action without a key: false.
bool ActionPressed(const Settings* settings, platform::AppWindow& window, std::string_view action);

// The action's bound key is held and neither a panel nor a text field holds the input.
bool ActionHeld(const Settings* settings, const platform::AppWindow& window, std::string_view action);

// As ActionHeld, but an action bound to a mouse button reads that button: the left one not
// while its press is swallowed (the click that closed a panel), the right one even then.
bool ActionHeldWithMouse(const Settings* settings, const platform::AppWindow& window, std::string_view action);

// The shown name of the bound key; "Sin tecla" when the action has none.
std::string ActionKeyName(const Settings* settings, std::string_view action);

// The caller's wording while the action keeps its default key (an unknown action compares
// with the first action's default), else the bound key's name: hints name the default key
// and follow a rebinding.
std::string ActionHint(const Settings* settings, std::string_view action, std::string_view defaultText);

// ActionKeyName for a text that is exactly one action's id ("jump"); empty for any other.
std::string KeyNameForActionId(const Settings* settings, std::string_view text);
