#include "net/server_config.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

TEST(ServerConfig, OnlyAPlainWorldFolderNameAndAValidPortAreAccepted)
{
    struct Case {
        const char* text;  // null: no file
        bool valid;
        const char* world;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"{\"world\": \"Isla\", \"port\": 27020}", true, "Isla", 27020},
        {"{\"world\": \"Mundo de Ana\"}", true, "Mundo de Ana", 27015},
        {nullptr, false, "", 0},
        {"{\"world\": \"Isla\",}", false, "", 0},
        {"[\"Isla\"]", false, "", 0},
        {"{\"port\": 27020}", false, "", 0},
        {"{\"world\": \"\"}", false, "", 0},
        {"{\"world\": 7}", false, "", 0},
        // The world names a folder under saves: nothing may lead outside it.
        {"{\"world\": \"../../etc\"}", false, "", 0},
        {"{\"world\": \"..\"}", false, "", 0},
        {"{\"world\": \"a/b\"}", false, "", 0},
        {"{\"world\": \"a\\\\b\"}", false, "", 0},
        {"{\"world\": \"/tmp/x\"}", false, "", 0},
        {"{\"world\": \"Isla\", \"port\": 0}", false, "", 0},
        {"{\"world\": \"Isla\", \"port\": 65536}", false, "", 0},
        {"{\"world\": \"Isla\", \"port\": 27015.5}", false, "", 0},
        {"{\"world\": \"Isla\", \"port\": \"27015\"}", false, "", 0},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const std::string path = folder.File("servidor.json");
        if (c.text != nullptr) {
            ASSERT_TRUE(testing_support::WriteBytes(path, c.text));
        }
        ServerConfig config;
        config.world = "antes";
        std::string error;
        const bool valid = ValidateServerConfig(path, config, error);
        const char* label = c.text != nullptr ? c.text : "(sin archivo)";
        EXPECT_EQ(valid, c.valid) << label;
        if (c.valid) {
            EXPECT_EQ(config.world, c.world) << label;
            EXPECT_EQ(config.port, c.port) << label;
        } else {
            EXPECT_EQ(config.world, "antes") << label;
            EXPECT_EQ(error.rfind("servidor.json: ", 0), 0u) << label << ": " << error;
        }
    }
}

TEST(ServerConfig, AWrittenConfigurationReadsBack)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    ServerConfig written;
    written.world = "Valle «viejo»";
    written.port = 27100;
    std::string error;
    ASSERT_TRUE(SaveServerConfig(path, written, error)) << error;
    ServerConfig read;
    ASSERT_TRUE(ValidateServerConfig(path, read, error)) << error;
    EXPECT_EQ(read.world, written.world);
    EXPECT_EQ(read.port, written.port);
}

}  // namespace
