// The dedicated server's console: the terminal the server runs in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kServerConsoleTitle = "Velk Orvane · Servidor";
// The longest console line kept, in UTF-16 units.
inline constexpr std::size_t kConsoleLineMaxUnits = 511;

// Readies the terminal for the server: the end-of-session signals (terminal
// closed, Ctrl+C) become requests the main thread acts on, and the title is set
// when it is a terminal. Text is UTF-8 throughout, so nothing is converted.
void OpenServerConsole();
// Writes UTF-8 text to the console.
void ConsoleWrite(std::string_view text);
// One line of at most 511 UTF-16 units without its CR and LF (Enter alone gives an
// empty line); none once the input has ended or failed. Only the server's console
// reader thread calls it, so no two readers share standard input.
std::optional<std::string> ReadConsoleLine();
// The same for a secret: on a terminal what is typed is not shown. Only the first-run
// questions use it, before the reader thread exists.
std::optional<std::string> ReadConsoleSecretLine();
