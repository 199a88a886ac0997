#include "session/frame/panels/naming_entry.h"

#include <cmath>
#include <string>

#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "platform/key_codes.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/view/panels/menu_seams.h"
#include "session/view/panels/text_entry.h"
#include "session/frame/pet/pet_step.h"

namespace {

void Name(GameSession& session)
{
    NamingEntry& naming = session.menus.naming;
    if (naming.menhir) {
        NameMenhir(naming.text);
        naming.open = false;
    } else if (!naming.text.empty()) {
        RenamePet(session, naming.text);
        PushHudMessage(session.panels.hudMessages, "¡" + naming.text + " es tu mascota!");
        naming.open = false;
    }
}

}  // namespace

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
    const std::u16string typed = window.TakeTypedText();
    if (naming.delaySeconds > 0.0f) {
        naming.delaySeconds -= static_cast<float>(session.timing.frameDt);
        return;
    }
    const bool enter = EditTypedText(naming.text, typed, kNamingTextMaxBytes, true) == TypedKey::kEnter ||
                       window.TakeTextEntryKeyPress(platform::kVkEnter);
    if (enter)
        Name(session);
}

namespace {

constexpr float kDialogHeight = 110.0f;
constexpr float kFieldInset = 16.0f;
constexpr float kFieldHeight = 28.0f;

}  // namespace

NamingDialogLook MenhirNamingLook()
{
    NamingDialogLook look;
    look.width = 460.0f;
    look.outline = PackRgba(104, 230, 255, 220);
    look.questionColour = PackRgba(170, 240, 255, 255);
    look.question = "¿Cómo se llama este Menhir de Paso?";
    look.help = "Intro: aceptar  ·  Esc: dejar el que tiene";
    return look;
}

NamingDialogLook PetNamingLook(const std::string& speciesName)
{
    NamingDialogLook look;
    look.width = 420.0f;
    look.outline = PackRgba(255, 140, 180, 220);
    look.questionColour = PackRgba(255, 210, 230, 255);
    look.question = "¡Has domado " + speciesName + "! ¿Cómo se llama?";
    look.help = "Intro: aceptar  ·  Esc: dejar el de su especie";
    return look;
}

void DrawNamingDialog(UiBatch& batch, float width, float height, const NamingDialogLook& look,
                      const std::string& text, double playSeconds)
{
    const float x = (width - look.width) * 0.5f;
    const float y = 0.3f * height;
    batch.FillRect(x, y, look.width, kDialogHeight, PackRgba(14, 18, 26, 235));
    batch.DrawRectOutline(x, y, look.width, kDialogHeight, 1.0f, look.outline);
    batch.DrawText(x + kFieldInset, y + 14.0f, look.question.c_str(), look.questionColour, 1.0f);
    batch.FillRect(x + kFieldInset, y + 44.0f, look.width - 2.0f * kFieldInset, kFieldHeight,
                   PackRgba(6, 8, 12, 240));
    const bool caret = static_cast<long long>(std::trunc(2.0 * playSeconds)) % 2 == 0;
    const std::string shown = caret ? text + "_" : text;
    batch.DrawText(x + 24.0f, y + 50.0f, shown.c_str(), PackRgba(255, 255, 255, 255), 1.0f);
    batch.DrawText(x + kFieldInset, y + 82.0f, look.help, PackRgba(170, 180, 195, 255), 1.0f);
}

void DrawSessionNaming(GameSession& session, UiBatch& batch, float width, float height)
{
    const NamingEntry& naming = session.menus.naming;
    if (!naming.open) return;
    const double seconds = session.world.worldPlaySeconds;
    if (naming.menhir) {
        DrawNamingDialog(batch, width, height, MenhirNamingLook(), naming.text, seconds);
        return;
    }
    const creatures::Pet& pet = session.pet.pet;
    if (!pet.active) return;
    const game::CreatureSpecies* species =
        session.app.models != nullptr ? creatures::PetSpecies(pet, Species(*session.app.models)) : nullptr;
    DrawNamingDialog(batch, width, height, PetNamingLook(species != nullptr ? species->name : std::string()),
                     naming.text, seconds);
}
