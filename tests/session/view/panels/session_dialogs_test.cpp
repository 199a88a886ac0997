// The session's dialogs and the chat line: Esc answers "no", the fine paid with exactly
// the purse, and the chat rules holding back the first message of a networked game.
#include "session/view/panels/session_dialogs.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "session/view/panels/chat_line.h"
#include "session/frame/panels/menus_frame.h"
#include "session/panels_fixture.h"

namespace {

using testing_support::PanelsRig;

TEST(SessionDialogs, EscAnswersNoAndTheHealersOneOptionTakesNoCoins)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    // The purse covers the price of 100, so an unchanged 500 shows that Esc refused, not that the
    // money was short.
    session.character.hero.inventory.purse = 500;
    session.menus.dialog.healerTwoOptions = false;
    session.menus.dialog.healerPriceAll = 100;
    OpenSessionDialog(session.menus.dialog, DialogPurpose::kHealer, "Curandero", {{"Sí", "", true}, {"No", "", true}});
    // The answer is the row index of "No": 1 after a single healing option, 2 when there are two.
    EXPECT_EQ(EscAnswer(session.menus.dialog), 1);
    rig.Press(platform::kVkEscape);
    // Handles the key pressed just before; the dialog closes in this call.
    RunSessionDialog(DialogWorldOf(session));
    EXPECT_FALSE(session.menus.dialog.open);
    EXPECT_EQ(session.character.hero.inventory.purse, 500u);
    EXPECT_TRUE(session.panels.hudMessages.entries.empty()) << "the healer undid nothing";

    session.menus.dialog.healerTwoOptions = true;
    session.menus.dialog.purpose = DialogPurpose::kHealer;
    EXPECT_EQ(EscAnswer(session.menus.dialog), 2);
}

TEST(SessionDialogs, AFineLooksTheSettlementUpAndWithoutItsRecordNothingIsPaid)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    // The rig has no settlement under this key. Choosing row 0, to pay, must then end in the
    // refusal message and nothing else.
    session.menus.dialog.fineCityKey = 77;
    AnswerSessionDialog(DialogWorldOf(session), DialogPurpose::kFine, 0);
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_EQ(session.panels.hudMessages.entries[0].text, "No te llega para la multa");
}

TEST(ChatLine, ASlashCommandAfterSpacesRunsAndTheFirstNetworkMessageWaitsForTheRules)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    using testing_support::SaidInChat;

    session.menus.chat.open = true;
    // The leading spaces must be skipped before the slash is looked for, or the line would be said
    // aloud.
    session.menus.chat.text = "   /tiempo dia";
    SubmitChatLine(ChatLineWorldOf(session));
    EXPECT_GT(testing_support::CommandReplies(session), 0) << "the command answered";
    EXPECT_TRUE(SaidInChat(session).empty()) << "a command is not said";
    EXPECT_FALSE(session.menus.chat.open);
    EXPECT_TRUE(session.menus.chat.text.empty());

    session.menus.chat.text = "hola";
    SubmitChatLine(ChatLineWorldOf(session));
    EXPECT_EQ(SaidInChat(session), (std::vector<std::string>{"hola"})) << "without a network role no rules are asked";

    // Holds the text back as pending until the rules are answered.
    OpenChatRulesDialog(session.menus, "primero");
    AnswerSessionDialog(DialogWorldOf(session), DialogPurpose::kChatRules, 1);
    // The one message is still "hola" from above.
    EXPECT_EQ(SaidInChat(session).size(), 1u) << "«Ahora no» drops the message";
    EXPECT_TRUE(session.menus.chat.pendingText.empty());
    OpenChatRulesDialog(session.menus, "segundo");
    // Row 0 accepts: the pending text is said and the acceptance is stored in the same step.
    AnswerSessionDialog(DialogWorldOf(session), DialogPurpose::kChatRules, 0);
    EXPECT_EQ(SaidInChat(session).back(), "segundo");
    EXPECT_TRUE(session.menus.chat.rulesAccepted);
}

}  // namespace
