/*
 * Draws the shared frames, tabs and buttons, and shortens or wraps texts by their measured width.
 * Both text functions translate the whole text first and then measure its pieces with translation
 * switched off, so that a fragment is measured as written and not looked up as a text of its own.
 */
#include "screens/panel_look.h"

#include "core/text_encoding.h"
#include "core/translation.h"
#include "render/ui_batch.h"

namespace screens {

namespace {

// The width of a text that is already translated, measured as it stands.
float MeasureAsItStands(const UiBatch& batch, const std::string& text, float scale)
{
    // The scope object needs a name: an unnamed temporary would end before the text is measured.
    const NoTranslationScope asItStands;
    return batch.MeasureText(text.c_str(), scale);
}

void DrawCentredLabel(UiBatch& batch, float x, float y, float width, float height, std::string_view label,
                      std::uint32_t color)
{
    const std::string text(label);
    const float textWidth = batch.MeasureText(text.c_str(), 1.0f);
    batch.DrawTextShadowed(x + (width - textWidth) * 0.5f, y + (height - PanelLineStep(batch)) * 0.5f, text.c_str(),
                           color, 1.0f);
}

}  // namespace

float PanelLineStep(const UiBatch& batch)
{
    return batch.LineAdvance(1.0f);
}

std::string FitPanelText(const UiBatch& batch, std::string_view text, float maxWidth, float scale,
                         std::string_view ellipsis)
{
    const std::string translated = TranslateString(text);
    if (MeasureAsItStands(batch, translated, scale) <= maxWidth)
        return translated;
    std::string head = translated;
    // Each round takes one more character off the end and measures again with the ellipsis, so the
    // first candidate that fits is the longest. "Volver" is tried as "Volve..", then "Volv..", and
    // so on.
    while (!head.empty()) {
        DropLastUtf8Character(head);
        std::string candidate = head;
        candidate += ellipsis;
        if (MeasureAsItStands(batch, candidate, scale) <= maxWidth)
            return candidate;
    }
    // Reached when not even the ellipsis fits, or the translated text was empty; it may be wider
    // than maxWidth.
    return std::string(ellipsis);
}

std::vector<std::string> WrapPanelText(const UiBatch& batch, std::string_view text, float maxWidth, float scale)
{
    const std::string translated = TranslateString(text);
    std::vector<std::string> lines;
    std::string line;
    // Tells the first word apart from an empty line, so a leading space in the text is kept: " ab"
    // stays " ab".
    bool firstWord = true;
    std::size_t start = 0;
    // The comparison includes the end, so a text that ends in a space yields one last empty word
    // and keeps that space. An empty text goes round once, leaves the line empty and returns no
    // lines.
    while (start <= translated.size()) {
        std::size_t end = translated.find(' ', start);
        if (end == std::string::npos)
            end = translated.size();
        const std::string_view word(translated.data() + start, end - start);
        if (firstWord) {
            line.assign(word);
            firstWord = false;
        } else {
            std::string candidate = line;
            candidate += ' ';
            candidate += word;
            // The line is closed only when the next word would overflow it: "uno dos tres" with
            // room for "uno dos" gives that line and then "tres". The check for an empty line
            // keeps a blank one from being stored ahead of a word that is too wide.
            if (!line.empty() && MeasureAsItStands(batch, candidate, scale) > maxWidth) {
                lines.push_back(std::move(line));
                line.assign(word);
            } else {
                line = std::move(candidate);
            }
        }
        start = end + 1;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

void DrawPanelFrame(UiBatch& batch, float x, float y, float width, float height)
{
    batch.FillRect(x, y, width, height, kPanelFill);
    batch.DrawRectOutline(x, y, width, height, 1.0f, kPanelEdge);
}

void DrawPanelTab(UiBatch& batch, float x, float y, float width, float height, std::string_view label, bool selected,
                  bool hovered)
{
    // Being selected outranks being hovered, so the mouse does not change the fill of the current
    // tab.
    const std::uint32_t fill = selected ? kButtonGreen : (hovered ? kTabHover : kRowFill);
    batch.FillRect(x, y, width, height, fill);
    if (selected)
        batch.DrawRectOutline(x, y, width, height, 2.0f, kAccentGreen);
    else
        batch.DrawRectOutline(x, y, width, height, 1.0f, kPanelEdge);
    DrawCentredLabel(batch, x, y, width, height, label, selected ? kPanelWhite : kTextGrey);
}

void DrawPanelButton(UiBatch& batch, float x, float y, float width, float height, std::string_view label,
                     bool enabled, bool hovered, std::uint32_t outline)
{
    // A disabled button ignores both the hover state and the caller's outline colour.
    if (!enabled) {
        batch.FillRect(x, y, width, height, kRowFill);
        batch.DrawRectOutline(x, y, width, height, 1.0f, kPanelEdge);
        DrawCentredLabel(batch, x, y, width, height, label, kDimGrey);
        return;
    }
    batch.FillRect(x, y, width, height, hovered ? kButtonHover : kButtonGreen);
    batch.DrawRectOutline(x, y, width, height, hovered ? 2.0f : 1.0f, outline);
    DrawCentredLabel(batch, x, y, width, height, label, kPanelWhite);
}

}  // namespace screens
