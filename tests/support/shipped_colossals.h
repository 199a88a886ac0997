#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "colossal/colossal_definitions.h"
#include "support/temp_folder.h"

// The colossal definitions of the game's own mods/ folder, loaded once for the test program; a
// problem line fails the test that first asks for them. Header-only, like the world content.
inline const std::vector<ColossalDefinition>& ShippedColossals()
{
    static const std::vector<ColossalDefinition> definitions = [] {
        std::vector<ColossalDefinition> loaded;
        std::vector<std::string> problems;
        LoadColossalDefinitions((testing_support::SourceFolder() / "mods").string(), problems, loaded);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return loaded;
    }();
    return definitions;
}
