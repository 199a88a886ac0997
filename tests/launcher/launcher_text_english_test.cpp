// The launcher's one shown text has English in the game's own language files.
#include <gtest/gtest.h>

#include "launcher/server_launch.h"
#include "support/english_expectation.h"

namespace {

class LauncherTextInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(LauncherTextInEnglish, TheFailedStartHasEnglish)
{
    ExpectEnglish(LaunchFailureText("/opt/velk/VelkOrvane"));
}

}  // namespace
