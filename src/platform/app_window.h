// The program's one window (or the windowless stand-in of the server and the bot) and the input
// record its pump fills each frame for screens and the session; also interface scale and clipboard.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The system window behind an AppWindow; only the platform layer sees inside it.
struct NativeWindow;

inline constexpr std::uint32_t kMainWindowWidth = 1280;
inline constexpr std::uint32_t kMainWindowHeight = 720;
inline constexpr int kKeyCount = 256;
// Typed text and pasted lines are counted in UTF-16 units.
inline constexpr std::size_t kTypedTextMaxUnits = 64;
inline constexpr std::size_t kPasteLineMaxUnits = 256;
inline constexpr std::size_t kPasteTotalMaxUnits = 512;
// Enter stands in the typed text as a carriage return, where it was typed among the letters.
inline constexpr char16_t kTypedEnterUnit = 13;

// The program's single window and the only source of player input. The pump
// turns window-system events into this record; screens and the session query it
// once per frame. Main thread only.
struct AppWindow {
    AppWindow() = default;
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    NativeWindow* hwnd = nullptr;
    bool keysBlocked = false;
    float uiScale = 0.0f;
    std::uint32_t width = kMainWindowWidth;
    std::uint32_t height = kMainWindowHeight;
    bool running = false;
    std::function<void()> onEndSession;
    bool minimized = false;
    bool focused = true;
    std::function<void(std::uint32_t, std::uint32_t)> onResize;
    std::array<bool, kKeyCount> keyDown{};
    std::array<bool, kKeyCount> keyPressed{};
    bool rightButtonDown = false;
    bool leftButtonDown = false;
    bool leftClicked = false;
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    std::int32_t mouseDeltaX = 0;
    std::int32_t mouseDeltaY = 0;
    float wheel = 0.0f;
    bool inputBlocked = false;
    bool leftLatched = false;
    bool wantCapture = false;
    bool captured = false;
    std::u16string typedText;  // typed since the last pump, in typing order
    // How much of typedText stood right after each key's first press since the pump, with the
    // character that press typed (its text event comes right after it).
    std::array<std::uint8_t, kKeyCount> typedThroughFirstPress{};
    std::uint8_t pressAwaitingText = 0;  // the key the last event pressed first
    // 1 + the place of each key's first press among those since the pump; 0: not pressed.
    std::array<std::uint16_t, kKeyCount> firstPressOrder{};
    std::uint16_t firstPressCount = 0;
    std::array<bool, kKeyCount> heldBackPresses{};  // presses the next pump gives again
    bool copyRequested = false;

    // Opens a 1280 x 720 window centred on the primary screen, ready for an
    // OpenGL context. False when the window system cannot give one.
    bool CreateMainWindow(std::string_view title);
    // The windowless form for the dedicated server and the test bot: needs no
    // display and opens nothing, but runs, pumps and answers like a window.
    bool CreateHiddenWindow();
    void Close();
    void SetResizeCallback(std::function<void(std::uint32_t, std::uint32_t)> callback);
    void SetEndSessionCallback(std::function<void()> callback);
    // The session's handler for the end of the user's session (SIGTERM, SIGHUP): it takes the
    // place of the one installed, and `handler` is left empty; the installed one handed back
    // in stays.
    void SetShutdownHandler(std::function<void()>&& handler);
    // Changes the title bar text (UTF-8); nothing for a windowless window.
    void SetTitle(std::string_view title);

    // Clears the presses and the typed text, then handles every queued event. False
    // once the window was closed, a quit arrived or the session is ending.
    bool PumpWindowMessages();
    void UpdateCursorCapture();
    void ResetInput();

    bool IsKeyDown(std::uint32_t code) const;
    bool TakeKeyPress(std::uint32_t code);
    // The keys a text field answers itself (Enter, Esc) reach it while it holds the
    // keyboard; not while the input is taken.
    bool TakeTextEntryKeyPress(std::uint32_t code);
    bool IsRightButtonDown() const;
    bool IsLeftButtonDown() const;
    bool TakeLeftClick();
    void LatchLeftButton();
    void TakeMouseDelta(std::int32_t& dx, std::int32_t& dy);
    float TakeWheel();
    std::int32_t MouseX() const { return mouseX; }
    std::int32_t MouseY() const { return mouseY; }
    std::uint32_t Width() const { return width; }
    std::uint32_t Height() const { return height; }
    bool IsFocused() const { return focused; }
    bool IsMinimized() const { return minimized; }
    std::u16string TakeTypedText();
    // Forgets the typed text up to and including the first Enter (all of it without one):
    // the Enter that opens a text entry and what came before belong to the world, what
    // was typed after it to the entry.
    void DropTypedTextThroughEnter();
    // Forgets the typed text up to and including what the key's first press since the pump
    // typed: that press and what came before it belong to the world, the letters after it to
    // the entry the press opened. Nothing goes for a key not pressed since the pump.
    void DropTypedTextThroughPress(std::uint32_t code);
    // Keeps for the next frame the presses that came after the key's first press since the
    // pump: a press that may open a text entry leaves the letters typed after it to that
    // entry, which then holds the keys, so they act on nothing; otherwise they act a frame
    // late. Nothing is kept for a key not pressed since the pump.
    void HoldBackPressesAfter(std::uint32_t code);
    bool TakeCopyRequest();
    bool IsCaptured() const { return captured; }
    void SetInputBlocked(bool blocked) { inputBlocked = blocked; }
    void SetKeysBlocked(bool blocked) { keysBlocked = blocked; }
    void SetWantCapture(bool want) { wantCapture = want; }
};

// Interface units: the largest scale that still fits 1180 x 640 units, the
// automatic scale, and the window's scale with its setting applied.
float ComputeMaxUiScale(std::uint32_t width, std::uint32_t height);
float ComputeAutoUiScale(std::uint32_t width, std::uint32_t height);
float UiScaleOf(const AppWindow& window);
float UiWidthOf(const AppWindow& window);
float UiHeightOf(const AppWindow& window);
float UiMouseX(const AppWindow& window);
float UiMouseY(const AppWindow& window);

// Puts UTF-8 text on the system clipboard; false for an empty text or when
// there is no clipboard (no display).
bool CopyTextToClipboard(std::string_view text);

// Keeps a clipboard text as one clean line and appends it to the typed text:
// controls dropped, runs of blanks folded to one space, trailing spaces cut,
// at most 256 units; nothing is appended when the total would pass 512 units.
void AppendPastedText(AppWindow& window, std::u16string_view clipboard);

}  // namespace platform
