#include "app/context_calls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "session/state/app_context.h"

namespace {

// After start-up the sessions find every call they reach up through set, and the data
// folder's fingerprint is computed once, on the first ask.
TEST(ContextCalls, AfterStartUpNoCallIsEmptyAndTheFingerprintIsComputedOnce)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "context_calls_mods";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "items.json") << "{}";
    const std::string dataFolder = folder.string();
    std::optional<data::ModsPrint> cache;

    AppContext context;
    FillContextCalls(context, dataFolder, cache);
    ASSERT_TRUE(context.modsPrint);
    ASSERT_TRUE(context.buildOptionsPanel);

    EXPECT_FALSE(cache.has_value());  // nothing is read before the first ask
    const data::ModsPrint& first = context.modsPrint();
    ASSERT_TRUE(cache.has_value());
    EXPECT_EQ(first.totalFiles, 1);
    EXPECT_EQ(&context.modsPrint(), &first);
    std::filesystem::remove_all(folder);
}

}  // namespace
