#include "net/server_console.h"

#include "core/file_read.h"
#include "platform/console.h"
#include "platform/end_session.h"
#include "platform/terminal_echo.h"

namespace {

constexpr std::size_t kMaxUtf8BytesPerUnit = 3;  // a UTF-16 unit never takes more than three UTF-8 bytes

}  // namespace

void OpenServerConsole()
{
    platform::InstallEndSessionHandlers();
    platform::SetTerminalTitle(kServerConsoleTitle);
}

void ConsoleWrite(std::string_view text)
{
    platform::WriteStandardOutput(text);
}

namespace {

// A read line cut at the console's 511 UTF-16 units; none once the input has ended.
std::optional<std::string> ConsoleLineOf(const std::string& line)
{
    if (line.empty() && platform::StandardInputEnded())
        return std::nullopt;
    std::u16string units = Utf8ToUtf16(line);
    if (units.size() <= kConsoleLineMaxUnits)
        return line;
    units.resize(kConsoleLineMaxUnits);
    // A surrogate pair cut in half loses its first half too.
    if ((units.back() & 0xFC00u) == 0xD800u)
        units.pop_back();
    return Utf16ToUtf8(units);
}

}  // namespace

std::optional<std::string> ReadConsoleLine()
{
    return ConsoleLineOf(platform::ReadStandardInputLine(kConsoleLineMaxUnits * kMaxUtf8BytesPerUnit));
}

std::optional<std::string> ReadConsoleSecretLine()
{
    return ConsoleLineOf(platform::ReadStandardInputLineUnechoed(kConsoleLineMaxUnits * kMaxUtf8BytesPerUnit));
}
