#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The lines as one text, each followed by a newline: problem lists compare and print whole.
inline std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace testing_support
