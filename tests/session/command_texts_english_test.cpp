// The replies of the slash commands have English in the game's own language files.
#include <gtest/gtest.h>

#include "session/play/commands/chat_dispatch.h"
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

}  // namespace
