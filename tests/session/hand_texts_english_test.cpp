// The hints of the hand, as the player sees them, each with its English.
#include <gtest/gtest.h>

#include "core/translation.h"
#include "hand_fixture.h"
#include "session/play/hand/block_breaking.h"
#include "session/play/hand/block_placing.h"
#include "session/frame/input/drop_key.h"
#include "support/english_expectation.h"

namespace {

using hand_testing::HandFixture;
using hand_testing::LookingDownAt;

class HandTextsInEnglish : public testing_support::ShippedEnglishTest {};

constexpr std::int32_t kY = 70;

// The hint a creative bare hand gets on this block.
std::string RefusalOf(BlockId block, std::int32_t y = kY, bool villagePiece = false)
{
    // Lasts until the function returns, so the hint comes back in its Spanish source text, which
    // is what ExpectEnglish is given everywhere here.
    const NoTranslationScope untranslated;
    HandFixture fixture;
    // Set on every call, but it matters only to the iron ore, which a bare hand cannot mine at
    // this grade.
    fixture.mining.grade[blocks::kIronOre] = 2;
    fixture.Put(10, y, 10, block);
    if (villagePiece) {
        // The furniture block alone does not say whose it is; the record at the same three
        // coordinates, with its service mark, does.
        PlacedFurniture piece;
        piece.x = 10;
        piece.y = y;
        piece.z = 10;
        piece.serviceMark = 1;
        fixture.world.marks.pieceStore.Place(piece);
    }
    HandWorld world = fixture.Hand();
    HeldTool tool;
    tool.creative = true;
    MineAimedBlock(world, fixture.hand, LookingDownAt(10, y, 10), tool);
    // No hint gives an empty string, which the caller treats as a failure.
    return fixture.messages.entries.empty() ? std::string() : fixture.messages.entries.back().text;
}

TEST_F(HandTextsInEnglish, EveryRefusalOfTheHand)
{
    // Stone is refused because of its height, the only call that needs y.
    for (const std::string& shown : {RefusalOf(blocks::kCrackedWall), RefusalOf(blocks::kLockedGate),
                                     RefusalOf(blocks::kIronOre), RefusalOf(blocks::kStone, -448),
                                     RefusalOf(blocks::kFurniture, kY, true)}) {
        ASSERT_FALSE(shown.empty());
        ExpectEnglish(shown);
    }
    // Hints that RefusalOf does not bring up. Those written out here must be changed along with
    // the game's wording.
    for (const char* text : {"Vacíalo antes de romperlo",
                             "Los muros de la mazmorra aguantan: no caen hasta que vences a su jefe",
                             "La fragua ocupa dos bloques: deja libre el de su derecha",
                             "Kelp: sólo se planta dentro del agua", "Este mueble es del pueblo: no te lo puedes llevar",
                             kBoundWeaponHint}) {
        ExpectEnglish(text);
    }
}

}  // namespace
