// The texts the creatures' hits and the world's forces show the player have English.
#include <gtest/gtest.h>

#include "session/play/forces/environment_forces.h"
#include "session/play/hits/attack_effects.h"
#include "session/play/hits/thieves.h"
#include "support/english_expectation.h"

namespace {

class HitsTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(HitsTextsInEnglish, TheForcesMessages)
{
    for (const char* text : {kThermalText, kMagnetPullsText, kMagnetNoMetalText, kSkyWindText, kNestStormText,
                             kNestWarningText, kLodestonePullsText, kLodestoneNoMetalText, kLoopWhisperText,
                             kHoldEndsLowText, kHoldEndsHighText})
        ExpectEnglish(text);
}

TEST_F(HitsTextsInEnglish, EveryAttackHint)
{
    // A kind without a hint returns an empty text and is skipped. Kinds above 66 are not reached,
    // so the bound has to grow with them.
    for (int kind = 1; kind <= 66; ++kind) {
        const std::string hint = AttackHintText(static_cast<std::uint8_t>(kind), "Grork");
        if (!hint.empty())
            ExpectEnglish(hint);
    }
    // An attack whose creature has no name is worded by itself.
    ExpectEnglish(AttackHintText(7, {}));
}

TEST_F(HitsTextsInEnglish, TheThiefLines)
{
    // The lines are joined from their pieces around a sample item, because the whole line is what
    // needs English. The first has an unknown thief, the second a named one that stole food.
    ExpectEnglish(std::string(kThiefUnknownName) + kStealsText + "Pan" + kKillToRecoverText);
    ExpectEnglish(std::string("Urraca") + kStealsText + kStolenFoodName);
    ExpectEnglish(std::string(kThiefDropsText) + "3 Pan");
}

}  // namespace
