// The texts of deaths, graves and respawns have English.
#include <gtest/gtest.h>

#include "session/play/death/death_texts.h"
#include "session/play/death/graves.h"
#include "session/frame/death/player_revival.h"
#include "support/english_expectation.h"

namespace {

class DeathTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(DeathTextsInEnglish, TheDeathScreenLinesOfEveryLevel)
{
    const Vector3i grave{-12, 70, 345};
    for (std::uint8_t level = 0; level <= 4; ++level) {
        ExpectEnglish(DeathScreenText(level, "", nullptr));
        ExpectEnglish(DeathScreenText(level, "3 Slime", &grave));
    }
}

// Item names carry no plural: the counts stand before them ("10 × Copper coin"), and the line
// around them speaks of one or many alike.
TEST_F(DeathTextsInEnglish, TheLossesReadWithTheirCounts)
{
    EXPECT_EQ(TranslateString(DeathScreenText(1, "10 × Copper coin, 1 × Chest", nullptr)),
              "You lost 10 × Copper coin, 1 × Chest: it all stays where you fell for a while");
}

TEST_F(DeathTextsInEnglish, TheGraveRespawnAndEchoMessages)
{
    for (const char* text : {kGraveMissingText, kGraveRecoveredText, kGraveMarkerName, kDeathDropMarkerName,
                             kBedGoneText, kRespawnStepName, "Tu eco", "Tu eco anterior se pierde para siempre",
                             "Recuperas tu eco: +80 de experiencia"})
        ExpectEnglish(text);
}

}  // namespace
