/*
 * Takes the player's answer to the open dialog and carries out its effect. RunSessionDialog polls
 * the menu, closes the dialog once an answer arrives and passes purpose and index to
 * AnswerSessionDialog, which picks the handler. Entry 0 is the accepting answer throughout, and
 * the healer's longer offer has a second one at entry 1. The handlers change the session through
 * the references in DialogWorld and report by HUD message, log or both.
 */
#include "session/view/panels/session_dialogs.h"

#include <algorithm>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "rules/coins.h"
#include "session/state/commands/ranking_marks.h"
#include "session/play/commands/session_commands.h"
#include "net/lan_session.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/panels/session_menus.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/hud/hud_messages.h"
#include "session/view/panels/pause_menu_entries.h"
#include "session/play/progression/evolution_steps.h"

namespace {

void Push(const DialogWorld& records, std::string text)
{
    PushHudMessage(records.messages, std::move(text));
}

void AnswerDarkVelkLink(const DialogWorld& records, int answer)
{
    if (answer == 0) {
        LinkDarkVelk(records.character.hero.ranking, records.character.hero.level, records.character.playerName);
        Push(records, "Personaje enlazado a Dark Velk");
        return;
    }
    LogPrintf("Dark Velk: %s no se enlaza: al menú", records.character.playerName.c_str());
    // Turned off together with the leave request, so that refusing the link doesn't end in the
    // character being saved at exit.
    records.character.load.saveCharacterAtExit = false;
    records.flow.leaveRequested = true;
}

void AnswerFine(const DialogWorld& records, int answer)
{
    if (answer != 0) {
        LogPrintf("Guardia: no paga la multa");
        return;
    }
    std::vector<WantedTown>& wanted = records.world.info.wantedTowns;
    const std::uint64_t key = records.menus.dialog.fineCityKey;
    // Looked up by key only now, so the amount charged is the one on the wanted list at the moment
    // of the answer.
    const auto town = std::find_if(wanted.begin(), wanted.end(), [key](const WantedTown& t) { return t.town == key; });
    game::Inventory& purse = records.character.hero.inventory;
    const game::PriceRules& prices = records.rules.files.economy.prices;
    // The order matters: the first two tests guard the iterator and the registry that SpendCoins
    // needs, and SpendCoins comes last because it takes the coins when it succeeds.
    if (town == wanted.end() || records.items == nullptr ||
        !game::SpendCoins(purse, town->fine, prices, *records.items)) {
        Push(records, "No te llega para la multa");
        return;
    }
    Push(records, "Pagas la multa de " + game::CoinText(town->fine, prices) + ": en " + town->name +
                      " ya no te buscan");
    LogPrintf("Guardia: multa pagada en %s (%llu de cobre; en el monedero quedan %llu)", town->name.c_str(),
              static_cast<unsigned long long>(town->fine),
              static_cast<unsigned long long>(game::CoinsHeld(purse, prices)));
    // The town's guards call their alarm off.
    if (records.world.creatureWorld != nullptr)
        records.world.creatureWorld->SetCityAlarm(key, false);
    // Must stay last: erasing invalidates `town`, whose name and fine the messages above still
    // read.
    wanted.erase(town);
}

void AnswerHealer(const DialogWorld& records, int answer)
{
    const SessionDialog& dialog = records.menus.dialog;
    // With two options, 0 undoes the last step, 1 undoes all and 2 declines. With one option, 0
    // undoes all and 1 declines. At most one of the two flags is therefore true.
    const bool undoLast = dialog.healerTwoOptions && answer == 0;
    const bool undoAll = dialog.healerTwoOptions ? answer == 1 : answer == 0;
    if (!undoLast && !undoAll) {
        LogPrintf("Curandero: no");
        return;
    }
    // The price comes from the dialog's record, so the player pays what was set for this offer and
    // nothing is worked out again here.
    const std::uint64_t price = undoLast ? dialog.healerPriceLast : dialog.healerPriceAll;
    const game::PriceRules& prices = records.rules.files.economy.prices;
    // Payment comes before the undoing, so a purse that falls short leaves the evolution steps as
    // they were.
    if (records.items == nullptr ||
        !game::SpendCoins(records.character.hero.inventory, price, prices, *records.items)) {
        Push(records, "No te llega para lo que pide el curandero");
        LogPrintf("Curandero: no le llega (%llu de cobre)", static_cast<unsigned long long>(price));
        return;
    }
    UndoEvolutionSteps(records.progression, undoAll);
    const std::string coins = game::CoinText(price, prices);
    Push(records, undoLast ? "El curandero deshace tu último escalón (" + coins + "): vuelves a tu evolución de antes"
                           : "El curandero deshace tus escalones (" + coins +
                                 "): vuelves a la forma de tu raza y puedes elegir otras ramas");
    LogPrintf("Curandero: %s (%llu de cobre)", undoLast ? "último escalón deshecho" : "escalones deshechos",
              static_cast<unsigned long long>(price));
}

void AnswerChatRules(const DialogWorld& records, int answer)
{
    ChatLine& chat = records.menus.chat;
    if (answer == 0) {
        // Raised before the held message is sent, so the line goes out with the rules already
        // accepted.
        chat.rulesAccepted = true;
        // Nothing is sent when the question was opened without a waiting message.
        if (!chat.pendingText.empty())
            SendLocalChatLine(records.commands, kChatKindText, chat.pendingText);
        LogPrintf("Chat: normas aceptadas");
    } else {
        LogPrintf("Chat: normas no aceptadas (el mensaje no se manda)");
    }
    // Cleared on a refusal too; otherwise the refused message would still be waiting at a later
    // acceptance.
    chat.pendingText.clear();
}

void AnswerLanConfirm(const DialogWorld& records, int answer)
{
    if (answer != 0)
        return;
    // A guest can only leave the session, while a host closes the network and goes on playing in
    // the same world.
    if (records.flow.joinedAsClient) {
        LogPrintf("LAN: el invitado sale de la partida");
        records.flow.leaveRequested = true;
        return;
    }
    LogPrintf("LAN: el anfitrión cierra la partida");
    records.lan.Close();
    Push(records, "Partida en LAN cerrada: ahora juegas solo");
}

}  // namespace

void RunSessionDialog(const DialogWorld& records)
{
    SessionDialog& dialog = records.menus.dialog;
    // Without a window the dialog stays open and unanswered.
    if (!dialog.open || records.window == nullptr)
        return;
    platform::AppWindow& window = *records.window;
    const MenuInput input = ReadMenuInput(window, false);
    int answer = UpdateMenuList(dialog.menu, input, platform::UiWidthOf(window) / 2.0f,
                                MenuTopFor(dialog.menu, platform::UiHeightOf(window), kDialogHeadroom));
    // Esc wins over an entry chosen in the same frame.
    if (input.back)
        answer = EscAnswer(dialog);
    // A negative index means no choice was made this frame; the dialog stays open.
    if (answer < 0)
        return;
    // Closed before the answer acts, so a handler that opened another dialog would not have it
    // shut again here.
    dialog.open = false;
    // Drops the press that gave the answer, so it can't also act on whatever reads the window
    // next.
    window.ResetInput();
    AnswerSessionDialog(records, dialog.purpose, answer);
}

void AnswerSessionDialog(const DialogWorld& records, DialogPurpose purpose, int answer)
{
    // There is no default case: a purpose without a handler has no effect, and compilers can warn
    // of a value left out.
    switch (purpose) {
    case DialogPurpose::kDarkVelkLink: AnswerDarkVelkLink(records, answer); break;
    case DialogPurpose::kFine: AnswerFine(records, answer); break;
    case DialogPurpose::kHealer: AnswerHealer(records, answer); break;
    case DialogPurpose::kChatRules: AnswerChatRules(records, answer); break;
    case DialogPurpose::kLanConfirm: AnswerLanConfirm(records, answer); break;
    }
}
