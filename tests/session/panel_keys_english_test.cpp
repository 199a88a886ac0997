// The panel keys', the end-of-frame screens' and the developer overlay's texts have
// English in the game's own language files.
#include <gtest/gtest.h>

#include "saves/key_bindings.h"
#include "session/view/drawing/debug_overlay.h"
#include "session/frame/input/panel_keys.h"
#include "session/frame/input/panel_keys_developer.h"
#include "session/frame/input/panel_keys_view.h"
#include "session/view/panels/end_of_frame_screens.h"
#include "session/view/panels/world_map_screen.h"
#include "support/english_expectation.h"

namespace {

class PanelKeysInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(PanelKeysInEnglish, MessagesMapTextsAndTheOverlay)
{
    for (const char* text : {kDarkVelkMapRefusal, kDragonSetText, kCompanionAwakeText, kBossesClearedText,
                             kNoBossesText, kHordeClearedText, kNoHordesText, kDeathTip, kMapTitle, kMapHelp})
        ExpectEnglish(text);
    for (const MapLegendRow& row : kMapLegend)
        ExpectEnglish(row.label);
    ExpectEnglish("Llevas el título «Cazador»");
    ExpectEnglish("¡A bailar! Muévete o vuelve a tocar Z para parar (con V te ves)");
    ExpectEnglish(std::string(kSettingsNotSavedText) + "no se pudo apartar el settings.json dañado; no se escribe encima");
    ExpectEnglish(std::string(kSettingsNotSavedText) + "no se pudo crear datos/settings.json.tmp");
    ExpectEnglish(std::string(kUpgradeReachedText) + "9");
    ExpectEnglish(MapPositionLine(12.0f, -4.0f, false, 0.0f, 0.0f));
    ExpectEnglish(MapPositionLine(12.0f, -4.0f, true, 30.0f, 40.0f));

    DebugOverlayFacts facts;
    facts.hordeStanding = 3;
    facts.fireBlocks = 2;
    facts.fishSchools = 1;
    facts.critterColonies = 1;
    facts.streamingSettled = false;
    facts.clockPaused = true;
    // The lines with Spanish words; the others are numbers, units and names alone.
    std::size_t worded = 0;
    for (const OverlayLine& line : DebugOverlayLines(facts)) {
        for (const char* head : {"HORDA", "FUEGO", "VISTA", "CARDUMENES", "FAUNA", "INICIO", "HORA "}) {
            if (line.text.rfind(head, 0) == 0) {
                ExpectEnglish(line.text);
                ++worded;
            }
        }
    }
    EXPECT_EQ(worded, 7u);
    Settings settings;
    ResetKeyBindings(settings);
    // A key named "Y" reads as the Spanish "and": the hour key gets another letter here.
    settings.keys[FindKeyAction("advance_time")] = 'T';
    ExpectEnglish(DeveloperHintLine(&settings, 0));
    ExpectEnglish(DeveloperHintLine(&settings, 1));
    settings.wheelHotbar = false;
    ExpectEnglish(DeveloperHintLine(&settings, 0));
}

}  // namespace
