#include "render/menu_input.h"

#include <cstdint>

#include "platform/app_window.h"
#include "platform/key_codes.h"

namespace {

// Virtual-key codes of the navigation keys.
constexpr std::uint8_t kVkLeftArrow = 0x25;
constexpr std::uint8_t kVkUpArrow = 0x26;
constexpr std::uint8_t kVkRightArrow = 0x27;
constexpr std::uint8_t kVkDownArrow = 0x28;
constexpr std::uint8_t kVkDelete = 0x2E;
constexpr std::uint8_t kVkW = 'W';
constexpr std::uint8_t kVkS = 'S';

}  // namespace

MenuInput ReadMenuInput(platform::AppWindow& window, bool typing)
{
    MenuInput input;
    const float scale = platform::UiScaleOf(window);
    input.mouseX = static_cast<float>(window.mouseX) / scale;
    input.mouseY = static_cast<float>(window.mouseY) / scale;
    input.click = window.TakeLeftClick();

    // Every key is consumed; while typing, letters and the space bar do not navigate,
    // so a press typed into a field never moves a list once the field loses the focus.
    const bool letterUp = window.TakeKeyPress(kVkW) && !typing;
    const bool letterDown = window.TakeKeyPress(kVkS) && !typing;
    const bool space = window.TakeKeyPress(platform::kVkSpace) && !typing;
    const bool arrowUp = window.TakeKeyPress(kVkUpArrow);
    const bool arrowDown = window.TakeKeyPress(kVkDownArrow);
    const bool enter = window.TakeKeyPress(platform::kVkEnter);
    input.up = letterUp || arrowUp;
    input.down = letterDown || arrowDown;
    input.confirm = space || enter;
    input.back = window.TakeKeyPress(platform::kVkEscape);
    input.left = window.TakeKeyPress(kVkLeftArrow);
    input.right = window.TakeKeyPress(kVkRightArrow);
    input.tab = window.TakeKeyPress(platform::kVkTab);
    input.del = window.TakeKeyPress(kVkDelete);
    input.wheel = window.TakeWheel();
    return input;
}
