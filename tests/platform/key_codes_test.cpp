/*
 * Checks the translation between virtual key codes, SDL scancodes and SDL mouse buttons, mostly
 * without a window. Ordinary codes must survive the trip to a scancode and back, while the sided
 * modifier codes go one way only, because a scancode leads back to the code shared by both sides.
 * Input without a partner gives zero or SDL_SCANCODE_UNKNOWN. The last test opens a main window,
 * since the characters it asks for depend on the keyboard layout.
 */
#include "platform/key_codes.h"

#include <SDL_mouse.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/app_window.h"
#include "display_fixture.h"

namespace {

// One code and its physical key. The code is an int so that it prints as a number in failures; it
// is narrowed to a byte only for the call.
struct KeyCase {
    int code;
    SDL_Scancode scancode;
};

// Every key the game names or binds, with the physical key that carries it.
constexpr KeyCase kNamedKeys[] = {
    {8, SDL_SCANCODE_BACKSPACE}, {9, SDL_SCANCODE_TAB}, {13, SDL_SCANCODE_RETURN},
    {16, SDL_SCANCODE_LSHIFT}, {17, SDL_SCANCODE_LCTRL}, {18, SDL_SCANCODE_LALT},
    {20, SDL_SCANCODE_CAPSLOCK}, {27, SDL_SCANCODE_ESCAPE}, {32, SDL_SCANCODE_SPACE},
    {33, SDL_SCANCODE_PAGEUP}, {34, SDL_SCANCODE_PAGEDOWN}, {35, SDL_SCANCODE_END},
    {36, SDL_SCANCODE_HOME}, {37, SDL_SCANCODE_LEFT}, {38, SDL_SCANCODE_UP},
    {39, SDL_SCANCODE_RIGHT}, {40, SDL_SCANCODE_DOWN}, {45, SDL_SCANCODE_INSERT},
    {46, SDL_SCANCODE_DELETE}, {48, SDL_SCANCODE_0}, {49, SDL_SCANCODE_1}, {53, SDL_SCANCODE_5},
    {57, SDL_SCANCODE_9}, {65, SDL_SCANCODE_A}, {67, SDL_SCANCODE_C}, {86, SDL_SCANCODE_V},
    {87, SDL_SCANCODE_W}, {90, SDL_SCANCODE_Z}, {96, SDL_SCANCODE_KP_0}, {97, SDL_SCANCODE_KP_1},
    {105, SDL_SCANCODE_KP_9}, {106, SDL_SCANCODE_KP_MULTIPLY}, {107, SDL_SCANCODE_KP_PLUS},
    {109, SDL_SCANCODE_KP_MINUS}, {110, SDL_SCANCODE_KP_PERIOD}, {111, SDL_SCANCODE_KP_DIVIDE},
    {112, SDL_SCANCODE_F1}, {115, SDL_SCANCODE_F4}, {116, SDL_SCANCODE_F5},
    {122, SDL_SCANCODE_F11}, {123, SDL_SCANCODE_F12}, {124, SDL_SCANCODE_F13},
    {135, SDL_SCANCODE_F24}, {186, SDL_SCANCODE_SEMICOLON}, {187, SDL_SCANCODE_EQUALS},
    {188, SDL_SCANCODE_COMMA}, {189, SDL_SCANCODE_MINUS}, {190, SDL_SCANCODE_PERIOD},
    {191, SDL_SCANCODE_SLASH}, {192, SDL_SCANCODE_GRAVE}, {219, SDL_SCANCODE_LEFTBRACKET},
    {220, SDL_SCANCODE_BACKSLASH}, {221, SDL_SCANCODE_RIGHTBRACKET},
    {222, SDL_SCANCODE_APOSTROPHE}, {223, SDL_SCANCODE_NONUSHASH},
    {226, SDL_SCANCODE_NONUSBACKSLASH},
};

// Kept apart from kNamedKeys because these do not round trip: 160 leads to the left shift
// scancode, but that scancode leads back to 16.
constexpr KeyCase kSidedModifiers[] = {
    {160, SDL_SCANCODE_LSHIFT}, {161, SDL_SCANCODE_RSHIFT}, {162, SDL_SCANCODE_LCTRL},
    {163, SDL_SCANCODE_RCTRL}, {164, SDL_SCANCODE_LALT}, {165, SDL_SCANCODE_RALT},
};

TEST(KeyCodes, NamedKeysMapBothWays)
{
    for (const KeyCase& key : kNamedKeys) {
        SCOPED_TRACE(key.code);
        EXPECT_EQ(platform::ScancodeFromVirtualKey(static_cast<std::uint8_t>(key.code)), key.scancode);
        EXPECT_EQ(platform::VirtualKeyFromScancode(key.scancode), key.code);
    }
}

TEST(KeyCodes, EveryLetterDigitAndFunctionKeyRoundTrips)
{
    // The four ranges do not overlap, so the set holds 76 codes: 26 letters, 10 digits, 16 for the
    // numeric pad and 24 function keys. They include codes that kNamedKeys leaves out, such as
    // 108.
    std::set<int> codes;
    for (int code = 'A'; code <= 'Z'; ++code) codes.insert(code);
    for (int code = '0'; code <= '9'; ++code) codes.insert(code);
    for (int code = 96; code <= 111; ++code) codes.insert(code);  // numeric pad
    for (int code = 112; code <= 135; ++code) codes.insert(code);  // F1 to F24
    std::set<int> scancodes;
    for (int code : codes) {
        SCOPED_TRACE(code);
        const int scancode = platform::ScancodeFromVirtualKey(static_cast<std::uint8_t>(code));
        // An unknown scancode stops the test here, since the two checks that follow would say
        // nothing useful about it.
        ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN);
        EXPECT_EQ(platform::VirtualKeyFromScancode(scancode), code);
        // The second member of the result is false when the scancode is already in the set, which
        // means that an earlier code claimed the same key.
        EXPECT_TRUE(scancodes.insert(scancode).second) << "two codes on one key";
    }
}

TEST(KeyCodes, ModifiersReportOneCodeForBothSidesAndKeepTheirSidedCodes)
{
    for (const KeyCase& key : kSidedModifiers) {
        SCOPED_TRACE(key.code);
        EXPECT_EQ(platform::ScancodeFromVirtualKey(static_cast<std::uint8_t>(key.code)), key.scancode);
    }
    // The right-hand keys give the same codes as the left-hand ones in kNamedKeys, and the
    // keypad's Enter gives 13 like Return. Since 13 leads back to SDL_SCANCODE_RETURN, the keypad
    // key does not survive a round trip.
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_SCANCODE_RSHIFT), 16);
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_SCANCODE_RCTRL), 17);
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_SCANCODE_RALT), 18);
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_SCANCODE_KP_ENTER), 13);
}

TEST(KeyCodes, UnknownKeysAndCodesGiveZero)
{
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(platform::VirtualKeyFromScancode(-1), 0);
    // SDL_NUM_SCANCODES is one past the highest scancode, so with -1 it covers both ends of the
    // range.
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_NUM_SCANCODES), 0);
    // Codes 1, 2, 4, 5 and 6 belong to mouse buttons, as the next test shows, and therefore have
    // no key.
    for (int code : {0, 1, 2, 4, 5, 6, 7, 255}) {
        EXPECT_EQ(platform::ScancodeFromVirtualKey(static_cast<std::uint8_t>(code)), SDL_SCANCODE_UNKNOWN)
            << code;
    }
}

TEST(KeyCodes, MouseButtonsTakeTheirCodes)
{
    const struct {
        int button;
        int code;
    } cases[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 4},
                 {SDL_BUTTON_X1, 5}, {SDL_BUTTON_X2, 6}, {0, 0}, {9, 0}};
    // The two numberings differ: SDL counts the middle button as 2 and the right one as 3, while
    // the codes are 4 and 2, so a button number cannot be used as a code. Buttons 0 and 9 have no
    // code and give 0.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::VirtualKeyFromMouseButton(c.button), c.code) << c.button;
    }
}

}  // namespace

// The result is the character typed without Shift: 65 is the code of the A key and gives a
// lower-case letter. Codes 186 and 222 are the semicolon and apostrophe keys of kNamedKeys, and 0
// means no character.
TEST(KeyCodes, LayoutCharactersComeFromTheKeyboardLayoutOnceThereIsAWindow)
{
    VELK_REQUIRE_DISPLAY();
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateMainWindow("teclas"));
    // Xvfb starts with the US layout.
    EXPECT_EQ(platform::LayoutCharacterOfKey(65), U'a');
    EXPECT_EQ(platform::LayoutCharacterOfKey(186), U';');
    EXPECT_EQ(platform::LayoutCharacterOfKey(222), U'\'');
    // Keys that type nothing, and codes of no key.
    EXPECT_EQ(platform::LayoutCharacterOfKey(platform::kVkShift), 0u);
    EXPECT_EQ(platform::LayoutCharacterOfKey(0), 0u);
    EXPECT_EQ(platform::LayoutCharacterOfKey(255), 0u);
}
