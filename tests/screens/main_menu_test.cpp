#include "screens/main_menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "render/inert_render_device.h"
#include "support/environment_value.h"
#include "support/headless_screen_kit.h"

namespace {

constexpr std::uint8_t kVkUp = 0x26;
constexpr std::uint8_t kVkDown = 0x28;
constexpr float kFrameSeconds = 0.016f;
// Colours are packed as DrawsColour packs them, alpha in the highest byte and red in the lowest:
// here alpha EB, blue 2C, green 3A, red 24.
constexpr std::uint32_t kListHighlightFill = 0xEB2C3A24u;
constexpr std::uint32_t kDownloadFill = 0xEB103446u;
constexpr std::uint32_t kFocusedWikiFill = 0xF012405Cu;

// The main menu on the headless kit, driven frame by frame through the window's input.
class MainMenuTest : public testing::Test {
protected:
    // Connects the screen to the fixture's own notice and to a function that records each address
    // and answers with openSucceeds_, so no browser starts and a failure can be played. The
    // function captures this, so the fixture must stay where it is.
    MainMenuTest()
    {
        args_.kit = headless_.kit;
        args_.playDescription = "Aún no hay mundos: crea el primero";
        screen_ = screens::BeginMainMenu(args_);
        screen_.notice = &notice_;
        screen_.openUrl = [this](const std::string& url) {
            opened_.push_back(url);
            return openSucceeds_;
        };
    }

    float Width() const { return platform::UiWidthOf(headless_.window); }
    float Height() const { return platform::UiHeightOf(headless_.window); }
    // Computed anew on each call from the present state of the screen, so a layout kept from
    // before a notice was taken in does not know the download button.
    screens::MainMenuLayout Layout() const
    {
        return screens::LayOutMainMenu(headless_.foreground, screen_, Width(), Height());
    }

    // One frame with these keys pressed; true when it chose an entry.
    bool Frame(std::initializer_list<std::uint8_t> keys = {}, float seconds = kFrameSeconds)
    {
        // Releases the keys of the frame before, so each press lasts one frame. leftClicked is not
        // reset here; a test that goes on after ClickAt should not count on the click being gone.
        headless_.window.keyPressed.fill(false);
        for (std::uint8_t key : keys)
            headless_.window.keyPressed[key] = true;
        return screens::UpdateMainMenu(screen_, headless_.window, headless_.foreground, seconds, Width(), Height(),
                                       choice_);
    }
    void MoveMouse(float x, float y)
    {
        // The fraction is dropped (105.7 becomes 105), so the tests aim a few units inside an
        // edge, not at it.
        headless_.window.mouseX = static_cast<std::int32_t>(x);
        headless_.window.mouseY = static_cast<std::int32_t>(y);
    }
    // Moves the mouse and clicks within the same frame, and returns whether that frame chose an
    // entry.
    bool ClickAt(float x, float y)
    {
        MoveMouse(x, y);
        headless_.window.leftClicked = true;
        return Frame();
    }
    void Publish(const std::string& version, const std::string& url)
    {
        // All three fields change under one lock, so a reader that takes the lock sees the flag
        // together with its version and address.
        const std::lock_guard<std::mutex> lock(notice_.mutex);
        notice_.available = true;
        notice_.version = version;
        notice_.downloadUrl = url;
    }
    // Whether the last drawing holds a quad of this colour.
    bool DrawsColour(std::uint32_t colour)
    {
        // A new batch is begun first so that vertices of an earlier drawing cannot match. The menu
        // is drawn without an update, so the answer reflects the last Frame and not what was
        // published since.
        headless_.foreground.BeginFrame();
        screens::DrawMainMenu(screen_, args_, headless_.foreground, Width(), Height());
        for (const UiVertex& v : headless_.foreground.vertices) {
            if ((v.r | (v.g << 8) | (v.b << 16) | (static_cast<std::uint32_t>(v.a) << 24)) == colour)
                return true;
        }
        return false;
    }

    // The screen keeps a pointer to notice_, which is declared before it and so is destroyed after
    // it.
    testing_support::HeadlessScreenKit headless_;
    screens::MainMenuArgs args_;
    UpdateNotice notice_;
    screens::MainMenuScreen screen_;
    screens::MainMenuChoice choice_;
    std::vector<std::string> opened_;
    bool openSucceeds_ = true;
};

// The table below fills these fields by position, so their order must not change without it.
struct Outcome {
    bool quit;
    bool heroes;
    bool options;
    bool mods;
    std::uint8_t playMode;
};

// The entry number goes into each message because the calls come from loops over all rows.
void ExpectOutcome(const screens::MainMenuChoice& choice, const Outcome& expected, int entry)
{
    EXPECT_EQ(choice.quit, expected.quit) << "entry " << entry;
    EXPECT_EQ(choice.openHeroes, expected.heroes) << "entry " << entry;
    EXPECT_EQ(choice.openOptions, expected.options) << "entry " << entry;
    EXPECT_EQ(choice.openMods, expected.mods) << "entry " << entry;
    EXPECT_EQ(choice.playMode, expected.playMode) << "entry " << entry;
}

// Indexed by the row in the menu, so a moved entry must move here too. The first outcome equals an
// untouched choice; for that row the true returned by the frame is what shows that something was
// chosen.
const Outcome kOutcomes[] = {
    {false, false, false, false, 0},  // Jugar
    {false, true, false, false, 0},   // Personaje
    {false, false, false, false, 1},  // Crear partida en LAN
    {false, false, false, false, 2},  // Unirse a partida en LAN
    {false, false, true, false, 0},   // Opciones
    {false, false, false, true, 0},   // Mods
    {true, false, false, false, 0},   // Salir
};

TEST(MainMenuChoice, AClosedWindowMeansQuitAndTheCheckStartsOnce)
{
    // Set before the menu runs, so it is in place when the check starts; started is expected to be
    // true all the same.
    testing_support::EnvironmentValue stop("VELK_SIN_AVISO_VERSION", "1");
    testing_support::HeadlessScreenKit headless;
    // With the window closed beforehand RunMainMenu has to return by itself, as no input will
    // come.
    headless.window.Close();
    screens::MainMenuArgs args;
    args.kit = headless.kit;
    const screens::MainMenuChoice choice = screens::RunMainMenu(args);
    EXPECT_TRUE(choice.quit);
    EXPECT_FALSE(choice.openHeroes || choice.openOptions || choice.openMods);
    EXPECT_TRUE(ProcessUpdateNotice().started);
}

TEST_F(MainMenuTest, EveryEntryByKeysAndByClickGivesItsOutcome)
{
    for (int entry = 0; entry < 7; ++entry) {
        // A new screen puts the selection back on row 0. It also loses the fixture's connections,
        // so the notice is set again; openUrl is not needed here because no button is used.
        screen_ = screens::BeginMainMenu(args_);
        screen_.notice = &notice_;
        // The corner lies outside the rows, so the mouse does not compete with the keys for the
        // selection.
        MoveMouse(0, 0);
        // One Down for each row above the target, none of which may choose anything: for entry 3,
        // three steps and Enter give playMode 2.
        for (int step = 0; step < entry; ++step)
            ASSERT_FALSE(Frame({kVkDown}));
        ASSERT_TRUE(Frame({platform::kVkEnter})) << "entry " << entry;
        ExpectOutcome(choice_, kOutcomes[entry], entry);
    }
    for (int entry = 0; entry < 7; ++entry) {
        screen_ = screens::BeginMainMenu(args_);
        screen_.notice = &notice_;
        // Rows start 60 apart, and 25 more lands inside one: entry 2 is clicked 145 below the top
        // of the list.
        const float rowMiddle = Layout().listTop + 60.0f * static_cast<float>(entry) + 25.0f;
        ASSERT_TRUE(ClickAt(Width() / 2.0f, rowMiddle)) << "entry " << entry;
        ExpectOutcome(choice_, kOutcomes[entry], entry);
    }
}

TEST_F(MainMenuTest, EscSelectsQuitWithoutLeavingAndEnterThenQuits)
{
    // Starts with the focus on the wiki button, to show that Esc removes it as well. Otherwise the
    // Enter that follows would open the wiki instead of quitting.
    ASSERT_FALSE(Frame({platform::kVkTab}));
    EXPECT_EQ(screen_.focus, screens::FooterFocus::Wiki);
    EXPECT_FALSE(Frame({platform::kVkEscape}));
    // Row 6 is the last of the seven, the one that quits.
    EXPECT_EQ(screen_.list.selection, 6);
    EXPECT_EQ(screen_.focus, screens::FooterFocus::None);
    ASSERT_TRUE(Frame({platform::kVkEnter}));
    EXPECT_TRUE(choice_.quit);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(MainMenuTest, TabCyclesThroughTheButtonsThatAreShown)
{
    const screens::FooterFocus withoutDownload[] = {screens::FooterFocus::Wiki, screens::FooterFocus::None,
                                                    screens::FooterFocus::Wiki};
    for (screens::FooterFocus expected : withoutDownload) {
        Frame({platform::kVkTab});
        EXPECT_EQ(screen_.focus, expected);
    }
    // The first cycle ends on the wiki button; this Tab brings the focus back to none, so the
    // second cycle starts from the same point.
    Frame({platform::kVkTab});
    Publish("Alfa 0.3", "https://velkorvane.net/descargas");
    const screens::FooterFocus withDownload[] = {screens::FooterFocus::Wiki, screens::FooterFocus::Download,
                                                 screens::FooterFocus::None};
    // The first of these frames also takes in the notice, so the download button is already part
    // of the cycle when the second Tab arrives.
    for (screens::FooterFocus expected : withDownload) {
        Frame({platform::kVkTab});
        EXPECT_EQ(screen_.focus, expected);
    }
    // Down takes the focus away without moving the list.
    Frame({platform::kVkTab});
    // The focus uses up this key: the selection is still 0, where an ordinary Down would have
    // given 1.
    Frame({kVkDown});
    EXPECT_EQ(screen_.focus, screens::FooterFocus::None);
    EXPECT_EQ(screen_.list.selection, 0);
}

TEST_F(MainMenuTest, EnterOnAFocusedButtonOpensItsPageOnceWithinTheCooldown)
{
    Frame({platform::kVkTab});
    EXPECT_FALSE(Frame({platform::kVkEnter})) << "the list never sees the button's Enter";
    // Only 1.0 s of the 1.5 s wait is covered here, so the second Enter opens nothing and the
    // count stays at one.
    EXPECT_FALSE(Frame({platform::kVkEnter}, 1.0f));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], screens::kOfficialWikiUrl);
    EXPECT_EQ(screen_.toastText, "Abriendo la wiki oficial en tu navegador...");
    EXPECT_EQ(screen_.toastColor, screens::kToastGreen);

    openSucceeds_ = false;
    Frame({}, 1.0f);  // the cool-down of 1.5 s is now used up
    Frame({platform::kVkEnter});
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(screen_.toastText, "No se pudo abrir el navegador");
    EXPECT_EQ(screen_.toastColor, screens::kToastAmber);
    EXPECT_GT(screen_.toastSeconds, 2.9f);
}

TEST_F(MainMenuTest, APublishedNoticeShowsTheDownloadButtonLeftOfTheWikiFromTheNextFrame)
{
    MoveMouse(0, 0);
    Frame();
    EXPECT_FALSE(DrawsColour(kDownloadFill));
    Publish("Alfa 0.3", "https://velkorvane.net/descargas");
    EXPECT_FALSE(DrawsColour(kDownloadFill)) << "the copy is taken in the frame's update";
    Frame();
    EXPECT_TRUE(DrawsColour(kDownloadFill));
    // Taken after the frame that copied the notice, so it has a place for the download button.
    const screens::MainMenuLayout layout = Layout();
    // The right edge of the download button is 12 before the left edge of the wiki button, and
    // both share the same top.
    EXPECT_FLOAT_EQ(layout.download.x + layout.download.width + 12.0f, layout.wiki.x);
    EXPECT_FLOAT_EQ(layout.download.y, layout.wiki.y);

    // A click on it opens the download page and picks no row.
    EXPECT_FALSE(ClickAt(layout.download.x + 4.0f, layout.download.y + 4.0f));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], "https://velkorvane.net/descargas");
    EXPECT_EQ(screen_.toastText, "Abriendo la página de descarga en tu navegador...");
}

TEST_F(MainMenuTest, TheMouseMovesTheFocusBetweenButtonsAndRows)
{
    // No notice is published in this test, so one layout holds for all its frames.
    const screens::MainMenuLayout layout = Layout();
    MoveMouse(layout.wiki.x + 2.0f, layout.wiki.y + 2.0f);
    Frame();
    EXPECT_EQ(screen_.focus, screens::FooterFocus::Wiki);
    EXPECT_TRUE(DrawsColour(kFocusedWikiFill));
    EXPECT_FALSE(DrawsColour(kListHighlightFill)) << "no list highlight while a button has the focus";

    // 130 below the top of the list is 10 into row 2, since rows start 60 apart.
    MoveMouse(Width() / 2.0f, layout.listTop + 60.0f * 2.0f + 10.0f);
    Frame();
    EXPECT_EQ(screen_.focus, screens::FooterFocus::None);
    EXPECT_EQ(screen_.list.selection, 2);
    EXPECT_TRUE(DrawsColour(kListHighlightFill));

    // A click on the wiki button opens the wiki and picks nothing in the list.
    EXPECT_FALSE(ClickAt(layout.wiki.x + 2.0f, layout.wiki.y + 2.0f));
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(MainMenuTest, AMouseRestingOverARowAtEntrySelectsNothingUntilItMoves)
{
    const float rowTwo = Layout().listTop + 60.0f * 2.0f + 10.0f;
    // The mouse is placed before the menu is begun, so the first frame finds it already resting on
    // row 2 and must not take that as a movement.
    MoveMouse(Width() / 2.0f, rowTwo);
    screen_ = screens::BeginMainMenu(args_);
    screen_.notice = &notice_;
    Frame();
    EXPECT_EQ(screen_.list.selection, 0) << "a fresh menu starts on \"Jugar\"";
    // One row further down is a real movement, so row 3 is selected and the resting place is never
    // chosen.
    MoveMouse(Width() / 2.0f, rowTwo + 60.0f);
    Frame();
    EXPECT_EQ(screen_.list.selection, 3);
}

TEST_F(MainMenuTest, AScreenshotGoesToTheMenusOwnToast)
{
    // A device whose capture always succeeds with a single pixel of four bytes, so the toast
    // depends only on the saving step. It also notes whether the colour filter was asked for.
    struct CaptureDevice final : InertRenderDevice {
        bool CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width, std::uint32_t& height) override
        {
            pixels.assign(4, 1);
            width = 1;
            height = 1;
            return true;
        }
        void IncludeFilterInCapture() override { filterAsked = true; }
        bool filterAsked = false;
    } device;

    // No save function has been set at this point, so the capture succeeds but cannot be stored,
    // and the toast says so.
    screen_.screenshot.requested = true;
    screens::TakeMainMenuScreenshot(screen_, args_, device);
    EXPECT_EQ(screen_.toastText, "No se pudo guardar la captura");
    EXPECT_EQ(screen_.toastColor, screens::kToastGreen);

    // The text returned by the save function becomes the toast as it is.
    args_.saveScreenshot = [](const std::vector<std::uint8_t>&, std::uint32_t, std::uint32_t) {
        return std::string("Captura guardada: capturas/a.bmp");
    };
    // The request is set again because taking a screenshot clears it, as the check below confirms;
    // one request gives one picture.
    screen_.screenshot.requested = true;
    screens::TakeMainMenuScreenshot(screen_, args_, device);
    EXPECT_EQ(screen_.toastText, "Captura guardada: capturas/a.bmp");
    EXPECT_FLOAT_EQ(screen_.toastSeconds, screens::kMainMenuToastSeconds);
    EXPECT_FALSE(screen_.screenshot.requested);
    EXPECT_FALSE(device.filterAsked) << "the main menu captures without the colour filter";
}

TEST(MainMenuTexts, TheProblemLineIsSingularForOneAndCountsTheRest)
{
    // No problems give an empty text, so there is no line to show.
    EXPECT_EQ(screens::ProblemCountLine(0), "");
    EXPECT_EQ(screens::ProblemCountLine(1), "1 problema al cargar: lo verás en la partida");
    EXPECT_EQ(screens::ProblemCountLine(23), "23 problemas al cargar: los verás en la partida");
}

TEST(MainMenuTexts, TheHeroEntryDescribesTheActiveHero)
{
    testing_support::HeadlessScreenKit headless;
    screens::MainMenuArgs args;
    args.kit = headless.kit;
    args.playDescription = "1 mundo: Valle";
    // An empty hero line selects the invitation to create a hero; once it is filled, the line is
    // placed inside the "Activo" text.
    EXPECT_EQ(screens::BeginMainMenu(args).list.entries[1].description, "Crea o selecciona tu aventurero");
    args.heroLine = "Brann (Nv. 7)";
    const screens::MainMenuScreen screen = screens::BeginMainMenu(args);
    EXPECT_EQ(screen.list.entries[1].description, "Activo: Brann (Nv. 7) · Cambiar o crear");
    EXPECT_EQ(screen.list.entries[0].description, "1 mundo: Valle");
    // The loops over the entries and the table of outcomes count on these seven rows.
    EXPECT_EQ(screen.list.entries.size(), 7u);
    EXPECT_EQ(screen.list.selection, 0);
}

}  // namespace
