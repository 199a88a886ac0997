// Opening a web address in the user's browser through the desktop's opener, the address checked
// first; the main menu's footer buttons open their pages with it.
#pragma once

#include <string>

namespace platform {

// Hands a web address to the desktop's opener (xdg-open), started without a
// shell with the address as its one argument. Only printable ASCII addresses
// that do not start with "-" (which the opener would take as an option) are
// passed. True when the opener could be started.
bool OpenUrlInBrowser(const std::string& url);

// The same address test, apart for its test.
bool IsOpenableUrl(const std::string& url);

}  // namespace platform
