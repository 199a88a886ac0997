/*
 * Runs the main menu: a list of entries and up to two footer buttons that open web pages.
 * RunMainMenu builds a MainMenuScreen and hands RunScreenFrame the hooks that update, draw and
 * capture it. UpdateMainMenu and DrawMainMenu both call LayOutMainMenu on that shared state, so
 * the areas that take clicks are the ones drawn. The focus is on the list or on one button, and
 * the footer takes its share of the input before the list sees the rest. A chosen row goes through
 * MainMenuOutcome to become the caller's answer; the buttons leave the menu running.
 */
#include "screens/main_menu.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "core/game_version.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "platform/open_in_browser.h"
#include "render/menu_input.h"
#include "render/menu_sounds.h"
#include "render/render_device.h"
#include "render/ui_batch.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr char kScreenName[] = "Menú";
constexpr char kTitle[] = "VELK ORVANE";
constexpr float kTitleScale = 5.0f;
constexpr char kSubtitleTail[] = " · motor vóxel propio";
constexpr char kFooterHint[] = "Ratón, o flechas e Intro  ·  Tab: wiki";
constexpr char kWikiLabel[] = "Wiki Oficial  »";
constexpr char kNoSaveLine[] = "--no-save: esta sesión no carga ni guarda";
constexpr char kOneProblemLine[] = "1 problema al cargar: lo verás en la partida";
constexpr char kProblemsLineFormat[] = "%zu problemas al cargar: los verás en la partida";
constexpr std::size_t kProblemsLineMaxChars = 95;
constexpr char kOpeningWiki[] = "Abriendo la wiki oficial en tu navegador...";
constexpr char kOpeningDownload[] = "Abriendo la página de descarga en tu navegador...";
constexpr char kBrowserFailed[] = "No se pudo abrir el navegador";
constexpr char kCaptureFailed[] = "No se pudo guardar la captura";
constexpr char kNoHeroDescription[] = "Crea o selecciona tu aventurero";

constexpr float kListPanelHalfWidth = 210.0f;
constexpr float kListPanelMargin = 20.0f;
constexpr float kEdgeMargin = 16.0f;
constexpr std::uint32_t kStatusAmber = 0xFF28C8F0u;
constexpr std::uint32_t kToastFill = 0xCD1C1612u;
constexpr double kNanosecondsPerSecond = 1e9;

// Footer button looks: fill, outline and label, without and with the focus.
struct ButtonLook {
    std::uint32_t fill;
    std::uint32_t focusedFill;
    std::uint32_t label;
    std::uint32_t focusedLabel;
};
constexpr ButtonLook kWikiLook{0xE6281E1Au, 0xF012405Cu, 0xFFFFFFFFu, 0xFFC8F0FFu};
constexpr ButtonLook kDownloadLook{0xEB103446u, 0xF5145678u, 0xFF96E2FFu, 0xFFD2F4FFu};
// Colours hold alpha, blue, green and red from the top byte down, so the brighter outline below is
// (255, 215, 0).
constexpr std::uint32_t kGoldOutline = 0xFF37AFD4u;
constexpr std::uint32_t kBrightGoldOutline = 0xFF00D7FFu;
constexpr std::uint32_t kBookCover = 0xFF3030C8u;
constexpr std::uint32_t kBookPage = 0xFFD2EBF5u;
constexpr std::uint32_t kBookSpine = 0xFF1A2C4Au;

// Ties a row to its effect by name instead of by position. A new value also needs its case in
// MainMenuOutcome.
enum class EntryOutcome : std::uint8_t { PlayAlone, Heroes, HostLan, JoinLan, Options, Mods, Quit };

struct EntryRow {
    const char* text;
    const char* description;  // null: built from the arguments
    EntryOutcome outcome;
};

// The order here is the order on screen, and the index the list returns is looked up in this same
// table.
constexpr std::array<EntryRow, 7> kEntries = {{
    {"Jugar", nullptr, EntryOutcome::PlayAlone},
    {"Personaje", nullptr, EntryOutcome::Heroes},
    {"Crear partida en LAN", "Tu mundo, abierto a tu red local", EntryOutcome::HostLan},
    {"Unirse a partida en LAN", "Tu personaje viaja contigo", EntryOutcome::JoinLan},
    {"Opciones", "Teclas, ratón, distancia de visión", EntryOutcome::Options},
    {"Mods", "Criaturas, objetos, razas y más de la comunidad", EntryOutcome::Mods},
    {"Salir", "", EntryOutcome::Quit},
}};
// Index of the "Salir" row, counted from 0. It has to follow when rows are added or moved, because
// Esc selects by it.
constexpr std::int32_t kQuitEntry = 6;

// Used both to measure the button and to draw it, so the box always fits its words.
std::string DownloadLabel(const std::string& version)
{
    return "Versión " + version + " · Descargar";
}

std::string Subtitle()
{
    return std::string(kGameVersionText) + kSubtitleTail;
}

// A new message replaces the one on show and restarts its time.
void ShowToast(MainMenuScreen& screen, std::string text, std::uint32_t color)
{
    screen.toastText = std::move(text);
    screen.toastColor = color;
    screen.toastSeconds = kMainMenuToastSeconds;
}

// Opens a page when the cool-down is used up; false when it was not.
bool FireButton(MainMenuScreen& screen, const std::string& url, const char* openingText)
{
    if (screen.cooldownSeconds > 0.0f)
        return false;
    // Set before the page is opened, so a failed attempt also counts and quick repeated clicks
    // cannot open a row of tabs.
    screen.cooldownSeconds = kFooterButtonCooldownSeconds;
    PlayMenuSound(kSoundUiClick, kUiClickVolume);
    // An empty openUrl counts as a failure; calling an empty std::function would throw.
    const bool opened = screen.openUrl && screen.openUrl(url);
    ShowToast(screen, opened ? openingText : kBrowserFailed, opened ? kToastGreen : kToastAmber);
    return true;
}

// The focus shows in both the fill and an outline twice as thick.
void DrawButtonFrame(UiBatch& batch, const FooterButton& button, const ButtonLook& look, bool focused)
{
    batch.FillRect(button.x, button.y, button.width, button.height, focused ? look.focusedFill : look.fill);
    batch.DrawRectOutline(button.x, button.y, button.width, button.height, focused ? 2.0f : 1.0f,
                          focused ? kBrightGoldOutline : kGoldOutline);
}

void DrawWikiButton(UiBatch& batch, const FooterButton& button, bool focused)
{
    DrawButtonFrame(batch, button, kWikiLook, focused);
    const float x = button.x;
    // The book and the label are placed around the button's vertical middle, so they stay centred
    // if its height changes.
    const float yc = button.y + button.height / 2.0f;
    // An open book: two covers, two pages, the spine between them.
    batch.FillRect(x + 14.0f, yc - 8.0f, 9.0f, 16.0f, kBookCover);
    batch.FillRect(x + 24.0f, yc - 8.0f, 9.0f, 16.0f, kBookCover);
    batch.FillRect(x + 16.0f, yc - 6.0f, 6.0f, 12.0f, kBookPage);
    batch.FillRect(x + 25.0f, yc - 6.0f, 6.0f, 12.0f, kBookPage);
    // Fills the one-unit gap between the covers, which span 14 to 23 and 24 to 33, and stands out
    // one unit above and below them.
    batch.FillRect(x + 23.0f, yc - 9.0f, 1.0f, 18.0f, kBookSpine);
    batch.DrawTextShadowed(x + 42.0f, yc - batch.lineHeight / 2.0f, kWikiLabel,
                           focused ? kWikiLook.focusedLabel : kWikiLook.label, 1.0f);
}

void DrawDownloadButton(UiBatch& batch, const FooterButton& button, const std::string& label, bool focused)
{
    DrawButtonFrame(batch, button, kDownloadLook, focused);
    batch.DrawTextShadowed(button.x + 16.0f, button.y + (button.height - batch.lineHeight) / 2.0f, label.c_str(),
                           focused ? kDownloadLook.focusedLabel : kDownloadLook.label, 1.0f);
}

void DrawRightAligned(UiBatch& batch, float width, float y, const std::string& text, std::uint32_t color)
{
    const float textWidth = batch.MeasureText(text.c_str(), 1.0f);
    // On a width of 1280 a text 200 wide starts at 1064, leaving the 16 units of margin at the
    // right.
    batch.DrawTextShadowed(width - kEdgeMargin - textWidth, y, text.c_str(), color, 1.0f);
}

}  // namespace

std::string ProblemCountLine(std::uint64_t problemCount)
{
    // The empty text tells DrawMainMenu to leave the line out.
    if (problemCount == 0)
        return {};
    if (problemCount == 1)
        return kOneProblemLine;
    char line[kProblemsLineMaxChars + 1];
    // The cast matches the format's %zu, and snprintf cuts a line that would overrun the buffer.
    std::snprintf(line, sizeof line, kProblemsLineFormat, static_cast<std::size_t>(problemCount));
    return line;
}

MainMenuChoice MainMenuOutcome(std::int32_t index)
{
    MainMenuChoice choice;
    // An index outside the table returns the choice as it was built by default.
    if (index < 0 || index >= static_cast<std::int32_t>(kEntries.size()))
        return choice;
    // Cleared for every valid row; the Quit row then sets it again.
    choice.quit = false;
    switch (kEntries[static_cast<std::size_t>(index)].outcome) {
    case EntryOutcome::PlayAlone: choice.playMode = 0; break;
    case EntryOutcome::HostLan: choice.playMode = 1; break;
    case EntryOutcome::JoinLan: choice.playMode = 2; break;
    case EntryOutcome::Heroes: choice.openHeroes = true; break;
    case EntryOutcome::Options: choice.openOptions = true; break;
    case EntryOutcome::Mods: choice.openMods = true; break;
    case EntryOutcome::Quit: choice.quit = true; break;
    }
    return choice;
}

MainMenuScreen BeginMainMenu(const MainMenuArgs& args)
{
    MainMenuScreen screen;
    std::vector<MenuEntry> entries;
    for (const EntryRow& row : kEntries) {
        // A null description must not reach std::string, which cannot be built from a null
        // pointer; the two rows that have one are filled from the arguments just below.
        MenuEntry entry{row.text, row.description != nullptr ? row.description : "", true};
        if (row.outcome == EntryOutcome::PlayAlone)
            entry.description = args.playDescription;
        if (row.outcome == EntryOutcome::Heroes)
            entry.description = args.heroLine.empty() ? kNoHeroDescription
                                                      : "Activo: " + args.heroLine + " · Cambiar o crear";
        entries.push_back(std::move(entry));
    }
    screen.list.width = kMainMenuListWidth;
    SetMenuEntries(screen.list, std::move(entries));
    // A mouse resting where the last screen left it has not moved: it neither
    // selects the row under it nor takes a button's focus in the first frame.
    if (args.kit.window != nullptr) {
        screen.lastMouseX = platform::UiMouseX(*args.kit.window);
        screen.lastMouseY = platform::UiMouseY(*args.kit.window);
        screen.list.lastMouseX = screen.lastMouseX;
        screen.list.lastMouseY = screen.lastMouseY;
    }
    // Points at the notice shared by the process. The screen does not own it and copies from it
    // every frame.
    screen.notice = &ProcessUpdateNotice();
    // Kept as a replaceable function, so FireButton does not depend on the platform call.
    screen.openUrl = [](const std::string& url) { return platform::OpenUrlInBrowser(url); };
    return screen;
}

// Works everything out from the arguments and changes nothing, so equal state and size always give
// equal places.
MainMenuLayout LayOutMainMenu(const UiBatch& batch, const MainMenuScreen& screen, float width, float height)
{
    const float lineHeight = batch.lineHeight;
    MainMenuLayout layout;
    // A height of 720 puts the title at 64.8; at 300 the share would be 27, so the minimum of 28
    // holds.
    layout.titleY = std::max(28.0f, 0.09f * height);
    layout.footerHeight = lineHeight + 32.0f;
    layout.listTop = layout.titleY + lineHeight + 139.0f;

    FooterButton& wiki = layout.wiki;
    wiki.width = batch.MeasureText(kWikiLabel, 1.0f) + 64.0f;
    wiki.height = lineHeight + 20.0f;
    wiki.x = width - wiki.width - kEdgeMargin;
    // Centres the button in the footer: a line height of 20 gives a footer of 52 and a button of
    // 40, with 6 above and below.
    wiki.y = height - layout.footerHeight + (layout.footerHeight - wiki.height) / 2.0f;
    // Without an update the download button keeps its default values, so the code that uses it
    // tests for the update first.
    if (screen.update.available) {
        FooterButton& download = layout.download;
        download.width = batch.MeasureText(DownloadLabel(screen.update.version).c_str(), 1.0f) + 32.0f;
        download.height = wiki.height;
        // Placed from the wiki button leftwards with a gap of 12, so a longer version text grows
        // away from it.
        download.x = wiki.x - 12.0f - download.width;
        download.y = wiki.y;
    }
    return layout;
}

bool UpdateMainMenu(MainMenuScreen& screen, platform::AppWindow& window, const UiBatch& batch, float dtSeconds,
                    float width, float height, MainMenuChoice& choice)
{
    if (screen.toastSeconds > 0.0f)
        screen.toastSeconds -= dtSeconds;
    if (screen.cooldownSeconds > 0.0f)
        screen.cooldownSeconds -= dtSeconds;

    // Copied before the layout, which needs the version's width. The copy also keeps the label and
    // the address the same for the rest of the frame.
    if (screen.notice != nullptr)
        screen.update = CopyUpdateNotice(*screen.notice);
    const bool hasDownload = screen.update.available;
    // The focus must not stay on a button that is no longer shown, or Enter would go nowhere.
    if (!hasDownload && screen.focus == FooterFocus::Download)
        screen.focus = FooterFocus::None;

    MenuInput input = ReadMenuInput(window, false);
    const MainMenuLayout layout = LayOutMainMenu(batch, screen, width, height);

    // Tab goes from the list to the wiki, then to the download if there is one, and back to the
    // list.
    if (input.tab) {
        if (screen.focus == FooterFocus::None)
            screen.focus = FooterFocus::Wiki;
        else if (screen.focus == FooterFocus::Wiki && hasDownload)
            screen.focus = FooterFocus::Download;
        else
            screen.focus = FooterFocus::None;
    }

    const bool overDownload = hasDownload && layout.download.Contains(input.mouseX, input.mouseY);
    const bool overWiki = layout.wiki.Contains(input.mouseX, input.mouseY);
    // A resting mouse leaves the focus alone; otherwise the pointer would undo each Tab in the
    // next frame.
    const bool mouseMoved = input.mouseX != screen.lastMouseX || input.mouseY != screen.lastMouseY;
    screen.lastMouseX = input.mouseX;
    screen.lastMouseY = input.mouseY;
    if (mouseMoved) {
        // The list is laid out where this frame's update puts it, so a first frame hits true.
        MenuList placed = screen.list;
        placed.laidOut = true;
        placed.top = layout.listTop;
        placed.left = width / 2.0f - placed.width / 2.0f;
        // Over empty space none of these tests holds, and the focus stays where it was.
        if (overDownload)
            screen.focus = FooterFocus::Download;
        else if (overWiki)
            screen.focus = FooterFocus::Wiki;
        else if (MenuListEntryAt(placed, input.mouseX, input.mouseY) >= 0)
            screen.focus = FooterFocus::None;
    }

    // A click fires the button under it whatever has the focus; Enter fires the one that has the
    // focus.
    bool fireWiki = input.click && overWiki;
    bool fireDownload = input.click && overDownload;
    if (screen.focus != FooterFocus::None) {
        if (input.confirm) {
            fireWiki = fireWiki || screen.focus == FooterFocus::Wiki;
            fireDownload = fireDownload || screen.focus == FooterFocus::Download;
        }
        // The first arrow press just returns the focus to the list and does not move its
        // selection. Enter was handled above, so both keys in one frame still fire the button.
        if (input.up || input.down)
            screen.focus = FooterFocus::None;
        // These keys are used up here. If confirm were left set, Enter on the wiki button would
        // also start the selected row.
        input.up = false;
        input.down = false;
        input.confirm = false;
    }
    // Compared once, after Tab, mouse and arrows, so a frame makes at most one hover sound. A
    // change made by Esc further down is heard in the next frame.
    if (screen.focus != screen.previousFocus)
        PlayMenuSound(kSoundUiHover, kUiHoverVolume);
    screen.previousFocus = screen.focus;
    // Keeps a click on a button from also reaching the list.
    if (overWiki || overDownload)
        input.click = false;

    // Esc does not leave the game: it moves the selection to "Salir", which still has to be
    // confirmed. The min keeps the index inside a shorter list.
    if (input.back) {
        screen.focus = FooterFocus::None;
        SelectMenuEntry(screen.list, std::min(kQuitEntry, static_cast<std::int32_t>(screen.list.entries.size()) - 1));
    }

    // Both buttons share one cool-down, so if both fire in a frame just the wiki opens.
    if (fireWiki)
        FireButton(screen, kOfficialWikiUrl, kOpeningWiki);
    if (fireDownload)
        FireButton(screen, screen.update.downloadUrl, kOpeningDownload);

    // Runs last, with the input the footer left over. A negative result means no row was chosen,
    // and choice is then not touched.
    const std::int32_t chosen = UpdateMenuList(screen.list, input, width / 2.0f, layout.listTop);
    if (chosen < 0)
        return false;
    choice = MainMenuOutcome(chosen);
    return true;
}

void DrawMainMenu(const MainMenuScreen& screen, const MainMenuArgs& args, UiBatch& batch, float width, float height)
{
    // Built from the update copied in UpdateMainMenu, not from the live notice, so the drawn
    // buttons match the ones tested for clicks.
    const MainMenuLayout layout = LayOutMainMenu(batch, screen, width, height);
    const float lineHeight = batch.lineHeight;
    if (args.kit.atlas != nullptr)
        batch.DrawBigTitle(*args.kit.atlas, width, layout.titleY, kTitle, kTitleScale, Subtitle().c_str());
    batch.DrawFooterBar(width, height, kFooterHint);

    const float rows = static_cast<float>(MenuVisibleRowCount(screen.list));
    // Takes off the gap after the last row: 7 rows make 7 row heights, 6 gaps and 40 of margin.
    batch.DrawPanel(width / 2.0f - kListPanelHalfWidth, layout.listTop - kListPanelMargin,
                    2.0f * kListPanelHalfWidth, kMenuRowPitch * rows - (kMenuRowPitch - kMenuRowHeight) +
                                                    2.0f * kListPanelMargin);
    DrawMenuList(screen.list, batch, screen.focus == FooterFocus::None);

    // The badge sits above the title but never higher than 6 units from the top.
    if (!args.notice.empty())
        batch.DrawNoticeBadge(width, std::max(6.0f, layout.titleY - (lineHeight + 2.0f) - 26.0f),
                              args.notice.c_str());

    DrawWikiButton(batch, layout.wiki, screen.focus == FooterFocus::Wiki);
    if (screen.update.available)
        DrawDownloadButton(batch, layout.download, DownloadLabel(screen.update.version),
                           screen.focus == FooterFocus::Download);

    const float statusY = height - layout.footerHeight - (lineHeight + 2.0f) - 8.0f;
    if (args.noSave)
        DrawRightAligned(batch, width, statusY, kNoSaveLine, kStatusAmber);
    const std::string problems = ProblemCountLine(args.problemCount);
    // The lines stack upwards from the footer: the problem line moves up one place when the
    // no-save line holds the lower one.
    if (!problems.empty())
        DrawRightAligned(batch, width, args.noSave ? statusY - (lineHeight + 6.0f) : statusY, problems,
                         kStatusAmber);

    if (screen.toastSeconds > 0.0f) {
        const float textWidth = batch.MeasureText(screen.toastText.c_str(), 1.0f);
        // The box is 24 wider than the text and ends 12 from the right edge, which leaves the text
        // 12 of space on both sides.
        batch.FillRect(width - (textWidth + 24.0f) - 12.0f, 12.0f, textWidth + 24.0f, lineHeight + 12.0f, kToastFill);
        batch.DrawTextShadowed(width - textWidth - 24.0f, 17.0f, screen.toastText.c_str(), screen.toastColor, 1.0f);
    }
}

void TakeMainMenuScreenshot(MainMenuScreen& screen, const MainMenuArgs& args, IRenderDevice& device)
{
    if (!screen.screenshot.requested)
        return;
    // Cleared before the attempt, so a failed capture is not tried again every frame.
    screen.screenshot.requested = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Without a save function the device is not asked for a picture at all. The text that function
    // returns becomes the toast.
    if (args.saveScreenshot && device.CaptureFrame(screen.screenshot.pixels, width, height))
        ShowToast(screen, args.saveScreenshot(screen.screenshot.pixels, width, height), kToastGreen);
    else
        ShowToast(screen, kCaptureFailed, kToastGreen);
}

MainMenuChoice RunMainMenu(const MainMenuArgs& args)
{
    MainMenuScreen screen = BeginMainMenu(args);
    // Needs the notice pointer that BeginMainMenu has just set.
    StartUpdateCheckOnce(*screen.notice);
    MainMenuChoice choice;
    UiBatch* batch = args.kit.foregroundBatch;
    if (batch == nullptr)
        return choice;

    ScreenFrameHooks hooks;
    hooks.update = [&](float dt, float width, float height) {
        // UpdateMainMenu says true when a row was chosen and the hook gives the opposite, so false
        // marks the end. The hooks hold references to locals, which outlive them because
        // RunScreenFrame is called in this function.
        return !UpdateMainMenu(screen, *args.kit.window, *batch, dt, width, height, choice);
    };
    hooks.draw = [&](UiBatch& ui, float width, float height) { DrawMainMenu(screen, args, ui, width, height); };
    hooks.takeScreenshot = [&](IRenderDevice& device) { TakeMainMenuScreenshot(screen, args, device); };
    // A start time of 0 counts as already logged, so no line is written.
    bool readyLogged = args.logReadySinceNanoseconds == 0;
    // Waits for the first finished frame, so the time logged includes drawing the menu and not
    // just building it.
    hooks.afterEndFrame = [&] {
        if (readyLogged)
            return;
        readyLogged = true;
        LogPrintf("Arranque: menú listo a los %.3f s del inicio",
                  static_cast<double>(platform::SteadyNanoseconds() - args.logReadySinceNanoseconds) /
                      kNanosecondsPerSecond);
    };
    // A closed window gives a fresh default choice, whatever the update may have written.
    if (RunScreenFrame(args.kit, kScreenName, screen.screenshot, hooks) == ScreenFrameEnd::WindowClosed)
        return MainMenuChoice{};
    return choice;
}

}  // namespace screens
