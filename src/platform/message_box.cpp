/*
 * Shows a message in SDL's simple box, or writes it to standard error when dialogs are silenced,
 * no display is set or the box fails. Text for the box is first split into checked UTF-8
 * characters by BoxCharacters and then wrapped into lines by MessageBoxText. Standard error gets
 * the caller's text unchanged.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

// SDL's X11 box draws with the X server's core fonts, which often cover Latin-1
// only: these marks would show as broken glyphs, so they are written plainly.
struct PlainForm {
    char32_t codePoint;
    const char* plain;
};
constexpr PlainForm kPlainForms[] = {
    {U'\u2026', "..."}, {U'\u2018', "'"}, {U'\u2019', "'"}, {U'\u201C', "\""},
    {U'\u201D', "\""}, {U'\u2013', "-"}, {U'\u2014', "-"},
};

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// The length of the well-formed UTF-8 sequence at `at` (shortest form, no
// surrogates, at most U+10FFFF), or 0; its code point goes to `codePoint`.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80u) {
        codePoint = lead;
        return 1;
    }
    // Lead byte mask, its value bits, the sequence length and the smallest code point of that length.
    struct Form {
        unsigned char mask;
        unsigned char bits;
        std::size_t length;
        char32_t smallest;
    };
    // The three patterns exclude each other, so at most one matches. Stray continuation bytes and
    // leads from F8 up match none and are refused.
    constexpr Form kForms[] = {{0xE0u, 0xC0u, 2, 0x80}, {0xF0u, 0xE0u, 3, 0x800}, {0xF8u, 0xF0u, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& candidate : kForms) {
        if ((lead & candidate.mask) == candidate.bits)
            form = &candidate;
    }
    if (form == nullptr)
        return 0;
    const std::size_t length = form->length;
    // Keeps the lead's value bits, and each later byte adds six more. For C3 A9 the lead gives 3,
    // and (3 << 6) | 0x29 is 0xE9.
    char32_t value = lead & static_cast<unsigned char>(~form->mask);
    // A sequence cut off by the end of the text is refused before its missing bytes could be read.
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte))
            return 0;
        value = (value << 6) | (byte & 0x3Fu);
    }
    // The lower bound rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (value < form->smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

// Valid UTF-8 with the plain forms put in, as a list of characters (each one
// code point's bytes), so that lines can be measured in characters.
std::vector<std::string> BoxCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceAt(text, at, codePoint);
        if (length == 0) {
            // Only one byte is skipped, so reading picks up again at the next valid character. A
            // text that ends in the lone bytes E2 80 gets two question marks.
            characters.emplace_back("?");
            ++at;
            continue;
        }
        const char* plain = nullptr;
        for (const PlainForm& form : kPlainForms) {
            if (form.codePoint == codePoint)
                plain = form.plain;
        }
        if (plain != nullptr) {
            // Added one by one so that each counts as a column; an ellipsis takes three.
            for (const char* c = plain; *c != '\0'; ++c)
                characters.emplace_back(1, *c);
        } else {
            characters.emplace_back(text.substr(at, length));
        }
        at += length;
    }
    return characters;
}

bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (value != nullptr && value[0] != '\0')
            return true;
    }
    return false;
}

Uint32 BoxFlags(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::kError:
        return SDL_MESSAGEBOX_ERROR;
    case MessageIcon::kWarning:
        return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::kInformation:
        break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

void WriteToStandardError(std::string_view title, std::string_view text)
{
    // The precision is given because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
    std::fflush(stderr);
}

}  // namespace

std::string MessageBoxText(std::string_view text, std::size_t columns)
{
    const std::vector<std::string> characters = BoxCharacters(text);
    std::string result;
    std::string line;
    std::size_t lineColumns = 0;
    std::string word;
    std::size_t wordColumns = 0;
    // Moves the finished word to the line, breaking first if it would not fit. With 10 columns,
    // "hello big world" fills 5 + 1 + 3 = 9, and "world" would need 15, so it starts a new line.
    auto endWord = [&] {
        // Runs of spaces end here without effect, so they shrink to one.
        if (wordColumns == 0)
            return;
        // The test for a non-empty line lets a word wider than `columns` stand whole on its own
        // line without an empty one before it.
        if (lineColumns > 0 && lineColumns + 1 + wordColumns > columns) {
            result += line + '\n';
            line.clear();
            lineColumns = 0;
        }
        if (lineColumns > 0) {
            line += ' ';
            ++lineColumns;
        }
        line += word;
        lineColumns += wordColumns;
        word.clear();
        wordColumns = 0;
    };
    for (const std::string& character : characters) {
        if (character == " ") {
            endWord();
        } else if (character == "\n") {
            endWord();
            // Line breaks in the text are kept, including empty lines.
            result += line + '\n';
            line.clear();
            lineColumns = 0;
        } else {
            word += character;
            ++wordColumns;
        }
    }
    // The last word has no space or line break behind it to bring it into the line.
    endWord();
    return result + line;
}

bool DialogsSilenced()
{
    // Being set is enough, even to an empty value.
    return std::getenv("VELK_SIN_DIALOGOS") != nullptr;
}

void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon)
{
    if (!DialogsSilenced() && DisplayAvailable()) {
        const std::string titleText = MessageBoxText(title);
        const std::string bodyText = MessageBoxText(text);
        // 0 means that the box was shown; any other result falls through, so the message is not
        // lost.
        if (SDL_ShowSimpleMessageBox(BoxFlags(icon), titleText.c_str(), bodyText.c_str(), nullptr) == 0)
            return;
    }
    WriteToStandardError(title, text);
}

}  // namespace platform
