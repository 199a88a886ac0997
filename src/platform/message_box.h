#pragma once

#include <string_view>

// Modal notices that need no window of the program's own.
namespace platform {

enum class MessageIcon { kError, kWarning, kInformation };

// Shows the text in a message box with the title and icon when a display
// exists and the environment variable VELK_SIN_DIALOGOS does not; otherwise,
// or when the box cannot be shown, writes the title and the text to standard
// error. Returns once the box is closed.
void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon);

// True when the environment variable VELK_SIN_DIALOGOS exists (any value).
bool DialogsSilenced();

}  // namespace platform
