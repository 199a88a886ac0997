// The fixed two-way table between SDL scancodes and Windows virtual-key codes.
// Key arrays, key names and the settings file keep the virtual-key codes, so
// bindings mean the same key on every system. Scancodes are passed as plain
// ints so that callers need no SDL header.
#pragma once

#include <cstdint>

namespace platform {

// Mouse buttons in the virtual-key numbering.
inline constexpr std::uint8_t kVkLeftButton = 1;
inline constexpr std::uint8_t kVkRightButton = 2;
inline constexpr std::uint8_t kVkMiddleButton = 4;
inline constexpr std::uint8_t kVkExtraButton1 = 5;
inline constexpr std::uint8_t kVkExtraButton2 = 6;

inline constexpr std::uint8_t kVkBackspace = 8;
inline constexpr std::uint8_t kVkTab = 9;
inline constexpr std::uint8_t kVkEnter = 13;
inline constexpr std::uint8_t kVkShift = 16;
inline constexpr std::uint8_t kVkControl = 17;
inline constexpr std::uint8_t kVkAlt = 18;
inline constexpr std::uint8_t kVkEscape = 27;
inline constexpr std::uint8_t kVkSpace = 32;
inline constexpr std::uint8_t kVkF4 = 115;

// The code a key message reports for a physical key: one code for both Shift,
// both Ctrl and both Alt keys, and Enter for the keypad's Enter. 0 when the
// key has no code.
std::uint8_t VirtualKeyFromScancode(int scancode);
// The physical key of a code (the left one for a generic modifier); 0 (SDL's
// unknown scancode) for a code that is no key.
int ScancodeFromVirtualKey(std::uint8_t code);
// The character the current keyboard layout types with the key of a code, without
// modifiers; 0 when the layout gives none or is not known yet (before the window).
char32_t LayoutCharacterOfKey(std::uint8_t code);
// The code of an SDL mouse button (1 left, 2 middle, 3 right, 4 and 5 the
// extra buttons); 0 for any other.
std::uint8_t VirtualKeyFromMouseButton(int button);

}  // namespace platform
