/*
 * Checks how a world's boats are written to boats.json and read back, down to the exact bytes and
 * the lines shown to the player. Each test puts a file in the fixture's world folder, through
 * SaveBoatsJson or as hand-written text, and Load reads it into boats and problems. The outcomes
 * are kept apart: a bad boat is skipped while the rest load, a newer file is refused untouched,
 * and a damaged file is moved aside.
 */
#include "saves/boats_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "support/json_text.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"

namespace {

using testing_support::DamagedCopiesOf;
using testing_support::MakeItemRegistry;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr const char* kMissingTypeLine = "boats.json: una barca sin 'type' o sin 'position' de 3 números; se deja fuera";
constexpr const char* kImpossibleLine = "boats.json: una barca con una posición imposible; se deja fuera";

// The paths are built from root, so root must stay declared before them. The order of the registry
// list fixes the item indices used in the tests: piedra is 0 and remo is 1.
class BoatsFile : public ::testing::Test {
protected:
    TempFolder root;
    std::string world = root.File("mundo");
    std::string path = root.File("mundo/boats.json");
    game::ItemRegistry registry = MakeItemRegistry({{"piedra", 99}, {"remo", 1}});
    std::vector<BoatRecord> boats;
    std::vector<std::string> problems;
    std::string error;

    // A failed ASSERT returns from Write only; the calling test goes on.
    void Write(const std::string& text) { ASSERT_TRUE(WriteBytes(path, text)); }
    std::uint8_t Load() { return LoadBoatsJson(world, registry, boats, problems); }
};

TEST_F(BoatsFile, SavedBoatsReadBackEqual)
{
    BoatRecord boat;
    boat.type = "barca_roble";
    // These coordinates lie on the allowed limits and a float holds them exactly. 0.1 and 3.14159
    // have no exact binary form, so they come back equal only if enough digits are written.
    boat.x = -10000000.0f;
    boat.y = 1024.0f;
    boat.z = 0.1f;
    boat.yaw = 3.14159f;
    boat.cargo.resize(4);
    boat.cargo[1].item = 0;
    boat.cargo[1].count = 40;
    boat.cargo[3].item = 1;
    boat.cargo[3].count = 1;
    boat.cargo[3].level = 5;
    BoatRecord empty;
    empty.type = "balsa";
    ASSERT_TRUE(SaveBoatsJson(world, {boat, empty}, registry, error)) << error;
    ASSERT_EQ(Load(), kSideFileLoaded);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(boats.size(), 2u);
    EXPECT_EQ(boats[0].type, boat.type);
    EXPECT_EQ(boats[0].x, boat.x);
    EXPECT_EQ(boats[0].y, boat.y);
    EXPECT_EQ(boats[0].z, boat.z);
    EXPECT_EQ(boats[0].yaw, boat.yaw);
    // Slots 0 and 2 are not in the file. The slot numbers put the two stacks back in place, and
    // the last one, 3, is what makes the size 4 again.
    ASSERT_EQ(boats[0].cargo.size(), 4u);
    EXPECT_TRUE(boats[0].cargo[0].IsEmpty());
    EXPECT_EQ(boats[0].cargo[1].count, 40);
    EXPECT_EQ(boats[0].cargo[3].level, 5);
    EXPECT_TRUE(boats[1].cargo.empty());
    // The search starts at the second boat, because the first one does have a cargo member.
    EXPECT_EQ(ReadBytes(path).find("\"cargo\"", ReadBytes(path).find("balsa")), std::string::npos);
}

// The file's bytes, with the cargo as compact slot objects that skip the empty slots.
TEST_F(BoatsFile, TheFileIsWrittenByteForByte)
{
    BoatRecord boat;
    boat.type = "barca_roble";
    boat.x = 1.5f;
    boat.y = 64.0f;
    boat.z = -2.25f;
    boat.yaw = 0.5f;
    boat.cargo.resize(3);
    boat.cargo[0].item = 0;
    boat.cargo[0].count = 40;
    boat.cargo[2].item = 1;
    boat.cargo[2].count = 1;
    boat.cargo[2].level = 5;
    // Whole floats are written without a decimal point, so 64.0f becomes 64. Slot 0 has no level
    // set and its object leaves the member out.
    EXPECT_EQ(BuildBoatsJson({boat}, registry),
              "{\n"
              "  \"formatVersion\": 2,\n"
              "  \"boats\": [\n"
              "    { \"type\": \"barca_roble\", \"position\": [1.5, 64, -2.25], \"yaw\": 0.5, \"cargo\": [\n"
              "        { \"slot\": 0, \"item\": \"piedra\", \"count\": 40 },\n"
              "        { \"slot\": 2, \"item\": \"remo\", \"count\": 1, \"level\": 5 }\n"
              "      ] }\n"
              "  ]\n"
              "}\n");
}

TEST_F(BoatsFile, NoBoatsWritesAnEmptyList)
{
    ASSERT_TRUE(SaveBoatsJson(world, {}, registry, error));
    EXPECT_EQ(ReadBytes(path), "{\n  \"formatVersion\": 2,\n  \"boats\": []\n}\n");
    EXPECT_EQ(Load(), kSideFileLoaded);
}

struct BoatCase {
    const char* boat;
    const char* line;  // null when the boat loads
};

TEST_F(BoatsFile, EachBadBoatIsLeftOutWithItsLine)
{
    // The missing line covers a wrong shape: no type, an empty one, or a position without three
    // entries. Three entries that are not usable numbers give the impossible line instead. 1024 is
    // the last height accepted, and a yaw of 1e300 does not fit a float.
    const BoatCase cases[] = {
        {R"({"type": "b", "position": [0, -512, 0]})", nullptr},
        {R"({"type": "b", "position": [0, 1024, 0]})", nullptr},
        {R"({"type": "b", "position": [0, 1024.5, 0]})", kImpossibleLine},
        {R"({"type": "b", "position": [10000001, 0, 0]})", kImpossibleLine},
        {R"({"type": "b", "position": ["a", "b", "c"]})", kImpossibleLine},
        {R"({"type": "b", "position": [0, 0, 0], "yaw": 1e300})", kImpossibleLine},
        {R"({"type": "b", "position": [0, 0]})", kMissingTypeLine},
        {R"({"position": [0, 0, 0]})", kMissingTypeLine},
        {R"({"type": "", "position": [0, 0, 0]})", kMissingTypeLine},
        {"7", kMissingTypeLine},
    };
    for (const BoatCase& c : cases) {
        Write(std::string("{\"boats\": [") + c.boat + "]}");
        // Only problems is emptied here. The boat count still has to be right on each pass, so
        // Load must replace the list from the pass before.
        problems.clear();
        ASSERT_EQ(Load(), kSideFileLoaded) << c.boat;
        EXPECT_EQ(boats.size(), c.line == nullptr ? 1u : 0u) << c.boat;
        EXPECT_EQ(problems, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line})
            << c.boat;
    }
}

TEST_F(BoatsFile, YawDoesNotCarryOverAndLostCargoIsCounted)
{
    // Only the first boat has a yaw; the second must read 0, not the 2 of its neighbour. The loss
    // is counted per slot, not per unit: one oro and two plata are 2 lost objects, not 3.
    Write(R"({"boats": [{"type": "a", "position": [0, 0, 0], "yaw": 2,
                         "cargo": [{"slot": 0, "item": "oro", "count": 1}, {"slot": 1, "item": "remo", "count": 1},
                                   {"slot": 2, "item": "plata", "count": 2}]},
                        {"type": "b", "position": [1, 1, 1]}]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    ASSERT_EQ(boats.size(), 2u);
    EXPECT_EQ(boats[0].yaw, 2.0f);
    EXPECT_EQ(boats[1].yaw, 0.0f);
    ASSERT_GE(boats[0].cargo.size(), 2u);
    EXPECT_EQ(boats[0].cargo[1].item, 1);
    EXPECT_EQ(problems, std::vector<std::string>{"boats.json: 2 objetos de una carga ya no existen; se pierden"});
}

TEST_F(BoatsFile, NewerFileIsRefusedAndLeftAlone)
{
    const std::string newer = "{\"formatVersion\": 3, \"boats\": []}";
    Write(newer);
    EXPECT_EQ(Load(), kSideFileFailed);
    EXPECT_EQ(problems, std::vector<std::string>{"boats.json es de una versión más nueva del juego; las barcas no se cargan"});
    // The older game must not move or rewrite a newer file, or the boats would be gone when the
    // newer game opens it again.
    EXPECT_EQ(ReadBytes(path), newer);
    EXPECT_TRUE(DamagedCopiesOf(root.Path() / "mundo", "boats.json").empty());
}

TEST_F(BoatsFile, DamagedFileIsSetAsideWithItsLines)
{
    // One text is cut off and the other is valid JSON without a boats list; both count as damaged.
    for (const char* damaged : {"{\"boats\": [", "{\"formatVersion\": 1}"}) {
        // Emptying the folder removes the copy left by the pass before, so exactly one can be
        // expected.
        std::filesystem::remove_all(root.Path() / "mundo");
        Write(damaged);
        problems.clear();
        EXPECT_EQ(Load(), kSideFileFailed) << damaged;
        const std::vector<std::string> copies = DamagedCopiesOf(root.Path() / "mundo", "boats.json");
        ASSERT_EQ(copies.size(), 1u) << damaged;
        ASSERT_EQ(problems.size(), 1u) << "one line says what is wrong and where the file went";
        EXPECT_TRUE(testing_support::SomeLineNames(problems, copies[0]));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    std::filesystem::remove_all(root.Path() / "mundo");
    Write("[1]");
    problems.clear();
    EXPECT_EQ(Load(), kSideFileFailed);
    ASSERT_EQ(problems.size(), 1u);
    // The copy's name starts with the original path, so this prefix holds whatever is appended to
    // it.
    EXPECT_EQ(problems[0].rfind("boats.json: " + path + ": se esperaba un objeto {...}; apartado como " + path, 0), 0u)
        << problems[0];
    EXPECT_TRUE(problems[0].ends_with("; las barcas no se cargan")) << problems[0];
}

}  // namespace
