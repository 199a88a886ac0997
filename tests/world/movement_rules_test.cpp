/*
 * Loads swimming and climbing rules from small JSON files and checks the values, the problems
 * reported and the copy into a PhysicsBody. Both loaders read the same file, each for its own key
 * and with its own list of problems. A value that can't be used is replaced by its default and
 * listed, while the other fields are still read. ApplyMovementRules then carries both records over
 * to the body. Some tests call ReadRangedFloat directly on a parsed object to pin its bounds and
 * wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "world/body_movement.h"
#include "world/movement_rules.h"

using testing_support::TempFolder;
using testing_support::WriteBytes;

namespace {

struct Loaded {
    SwimmingRules swimming;
    ClimbingRules climbing;
    std::vector<std::string> swimmingProblems;
    std::vector<std::string> climbingProblems;
};

Loaded LoadBoth(const std::string& path)
{
    // The -1 values lie below the lower bound of 0.5, so one that survived a load could not be
    // mistaken for a value from a file or a default.
    Loaded out;
    out.swimming.speed = -1.0f;  // the loaders start from the defaults whatever the record held
    out.climbing.fall = -1.0f;
    LoadSwimmingRules(path, out.swimming, out.swimmingProblems);
    LoadClimbingRules(path, out.climbing, out.climbingProblems);
    return out;
}

}  // namespace

TEST(MovementRules, ValuesWithinTheirRangesAreTakenOthersListed)
{
    // The three floats are what the fields must hold after loading, defaults included, so a row
    // also shows that a problem in one field leaves the others alone.
    struct Case {
        const char* name;
        const char* text;
        float swimSpeed;
        float climbSpeed;
        float climbFall;
        std::vector<std::string> swimmingProblems;  // after the path
        std::vector<std::string> climbingProblems;
    };
    // A speed of 40 gives the default 4.5, not the nearest bound 30, and a string gets the same
    // message as a number out of range. In the row with two keys, 50 would have been listed had it
    // been read, so the empty list shows that the second key is ignored. A top level that isn't an
    // object gives the defaults without a word. Text that isn't JSON is reported by the swimming
    // loader alone, which keeps one broken file from being listed twice.
    const std::vector<Case> cases = {
        {"no swimming key", R"({"climbing": {"speed": 5}})", 4.5f, 5.0f, 2.5f, {}, {}},
        {"speed out of range", R"({"swimming": {"speed": 40}})", 4.5f, 3.5f, 2.5f,
         {": 'speed' debe estar entre 0.5 y 30; se usa 4.5"}, {}},
        {"speed as a string", R"({"swimming": {"speed": "fast"}, "climbing": {"fall": "slow"}})", 4.5f, 3.5f, 2.5f,
         {": 'speed' debe estar entre 0.5 y 30; se usa 4.5"}, {": 'fall' debe estar entre 0.5 y 30; se usa 2.5"}},
        {"lower bounds are inclusive", R"({"swimming": {"speed": 0.5}, "climbing": {"speed": 0.5, "fall": 0.5}})",
         0.5f, 0.5f, 0.5f, {}, {}},
        {"upper bounds are inclusive", R"({"swimming": {"speed": 30}, "climbing": {"speed": 20, "fall": 30}})",
         30.0f, 20.0f, 30.0f, {}, {}},
        {"the first of two keys wins", R"({"swimming": {"speed": 6, "speed": 50}})", 6.0f, 3.5f, 2.5f, {}, {}},
        {"swimming not an object", R"({"swimming": 3, "climbing": [1]})", 4.5f, 3.5f, 2.5f,
         {": 'swimming' debe ser un objeto; nado por defecto"},
         {": 'climbing' debe ser un objeto; escaleras por defecto"}},
        {"top level not an object", "[1, 2]", 4.5f, 3.5f, 2.5f, {}, {}},
        {"not JSON", "{\"swimming\": {\"speed\": }", 4.5f, 3.5f, 2.5f, {"<parse>"}, {}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("movement.json");
        ASSERT_TRUE(WriteBytes(path, c.text));
        const Loaded loaded = LoadBoth(path);
        EXPECT_EQ(loaded.swimming.speed, c.swimSpeed) << c.name;
        // No row sets drag or underwaterView, so both must hold their defaults in every case, even
        // when the file can't be parsed.
        EXPECT_EQ(loaded.swimming.drag, 3.5f) << c.name;
        EXPECT_EQ(loaded.swimming.underwaterView, 12.0f) << c.name;
        EXPECT_EQ(loaded.climbing.speed, c.climbSpeed) << c.name;
        EXPECT_EQ(loaded.climbing.fall, c.climbFall) << c.name;

        std::vector<std::string> expected;
        for (const std::string& tail : c.swimmingProblems) expected.push_back(path + tail);
        if (c.swimmingProblems == std::vector<std::string>{"<parse>"}) {
            ASSERT_EQ(loaded.swimmingProblems.size(), 1u) << c.name;
            EXPECT_EQ(loaded.swimmingProblems[0].rfind(path + ":1:", 0), 0u) << loaded.swimmingProblems[0];
            EXPECT_NE(loaded.swimmingProblems[0].find("; nado por defecto"), std::string::npos);
        } else {
            EXPECT_EQ(loaded.swimmingProblems, expected) << c.name;
        }
        // The vector is used again for the climbing list; without this the swimming lines would be
        // expected there too.
        expected.clear();
        for (const std::string& tail : c.climbingProblems) expected.push_back(path + tail);
        EXPECT_EQ(loaded.climbingProblems, expected) << c.name;
    }
}

TEST(MovementRules, AMissingFileGivesTheDefaultsSilently)
{
    TempFolder folder;
    // Unlike a file that can't be parsed, a missing one is normal and adds nothing to either list.
    const Loaded loaded = LoadBoth(folder.File("nothing_here.json"));
    const SwimmingRules swimming;
    const ClimbingRules climbing;
    EXPECT_EQ(loaded.swimming.speed, swimming.speed);
    EXPECT_EQ(loaded.climbing.fall, climbing.fall);
    EXPECT_TRUE(loaded.swimmingProblems.empty());
    EXPECT_TRUE(loaded.climbingProblems.empty());

    // The defaults are those of a new body.
    const PhysicsBody fresh;
    PhysicsBody body;
    // Applying the default rules must change nothing, which ties two sets of defaults together:
    // change one in the rules and the same field of PhysicsBody has to follow, or the matching
    // line below fails.
    ApplyMovementRules(loaded.swimming, loaded.climbing, body);
    EXPECT_EQ(body.swimSpeed, fresh.swimSpeed);
    EXPECT_EQ(body.swimSprintMultiplier, fresh.swimSprintMultiplier);
    EXPECT_EQ(body.floatDepth, fresh.floatDepth);
    EXPECT_EQ(body.drag, fresh.drag);
    EXPECT_EQ(body.upAcceleration, fresh.upAcceleration);
    EXPECT_EQ(body.diveAcceleration, fresh.diveAcceleration);
    EXPECT_EQ(body.climbOutSpeed, fresh.climbOutSpeed);
    EXPECT_EQ(body.swimDepth, fresh.swimDepth);
    EXPECT_EQ(body.underwaterView, fresh.underwaterView);
    EXPECT_EQ(body.climbSpeed, fresh.climbSpeed);
    EXPECT_EQ(body.climbFall, fresh.climbFall);
}

TEST(MovementRules, EveryKeyReachesItsBodyField)
{
    TempFolder folder;
    const std::string path = folder.File("movement.json");
    ASSERT_TRUE(WriteBytes(path, R"({"swimming": {"speed": 5, "sprintMultiplier": 2, "floatDepth": 0.5,
        "drag": 4, "upAcceleration": 20, "diveAcceleration": 50, "climbOutSpeed": 9, "swimDepth": 0.25,
        "underwaterView": 30}, "climbing": {"speed": 4, "fall": 3}})"));
    const Loaded loaded = LoadBoth(path);
    EXPECT_TRUE(loaded.swimmingProblems.empty());
    EXPECT_TRUE(loaded.climbingProblems.empty());
    PhysicsBody body;
    ApplyMovementRules(loaded.swimming, loaded.climbing, body);
    // The two arrays are matched by position, climbing last. A new key needs an entry at the same
    // place in both and a higher loop limit; the index in the failure message tells which field
    // went wrong.
    const float got[] = {body.swimSpeed,       body.swimSprintMultiplier, body.floatDepth, body.drag,
                         body.upAcceleration,  body.diveAcceleration,     body.climbOutSpeed, body.swimDepth,
                         body.underwaterView,  body.climbSpeed,           body.climbFall};
    const float want[] = {5, 2, 0.5f, 4, 20, 50, 9, 0.25f, 30, 4, 3};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], want[i]) << "field " << i;
}

TEST(MovementRules, RangedFloatPrintsShortestDecimals)
{
    data::JsonValue object;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJson(R"({"drag": 25, "floatDepth": 0.05})", object, error));
    std::vector<std::string> problems;
    // What the variable holds on entry is the fallback: a refused value leaves it as it was, and
    // the message prints it after "se usa".
    float drag = 3.5f;
    float depth = 0.7f;
    ReadRangedFloat(object, "drag", 0.0f, 20.0f, drag, "m.json", problems);
    ReadRangedFloat(object, "floatDepth", 0.1f, 1.0f, depth, "m.json", problems);
    // An absent key is no problem: depth keeps 0.7 and the list stays at two lines.
    ReadRangedFloat(object, "absent", 0.0f, 1.0f, depth, "m.json", problems);
    EXPECT_EQ(drag, 3.5f);
    EXPECT_EQ(depth, 0.7f);
    // The numbers must come out as a person would write them. Widened to double, 0.1f is about
    // 0.10000000149, so printing all its digits would spoil the message.
    EXPECT_EQ(problems, (std::vector<std::string>{"m.json: 'drag' debe estar entre 0 y 20; se usa 3.5",
                                                  "m.json: 'floatDepth' debe estar entre 0.1 y 1; se usa 0.7"}));
}

// The bounds hold as floats: 0.1 is no exact double, and the file's 0.1 must still meet it.
TEST(MovementRules, ABoundNoFloatHoldsExactlyIsStillInclusive)
{
    struct Case {
        const char* text;
        float stored;
        bool listed;
    };
    // As a double, 0.1f is slightly more than 0.1, so comparing in doubles would refuse a file's
    // 0.1 as too small. With the value turned into a float first, both sides are equal. 0.09999 is
    // still a different float and is refused. 1e300 is beyond what a float can hold, so it has to
    // be listed as out of range too.
    const Case cases[] = {
        {R"({"floatDepth": 0.1})", 0.1f, false},
        {R"({"floatDepth": 0.09999})", 0.7f, true},
        {R"({"floatDepth": 1e300})", 0.7f, true},
    };
    for (const Case& c : cases) {
        data::JsonValue object;
        data::JsonError error;
        ASSERT_TRUE(data::ParseJson(c.text, object, error)) << c.text;
        std::vector<std::string> problems;
        float depth = 0.7f;
        ReadRangedFloat(object, "floatDepth", 0.1f, 1.0f, depth, "m.json", problems);
        EXPECT_EQ(depth, c.stored) << c.text;
        EXPECT_EQ(problems.size(), c.listed ? 1u : 0u) << c.text;
    }

    TempFolder folder;
    const std::string path = folder.File("movement.json");
    // The same bound reached through the whole loader: 0.1 must arrive in the record, with nothing
    // listed.
    ASSERT_TRUE(WriteBytes(path, R"({"swimming": {"floatDepth": 0.1}})"));
    const Loaded loaded = LoadBoth(path);
    EXPECT_EQ(loaded.swimming.floatDepth, 0.1f);
    EXPECT_TRUE(loaded.swimmingProblems.empty());
}
