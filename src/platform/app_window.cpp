/*
 * Owns the SDL window and the per-frame input record that the rest of the program queries.
 * PumpWindowMessages starts a frame by resetting presses and typed text, then lets
 * ApplyWindowEvent fill the record from the queued events. The Take methods hand a value over and
 * clear it, even while input is blocked, so each press, click or motion is answered once and none
 * surfaces later. The functions after the class derive the interface scale from the window size
 * and move text to and from the clipboard.
 */
#include "platform/app_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/end_session.h"
#include "platform/native_window.h"
#include "platform/window_events.h"

namespace platform {
namespace {

// Forgets the first `count` typed units; the places of the presses move with what remains.
void ForgetTypedUnits(AppWindow& window, std::size_t count)
{
    count = std::min(count, window.typedText.size());
    window.typedText.erase(0, count);
    // Places count from the start of typedText, so they shift with the erased part: after
    // forgetting 3 units, place 5 becomes 2 and place 2 becomes 0.
    for (std::uint8_t& place : window.typedThroughFirstPress)
        place = static_cast<std::uint8_t>(place > count ? place - count : 0);
}

// The interface is laid out for 1180 x 640 units at scale 1.
constexpr float kUiLayoutWidth = 1180.0f;
constexpr float kUiLayoutHeight = 640.0f;
constexpr float kUiReferenceHeight = 720.0f;
constexpr float kUiMinimumScale = 0.6f;
constexpr float kUiScaleSteps = 4.0f;

bool IsPasteBlank(char16_t unit)
{
    return unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u' ';
}

// Tab, line feed and carriage return (9, 10, 13) are left out because IsPasteBlank turns them into
// spaces.
bool IsPasteDropped(char16_t unit)
{
    return unit <= 8 || unit == 11 || unit == 12 || (unit >= 14 && unit <= 31) || unit == 127;
}

}  // namespace

AppWindow::~AppWindow()
{
    Close();
}

bool AppWindow::CreateMainWindow(std::string_view title)
{
    // A second call replaces the window instead of leaking the first.
    Close();
    InstallEndSessionHandlers();
    // Each successful acquire is paired with one release: below when no window comes up, otherwise
    // in Close.
    if (!AcquireSdlVideo()) {
        return false;
    }
    // SDL reads these attributes while it creates an OpenGL window, so they must be set before
    // that.
    SetGlContextAttributes();
    const std::string titleText(title);
    const int x = SDL_WINDOWPOS_CENTERED_DISPLAY(0);
    const int y = SDL_WINDOWPOS_CENTERED_DISPLAY(0);
    const Uint32 flags = SDL_WINDOW_RESIZABLE;
    bool openGl = true;
    SDL_Window* sdl = SDL_CreateWindow(titleText.c_str(), x, y, static_cast<int>(kMainWindowWidth),
                                       static_cast<int>(kMainWindowHeight), flags | SDL_WINDOW_OPENGL);
    if (sdl == nullptr) {
        // No OpenGL visual: a plain window still serves, the OpenGL device then
        // fails to start on it and says so.
        openGl = false;
        sdl = SDL_CreateWindow(titleText.c_str(), x, y, static_cast<int>(kMainWindowWidth),
                               static_cast<int>(kMainWindowHeight), flags);
    }
    if (sdl == nullptr) {
        // Close releases video only when hwnd is set, so this path has to do it itself.
        ReleaseSdlVideo();
        return false;
    }
    hwnd = new NativeWindow{sdl, openGl};
    width = kMainWindowWidth;
    height = kMainWindowHeight;
    running = true;
    SDL_StartTextInput();
    return true;
}

bool AppWindow::CreateHiddenWindow()
{
    Close();
    // Needed without a window too: the pump looks for an end-of-session request before it looks
    // for a window.
    InstallEndSessionHandlers();
    width = kMainWindowWidth;
    height = kMainWindowHeight;
    running = true;
    return true;
}

void AppWindow::Close()
{
    // Capture is released while the window still exists. Clearing hwnd below lets Close run again,
    // as the destructor does, without freeing anything twice.
    if (captured) {
        ReleaseCursorCapture(*this);
    }
    if (hwnd != nullptr) {
        SDL_DestroyWindow(hwnd->sdl);
        delete hwnd;
        hwnd = nullptr;
        ReleaseSdlVideo();
    }
    running = false;
}

void AppWindow::SetResizeCallback(std::function<void(std::uint32_t, std::uint32_t)> callback)
{
    onResize = std::move(callback);
}

void AppWindow::SetEndSessionCallback(std::function<void()> callback)
{
    onEndSession = std::move(callback);
}

void AppWindow::SetShutdownHandler(std::function<void()>&& handler)
{
    // Handing the installed handler back in keeps it.
    if (&handler == &onEndSession)
        return;
    onEndSession = std::move(handler);
    // A moved-from std::function has unspecified content, so it is emptied explicitly.
    handler = nullptr;
}

void AppWindow::SetTitle(std::string_view title)
{
    if (SDL_Window* sdl = SdlWindowOf(*this)) {
        const std::string titleText(title);
        SDL_SetWindowTitle(sdl, titleText.c_str());
    }
}

bool AppWindow::PumpWindowMessages()
{
    // Presses held back in the last frame open this one. Their firstPressOrder is 0 after the
    // reset below, so HoldBackPressesAfter does not delay them again unless the key is pressed
    // anew.
    keyPressed = heldBackPresses;
    heldBackPresses.fill(false);
    firstPressOrder.fill(0);
    firstPressCount = 0;
    // Like the presses, typed text belongs to the frame it came in: text nobody took
    // would fill the buffer and push out what is typed into an entry later.
    typedText.clear();
    typedThroughFirstPress.fill(0);
    pressAwaitingText = 0;
    if (TakeEndSessionRequest()) {
        // The save runs here, on the main thread; then the program ends as if
        // the window had been closed.
        if (onEndSession) {
            onEndSession();
        }
        running = false;
        return false;
    }
    if (SdlWindowOf(*this) != nullptr) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (ApplyWindowEvent(*this, event) == WindowEventOutcome::kQuit) {
                running = false;
                return false;
            }
        }
    }
    return running;
}

void AppWindow::UpdateCursorCapture()
{
    SDL_Window* sdl = SdlWindowOf(*this);
    bool canCapture = false;
    if (sdl != nullptr) {
        const Uint32 flags = SDL_GetWindowFlags(sdl);
        // Capture needs a visible, unminimised window with input focus; losing any of these
        // releases the cursor below even while wantCapture stays set.
        canCapture = (flags & SDL_WINDOW_SHOWN) != 0 && (flags & SDL_WINDOW_HIDDEN) == 0 &&
                     (flags & SDL_WINDOW_MINIMIZED) == 0 && (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
    }
    if (wantCapture && canCapture) {
        if (!captured) {
            // Relative mode hides the cursor, pins it in place and reports the
            // device's own motion, so re-centring never counts as motion.
            SDL_WarpMouseInWindow(sdl, static_cast<int>(width / 2), static_cast<int>(height / 2));
            SDL_SetWindowGrab(sdl, SDL_TRUE);
            SDL_SetRelativeMouseMode(SDL_TRUE);
            captured = true;
            // Motion gathered before the capture is dropped, so the view does not jump on the
            // first captured frame.
            mouseDeltaX = 0;
            mouseDeltaY = 0;
        }
        // While captured, the reported position stays at the centre: 640, 360 in a 1280 x 720
        // window.
        mouseX = static_cast<std::int32_t>(width / 2);
        mouseY = static_cast<std::int32_t>(height / 2);
    } else if (captured) {
        ReleaseCursorCapture(*this);
    }
}

// Clears what is waiting to be taken, but not keyDown or the button states: a key still held goes
// on reading as down.
void AppWindow::ResetInput()
{
    typedText.clear();
    typedThroughFirstPress.fill(0);
    copyRequested = false;
    keyPressed.fill(false);
    heldBackPresses.fill(false);
    leftClicked = false;
    mouseDeltaX = 0;
    mouseDeltaY = 0;
    wheel = 0.0f;
}

bool AppWindow::IsKeyDown(std::uint32_t code) const
{
    // The range test comes first because it guards the array index.
    return code < kKeyCount && !inputBlocked && !keysBlocked && keyDown[code];
}

bool AppWindow::TakeKeyPress(std::uint32_t code)
{
    if (code >= kKeyCount || !keyPressed[code]) {
        return false;
    }
    keyPressed[code] = false;
    return !inputBlocked && !keysBlocked;
}

bool AppWindow::TakeTextEntryKeyPress(std::uint32_t code)
{
    if (code >= kKeyCount || !keyPressed[code]) {
        return false;
    }
    keyPressed[code] = false;
    return !inputBlocked;
}

bool AppWindow::IsRightButtonDown() const
{
    return !inputBlocked && rightButtonDown;
}

bool AppWindow::IsLeftButtonDown() const
{
    // A latched button reads as up although it is still held, so the press that was latched does
    // not carry on as a hold.
    return !inputBlocked && !leftLatched && leftButtonDown;
}

bool AppWindow::TakeLeftClick()
{
    const bool clicked = leftClicked;
    leftClicked = false;
    return clicked && !inputBlocked;
}

void AppWindow::LatchLeftButton()
{
    // Copies the current state, so a call with the button up removes the latch.
    leftLatched = leftButtonDown;
}

void AppWindow::TakeMouseDelta(std::int32_t& dx, std::int32_t& dy)
{
    dx = inputBlocked ? 0 : mouseDeltaX;
    dy = inputBlocked ? 0 : mouseDeltaY;
    // Cleared even when zeros were handed out, so motion made during a block does not arrive
    // afterwards in one leap.
    mouseDeltaX = 0;
    mouseDeltaY = 0;
}

float AppWindow::TakeWheel()
{
    const float notches = inputBlocked ? 0.0f : wheel;
    wheel = 0.0f;
    return notches;
}

std::u16string AppWindow::TakeTypedText()
{
    std::u16string text = std::move(typedText);
    // A moved-from string may still hold text, so it is cleared explicitly.
    typedText.clear();
    typedThroughFirstPress.fill(0);
    return text;
}

void AppWindow::DropTypedTextThroughEnter()
{
    const std::size_t enter = typedText.find(kTypedEnterUnit);
    // With "ab", Enter, "cd" typed, Enter stands at 2, three units go and "cd" remains.
    ForgetTypedUnits(*this, enter == std::u16string::npos ? typedText.size() : enter + 1);
}

void AppWindow::DropTypedTextThroughPress(std::uint32_t code)
{
    if (code < static_cast<std::uint32_t>(kKeyCount)) ForgetTypedUnits(*this, typedThroughFirstPress[code]);
}

void AppWindow::HoldBackPressesAfter(std::uint32_t code)
{
    if (code >= static_cast<std::uint32_t>(kKeyCount) || firstPressOrder[code] == 0) return;
    for (std::size_t key = 0; key < keyPressed.size(); ++key) {
        // With first presses in the order 1, 2, 3 and code at 2, only the third key is held back.
        // A key first pressed before code and again after it keeps its earlier order and stays in
        // this frame.
        if (keyPressed[key] && firstPressOrder[key] > firstPressOrder[code]) {
            keyPressed[key] = false;
            heldBackPresses[key] = true;
        }
    }
}

bool AppWindow::TakeCopyRequest()
{
    const bool requested = copyRequested;
    copyRequested = false;
    return requested;
}

float ComputeMaxUiScale(std::uint32_t width, std::uint32_t height)
{
    const float scale = std::min(static_cast<float>(width) / kUiLayoutWidth,
                                 static_cast<float>(height) / kUiLayoutHeight);
    // Below 1 the scale is used unrounded, down to 0.6, so 944 x 640 gives 0.8. From 1 upwards it
    // is rounded down to quarters so the layout still fits: 1920 x 1080 gives 1.627 by width,
    // hence 1.5.
    if (scale < 1.0f) {
        return std::max(scale, kUiMinimumScale);
    }
    return std::floor(kUiScaleSteps * scale) / kUiScaleSteps;
}

float ComputeAutoUiScale(std::uint32_t width, std::uint32_t height)
{
    const float byHeight =
        std::floor(kUiScaleSteps * static_cast<float>(height) / kUiReferenceHeight) / kUiScaleSteps;
    // The height proposes a scale of at least 1 and the fitting scale caps it: 1280 x 1440
    // proposes 2.0, but its width allows only 1.0. In a small window the cap also brings the
    // result below 1.
    return std::min(ComputeMaxUiScale(width, height), std::max(1.0f, byHeight));
}

float UiScaleOf(const AppWindow& window)
{
    // A setting of 0 or less means automatic. A positive one is raised to at least 1 and then
    // capped: 3 in a 1920 x 1080 window gives 1.5.
    if (window.uiScale <= 0.0f) {
        return ComputeAutoUiScale(window.width, window.height);
    }
    return std::min(ComputeMaxUiScale(window.width, window.height), std::max(1.0f, window.uiScale));
}

float UiWidthOf(const AppWindow& window)
{
    // Window pixels become interface units: 1920 pixels at scale 1.5 are 1280 units. The mouse
    // functions divide by the same scale, so positions and layout can be compared directly.
    return static_cast<float>(window.width) / UiScaleOf(window);
}

float UiHeightOf(const AppWindow& window)
{
    return static_cast<float>(window.height) / UiScaleOf(window);
}

float UiMouseX(const AppWindow& window)
{
    return static_cast<float>(window.mouseX) / UiScaleOf(window);
}

float UiMouseY(const AppWindow& window)
{
    return static_cast<float>(window.mouseY) / UiScaleOf(window);
}

bool CopyTextToClipboard(std::string_view text)
{
    // SDL's clipboard needs its video subsystem, which the windowless form does not start.
    if (text.empty() || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const std::string copy(text);
    return SDL_SetClipboardText(copy.c_str()) == 0;
}

void AppendPastedText(AppWindow& window, std::u16string_view clipboard)
{
    std::u16string line;
    for (char16_t unit : clipboard) {
        // The limit counts kept units before the trailing space is cut, so a line cut off on a
        // space ends with 255.
        if (line.size() >= kPasteLineMaxUnits) {
            break;
        }
        if (IsPasteBlank(unit)) {
            // Blanks before the first kept unit add nothing, and a blank after a space is folded
            // into it: "  a", a line break, a tab and "b " become "a b".
            if (!line.empty() && line.back() != u' ') {
                line.push_back(u' ');
            }
        } else if (!IsPasteDropped(unit)) {
            line.push_back(unit);
        }
    }
    while (!line.empty() && line.back() == u' ') {
        line.pop_back();
    }
    // The line is taken whole or not at all: 256 units held and 256 pasted make 512 and fit, while
    // one more held unit refuses the entire paste.
    if (window.typedText.size() + line.size() <= kPasteTotalMaxUnits) {
        window.typedText += line;
    }
}

}  // namespace platform
