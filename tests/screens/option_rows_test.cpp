/*
 * Steps rows of the options list and checks three results together: the value in Settings, the
 * status text with its colour, and the settings file on disk. The panel works on the Settings it
 * was built with, so a test can edit those at any time and the next step or value text sees the
 * edit. ChangeOptionValue saves as part of the step, which is why the tests read the file back
 * without saving themselves. A step that has nowhere to go must leave both the file and the status
 * untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "render/graphics_presets.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "screens/options/options_panel.h"
#include "support/environment_value.h"
#include "support/temp_folder.h"

namespace {

using screens::OptionId;

// A panel on settings saved in a temporary folder, and the same settings read back from disk.
struct OptionsFixture {
    testing_support::TempFolder folder;
    Settings settings;
    // Works on the settings member above, so changes made through either one are seen by the
    // other.
    screens::OptionsPanel panel;
    int volumeCalls = 0;

    // The panel and the volume callback both refer to this very object, so a fixture must not be
    // copied or moved. Building the rows writes no file; a test that needs one on disk saves it
    // first.
    OptionsFixture()
    {
        settings.path = folder.File("settings.json");
        panel.effects.applyVolumes = [this](const Settings&) { ++volumeCalls; };
        screens::BuildOptionsRows(panel, settings);
    }

    // Finds a row by its kind, which is not its position: kind 10 sits at index 9. Header rows
    // share one kind and key rows another, so this suits the option rows. The static empty row
    // gives a missing id a valid reference to return after the failure is recorded.
    const screens::OptionRow& Row(OptionId id) const
    {
        for (const screens::OptionRow& row : panel.rows)
            if (row.kind == id)
                return row;
        static const screens::OptionRow none;
        ADD_FAILURE() << "no row " << int(id);
        return none;
    }

    std::string FileText() const { return testing_support::ReadBytes(settings.path); }

    // Reads into fresh Settings, so what a test sees comes from the file and not from memory. The
    // check is EXPECT because ASSERT cannot be used in a function that returns a value.
    Settings ReadBack() const
    {
        Settings read;
        std::vector<std::string> problems;
        EXPECT_EQ(ReadSettingsFile(settings.path, read, problems), kSettingsLoaded);
        return read;
    }
};

// Graphics that match no preset: "Alta" with the far life on.
void CustomGraphics(Settings& s)
{
    // Stepping right from these graphics gives preset 4 and stepping left gives preset 2, so a
    // custom mix steps as if it stood on the high preset it was made from.
    ApplyGraphicsPreset(s, kHighGraphicsPreset);
    s.graphics.farLife = 1;
}

// One step on one row. An empty status and a null readBack go together: they mark a step that is
// refused in silence.
struct OptionCase {
    const char* name;
    // Runs before the settings are first saved, so the file already holds the starting value.
    std::function<void(Settings&)> setUp;
    OptionId id;
    // -1 is the left side of the row and 1 the right.
    int step;
    const char* status;  // the status text after the step; empty when nothing may happen
    std::function<void(const Settings&)> readBack;  // null: the file must be as it was
};

// Covers the ends of each range and stored values that are not on the row's own ladder. A
// sensitivity of 2.98 is cut to 3 rather than passing it, and at 3 the same step does nothing.
// Frame limits run from 30 up to unlimited, stored as 0, and stop at both ends. The colour filter
// wraps instead: left from 0 gives 3, right from 3 gives 0.
const std::vector<OptionCase>& OptionCases()
{
    // A plant level of -1 means the built-in level and counts as 3: right stores an explicit 3,
    // left stores 2. An antialiasing value of 3, which the row does not offer, becomes 2 on a step
    // to the right.
    static const std::vector<OptionCase> cases = {
        {"view 16 right", [](Settings& s) { s.viewDistance = 16; }, 1, 1, "", nullptr},
        {"view 12 left", [](Settings&) {}, 1, -1, "Distancia de visión: 11 chunks",
         [](const Settings& s) { EXPECT_EQ(s.viewDistance, 11); }},
        {"sensitivity 2.98 right", [](Settings& s) { s.mouseSensitivity = 2.98f; }, 2, 1,
         "Sensibilidad del ratón: 3,00", [](const Settings& s) { EXPECT_FLOAT_EQ(s.mouseSensitivity, 3.0f); }},
        {"sensitivity 3 right", [](Settings& s) { s.mouseSensitivity = 3.0f; }, 2, 1, "", nullptr},
        {"fps 75 right", [](Settings& s) { s.maxFps = 75; }, 17, 1, "Límite de FPS: 90",
         [](const Settings& s) { EXPECT_EQ(s.maxFps, 90); }},
        {"fps unlimited right", [](Settings& s) { s.maxFps = 0; }, 17, 1, "", nullptr},
        {"fps 30 left", [](Settings& s) { s.maxFps = 30; }, 17, -1, "", nullptr},
        {"plants built-in right", [](Settings& s) { s.plantLevel = -1; }, 20, 1, "Plantas y hierba: Todas",
         [](const Settings& s) { EXPECT_EQ(s.plantLevel, 3); }},
        {"plants built-in left", [](Settings& s) { s.plantLevel = -1; }, 20, -1, "Plantas y hierba: La mitad",
         [](const Settings& s) { EXPECT_EQ(s.plantLevel, 2); }},
        {"custom quality right", CustomGraphics, 16, 1, "Calidad Ultra: distancia de visión 14 chunks",
         [](const Settings& s) { EXPECT_EQ(FindMatchingGraphicsPreset(s.graphics, s.viewDistance), 4); }},
        {"custom quality left", CustomGraphics, 16, -1, "Calidad Media: distancia de visión 10 chunks",
         [](const Settings& s) { EXPECT_EQ(FindMatchingGraphicsPreset(s.graphics, s.viewDistance), 2); }},
        {"lowest quality says the far detail waits",
         [](Settings& s) { ApplyGraphicsPreset(s, 1); }, 16, -1,
         "Calidad Mínima: distancia de visión 5 chunks (el detalle lejano y las sombras de las esquinas, al volver a "
         "entrar)",
         [](const Settings& s) { EXPECT_FALSE(s.meshAO); }},
        {"colour 0 left", [](Settings&) {}, 40, -1, "Modo para daltónicos: Tritanopia (azul)",
         [](const Settings& s) { EXPECT_EQ(s.colorFilter, 3); }},
        {"colour 3 right", [](Settings& s) { s.colorFilter = 3; }, 40, 1, "Modo para daltónicos: No",
         [](const Settings& s) { EXPECT_EQ(s.colorFilter, 0); }},
        {"language en left", [](Settings& s) { s.language = "en"; }, 7, -1, "Idioma cambiado",
         [](const Settings& s) { EXPECT_EQ(s.language, "auto"); }},
        {"stored DirectX becomes OpenGL", [](Settings& s) { s.backend = 0; }, 8, 1, "Se arrancará con OpenGL 3.3",
         [](const Settings& s) { EXPECT_EQ(s.backend, 1); }},
        {"master 0.1 left", [](Settings& s) { s.master = 0.1f; }, 11, -1, "Volumen general: 0% (Silencio)",
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.master, 0.0f); }},
        {"music 0.1 left", [](Settings& s) { s.music = 0.1f; }, 12, -1, "Música: 0% (Desactivada)",
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.music, 0.0f); }},
        {"volume 1 right", [](Settings&) {}, 14, 1, "", nullptr},
        {"strength 0.1 left", [](Settings& s) { s.colorFilterStrength = 0.1f; }, 41, -1, "", nullptr},
        {"render scale right at 1", [](Settings&) {}, 26, 1, "", nullptr},
        {"render scale left", [](Settings&) {}, 26, -1, "Mundo 3D al 95 % de la pantalla",
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.renderScale, 0.95f); }},
        {"sun shadows on", [](Settings&) {}, 37, 1, "Sombras del sol: sí",
         [](const Settings& s) { EXPECT_EQ(s.graphics.sunShadows, 1); }},
        {"antialiasing odd value right", [](Settings& s) { s.graphics.msaa = 3; }, 36, 1, "Antialiasing: x2",
         [](const Settings& s) { EXPECT_EQ(s.graphics.msaa, 2); }},
        {"presence off", [](Settings&) {}, 10, 1, "Discord ya no enseña tu partida",
         [](const Settings& s) { EXPECT_FALSE(s.discordPresence); }},
    };
    return cases;
}

TEST(OptionRows, EachStepChangesTheFileAndTheStatusOrNothingAtAll)
{
    // "auto" then stands for Spanish, the language already in force.
    testing_support::EnvironmentValue language("LANGUAGE", nullptr);
    // These variables outrank LANG when a locale is chosen, so they are cleared for LANG alone to
    // decide.
    testing_support::EnvironmentValue all("LC_ALL", nullptr);
    testing_support::EnvironmentValue messages("LC_MESSAGES", nullptr);
    testing_support::EnvironmentValue lang("LANG", "es_ES.UTF-8");
    for (const OptionCase& test : OptionCases()) {
        SCOPED_TRACE(test.name);
        // A new fixture for each case, so no value, status or file carries over from the case
        // before.
        OptionsFixture fixture;
        test.setUp(fixture.settings);
        std::string error;
        // Without this first save there would be no file to compare with, and a refused step could
        // not be told from one that rewrote it.
        ASSERT_TRUE(SaveSettings(fixture.settings, error)) << error;
        const std::string before = fixture.FileText();

        screens::ChangeOptionValue(fixture.panel, fixture.Row(test.id), test.step);

        EXPECT_EQ(fixture.panel.statusText, test.status);
        if (test.readBack == nullptr) {
            // Compares the raw bytes, so a change to any setting shows, not just to the one the
            // case is about.
            EXPECT_EQ(fixture.FileText(), before);
            continue;
        }
        EXPECT_NE(fixture.FileText(), before);
        EXPECT_EQ(fixture.panel.statusColor, screens::kOptionsGreen);
        test.readBack(fixture.ReadBack());
    }
}

// Row 13 goes down to 0.9 and the audio callback runs exactly once for that step, besides the
// save.
TEST(OptionRows, VolumesReachTheAudioAsTheyChange)
{
    OptionsFixture fixture;
    screens::ChangeOptionValue(fixture.panel, fixture.Row(13), -1);
    EXPECT_EQ(fixture.volumeCalls, 1);
    EXPECT_FLOAT_EQ(fixture.ReadBack().creatures, 0.9f);
}

TEST(OptionRows, TheListHoldsHeadersOptionsAndKeysInOrder)
{
    OptionsFixture fixture;
    const auto& rows = fixture.panel.rows;
    // Stops the test here on a wrong size, since the lines below index the rows directly. The
    // three counts add up to 98.
    ASSERT_EQ(rows.size(), screens::kOptionRowCount);
    int headers = 0, options = 0, keys = 0;
    // The nested conditional picks one of the three counters, and the increment applies to the one
    // picked.
    for (const screens::OptionRow& row : rows)
        (row.kind == screens::kOptionHeader ? headers : row.kind == screens::kOptionKeyBinding ? keys : options)++;
    EXPECT_EQ(headers, 10);
    EXPECT_EQ(options, 41);
    EXPECT_EQ(keys, 47);
    EXPECT_STREQ(rows[0].label, "General");
    EXPECT_EQ(rows[9].kind, 10);  // presence before developer mode
    EXPECT_EQ(rows[10].kind, 9);
    EXPECT_STREQ(rows[rows.size() - 2].label, "Acciones");
    EXPECT_EQ(rows.back().action, 46);
    // Row 0 is a header and cannot be selected, so the panel starts on the first option.
    EXPECT_EQ(fixture.panel.selection, 1);
}

TEST(OptionRows, ValuesShowAsTheRowsSayIncludingBuiltInLevels)
{
    OptionsFixture fixture;
    Settings& s = fixture.settings;
    // Takes the text anew at each call, so the edits to s below show without building the rows
    // again.
    const auto shown = [&](OptionId id) { return screens::OptionValueText(fixture.panel, fixture.Row(id)); };
    EXPECT_EQ(shown(8), "OpenGL 3.3");
    EXPECT_EQ(shown(16), "Alta");
    EXPECT_EQ(shown(17), "60");
    EXPECT_EQ(shown(20), "Todas");
    EXPECT_EQ(shown(21), "Automática");
    EXPECT_EQ(shown(3), "70°");
    // One changed field is enough to match no preset. The filter 9 and the limit -5 are out of
    // range and show as "No" and "Sin límite" instead of failing.
    s.graphics.farLife = 1;
    s.colorFilter = 9;
    s.maxFps = -5;
    EXPECT_EQ(shown(16), "Personalizada");
    EXPECT_EQ(shown(40), "No");
    EXPECT_EQ(shown(17), "Sin límite");
    // A guiScale of 0 is automatic and shows the scale in use, 1.5 as 150 %. A fixed scale of 2 is
    // larger than what fits, so the text gives both numbers.
    fixture.panel.automaticScale = 1.5f;
    fixture.panel.largestScale = 1.5f;
    EXPECT_EQ(shown(4), "Automático (150 %)");
    s.guiScale = 2.0f;
    EXPECT_EQ(shown(4), "200 % (cabe 150 %)");
}

// This refusal is not silent: the value stays 1 and the status explains it. Nothing has been saved
// in this fixture, so a missing file proves that the step did not write.
TEST(OptionRows, OpenGlOnlyStepSaysWhyAndKeepsTheValue)
{
    OptionsFixture fixture;
    screens::ChangeOptionValue(fixture.panel, fixture.Row(8), -1);
    EXPECT_EQ(fixture.settings.backend, 1);
    EXPECT_FALSE(fixture.panel.statusText.empty());
    EXPECT_FALSE(std::filesystem::exists(fixture.settings.path));
}

TEST(OptionRows, InterfaceSizeInATooSmallWindowOnlyReachesAutomatic)
{
    OptionsFixture fixture;
    // No fixed size fits below 0.8, so automatic is the only choice and the step changes nothing.
    fixture.panel.largestScale = 0.8f;
    screens::ChangeOptionValue(fixture.panel, fixture.Row(4), 1);
    EXPECT_EQ(fixture.settings.guiScale, 0.0f);
    EXPECT_TRUE(fixture.panel.statusText.empty());

    // The highest size that fits under 1.6 is 1.5. Five steps reach it, and any left over must not
    // go past it.
    fixture.panel.largestScale = 1.6f;
    for (int i = 0; i < 5; ++i)
        screens::ChangeOptionValue(fixture.panel, fixture.Row(4), 1);
    EXPECT_FLOAT_EQ(fixture.settings.guiScale, 1.5f);
    EXPECT_FLOAT_EQ(fixture.ReadBack().guiScale, 1.5f);
    // A stored scale off the ladder counts as its top.
    fixture.settings.guiScale = 2.7f;
    // From 2.7 the step starts at the highest size that fits, 1.5, and goes one down to 1.25.
    screens::ChangeOptionValue(fixture.panel, fixture.Row(4), -1);
    EXPECT_FLOAT_EQ(fixture.settings.guiScale, 1.25f);
}

// The warning takes the place of the usual quality message, but the change goes through: preset 5
// is in the file even though the status is red.
TEST(OptionRows, TopQualityOnAnIntegratedCardWarnsInRed)
{
    OptionsFixture fixture;
    fixture.panel.effects.integratedGpu = true;
    ApplyGraphicsPreset(fixture.settings, 4);
    screens::ChangeOptionValue(fixture.panel, fixture.Row(16), 1);
    EXPECT_EQ(fixture.panel.statusText, "Calidad Titán: tu gráfica es integrada, puede ir lento y gastar mucha RAM");
    EXPECT_EQ(fixture.panel.statusColor, screens::kOptionsRed);
    EXPECT_EQ(FindMatchingGraphicsPreset(fixture.ReadBack().graphics, fixture.ReadBack().viewDistance), 5);
}

// The same memory of 1536 counts as integrated with 0x8086 and not with 0x10DE, so at that size
// the vendor decides. When the first argument is false the answer is false, even with the zeros
// that count as integrated otherwise.
TEST(OptionRows, IntegratedCardsAreSmallOrIntelMemory)
{
    EXPECT_TRUE(screens::IsIntegratedCard(true, 0, 0));  // a software renderer
    EXPECT_TRUE(screens::IsIntegratedCard(true, 1536, 0x8086));
    EXPECT_FALSE(screens::IsIntegratedCard(true, 1536, 0x10DE));
    EXPECT_FALSE(screens::IsIntegratedCard(false, 0, 0));
}

TEST(OptionRows, WithoutASettingsPathEveryMessageSaysItLastsThisSession)
{
    OptionsFixture fixture;
    // Cleared after the rows are built, so the panel has to look at the path when the step
    // happens. The suffix is information and not an error, hence the green.
    fixture.settings.path.clear();
    screens::ChangeOptionValue(fixture.panel, fixture.Row(1), 1);
    EXPECT_EQ(fixture.panel.statusText, "Distancia de visión: 13 chunks (sólo esta sesión: --no-save)");
    EXPECT_EQ(fixture.panel.statusColor, screens::kOptionsGreen);
}

// True when the text does not end inside a UTF-8 character.
bool EndsOnWholeCharacter(const std::string& text)
{
    // Ends up one past the lead byte, by stepping back over continuation bytes, whose top two bits
    // are 10.
    std::size_t lead = text.size();
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
        --lead;
    // No lead byte was found: either the text is empty, which is fine, or it holds continuation
    // bytes alone.
    if (lead == 0)
        return text.empty();
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    // The lead byte tells how long its character is. For "ñ", bytes C3 B1, lead goes from 2 to 1,
    // the length is 2 and two bytes are there. Cut after C3, only one byte is there and the result
    // is false.
    const std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    return text.size() - (lead - 1) == length;
}

TEST(OptionRows, AFailedSaveKeepsTheValueAndSaysWhyInRedCutOnAWholeCharacter)
{
    OptionsFixture fixture;
    // A file where the folder should be, under a long name of two-byte characters.
    std::string name;
    // Forty characters make 80 bytes, enough for the error with its path to outgrow the message
    // limit and be cut.
    for (int i = 0; i < 40; ++i)
        name += "ñ";
    ASSERT_TRUE(testing_support::WriteBytes(fixture.folder.Path() / name, "x"));
    fixture.settings.path = (fixture.folder.Path() / name / "settings.json").string();
    screens::ChangeOptionValue(fixture.panel, fixture.Row(3), 1);
    // The failed save does not undo the step: the new angle stays in force for the session.
    EXPECT_EQ(fixture.settings.fov, 75);
    EXPECT_EQ(fixture.panel.statusText.rfind("No se pudo guardar: ", 0), 0u) << fixture.panel.statusText;
    EXPECT_EQ(fixture.panel.statusColor, screens::kOptionsRed);
    // With two-byte characters the limit can fall in the middle of one. The cut then gives up one
    // byte more, so the size is the limit or one below it.
    EXPECT_LE(fixture.panel.statusText.size(), screens::kOptionMessageMaxBytes);
    EXPECT_GE(fixture.panel.statusText.size(), screens::kOptionMessageMaxBytes - 1);
    EXPECT_TRUE(EndsOnWholeCharacter(fixture.panel.statusText)) << fixture.panel.statusText;
}

}  // namespace
