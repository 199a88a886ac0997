/*
 * Draws the session's one pet in its own model batch, lit by the sky light where it stands.
 */
#include "session/view/pet/pet_drawing.h"

#include "creatures/pet/pet_drawing.h"
#include "models/assets/model_assets.h"
#include "models/draw/placed_model_drawing.h"
#include "render/render_device.h"
#include "session/state/app_context.h"
#include "session/state/pet/session_pet.h"

void DrawSessionPet(SessionPet& pets, const AppContext& app, IRenderDevice& device, bool shadowPass, float simSeconds)
{
    creatures::Pet& pet = pets.pet;
    // Leaving before BeginModelBatch keeps the begin and end calls paired.
    if (!pet.active || app.models == nullptr)
        return;
    ModelAssets& models = *app.models;
    device.BeginModelBatch();
    device.SetModelLight(0.0f, SkyLightFactorAt(models, pet.body.position));
    if (shadowPass)
        creatures::DrawPetShadow(pet, &device, models.library, Species(models));
    else
        creatures::DrawPet(pet, &device, models.library, Species(models), simSeconds);
    // The light is device state that outlasts this draw, so it goes back to full sky light before
    // the batch ends.
    device.SetModelLight(0.0f, 1.0f);
    device.EndModelBatch();
}
