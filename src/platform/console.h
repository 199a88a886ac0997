// The terminal the program was started from: standard input and output in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// True when standard output is an open file (a terminal, a pipe or a file).
bool HasStandardOutput();
// Writes UTF-8 text to standard output and flushes it.
void WriteStandardOutput(std::string_view text);
// Reads one line from standard input without its trailing CR and LF, keeping
// at most `maxBytes` bytes of it (the rest of the line is read and dropped,
// and a cut never splits a UTF-8 character). Empty at the end of the input or
// on an error.
std::string ReadStandardInputLine(std::size_t maxBytes);
// True once standard input has ended or failed: nothing more can be read from it.
bool StandardInputEnded();
// Sets the terminal's title with its escape sequence; nothing unless standard
// output is a terminal.
void SetTerminalTitle(std::string_view title);

}  // namespace platform
