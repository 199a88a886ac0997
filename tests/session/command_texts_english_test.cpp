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

}  // namespace
