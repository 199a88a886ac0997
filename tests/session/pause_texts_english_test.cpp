// The pause menu's, the dialogs' and the end-of-frame screens' texts have English in the
// game's own language files.
#include <gtest/gtest.h>

#include "saves/world_info.h"
#include "session/view/capture/capture_step.h"
#include "session/view/capture/screenshot_bitmap.h"
#include "session/view/panels/end_of_frame_screens.h"
#include "session/frame/drawing/graphics_switch.h"
#include "session/frame/panels/pause_menu.h"
#include "session/view/panels/system_keys.h"
#include "support/english_expectation.h"

namespace {

class PauseTextsInEnglish : public testing_support::ShippedEnglishTest {};

// Texts with a constant or a function behind them are read through it, so they follow a rewording
// by themselves. The plain literals do not and must be kept equal to what the game shows.
TEST_F(PauseTextsInEnglish, TheMenuEntriesHintsScreensAndNotices)
{
    // The menu is built both for a joined game and for one's own, as its entries depend on these
    // facts. An entry may have no description, and an empty one is skipped.
    for (const bool joined : {false, true}) {
        PauseMenuFacts facts;
        facts.joined = joined;
        for (const MenuEntry& entry : PauseMenuEntries(facts)) {
            ExpectEnglish(entry.text);
            if (!entry.description.empty())
                ExpectEnglish(entry.description);
        }
    }
    // Sets the two facts the loop above left at their defaults, to reach the wording for a world
    // that is not saved and for one already in creative.
    PauseMenuFacts other;
    other.noSave = true;
    other.worldCreative = true;
    // kPauseSave is used as an index, so it must match the save entry's position in the list.
    ExpectEnglish(PauseMenuEntries(other)[kPauseSave].description);
    ExpectEnglish(CreativeModeEntry(other).text);
    ExpectEnglish(CreativeModeEntry(other).description);
    for (const char* text : {kDarkVelkNoCreativeText, kCreativeNeedsCheatsText, kOptionsNotReachableText,
                             kBugReportSaveReason, kDeathTitle, kFallenTitle, kDefaultDeathNote, kDeathTip,
                             kRespawnHint, kFallenHint, kNetworkPauseText, kWakeHint, "Gráficos: DirectX 11 no arrancó; se usa OpenGL 3.3",
                             kNoBackendStartsText, "Gráficos: no se pudo pasar a otro motor; se vuelve a OpenGL",
                             kScreenshotFailedText,
                             "Personaje enlazado a Dark Velk", "No te llega para la multa",
                             "No te llega para lo que pide el curandero", "Partida en LAN cerrada: ahora juegas solo",
                             "Normas del chat de Velk Orvane", "Acepto las normas", "Ahora no", "Tu mensaje no se manda"})
        ExpectEnglish(text);
    // The sample path goes between prefix and suffix because the translation has to work on the
    // whole joined line, not on its pieces.
    ExpectEnglish(std::string(kReportSavedPrefix) + "informes/informe_20250101_120000" + kReportSavedSuffix);
    ExpectEnglish(std::string(kScreenshotSavedPrefix) + "screenshots/captura_20250101_120000_000.bmp");
    ExpectEnglish("Pagas la multa de 3 de plata: en Robledo ya no te buscan");
    ExpectEnglish("El curandero deshace tus escalones (1 de oro): vuelves a la forma de tu raza y puedes elegir otras ramas");
    ExpectEnglish("Recargar mods (F4) aún no está hecho: llega con el hito de mods");
    ExpectEnglish("¡Rex es tu mascota!");
    // The world line is checked with a numeric seed alone, then again once seedText is filled in.
    WorldInfo info;
    info.name = "Valle";
    info.seed = 12;
    ExpectEnglish(PauseWorldLine(info, "Aventurero"));
    info.seedText = "hola";
    ExpectEnglish(PauseWorldLine(info, "Aventurero"));
}

}  // namespace
