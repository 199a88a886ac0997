#include "app/content_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/loading_progress.h"
#include "support/temp_folder.h"

namespace {

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LoadGameData, ListsTheProblemsOfTheMovementRules)
{
    testing_support::TempFolder data;
    const std::string file = data.File("player/movement.json");
    ASSERT_TRUE(testing_support::WriteBytes(file, R"({"swimming": {"speed": 40}, "climbing": 3})"));
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadGameData(content, data.Path().string(), progress, problems);
    EXPECT_TRUE(HasLine(problems, file + ": 'speed' debe estar entre 0.5 y 30; se usa 4.5"));
    EXPECT_TRUE(HasLine(problems, file + ": 'climbing' debe ser un objeto; escaleras por defecto"));
}

TEST(LoadGameData, AMissingMovementRulesFileIsSilent)
{
    testing_support::TempFolder data;
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadGameData(content, data.Path().string(), progress, problems);
    for (const std::string& line : problems) {
        EXPECT_EQ(line.find("movement.json"), std::string::npos) << line;
    }
}

}  // namespace
