#pragma once

#include <string>
#include <vector>

#include "core/log.h"

namespace testing_support {

// The log keeps only its latest lines, so a count from an index goes wrong once it is full:
// this writes a marker line of its own and counts what came after it.
class LogMarker {
public:
    LogMarker() : marker_("-- marca de prueba " + std::to_string(NextNumber()) + " --")
    {
        LogPrintf("%s", marker_.c_str());
    }

    // Lines logged since the marker that contain `text`.
    int Count(const std::string& text) const
    {
        const std::vector<std::string> lines = GetRecentLogLines();
        int count = 0;
        for (auto line = lines.rbegin(); line != lines.rend() && line->find(marker_) == std::string::npos; ++line)
            count += line->find(text) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    static int NextNumber()
    {
        static int number = 0;
        return ++number;
    }

    std::string marker_;
};

}  // namespace testing_support
