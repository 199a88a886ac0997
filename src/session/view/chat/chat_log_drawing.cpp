/*
 * Draws the chat from the bottom up: the input box first when it is open, then the log from its
 * last entry backwards, each block's top edge setting where the next one ends. WrapChatText splits
 * a message to the width left beside the sender's name and hands words too wide for a line to
 * BreakWord. Text is measured at scale 1 through the same batch that draws it, so the wrapping
 * matches what appears on screen.
 */
#include "session/view/chat/chat_log_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/text_encoding.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "render/ui_batch.h"

namespace {

constexpr std::uint32_t kInputEdge = PackRgba(120, 120, 150, 220);
constexpr std::uint32_t kPlaceholderGrey = PackRgba(130, 136, 150, 255);
constexpr std::uint32_t kPlayerText = PackRgba(240, 239, 245, 255);
constexpr std::uint32_t kSystemText = PackRgba(180, 180, 195, 255);
constexpr std::uint32_t kWhite = PackRgba(255, 255, 255, 255);
constexpr int kInputBackgroundAlpha = 215;
constexpr int kLineBackgroundAlpha = 140;
constexpr double kCaretShownFraction = 0.55;
// The space after \xB7 also ends the hex escape; an E directly behind it would be read as a
// further digit.
constexpr std::string_view kPlaceholder = "Escribe un mensaje \xC2\xB7 Esc: cancelar";

std::uint32_t Background(int alpha) { return PackRgba(8, 8, 14, alpha); }

// Replaces the top byte, where the alpha lies. The alpha must stay within 0 to 255, since higher
// bits are shifted out: 256 would give 0.
std::uint32_t WithAlpha(std::uint32_t colour, int alpha)
{
    return (colour & 0x00FFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
}

float Width(const UiBatch& batch, const std::string& text) { return batch.MeasureText(text.c_str(), 1.0f); }

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the top two bits are
// enough to tell them.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The byte length of the first UTF-8 character of `text`.
std::size_t FirstCharacterBytes(std::string_view text)
{
    // Starts at 1, so the loops that cut text by this length move on even at a stray continuation
    // byte. The text must not be empty.
    std::size_t end = 1;
    while (end < text.size() && IsContinuationByte(text[end]))
        ++end;
    return end;
}

// Breaks a word wider than `maxWidth` into lines of whole characters, at least one each;
// the rest that fits is returned.
std::string BreakWord(const UiBatch& batch, std::string_view word, float maxWidth, std::vector<std::string>& lines)
{
    std::string rest(word);
    while (!rest.empty() && Width(batch, rest) > maxWidth) {
        // The first character is taken without measuring it, so the loop ends even when the width
        // is zero or negative.
        std::size_t fits = FirstCharacterBytes(rest);
        // If every character measured 10 and the limit were 35, a word of 8 would give two lines
        // of 3 and return the last 2.
        while (fits < rest.size()) {
            const std::size_t next = fits + FirstCharacterBytes(std::string_view(rest).substr(fits));
            if (Width(batch, rest.substr(0, next)) > maxWidth)
                break;
            fits = next;
        }
        lines.push_back(rest.substr(0, fits));
        rest.erase(0, fits);
    }
    return rest;
}

// The input text shorn of its first characters until it fits, so its end stays in view.
std::string ShownInput(const UiBatch& batch, std::string_view input, float maxWidth)
{
    std::string shown(input);
    while (!shown.empty() && Width(batch, shown) > maxWidth)
        shown.erase(0, FirstCharacterBytes(shown));
    return shown;
}

// The input box; returns its top.
float DrawInputLine(UiBatch& batch, const ChatDrawPlace& place, const std::string& placeholder, float step)
{
    const float height = step + 10.0f;
    const float top = place.bottom - height;
    const float width = place.width;
    if (width > 0.0f)
        batch.FillRect(place.x, top, width, height, Background(kInputBackgroundAlpha));
    batch.DrawRectOutline(place.x, top, width, height, 1.0f, kInputEdge);
    // This is also empty when not even one typed character fits; DrawChat then passes an empty
    // placeholder, so no hint shows over typed text.
    const std::string shown = ShownInput(batch, place.inputText, width - 24.0f);
    if (!shown.empty()) {
        batch.DrawTextShadowed(place.x + 6.0f, top + 5.0f, shown.c_str(), kWhite, 1.0f);
    } else {
        // Shrinks a long placeholder but never enlarges a short one: in a box 430 wide, a text of
        // 500 is drawn at 406 / 500 = 0.812. The inner maximum prevents a division by zero for an
        // empty text.
        const float scale = std::min(1.0f, (width - 24.0f) / std::max(1.0f, Width(batch, placeholder)));
        batch.DrawTextShadowed(place.x + 12.0f, top + 5.0f, placeholder.c_str(), kPlaceholderGrey, scale);
    }
    // The caret shows for the first 0.55 of each second of the clock, just past the end of the
    // visible text.
    if (std::fmod(place.clock, 1.0) < kCaretShownFraction)
        batch.FillRect(place.x + 7.0f + Width(batch, shown), top + 4.0f, 2.0f, step + 1.0f, kWhite);
    return top;
}

// One log line as a block above `bottom`; returns the block's top.
float DrawLogLine(UiBatch& batch, const ChatLogLine& line, const ChatDrawPlace& place, float fade, float bottom,
                  float step)
{
    const int textAlpha = static_cast<int>(fade * 255.0f);
    const std::string prefix = line.name.empty() ? std::string() : "<" + line.name + "> ";
    const float prefixWidth = Width(batch, prefix);
    const std::vector<std::string> rows = WrapChatText(batch, line.text, place.width - 12.0f - prefixWidth);
    // An empty message wraps to no rows but still takes the height of one, leaving room for the
    // name. Three rows with a step of 18 take 58.
    const float height = static_cast<float>(std::max<std::size_t>(1, rows.size())) * step + 4.0f;
    const float top = bottom - height;
    if (place.width > 0.0f)
        batch.FillRect(place.x, top, place.width, height, Background(static_cast<int>(fade * kLineBackgroundAlpha)));
    if (!prefix.empty())
        batch.DrawTextShadowed(place.x + 6.0f, top + 2.0f, prefix.c_str(), WithAlpha(line.colour, textAlpha), 1.0f);
    const std::uint32_t text = WithAlpha(line.name.empty() ? kSystemText : kPlayerText, textAlpha);
    // All rows start to the right of the name, so wrapped rows line up under the first one.
    const float left = place.x + 6.0f + prefixWidth;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const float y = top + 2.0f + static_cast<float>(k) * step;
        // The shadow keeps its strength while the text fades.
        batch.DrawText(left + 1.0f, y + 1.0f, rows[k].c_str(), kTextShadowColor, 1.0f);
        batch.DrawText(left, y, rows[k].c_str(), text, 1.0f);
    }
    return top;
}

}  // namespace

std::vector<std::string> WrapChatText(const UiBatch& batch, std::string_view text, float maxWidth)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    const NoTranslationScope asItStands;
    std::string current;
    std::size_t start = 0;
    // The end itself is a valid start: a text ending in a space has one last, empty word, which
    // keeps that space. Repeated spaces inside a line survive in the same way, while those at the
    // start of a line are dropped.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
        // With characters of 10 and a limit of 70, "uno dos tres" fills one line with "uno dos"
        // and starts the next with "tres".
        if (Width(batch, candidate) <= maxWidth) {
            current = std::move(candidate);
        } else {
            if (!current.empty())
                lines.push_back(std::move(current));
            // What is left of a broken word opens the current line, so the next word can still
            // join it. The assignment also gives the moved-from string a value again.
            current = BreakWord(batch, word, maxWidth, lines);
        }
        start = end + 1;
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

ChatDrawPlace SessionChatPlace(float uiWidth, float uiHeight)
{
    ChatDrawPlace place;
    place.x = 10.0f;
    place.bottom = uiHeight - 112.0f;
    // A width of 1000 gives 360; from about 1195 upwards the cap of 430 holds.
    place.width = std::min(430.0f, 0.36f * uiWidth);
    return place;
}

void DrawChat(const std::vector<ChatLogLine>& log, UiBatch& batch, const ChatDrawPlace& place)
{
    // The placeholder is the system's own text; everything else is drawn as it was typed.
    const std::string placeholder =
        place.inputOpen && place.inputText.empty() ? TranslateString(kPlaceholder) : std::string();
    // Stays alive to the end of the function, so it covers the measuring and drawing in the
    // helpers too.
    const NoTranslationScope asItStands;
    const float step = batch.LineAdvance(1.0f);
    float bottom = place.bottom;
    if (place.inputOpen)
        bottom = DrawInputLine(batch, place, placeholder, step) - 4.0f;
    const std::size_t most = place.inputOpen ? kChatLinesOpen : kChatLinesClosed;
    std::size_t drawn = 0;
    for (auto line = log.rbegin(); line != log.rend() && drawn < most; ++line, ++drawn) {
        // Stopping here instead of skipping relies on the log running from oldest to newest:
        // everything further back is at least as old.
        if (!place.inputOpen && line->age >= kChatGoneSeconds)
            break;
        // The seconds left serve directly as the fade: 0.25 left gives a text alpha of 63 and a
        // background alpha of 35. The fade may therefore start at most one second before
        // kChatGoneSeconds, or it would exceed 1 and overflow the alpha byte. While the input is
        // open, lines of any age are drawn at full strength.
        const float fade = !place.inputOpen && line->age > kChatFadeFromSeconds ? kChatGoneSeconds - line->age : 1.0f;
        bottom = DrawLogLine(batch, *line, place, fade, bottom, step);
    }
}
