/*
 * Fills the one dialog record that the different questions share, so opening one replaces whatever
 * was there.
 */
#include "session/view/panels/session_dialog.h"

namespace {

constexpr int kHealerBothEscAnswer = 2;

}  // namespace

void OpenSessionDialog(SessionDialog& dialog, DialogPurpose purpose, std::string title,
                       std::vector<MenuEntry>&& entries)
{
    dialog.open = true;
    dialog.purpose = purpose;
    dialog.title = std::move(title);
    SetMenuEntries(dialog.menu, std::move(entries));
    // A caller that wants another default must select it after this call.
    SelectMenuEntry(dialog.menu, 0);
}

void OpenChatRulesDialog(SessionMenus& menus, std::string message)
{
    // AnswerChatRules sends this text if the rules are accepted and clears it on either answer.
    menus.chat.pendingText = std::move(message);
    OpenSessionDialog(menus.dialog, DialogPurpose::kChatRules, "Normas del chat de Velk Orvane",
                      {{"Acepto las normas",
                        "Respeto a todos: sin insultos, acoso, odio, contenido sexual ni estafas. Quien las rompa: "
                        "/bloquear y /reportar",
                        true},
                       {"Ahora no", "Tu mensaje no se manda", true}});
}

int EscAnswer(const SessionDialog& dialog)
{
    // The healer's longer list has "undo all" at entry 1, so Esc must give 2 there; 1 would be
    // taken as a purchase.
    return dialog.purpose == DialogPurpose::kHealer && dialog.healerTwoOptions ? kHealerBothEscAnswer : 1;
}

