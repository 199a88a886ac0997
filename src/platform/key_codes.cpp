/*
 * Translates between SDL scancodes and virtual-key codes with two lookup arrays that are built at
 * compile time from three lists of pairs. The lists differ in which direction they fill, because
 * several physical keys share one code and some codes exist only for lookups towards a key. The
 * public functions are plain array reads with 0 for "no such key"; only LayoutCharacterOfKey asks
 * SDL for the current keyboard layout.
 */
#include "platform/key_codes.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_scancode.h>

#include <array>

namespace platform {
namespace {

// One row of the lists below; BuildKeyTables decides per list whether it is entered by code, by
// scancode or both.
struct KeyPair {
    std::uint8_t code;
    SDL_Scancode scancode;
};

// Each code and each scancode appears once: this part of the table is read in
// both directions. Punctuation follows the positions of a US keyboard, as the
// Windows codes do; the ISO key beside Enter takes the one OEM code a US layout
// leaves free.
constexpr KeyPair kTwoWayKeys[] = {
    {8, SDL_SCANCODE_BACKSPACE},
    {9, SDL_SCANCODE_TAB},
    {12, SDL_SCANCODE_CLEAR},
    {13, SDL_SCANCODE_RETURN},
    {16, SDL_SCANCODE_LSHIFT},
    {17, SDL_SCANCODE_LCTRL},
    {18, SDL_SCANCODE_LALT},
    {19, SDL_SCANCODE_PAUSE},
    {20, SDL_SCANCODE_CAPSLOCK},
    {27, SDL_SCANCODE_ESCAPE},
    {32, SDL_SCANCODE_SPACE},
    {33, SDL_SCANCODE_PAGEUP},
    {34, SDL_SCANCODE_PAGEDOWN},
    {35, SDL_SCANCODE_END},
    {36, SDL_SCANCODE_HOME},
    {37, SDL_SCANCODE_LEFT},
    {38, SDL_SCANCODE_UP},
    {39, SDL_SCANCODE_RIGHT},
    {40, SDL_SCANCODE_DOWN},
    {41, SDL_SCANCODE_SELECT},
    {43, SDL_SCANCODE_EXECUTE},
    {44, SDL_SCANCODE_PRINTSCREEN},
    {45, SDL_SCANCODE_INSERT},
    {46, SDL_SCANCODE_DELETE},
    {47, SDL_SCANCODE_HELP},
    {48, SDL_SCANCODE_0},
    {49, SDL_SCANCODE_1},
    {50, SDL_SCANCODE_2},
    {51, SDL_SCANCODE_3},
    {52, SDL_SCANCODE_4},
    {53, SDL_SCANCODE_5},
    {54, SDL_SCANCODE_6},
    {55, SDL_SCANCODE_7},
    {56, SDL_SCANCODE_8},
    {57, SDL_SCANCODE_9},
    {65, SDL_SCANCODE_A},
    {66, SDL_SCANCODE_B},
    {67, SDL_SCANCODE_C},
    {68, SDL_SCANCODE_D},
    {69, SDL_SCANCODE_E},
    {70, SDL_SCANCODE_F},
    {71, SDL_SCANCODE_G},
    {72, SDL_SCANCODE_H},
    {73, SDL_SCANCODE_I},
    {74, SDL_SCANCODE_J},
    {75, SDL_SCANCODE_K},
    {76, SDL_SCANCODE_L},
    {77, SDL_SCANCODE_M},
    {78, SDL_SCANCODE_N},
    {79, SDL_SCANCODE_O},
    {80, SDL_SCANCODE_P},
    {81, SDL_SCANCODE_Q},
    {82, SDL_SCANCODE_R},
    {83, SDL_SCANCODE_S},
    {84, SDL_SCANCODE_T},
    {85, SDL_SCANCODE_U},
    {86, SDL_SCANCODE_V},
    {87, SDL_SCANCODE_W},
    {88, SDL_SCANCODE_X},
    {89, SDL_SCANCODE_Y},
    {90, SDL_SCANCODE_Z},
    {91, SDL_SCANCODE_LGUI},
    {92, SDL_SCANCODE_RGUI},
    {93, SDL_SCANCODE_APPLICATION},
    {95, SDL_SCANCODE_SLEEP},
    {96, SDL_SCANCODE_KP_0},
    {97, SDL_SCANCODE_KP_1},
    {98, SDL_SCANCODE_KP_2},
    {99, SDL_SCANCODE_KP_3},
    {100, SDL_SCANCODE_KP_4},
    {101, SDL_SCANCODE_KP_5},
    {102, SDL_SCANCODE_KP_6},
    {103, SDL_SCANCODE_KP_7},
    {104, SDL_SCANCODE_KP_8},
    {105, SDL_SCANCODE_KP_9},
    {106, SDL_SCANCODE_KP_MULTIPLY},
    {107, SDL_SCANCODE_KP_PLUS},
    {108, SDL_SCANCODE_KP_COMMA},
    {109, SDL_SCANCODE_KP_MINUS},
    {110, SDL_SCANCODE_KP_PERIOD},
    {111, SDL_SCANCODE_KP_DIVIDE},
    {112, SDL_SCANCODE_F1},
    {113, SDL_SCANCODE_F2},
    {114, SDL_SCANCODE_F3},
    {115, SDL_SCANCODE_F4},
    {116, SDL_SCANCODE_F5},
    {117, SDL_SCANCODE_F6},
    {118, SDL_SCANCODE_F7},
    {119, SDL_SCANCODE_F8},
    {120, SDL_SCANCODE_F9},
    {121, SDL_SCANCODE_F10},
    {122, SDL_SCANCODE_F11},
    {123, SDL_SCANCODE_F12},
    {124, SDL_SCANCODE_F13},
    {125, SDL_SCANCODE_F14},
    {126, SDL_SCANCODE_F15},
    {127, SDL_SCANCODE_F16},
    {128, SDL_SCANCODE_F17},
    {129, SDL_SCANCODE_F18},
    {130, SDL_SCANCODE_F19},
    {131, SDL_SCANCODE_F20},
    {132, SDL_SCANCODE_F21},
    {133, SDL_SCANCODE_F22},
    {134, SDL_SCANCODE_F23},
    {135, SDL_SCANCODE_F24},
    {144, SDL_SCANCODE_NUMLOCKCLEAR},
    {145, SDL_SCANCODE_SCROLLLOCK},
    {166, SDL_SCANCODE_AC_BACK},
    {167, SDL_SCANCODE_AC_FORWARD},
    {168, SDL_SCANCODE_AC_REFRESH},
    {169, SDL_SCANCODE_AC_STOP},
    {170, SDL_SCANCODE_AC_SEARCH},
    {171, SDL_SCANCODE_AC_BOOKMARKS},
    {172, SDL_SCANCODE_AC_HOME},
    {173, SDL_SCANCODE_MUTE},
    {174, SDL_SCANCODE_VOLUMEDOWN},
    {175, SDL_SCANCODE_VOLUMEUP},
    {176, SDL_SCANCODE_AUDIONEXT},
    {177, SDL_SCANCODE_AUDIOPREV},
    {178, SDL_SCANCODE_AUDIOSTOP},
    {179, SDL_SCANCODE_AUDIOPLAY},
    {180, SDL_SCANCODE_MAIL},
    {181, SDL_SCANCODE_MEDIASELECT},
    {186, SDL_SCANCODE_SEMICOLON},
    {187, SDL_SCANCODE_EQUALS},
    {188, SDL_SCANCODE_COMMA},
    {189, SDL_SCANCODE_MINUS},
    {190, SDL_SCANCODE_PERIOD},
    {191, SDL_SCANCODE_SLASH},
    {192, SDL_SCANCODE_GRAVE},
    {219, SDL_SCANCODE_LEFTBRACKET},
    {220, SDL_SCANCODE_BACKSLASH},
    {221, SDL_SCANCODE_RIGHTBRACKET},
    {222, SDL_SCANCODE_APOSTROPHE},
    {223, SDL_SCANCODE_NONUSHASH},
    {226, SDL_SCANCODE_NONUSBACKSLASH},
};

// Keys whose messages report a code that already belongs to another key.
constexpr KeyPair kSharedCodeKeys[] = {
    {16, SDL_SCANCODE_RSHIFT},
    {17, SDL_SCANCODE_RCTRL},
    {18, SDL_SCANCODE_RALT},
    {13, SDL_SCANCODE_KP_ENTER},
};

// The left and right modifier codes, read in both directions.
constexpr KeyPair kSidedModifiers[] = {
    {160, SDL_SCANCODE_LSHIFT},
    {161, SDL_SCANCODE_RSHIFT},
    {162, SDL_SCANCODE_LCTRL},
    {163, SDL_SCANCODE_RCTRL},
    {164, SDL_SCANCODE_LALT},
    {165, SDL_SCANCODE_RALT},
};

// Both arrays are indexed directly by their key, so a lookup needs no search. An entry of 0 means
// that there is no counterpart.
struct KeyTables {
    std::array<std::uint8_t, SDL_NUM_SCANCODES> codeOfScancode{};
    std::array<SDL_Scancode, 256> scancodeOfCode{};
};

// Takes the two-way list first, then adds one direction from each of the other two. For Shift this
// gives: left and right scancode both to 16, code 16 to the left key, 160 to the left and 161 to
// the right. Going from right Shift to a code and back therefore ends at left Shift.
constexpr KeyTables BuildKeyTables()
{
    KeyTables tables{};
    // Codes without a row must read as SDL's unknown scancode, which callers test for.
    for (auto& scancode : tables.scancodeOfCode) {
        scancode = SDL_SCANCODE_UNKNOWN;
    }
    for (const KeyPair& pair : kTwoWayKeys) {
        // A scancode entered twice would silently keep the later code, so a new key belongs in
        // this list only when both its code and its scancode are new.
        tables.codeOfScancode[pair.scancode] = pair.code;
        tables.scancodeOfCode[pair.code] = pair.scancode;
    }
    // Only scancode to code is filled. Writing the other direction as well would make 13 lead to
    // the keypad's Enter and 16 to 18 to the right-hand modifiers.
    for (const KeyPair& pair : kSharedCodeKeys) {
        tables.codeOfScancode[pair.scancode] = pair.code;
    }
    // Only code to scancode is filled, so VirtualKeyFromScancode never returns 160 to 165;
    // modifiers keep reporting 16, 17 and 18.
    for (const KeyPair& pair : kSidedModifiers) {
        tables.scancodeOfCode[pair.code] = pair.scancode;
    }
    return tables;
}

// Being constexpr, the tables cost no start-up work, and a row whose scancode lies outside the
// array stops the build.
constexpr KeyTables kKeyTables = BuildKeyTables();

}  // namespace

std::uint8_t VirtualKeyFromScancode(int scancode)
{
    // The argument is a plain int, so it is checked against both ends before it becomes an index;
    // the unknown scancode 0 is turned away here too.
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) {
        return 0;
    }
    return kKeyTables.codeOfScancode[static_cast<std::size_t>(scancode)];
}

int ScancodeFromVirtualKey(std::uint8_t code)
{
    // No range check is needed: a std::uint8_t reaches at most 255 and the array has 256 entries.
    // The mouse button codes have no row and give 0.
    return kKeyTables.scancodeOfCode[code];
}

// Goes from the code to the physical key and then to what the layout puts there. On a French
// AZERTY layout code 65 leads to SDL_SCANCODE_A, whose key types "q", so the result is 113.
char32_t LayoutCharacterOfKey(std::uint8_t code)
{
    const int scancode = ScancodeFromVirtualKey(code);
    if (scancode == SDL_SCANCODE_UNKNOWN) return 0;
    const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    // Keys that type a character have that character's code point as their keycode.
    if (key <= 0 || (key & SDLK_SCANCODE_MASK) != 0) return 0;
    // Keys without a character, such as F1, carry SDL's scancode bit and were turned away above.
    // Tab, Enter and Escape have control characters as keycodes and do get here, as 9, 13 and 27.
    return static_cast<char32_t>(key);
}

std::uint8_t VirtualKeyFromMouseButton(int button)
{
    // The two numberings order the buttons differently: SDL's middle button 2 becomes 4, its right
    // button 3 becomes 2, and the extra buttons 4 and 5 become 5 and 6.
    switch (button) {
    case SDL_BUTTON_LEFT: return kVkLeftButton;
    case SDL_BUTTON_MIDDLE: return kVkMiddleButton;
    case SDL_BUTTON_RIGHT: return kVkRightButton;
    case SDL_BUTTON_X1: return kVkExtraButton1;
    case SDL_BUTTON_X2: return kVkExtraButton2;
    default: return 0;
    }
}

}  // namespace platform
