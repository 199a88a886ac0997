/*
 * Drives the server's JSON configuration through real files in temporary folders, checking both
 * the record that results and the bytes left on disk. Validation fills the record but may also
 * write to the file, turning a typed password into its key or adding missing keys, so several
 * tests read the file again afterwards. Saving takes the opposite path, and what it writes has to
 * pass validation. The record's contents before a call matter as well, since some failures and
 * missing keys leave them in place.
 */
#include "net/server_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "net/password_key.h"

#include "support/temp_folder.h"

namespace {

TEST(ServerConfig, AnUnusableFileSaysWhyAndOnlyAPlainWorldFolderNameIsTaken)
{
    struct Case {
        const char* text;  // null: no file
        const char* error;
        std::uint16_t port;  // what the record holds afterwards
    };
    // A missing file or one that is not an object leaves the record alone. Otherwise the port is
    // taken before the world is judged, so a failed call can still change it: to 27020 if given,
    // to the default 27015 if not. Key names are case-sensitive, so "World" does not count.
    const Case cases[] = {
        {nullptr, "no existe", 1},
        {"[\"Isla\"]", "se esperaba un objeto", 1},
        {"{\"port\": 27020}", "falta 'world'", 27020},
        {"{\"world\": \"\", \"port\": 27020}", "falta 'world'", 27020},
        {"{\"world\": 5}", "falta 'world'", 27015},
        {"{\"World\": \"Isla\"}", "falta 'world'", 27015},
        // The world names a folder under saves: nothing may lead outside it.
        {"{\"world\": \"../../etc\"}", "'world' debe ser el nombre de una carpeta de saves", 27015},
        {"{\"world\": \"..\"}", "'world' debe ser el nombre de una carpeta de saves", 27015},
        {"{\"world\": \"a/b\"}", "'world' debe ser el nombre de una carpeta de saves", 27015},
        {"{\"world\": \"a\\\\b\"}", "'world' debe ser el nombre de una carpeta de saves", 27015},
        {"{\"world\": \"/tmp/x\"}", "'world' debe ser el nombre de una carpeta de saves", 27015},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so the row without text really finds no file instead of the
        // previous row's.
        testing_support::TempFolder folder;
        const std::string path = folder.File("servidor.json");
        if (c.text != nullptr) {
            ASSERT_TRUE(testing_support::WriteBytes(path, c.text));
        }
        ServerConfig config;
        // A marker no file can produce, since accepted ports start at 1024: finding 1 afterwards
        // means the port was never touched.
        config.port = 1;
        std::string error;
        const char* label = c.text != nullptr ? c.text : "(sin archivo)";
        EXPECT_FALSE(ValidateServerConfig(path, config, error)) << label;
        EXPECT_EQ(error, c.error) << label;
        // A refused name is not left behind in the record either.
        EXPECT_EQ(config.world, "") << label;
        EXPECT_EQ(config.port, c.port) << label;
    }
    // The JSON reader's own message, without where it stopped; the record is untouched.
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    // The comma before the closing brace is not valid JSON, so reading stops before any member
    // reaches the record.
    ASSERT_TRUE(testing_support::WriteBytes(path, "{\"world\": \"Isla\",}"));
    ServerConfig config;
    config.world = "antes";
    std::string error;
    EXPECT_FALSE(ValidateServerConfig(path, config, error));
    EXPECT_FALSE(error.empty());
    // The reader's message would name the line where it stopped; that part must have been removed.
    EXPECT_EQ(error.find("línea"), std::string::npos) << error;
    EXPECT_EQ(config.world, "antes");
}

TEST(ServerConfig, AWrittenConfigurationReadsBack)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    ServerConfig written;
    // The quotation marks take more than one byte each in UTF-8, so the name also checks that text
    // outside ASCII survives writing and reading.
    written.world = "Valle «viejo»";
    written.port = 27100;
    std::string error;
    ASSERT_TRUE(SaveServerConfig(path, written, error)) << error;
    ServerConfig read;
    ASSERT_TRUE(ValidateServerConfig(path, read, error)) << error;
    EXPECT_EQ(read.world, written.world);
    EXPECT_EQ(read.port, written.port);
}

// A password typed into the file is there only until the server first reads it: from then on
// the file holds its stretched key, and only its owner may read it. A NUL written as \u0000
// belongs to the password.
TEST(ServerConfig, APasswordIsKeptOnlyAsItsKeyInAPrivateFile)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    // Letters outside the hex alphabet, so the salt and key written beside it can never spell them.
    const std::string password("qrs\0tuv", 7);
    // In a raw string the escape stays as six characters in the file, and it is the JSON reader
    // that turns it into the NUL.
    ASSERT_TRUE(testing_support::WriteBytes(path, R"({"world": "Isla", "password": "qrs\u0000tuv", "port": 27020})"));
    ServerConfig read;
    std::string error;
    ASSERT_TRUE(ValidateServerConfig(path, read, error)) << error;
    PasswordKey key;
    // After validation the record holds the key's text, no longer the password that was typed.
    ASSERT_TRUE(ParsePasswordKey(read.password, key)) << read.password;
    EXPECT_EQ(key.rounds, 100000u);
    // The salt is not known beforehand, so the key is worked out again from the salt and rounds
    // that were stored, using the full seven bytes. A password cut at the NUL would give a
    // different key.
    EXPECT_EQ(key.key, StretchPassword(password, key.salt, key.rounds));

    const std::string text = testing_support::ReadBytes(path);
    EXPECT_EQ(text.find("qrs"), std::string::npos) << text;
    // File and record must hold the same key text; writing one salt and keeping another would make
    // them disagree.
    EXPECT_NE(text.find("\"password\": \"" + read.password + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"port\": 27020"), std::string::npos) << text;
    const auto permissions = std::filesystem::status(path).permissions();
    // The mask keeps just the group and other bits, so the check holds whatever the owner's own
    // permissions are.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // The key reads back as itself; a record saved with a typed password never writes it.
    ServerConfig again;
    ASSERT_TRUE(ValidateServerConfig(path, again, error)) << error;
    // Stretching the stored text again would lock out the real password, so a second read must
    // return it unchanged.
    EXPECT_EQ(again.password, read.password);
    // Puts a plain password in the record, as a caller setting a new one would. Saving has to
    // stretch it first; the search below cannot match by chance, as hex digits contain no "n" or
    // "u".
    again.password = "nueva";
    ASSERT_TRUE(SaveServerConfig(path, again, error)) << error;
    EXPECT_EQ(testing_support::ReadBytes(path).find("nueva"), std::string::npos);
    ASSERT_TRUE(ValidateServerConfig(path, again, error)) << error;
    ASSERT_TRUE(ParsePasswordKey(again.password, key));
    EXPECT_EQ(key.key, StretchPassword("nueva", key.salt, key.rounds));

    // A key that does not read is no password at all: the file is not taken.
    ASSERT_TRUE(testing_support::WriteBytes(path, R"({"world": "Isla", "password": "pbkdf2-sha256$0$00$00"})"));
    // The text starts in the form of a key, so it is refused outright and not stretched as though
    // someone had typed it as a password.
    EXPECT_FALSE(ValidateServerConfig(path, again, error));
}

TEST(ServerConfig, AFreshRecordWrittenBackKeepsEveryDefault)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    ServerConfig fresh;
    // The one member without a usable default: an empty world would be refused when the file is
    // read back.
    fresh.world = "Isla";
    std::string error;
    ASSERT_TRUE(SaveServerConfig(path, fresh, error)) << error;
    const std::string text = testing_support::ReadBytes(path);
    // The search includes the colon and the space after it, so the layout of the written file is
    // checked along with the values.
    for (const char* member : {"\"maxPlayers\": 7", "\"password\": \"\"", "\"difficulty\": \"normal\"",
                               "\"challenge\": \"\"", "\"pvp\": false", "\"bossesBreakBlocks\": true",
                               "\"sleepPercent\": 100", "\"startCoins\": 0", "\"port\": 27015"})
        EXPECT_NE(text.find(member), std::string::npos) << member << " in " << text;
    // The members go in the file's order, the explanation first.
    EXPECT_LT(text.find("\"_comment\""), text.find("\"world\""));
    // find gives the largest possible position when nothing matches, so a missing left-hand key
    // fails these comparisons. A missing "port" would not, but the loop above has already looked
    // for it.
    EXPECT_LT(text.find("\"startCoins\""), text.find("\"port\""));
    ServerConfig read;
    // Set against the default, so the false found below must come from the file and not from the
    // fresh record.
    read.pvp = true;
    ASSERT_TRUE(ValidateServerConfig(path, read, error)) << error;
    EXPECT_EQ(read.maxPlayers, 7);
    EXPECT_EQ(read.difficulty, "normal");
    EXPECT_FALSE(read.pvp);
    EXPECT_TRUE(read.bossesBreakBlocks);
    EXPECT_EQ(read.sleepPercent, 100);
    EXPECT_EQ(read.startCoins, 0u);
}

// A file with keys missing is written back with every key, the operator's values kept; one
// the rewrite would change (a value clamped or of another type, a key of the operator's own)
// is left as it was.
TEST(ServerConfig, AFileMissingKeysIsWrittenBackWhole)
{
    struct Case {
        const char* text;
        bool rewritten;
    };
    // The first two rows lose nothing by being rewritten. In the others 99 would come back as 30,
    // the text "12" as the default 7, and "nota" would disappear, so the operator's file is left
    // alone although validation succeeds.
    const Case cases[] = {
        {R"({"world": "Carga", "port": 27016})", true},
        {R"({"world": "Carga", "maxPlayers": 12, "pvp": true, "startCoins": 500})", true},
        {R"({"world": "Carga", "maxPlayers": 99})", false},
        {R"({"world": "Carga", "maxPlayers": "12"})", false},
        {R"({"world": "Carga", "nota": "servidor de pruebas"})", false},
    };
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    for (const Case& c : cases) {
        ASSERT_TRUE(testing_support::WriteBytes(path, c.text));
        ServerConfig config;
        std::string error;
        ASSERT_TRUE(ValidateServerConfig(path, config, error)) << error;
        const std::string text = testing_support::ReadBytes(path);
        // Any difference in bytes counts as a rewrite, so an untouched file has to match to the
        // last character.
        EXPECT_EQ(text != c.text, c.rewritten) << c.text;
        if (!c.rewritten) continue;
        ServerConfig again;
        ASSERT_TRUE(ValidateServerConfig(path, again, error)) << error;
        // Once every key is present a second validation changes nothing, so restarting the server
        // does not keep rewriting the file.
        EXPECT_EQ(testing_support::ReadBytes(path), text) << "a whole file is not written again";
        EXPECT_EQ(again.world, config.world);
        EXPECT_EQ(again.maxPlayers, config.maxPlayers) << c.text;
        EXPECT_EQ(again.port, config.port) << c.text;
        EXPECT_EQ(again.pvp, config.pvp) << c.text;
        EXPECT_EQ(again.startCoins, config.startCoins) << c.text;
        for (const char* key : {"\"maxPlayers\"", "\"sleepPercent\"", "\"bossesBreakBlocks\"", "\"challenge\""})
            EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    }
    ASSERT_TRUE(testing_support::WriteBytes(path, R"({"world": "Carga", "port": 27016})"));
    ServerConfig config;
    std::string error;
    ASSERT_TRUE(ValidateServerConfig(path, config, error));
    // The added member has its default, while the port stays at the operator's 27016 and does not
    // fall back to 27015.
    EXPECT_NE(testing_support::ReadBytes(path).find("\"maxPlayers\": 7"), std::string::npos);
    EXPECT_NE(testing_support::ReadBytes(path).find("\"port\": 27016"), std::string::npos);
}

TEST(ServerConfig, NumbersAreClampedThenCutAndOtherTypesGiveTheDefault)
{
    struct Case {
        // Pasted directly after the world member, so each non-empty text begins with a comma.
        const char* members;
        std::int32_t maxPlayers;
        std::int32_t sleepPercent;
        std::uint64_t startCoins;
        std::uint16_t port;  // only unprivileged ports
    };
    // A number out of range goes to the nearest limit: port 80 becomes 1024, 2e12 coins become
    // 10^12, and -5 becomes 0 before it could wrap as an unsigned value. Fractions are cut, not
    // rounded, so 7.9 gives 7. Text, booleans and null are not numbers and give the default, which
    // is why port 0 ends as 1024 but null as 27015.
    const Case cases[] = {
        {"", 7, 100, 0, 27015},
        {R"(, "maxPlayers": 0, "sleepPercent": 0, "startCoins": -5, "port": 80)", 1, 1, 0, 1024},
        {R"(, "maxPlayers": 31, "sleepPercent": 150, "startCoins": 2e12, "port": 70000)", 30, 100, 1000000000000ull,
         65535},
        {R"(, "maxPlayers": 7.9, "sleepPercent": 50.5, "startCoins": 500.7, "port": 27020.9)", 7, 50, 500, 27020},
        {R"(, "maxPlayers": "7", "sleepPercent": true, "startCoins": "500", "port": "27020")", 7, 100, 0, 27015},
        {R"(, "port": 0)", 7, 100, 0, 1024},
        {R"(, "port": null)", 7, 100, 0, 27015},
    };
    testing_support::TempFolder folder;
    const std::string path = folder.File("servidor.json");
    for (const Case& c : cases) {
        ASSERT_TRUE(testing_support::WriteBytes(path, std::string(R"({"world": "Isla")") + c.members + "}"));
        ServerConfig config;
        std::string error;
        ASSERT_TRUE(ValidateServerConfig(path, config, error)) << error;
        EXPECT_EQ(config.maxPlayers, c.maxPlayers) << c.members;
        EXPECT_EQ(config.sleepPercent, c.sleepPercent) << c.members;
        EXPECT_EQ(config.startCoins, c.startCoins) << c.members;
        EXPECT_EQ(config.port, c.port) << c.members;
    }
    // The two switches keep what the record held when their keys are missing.
    ASSERT_TRUE(testing_support::WriteBytes(path, R"({"world": "Isla", "difficulty": "hard", "pvp": 1})"));
    ServerConfig config;
    // Both switches start opposite to their defaults of false and true, so falling back to the
    // defaults would show in the checks below.
    config.pvp = true;
    config.bossesBreakBlocks = false;
    std::string error;
    ASSERT_TRUE(ValidateServerConfig(path, config, error)) << error;
    EXPECT_TRUE(config.pvp);
    EXPECT_FALSE(config.bossesBreakBlocks);
    EXPECT_EQ(config.difficulty, "hard");
}

}  // namespace
