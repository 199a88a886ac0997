#include "saves/players_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/json_text.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"

namespace {

using testing_support::DamagedCopiesOf;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

class PlayersFile : public ::testing::Test {
protected:
    TempFolder root;
    std::string world = root.File("mundo");
    std::string path = root.File("mundo/players.json");
    std::vector<std::string> problems;
    std::string error;

    void Write(const std::string& text) { ASSERT_TRUE(WriteBytes(path, text)); }
    std::string Players(const std::string& members)
    {
        return "{\"formatVersion\": 1, \"players\": {" + members + "}}";
    }
    std::uint8_t Load(std::string_view hero, PlayerWorldRecord& record)
    {
        return LoadPlayersJson(world, hero, record, problems);
    }
    std::vector<std::string> StoredNames()
    {
        const data::JsonValue document = testing_support::ParseJsonText(ReadBytes(path));
        const data::JsonValue* players = document.Find("players");
        std::vector<std::string> names;
        if (players != nullptr) {
            for (std::size_t i = 0; i < players->keys.size(); ++i) names.push_back(players->keys[i]);
        }
        return names;
    }
};

PlayerWorldRecord FullRecord()
{
    PlayerWorldRecord record;
    record.x = 12.5f;
    record.y = 70.25f;
    record.z = -3.125f;
    record.yaw = 1.1f;
    record.pitch = -0.4f;
    record.discovered = {0x1, 0xabcdef, 0xffffffffffffffffull};
    record.hasBed = true;
    record.bedX = -100;
    record.bedY = 64;
    record.bedZ = 99999999;
    record.bounties = {{"lobo_gris", 12, 40, false}, {"oso_rey", 100000, 1000000000, true}};
    record.airborne = true;
    record.fallSpeed = -12.5f;
    record.gliding = true;
    record.gliderSpeed = 33.0f;
    return record;
}

void ExpectSameRecord(const PlayerWorldRecord& a, const PlayerWorldRecord& b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.yaw, b.yaw);
    EXPECT_EQ(a.pitch, b.pitch);
    EXPECT_EQ(a.discovered, b.discovered);
    EXPECT_EQ(a.hasBed, b.hasBed);
    EXPECT_EQ(a.bedX, b.bedX);
    EXPECT_EQ(a.bedY, b.bedY);
    EXPECT_EQ(a.bedZ, b.bedZ);
    ASSERT_EQ(a.bounties.size(), b.bounties.size());
    for (std::size_t i = 0; i < a.bounties.size(); ++i) {
        EXPECT_EQ(a.bounties[i].unique, b.bounties[i].unique);
        EXPECT_EQ(a.bounties[i].level, b.bounties[i].level);
        EXPECT_EQ(a.bounties[i].day, b.bounties[i].day);
        EXPECT_EQ(a.bounties[i].done, b.bounties[i].done);
    }
    EXPECT_EQ(a.airborne, b.airborne);
    EXPECT_EQ(a.fallSpeed, b.fallSpeed);
    EXPECT_EQ(a.gliding, b.gliding);
    EXPECT_EQ(a.gliderSpeed, b.gliderSpeed);
}

TEST_F(PlayersFile, StoredRecordReadsBackEqual)
{
    const PlayerWorldRecord stored = FullRecord();
    ASSERT_TRUE(StorePlayerRecord(world, "Ana", stored, problems, error)) << error;
    PlayerWorldRecord read;
    ASSERT_EQ(Load("Ana", read), kPlayerRecordRead);
    ExpectSameRecord(stored, read);
    EXPECT_TRUE(problems.empty());
    EXPECT_NE(ReadBytes(path).find("\"discovered\": [\"1\", \"abcdef\", \"ffffffffffffffff\"]"), std::string::npos);
}

TEST_F(PlayersFile, LayoutIsOneLinePerHero)
{
    PlayerWorldRecord record;
    record.x = 1.5f;
    record.y = 64.0f;
    record.z = -3.0f;
    record.yaw = 0.25f;
    ASSERT_TRUE(StorePlayerRecord(world, "Ana", record, problems, error)) << error;
    EXPECT_EQ(ReadBytes(path), "{\n"
                               "  \"formatVersion\": 1,\n"
                               "  \"players\": {\n"
                               "    \"Ana\": { \"position\": [1.5, 64, -3], \"yaw\": 0.25, \"pitch\": 0.35 }\n"
                               "  }\n"
                               "}\n");
}

TEST_F(PlayersFile, BountiesTakeALineEachInsideTheHeroLine)
{
    PlayerWorldRecord record;
    record.hasBed = true;
    record.bedX = 1;
    record.bedY = 2;
    record.bedZ = -3;
    record.airborne = true;
    record.fallSpeed = -2.5f;
    record.discovered = {0xa0};
    record.bounties = {{"lobo", 3, 10, true}, {"oso", 1, 0, false}};
    ASSERT_TRUE(StorePlayerRecord(world, "Ana", record, problems, error)) << error;
    EXPECT_EQ(ReadBytes(path),
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"players\": {\n"
              "    \"Ana\": { \"position\": [0, 0, 0], \"yaw\": 0, \"pitch\": 0.35, \"bed\": [1, 2, -3], "
              "\"air\": { \"fallSpeed\": -2.5 }, \"discovered\": [\"a0\"], \"bounties\": [\n"
              "        { \"unique\": \"lobo\", \"level\": 3, \"day\": 10, \"done\": true },\n"
              "        { \"unique\": \"oso\", \"level\": 1, \"day\": 0, \"done\": false }\n"
              "      ] }\n"
              "  }\n"
              "}\n");
}

TEST_F(PlayersFile, MissingFileOrHeroIsNoRecord)
{
    PlayerWorldRecord record;
    EXPECT_EQ(Load("Ana", record), kPlayerRecordNone);
    Write(Players("\"Bea\": {\"position\": [0, 0, 0]}"));
    EXPECT_EQ(Load("Ana", record), kPlayerRecordNone);
}

struct MemberCase {
    const char* member;
    std::uint8_t result;
};

TEST_F(PlayersFile, MemberReadingRules)
{
    const MemberCase cases[] = {
        {R"({"position": [1, 2]})", kPlayerRecordUnusable},
        {R"({"position": [1, "2", 3]})", kPlayerRecordUnusable},
        {R"({"position": [1, 2, 3, 4]})", kPlayerRecordUnusable},
        {R"({"position": [1, 2, 1e300]})", kPlayerRecordUnusable},
        {R"({"yaw": 1})", kPlayerRecordUnusable},
        {R"({"position": [1, 2, 3]})", kPlayerRecordRead},
    };
    for (const MemberCase& c : cases) {
        Write(Players(std::string("\"Ana\": ") + c.member));
        PlayerWorldRecord record;
        EXPECT_EQ(Load("Ana", record), c.result) << c.member;
        EXPECT_EQ(DamagedCopiesOf(root.Path() / "mundo", "players.json").size(), 0u) << c.member;
    }
}

TEST_F(PlayersFile, OptionalMembersFallBackOrClamp)
{
    Write(Players(R"("Ana": {"position": [0, 0, 0],
        "discovered": ["10000000000000000", "", "g1", "Ff", 7],
        "bed": [1, 1.5, 2],
        "air": {"fallSpeed": -100, "gliderSpeed": 80},
        "bounties": [{"unique": "", "level": 3}, {"unique": "jefe", "level": 0, "day": -1, "done": 1}, 5]},
      "Bea": {"position": [0, 0, 0], "bed": [100000000, 0, 0], "air": {"fallSpeed": 50, "glider": true}})"));
    PlayerWorldRecord ana;
    ASSERT_EQ(Load("Ana", ana), kPlayerRecordRead);
    EXPECT_EQ(ana.yaw, 0.0f);
    EXPECT_EQ(ana.pitch, 0.35f);
    EXPECT_EQ(ana.discovered, std::vector<std::uint64_t>{0xff});
    EXPECT_FALSE(ana.hasBed);
    EXPECT_TRUE(ana.airborne);
    EXPECT_EQ(ana.fallSpeed, -60.0f);
    EXPECT_FALSE(ana.gliding);
    EXPECT_EQ(ana.gliderSpeed, 64.0f);
    ASSERT_EQ(ana.bounties.size(), 1u);
    EXPECT_EQ(ana.bounties[0].unique, "jefe");
    EXPECT_EQ(ana.bounties[0].level, 1);
    EXPECT_EQ(ana.bounties[0].day, 0u);
    EXPECT_FALSE(ana.bounties[0].done);

    PlayerWorldRecord bea;
    ASSERT_EQ(Load("Bea", bea), kPlayerRecordRead);
    EXPECT_FALSE(bea.hasBed);
    EXPECT_EQ(bea.fallSpeed, 30.0f);
    EXPECT_TRUE(bea.gliding);
    EXPECT_EQ(bea.gliderSpeed, 0.0f);
}

TEST_F(PlayersFile, StoringMovesTheHeroLastAndKeepsTheOthers)
{
    Write(Players(R"("A": {"position": [1, 1, 1]}, "B": {"position": [2, 2, 2]}, "C": {"position": [3, 3, 3]})"));
    PlayerWorldRecord record;
    record.x = 9.0f;
    ASSERT_TRUE(StorePlayerRecord(world, "B", record, problems, error)) << error;
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "C", "B"}));
    PlayerWorldRecord b;
    ASSERT_EQ(Load("B", b), kPlayerRecordRead);
    EXPECT_EQ(b.x, 9.0f);
}

TEST_F(PlayersFile, MembersThatDoNotReadAreWrittenBackAsRead)
{
    Write(Players(R"("Rota": {"position": [1, 2], "yaw": 2.5, "extra": {"k": [1, 2.0, "x"]}}, "B": {"position": [2, 2, 2]})"));
    ASSERT_TRUE(StorePlayerRecord(world, "C", PlayerWorldRecord(), problems, error)) << error;
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Rota", "B", "C"}));
    EXPECT_NE(ReadBytes(path).find(R"("Rota": { "position": [1, 2], "yaw": 2.5, "extra": { "k": [1, 2, "x"] } })"),
              std::string::npos)
        << ReadBytes(path);
    ASSERT_TRUE(RemovePlayerRecord(world, "B", error)) << error;
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Rota", "C"}));
}

TEST_F(PlayersFile, NewerFileIsNeitherReadNorRewritten)
{
    const std::string newer = "{\"formatVersion\": 2, \"players\": {\"Ana\": {\"position\": [0, 0, 0]}}}";
    Write(newer);
    PlayerWorldRecord record;
    EXPECT_EQ(Load("Ana", record), kPlayerRecordUnusable);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], path + ": guardado con una versión más nueva del juego (formato 2)");
    EXPECT_FALSE(StorePlayerRecord(world, "Bea", record, problems, error));
    EXPECT_EQ(error, path + ": guardado con una versión más nueva del juego (formato 2)");
    EXPECT_FALSE(RemovePlayerRecord(world, "Ana", error));
    EXPECT_EQ(ReadBytes(path), newer);
    EXPECT_TRUE(DamagedCopiesOf(root.Path() / "mundo", "players.json").empty());
}

TEST_F(PlayersFile, RemovingAnAbsentHeroLeavesTheFileAlone)
{
    const std::string text = Players(R"("A": {"position": [1, 1, 1]})");
    Write(text);
    EXPECT_TRUE(RemovePlayerRecord(world, "Zoe", error));
    EXPECT_EQ(ReadBytes(path), text);
    EXPECT_TRUE(RemovePlayerRecord(root.File("otro"), "Zoe", error));
    EXPECT_FALSE(std::filesystem::exists(root.File("otro")));
}

TEST_F(PlayersFile, UnreadableFileIsSetAsideBeforeAnySave)
{
    for (const char* damaged : {"{\"players\": {", "[1]", "{\"formatVersion\": 1}"}) {
        SCOPED_TRACE(damaged);
        std::filesystem::remove_all(root.Path() / "mundo");
        Write(damaged);
        problems.clear();
        PlayerWorldRecord record;
        EXPECT_EQ(Load("Ana", record), kPlayerRecordUnusable);
        const std::vector<std::string> copies = DamagedCopiesOf(root.Path() / "mundo", "players.json");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(testing_support::SomeLineNames(problems, copies[0]));
        EXPECT_EQ(ReadBytes(root.Path() / "mundo" / copies[0]), damaged);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_F(PlayersFile, StoringOverADamagedFileSetsItAsideFirst)
{
    Write("{\"players\": ");
    ASSERT_TRUE(StorePlayerRecord(world, "Ana", PlayerWorldRecord(), problems, error)) << error;
    const std::vector<std::string> copies = DamagedCopiesOf(root.Path() / "mundo", "players.json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(root.Path() / "mundo" / copies[0]), "{\"players\": ");
    EXPECT_TRUE(testing_support::SomeLineNames(problems, copies[0]));
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Ana"});
}

TEST_F(PlayersFile, NothingIsWrittenWhileTheDamagedFileCannotMove)
{
    bool stored = true;
    ASSERT_TRUE(testing_support::WithSetAsideBlocked(
        path, [&] { Write("{\"players\": "); }, [&] { stored = StorePlayerRecord(world, "Ana", {}, problems, error); }));
    EXPECT_FALSE(stored);
    // One line says what is wrong and that the file stays.
    EXPECT_EQ(error.rfind(path + ":1:", 0), 0u) << error;
    EXPECT_TRUE(error.ends_with("; no se pudo apartar y no se escribirá encima")) << error;
    EXPECT_EQ(ReadBytes(path), "{\"players\": ");
}

}  // namespace
