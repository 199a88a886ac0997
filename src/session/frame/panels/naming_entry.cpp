/*
 * Edits the name of a pet or a menhir while the entry is open and applies it on Enter.
 */
#include "session/frame/panels/naming_entry.h"

#include <string>
#include <utility>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/world_objects/menhir_frame.h"
#include "session/view/panels/text_entry.h"
#include "session/play/pet/pet_step.h"

namespace {

void Name(GameSession& session)
{
    NamingEntry& naming = session.menus.naming;
    // A menhir takes any text, even an empty one, and the entry closes. A pet needs at least one
    // byte: with an empty text Enter does nothing and the entry stays open.
    if (naming.menhir) {
        MenhirWorld menhirs = MenhirWorldOf(session);
        NameMenhir(menhirs, session.menhirs.namingAt, naming.text);
        naming.open = false;
    } else if (!naming.text.empty()) {
        RenamePet(session.pet, session.character.hero, naming.text);
        PushHudMessage(session.panels.hudMessages, "¡" + naming.text + " es tu mascota!");
        naming.open = false;
    }
}

}  // namespace

bool CloseNamingEntry(NamingEntry& naming)
{
    const bool wasOpen = naming.open;
    naming.open = false;
    return wasOpen;
}

void RunNamingEntry(GameSession& session)
{
    NamingEntry& naming = session.menus.naming;
    if (!naming.open || session.window == nullptr)
        return;
    platform::AppWindow& window = *session.window;
    // Text kept since the opening goes before this frame's, in typing order; the exchange empties
    // it, so it is added once.
    const std::u16string typed = std::exchange(naming.typedAfterOpening, {}) + window.TakeTypedText();
    // Enter counts whether it arrives as a typed character or as a key press.
    const bool enter = EditTypedText(naming.text, typed, kNamingTextMaxBytes, true) == TypedKey::kEnter ||
                       window.TakeTextEntryKeyPress(platform::kVkEnter);
    if (!enter)
        return;
    Name(session);
    // The presses of the letters typed with the Enter were the name's: none acts once it closes.
    window.ResetInput();
}
