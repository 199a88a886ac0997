// The join screen of the front end: the hosts heard on the local network, an address box to
// ask a host directly and the password a host may ask for. The menu loop runs it after
// "Unirse a partida en LAN" and joins the host it returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mods_print.h"
#include "net/server_browser.h"
#include "render/menu_list.h"
#include "render/screen_kit.h"
#include "render/text_field.h"
#include "screens/join_lookup.h"

struct GlyphAtlas;
struct MenuInput;
struct UiBatch;

namespace screens {

inline constexpr std::uint8_t kScreenBack = 0;
inline constexpr std::uint8_t kScreenChosen = 1;
inline constexpr std::uint8_t kScreenQuit = 2;

struct JoinScreenResult {
    std::uint8_t action = kScreenBack;  // kScreenBack, kScreenChosen (join `server`) or kScreenQuit
    DiscoveredServer server;            // zeroed unless a host was chosen
    std::string password;
};

inline constexpr std::uint8_t kJoinFocusList = 0;
inline constexpr std::uint8_t kJoinFocusAddress = 1;
inline constexpr std::uint8_t kJoinFocusPassword = 2;
inline constexpr std::size_t kJoinAddressBytes = 64;
inline constexpr std::size_t kJoinPasswordBytes = 15;

// Where the screen puts things, in UI units.
struct JoinLayout {
    float width = 0.0f;
    float height = 0.0f;
    float titleY = 0.0f;
    float listTop = 0.0f;
    float listWidth = 0.0f;
    float boxY = 0.0f;
    float boxWidth = 0.0f;
    float addressX = 0.0f;
    float passwordX = 0.0f;
    std::uint32_t visibleRows = 2;
};
JoinLayout ComputeJoinLayout(float width, float height, float lineHeight);

// What the screen's frame hands its logic besides the menu input.
struct JoinFrameInput {
    std::u16string typed;
    bool copyRequested = false;  // Ctrl+C
};

struct JoinScreenState {
    bool listening = false;
    std::vector<DiscoveredServer> servers;  // the screen's copy of the browser's list
    MenuList list;
    std::uint8_t focus = kJoinFocusList;
    TextField address{std::string(), kJoinAddressBytes};
    TextField password{std::string(), kJoinPasswordBytes};
    JoinLookup lookup;
    JoinAddressLookUp lookUp = LookUpTypedAddress;
    float runningSeconds = 0.0f;
    bool finished = false;
    JoinScreenResult result;
    std::string copiedText;  // what the last Ctrl+C in the address box put on the clipboard
};

// A fresh screen: only "Volver", empty boxes, the list focused, no lookup.
JoinScreenState BeginJoinScreen(bool listening);
// Takes a changed server list from the browser into the rows, keeping the selected host.
void RefreshJoinRows(JoinScreenState& state, const ServerBrowser& browser, const data::ModsPrint& local);
// One frame after the browser's poll; false once the screen has ended.
bool UpdateJoinScreen(JoinScreenState& state, ServerBrowser& browser, const data::ModsPrint& local, MenuInput input,
                      const JoinFrameInput& frame, const JoinLayout& layout, float dt);
// The lines above the list and under the boxes, in Spanish, with their colours.
std::string JoinStatusLine(const JoinScreenState& state, const data::ModsPrint& local);
std::string JoinHintLine(const JoinScreenState& state, const ServerBrowser& browser);
bool JoinHintIsWarning(const JoinScreenState& state, const ServerBrowser& browser);
void DrawJoinScreen(const JoinScreenState& state, const ServerBrowser& browser, const data::ModsPrint& local,
                    UiBatch& batch, const GlyphAtlas& atlas, const JoinLayout& layout);

// Choosing a host to join.
JoinScreenResult RunJoinScreen(const ScreenKit& kit, const data::ModsPrint& modsPrint);

}  // namespace screens
