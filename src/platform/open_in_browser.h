// Opening a web address in the user's browser, or a folder in the file browser, through the
// desktop's opener; the main menu's footer buttons open their pages with it, and the Mods
// screen opens mis_mods.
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

// Creates the folder when missing and hands its absolute path to the desktop's opener as
// its one argument, started without a shell. True when the opener could be started.
bool OpenFolderInFileBrowser(const std::string& folder);

}  // namespace platform
