// Whether a probe line reached the log: the boss scripts' tests read the recent lines.
#pragma once

#include <string>

#include "core/log.h"

namespace scripts_testing {

inline bool LogHas(const std::string& text)
{
    for (const std::string& line : GetRecentLogLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace scripts_testing
