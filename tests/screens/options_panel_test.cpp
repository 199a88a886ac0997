/*
 * Feeds the options panel one frame at a time from a window whose input fields are filled by hand.
 * Press and ClickAt set the input, Frame hands it to UpdateOptionsPanel, and the test then looks
 * at the selection, the scroll, the status and the settings. Frame returns true when the panel
 * should close. Positions come from the same layout function for a given size, so a click has to
 * be aimed with the size its frame is run with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_window.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "screens/options/options_panel.h"
#include "support/temp_folder.h"

namespace {

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
// Positions in the list, not option kinds. The header is the row right above the volume, so the
// two can be clicked with one scroll.
constexpr std::int32_t kMasterVolumeRow = 16;
constexpr std::int32_t kSoundHeaderRow = 15;

struct PanelFixture {
    testing_support::TempFolder folder;
    Settings settings;
    screens::OptionsPanel panel;
    platform::AppWindow window;

    PanelFixture()
    {
        settings.path = folder.File("settings.json");
        settings.guiScale = 1.0f;  // interface units are pixels
        screens::BuildOptionsRows(panel, settings);
    }

    // The height sets how many rows fit, so a test can ask for another page size.
    bool Frame(float height = kHeight) { return screens::UpdateOptionsPanel(panel, window, kWidth, height); }

    // Pressed but no longer held, as in a quick tap, so the key counts once and not as one kept
    // down.
    void Press(std::uint8_t key)
    {
        window.keyPressed[key] = true;
        window.keyDown[key] = false;
    }

    void ClickAt(float x, float y)
    {
        window.mouseX = static_cast<std::int32_t>(x);
        window.mouseY = static_cast<std::int32_t>(y);
        window.leftClicked = true;
    }

    // The centre height of a list row on screen.
    float RowY(std::int32_t index) const
    {
        // Uses the default height and the current scroll, so the result only holds for frames of
        // that height and must be taken after the scroll is set. With scroll 10, row 16 lies six
        // row pitches below the top of the list.
        const screens::OptionsLayout layout = screens::ComputeOptionsLayout(kWidth, kHeight);
        return layout.listY + screens::kOptionRowPitch * static_cast<float>(index - panel.scroll) + 14.0f;
    }
};

// At a height of 200 the list still keeps one row, so there is never an empty page to scroll.
TEST(OptionsLayout, AShortWindowStillShowsOneRow)
{
    EXPECT_EQ(screens::ComputeOptionsLayout(800.0f, 200.0f).visibleRows, 1);
    const screens::OptionsLayout layout = screens::ComputeOptionsLayout(kWidth, kHeight);
    EXPECT_EQ(layout.visibleRows, 16);
    EXPECT_FLOAT_EQ(layout.panelWidth, 720.0f);
    EXPECT_FLOAT_EQ(layout.backX, layout.defaultsX + layout.defaultsWidth + 12.0f);
}

TEST(OptionsPanelInput, TheWheelStopsAtTheLastFullPage)
{
    PanelFixture fixture;
    // The numbers below depend on this page size: 98 rows less 20 visible leave 78 as the furthest
    // scroll.
    ASSERT_EQ(screens::ComputeOptionsLayout(kWidth, 850.0f).visibleRows, 20);
    fixture.window.wheel = -100.0f;
    EXPECT_FALSE(fixture.Frame(850.0f));
    EXPECT_EQ(fixture.panel.scroll, 78);
    // Two notches up go from 78 to 72, three rows for each notch.
    fixture.window.wheel = 2.0f;
    fixture.Frame(850.0f);
    EXPECT_EQ(fixture.panel.scroll, 72);
}

// MoveOptionsSelection takes the starting position as an argument and returns the new one without
// changing the panel, so each line is a separate move. Up from row 1 stays there because only a
// header lies above it.
TEST(OptionsPanelInput, TheFocusRunsThroughTheRowsThenTheButtonsWithoutWrapping)
{
    PanelFixture fixture;
    const auto& panel = fixture.panel;
    const auto last = static_cast<std::int32_t>(panel.rows.size()) - 1;
    EXPECT_EQ(screens::MoveOptionsSelection(panel, last, 1), screens::kSelectDefaultsButton);
    EXPECT_EQ(screens::MoveOptionsSelection(panel, screens::kSelectDefaultsButton, 1), screens::kSelectBackButton);
    EXPECT_EQ(screens::MoveOptionsSelection(panel, screens::kSelectBackButton, 1), screens::kSelectBackButton);
    EXPECT_EQ(screens::MoveOptionsSelection(panel, 1, -1), 1);
    EXPECT_EQ(screens::MoveOptionsSelection(panel, 10, 1), 12);  // over the "Accesibilidad" header
    EXPECT_EQ(screens::MoveOptionsSelection(panel, 0, 1), 1);    // a header is not in the order
}

TEST(OptionsPanelInput, MovingUpOntoASectionsFirstOptionShowsItsHeader)
{
    PanelFixture fixture;
    // Row 12 is already the top visible row, so moving onto it needs no scroll by itself. The list
    // still goes up one more to 11, to bring the section's header into view.
    fixture.panel.selection = 13;
    fixture.panel.scroll = 12;
    fixture.Press(38);  // up
    fixture.Frame();
    EXPECT_EQ(fixture.panel.selection, 12);
    EXPECT_EQ(fixture.panel.scroll, 11);
}

TEST(OptionsPanelInput, ClicksOnTheValueHalvesStepAndEnterDoesNotOnSteppedRows)
{
    PanelFixture fixture;
    fixture.panel.scroll = 10;
    const screens::OptionsLayout layout = screens::ComputeOptionsLayout(kWidth, kHeight);
    // The value is at the right end of the row: 50 pixels in from the edge is its right half, 150
    // its left half.
    const float right = layout.listX + layout.listWidth;

    fixture.ClickAt(right - 50.0f, fixture.RowY(kMasterVolumeRow));
    EXPECT_FALSE(fixture.Frame());
    EXPECT_EQ(fixture.panel.selection, kMasterVolumeRow);
    EXPECT_FLOAT_EQ(fixture.settings.master, 0.9f);
    EXPECT_EQ(fixture.panel.statusText, "Volumen general: 90%");
    // Reads the file into separate settings, to show that a click saves just as a step by key
    // does.
    Settings read;
    std::vector<std::string> problems;
    ASSERT_EQ(ReadSettingsFile(fixture.settings.path, read, problems), kSettingsLoaded);
    EXPECT_FLOAT_EQ(read.master, 0.9f);

    // Enter leaves a stepped row alone. The click of the frame before must be used up as well, or
    // it would step the volume again.
    fixture.Press(13);
    fixture.Frame();
    EXPECT_FLOAT_EQ(fixture.settings.master, 0.9f);

    fixture.ClickAt(layout.listX + 40.0f, fixture.RowY(kMasterVolumeRow));  // the label
    fixture.Frame();
    EXPECT_FLOAT_EQ(fixture.settings.master, 0.9f);

    fixture.ClickAt(right - 150.0f, fixture.RowY(kMasterVolumeRow));
    fixture.Frame();
    EXPECT_FLOAT_EQ(fixture.settings.master, 0.8f);

    // A header takes neither the selection nor a step, so the volume row stays selected at 0.8.
    fixture.ClickAt(right - 50.0f, fixture.RowY(kSoundHeaderRow));
    fixture.Frame();
    EXPECT_EQ(fixture.panel.selection, kMasterVolumeRow);
    EXPECT_FLOAT_EQ(fixture.settings.master, 0.8f);
}

TEST(OptionsPanelInput, EscClosesAtOnceButDuringACaptureOnlyCancelsIt)
{
    PanelFixture fixture;
    // A message still on screen must not delay closing.
    fixture.panel.statusText = "Volumen general: 90%";
    fixture.Press(27);
    EXPECT_TRUE(fixture.Frame());

    // The last row is a key row, where Enter starts waiting for a new key.
    fixture.panel.selection = static_cast<std::int32_t>(fixture.panel.rows.size()) - 1;
    fixture.Press(13);
    EXPECT_FALSE(fixture.Frame());
    // If no capture had begun, the next Esc would close the panel and the checks after it would
    // mean nothing.
    ASSERT_TRUE(fixture.panel.capturing);
    fixture.Press(27);
    EXPECT_FALSE(fixture.Frame());
    EXPECT_FALSE(fixture.panel.capturing);
    EXPECT_EQ(fixture.panel.statusText, "Sin cambios");
}

TEST(OptionsPanelInput, DeleteClearsTheSelectedKeyRowAndTheBackButtonCloses)
{
    PanelFixture fixture;
    fixture.panel.selection = static_cast<std::int32_t>(fixture.panel.rows.size()) - 1;
    // Delete stores 0, which stands for no key. The last row is action 46, hence the index checked
    // below.
    fixture.Press(0x2E);
    fixture.Frame();
    EXPECT_EQ(fixture.settings.keys[46], 0);
    EXPECT_EQ(fixture.panel.statusText, "«Fijar al enemigo (Dark Velk)» queda sin tecla");

    // The buttons have their own selection values outside the rows, so Enter here closes the panel
    // instead of acting on a row.
    fixture.panel.selection = screens::kSelectBackButton;
    fixture.Press(13);
    EXPECT_TRUE(fixture.Frame());
}

}  // namespace
