/*
 * Applies typed UTF-16 units to a UTF-8 string, one code point at a time: NextCodePoint decodes
 * and EditTypedText erases, stops or appends. No state is kept between calls, so both halves of a
 * surrogate pair must arrive in the same one.
 */
#include "session/view/panels/text_entry.h"

#include "core/text_encoding.h"

namespace {

constexpr char32_t kFirstPrintable = 32;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point starting at typed[i] and how many units it took; 0 for a lone surrogate.
char32_t NextCodePoint(std::u16string_view typed, std::size_t i, std::size_t& units)
{
    const char16_t unit = typed[i];
    units = 1;
    if (IsLowSurrogate(unit))
        return 0;
    if (!IsHighSurrogate(unit))
        return unit;
    // Only the high half is consumed, so the next unit is read on its own: D83D 0041 drops the
    // first and keeps "A".
    if (i + 1 >= typed.size() || !IsLowSurrogate(typed[i + 1]))
        return 0;
    units = 2;
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(typed[i + 1]) - 0xDC00);
}

}  // namespace

void RemoveLastUtf8Character(std::string& text)
{
    // Continuation bytes have the form 10xxxxxx. For "ñ" (C3 B1) the loop removes B1 and the step
    // after it removes C3.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

TypedKey EditTypedText(std::string& text, std::u16string_view typed, std::size_t maxBytes, bool returnIsEnter)
{
    std::size_t units = 1;
    for (std::size_t i = 0; i < typed.size(); i += units) {
        const char32_t codePoint = NextCodePoint(typed, i, units);
        if (codePoint == kTypedBackspace) {
            RemoveLastUtf8Character(text);
        } else if (returnIsEnter && (codePoint == kTypedReturn || codePoint == kTypedLineFeed)) {
            return TypedKey::kEnter;
        } else if (codePoint >= kFirstPrintable) {
            std::string character;
            AppendUtf8(character, codePoint);
            // A character that doesn't fit is skipped without ending the loop: at 23 of 24 bytes
            // "ñ" is left out, yet a following "a" still goes in.
            if (text.size() + character.size() <= maxBytes)
                text += character;
        }
    }
    return TypedKey::kNone;
}
