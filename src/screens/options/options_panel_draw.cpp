/*
 * Paints the options list, its status line and its two buttons from an OptionsPanel that it only
 * reads. DrawOptionsPanel works out the layout anew on each call with ComputeOptionsLayout, the
 * same function the input code uses for its hit tests, so the drawn boxes and the clickable ones
 * coincide. The rows shown are a window into panel.rows that starts at panel.scroll. Fills are
 * issued before the outlines and texts that lie on them.
 */
#include "screens/options/options_panel.h"

#include <algorithm>
#include <cmath>

#include "render/menu_backdrop.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "screens/panel_look.h"

namespace screens {

namespace {

constexpr std::uint32_t kRowSelected = kButtonGreen;
constexpr std::uint32_t kRowIdle = kRowFill;
constexpr std::uint32_t kValueBox = PackRgba(8, 10, 14, 220);
constexpr std::uint32_t kRule = PackRgba(120, 136, 152, 120);
constexpr std::uint32_t kThumb = kPanelEdge;
constexpr std::uint32_t kWhite = kPanelWhite;
constexpr float kValueBoxWidth = 197.0f;
constexpr float kValueBoxHeight = 22.0f;
constexpr float kTitlePixelSize = 3.0f;
constexpr char kNoSaveNotice[] = "--no-save: los cambios valen sólo para esta sesión";

// Centres one line at scale 1, taking lineStep as the text's height: a 22 px box with a line step
// of 18 starts the text 2 px below its top. A text wider than the box sticks out equally on both
// sides, as nothing is shortened here.
void DrawCentred(UiBatch& batch, float x, float y, float w, float h, float lineStep, const char* text,
                 std::uint32_t color)
{
    const float textWidth = batch.MeasureText(text, 1.0f);
    batch.DrawTextShadowed(x + (w - textWidth) / 2.0f, y + (h - lineStep) / 2.0f, text, color, 1.0f);
}

// The index is not checked here; the loop in DrawOptionsPanel keeps it inside panel.rows.
void DrawOptionRow(const OptionsPanel& panel, UiBatch& batch, const OptionsLayout& layout, std::int32_t index,
                   float top, float lineStep)
{
    const OptionRow& row = panel.rows[static_cast<std::size_t>(index)];
    const float textY = top + (kOptionRowHeight - lineStep) / 2.0f;
    const float right = layout.listX + layout.listWidth;
    if (row.kind == kOptionHeader) {
        batch.DrawTextShadowed(layout.listX + 2.0f, textY + 2.0f, row.label, kOptionsGreen, 1.0f);
        const float ruleX = layout.listX + 2.0f + batch.MeasureText(row.label, 1.0f) + 12.0f;
        // A label that reaches the right edge leaves no room for the rule, and the width would
        // turn negative.
        if (ruleX < right)
            batch.FillRect(ruleX, top + 15.0f, right - ruleX, 1.0f, kRule);
        return;
    }
    const bool selected = index == panel.selection;
    batch.FillRect(layout.listX, top, layout.listWidth, kOptionRowHeight, selected ? kRowSelected : kRowIdle);
    if (selected)
        batch.DrawRectOutline(layout.listX, top, layout.listWidth, kOptionRowHeight, 1.0f, kOptionsGreen);
    batch.DrawTextShadowed(layout.listX + 10.0f, textY, row.label, kWhite, 1.0f);

    // The box begins where the clickable value area begins, 200 px before the row's right edge,
    // and at 197 px wide it stops 3 px short of that edge.
    const float boxX = right - 200.0f;
    const float boxY = top + 3.0f;
    batch.FillRect(boxX, boxY, kValueBoxWidth, kValueBoxHeight, kValueBox);
    std::string value;
    std::uint32_t color = kWhite;
    if (row.kind == kOptionKeyBinding) {
        // Only the selected row shows the prompt during a capture; the other bindings go on
        // showing their keys.
        if (panel.capturing && selected) {
            value = "Pulsa una tecla";
            color = kOptionsYellow;
        } else {
            value = OptionValueText(panel, row);
            if (panel.settings->keys[row.action] == 0)
                color = kKeyNoneGrey;
        }
    } else {
        value = OptionValueText(panel, row);
    }
    DrawCentred(batch, boxX, boxY, kValueBoxWidth, kValueBoxHeight, lineStep, value.c_str(), color);
    // Key rows get no arrows, because activating them starts a capture instead of stepping a
    // value.
    if (row.kind != kOptionKeyBinding) {
        const float arrowY = boxY + (kValueBoxHeight - lineStep) / 2.0f;
        batch.DrawTextShadowed(boxX + 8.0f, arrowY, "<", kOptionsGrey, 1.0f);
        // The right arrow's own width is subtracted so that it ends 11 px inside the box, whatever
        // the font.
        batch.DrawTextShadowed(boxX + kValueBoxWidth - 11.0f - batch.MeasureText(">", 1.0f), arrowY, ">",
                               kOptionsGrey, 1.0f);
    }
}

// The status line: the capture prompt, else the status, else the selection's help line.
void DrawStatusLine(const OptionsPanel& panel, UiBatch& batch, const OptionsLayout& layout)
{
    std::string text;
    std::uint32_t color = kOptionsGrey;
    if (panel.capturing) {
        text = KeyCapturePrompt(panel);
        color = kOptionsYellow;
    } else if (!panel.statusText.empty()) {
        text = panel.statusText;
        color = panel.statusColor;
    } else if (panel.selection == kSelectDefaultsButton) {
        text = "Vuelve a poner todas las teclas como al principio";
    } else if (panel.selection == kSelectBackButton) {
        text = "Esc también vuelve";
    } else if (panel.selection >= 0 && panel.selection < static_cast<std::int32_t>(panel.rows.size())) {
        text = OptionHelpLine(panel.rows[static_cast<std::size_t>(panel.selection)]);
    }
    // Stays empty when the selection is neither a button nor a row, or when the row has no help
    // line.
    if (text.empty())
        return;
    // The status has a single line, so a long text is cut to the list's width.
    const std::string fitted = FitPanelText(batch, text, layout.listWidth, 1.0f);
    batch.DrawTextShadowed(layout.listX, layout.statusY, fitted.c_str(), color, 1.0f);
}

}  // namespace

// An overload beside the one in panel_look.cpp: this one takes the line height and a selected
// state, that one enabled and hovered states.
void DrawPanelButton(UiBatch& batch, float lineHeight, float x, float y, float w, float h, std::string_view text,
                     bool selected)
{
    if (selected) {
        const float t = BackdropClock().elapsedSeconds;
        // The sine is mapped from -1..1 to 0..1 and then to an alpha of 36 to 62, so the glow
        // never vanishes. At t = 0 it is 0.5 * 26 + 36 = 49, and one pulse lasts 2π / 4, about 1.6
        // seconds.
        const int alpha = static_cast<int>(std::floor((0.5f * std::sin(4.0f * t) + 0.5f) * 26.0f + 36.0f));
        // The glow is 4 px larger on each side and goes down first, so the button's fill covers
        // its middle and the rim stands out.
        batch.FillRect(x - 4.0f, y - 4.0f, w + 8.0f, h + 8.0f, PackRgba(124, 255, 0, alpha));
    }
    batch.FillRect(x, y, w, h, selected ? PackRgba(36, 58, 44, 240) : PackRgba(18, 22, 28, 225));
    if (selected)
        batch.DrawRectOutline(x, y, w, h, 2.0f, kOptionsGreen);
    else
        batch.DrawRectOutline(x, y, w, h, 1.0f, kThumb);
    // A string_view need not end in a zero byte, so the label is copied before it is passed on as
    // a C string.
    const std::string label(text);
    DrawCentred(batch, x, y, w, h, lineHeight, label.c_str(), kWhite);
}

void DrawOptionsPanel(const OptionsPanel& panel, UiBatch& batch, const GlyphAtlas* bigFont, float width, float height)
{
    // The key rows and the no-save notice read the settings, so without them nothing is drawn.
    if (panel.settings == nullptr)
        return;
    const OptionsLayout layout = ComputeOptionsLayout(width, height);
    const float lineStep = PanelLineStep(batch);
    if (bigFont != nullptr)
        batch.DrawBigTitle(*bigFont, width, layout.titleY, "OPCIONES", kTitlePixelSize, nullptr);
    batch.DrawPanel(layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight);

    const auto rowCount = static_cast<std::int32_t>(panel.rows.size());
    // The height comes from k, the place on screen, and the content from scroll + k. With scroll
    // 5, ten visible rows and twelve in all, rows 5 to 11 are drawn and the last three places stay
    // empty.
    for (std::int32_t k = 0; k < layout.visibleRows && panel.scroll + k < rowCount; ++k)
        DrawOptionRow(panel, batch, layout, panel.scroll + k, layout.listY + kOptionRowPitch * static_cast<float>(k),
                      lineStep);
    // The thumb takes the same share of the track as the visible rows take of the list. With 40
    // rows and 10 visible it is a quarter of the track long, and at the last scroll, 30, it starts
    // at three quarters and ends exactly at the track's end.
    if (rowCount > layout.visibleRows) {
        const float track = layout.listHeight - 2.0f;
        batch.FillRect(layout.listX + layout.listWidth + 5.0f,
                       layout.listY + static_cast<float>(panel.scroll) * track / static_cast<float>(rowCount), 3.0f,
                       static_cast<float>(layout.visibleRows) * track / static_cast<float>(rowCount), kThumb);
    }
    DrawStatusLine(panel, batch, layout);
    DrawPanelButton(batch, lineStep, layout.defaultsX, layout.defaultsY, layout.defaultsWidth, layout.defaultsHeight,
                    "Teclas por defecto", panel.selection == kSelectDefaultsButton);
    DrawPanelButton(batch, lineStep, layout.backX, layout.backY, layout.backWidth, layout.backHeight, "Volver",
                    panel.selection == kSelectBackButton);
    // An empty settings path brings up the session-only notice, right-aligned just above the
    // panel.
    if (panel.settings->path.empty()) {
        const float noticeWidth = batch.MeasureText(kNoSaveNotice, 1.0f);
        batch.DrawTextShadowed(layout.panelX + layout.panelWidth - 16.0f - noticeWidth, layout.panelY - lineStep - 4.0f,
                               kNoSaveNotice, kOptionsYellow, 1.0f);
    }
}

}  // namespace screens
