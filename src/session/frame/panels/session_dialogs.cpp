/*
 * Reads the answer to the open dialog and carries it out. RunSessionDialog turns the input into a
 * row number, closes the dialog and passes its purpose on to AnswerSessionDialog, which picks the
 * handler. In the handlers 0 is the first row, mostly the "yes", and the dialog record still holds
 * what was offered, such as prices or the town. Handlers that cost coins take the payment before
 * they change anything else.
 */
#include "session/frame/panels/session_dialogs.h"

#include <algorithm>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "rules/coins.h"
#include "session/state/commands/ranking_marks.h"
#include "session/play/commands/session_commands.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/view/panels/menu_seams.h"
#include "session/view/panels/pause_menu_entries.h"
#include "session/play/progression/evolution_steps.h"
#include "session/frame/step/room_worlds.h"

namespace {

void Push(GameSession& session, std::string text)
{
    PushHudMessage(session.panels.hudMessages, std::move(text));
}

// A refusal ends the session: the character is marked not to be saved at the exit, and leaving is
// requested.
void AnswerDarkVelkLink(GameSession& session, int answer)
{
    if (answer == 0) {
        LinkDarkVelk(session.character.hero.ranking, session.character.hero.level, session.character.playerName);
        Push(session, "Personaje enlazado a Dark Velk");
        return;
    }
    LogPrintf("Dark Velk: %s no se enlaza: al menú", session.character.playerName.c_str());
    session.character.load.saveCharacterAtExit = false;
    session.flow.leaveRequested = true;
}

void AnswerFine(GameSession& session, int answer)
{
    if (answer != 0) {
        LogPrintf("Guardia: no paga la multa");
        return;
    }
    std::vector<WantedTown>& wanted = session.world.info.wantedTowns;
    const std::uint64_t key = session.menus.dialog.fineCityKey;
    // The town is looked up again by its key, since the list of wanted towns may have changed
    // since the question was asked.
    const auto town = std::find_if(wanted.begin(), wanted.end(), [key](const WantedTown& t) { return t.town == key; });
    game::Inventory& purse = session.character.hero.inventory;
    const game::PriceRules& prices = session.rules.files.economy.prices;
    // The order matters: the town must be known to exist before its fine is read, and SpendCoins
    // comes last because it takes the coins. The three failures share one message.
    if (town == wanted.end() || session.items == nullptr ||
        !game::SpendCoins(purse, town->fine, prices, *session.items)) {
        Push(session, "No te llega para la multa");
        return;
    }
    Push(session, "Pagas la multa de " + game::CoinText(town->fine, prices) + ": en " + town->name +
                      " ya no te buscan");
    LogPrintf("Guardia: multa pagada en %s (%llu de cobre; en el monedero quedan %llu)", town->name.c_str(),
              static_cast<unsigned long long>(town->fine),
              static_cast<unsigned long long>(game::CoinsHeld(purse, prices)));
    // The town's guards call their alarm off.
    if (session.world.creatureWorld != nullptr)
        session.world.creatureWorld->SetCityAlarm(key, false);
    // Erased last, because the messages above still read the name and the fine through this
    // iterator.
    wanted.erase(town);
}

void AnswerHealer(GameSession& session, int answer)
{
    const SessionDialog& dialog = session.menus.dialog;
    // The meaning of a row depends on the number of offers. With two, 0 undoes the last step, 1
    // undoes them all and anything else declines; with one, 0 undoes them all. So answer 1 is a
    // purchase in the first case and a refusal in the second.
    const bool undoLast = dialog.healerTwoOptions && answer == 0;
    const bool undoAll = dialog.healerTwoOptions ? answer == 1 : answer == 0;
    if (!undoLast && !undoAll) {
        LogPrintf("Curandero: no");
        return;
    }
    // The prices were stored with the dialog, so the player pays what was offered.
    const std::uint64_t price = undoLast ? dialog.healerPriceLast : dialog.healerPriceAll;
    const game::PriceRules& prices = session.rules.files.economy.prices;
    if (session.items == nullptr ||
        !game::SpendCoins(session.character.hero.inventory, price, prices, *session.items)) {
        Push(session, "No te llega para lo que pide el curandero");
        LogPrintf("Curandero: no le llega (%llu de cobre)", static_cast<unsigned long long>(price));
        return;
    }
    // Reached only after the payment has succeeded; a failed one leaves the evolution as it was.
    UndoEvolutionSteps(ProgressionOf(session), undoAll);
    const std::string coins = game::CoinText(price, prices);
    Push(session, undoLast ? "El curandero deshace tu último escalón (" + coins + "): vuelves a tu evolución de antes"
                           : "El curandero deshace tus escalones (" + coins +
                                 "): vuelves a la forma de tu raza y puedes elegir otras ramas");
    LogPrintf("Curandero: %s (%llu de cobre)", undoLast ? "último escalón deshecho" : "escalones deshechos",
              static_cast<unsigned long long>(price));
}

void AnswerChatRules(GameSession& session, int answer)
{
    ChatLine& chat = session.menus.chat;
    if (answer == 0) {
        chat.rulesAccepted = true;
        // The message that had to wait for the rules is sent now; an empty one is not.
        if (!chat.pendingText.empty())
            SendLocalChatLine(CommandsOf(session), kChatKindText, chat.pendingText);
        LogPrintf("Chat: normas aceptadas");
    } else {
        LogPrintf("Chat: normas no aceptadas (el mensaje no se manda)");
    }
    // Dropped after either answer, so a refused message cannot be sent by a later acceptance.
    chat.pendingText.clear();
}

void AnswerLanConfirm(GameSession& session, int answer)
{
    if (answer != 0)
        return;
    // A guest leaves the whole session, while a host only closes the network side and plays on
    // alone.
    if (session.flow.joinedAsClient) {
        LogPrintf("LAN: el invitado sale de la partida");
        session.flow.leaveRequested = true;
        return;
    }
    LogPrintf("LAN: el anfitrión cierra la partida");
    session.lanSession.Close();
    Push(session, "Partida en LAN cerrada: ahora juegas solo");
}

}  // namespace

void RunSessionDialog(GameSession& session)
{
    SessionDialog& dialog = session.menus.dialog;
    if (!dialog.open || session.window == nullptr)
        return;
    platform::AppWindow& window = *session.window;
    const MenuInput input = ReadMenuInput(window, false);
    int answer = UpdateMenuList(dialog.menu, input, platform::UiWidthOf(window) / 2.0f,
                                MenuTopFor(dialog.menu, platform::UiHeightOf(window), kDialogHeadroom));
    // Esc replaces the list's choice with the answer EscAnswer gives for this dialog. If the
    // result is negative, the dialog stays open.
    if (input.back)
        answer = EscAnswer(dialog);
    if (answer < 0)
        return;
    // Closed before the answer is handled, so a handler that opened another dialog would not have
    // it shut again here.
    dialog.open = false;
    window.ResetInput();
    AnswerSessionDialog(session, dialog.purpose, answer);
}

void AnswerSessionDialog(GameSession& session, DialogPurpose purpose, int answer)
{
    switch (purpose) {
    case DialogPurpose::kDarkVelkLink: AnswerDarkVelkLink(session, answer); break;
    case DialogPurpose::kFine: AnswerFine(session, answer); break;
    case DialogPurpose::kHealer: AnswerHealer(session, answer); break;
    case DialogPurpose::kChatRules: AnswerChatRules(session, answer); break;
    case DialogPurpose::kLanConfirm: AnswerLanConfirm(session, answer); break;
    }
}
