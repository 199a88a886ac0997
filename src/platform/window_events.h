// Platform-internal: turning one SDL event into the AppWindow's input record.
// Kept apart from the pump so that tests can feed events without a user.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/app_window.h"

namespace platform {

enum class WindowEventOutcome { kContinue, kQuit };

// Applies one event. Calls into the window system (mouse capture, clipboard,
// cursor confinement) only when the window has a native window. kQuit for the
// quit event and for a close (the close button or Alt+F4).
WindowEventOutcome ApplyWindowEvent(AppWindow& window, const SDL_Event& event);

// Frees the confined, hidden cursor and clears `captured`.
void ReleaseCursorCapture(AppWindow& window);

// UTF-8 to UTF-16 units; a malformed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace platform
