#include "session/play/server/server_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/log.h"
#include "session/panels_fixture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(ServerIdentity, IsMadeOnceOwnerOnlyAndKeptEverAfter)
{
    TempFolder a;
    TempFolder b;
    ServerIdentity first{};
    ASSERT_TRUE(LoadOrMakeServerIdentity(a.Path().string(), first));
    const std::string path = a.File(kServerIdentityFileName);
    const std::string kept = ReadBytes(path);
    ASSERT_EQ(kept.size(), kServerIdentityBytes);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), kept.begin(),
                           [](std::uint8_t x, char y) { return x == static_cast<std::uint8_t>(y); }));
    const auto mode = std::filesystem::status(path).permissions();
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    ServerIdentity again{};
    ASSERT_TRUE(LoadOrMakeServerIdentity(a.Path().string(), again));
    EXPECT_EQ(again, first);
    ServerIdentity other{};
    ASSERT_TRUE(LoadOrMakeServerIdentity(b.Path().string(), other));
    EXPECT_NE(other, first) << "another server draws its own";
}

// Every name kept is proven under the identity: one that does not read is never replaced, and
// the server keeps no names until the operator sees to it.
TEST(ServerIdentity, ADamagedOneIsNeverReplacedAndTheOperatorIsTold)
{
    struct Case {
        const char* what;
        std::string content;  // with `folder`: a folder stands there
        bool folder;
        const char* fault;
    };
    const Case cases[] = {
        {"short", std::string(31, 'x'), false, "no tiene 32 bytes"},
        {"empty", "", false, "no tiene 32 bytes"},
        {"too long", std::string(33, 'x'), false, "no se puede leer como archivo de 32 bytes"},
        {"a folder", "", true, "no se puede leer como archivo de 32 bytes"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp.File(kServerIdentityFileName);
        if (c.folder)
            std::filesystem::create_directories(path);
        else
            ASSERT_TRUE(WriteBytes(path, c.content));
        const testing_support::LogMarker mark;
        ServerIdentity identity{};
        EXPECT_FALSE(LoadOrMakeServerIdentity(temp.Path().string(), identity)) << c.what;
        EXPECT_EQ(mark.Count("Servidor: la identidad del servidor " + path + " " + c.fault +
                             "; sin ella no se guardan nombres"),
                  1)
            << c.what;
        if (!c.folder) EXPECT_EQ(ReadBytes(path), c.content) << c.what;
        EXPECT_EQ(c.folder, std::filesystem::is_directory(path)) << c.what;
    }
}

}  // namespace
