/*
 * Checks that the first clock value modulo 255, plus one, gives the first session number, and that
 * later calls count on from the stored state.
 */
#include "session/state/rules/session_number.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionNumber, TheFirstSessionSetsTheBaseAndLaterOnesCountOnWithinOneTo255)
{
    SessionNumbering numbering;
    // 255 * 7 drops out, 252 is left, and one more gives 253.
    EXPECT_EQ(TakeSessionNumber(numbering, 255 * 7 + 252), 253);
    EXPECT_EQ(TakeSessionNumber(numbering, 0), 254);  // the clock no longer counts
    EXPECT_EQ(TakeSessionNumber(numbering, 99), 255);
    EXPECT_EQ(TakeSessionNumber(numbering, 5), 1);
    EXPECT_EQ(TakeSessionNumber(numbering, 5), 2);

    SessionNumbering fromZero;
    EXPECT_EQ(TakeSessionNumber(fromZero, 255), 1);
}

}  // namespace
