/*
 * Converts text between UTF-8 and UTF-16 and repairs broken UTF-8. ValidUtf8 and Utf8ToUtf16 walk
 * their input through DecodeUtf8, which gives a code point and the number of bytes to step over;
 * that step is at least one, so both loops end on any input. Output is built one code point at a
 * time by AppendUtf8 and AppendUtf16. No state is kept between calls, so a character cut in two by
 * a caller decodes as broken on both sides of the cut.
 */
#include "core/text_encoding.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// From U+10000 on, the 20 bits left after the subtraction are split ten and ten over two units.
// U+1F600 leaves 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// One UTF-8 sequence starting at `text[i]`: its code point and length. A bad
// sequence gives U+FFFD for its longest valid beginning (at least one byte),
// so decoding resumes at the first byte that broke it.
char32_t DecodeUtf8(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // Set before the first return, so an unusable lead byte is stepped over like an ASCII one.
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t needed = 0;
    char32_t cp = 0;
    unsigned char low = 0x80;   // allowed range of the second byte, which rules out
    unsigned char high = 0xBF;  // overlong forms, surrogates and values above U+10FFFF
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they end in the last branch
    // together with stray continuation bytes and 0xF5 and above.
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        cp = lead & 0x0F;
        // E0 80 80 would spell U+0000 in three bytes; from A0 on, the smallest result is U+0800.
        // Likewise ED A0 would begin the surrogates at U+D800.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return kReplacementCharacter;
    }
    for (std::size_t k = 1; k <= needed; ++k) {
        if (i + k >= text.size())
            return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text[i + k]);
        const unsigned char min = (k == 1) ? low : 0x80;
        const unsigned char max = (k == 1) ? high : 0xBF;
        if (byte < min || byte > max)
            return kReplacementCharacter;
        cp = (cp << 6) | (byte & 0x3F);
        // Grows only once a byte is accepted, so an early return leaves the length of the valid
        // beginning: E2 82 41 gives U+FFFD with length 2, and the 'A' is decoded next.
        length = k + 1;
    }
    return cp;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void DropLastUtf8Character(std::string& text)
{
    // Continuation bytes have 10 as their top bits. For "é" (C3 A9) this loop removes A9 and the
    // step below removes C3. A text of nothing but continuation bytes is emptied here, hence the
    // second test before pop_back.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0u) == 0x80u)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string ValidUtf8(std::string_view text)
{
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        const std::string_view sequence = text.substr(i, 3);
        // A U+FFFD already present in the text decodes to the same value as a failure; its three
        // bytes tell the two apart.
        if (DecodeUtf8(text, i, length) != kReplacementCharacter || sequence == kEncodedReplacement)
            out.append(text.substr(i, length));
        else
            AppendUtf8(out, kReplacementCharacter);
        i += length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end falls to the branch below. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Steps over the low half, which would otherwise be read again as a lone surrogate.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any input: one to three bytes become one unit and four bytes become two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        const char32_t cp = DecodeUtf8(text, i, length);
        AppendUtf16(out, cp);
        i += length;
    }
    return out;
}
