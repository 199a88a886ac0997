/*
 * Checks the emote wheel as plain state, with no window or drawing. BuildWheelPages cuts a list of
 * groups into pages, TurnedWheelPage steps between those pages, and WheelSelection turns the page
 * and the pointer offset into an index in the whole list, or -1 for nothing. The page outlives
 * both a rebuild and a close, so a rebuild has to check it against the new pages, while the
 * pointer starts from the centre at each opening.
 */
#include "session/play/dance/dance_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "models/pose/emote_table.h"

namespace {

DanceWheel WheelOf(std::vector<WheelGroup> groups)
{
    DanceWheel wheel;
    BuildWheelPages(wheel, std::move(groups));
    return wheel;
}

TEST(DanceWheel, GroupsAreCutIntoPagesOfEightThatNeverMixGroups)
{
    const DanceWheel wheel =
        WheelOf({{"Bailes", 11, false}, {"Vacío", 0, false}, {"Gestos y posturas", 9, false}, {"Stickers", 3, true}});
    struct Page {
        std::uint32_t group, first, count;
    };
    // Each page's first counts through the whole list, not within its group: 11 dances fill 0 to 7
    // and 8 to 10, so the gestures start at 11 even though the page before them has room left.
    const Page expected[] = {{0, 0, 8}, {0, 8, 3}, {2, 11, 8}, {2, 19, 1}, {3, 20, 3}};
    ASSERT_EQ(wheel.pages.size(), std::size(expected)) << "the empty group adds no page";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(wheel.pages[i].group, expected[i].group) << i;
        EXPECT_EQ(wheel.pages[i].first, expected[i].first) << i;
        EXPECT_EQ(wheel.pages[i].count, expected[i].count) << i;
    }
    // There is one start per group, the empty one included, so group numbers stay usable as
    // indexes. The empty group has the same start as the group after it, 11.
    EXPECT_EQ(wheel.groupStarts, (std::vector<std::int32_t>{0, 11, 11, 20}));
}

TEST(DanceWheel, TheSessionsGroupsSplitTheDanceListAtItsFirstNonLoopingEmote)
{
    std::size_t count = 0;
    const EmoteDefinition* emotes = DanceList(count);
    const std::vector<WheelGroup> groups = SessionWheelGroups({emotes, count}, 3);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Bailes");
    EXPECT_EQ(groups[0].count, 11) << "fiesta to zapateado";
    // The count of the first group is also the index of the first emote after it, here 11.
    EXPECT_EQ(emotes[groups[0].count].kind, EmoteKind::kGesture) << "saludo opens the gestures";
    EXPECT_EQ(groups[1].name, "Gestos y posturas");
    EXPECT_EQ(groups[1].count, 9) << "the held poses stay with the gestures";
    EXPECT_EQ(groups[2].name, "Stickers");
    EXPECT_EQ(groups[2].count, 3);
    EXPECT_TRUE(groups[2].stickers);
    EXPECT_FALSE(groups[0].stickers || groups[1].stickers);

    // A looping emote after a gesture still counts with the gestures.
    EmoteDefinition mixed[3];
    // Entries 0 and 2 keep the default kind, which counts as a dance. The split falls at entry 1,
    // so entry 2 lands in the second group: 1 and 2.
    mixed[1].kind = EmoteKind::kHeldPose;
    const std::vector<WheelGroup> split = SessionWheelGroups(mixed, 0);
    EXPECT_EQ(split[0].count, 1);
    EXPECT_EQ(split[1].count, 2);
    EXPECT_EQ(split[2].count, 0);
}

TEST(DanceWheel, TheKeptPageSurvivesARebuildOnlyWhileItIsStillAPage)
{
    DanceWheel wheel = WheelOf({{"Bailes", 20, false}});
    wheel.page = 2;
    // Both 20 and 24 entries make three pages, so page 2 stays. With 8 entries there is one page
    // and the wheel falls back to page 0.
    BuildWheelPages(wheel, {{"Bailes", 24, false}});
    EXPECT_EQ(wheel.page, 2u);
    BuildWheelPages(wheel, {{"Bailes", 8, false}});
    EXPECT_EQ(wheel.page, 0u);
    BuildWheelPages(wheel, {});
    EXPECT_FALSE(WheelPageValid(wheel));
    EXPECT_EQ(WheelSelection(wheel), -1);
}

TEST(DanceWheel, PagesWrapBothWays)
{
    struct Case {
        std::uint32_t page;
        std::size_t pages;
        std::int32_t step;
        std::uint32_t after;
    };
    // The step is taken modulo the page count and must come out non-negative: 0 - 7 gives 3 of 5,
    // and 1 + 12 = 13 gives 3 too. Zero pages has to be handled before any modulo.
    const Case cases[] = {
        {0, 5, -1, 4},  // away from the user on the first page: the last
        {4, 5, 1, 0},   // towards the user on the last: the first
        {1, 5, 1, 2},
        {2, 5, -1, 1},
        {0, 1, 1, 0},
        {0, 5, -7, 3},  // several notches at once go round as far
        {1, 5, 12, 3},
        {0, 0, -1, 0},  // no pages at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnedWheelPage(c.page, c.pages, c.step), c.after) << c.page << " of " << c.pages << " by " << c.step;
}

TEST(DanceWheel, ThePointerChoosesTheSectorItPointsAt)
{
    DanceWheel wheel = WheelOf({{"Bailes", 11, false}});
    struct Case {
        std::uint32_t page;
        float x, y;  // y grows downwards
        std::int32_t selection;
    };
    // Both parts of a diagonal are 60 / sqrt(2), about 42.4, so its length is 60 and clears the
    // dead zone of 40.
    const float d = 60.0f / std::sqrt(2.0f);
    // Eight sectors of 45 degrees run clockwise, each centred on its direction, so 5 left of 60
    // up, about 5 degrees off, is still sector 0. The result is the page's first plus the sector:
    // right on page 1 is 8 + 2 = 10.
    const Case cases[] = {
        {0, 0.0f, -39.0f, -1},   // inside the dead zone
        {0, 0.0f, -40.0f, 0},    // at its edge, straight up: the page's first
        {0, 60.0f, 0.0f, 2},     // right
        {0, d, d, 3},            // down right
        {0, -d, -d, 7},          // up left
        {0, -5.0f, -60.0f, 0},   // a little left of straight up is still the first
        {1, 60.0f, 0.0f, 10},    // the second page holds entries 8, 9 and 10
        {1, 0.0f, 60.0f, -1},    // down is past its three entries
        {1, NAN, 0.0f, -1},
    };
    for (const Case& c : cases) {
        wheel.page = c.page;
        wheel.pointerX = c.x;
        wheel.pointerY = c.y;
        EXPECT_EQ(WheelSelection(wheel), c.selection) << c.x << ", " << c.y << " on page " << c.page;
    }
}

TEST(DanceWheel, ThePointerStaysWithinReachAndOpeningCentresIt)
{
    DanceWheel wheel = WheelOf({{"Bailes", 11, false}});
    wheel.page = 1;
    OpenWheel(wheel);
    MoveWheelPointer(wheel, 1000.0f, 0.0f);
    EXPECT_FLOAT_EQ(wheel.pointerX, 140.0f);
    EXPECT_FLOAT_EQ(wheel.pointerY, 0.0f);
    MoveWheelPointer(wheel, -140.0f, -30.0f);
    EXPECT_FLOAT_EQ(wheel.pointerX, 0.0f);
    EXPECT_FLOAT_EQ(wheel.pointerY, -30.0f) << "motion back in is taken whole";
    // The pointer goes from (0, -30) to (300, 370), about 476 long, and is scaled back to the
    // reach of 140. Limiting x and y separately would let a diagonal go further out.
    MoveWheelPointer(wheel, 300.0f, 400.0f);
    EXPECT_NEAR(std::hypot(wheel.pointerX, wheel.pointerY), 140.0f, 1e-3f);

    CloseWheel(wheel);
    EXPECT_FALSE(wheel.open);
    OpenWheel(wheel);
    EXPECT_TRUE(wheel.open);
    EXPECT_EQ(wheel.pointerX, 0.0f);
    EXPECT_EQ(wheel.pointerY, 0.0f);
    EXPECT_EQ(wheel.page, 1u) << "the page is kept between openings";
}

}  // namespace
