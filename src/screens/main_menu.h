// The main menu of the front end: its entries, the footer's wiki and download buttons, the update
// notice and screenshots. The menu loop runs it and acts on the choice it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/update_check.h"
#include "render/menu_list.h"
#include "render/screen_kit.h"
#include "render/screenshot_toast.h"

namespace platform {
struct AppWindow;
}
struct UiBatch;

namespace screens {

// The project's wiki page, opened by the footer's wiki button.
inline constexpr char kOfficialWikiUrl[] = "https://velkorvane.net/wiki/";
inline constexpr float kMainMenuListWidth = 380.0f;
inline constexpr float kFooterButtonCooldownSeconds = 1.5f;
inline constexpr float kMainMenuToastSeconds = 3.0f;
inline constexpr std::uint32_t kToastGreen = 0xFF00FF7Cu;
inline constexpr std::uint32_t kToastAmber = 0xFF28C8F0u;

// What the main menu is given by the menu loop; read-only for the screen.
struct MainMenuArgs {
    ScreenKit kit;
    std::string playDescription;  // shown under "Jugar"
    std::string heroLine;         // the active hero, formatted; empty when none
    std::uint64_t problemCount = 0;
    bool noSave = false;
    ScreenshotSaver saveScreenshot;
    std::string notice;        // one line for this visit, moved in by the menu loop
    std::string readyMessage;  // from the front-end readiness check
    // Set on the run's first visit only: once its first frame is on the screen the log gets the
    // seconds since this steady-clock moment, the program's start.
    std::int64_t logReadySinceNanoseconds = 0;
};

// The player's choice: one of the four flags, or all four false with `playMode`.
struct MainMenuChoice {
    bool quit = true;  // a closed window means quit
    bool openOptions = false;
    bool openMods = false;
    bool openHeroes = false;
    std::uint8_t playMode = 0;  // 0 alone, 1 host on the LAN, 2 join
};

enum class FooterFocus : std::uint8_t { None, Wiki, Download };

// A footer button's box in UI units.
struct FooterButton {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Where the menu's pieces go for one window size.
struct MainMenuLayout {
    float titleY = 0.0f;
    float footerHeight = 0.0f;
    float listTop = 0.0f;
    FooterButton wiki;
    FooterButton download;  // meaningful only while a notice is available
};

// The screen's state, made anew on every visit.
struct MainMenuScreen {
    MenuList list;
    FooterFocus focus = FooterFocus::None;
    FooterFocus previousFocus = FooterFocus::None;
    UpdateNoticeCopy update;  // this frame's copy of the notice
    std::string toastText;
    std::uint32_t toastColor = kToastGreen;
    float toastSeconds = 0.0f;
    float cooldownSeconds = 0.0f;
    ScreenshotToast screenshot;  // the F12 request and its pixel buffer
    float lastMouseX = -1.0f;
    float lastMouseY = -1.0f;
    // Where the notice is read and how pages are opened; tests put their own here.
    UpdateNotice* notice = nullptr;
    std::function<bool(const std::string& url)> openUrl;
};

// Runs the main menu until an entry is chosen or the window closes. Starts the
// update check once per process. Main thread only.
MainMenuChoice RunMainMenu(const MainMenuArgs& args);

// The pieces of RunMainMenu, for its tests.
// The seven entries with "Jugar" selected, no focus, the process's notice and the desktop's opener.
MainMenuScreen BeginMainMenu(const MainMenuArgs& args);
MainMenuLayout LayOutMainMenu(const UiBatch& batch, const MainMenuScreen& screen, float width, float height);
// One frame's logic: reads the window's input and returns true with `choice`
// set when an entry was chosen.
bool UpdateMainMenu(MainMenuScreen& screen, platform::AppWindow& window, const UiBatch& batch, float dtSeconds,
                    float width, float height, MainMenuChoice& choice);
void DrawMainMenu(const MainMenuScreen& screen, const MainMenuArgs& args, UiBatch& batch, float width, float height);
// The capture of a requested screenshot (no colour filter) into the menu's own toast.
void TakeMainMenuScreenshot(MainMenuScreen& screen, const MainMenuArgs& args, IRenderDevice& device);
// The outcome of entry `index` of the list.
MainMenuChoice MainMenuOutcome(std::int32_t index);
// "1 problema al cargar: ..." or "N problemas al cargar: ..."; empty for none.
std::string ProblemCountLine(std::uint64_t problemCount);

}  // namespace screens
