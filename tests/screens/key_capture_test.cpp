/*
 * Drives the key rows of the options panel the way a player would: pick a row, start a capture,
 * then feed it frames with a key or a click. After each step the tests compare the keys in memory,
 * the status text and the keys read back from the settings file. The fixture joins a panel, its
 * settings and a window, and gives the settings a file in a temporary folder. The rows must be
 * built before a capture can start, and nothing is on disk until a change is saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "screens/options/options_panel.h"
#include "support/temp_folder.h"

namespace {

// These five are actions: positions in settings.keys, also matched against the action of an option
// row.
constexpr std::uint8_t kForward = 0;
constexpr std::uint8_t kJump = 4;
constexpr std::uint8_t kAttack = 7;
constexpr std::uint8_t kUseItem = 8;
constexpr std::uint8_t kPetRelease = 45;
// From here on the values are key codes, used as positions in the window's keyPressed and stored
// as the content of settings.keys.
constexpr std::uint8_t kDeleteKey = 0x2E;
constexpr std::uint8_t kEscapeKey = 27;
constexpr std::uint8_t kEnterKey = 13;

// The capture calls receive only the panel and the window, yet their changes show up in settings,
// so the panel stays tied to this settings object. Keep a fixture in place instead of copying it.
struct CaptureFixture {
    testing_support::TempFolder folder;
    Settings settings;
    screens::OptionsPanel panel;
    platform::AppWindow window;

    CaptureFixture()
    {
        // The path is set before any call can save. No settings file has been written there yet,
        // which lets a test tell "saved" from "not saved".
        settings.path = folder.File("settings.json");
        screens::BuildOptionsRows(panel, settings);
    }

    // Compares the kind as well as the action, so a row of another kind with the same number is
    // passed over. Gives -1 when nothing matches; a caller that indexes rows with the result must
    // ask for an action that has a row.
    std::int32_t RowOf(std::uint8_t action) const
    {
        for (std::size_t i = 0; i < panel.rows.size(); ++i)
            if (panel.rows[i].kind == screens::kOptionKeyBinding && panel.rows[i].action == action)
                return static_cast<std::int32_t>(i);
        return -1;
    }

    void Capture(std::uint8_t action)
    {
        // StartKeyCapture is told no action, so the selection has to point at the row first.
        panel.selection = RowOf(action);
        screens::StartKeyCapture(panel, window);
    }

    // One frame of the capture with a key pressed (0 for none) and maybe a left click.
    void Frame(std::uint8_t key, bool click = false)
    {
        // Keys are only ever set here, never released, so tests with several frames rely on the
        // calls that get the window to drop a key already handled. The click is rewritten on every
        // frame.
        if (key != 0)
            window.keyPressed[key] = true;
        window.leftClicked = click;
        screens::RunKeyCapture(panel, window);
    }

    std::vector<std::uint8_t> SavedKeys() const
    {
        // Reads into a new Settings so nothing from memory can leak into the answer. Any result
        // other than a loaded file gives an empty list, which differs from Keys() and so makes a
        // missing save visible.
        Settings read;
        std::vector<std::string> problems;
        if (ReadSettingsFile(settings.path, read, problems) != kSettingsLoaded)
            return {};
        return {read.keys.begin(), read.keys.end()};
    }
    // Returns a copy, so a list taken before a capture can be compared with the keys after it.
    std::vector<std::uint8_t> Keys() const { return {settings.keys.begin(), settings.keys.end()}; }
};

TEST(KeyCapture, ATakenKeySwapsWithTheActionThatHadIt)
{
    CaptureFixture fixture;
    fixture.Capture(kForward);
    fixture.Frame('S');
    EXPECT_FALSE(fixture.panel.capturing);
    EXPECT_EQ(fixture.settings.keys[kForward], 'S');
    // Action 1 held S by default and receives the W that the first action gave up, so no key ends
    // up on two actions.
    EXPECT_EQ(fixture.settings.keys[1], 'W');
    EXPECT_EQ(fixture.panel.statusText, "«Avanzar»: S · «Retroceder»: W");
    EXPECT_EQ(fixture.SavedKeys(), fixture.Keys());
}

TEST(KeyCapture, TheKeyAnActionAlreadyHasSavesWithItsOwnMessage)
{
    CaptureFixture fixture;
    fixture.Capture(kForward);
    fixture.Frame('W');
    EXPECT_EQ(fixture.panel.statusText, "«Avanzar»: W");
    // No key changed, but the file must exist for this to hold: without a save SavedKeys would be
    // empty.
    EXPECT_EQ(fixture.SavedKeys(), fixture.Keys());
}

TEST(KeyCapture, ALeftClickCancelsUnlessTheActionTakesTheLeftButton)
{
    CaptureFixture fixture;
    const auto before = fixture.Keys();
    fixture.Capture(kJump);
    fixture.Frame(0, true);
    EXPECT_FALSE(fixture.panel.capturing);
    EXPECT_EQ(fixture.panel.statusText, "Sin cambios");
    EXPECT_EQ(fixture.panel.statusColor, screens::kOptionsGrey);
    EXPECT_EQ(fixture.Keys(), before);
    EXPECT_TRUE(fixture.SavedKeys().empty());  // nothing written

    // The same click now binds instead of cancelling. The left button is 1 and the right is 2, and
    // the two actions trade them.
    fixture.Capture(kUseItem);
    fixture.Frame(0, true);
    EXPECT_EQ(fixture.settings.keys[kUseItem], 1);
    EXPECT_EQ(fixture.settings.keys[kAttack], 2);
    EXPECT_EQ(fixture.panel.statusText, "«Usar (escudo, comer, pescar)»: Clic izquierdo · «Golpear y picar»: Clic derecho");

    // Giving E away would hand the left button to "Colocar bloque": refused, nothing changes.
    const auto swapped = fixture.Keys();
    fixture.Capture(kUseItem);
    fixture.Frame('E');
    EXPECT_EQ(fixture.panel.statusText, "E ya es «Colocar bloque». Cambia esa primero o elige otra");
    EXPECT_EQ(fixture.panel.statusColor, screens::kOptionsRed);
    EXPECT_EQ(fixture.Keys(), swapped);
    // The file still holds the earlier swap, so the refusal neither undid it nor wrote something
    // else.
    EXPECT_EQ(fixture.SavedKeys(), swapped);
}

TEST(KeyCapture, MouseButtonsBindAndEscEnterDeleteBehave)
{
    CaptureFixture fixture;
    fixture.Capture(kJump);
    // Button code 4 and the action number of kJump are equal by chance; one is the stored value,
    // the other the position.
    fixture.Frame(4);  // middle button
    EXPECT_EQ(fixture.settings.keys[kJump], 4);

    fixture.Capture(kJump);
    fixture.Frame(kEnterKey);
    EXPECT_TRUE(fixture.panel.capturing);  // Enter is not a key to bind
    // Continues the capture that Enter left open, so no new Capture is needed. During a capture
    // Delete is bound like other keys; outside one, the row's help line offers it for clearing.
    fixture.Frame(kDeleteKey);
    EXPECT_FALSE(fixture.panel.capturing);
    EXPECT_EQ(fixture.settings.keys[kJump], kDeleteKey);
    EXPECT_EQ(fixture.panel.statusText, "«Saltar»: Supr");

    // Taken after the Delete binding, so Esc has to keep that key and not the default.
    const auto before = fixture.Keys();
    fixture.Capture(kJump);
    fixture.Frame(kEscapeKey);
    EXPECT_FALSE(fixture.panel.capturing);
    EXPECT_EQ(fixture.panel.statusText, "Sin cambios");
    EXPECT_EQ(fixture.Keys(), before);
}

TEST(KeyCapture, ClearingAnActionWithoutAKeyStillSaves)
{
    CaptureFixture fixture;
    // The test means something only if the action starts without a key (0), so this is checked
    // first.
    ASSERT_EQ(fixture.settings.keys[kPetRelease], 0);
    screens::ClearKeyBinding(fixture.panel, kPetRelease);
    EXPECT_EQ(fixture.panel.statusText, "«Soltar la mascota» queda sin tecla");
    EXPECT_EQ(fixture.SavedKeys(), fixture.Keys());
}

TEST(KeyCapture, DefaultKeysLeaveEveryOtherOptionAsItWas)
{
    CaptureFixture fixture;
    // These values are changed in memory only. Finding them in the file below shows that the reset
    // writes the whole settings and touches just the keys.
    fixture.settings.master = 0.3f;
    fixture.settings.viewDistance = 5;
    fixture.settings.graphics.sunShadows = 1;
    fixture.settings.keys[kForward] = 'Z';
    screens::ResetKeysToDefaults(fixture.panel);
    EXPECT_EQ(fixture.panel.statusText, "Teclas por defecto");

    Settings read;
    std::vector<std::string> problems;
    ASSERT_EQ(ReadSettingsFile(fixture.settings.path, read, problems), kSettingsLoaded);
    EXPECT_EQ(read.keys[kForward], 'W');
    EXPECT_FLOAT_EQ(read.master, 0.3f);
    EXPECT_EQ(read.viewDistance, 5);
    EXPECT_EQ(read.graphics.sunShadows, 1);
}

TEST(KeyCapture, TheValueBoxAndPromptNameTheKey)
{
    CaptureFixture fixture;
    // Picks the action without a default key, so the value box has to show its "no key" text.
    const screens::OptionRow& row = fixture.panel.rows[static_cast<std::size_t>(fixture.RowOf(kPetRelease))];
    EXPECT_EQ(screens::OptionValueText(fixture.panel, row), "Sin tecla");
    EXPECT_STREQ(screens::OptionHelpLine(row), "Intro o clic: cambiar la tecla. Supr: dejarla sin tecla");
    fixture.Capture(kJump);
    EXPECT_EQ(screens::KeyCapturePrompt(fixture.panel),
              "Pulsa la tecla o el botón del ratón para «Saltar» (Esc cancela)");
}

}  // namespace
