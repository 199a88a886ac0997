/*
 * Writes small JSON texts into a temporary folder, runs the fare loader on them and checks both
 * the fares and the problem lines it leaves. Each load fills a fresh `TransportFares`, so the 15
 * and 40 expected below are the values kept when the file gives no usable fare.
 */
#include "content/transport_fares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

struct Loaded {
    game::TransportFares fares;
    std::vector<std::string> problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    EXPECT_TRUE(testing_support::WriteBytes(folder.Path() / "economy" / "transport.json", text));
    Loaded loaded;
    game::LoadTransportFares(folder.Path().string(), loaded.fares, loaded.problems);
    return loaded;
}

TEST(TransportFares, FaresAreWholeCopperFromZeroToAMillion)
{
    struct Case {
        const char* text;
        std::uint64_t carriage;
        std::uint64_t airship;
        const char* problems;
    };
    // A fraction is dropped, so 12.9 gives 12. A fare out of range is refused, not clamped:
    // 1000001 leaves 15. An absent fare keeps its value without a problem line, and the carriage
    // is reported first even where the text lists the airship first.
    const Case cases[] = {
        {R"({"carriageFare": 12.9, "airshipFare": 1000000})", 12, 1000000, ""},
        {R"({"carriageFare": 0})", 0, 40, ""},
        {R"({"carriageFare": 1000001, "airshipFare": 2000000})", 15, 40,
         "economy/transport.json: 'carriageFare' debe ser un número de 0 a 1000000\n"
         "economy/transport.json: 'airshipFare' debe ser un número de 0 a 1000000\n"},
        {R"({"airshipFare": "40", "carriageFare": -1})", 15, 40,
         "economy/transport.json: 'carriageFare' debe ser un número de 0 a 1000000\n"
         "economy/transport.json: 'airshipFare' debe ser un número de 0 a 1000000\n"},
        {R"([15, 40])", 15, 40, "economy/transport.json: se esperaba un objeto\n"},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.text);
        EXPECT_EQ(loaded.fares.carriageFare, c.carriage) << c.text;
        EXPECT_EQ(loaded.fares.airshipFare, c.airship) << c.text;
        EXPECT_EQ(JoinedLines(loaded.problems), c.problems) << c.text;
    }
}

TEST(TransportFares, AParseErrorGivesTheParsersMessage)
{
    const Loaded loaded = LoadText(R"({"carriageFare": })");
    ASSERT_EQ(loaded.problems.size(), 1u);
    // With position 0 `rfind` matches only at the very start, so this pins the path prefix and
    // leaves the parser's wording open.
    EXPECT_EQ(loaded.problems[0].rfind("economy/transport.json: ", 0), 0u);
    EXPECT_NE(loaded.problems[0], "economy/transport.json: se esperaba un objeto");
    EXPECT_EQ(loaded.fares.carriageFare, 15u);
}

}  // namespace
