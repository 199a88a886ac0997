// VELK_CAPTURA_EN's list of capture times and its consumption.
#include "session/view/capture/capture_times.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureTimes, TheListStopsAtTheFirstTextSkipsNonPositiveNumbersAndIsSorted)
{
    // In the first case 30 and 10 are read, "abc" ends the reading so that 5 never counts, and
    // sorting gives 10, 30.
    const struct {
        const char* text;
        std::vector<double> times;
    } cases[] = {
        {"30,10,abc,5", {10.0, 30.0}},
        {"0,-2", {}},
        {"", {}},
        {"2.5", {2.5}},
        {"7,,3", {7.0}},  // the second comma starts no number
        {" 4, 1", {1.0, 4.0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCaptureTimes(c.text), c.times) << c.text;
}

TEST(CaptureTimes, EachDueEntryIsTakenOnceFrontFirst)
{
    std::vector<double> times = {10.0, 30.0};
    // An entry is due from its exact time on, so 9.9 takes nothing and 10.0 does. Each success
    // removes the front entry: at 12.0 only 30 is left and nothing is due.
    EXPECT_FALSE(TakeDueCaptureTime(times, 9.9));
    EXPECT_TRUE(TakeDueCaptureTime(times, 10.0));
    EXPECT_FALSE(TakeDueCaptureTime(times, 12.0));
    EXPECT_TRUE(TakeDueCaptureTime(times, 31.0));
    EXPECT_TRUE(times.empty());
    EXPECT_FALSE(TakeDueCaptureTime(times, 100.0));
}

}  // namespace
