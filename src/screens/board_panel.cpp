/*
 * Draws the notice board and tells which of its buttons a click hit. Drawing and clicking take
 * their rectangles from the same small box functions, so a button reacts exactly where it is
 * shown. The accepted rows sit below the offers and move with the number of offers, so a click
 * needs the same two lists, in the same order, as the frame on screen. The click itself changes
 * nothing but the panel's tab; accepting, claiming and abandoning go back to the caller as an
 * action with the row's index.
 */
#include "screens/board_panel.h"

#include <cstdio>

#include "render/ui_batch.h"
#include "screens/panel_look.h"

namespace screens {

namespace {

constexpr float kInset = 18.0f;
constexpr float kTextInset = 26.0f;
constexpr float kHeadingTop = 18.0f;
// Width the heading may not use: 18 on its left, 232 on the right for the tabs (18 + 2 * 104 + 6),
// and 18 of air between them. Wider tabs need a larger value here.
constexpr float kHeadingRoom = 268.0f;
constexpr float kTabWidth = 104.0f;
constexpr float kTabHeight = 26.0f;
constexpr float kTabTop = 14.0f;
constexpr float kTabGap = 6.0f;
constexpr float kSectionTop = 48.0f;
constexpr float kOffersTop = 70.0f;
constexpr float kOfferNoticeTop = 74.0f;
constexpr float kOfferStep = 62.0f;
constexpr float kOfferHeight = 58.0f;
constexpr float kAcceptedHeadingTop = 82.0f;
constexpr float kAcceptedNoticeTop = 108.0f;
constexpr float kAcceptedTop = 104.0f;
constexpr float kAcceptedStep = 48.0f;
constexpr float kAcceptedHeight = 44.0f;
// Covers the 26 before the text, the 128 from the button's left side to the panel's edge, and a
// gap of 8.
constexpr float kTextRoom = 162.0f;
constexpr float kButtonFromRight = 128.0f;
constexpr float kButtonWidth = 104.0f;
constexpr float kButtonHeight = 28.0f;
// Both button offsets centre the 28 high button in its row: (58 - 28) / 2 = 15 and (44 - 28) / 2 =
// 8.
constexpr float kOfferButtonTop = 15.0f;
constexpr float kAcceptedButtonTop = 8.0f;
constexpr float kSmallScale = 0.85f;
constexpr float kRewardLine = 1.9f;
constexpr std::uint32_t kDoneFill = PackRgba(30, 44, 20, 200);
constexpr std::size_t kHeadingChars = 64;  // 63 characters and the end

using Box = PanelBox;

// A tab value other than 1 gets the hunt texts.
bool VillageTab(const BoardPanel& panel) { return panel.tab == 1; }

// The tabs hang from the right edge. In a panel 600 wide at left 0, tab 0 spans 368 to 472 and tab
// 1 spans 478 to 582.
Box TabBox(const BoardPanel& panel, std::int32_t tab)
{
    const float right = panel.left + panel.width - kInset;
    const float x = tab == 0 ? right - 2.0f * kTabWidth - kTabGap : right - kTabWidth;
    return {x, panel.top + kTabTop, kTabWidth, kTabHeight};
}

Box OfferBox(const BoardPanel& panel, std::size_t i)
{
    return {panel.left + kInset, panel.top + kOffersTop + kOfferStep * static_cast<float>(i),
            panel.width - 2.0f * kInset, kOfferHeight};
}

// Every offer pushes these rows down by one offer step. With two offers, the second accepted row
// (m = 1) starts at 104 + 2 * 62 + 48 = 276 below the panel's top.
Box AcceptedBox(const BoardPanel& panel, std::size_t offers, std::size_t m)
{
    return {panel.left + kInset,
            panel.top + kAcceptedTop + kOfferStep * static_cast<float>(offers) + kAcceptedStep * static_cast<float>(m),
            panel.width - 2.0f * kInset, kAcceptedHeight};
}

// The x comes from the panel's right edge and the y from the row, so the buttons of both lists
// line up in one column.
Box ButtonIn(const BoardPanel& panel, const Box& row, float top)
{
    return {panel.left + panel.width - kButtonFromRight, row.y + top, kButtonWidth, kButtonHeight};
}

// Cuts the text to the space left of the button column, at the scale it is drawn with; fitting at
// another scale would give the wrong length.
void DrawFitted(UiBatch& batch, const BoardPanel& panel, float x, float y, const std::string& text,
                std::uint32_t colour, float scale)
{
    const std::string fitted = FitPanelText(batch, text, panel.width - kTextRoom, scale);
    batch.DrawTextShadowed(x, y, fitted.c_str(), colour, scale);
}

// In an offer, `flag` means it is already taken: the title goes grey and the button reads
// "Aceptada". `full` disables the button but leaves its label and the title's colour alone.
void DrawOffer(const BoardPanel& panel, UiBatch& batch, const Box& row, const BoardRow& offer, bool full,
               float mouseX, float mouseY)
{
    const float line = PanelLineStep(batch);
    const float x = panel.left + kTextInset;
    batch.FillRect(row.x, row.y, row.w, row.h, kRowFill);
    batch.DrawRectOutline(row.x, row.y, row.w, row.h, 1.0f, kPanelEdge);
    DrawFitted(batch, panel, x, row.y + 4.0f, offer.title, offer.flag ? kTextGrey : kPanelWhite, 1.0f);
    DrawFitted(batch, panel, x, row.y + 4.0f + line, offer.detail, kTextGrey, kSmallScale);
    DrawFitted(batch, panel, x, row.y + 4.0f + kRewardLine * line, offer.reward, kGold, kSmallScale);
    const Box button = ButtonIn(panel, row, kOfferButtonTop);
    const bool enabled = !offer.flag && !full;
    DrawPanelButton(batch, button.x, button.y, button.w, button.h, offer.flag ? "Aceptada" : "Aceptar", enabled,
                    button.Holds(mouseX, mouseY));
}

// In an accepted entry, `flag` means it is fulfilled. The second line then swaps the progress
// detail for the reward, and the button claims instead of abandoning. The button is enabled in
// both states, which matches the click code.
void DrawAccepted(const BoardPanel& panel, UiBatch& batch, const Box& row, const BoardRow& entry, float mouseX,
                  float mouseY)
{
    const float line = PanelLineStep(batch);
    const float x = panel.left + kTextInset;
    batch.FillRect(row.x, row.y, row.w, row.h, entry.flag ? kDoneFill : kRowFill);
    batch.DrawRectOutline(row.x, row.y, row.w, row.h, 1.0f, entry.flag ? kAccentGreen : kPanelEdge);
    DrawFitted(batch, panel, x, row.y + 4.0f, entry.title, kPanelWhite, 1.0f);
    if (entry.flag)
        DrawFitted(batch, panel, x, row.y + 4.0f + line, "¡Cumplido! " + entry.reward, kAccentGreen, kSmallScale);
    else
        DrawFitted(batch, panel, x, row.y + 4.0f + line, entry.detail, kTextGrey, kSmallScale);
    const Box button = ButtonIn(panel, row, kAcceptedButtonTop);
    // The entry's own claim label counts only once it is fulfilled; an empty one falls back to
    // "Cobrar".
    const std::string label = !entry.flag ? "Abandonar" : entry.claimLabel.empty() ? "Cobrar" : entry.claimLabel;
    DrawPanelButton(batch, button.x, button.y, button.w, button.h, label, true, button.Holds(mouseX, mouseY),
                    entry.flag ? kGold : kAccentGreen);
}

}  // namespace

void DrawBountyBoard(const BoardPanel& panel, UiBatch& batch, float mouseX, float mouseY, const std::string& heading,
                     const std::vector<BoardRow>& offers, const std::vector<BoardRow>& accepted, std::uint32_t limit)
{
    const float x = panel.left;
    const float y = panel.top;
    if (panel.width > 0.0f && panel.height > 0.0f) batch.FillRect(x, y, panel.width, panel.height, kPanelFill);
    batch.DrawRectOutline(x, y, panel.width, panel.height, 1.0f, kPanelEdge);
    const std::string fitted = FitPanelText(batch, heading, panel.width - kHeadingRoom, 1.0f);
    batch.DrawTextShadowed(x + kInset, y + kHeadingTop, fitted.c_str(), kAccentGreen, 1.0f);
    for (std::int32_t tab = 0; tab < 2; ++tab) {
        const Box box = TabBox(panel, tab);
        DrawPanelTab(batch, box.x, box.y, box.w, box.h, tab == 0 ? "Cacerías" : "Encargos", panel.tab == tab,
                     box.Holds(mouseX, mouseY));
    }
    const bool village = VillageTab(panel);
    batch.DrawTextShadowed(x + kInset, y + kSectionTop, village ? "Encargos de la aldea" : "Cacerías", kPanelWhite,
                           1.0f);
    if (offers.empty())
        batch.DrawTextShadowed(x + kInset, y + kOfferNoticeTop,
                               village ? "Hoy no hay encargos en este tablón" : "No hay únicos que cazar por aquí",
                               kTextGrey, 1.0f);
    // A limit of 0 makes this true even with nothing accepted. ClickBountyBoard doesn't see the
    // limit, so its `canAccept` has to agree with this test for the buttons to behave as drawn.
    const bool full = accepted.size() >= limit;
    for (std::size_t i = 0; i < offers.size(); ++i)
        DrawOffer(panel, batch, OfferBox(panel, i), offers[i], full, mouseX, mouseY);

    // Moves the whole accepted section below the last offer. Three offers give 186: the last offer
    // ends at 70 + 2 * 62 + 58 = 252 and the heading starts at 82 + 186 = 268.
    const float shift = kOfferStep * static_cast<float>(offers.size());
    char counted[kHeadingChars];
    std::snprintf(counted, sizeof counted, village ? "Tus encargos (%u de %u)" : "Tus contratos (%u de %u)",
                  static_cast<unsigned>(accepted.size()), static_cast<unsigned>(limit));
    batch.DrawTextShadowed(x + kInset, y + kAcceptedHeadingTop + shift, counted, kPanelWhite, 1.0f);
    if (accepted.empty())
        batch.DrawTextShadowed(x + kInset, y + kAcceptedNoticeTop + shift,
                               village ? "Ninguno. Acepta un encargo de arriba" : "Ninguno. Acepta una cacería de arriba",
                               kTextGrey, 1.0f);
    for (std::size_t m = 0; m < accepted.size(); ++m)
        DrawAccepted(panel, batch, AcceptedBox(panel, offers.size(), m), accepted[m], mouseX, mouseY);
}

BoardAction ClickBountyBoard(BoardPanel& panel, float mouseX, float mouseY, const std::vector<BoardRow>& offers,
                             const std::vector<BoardRow>& accepted, bool canAccept)
{
    for (std::int32_t tab = 0; tab < 2; ++tab) {
        if (TabBox(panel, tab).Holds(mouseX, mouseY)) {
            panel.tab = tab;
            return {};
        }
    }
    // A false `canAccept` skips the offers altogether, but the accepted entries below stay
    // clickable, so a player at the limit can still claim or abandon.
    if (canAccept) {
        for (std::size_t i = 0; i < offers.size(); ++i) {
            // The index is the offer's place in the list passed in, so the caller must resolve it
            // before that list is rebuilt or reordered.
            if (!offers[i].flag && ButtonIn(panel, OfferBox(panel, i), kOfferButtonTop).Holds(mouseX, mouseY))
                return {BoardActionKind::kAccept, static_cast<std::uint32_t>(i)};
        }
    }
    for (std::size_t m = 0; m < accepted.size(); ++m) {
        // The same button carries both actions; the entry's flag decides which one is returned,
        // just as it decides the label.
        if (ButtonIn(panel, AcceptedBox(panel, offers.size(), m), kAcceptedButtonTop).Holds(mouseX, mouseY))
            return {accepted[m].flag ? BoardActionKind::kClaim : BoardActionKind::kAbandon,
                    static_cast<std::uint32_t>(m)};
    }
    // Reached by clicks on empty space, on row text and on disabled accept buttons.
    return {};
}

}  // namespace screens
