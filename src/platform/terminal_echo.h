// Reading a secret from the terminal: what is typed is not shown.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Reads one line from standard input as ReadStandardInputLine does; when standard input is a
// terminal its echo is off for that read (only the closing line break shows) and back on
// afterwards. Other inputs (a pipe, a file) are read as they are.
std::string ReadStandardInputLineUnechoed(std::size_t maxBytes);

}  // namespace platform
