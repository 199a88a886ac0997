/*
 * Checks that items lying on the ground survive a save and a load, the exact bytes of their file,
 * and the limits applied to each element. Values out of range are clamped, replaced by a default
 * or cost the drop, depending on the member. A damaged file is renamed before anything is written
 * in its place, and if it cannot be renamed the save fails. Problem lines gather in a shared list,
 * so tests that load several files clear it between rounds.
 */
#include "saves/drops_file.h"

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

// The registry gives "piedra" index 0 with stacks of 99 and "espada" index 1 with stacks of 1; the
// tests use these indexes and limits directly.
class DropsFile : public ::testing::Test {
protected:
    TempFolder root;
    std::string world = root.File("mundo");
    std::string path = root.File("mundo/drops.json");
    game::ItemRegistry registry = MakeItemRegistry({{"piedra", 99}, {"espada", 1}});
    std::vector<DropRecord> drops;
    std::vector<std::string> problems;
    std::string error;

    void Write(const std::string& text) { ASSERT_TRUE(WriteBytes(path, text)); }
    std::uint8_t Load() { return LoadDropsJson(world, registry, drops, problems); }
    // Does not clear the drops: the tables count on each load to replace the list, even when the
    // new file yields none.
    std::uint8_t LoadOne(const std::string& members)
    {
        Write("{\"drops\": [{" + members + "}]}");
        return Load();
    }
};

TEST_F(DropsFile, SavedDropsReadBackEqual)
{
    DropRecord stone;
    // Large negative coordinates and a 0.3f that has no exact binary form, all compared exactly
    // after the round trip.
    stone.x = -10000000.0f;
    stone.y = -10000.0f;
    stone.z = 0.3f;
    stone.stack.item = 0;
    stone.stack.count = 64;
    // The longest time a load keeps, so it must come back uncut.
    stone.seconds = 7200.0f;
    DropRecord sword;
    sword.x = 1.5f;
    sword.stack.item = 1;
    sword.stack.count = 1;
    sword.stack.level = 20;
    sword.stack.wear = 3;
    sword.seconds = 31.25f;
    // A drop with a default stack is left out of the file without a problem line: three go in and
    // two come back.
    DropRecord empty;
    ASSERT_TRUE(SaveDropsJson(world, {stone, sword, empty}, registry, problems, error)) << error;
    ASSERT_EQ(Load(), kSideFileLoaded);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].x, stone.x);
    EXPECT_EQ(drops[0].y, stone.y);
    EXPECT_EQ(drops[0].z, stone.z);
    EXPECT_EQ(drops[0].stack.count, 64);
    EXPECT_EQ(drops[0].seconds, 7200.0f);
    EXPECT_EQ(drops[1].stack.item, 1);
    EXPECT_EQ(drops[1].stack.level, 20);
    EXPECT_EQ(drops[1].stack.wear, 3);
    EXPECT_EQ(drops[1].seconds, 31.25f);
}

// The file's bytes: each drop's stack members sit between its place and its seconds.
TEST_F(DropsFile, TheFileIsWrittenByteForByte)
{
    DropRecord stone;
    stone.x = 2.5f;
    stone.y = 70.0f;
    stone.z = -3.0f;
    stone.stack.item = 0;
    stone.stack.count = 12;
    stone.seconds = 60.0f;
    // Copies the place and the seconds, so the two written lines differ only in their stack
    // members.
    DropRecord sword = stone;
    sword.stack.item = 1;
    sword.stack.count = 1;
    sword.stack.level = 9;
    sword.stack.wear = 4;
    // Level and wear are written only for the sword, which has them set; whole numbers such as 70
    // carry no decimal point.
    EXPECT_EQ(BuildDropsJson({stone, sword}, registry),
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"drops\": [\n"
              "    { \"position\": [2.5, 70, -3], \"item\": \"piedra\", \"count\": 12, \"seconds\": 60 },\n"
              "    { \"position\": [2.5, 70, -3], \"item\": \"espada\", \"count\": 1, \"level\": 9, \"wear\": 4, \"seconds\": 60 }\n"
              "  ]\n"
              "}\n");
}

// The count and the seconds are compared only when the drop loads; the zeros in the other rows are
// fillers.
struct DropCase {
    const char* members;
    bool loads;
    std::uint16_t count;
    float seconds;
};

TEST_F(DropsFile, ElementRulesAsATable)
{
    // Seconds are held between 1 and 7200, so 0.5 becomes 1 and 9000 becomes 7200, and a missing
    // or non-numeric value becomes 60. A y of -10000 is still accepted, while 10001 loses the
    // drop. A count of 70000 does not fit 16 bits and must be refused, not wrapped to 4464,
    // whereas 500 fits and is cut to the stack size of 99.
    const DropCase cases[] = {
        {R"("position": [0, 0, 0], "item": "piedra", "count": 2, "seconds": 0.5)", true, 2, 1.0f},
        {R"("position": [0, 0, 0], "item": "piedra", "count": 2, "seconds": 9000)", true, 2, 7200.0f},
        {R"("position": [0, 0, 0], "item": "piedra", "count": 2)", true, 2, 60.0f},
        {R"("position": [0, 0, 0], "item": "piedra", "count": 2, "seconds": "9")", true, 2, 60.0f},
        {R"("position": [0, -10000, 0], "item": "piedra", "count": 2)", true, 2, 60.0f},
        {R"("position": [0, 10001, 0], "item": "piedra", "count": 2)", false, 0, 0.0f},
        {R"("position": [0, 0], "item": "piedra", "count": 2)", false, 0, 0.0f},
        {R"("position": [0, "0", 0], "item": "piedra", "count": 2)", false, 0, 0.0f},
        {R"("position": [0, 0, 0], "item": "piedra", "count": 0)", false, 0, 0.0f},
        {R"("position": [0, 0, 0], "item": "piedra", "count": 1.5)", false, 0, 0.0f},
        {R"("position": [0, 0, 0], "item": "piedra", "count": 70000)", false, 0, 0.0f},
        // A count beyond what the item stacks to is cut to its stack size.
        {R"("position": [0, 0, 0], "item": "piedra", "count": 500)", true, 99, 60.0f},
        {R"("position": [0, 0, 0], "item": "espada", "count": 3)", true, 1, 60.0f},
    };
    for (const DropCase& c : cases) {
        problems.clear();
        ASSERT_EQ(LoadOne(c.members), kSideFileLoaded) << c.members;
        // A bad place or count drops the element silently; only items that no longer exist earn a
        // line.
        EXPECT_TRUE(problems.empty()) << c.members;
        ASSERT_EQ(drops.size(), c.loads ? 1u : 0u) << c.members;
        if (!c.loads) continue;
        EXPECT_EQ(drops[0].stack.count, c.count) << c.members;
        EXPECT_EQ(drops[0].seconds, c.seconds) << c.members;
    }
}

TEST_F(DropsFile, LostItemsGiveOneLineAndAreNotSavedAgain)
{
    // The 3 lost items are "oro", "plata" and the element with no item at all. The formatVersion
    // of 5 does not stop this loader, unlike the crops one, which refuses a newer file.
    Write(R"({"formatVersion": 5, "drops": [
        {"position": [0, 0, 0], "item": "oro", "count": 1}, {"position": [0, 0, 0], "count": 1},
        {"position": [0, 0, 0], "item": "plata", "count": 1}, {"position": [0, 0, 0], "item": "piedra", "count": 1}]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(problems, std::vector<std::string>{"drops.json: 3 objetos del suelo ya no existen; se pierden"});
    ASSERT_TRUE(SaveDropsJson(world, drops, registry, problems, error));
    const data::JsonValue saved = testing_support::ParseJsonText(ReadBytes(path));
    // Only the surviving stone is written back, so the lost items are gone from the file after
    // this save.
    EXPECT_EQ(saved.Find("drops")->values.size(), 1u);
}

TEST_F(DropsFile, DamagedFileIsSetAsideAndTheNextSaveWritesTheName)
{
    // The first text is valid JSON without its "drops" member, the second breaks off; both count
    // as damage.
    for (const char* damaged : {"{\"formatVersion\": 1}", "{\"drops\": ["}) {
        std::filesystem::remove_all(root.Path() / "mundo");
        Write(damaged);
        problems.clear();
        EXPECT_EQ(Load(), kSideFileFailed) << damaged;
        const std::vector<std::string> copies = DamagedCopiesOf(root.Path() / "mundo", "drops.json");
        ASSERT_EQ(copies.size(), 1u) << damaged;
        EXPECT_TRUE(testing_support::SomeLineNames(problems, copies[0]));
        // The copy keeps the damaged bytes unchanged, so what the player had can still be looked
        // into.
        EXPECT_EQ(ReadBytes(root.Path() / "mundo" / copies[0]), damaged);
        // The damaged file has moved away, so the name is free. With no drops the save still
        // writes a file with an empty list, where the crops save would write none.
        ASSERT_TRUE(SaveDropsJson(world, {}, registry, problems, error)) << error;
        EXPECT_EQ(ReadBytes(path), "{\n  \"formatVersion\": 1,\n  \"drops\": []\n}\n");
    }
    EXPECT_EQ(problems[0].rfind("drops.json: " + path + ":", 0), 0u) << problems[0];
}

TEST_F(DropsFile, SaveNeverWritesOverADamagedFileThatCannotMove)
{
    // Starts as true so that the check below also fails if the second callback never runs.
    bool saved = true;
    // The first callback puts the damaged file in place and the second saves while it cannot be
    // moved. No load comes before, so the save has to find the damage by itself.
    ASSERT_TRUE(testing_support::WithSetAsideBlocked(
        path, [&] { Write("{\"drops\": "); },
        [&] { saved = SaveDropsJson(world, {}, registry, problems, error); }));
    EXPECT_FALSE(saved);
    // One line says what is wrong and that the file stays.
    EXPECT_EQ(error.rfind(path + ":1:", 0), 0u) << error;
    EXPECT_TRUE(error.ends_with("; no se pudo apartar y no se escribirá encima")) << error;
    // The broken text is still there byte for byte: a failed save must not cost the only copy.
    EXPECT_EQ(ReadBytes(path), "{\"drops\": ");
}

}  // namespace
