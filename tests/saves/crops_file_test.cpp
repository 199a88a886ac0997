/*
 * Checks that crop records survive a save and a load, and how the loader treats bad values, bad
 * positions, unknown crops and whole files it cannot use. Records hold a crop's index in the book
 * while the file holds its id, so saving needs the book and loading a lookup from id to index. A
 * bad element costs at most itself; a newer or damaged file fails the whole load with one error
 * line.
 */
#include "saves/crops_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/farming.h"
#include "support/json_text.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"
#include "world/placed_furniture.h"

namespace {

using testing_support::DamagedCopiesOf;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The order of the members matters: the folder comes first because both paths are built from it.
// The lookup captures the fixture and reads the book only when called, so it sees the crops that
// SetUp adds later.
class CropsFile : public ::testing::Test {
protected:
    TempFolder root;
    std::string world = root.File("mundo");
    std::string path = root.File("mundo/crops.json");
    game::CropBook book;
    CropIndexLookup lookup = [this](std::string_view id) { return game::CropIndexOf(book, id); };
    CropRecords crops;
    std::vector<std::string> problems;
    std::string error;

    void SetUp() override
    {
        book.crops.resize(2);
        book.crops[0].id = "trigo";
        book.crops[1].id = "zanahoria";
    }
    void Write(const std::string& text) { ASSERT_TRUE(WriteBytes(path, text)); }
    // Clears the records so that the count afterwards belongs to this load alone. The problem
    // lines are not cleared and may gather over several calls.
    std::uint8_t LoadOne(const std::string& crop)
    {
        crops.clear();
        Write("{\"crops\": [" + crop + "]}");
        return LoadCropsFile(world, lookup, crops, problems, error);
    }
};

TEST_F(CropsFile, SavedCropsReadBackEqual)
{
    CropRecords saved;
    // A corner of the accepted range, with negative x and y, to show that the packed key keeps
    // signs and large values apart.
    saved[MakeBlockPosKey(-8000000, -32768, 8000000)] = {1, 12.5f, 1700000000};
    saved[MakeBlockPosKey(5, 64, -7)] = {0, 0.1f, 0};
    ASSERT_TRUE(SaveCropsFile(world, saved, book, error)) << error;
    ASSERT_EQ(LoadCropsFile(world, lookup, crops, problems, error), kSideFileLoaded) << error;
    ASSERT_EQ(crops.size(), saved.size());
    for (const auto& [key, record] : saved) {
        ASSERT_EQ(crops.count(key), 1u);
        EXPECT_EQ(crops[key].crop, record.crop);
        // Compared exactly on purpose: 0.1f has no exact binary form, so the file must hold enough
        // digits to give back the same float.
        EXPECT_EQ(crops[key].growth, record.growth);
        EXPECT_EQ(crops[key].lastUpdate, record.lastUpdate);
    }
    EXPECT_TRUE(problems.empty());
}

TEST_F(CropsFile, NoCropsWritesNoFileButAnExistingOneIsEmptied)
{
    ASSERT_TRUE(SaveCropsFile(world, {}, book, error));
    EXPECT_FALSE(std::filesystem::exists(path));
    Write("{\"crops\": [{\"crop\": \"trigo\", \"x\": 1, \"y\": 2, \"z\": 3}]}");
    // Once a file exists, saving nothing must still rewrite it, or the old crops would come back
    // at the next load.
    ASSERT_TRUE(SaveCropsFile(world, {}, book, error));
    const data::JsonValue document = testing_support::ParseJsonText(ReadBytes(path));
    ASSERT_NE(document.Find("crops"), nullptr);
    EXPECT_EQ(document.Find("crops")->values.size(), 0u);
}

struct ValueCase {
    const char* members;
    float growth;
    std::int64_t lastUpdate;
};

TEST_F(CropsFile, BadValuesFallBackToZero)
{
    // A bad value costs only itself: the crop stays, and a growth of 12.5 survives a bad
    // lastUpdate beside it. Growth must be a number, not negative and within reach of a float,
    // which 1e300 is not; lastUpdate must be whole, not negative and below 1e16.
    const ValueCase cases[] = {
        {"\"growth\": -3", 0.0f, 0},
        {"\"growth\": \"5\"", 0.0f, 0},
        {"\"growth\": 1e300", 0.0f, 0},
        {"\"growth\": 12.5, \"lastUpdate\": -1", 12.5f, 0},
        {"\"lastUpdate\": 1.5", 0.0f, 0},
        {"\"lastUpdate\": 1e16", 0.0f, 0},
        {"\"lastUpdate\": 1700000000", 0.0f, 1700000000},
    };
    for (const ValueCase& c : cases) {
        ASSERT_EQ(LoadOne(std::string("{\"crop\": \"trigo\", \"x\": 0, \"y\": 0, \"z\": 0, ") + c.members + "}"),
                  kSideFileLoaded);
        ASSERT_EQ(crops.size(), 1u) << c.members;
        EXPECT_EQ(crops.begin()->second.growth, c.growth) << c.members;
        EXPECT_EQ(crops.begin()->second.lastUpdate, c.lastUpdate) << c.members;
    }
}

TEST_F(CropsFile, PositionsOutsideTheRangesAreSkipped)
{
    // For y, 32767 is the last height accepted. A fraction or a missing coordinate drops the crop
    // instead of being rounded or read as 0.
    const std::pair<const char*, bool> cases[] = {
        {"\"x\": 0, \"y\": 32767, \"z\": 0", true},    {"\"x\": 0, \"y\": 32768, \"z\": 0", false},
        {"\"x\": 8000001, \"y\": 0, \"z\": 0", false}, {"\"x\": 0.5, \"y\": 0, \"z\": 0", false},
        {"\"y\": 0, \"z\": 0", false},
    };
    for (const auto& [position, loads] : cases) {
        ASSERT_EQ(LoadOne(std::string("{\"crop\": \"trigo\", ") + position + "}"), kSideFileLoaded);
        EXPECT_EQ(crops.size(), loads ? 1u : 0u) << position;
    }
    // Nothing cleared the lines between rows, so this covers all of them: a skipped position is
    // not reported.
    EXPECT_TRUE(problems.empty());
}

TEST_F(CropsFile, CropsNoLongerDefinedAreDroppedWithOneLine)
{
    // The book has no "maiz" and the second element names no crop; both count as lost, which gives
    // the 2 in the line below.
    Write(R"({"crops": [{"crop": "maiz", "x": 0, "y": 0, "z": 0}, {"x": 1, "y": 0, "z": 0},
                       {"crop": "trigo", "x": 2, "y": 0, "z": 0}]})");
    ASSERT_EQ(LoadCropsFile(world, lookup, crops, problems, error), kSideFileLoaded);
    EXPECT_EQ(crops.size(), 1u);
    EXPECT_EQ(problems, std::vector<std::string>{"Cultivos: 2 plantas de cultivos que ya no existen se han quitado"});
}

TEST_F(CropsFile, NewerFileIsRefusedAndLeftAlone)
{
    const std::string newer = "{\"formatVersion\": 2, \"crops\": []}";
    Write(newer);
    // A record held before the load, to show that a refused file leaves the caller's crops as they
    // were.
    crops[MakeBlockPosKey(1, 1, 1)] = {0, 1.0f, 0};
    EXPECT_EQ(LoadCropsFile(world, lookup, crops, problems, error), kSideFileFailed);
    EXPECT_EQ(error, path + ": guardado con una versión más nueva del juego (formato 2)");
    EXPECT_EQ(crops.size(), 1u);
    EXPECT_EQ(ReadBytes(path), newer);
    // A newer file is not damaged, so it keeps its name for the game version that can read it.
    EXPECT_TRUE(DamagedCopiesOf(root.Path() / "mundo", "crops.json").empty());
}

TEST_F(CropsFile, DamagedFileIsSetAsideWithALine)
{
    // The first text breaks off in the middle; the second is valid JSON but not an object.
    for (const char* damaged : {"{\"crops\": [", "[]"}) {
        // Removes the copy set aside in the round before, so that exactly one is found below.
        std::filesystem::remove_all(root.Path() / "mundo");
        Write(damaged);
        problems.clear();
        EXPECT_EQ(LoadCropsFile(world, lookup, crops, problems, error), kSideFileFailed);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        const std::vector<std::string> copies = DamagedCopiesOf(root.Path() / "mundo", "crops.json");
        ASSERT_EQ(copies.size(), 1u) << damaged;
        // The caller's one line about the file says where it went.
        EXPECT_TRUE(problems.empty());
        EXPECT_TRUE(testing_support::SomeLineNames({error}, copies[0])) << error;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // The error is that of the last round, the "[]" text.
    EXPECT_EQ(error.rfind(path + ": se esperaba un objeto; apartado como " + path + ".damaged-", 0), 0u) << error;
}

TEST_F(CropsFile, SnapshotTextNamesTheHost)
{
    // This text comes from no file, so the source name takes the place of the path at the head of
    // the error.
    EXPECT_EQ(LoadCropsJson("{", kHostCropsSource, lookup, crops, problems, error), kSideFileFailed);
    EXPECT_EQ(error.rfind("cultivos del anfitrión: ", 0), 0u) << error;
}

}  // namespace
