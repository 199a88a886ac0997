// Modal notices that need no window of the program's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class MessageIcon { kError, kWarning, kInformation };

// Shows the text in a message box with the title and icon when a display
// exists and the environment variable VELK_SIN_DIALOGOS does not; otherwise,
// or when the box cannot be shown, writes the title and the text to standard
// error. Returns once the box is closed.
void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon);

// Lines of a box's text are broken at spaces to at most this many characters.
inline constexpr std::size_t kMessageBoxLineColumns = 72;

// The text as the system box is given it: valid UTF-8 (each broken byte becomes
// '?'), the typographic marks the box's fonts may lack written plainly ("…" as
// "...", curly quotes and dashes as their ASCII forms), and each line broken at
// spaces to at most `columns` characters (a longer word keeps a line of its own;
// runs of spaces fold into one).
std::string MessageBoxText(std::string_view text, std::size_t columns = kMessageBoxLineColumns);

// True when the environment variable VELK_SIN_DIALOGOS exists (any value).
bool DialogsSilenced();

}  // namespace platform
