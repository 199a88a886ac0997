// The bindable game actions, their default keys and the names keys are stored under in
// settings.json; the options screen and the input read the table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "saves/settings.h"

namespace data {
class JsonValue;
}

// One bindable game action: its member name in settings.json, the name shown to the
// player, its group on the options screen and its default virtual-key code (0: none).
struct KeyAction {
    const char* fileName;
    const char* shownName;
    const char* group;
    std::uint8_t defaultKey;
};

// The 47 actions in binding order; the index is the position in `Settings::keys`.
// An index past the table gives a row with empty names and no key.
const KeyAction& KeyActionAt(std::size_t index);

// The name a key is stored under in settings.json; empty for 0 and for codes without one.
std::string_view KeyStorageName(std::uint8_t code);
// The code of a stored name (exact, case-sensitive); 0 when no key has that name.
std::uint8_t KeyCodeFromName(std::string_view name);
// The name shown for a key: "Sin tecla" for 0, "?" for a code in no table.
std::string KeyDisplayName(std::uint8_t code);
// Whether the player may bind the key on the options screen (Enter and Esc may not).
bool IsBindableKey(std::uint8_t code);
// The key bound to the action with this file name: the settings' own, or the action's
// default without settings; 0 when no action has the name.
std::uint8_t BoundKey(const Settings* settings, std::string_view action);
// The shown name of that key, as the hints word it.
std::string BoundKeyName(const Settings* settings, std::string_view action);

// The index of the action with this file name, or kKeyActionCount when none has it.
std::uint8_t FindKeyAction(std::string_view name);
// Every binding back to its default key.
void ResetKeyBindings(Settings& settings);

// Reads the `keys` member of settings.json (null when absent) into the bindings, with
// one problem line per fault, then gives back their default (or no key) to later
// actions that share a key with an earlier one.
void ReadSettingsKeys(const data::JsonValue* keys, Settings& settings, std::vector<std::string>& problems);
