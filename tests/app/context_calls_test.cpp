#include "app/context_calls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "session/state/app_context.h"

namespace {

// After start-up the sessions find every call they reach up through set, and the data
// folder's fingerprint is the one start-up computed, not a copy.
TEST(ContextCalls, AfterStartUpNoCallIsEmptyAndTheFingerprintIsStartUps)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "context_calls_mods";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "items.json") << "{}";
    const data::ModsPrint print = data::ComputeModsPrint(folder.string());

    AppContext context;
    FillContextCalls(context, &print);
    ASSERT_TRUE(context.buildOptionsPanel);
    ASSERT_EQ(context.modsPrint, &print);
    EXPECT_EQ(context.modsPrint->totalFiles, 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
