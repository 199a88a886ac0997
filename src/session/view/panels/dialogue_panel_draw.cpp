/*
 * Draws one frame of the conversation box and writes back into the panel the rectangles that input
 * is tested against. DrawDialoguePanel derives one PanelMeasures from the interface height and
 * hands it to every part, so that they scale together. Its order matters: the box rectangle must
 * be set before the topic list is placed above it, and the text rectangle and page layout must be
 * ready before the counter and the words. The helpers use panel.book without a test and rely on
 * the one at the top of DrawDialoguePanel.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "session/view/panels/dialogue_panel.h"

// The conversation panel's drawing: the panel box, the round portrait with its name tag,
// the typed-out text, the buttons, the hint line and the topic list above the panel.

namespace screens {

namespace {

// The disc is a fan of this many triangles, 15 degrees each.
constexpr int kDiscSegments = 24;
constexpr std::uint32_t kAmber = PackRgba(222, 180, 72, 255);
constexpr std::uint32_t kPanelFill = PackRgba(20, 24, 32, 238);
constexpr std::uint32_t kDiscFill = PackRgba(38, 74, 52, 255);
constexpr std::uint32_t kTagFill = PackRgba(60, 40, 16, 240);
constexpr std::uint32_t kMutedText = PackRgba(160, 170, 182, 255);
constexpr std::uint32_t kWordColour = PackRgba(232, 236, 240, 255);
constexpr std::uint32_t kCapFill = PackRgba(30, 70, 34, 235);
constexpr std::uint32_t kGreen = PackRgba(96, 210, 96, 255);
constexpr std::uint32_t kCapText = PackRgba(230, 255, 230, 255);
constexpr std::uint32_t kFocusFill = PackRgba(36, 66, 40, 240);
constexpr std::uint32_t kButtonFill = PackRgba(34, 40, 52, 240);
constexpr std::uint32_t kButtonBorder = PackRgba(150, 120, 52, 255);
constexpr std::uint32_t kCrossColour = PackRgba(232, 84, 72, 255);
constexpr std::uint32_t kSelectedRowFill = PackRgba(36, 66, 40, 230);

// The measures every part of the panel is placed by, from the interface height.
struct PanelMeasures {
    // Factor applied to the fixed sizes; 1 at an interface height of 720.
    float s = 1.0f;
    // Height of a text line before scaling: code that uses it must still multiply by s, unlike the
    // measures below.
    float lineStep = 18.0f;
    float margin = 14.0f;  // M
    float corner = 12.0f;  // K
    // From the top of one line of page text to the next, already scaled and with a quarter added
    // as leading.
    float line = 22.5f;    // A
    float buttonHeight = 34.0f;
};

// The scale is held between 0.85 and 1.4: a height of 900 gives 1.25, 1080 would give 1.5 and is
// cut to 1.4, and 600 would give 0.83 and is raised to 0.85.
PanelMeasures MeasuresOf(const UiBatch& batch, float uiHeight)
{
    PanelMeasures m;
    m.s = std::clamp(uiHeight / 720.0f, 0.85f, 1.4f);
    m.lineStep = batch.lineHeight + 2.0f;
    m.margin = 14.0f * m.s;
    m.corner = 12.0f * m.s;
    m.line = m.lineStep * m.s * 1.25f;
    m.buttonHeight = 34.0f * m.s;
    return m;
}

// Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7. The top byte is dropped,
// so 0x80FF8000 becomes (255, 128, 0) at full alpha.
std::uint32_t OpaqueColour(std::uint32_t pixel)
{
    return PackRgba(static_cast<int>((pixel >> 16) & 0xFFu), static_cast<int>((pixel >> 8) & 0xFFu),
                    static_cast<int>(pixel & 0xFFu), 255);
}

// The first `count` code points of a UTF-8 text.
std::string FirstCodePoints(const std::string& text, std::size_t count)
{
    // Counts lead bytes and stops at the one after the last wanted, so a character is never cut in
    // half. For 4 of "Adiós" it stops at the "s" with end at 5, because "ó" takes two bytes. A
    // count of 0 gives an empty text, and one beyond the end gives the whole text.
    std::size_t end = 0;
    std::size_t seen = 0;
    while (end < text.size()) {
        const auto byte = static_cast<unsigned char>(text[end]);
        // Bytes 0x80 to 0xBF continue a character; any other byte starts one.
        if (byte < 0x80u || byte > 0xBFu) {
            if (seen == count) break;
            ++seen;
        }
        ++end;
    }
    return text.substr(0, end);
}

// A quad whose last two corners coincide, which leaves a triangle.
void DrawTriangle(UiBatch& batch, float x0, float y0, float x1, float y1, float x2, float y2, std::uint32_t colour)
{
    batch.AddFreeQuad(x0, y0, x1, y1, x2, y2, x2, y2, colour, colour, colour, colour);
}

// A box with its corners cut off at 45 degrees, c along each side. The fill is a full-height
// middle, two side strips and four corner triangles that meet without overlapping, since a
// translucent fill would show darker wherever two pieces covered the same spot.
void DrawChamferedBox(UiBatch& batch, float left, float top, float width, float height, float c, std::uint32_t fill,
                      std::uint32_t border)
{
    const float right = left + width;
    const float bottom = top + height;
    // The strips are left out when the cuts use up the whole side, which would give them a zero or
    // negative size.
    if (width - 2.0f * c > 0.0f) batch.FillRect(left + c, top, width - 2.0f * c, height, fill);
    if (height - 2.0f * c > 0.0f) {
        batch.FillRect(left, top + c, c, height - 2.0f * c, fill);
        batch.FillRect(right - c, top + c, c, height - 2.0f * c, fill);
    }
    DrawTriangle(batch, left, top + c, left + c, top, left + c, top + c, fill);
    DrawTriangle(batch, right - c, top, right, top + c, right - c, top + c, fill);
    DrawTriangle(batch, left, bottom - c, left + c, bottom - c, left + c, bottom, fill);
    DrawTriangle(batch, right - c, bottom - c, right, bottom - c, right - c, bottom, fill);
    const float edges[8][4] = {
        {left + c, top, right - c, top},           {right, top + c, right, bottom - c},
        {right - c, bottom, left + c, bottom},     {left, bottom - c, left, top + c},
        {left, top + c, left + c, top},            {right - c, top, right, top + c},
        {right, bottom - c, right - c, bottom},    {left + c, bottom, left, bottom - c},
    };
    for (const auto& edge : edges) batch.DrawLine(edge[0], edge[1], edge[2], edge[3], 2.0f, border, border);
}

// Draws the disc with its rim, then the portrait's pixels as small squares. cx and cy are the
// centre and size is the disc's diameter.
void DrawPortrait(const DialoguePanel& panel, UiBatch& batch, float cx, float cy, float size, float time,
                  const PanelMeasures& m)
{
    const float radius = size * 0.5f;
    for (int i = 0; i < kDiscSegments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kDiscSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kDiscSegments;
        const float x0 = cx + radius * std::cos(a0);
        const float y0 = cy + radius * std::sin(a0);
        const float x1 = cx + radius * std::cos(a1);
        const float y1 = cy + radius * std::sin(a1);
        DrawTriangle(batch, cx, cy, x0, y0, x1, y1, kDiscFill);
        batch.DrawLine(x0, y0, x1, y1, 2.0f * m.s, kAmber, kAmber);
    }
    const GuideBook& book = *panel.book;
    // A book without a portrait keeps the bare disc.
    if (!book.HasPortrait()) return;
    // The longer side of the picture takes 86% of the diameter and the cells stay square: 16 by 12
    // pixels in a size of 100 give cells of 5.375.
    const float cell = 0.86f * size / static_cast<float>(std::max(book.portraitWidth, book.portraitRows));
    const float left = cx - static_cast<float>(book.portraitWidth) * cell * 0.5f;
    // The sine makes the picture bob by 1.5 units at scale 1, once in about 2.9 seconds, while the
    // disc stays still.
    const float top = cy - static_cast<float>(book.portraitRows) * cell * 0.5f + 1.5f * m.s * std::sin(2.2f * time);
    for (std::uint32_t row = 0; row < book.portraitRows; ++row) {
        for (std::uint32_t column = 0; column < book.portraitWidth; ++column) {
            const std::uint32_t pixel = book.portraitPixels[row * book.portraitWidth + column];
            // Only a pixel that is 0 as a whole is see-through; the rest are drawn opaque,
            // whatever their alpha.
            if (pixel == 0) continue;
            // Half a unit of overlap hides the seams between neighbouring cells.
            batch.FillRect(left + static_cast<float>(column) * cell, top + static_cast<float>(row) * cell, cell + 0.5f,
                           cell + 0.5f, OpaqueColour(pixel));
        }
    }
}

void DrawNameTag(const DialoguePanel& panel, UiBatch& batch, float cx, float top, float tagHeight,
                 const PanelMeasures& m)
{
    const char* name = panel.book->name.c_str();
    // The 16 units are the 8 of padding on the left, where the text starts, and the same on the
    // right.
    const float width = batch.MeasureText(name, 0.9f * m.s) + 16.0f * m.s;
    const float left = cx - width * 0.5f;
    batch.FillRect(left, top, width, tagHeight, kTagFill);
    batch.DrawRectOutline(left, top, width, tagHeight, 2.0f * m.s, kAmber);
    batch.DrawTextShadowed(left + 8.0f * m.s, top + 4.0f * m.s, name, kAmber, 0.9f * m.s);
}

// The current screen page, typed out up to the integer part of `revealed`.
void DrawPageText(const DialoguePanel& panel, UiBatch& batch, const PanelMeasures& m)
{
    // There may be no page to show, for example when the layout has none.
    if (panel.page >= panel.pages.size()) return;
    const float spaceWidth = batch.MeasureText(" ", m.s);
    // The budget is what may still appear: a character of a word costs 1, the gap after a word 1,
    // and a key cap 1 in all. With 7 left, "Hola" takes 5, and of "mundo" only "mu" is drawn
    // before the budget reaches 0.
    auto budget = static_cast<std::int64_t>(panel.revealed);
    float lineTop = panel.textRect.y;
    for (const DialogueLine& line : panel.pages[panel.page]) {
        float x = panel.textRect.x;
        for (const TextRun& run : line) {
            if (budget <= 0) return;
            std::string text = run.text;
            // A leading space or separator is not drawn but turned into a step of one space, so
            // that a key cap's box starts at its label and not at the gap.
            if (!text.empty() && (text[0] == ' ' || text[0] == kKeyCapSeparator)) {
                text.erase(0, 1);
                x += spaceWidth;
            }
            if (run.keyCap) {
                // A key cap shows whole or not at all; its box is 7 units wider than the label on
                // each side.
                const float capWidth = batch.MeasureText(text.c_str(), 0.9f * m.s) + 14.0f * m.s;
                const float capHeight = m.lineStep * 0.9f * m.s + 6.0f * m.s;
                batch.FillRect(x, lineTop - 2.0f * m.s, capWidth, capHeight, kCapFill);
                batch.DrawRectOutline(x, lineTop - 2.0f * m.s, capWidth, capHeight, 2.0f * m.s, kGreen);
                batch.DrawTextShadowed(x + 7.0f * m.s, lineTop + m.s, text.c_str(), kCapText, 0.9f * m.s);
                budget -= 1;
            } else {
                const auto points = static_cast<std::int64_t>(CountCodePoints(text));
                const std::string shown =
                    budget >= points ? text : FirstCodePoints(text, static_cast<std::size_t>(budget));
                batch.DrawTextShadowed(x, lineTop, shown.c_str(), kWordColour, m.s);
                // Held at 0 because a partly shown word costs more than what is left.
                budget = std::max<std::int64_t>(0, budget - points - 1);
            }
            // Moves by the width of the whole run even when only part of it shows, so words do not
            // shift while they are typed.
            x += run.width;
        }
        if (budget <= 0) return;
        lineTop += m.line;
    }
}

// Draws one button and stores its rectangle under index, the same index that panel.focus is
// compared with. A negative arrow stands left of the label, a positive one right of it, and 0
// means none; the cross goes on the right.
void DrawDialogueButton(DialoguePanel& panel, UiBatch& batch, std::int32_t index, float left, float top, float width,
                        const char* label, int arrow, bool cross, const PanelMeasures& m)
{
    panel.buttonRects[index] = {left, top, width, m.buttonHeight};
    const bool focused = panel.focus == index;
    DrawChamferedBox(batch, left, top, width, m.buttonHeight, 6.0f * m.s, focused ? kFocusFill : kButtonFill,
                     focused ? kGreen : kButtonBorder);
    const std::string text = TranslateString(label);
    const float symbol = 12.0f * m.s;
    const float labelWidth = batch.MeasureText(text.c_str(), 0.95f * m.s);
    const bool withSymbol = arrow != 0 || cross;
    // Label, gap and symbol are centred as one group. At scale 1, a label of 60 in a button of 200
    // with an arrow makes a group of 80, which starts 60 from the left edge.
    const float group = labelWidth + (withSymbol ? symbol + 8.0f * m.s : 0.0f);
    float x = left + (width - group) * 0.5f;
    const float middle = top + m.buttonHeight * 0.5f;
    const float textTop = middle - m.lineStep * 0.95f * m.s * 0.5f;
    // The at parameter is the symbol's left edge for both directions; the direction only decides
    // which side the tip is on.
    const auto drawArrow = [&](float at, int direction) {
        const float half = 0.6f * symbol;
        if (direction < 0)
            DrawTriangle(batch, at, middle, at + symbol, middle - half, at + symbol, middle + half, kAmber);
        else
            DrawTriangle(batch, at + symbol, middle, at, middle - half, at, middle + half, kAmber);
    };
    if (arrow < 0) {
        drawArrow(x, -1);
        x += symbol + 8.0f * m.s;
    }
    batch.DrawTextShadowed(x, textTop, text.c_str(), kWordColour, 0.95f * m.s);
    x += labelWidth + 8.0f * m.s;
    if (arrow > 0) drawArrow(x, 1);
    if (cross) {
        const float thick = 0.18f * symbol;
        batch.DrawLine(x, middle - symbol * 0.5f, x + symbol, middle + symbol * 0.5f, thick, kCrossColour, kCrossColour);
        batch.DrawLine(x, middle + symbol * 0.5f, x + symbol, middle - symbol * 0.5f, thick, kCrossColour, kCrossColour);
    }
}

// Marks a row at its right end: a tick of two strokes for a topic already read, else the word for
// new. Both are placed back from the right edge, so the translated word may have any length.
void DrawTopicMarker(const DialoguePanel& panel, UiBatch& batch, const GuideTopic& topic, float right, float rowTop,
                     float rowHeight, const PanelMeasures& m)
{
    if (IsTopicRead(panel, topic)) {
        const float e = 0.42f * rowHeight;
        const float left = right - e - 4.0f * m.s;
        const float top = rowTop + (rowHeight - e) * 0.5f;
        batch.DrawLine(left, top + 0.55f * e, left + 0.38f * e, top + 0.9f * e, 0.16f * e, kGreen, kGreen);
        batch.DrawLine(left + 0.38f * e, top + 0.9f * e, left + e, top + 0.1f * e, 0.16f * e, kGreen, kGreen);
        return;
    }
    const std::string label = TranslateString("nuevo");
    const float width = batch.MeasureText(label.c_str(), 0.75f * m.s);
    const float top = rowTop + (rowHeight - m.lineStep * 0.75f * m.s) * 0.5f;
    batch.DrawTextShadowed(right - 4.0f * m.s - width, top, label.c_str(), kAmber, 0.75f * m.s);
}

// Draws the list above the panel, flush with its right edge, and records a rectangle for each row.
// It uses panelRect of this frame and expects the caller to have emptied rowRects and listRect.
void DrawTopicList(DialoguePanel& panel, UiBatch& batch, float uiWidth, const PanelMeasures& m)
{
    const std::vector<std::uint32_t> visible = VisibleDialogueTopics(*panel.book);
    // With nothing to choose from, the emptied rectangles stay as they are, so no row can be hit.
    if (panel.reading || visible.empty()) return;
    const DialogueRect& box = panel.panelRect;
    const float rowHeight = 30.0f * m.s;
    const float width = std::min(0.42f * uiWidth, 430.0f * m.s);
    const float left = box.x + box.width - width;
    // Rows, a corner's padding above and below, and 1.3 lines for the heading. Five topics at
    // scale 1 with a line of 22.5 give 150 + 24 + 29.25 = 203.25.
    const float height = static_cast<float>(visible.size()) * rowHeight + 2.0f * m.corner + 1.3f * m.line;
    // Sits 8 units above the panel, but a long list starts no higher than 14 units from the
    // screen's top.
    const float top = std::max(box.y - height - 8.0f * m.s, 14.0f * m.s);
    panel.listRect = {left, top, width, height};
    DrawChamferedBox(batch, left, top, width, height, 10.0f * m.s, kPanelFill, kAmber);
    batch.DrawTextShadowed(left + m.corner, top + m.corner, TranslateString("¿Qué quieres saber?").c_str(), kAmber, m.s);
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const DialogueRect row{left + 0.6f * m.corner, top + m.corner + 1.3f * m.line + rowHeight * static_cast<float>(i),
                               width - 1.2f * m.corner, rowHeight};
        // Pushed in the order of the visible topics, so a row's index is its place in that list.
        panel.rowRects.push_back(row);
        // The selection counts visible rows, not topics of the book.
        if (i == panel.selection) {
            batch.FillRect(row.x, row.y, row.width, row.height, kSelectedRowFill);
            batch.DrawRectOutline(row.x, row.y, row.width, row.height, 2.0f * m.s, kGreen);
        }
        const float textTop = row.y + (rowHeight - 0.95f * m.s * m.lineStep) * 0.5f;
        char number[16];
        std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(i + 1));
        batch.DrawTextShadowed(row.x + 8.0f * m.s, textTop, number, kMutedText, 0.85f * m.s);
        // Goes from the row to the topic: if topics 0, 2 and 5 are visible, the third row is
        // numbered 3 and shows topics[5].
        const GuideTopic& topic = panel.book->topics[visible[i]];
        batch.DrawTextShadowed(row.x + 34.0f * m.s, textTop, topic.title.c_str(), kWordColour, 0.95f * m.s);
        DrawTopicMarker(panel, batch, topic, row.x + row.width - 4.0f * m.s, row.y, rowHeight, m);
    }
}

}  // namespace

void DrawDialoguePanel(DialoguePanel& panel, UiBatch& batch, float uiWidth, float uiHeight, float time,
                       const PlaceholderResolver& resolvePlaceholder)
{
    // Returns before touching the rectangles, so a closed panel keeps those of its last drawing.
    if (!panel.open || panel.book == nullptr) return;
    const PanelMeasures m = MeasuresOf(batch, uiHeight);
    const float K = m.corner;
    const float W = std::min(1180.0f * m.s, uiWidth - 2.0f * m.margin);
    // Room for 5.5 lines, the buttons and the padding, but at most 36% of the height. With a line
    // step of 18, a height of 720 gives 193.75, under the limit of 259.2; a height of 360 asks for
    // about 165 and is cut to 129.6.
    const float H = std::min(3.0f * K + 5.5f * m.line + 34.0f * m.s, 0.36f * uiHeight);
    const float x = (uiWidth - W) * 0.5f;
    const float y = uiHeight - H - m.margin;
    panel.panelRect = {x, y, W, H};
    DrawChamferedBox(batch, x, y, W, H, K, kPanelFill, kAmber);

    const float tagHeight = m.lineStep * 0.9f * m.s + 8.0f * m.s;
    // The portrait gets what the name tag below it leaves of the height, up to 16% of the panel's
    // width.
    const float P = std::min(0.16f * W, H - 2.0f * K - tagHeight - 6.0f * m.s);
    const float cx = x + 1.4f * K + P * 0.5f;
    DrawPortrait(panel, batch, cx, y + K + P * 0.5f, P, time, m);
    DrawNameTag(panel, batch, cx, y + K + P + 6.0f * m.s, tagHeight, m);

    // L and S are the left edge and width of the column that the title, text and buttons share; Y
    // moves down past the title when there is one.
    const float L = x + 1.4f * K + P + 2.0f * K;
    const float S = x + W - 1.4f * K - L;
    float Y = y + K;
    if (panel.reading) {
        batch.DrawTextShadowed(L, Y, panel.book->topics[panel.topic].title.c_str(), kAmber, 1.05f * m.s);
        Y += 1.15f * m.line;
    }
    const float B = y + H - K - m.buttonHeight;
    // In a low panel the text keeps at least one line of height.
    panel.textRect = {L, Y, S, std::max(B - 0.6f * K - Y, m.line)};
    // Has to use the width and scale that DrawPageText draws with, and has to come before the
    // counter, which shows the number of pages it lays out.
    LayoutDialogueText(panel, batch, S, m.s, resolvePlaceholder);

    if (panel.reading) {
        char counter[32];
        std::snprintf(counter, sizeof counter, "%u / %u", panel.page + 1, static_cast<unsigned>(panel.pages.size()));
        const float width = batch.MeasureText(counter, 0.85f * m.s);
        batch.DrawTextShadowed(L + S - width, y + K, counter, kMutedText, 0.85f * m.s);
    }
    DrawPageText(panel, batch, m);
    // The mark for going on blinks, on for the first 0.6 of each second, and waits until the page
    // is typed out.
    if (panel.reading && !IsPageRevealing(panel) && time - std::floor(time) < 0.6f) {
        const float R = panel.textRect.x + panel.textRect.width - 14.0f * m.s;
        const float tip = B - 0.9f * K;
        DrawTriangle(batch, R, tip, R + 12.0f * m.s, tip, R + 6.0f * m.s, tip + 8.0f * m.s, kAmber);
    }

    // Emptied first, because the list view sets only the goodbye button: the other three would
    // otherwise keep their places from the reading view and could still be hit.
    panel.buttonRects = {};
    if (panel.reading) {
        // Four buttons and three gaps of 10 fill the column exactly.
        const float width = (S - 30.0f * m.s) / 4.0f;
        const float step = width + 10.0f * m.s;
        DrawDialogueButton(panel, batch, kDialogueBack, L, B, width, "Atrás", -1, false, m);
        DrawDialogueButton(panel, batch, kDialogueTopics, L + step, B, width, "Temas", 0, false, m);
        DrawDialogueButton(panel, batch, kDialogueNext, L + 2.0f * step, B, width, "Siguiente", 1, false, m);
        DrawDialogueButton(panel, batch, kDialogueGoodbye, L + 3.0f * step, B, width, "Adiós", 0, true, m);
    } else {
        DrawDialogueButton(panel, batch, kDialogueGoodbye, L, B, S, "Adiós", 0, false, m);
    }
    const std::string hint = TranslateString(panel.reading ? "E o Intro: siguiente · Q: atrás · T: temas · Esc: adiós"
                                                           : "Flechas o 1-9: elegir · Intro: ver · Esc: adiós");
    const float hintWidth = batch.MeasureText(hint.c_str(), 0.7f * m.s);
    // Under the buttons' row, in the panel's bottom margin, so it never runs over a button.
    batch.DrawTextShadowed(x + W - K - hintWidth, B + m.buttonHeight + m.s, hint.c_str(), kMutedText, 0.7f * m.s);

    // DrawTopicList appends its rows and may return early, so without this the rows would pile up
    // frame after frame and stay hittable while reading.
    panel.rowRects.clear();
    panel.listRect = {};
    DrawTopicList(panel, batch, uiWidth, m);
}

}  // namespace screens
