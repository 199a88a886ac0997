// The texts the fixed step shows the player have English.
#include <gtest/gtest.h>

#include "session/frame/step/player_vitals.h"
#include "support/english_expectation.h"

namespace {

class StepTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(StepTextsInEnglish, TheLavaAndBurnLines)
{
    ExpectEnglish(kLavaBurnsText);
    ExpectEnglish(kWaterQuenchesText);
}

}  // namespace
