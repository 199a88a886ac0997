// The replies of the slash commands have English in the game's own language files.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "session/play/commands/chat_dispatch.h"
#include "session/state/commands/command_table.h"
#include "support/english_expectation.h"

namespace {

class CommandTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(CommandTextsInEnglish, TheRepliesOfTheRights)
{
    for (const char* text : {kNoRightsReply, kNoHostReply, kLanCheatsReply, kCheatsOffReply,
                             "Comando desconocido: /volarr. Escribe /ayuda"})
        ExpectEnglish(text);
    EXPECT_EQ(TranslateString("Comando desconocido: /volarr. Escribe /ayuda"), "Unknown command: /volarr. Type /help");
}

TEST_F(CommandTextsInEnglish, TheRepliesOfThePlayerAndWorldCommands)
{
    for (const char* text : {"Teletransporte a 5, 70, -3", "No tienes cama: duerme en una para poder volver",
                             "Uso: /tp x y z, /tp cama, /tp inicio o /tp jugador [jugador]", "Ya hay 64 operadores",
                             "Ya tienes 200 bloqueados", "Bea ya es operador", "Estás en 1, 6, 2 (día 3)",
                             "Reporte de Ana apuntado. Gracias por avisar", "Teletransporte"})
        ExpectEnglish(text);
    EXPECT_EQ(TranslateString("Teletransporte a 5, 70, -3"), "Teleported to 5, 70, -3");
}

// The words of the table a Spanish player types; English help names the English alias instead.
constexpr std::array<std::string_view, 23> kSpanishCommandWords{
    "ayuda", "donde", "semilla", "trucos", "evo", "evolucion", "teletransporte", "invocar",
    "rareza", "fuego", "dar", "curar", "volar", "hora", "clima", "tiempo", "creativo", "echar",
    "guardar", "operador", "bloquear", "desbloquear", "reportar"};

// The "/word" commands a text names: a slash at its start or after a blank or '(', then letters.
std::vector<std::string> SlashWords(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '/' || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '('))
            continue;
        std::string word;
        for (std::size_t i = at + 1; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) != 0; ++i)
            word += text[i];
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

// Every English text of the files that names a command names one the table runs, by its
// English word: the help, the usages and the hints a player copies.
TEST_F(CommandTextsInEnglish, EnglishTextsNameTheEnglishCommandWords)
{
    std::vector<std::string> english;
    for (const auto& [spanish, translation] : GetLanguageTable().exact)
        english.push_back(translation);
    for (const TranslationPattern& pattern : GetLanguageTable().patterns)
        english.push_back(pattern.translation);
    int named = 0;
    for (const std::string& text : english) {
        for (const std::string& word : SlashWords(text)) {
            ++named;
            EXPECT_NE(FindCommandGroup(word), nullptr) << "«" << text << "» names /" << word;
            for (std::string_view spanish : kSpanishCommandWords)
                EXPECT_NE(word, spanish) << "«" << text << "» names the Spanish /" << word;
        }
    }
    EXPECT_GT(named, 20);
    const std::string help =
        TranslateString("Con trucos: /tp x y z | cama | inicio, /dar objeto [n], /curar, /volar [si|no], /hora "
                        "0-24|dia|noche, /clima auto|despejado|lluvia|nieve|tormenta, /creativo");
    EXPECT_NE(help.find("/tp x y z | bed | spawn"), std::string::npos) << help;
}

}  // namespace
