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

float Width(const UiBatch& batch, std::string_view text)
{
    const std::string piece(text);
    return batch.MeasureText(piece.c_str(), 1.0f);
}

// The longest start of `text` (no leading spaces) that fits: whole words when the first
// word fits, else whole characters, at least one.
std::size_t WrappedLineLength(const UiBatch& batch, std::string_view text, float maxWidth)
{
    std::size_t best = 0;
    std::size_t space = text.find(' ');
    for (;;) {
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (Width(batch, text.substr(0, end)) > maxWidth)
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
        if (Width(batch, text.substr(0, next)) > maxWidth)
            break;
        length = next;
    }
    return length;
}

}  // namespace

float UiBatch::DrawWrappedText(float x, float y, float maxWidth, const char* text, std::uint32_t color, float extraGap)
{
    if (text == nullptr || *text == '\0')
        return y;
    const std::string translated = TranslateString(text);
    // The lines are pieces of a translation: drawn as they are.
    const NoTranslationScope asTranslated;
    std::string_view rest = translated;
    for (;;) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        rest.remove_prefix(start);
        const std::size_t length = WrappedLineLength(*this, rest, maxWidth);
        const std::string line(rest.substr(0, length));
        DrawTextShadowed(x, y, line.c_str(), color, 1.0f);
        rest.remove_prefix(length);
        y += lineHeight + kWrappedLineGap + extraGap;
    }
    return y;
}
