#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/item_registry.h"
#include "support/temp_folder.h"
#include "support/text_match.h"

namespace testing_support {

// A registry holding the given item ids in order, each stacking to its size.
inline game::ItemRegistry MakeItemRegistry(const std::vector<std::pair<std::string, std::uint16_t>>& items)
{
    game::ItemRegistry registry;
    for (const auto& [id, maxStack] : items) {
        game::ItemDefinition definition;
        definition.id = id;
        definition.maxStack = maxStack;
        std::string message;
        EXPECT_NE(registry.Register(std::move(definition), message), game::kNoItem) << message;
    }
    return registry;
}

// Names of the files in a folder, sorted; none when it does not exist.
inline std::vector<std::string> FileNamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The names in a folder that are `fileName` set aside as damaged.
inline std::vector<std::string> DamagedCopiesOf(const std::filesystem::path& folder, const std::string& fileName)
{
    std::vector<std::string> copies;
    for (const std::string& name : FileNamesIn(folder)) {
        if (MatchesDigitPattern(name, fileName + ".damaged-########-######")) copies.push_back(name);
    }
    return copies;
}

// True when one of the lines names the damaged copy in `folder`.
inline bool SomeLineNames(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace testing_support

#include "core/file_write.h"

namespace testing_support {

// Runs `action` while the damaged name `path` would get in the current second is
// taken, so setting the file aside fails. `prepare` puts the file back first; both are
// run again when the second turned meanwhile. False when no try held.
template <class Prepare, class Action>
bool WithSetAsideBlocked(const std::string& path, Prepare prepare, Action action)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        prepare();
        const std::string stamp = LocalTimeStamp();
        const std::filesystem::path blocker = path + ".damaged-" + stamp;
        std::filesystem::create_directories(blocker);
        action();
        const bool held = LocalTimeStamp() == stamp;
        std::filesystem::remove_all(blocker);
        if (held) return true;
    }
    return false;
}

}  // namespace testing_support
