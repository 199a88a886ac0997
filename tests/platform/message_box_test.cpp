/*
 * Checks how text is prepared for a message box: some typographic marks become plain ones,
 * malformed UTF-8 becomes question marks, and long lines are broken at spaces. Widths are counted
 * in code points, which LineColumns measures independently of the code under test.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The number of characters (code points) of each line.
std::vector<std::size_t> LineColumns(const std::string& text)
{
    // Starting with one line of zero columns makes empty text count as one line.
    std::vector<std::size_t> columns{0};
    // Bytes of the form 10xxxxxx continue a character and are not counted: ñ is C3 B1, and only C3
    // adds a column.
    for (unsigned char byte : text) {
        if (byte == '\n')
            columns.push_back(0);
        else if ((byte & 0xC0u) != 0x80u)
            ++columns.back();
    }
    return columns;
}

TEST(MessageBoxText, MarksTheBoxFontsLackAreWrittenPlainlyAndBrokenBytesBecomeQuestionMarks)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    // Each bad byte gives its own question mark: the overlong C0 AF gives two, the surrogate ED A0
    // 80 three, and F4 90 80 80, which is beyond U+10FFFF, four.
    const Case cases[] = {
        {"«Extraer todo…»", "«Extraer todo...»"},
        {"“mods” – ‘ya’ — fin", "\"mods\" - 'ya' - fin"},
        {"año: ñ á ü ¿¡", "año: ñ á ü ¿¡"},
        {"cortado \xC3", "cortado ?"},
        {"mal \xC0\xAF y \xED\xA0\x80 y \xF4\x90\x80\x80", "mal ?? y ??? y ????"},
        {"\xE2\x80", "??"},
        {"emoji \xF0\x9F\x98\x80", "emoji \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::MessageBoxText(c.text), c.shown) << c.text;
}

TEST(MessageBoxText, LinesAreBrokenAtSpacesCountingCharactersNotBytes)
{
    // The first two words take 7 columns, and the third would make 12, past the limit of 8.
    EXPECT_EQ(platform::MessageBoxText("uno dos tres cuatro", 8), "uno dos\ntres\ncuatro");
    // Accented letters are two bytes but one column each.
    EXPECT_EQ(platform::MessageBoxText("ñañañaña ñu", 11), "ñañañaña ñu");
    // An empty line is kept, while a run of spaces shrinks to one.
    EXPECT_EQ(platform::MessageBoxText("a\n\nb  c", 10), "a\n\nb c");
    // A word of 17 characters cannot fit in 6 columns, so it stays whole on its own line.
    EXPECT_EQ(platform::MessageBoxText("corto larguísimapalabra fin", 6), "corto\nlarguísimapalabra\nfin");

    const std::string paragraph =
        "No encuentro la carpeta «mods» junto a VelkOrvane: sin ella el juego no tiene sus datos.\n\n"
        "Descomprime el zip entero, de modo que la carpeta «mods» quede junto a VelkOrvane, y ábrelo desde esa "
        "carpeta. Si lo copiaste, copia la carpeta completa.";
    const std::string shown = platform::MessageBoxText(paragraph);
    for (std::size_t columns : LineColumns(shown))
        EXPECT_LE(columns, platform::kMessageBoxLineColumns) << shown;
    EXPECT_GE(LineColumns(shown).size(), 5u) << shown;
    std::string unwrapped = shown;
    for (std::size_t at = 0; at + 1 < unwrapped.size(); ++at) {
        // Only a lone newline becomes a space again; a pair is the paragraph break and stays.
        // Equality then proves that wrapping lost no text.
        if (unwrapped[at] == '\n' && unwrapped[at + 1] != '\n' && (at == 0 || unwrapped[at - 1] != '\n'))
            unwrapped[at] = ' ';
    }
    EXPECT_EQ(unwrapped, paragraph);
}

}  // namespace
