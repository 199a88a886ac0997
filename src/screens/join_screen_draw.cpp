/*
 * Draws one frame of the join screen from its state and changes nothing in that state.
 * DrawJoinScreen sets the order, and each panel is queued before the text that lies on it. Texts
 * that must appear as they are, such as hosts' names, are drawn inside a NoTranslationScope, after
 * their fixed pieces have been translated on a copy.
 */
#include <algorithm>
#include <string>

#include "core/translation.h"
#include "render/menu_chrome.h"
#include "render/ui_batch.h"
#include "screens/join_screen.h"

namespace screens {
namespace {

constexpr float kTitleScale = 4.0f;
constexpr float kPanelPadding = 16.0f;
constexpr float kBoxHeight = 58.0f;
constexpr float kTextMargin = 32.0f;
constexpr std::uint32_t kWarningColor = 0xff28c8f0u;
constexpr std::uint32_t kStatusColor = 0xffe8ded2u;
constexpr std::uint32_t kHintColor = 0xffd6c8beu;

// The text translated, cut to the screen's width and centred with a shadow.
void DrawCentredLine(UiBatch& batch, const JoinLayout& layout, float y, const std::string& text, std::uint32_t color)
{
    const std::string fitted = FitTextToWidth(batch, text.c_str(), layout.width - kTextMargin, 1.0f);
    // The scope opens after the fit, so the text already translated and cut is measured and drawn
    // as it stands.
    const NoTranslationScope asFitted;
    const float width = batch.MeasureText(fitted.c_str(), 1.0f);
    batch.DrawTextShadowed(layout.width * 0.5f - width * 0.5f, y, fitted.c_str(), color, 1.0f);
}

void DrawServerList(const JoinScreenState& state, UiBatch& batch, const JoinLayout& layout)
{
    const std::size_t rows = std::min<std::size_t>(layout.visibleRows, state.list.entries.size());
    // The panel grows with the rows on show, not with all the entries: 2 visible rows give two row
    // pitches plus 22.
    batch.DrawPanel((layout.width - layout.listWidth) * 0.5f - kPanelPadding, layout.listTop - kPanelPadding,
                    layout.listWidth + 2.0f * kPanelPadding,
                    kMenuRowPitch * static_cast<float>(rows) - 10.0f + 2.0f * kPanelPadding);
    // The hosts' names are their own: the rows are drawn as built, their fixed pieces translated.
    MenuList shown = state.list;
    for (std::size_t i = 0; i < shown.entries.size(); ++i) {
        MenuEntry& entry = shown.entries[i];
        // Row i belongs to server i. With 2 servers and 3 entries, i = 2 fails the size test
        // first, so servers[2] is never read and that row is translated.
        const bool ownName = i < state.servers.size() && state.servers[i].gameName[0] != '\0';
        if (!ownName) entry.text = TranslateString(entry.text);
        if (!entry.description.empty()) entry.description = TranslateString(entry.description);
    }
    const NoTranslationScope asBuilt;
    DrawMenuList(shown, batch, true);
}

void DrawBoxes(const JoinScreenState& state, UiBatch& batch, const JoinLayout& layout, float lineHeight)
{
    batch.DrawPanel(layout.width * 0.5f - layout.boxWidth - 26.0f, layout.boxY - 12.0f, 2.0f * layout.boxWidth + 52.0f,
                    lineHeight + 2.0f + kBoxHeight + 34.0f);
    DrawTextField(state.address, batch, layout.addressX, layout.boxY, layout.boxWidth,
                  "IP del servidor (Enter para buscarlo)", "192.168.1.20 o ip:puerto",
                  state.focus == kJoinFocusAddress, state.runningSeconds);
    // A copy is masked, so the typed password stays in the state. It gets one star per byte, which
    // keeps the text's length: a letter of two bytes in UTF-8 shows as two stars.
    TextField stars = state.password;
    stars.text.assign(state.password.text.size(), '*');
    DrawTextField(stars, batch, layout.passwordX, layout.boxY, layout.boxWidth, "Contraseña (si el servidor la pide)",
                  "sin contraseña", state.focus == kJoinFocusPassword, state.runningSeconds);
}

}  // namespace

void DrawJoinScreen(const JoinScreenState& state, const ServerBrowser& browser, const data::ModsPrint& local,
                    UiBatch& batch, const GlyphAtlas& atlas, const JoinLayout& layout)
{
    const float lineHeight = batch.LineAdvance(1.0f);
    batch.DrawBigTitle(atlas, layout.width, layout.titleY, "Unirse a partida", kTitleScale, nullptr);
    // The status line hangs above the list by its own height plus 24, and turns amber when the
    // screen is not listening.
    DrawCentredLine(batch, layout, layout.listTop - (lineHeight + 2.0f) - 24.0f, JoinStatusLine(state, local),
                    state.listening ? kStatusColor : kWarningColor);
    DrawServerList(state, batch, layout);
    DrawBoxes(state, batch, layout, lineHeight);
    DrawCentredLine(batch, layout, layout.boxY + 70.0f, JoinHintLine(state, browser),
                    JoinHintIsWarning(state, browser) ? kWarningColor : kHintColor);
}

}  // namespace screens
