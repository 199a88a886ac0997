#include <string>
#include <string_view>

#include "core/translation.h"
#include "render/ui_batch.h"

namespace {

constexpr float kWrappedLineGap = 2.0f;

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

// The bytes of the first whole UTF-8 character of a non-empty text.
std::size_t FirstCharacterLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && IsUtf8Continuation(text[length]))
        ++length;
    return length;
}

float Width(const UiBatch& batch, std::string_view text, float scale)
{
    const std::string piece(text);
    return batch.MeasureText(piece.c_str(), scale);
}

// The longest start of `text` (no leading spaces) that fits: whole words when the first
// word fits, else whole characters, at least one.
std::size_t WrappedLineLength(const UiBatch& batch, std::string_view text, float maxWidth, float scale)
{
    std::size_t best = 0;
    std::size_t space = text.find(' ');
    for (;;) {
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (Width(batch, text.substr(0, end), scale) > maxWidth)
            break;
        best = end;
        if (space == std::string_view::npos)
            break;
        space = text.find(' ', space + 1);
    }
    if (best > 0)
        return best;
    std::size_t length = FirstCharacterLength(text);
    while (length < text.size()) {
        const std::size_t next = length + FirstCharacterLength(text.substr(length));
        if (Width(batch, text.substr(0, next), scale) > maxWidth)
            break;
        length = next;
    }
    return length;
}

// Calls `line` with each wrapped line of the translated text, in order.
template <typename LineFunction>
void ForEachWrappedLine(const UiBatch& batch, const char* text, float maxWidth, float scale, LineFunction line)
{
    if (text == nullptr || *text == '\0')
        return;
    const std::string translated = TranslateString(text);
    // The lines are pieces of a translation: measured and drawn as they are.
    const NoTranslationScope asTranslated;
    std::string_view rest = translated;
    for (;;) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        rest.remove_prefix(start);
        const std::size_t length = WrappedLineLength(batch, rest, maxWidth, scale);
        line(std::string(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
}

}  // namespace

float UiBatch::DrawWrappedText(float x, float y, float maxWidth, const char* text, std::uint32_t color, float extraGap,
                               float scale)
{
    ForEachWrappedLine(*this, text, maxWidth, scale, [&](const std::string& line) {
        DrawTextShadowed(x, y, line.c_str(), color, scale);
        y += (lineHeight + kWrappedLineGap + extraGap) * scale;
    });
    return y;
}

float UiBatch::WrappedTextHeight(float maxWidth, const char* text, float extraGap, float scale) const
{
    float height = 0.0f;
    ForEachWrappedLine(*this, text, maxWidth, scale,
                       [&](const std::string&) { height += (lineHeight + kWrappedLineGap + extraGap) * scale; });
    return height;
}
