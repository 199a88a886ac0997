/*
 * Runs the text entry that names a menhir or a pet, sharing its state through
 * session.menus.naming. Each frame RunNamingEntry takes the typed text, waits out an opening
 * delay, edits the name and hands it over on Enter.
 */
#include "session/panels/naming_entry.h"

#include <string>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/game_session.h"
#include "session/hud/hud_messages.h"
#include "session/panels/text_entry.h"

namespace {

void Name(GameSession& session)
{
    NamingEntry& naming = session.menus.naming;
    const MenuSeams& seams = session.menus.seams;
    // A menhir accepts an empty name; a pet with an empty one keeps the entry open.
    if (naming.menhir) {
        if (seams.nameMenhir)
            seams.nameMenhir(naming.text);
        naming.open = false;
    } else if (!naming.text.empty()) {
        if (seams.renamePet)
            seams.renamePet(naming.text);
        PushHudMessage(session.panels.hudMessages, "¡" + naming.text + " es tu mascota!");
        naming.open = false;
    }
}

}  // namespace

// Drops the entry without naming anything; the result tells the Escape chain whether the press was
// used up.
bool CloseNamingEntry(GameSession& session)
{
    NamingEntry& naming = session.menus.naming;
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
    // Taken before the delay check, so characters typed during the delay are discarded and do not
    // land in the name later.
    const std::u16string typed = window.TakeTypedText();
    if (naming.delaySeconds > 0.0f) {
        naming.delaySeconds -= static_cast<float>(session.timing.frameDt);
        return;
    }
    const bool enter = EditTypedText(naming.text, typed, kNamingTextMaxBytes, true) == TypedKey::kEnter ||
                       window.TakeKeyPress(platform::kVkEnter);
    if (enter)
        Name(session);
}
