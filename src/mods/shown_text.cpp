#include "mods/shown_text.h"

#include <algorithm>

#include "core/text_encoding.h"

namespace mods {

namespace {

constexpr std::string_view kCutMark = "…";
// A cut text is decoded from a few bytes past its limit, so the last whole character is kept.
constexpr std::size_t kLongestUtf8Sequence = 4;

bool IsControlUnit(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

bool IsValidUtf8(std::string_view text)
{
    // The decoder turns every broken sequence into U+FFFD, so only valid text comes back unchanged.
    return Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

std::string ShownText(std::string_view text, std::size_t maxBytes)
{
    const bool cut = text.size() > maxBytes;
    std::u16string units = Utf8ToUtf16(cut ? text.substr(0, maxBytes + kLongestUtf8Sequence) : text);
    for (char16_t& unit : units) {
        if (IsControlUnit(unit))
            unit = u' ';
    }
    std::string shown = Utf16ToUtf8(units);
    if (shown.size() <= maxBytes && !cut)
        return shown;
    const std::size_t room = maxBytes > kCutMark.size() ? maxBytes - kCutMark.size() : 0;
    std::size_t end = std::min(room, shown.size());
    while (end > 0 && end < shown.size() && IsUtf8Continuation(shown[end]))
        --end;
    shown.resize(end);
    shown.append(kCutMark);
    return shown;
}

}  // namespace mods
