/*
 * Runs the join screen: a list of discovered games, an address box and a password box. Each frame
 * polls the browser, refreshes the rows, gives the input to the focused box or else to the list,
 * and then advances the address lookup. JoinScreenState carries focus, texts, lookup and result
 * between these steps, while the status and hint lines are derived from it on demand. The browser
 * stays open for as long as the frame loop runs.
 */
#include "screens/join_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/app_window.h"
#include "render/menu_input.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "screens/join_rows.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr float kBoxHeight = 58.0f;
constexpr float kBoxRowFromBottom = 110.0f;
constexpr float kListMaxWidth = 540.0f;
constexpr float kBoxMaxWidth = 360.0f;
constexpr float kDescribeAfterSeconds = 5.0f;
constexpr float kHintPeriodSeconds = 4.0f;
constexpr char kBackRow[] = "Volver";

// Row i belongs to servers[i], and the back row comes last. UpdateJoinScreen depends on this order
// to tell a host from "Volver".
std::vector<MenuEntry> Rows(const std::vector<DiscoveredServer>& servers, const data::ModsPrint& local)
{
    std::vector<MenuEntry> rows;
    for (const DiscoveredServer& server : servers) rows.push_back(ServerRowEntry(server, local));
    rows.push_back({kBackRow, "", true});
    return rows;
}

void Finish(JoinScreenState& state, std::uint8_t action)
{
    state.finished = true;
    state.result.action = action;
}

bool InBox(float x, float boxX, float boxWidth) { return x >= boxX && x < boxX + boxWidth; }

// Tab, clicks on the boxes and, while a box has the focus, its typing; the input is cleared
// afterwards so that the list sees nothing of what went into a box.
void UpdateBoxes(JoinScreenState& state, const ServerBrowser& browser, MenuInput& input, const JoinFrameInput& frame,
                 const JoinLayout& layout)
{
    // Steps through the three focus values and wraps around after the last.
    if (input.tab) state.focus = static_cast<std::uint8_t>((state.focus + 1) % 3);
    if (input.click) {
        const bool onRow = input.mouseY >= layout.boxY && input.mouseY <= layout.boxY + kBoxHeight;
        if (onRow && InBox(input.mouseX, layout.addressX, layout.boxWidth)) {
            state.focus = kJoinFocusAddress;
            // A click that lands on a box is used up here; a click elsewhere stays set, so the
            // list can react to it in the same frame.
            input.click = false;
        } else if (onRow && InBox(input.mouseX, layout.passwordX, layout.boxWidth)) {
            state.focus = kJoinFocusPassword;
            input.click = false;
        } else {
            state.focus = kJoinFocusList;
        }
    }
    if (state.focus == kJoinFocusList) return;
    std::u16string typed;
    // Tab and Enter act as commands on this screen, so their characters must not end up in the
    // text.
    for (const char16_t unit : frame.typed)
        if (unit != u'\t' && unit != u'\n' && unit != u'\r') typed.push_back(unit);
    TextField& field = state.focus == kJoinFocusAddress ? state.address : state.password;
    EditTextField(field, typed);
    // Only the address can be copied; a copy request in the password box does nothing.
    if (frame.copyRequested && state.focus == kJoinFocusAddress) state.copiedText = state.address.text;
    // Escape in a box only returns to the list. Enter does the same from the password box, and
    // from the address box it also starts the lookup.
    if (input.back) {
        state.focus = kJoinFocusList;
    } else if (input.confirm && state.focus == kJoinFocusPassword) {
        state.focus = kJoinFocusList;
    } else if (input.confirm) {
        StartJoinLookup(state.lookup, state.address.text, browser, state.lookUp);
        state.focus = kJoinFocusList;
    }
    input = MenuInput{};
}

bool ListsProbeTarget(const ServerBrowser& browser)
{
    return std::any_of(browser.servers.begin(), browser.servers.end(), [&](const DiscoveredServer& server) {
        return server.address == browser.probeTarget.address;
    });
}

// A failure is reported only when the lookup succeeded, its address is missing from the list and
// more than 5 seconds have passed since Enter. Until then the hint still says that it is asking.
bool ShowsJoinFailure(const JoinScreenState& state, const ServerBrowser& browser)
{
    return state.lookup.error.empty() && !state.lookup.pending.empty() && state.lookup.resolved &&
           !ListsProbeTarget(browser) && state.lookup.age > kDescribeAfterSeconds;
}

}  // namespace

// Places everything from the window size. At 1280 by 720 with a line height of 16, the list starts
// at 185.2 and is 540 wide, and the boxes are 360 wide at x 270 and 650, with 20 between them.
JoinLayout ComputeJoinLayout(float width, float height, float lineHeight)
{
    JoinLayout layout;
    layout.width = width;
    layout.height = height;
    layout.titleY = std::max(20.0f, 0.06f * height);
    layout.listTop = layout.titleY + lineHeight + 126.0f;
    layout.listWidth = std::min(width - 64.0f, kListMaxWidth);
    layout.boxY = height - kBoxRowFromBottom;
    const float rows = std::floor((layout.boxY - 40.0f - layout.listTop + 10.0f) / kMenuRowPitch);
    // The minimum of 2 is applied before the cast, because a low window can make rows negative and
    // an unsigned value could not hold that.
    layout.visibleRows = static_cast<std::uint32_t>(std::max(2.0f, rows));
    layout.boxWidth = std::min(0.4f * width, kBoxMaxWidth);
    layout.addressX = width * 0.5f - layout.boxWidth - 10.0f;
    layout.passwordX = width * 0.5f + 10.0f;
    return layout;
}

// Starts with "Volver" as the only row, so the list can be used before any host has answered.
JoinScreenState BeginJoinScreen(bool listening)
{
    JoinScreenState state;
    state.listening = listening;
    SetMenuEntries(state.list, Rows({}, {}));
    return state;
}

void RefreshJoinRows(JoinScreenState& state, const ServerBrowser& browser, const data::ModsPrint& local)
{
    if (!ServerListsDiffer(state.servers, browser.servers)) return;
    // The selected host is remembered by its address, since its index may change. It must be read
    // before state.servers is overwritten.
    PeerAddress selected;
    const std::int32_t index = state.list.selection;
    const bool hostSelected = index >= 0 && static_cast<std::size_t>(index) < state.servers.size();
    if (hostSelected) selected = state.servers[static_cast<std::size_t>(index)].Peer();
    state.servers = browser.servers;
    SetMenuEntries(state.list, Rows(state.servers, local));
    // Falls back to the first row when the selected host is gone or "Volver" was selected. That
    // way the first host found takes the selection from "Volver".
    std::int32_t keep = 0;
    for (std::size_t i = 0; hostSelected && i < state.servers.size(); ++i)
        if (state.servers[i].Peer() == selected) keep = static_cast<std::int32_t>(i);
    SelectMenuEntry(state.list, keep);
}

// Returns false once the screen is finished. The input is taken by value, so that UpdateBoxes can
// clear it without affecting the caller.
bool UpdateJoinScreen(JoinScreenState& state, ServerBrowser& browser, const data::ModsPrint& local, MenuInput input,
                      const JoinFrameInput& frame, const JoinLayout& layout, float dt)
{
    if (state.finished) return false;
    state.runningSeconds += dt;
    RefreshJoinRows(state, browser, local);
    // Noted before UpdateBoxes can move the focus; otherwise a back press in the frame that leaves
    // a box could also close the screen.
    const bool boxHadFocus = state.focus != kJoinFocusList;
    UpdateBoxes(state, browser, input, frame, layout);
    StepJoinLookup(state.lookup, browser, dt);
    state.list.width = layout.listWidth;
    state.list.visibleRows = layout.visibleRows;
    const std::int32_t chosen = UpdateMenuList(state.list, input, layout.width * 0.5f, layout.listTop);
    if (!boxHadFocus && input.back) {
        Finish(state, kScreenBack);
        return false;
    }
    if (chosen < 0) return true;
    // The row after the last host is "Volver".
    if (static_cast<std::size_t>(chosen) >= state.servers.size()) {
        Finish(state, kScreenBack);
        return false;
    }
    state.result.server = state.servers[static_cast<std::size_t>(chosen)];
    state.result.password = state.password.text;
    Finish(state, kScreenChosen);
    return false;
}

std::string JoinStatusLine(const JoinScreenState& state, const data::ModsPrint& local)
{
    if (!state.listening)
        return "No se pudo escuchar la red (puerto 27016 ocupado o bloqueado por el cortafuegos)";
    if (state.servers.empty())
        return "Buscando partidas en tu red local" +
               std::string(static_cast<std::size_t>(static_cast<int>(2.0f * state.runningSeconds) % 4), '.');
    const bool anyMatching = std::any_of(state.servers.begin(), state.servers.end(), [&](const DiscoveredServer& s) {
        return ModsDifferenceText(s, local).empty();
    });
    return anyMatching ? "Tu personaje viaja contigo; el mundo es del anfitrión"
                       : "Para jugar juntos hacen falta la misma versión del juego y los mismos mods";
}

bool JoinHintIsWarning(const JoinScreenState& state, const ServerBrowser& browser)
{
    return !state.lookup.error.empty() || ShowsJoinFailure(state, browser);
}

// An error comes first, then the failure text, then the pending question, and the general help
// only when nothing was asked.
std::string JoinHintLine(const JoinScreenState& state, const ServerBrowser& browser)
{
    if (!state.lookup.error.empty()) return "IP: " + state.lookup.error;
    if (ShowsJoinFailure(state, browser)) {
        // The text switches every 4 seconds: from 5 to 8 seconds the division gives 1 and
        // alternate is true, from 8 to 12 it gives 2 and alternate is false.
        const bool alternate = static_cast<int>(state.lookup.age / kHintPeriodSeconds) % 2 == 1;
        return DescribeJoinFailure(browser.probeTarget, state.lookup.pending, alternate);
    }
    if (!state.lookup.pending.empty()) return "Preguntando a " + state.lookup.pending + "...";
    return "Clic en una caja (o Tab) para escribir la IP o la contraseña";
}

JoinScreenResult RunJoinScreen(const ScreenKit& kit, const data::ModsPrint& modsPrint)
{
    if (kit.window == nullptr) return JoinScreenResult{kScreenQuit, {}, {}};
    platform::AppWindow& window = *kit.window;
    ServerBrowser browser;
    JoinScreenState state = BeginJoinScreen(OpenServerBrowser(browser, kLanDiscoveryPort));
    ScreenshotToast toast;
    ScreenFrameHooks hooks;
    hooks.update = [&](float dt, float width, float height) {
        PollDiscoveryReplies(browser, dt);
        const float lineHeight = kit.foregroundBatch != nullptr ? kit.foregroundBatch->LineAdvance(1.0f) : 0.0f;
        // Read with the focus of the previous frame, because UpdateBoxes changes it only later.
        const MenuInput input = ReadMenuInput(window, state.focus != kJoinFocusList);
        JoinFrameInput frame;
        frame.typed = window.TakeTypedText();
        frame.copyRequested = window.TakeCopyRequest();
        const bool going = UpdateJoinScreen(state, browser, modsPrint, input, frame,
                                            ComputeJoinLayout(width, height, lineHeight), dt);
        if (!state.copiedText.empty()) {
            platform::CopyTextToClipboard(state.copiedText);
            // Cleared after copying, so that one request writes to the clipboard once.
            state.copiedText.clear();
        }
        return going;
    };
    hooks.draw = [&](UiBatch& batch, float width, float height) {
        if (kit.atlas != nullptr)
            DrawJoinScreen(state, browser, modsPrint, batch, *kit.atlas,
                           ComputeJoinLayout(width, height, batch.LineAdvance(1.0f)));
    };
    const ScreenFrameEnd end = RunScreenFrame(kit, "Unirse", toast, hooks);
    // Closed before any of the returns below, so each way out of the loop releases the browser.
    CloseServerBrowser(browser);
    // Closing the window overrides any choice already stored in the state.
    if (end == ScreenFrameEnd::WindowClosed) return JoinScreenResult{kScreenQuit, {}, {}};
    if (state.result.action != kScreenChosen) state.result = JoinScreenResult{state.result.action, {}, {}};
    return state.result;
}

}  // namespace screens
