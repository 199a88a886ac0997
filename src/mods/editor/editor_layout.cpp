/*
 * Works out from the window size where the editor's parts go, then draws one frame from the
 * editor's state. The two steps share nothing but the EditorLayout, so the drawing needs one
 * computed for the view on screen. Drawing runs from top to bottom, except that the status line
 * comes last because its position depends on the footer.
 */
#include "mods/editor/editor_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mods/check/check_findings.h"
#include "mods/screen/status_notice.h"
#include "render/menu_chrome.h"
#include "render/menu_list.h"
#include "render/text_field.h"
#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr float kListSideMargin = 48.0f;
constexpr float kListMaxWidth = 720.0f;
constexpr float kTitleTopShare = 0.05f;
constexpr float kTitleMinTop = 20.0f;
constexpr float kListTopBelowTitle = 103.5f;
constexpr float kPromptFieldRoom = 74.0f;  // the text field above the prompt's list
constexpr float kFooterExtra = 32.0f;      // the footer bar is a line height and this high
constexpr float kListBottomGap = 30.0f;
constexpr float kLastRowSlack = 10.0f;  // the gap under the last row may leave the screen
constexpr std::uint32_t kMinVisibleRows = 2;
constexpr float kTitleScale = 3.5f;
constexpr float kHeadingSideMargin = 32.0f;
constexpr float kPanelPadding = 14.0f;
constexpr std::size_t kTitleMaxBytes = 28;

// The field starts kPromptFieldRoom above the list, which is just where the list would begin in a
// view without a prompt. A layout computed for another view has no such gap, and the field would
// land on the heading.
void DrawPromptField(const EditorState& editor, UiBatch& batch, const EditorLayout& layout, float uiWidth,
                     double caretSeconds)
{
    const std::string placeholder = editor.prompt.numeric ? mods::PickText("un número", "a number")
                                                          : mods::PickText("escribe aquí", "type here");
    DrawTextField(editor.promptField, batch, (uiWidth - layout.listWidth) * 0.5f, layout.listTop - kPromptFieldRoom,
                  layout.listWidth, editor.prompt.title.c_str(), placeholder.c_str(), true, caretSeconds);
}

// Sizes the panel by the rows really shown, so a short list gets a short panel.
void DrawListPanel(const MenuList& menu, UiBatch& batch, const EditorLayout& layout, float uiWidth)
{
    const std::size_t rows = std::min<std::size_t>(layout.visibleRows, menu.entries.size());
    // The last row has no gap below it, so one pitch-minus-height is taken off: three rows take
    // three heights and two gaps, plus the padding above and below. An empty list keeps just the
    // padding.
    const float height = rows > 0 ? static_cast<float>(rows) * kMenuRowPitch - (kMenuRowPitch - kMenuRowHeight) +
                                        2.0f * kPanelPadding
                                  : 2.0f * kPanelPadding;
    batch.DrawPanel((uiWidth - layout.listWidth) * 0.5f - kPanelPadding, layout.listTop - kPanelPadding,
                    layout.listWidth + 2.0f * kPanelPadding, height);
}

}  // namespace

EditorLayout ComputeEditorLayout(View view, float uiWidth, float uiHeight, float lineHeight)
{
    EditorLayout layout;
    layout.listWidth = std::min(uiWidth - kListSideMargin, kListMaxWidth);
    layout.centreX = uiWidth * 0.5f;
    // The share rules from a height of 400 units up; at 300 it would give 15, so the minimum of 20
    // is used.
    layout.titleTop = std::max(kTitleTopShare * uiHeight, kTitleMinTop);
    layout.listTop = lineHeight + kListTopBelowTitle + layout.titleTop;
    if (view == View::TextPrompt)
        layout.listTop += kPromptFieldRoom;
    // With a height of 720 and a line height of 20, listTop is 159.5 and the room is 720 - 52 - 30
    // - 159.5 + 10 = 488.5; the prompt's field leaves 414.5.
    const float room = uiHeight - (lineHeight + kFooterExtra) - kListBottomGap - layout.listTop + kLastRowSlack;
    const float rows = std::floor(room / kMenuRowPitch);
    // The comparison is made on floats before the cast, since a tiny window makes the room
    // negative and converting a negative float to an unsigned integer is undefined.
    layout.visibleRows = rows > static_cast<float>(kMinVisibleRows) ? static_cast<std::uint32_t>(rows) : kMinVisibleRows;
    return layout;
}

void DrawModEditor(const EditorState& editor, UiBatch& batch, const GlyphAtlas& atlas, const EditorLayout& layout,
                   float uiWidth, float uiHeight, double caretSeconds)
{
    const std::string title =
        editor.isNewPack ? mods::PickText("Mod nuevo", "New mod") : ShortenUtf8(editor.pack.name, kTitleMaxBytes);
    const std::string heading = FitTextToWidth(batch, editor.heading.c_str(), uiWidth - kHeadingSideMargin, 1.0f);
    batch.DrawBigTitle(atlas, uiWidth, layout.titleTop, title.c_str(), kTitleScale, heading.c_str());
    if (editor.nav.view == View::TextPrompt)
        DrawPromptField(editor, batch, layout, uiWidth, caretSeconds);
    DrawListPanel(editor.nav.menu, batch, layout, uiWidth);
    DrawMenuList(editor.nav.menu, batch, true);

    const std::string footer = editor.nav.view == View::TextPrompt
                                   ? mods::PickText("Intro: aceptar   Esc: cancelar", "Enter: OK   Esc: cancel")
                                   : mods::PickText("Intro: elegir   Esc: volver", "Enter: choose   Esc: back");
    // The bar returns its top edge, which the status notice needs, so the footer is drawn first.
    const float footerTop = batch.DrawFooterBar(uiWidth, uiHeight, footer.c_str());
    if (editor.status.secondsLeft > 0.0f && !editor.status.text.empty())
        DrawStatusNotice(batch, editor.status.text, editor.status.colour, uiWidth, footerTop);
}

}  // namespace screens
