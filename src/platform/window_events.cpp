/*
 * Folds one SDL event at a time into an AppWindow's input record: ApplyWindowEvent switches on the
 * event type and hands the event to a helper that updates keys, typed text, mouse or window state.
 * keyDown follows what is held now, while keyPressed, leftClicked, the mouse deltas, the wheel and
 * typedText build up and are not reset by the code here. A key-down and the text event right after
 * it are tied together through pressAwaitingText, so events have to be applied in the order SDL
 * delivered them.
 */
#include "platform/window_events.h"

#include <utility>

#include "platform/key_codes.h"
#include "platform/native_window.h"

namespace platform {
namespace {

constexpr char16_t kBackspaceUnit = 8;
constexpr char16_t kFirstPrintableUnit = 32;
constexpr char16_t kReplacementUnit = 0xFFFD;

// True for the first edge; auto-repeat arrives as more key-downs and is no press.
bool PressKey(AppWindow& window, std::uint8_t code)
{
    // Callers treat code 0 as no key, so slot 0 of the tables is never set here.
    if (code == 0) {
        return false;
    }
    // The old state has to be read before it is overwritten below. Two key-downs with no key-up
    // between them give true, then false.
    const bool edge = !window.keyDown[code];
    if (edge) {
        window.keyPressed[code] = true;
    }
    window.keyDown[code] = true;
    return edge;
}

// Drops control units other than Backspace and Enter (a tab, unit 9, is ignored) and drops
// everything once the buffer holds kTypedTextMaxUnits.
void AppendTypedUnit(AppWindow& window, char16_t unit)
{
    if ((unit >= kFirstPrintableUnit || unit == kBackspaceUnit || unit == kTypedEnterUnit) &&
        window.typedText.size() < kTypedTextMaxUnits) {
        window.typedText.push_back(unit);
    }
}

void PasteFromClipboard(AppWindow& window)
{
    // Without a native window, as when a test feeds the events, the clipboard is left alone.
    if (SdlWindowOf(window) == nullptr || !SDL_HasClipboardText()) {
        return;
    }
    char* text = SDL_GetClipboardText();
    if (text != nullptr) {
        AppendPastedText(window, Utf16FromUtf8(text));
        // SDL hands over a string that the caller must free; the conversion has already copied its
        // contents.
        SDL_free(text);
    }
}

void SetMouseCapture(AppWindow& window, bool capture)
{
    // Capture keeps mouse events coming while the pointer is outside the window, so a drag that
    // ends out there still delivers its button-up.
    if (SdlWindowOf(window) != nullptr) {
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
    }
}

// While the middle or an extra button is held the mouse stays captured to the
// window; otherwise it is released unless the right button is held.
void ApplyButtonCaptureRule(AppWindow& window)
{
    if (window.keyDown[kVkMiddleButton] || window.keyDown[kVkExtraButton1] ||
        window.keyDown[kVkExtraButton2]) {
        SetMouseCapture(window, true);
    } else if (!window.rightButtonDown) {
        // Reached only when the right button is up too. While it is held neither branch runs, and
        // the capture its press took stays.
        SetMouseCapture(window, false);
    }
}

void StoreMousePosition(AppWindow& window, std::int32_t x, std::int32_t y)
{
    // A captured cursor sits at the centre of the client area: that is where
    // its position stays, whatever the pointer device reports.
    if (window.captured) {
        window.mouseX = static_cast<std::int32_t>(window.width / 2);
        window.mouseY = static_cast<std::int32_t>(window.height / 2);
    } else {
        window.mouseX = x;
        window.mouseY = y;
    }
}

// Drops what is held but leaves keyPressed, leftClicked and typedText alone, so presses made
// before the focus change stay recorded.
void LoseFocus(AppWindow& window)
{
    window.focused = false;
    // Releases that happen while another window has the focus never arrive,
    // so nothing may stay held.
    window.keyDown.fill(false);
    // The mouse buttons have flags of their own besides keyDown, so clearing the key table is not
    // enough.
    window.rightButtonDown = false;
    window.leftButtonDown = false;
    window.leftLatched = false;
    SetMouseCapture(window, false);
    if (window.captured) {
        ReleaseCursorCapture(window);
    }
}

WindowEventOutcome ApplyWindowStateEvent(AppWindow& window, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // A size of zero or less is ignored: the last usable width and height stay, and onResize
        // is not called with an empty area.
        if (event.data1 <= 0 || event.data2 <= 0) {
            break;
        }
        const auto newWidth = static_cast<std::uint32_t>(event.data1);
        const auto newHeight = static_cast<std::uint32_t>(event.data2);
        if (newWidth != window.width || newHeight != window.height) {
            // Stored before the callback runs, so a callback that reads the window already sees
            // the new size.
            window.width = newWidth;
            window.height = newHeight;
            if (window.onResize) {
                window.onResize(newWidth, newHeight);
            }
        }
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        window.minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        window.minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A cursor capture given up by LoseFocus is not taken back here; only the flag changes.
        window.focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        LoseFocus(window);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        window.running = false;
        return WindowEventOutcome::kQuit;
    default:
        break;
    }
    return WindowEventOutcome::kContinue;
}

WindowEventOutcome ApplyKeyDown(AppWindow& window, const SDL_KeyboardEvent& event)
{
    const std::uint8_t code = VirtualKeyFromScancode(event.keysym.scancode);
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    // Alt+F4 returns before PressKey, so this F4 is neither marked as held nor recorded as a
    // press.
    if (code == kVkF4 && alt) {
        window.running = false;
        return WindowEventOutcome::kQuit;
    }
    // First presses are numbered from 1, so 0 means that this key has not had one yet.
    const bool first = code != 0 && window.firstPressOrder[code] == 0;
    const bool edge = PressKey(window, code);
    // The characters that key-downs stand for: Ctrl+V pastes, Ctrl+C asks for
    // a copy, Backspace is typed as unit 8 and an Enter press as unit 13, in order
    // among the letters, so an entry knows which letters came after the Enter that
    // opened it. Printable text comes as text events.
    if (ctrl && !alt) {
        // The shortcuts compare the layout's symbol, not the physical key, so they follow the
        // letter V or C wherever the layout puts it. No edge is asked for: holding Ctrl+V pastes
        // again with each repeat.
        if (event.keysym.sym == SDLK_v) {
            PasteFromClipboard(window);
        } else if (event.keysym.sym == SDLK_c) {
            window.copyRequested = true;
        }
    } else if (!ctrl && !alt && event.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        // Auto-repeat of a held Backspace adds one unit per repeat, while the Enter below needs
        // the edge and is typed once per press.
        AppendTypedUnit(window, kBackspaceUnit);
    } else if (!ctrl && !alt && edge && code == kVkEnter) {
        AppendTypedUnit(window, kTypedEnterUnit);
    }
    if (edge && first) {
        // Taken after the units above went in: with 3 units typed before, a first Enter stores 4.
        // A letter's text is still to come, so it stores 3 here and ApplyWindowEvent replaces that
        // with 4 when the text event follows directly.
        window.typedThroughFirstPress[code] = static_cast<std::uint8_t>(window.typedText.size());
        window.pressAwaitingText = code;
        window.firstPressOrder[code] = ++window.firstPressCount;
    }
    return WindowEventOutcome::kContinue;
}

void ApplyKeyUp(AppWindow& window, const SDL_KeyboardEvent& event)
{
    const std::uint8_t code = VirtualKeyFromScancode(event.keysym.scancode);
    if (code != 0) {
        // keyPressed and firstPressOrder outlive the release, so a key that goes down and up
        // between two reads is still noticed.
        window.keyDown[code] = false;
    }
}

void ApplyMouseMotion(AppWindow& window, const SDL_MouseMotionEvent& event)
{
    // In capture the stored position is pinned to the centre, so a difference from it would not be
    // motion; the device's relative movement is added instead. Without capture or a held right
    // button the deltas do not change.
    if (window.captured) {
        // Relative motion of the device, as raw input gives it.
        window.mouseDeltaX += event.xrel;
        window.mouseDeltaY += event.yrel;
    } else if (window.rightButtonDown) {
        // Needs the previous position, so it has to run before StoreMousePosition. Moving from 100
        // to 107 and then to 110 adds 7 and 3, the full 10.
        window.mouseDeltaX += event.x - window.mouseX;
        window.mouseDeltaY += event.y - window.mouseY;
    }
    StoreMousePosition(window, event.x, event.y);
}

void ApplyMouseButton(AppWindow& window, const SDL_MouseButtonEvent& event)
{
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const std::uint8_t code = VirtualKeyFromMouseButton(event.button);
    switch (code) {
    case kVkLeftButton:
        if (down) {
            window.leftButtonDown = true;
            // Stays set after the release, so a click that begins and ends between two reads is
            // not lost. The left button does not go through PressKey, so the key tables do not
            // show it.
            window.leftClicked = true;
            StoreMousePosition(window, event.x, event.y);
        } else {
            window.leftButtonDown = false;
            window.leftLatched = false;
        }
        break;
    case kVkRightButton:
        window.rightButtonDown = down;
        if (down) {
            PressKey(window, code);
            SetMouseCapture(window, true);
            // Sets the start of the drag: the first motion after the press is measured from here
            // and not from an older position.
            StoreMousePosition(window, event.x, event.y);
        } else {
            window.keyDown[code] = false;
            SetMouseCapture(window, false);
        }
        break;
    case kVkMiddleButton:
    case kVkExtraButton1:
    case kVkExtraButton2:
        if (down) {
            PressKey(window, code);
        } else {
            window.keyDown[code] = false;
        }
        // Runs after keyDown has changed, because the rule looks at what is still held: with the
        // middle and an extra button down, letting go of one keeps the capture.
        ApplyButtonCaptureRule(window);
        break;
    default:
        break;
    }
}

void ApplyMouseWheel(AppWindow& window, const SDL_MouseWheelEvent& event)
{
    // One notch is one unit here, as 120 wheel units are one notch on Windows.
    float notches = event.preciseY;
    // A flipped device reports the opposite sign, so negating it gives one meaning to one turn of
    // the wheel. Fractions add up: four events of 0.25 make one notch.
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) {
        notches = -notches;
    }
    window.wheel += notches;
}

}  // namespace

// Decodes one sequence per pass: the lead byte gives the length, its payload bits and the smallest
// code point that length may carry, then each continuation byte adds six bits. For C3 A9 the lead
// leaves 3 and the next byte 41, so 3 * 64 + 41 = 233, U+00E9.
std::u16string Utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes (four bytes give two
    // units, a bad byte gives one).
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            minimum = 0x10000;
        }
        // A stray continuation byte or a lead of 0xF8 and above has left length at 0. The bounds
        // test comes first, so a sequence cut off by the end of the text is not read past it.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), points above
        // U+10FFFF and lone surrogates.
        valid = valid && point >= minimum && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        if (!valid) {
            out.push_back(kReplacementUnit);
            // Only one byte is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives two replacement units and then the letter A.
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its upper ten bits, 0x3D, give 0xD83D and its lower
            // ten, 0x200, give 0xDE00.
            point -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(point));
        }
        i += length;
    }
    return out;
}

void ReleaseCursorCapture(AppWindow& window)
{
    // Cleared even without a native window, so StoreMousePosition goes back to the reported
    // coordinates either way.
    window.captured = false;
    if (SDL_Window* sdl = SdlWindowOf(window)) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_SetWindowGrab(sdl, SDL_FALSE);
    }
}

// pressAwaitingText is taken out on every event, whatever its type. With a mouse motion between a
// key-down and the text, the text is still added but no longer counted as that key's.
WindowEventOutcome ApplyWindowEvent(AppWindow& window, const SDL_Event& event)
{
    // The text event right after a key's first press is what that press typed.
    const std::uint8_t typingPress = std::exchange(window.pressAwaitingText, std::uint8_t{0});
    switch (event.type) {
    case SDL_QUIT:
        return WindowEventOutcome::kQuit;
    case SDL_WINDOWEVENT:
        return ApplyWindowStateEvent(window, event.window);
    case SDL_KEYDOWN:
        return ApplyKeyDown(window, event.key);
    case SDL_KEYUP:
        ApplyKeyUp(window, event.key);
        break;
    case SDL_TEXTINPUT: {
        // A character beyond the basic plane is a surrogate pair: both units go in, or neither.
        const std::u16string units = Utf16FromUtf8(event.text.text);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size();
            // Tested for the pair as a whole: with one place left, AppendTypedUnit would take the
            // high half and drop the low one. The extra step of i passes over the low half.
            if (pair && window.typedText.size() + 2 > kTypedTextMaxUnits) {
                ++i;
                continue;
            }
            AppendTypedUnit(window, units[i]);
        }
        if (typingPress != 0)
            window.typedThroughFirstPress[typingPress] = static_cast<std::uint8_t>(window.typedText.size());
        break;
    }
    case SDL_MOUSEMOTION:
        ApplyMouseMotion(window, event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ApplyMouseButton(window, event.button);
        break;
    case SDL_MOUSEWHEEL:
        ApplyMouseWheel(window, event.wheel);
        break;
    default:
        break;
    }
    return WindowEventOutcome::kContinue;
}

}  // namespace platform
