/*
 * Draws the naming box in two layers. DrawSessionNaming picks the case from the naming record and
 * the pet, a look function supplies width, colours and words, and DrawNamingDialog lays them out.
 * Nothing is kept between frames, so the caret's blink depends only on the play time passed in.
 */
#include "session/view/panels/naming_dialog.h"

#include <cmath>
#include <string>

#include "creatures/pet/pet.h"
#include "models/assets/model_assets.h"
#include "core/translation.h"
#include "render/ui_batch.h"
#include "session/state/panels/session_menus.h"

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
    // On a width of 1280 a 460-wide box starts at (1280 - 460) / 2 = 410.
    const float x = (width - look.width) * 0.5f;
    const float y = 0.3f * height;
    batch.FillRect(x, y, look.width, kDialogHeight, PackRgba(14, 18, 26, 235));
    batch.DrawRectOutline(x, y, look.width, kDialogHeight, 1.0f, look.outline);
    batch.DrawText(x + kFieldInset, y + 14.0f, look.question.c_str(), look.questionColour, 1.0f);
    batch.FillRect(x + kFieldInset, y + 44.0f, look.width - 2.0f * kFieldInset, kFieldHeight,
                   PackRgba(6, 8, 12, 240));
    // The caret changes twice a second: at 0.4 s trunc(0.8) = 0 shows it, at 0.7 s trunc(1.4) = 1
    // hides it, at 1.0 s the 2 shows it again.
    const bool caret = static_cast<long long>(std::trunc(2.0 * playSeconds)) % 2 == 0;
    const std::string shown = caret ? text + "_" : text;
    {
        // The scope ends before the help line, which is interface text and must stay translatable.
        const NoTranslationScope asTyped;  // the name being typed, not an interface text
        batch.DrawText(x + 24.0f, y + 50.0f, shown.c_str(), PackRgba(255, 255, 255, 255), 1.0f);
    }
    batch.DrawText(x + kFieldInset, y + 82.0f, look.help, PackRgba(170, 180, 195, 255), 1.0f);
}

void DrawSessionNaming(UiBatch& batch, float width, float height, const NamingEntry& naming,
                       const creatures::Pet& pet, const ModelAssets* models, double playSeconds)
{
    if (!naming.open) return;
    const double seconds = playSeconds;
    // Tested before the pet, because naming a menhir doesn't depend on having one out.
    if (naming.menhir) {
        DrawNamingDialog(batch, width, height, MenhirNamingLook(), naming.text, seconds);
        return;
    }
    if (!pet.active) return;
    // Null when the models aren't loaded. The check below also covers a null from PetSpecies; the
    // question is then built with an empty name.
    const game::CreatureSpecies* species = models != nullptr ? creatures::PetSpecies(pet, Species(*models)) : nullptr;
    DrawNamingDialog(batch, width, height, PetNamingLook(species != nullptr ? species->name : std::string()),
                     naming.text, seconds);
}
