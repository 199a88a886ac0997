/*
 * Reads and writes the standard streams and sets the terminal's title. Output is flushed at once,
 * so it appears without waiting for a full buffer. Line reading consumes the input up to the line
 * feed even past the size limit, so the next call starts on a new line.
 */
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

}  // namespace

bool HasStandardOutput()
{
    return fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

void WriteStandardOutput(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string ReadStandardInputLine(std::size_t maxBytes)
{
    std::string line;
    bool readAny = false;
    for (;;) {
        const int next = std::fgetc(stdin);
        if (next == EOF)
            break;
        readAny = true;
        if (next == '\n')
            break;
        if (line.size() < maxBytes)
            line.push_back(static_cast<char>(next));
    }
    if (!readAny)
        return {};
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A cut in the middle of a character drops the partial character.
    if (line.size() == maxBytes) {
        // Steps back over continuation bytes to the lead byte and compares the bytes present with
        // the length it announces. With maxBytes 4, "abc" followed by the two-byte C3 A9 is cut
        // after C3: one byte of two, so the line shrinks to "abc".
        std::size_t end = line.size();
        std::size_t start = end;
        while (start > 0 && IsUtf8Continuation(line[start - 1]))
            --start;
        if (start > 0) {
            const unsigned char lead = static_cast<unsigned char>(line[start - 1]);
            const std::size_t length = lead >= 0xF0u ? 4 : lead >= 0xE0u ? 3 : lead >= 0xC0u ? 2 : 1;
            if (end - (start - 1) < length)
                line.resize(start - 1);
        }
    }
    return line;
}

bool StandardInputEnded()
{
    return std::feof(stdin) != 0 || std::ferror(stdin) != 0;
}

void SetTerminalTitle(std::string_view title)
{
    if (isatty(STDOUT_FILENO) != 1)
        return;
    std::fputs("\033]0;", stdout);
    std::fwrite(title.data(), 1, title.size(), stdout);
    std::fputs("\007", stdout);
    std::fflush(stdout);
}

}  // namespace platform
