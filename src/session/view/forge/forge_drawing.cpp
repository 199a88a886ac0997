/*
 * Shows the open sculpt forge: it places the camera on the orbit, draws the sculpt view and lays
 * out the material panel. The forge's open flag gates the camera, the view and the panel, while
 * the release ignores it so that meshes can go at any time. Panel rows are worked out afresh on
 * each draw from the forge record and the inventory.
 */
#include "session/view/forge/forge_drawing.h"

#include <string>

#include "content/inventory.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "render/ui_batch.h"
#include "session/play/forge/forge_sculpting.h"
#include "session/state/forge/forge_state.h"

namespace {

constexpr float kPanelLeft = 8.0f;
constexpr float kPanelTop = 60.0f;
constexpr float kPanelWidth = 250.0f;
constexpr float kPanelHeight = 258.0f;
constexpr float kTextLeft = 16.0f;
constexpr float kTitleTop = 68.0f;
constexpr float kRowsTop = 90.0f;
constexpr float kRowStep = 22.0f;
constexpr float kSwatchSize = 12.0f;
constexpr float kRowTextLeft = 36.0f;
// Sits under the last row: with eight materials that row starts at 90 + 22 * 7 = 244 and its
// highlight ends at 261. Another material or a larger step has to move this line, and perhaps the
// panel's height.
constexpr float kPiecesTop = 272.0f;
constexpr std::uint32_t kPanelFill = PackRgba(10, 12, 18, 190);
constexpr std::uint32_t kTitleColour = PackRgba(255, 214, 120, 255);
constexpr std::uint32_t kChosenHighlight = PackRgba(255, 214, 120, 60);
constexpr std::uint32_t kChosenText = PackRgba(255, 240, 200, 255);
constexpr std::uint32_t kCarriedText = PackRgba(220, 220, 228, 255);
constexpr std::uint32_t kMissingText = PackRgba(120, 120, 128, 255);
constexpr std::uint32_t kPiecesColour = PackRgba(200, 230, 255, 255);

void DrawMaterialRow(const SessionForge& forge, const game::Inventory& inventory, const game::ItemRegistry* items,
                     UiBatch& batch, std::uint8_t material)
{
    // Materials count from 1, so material 1 lands on the first row at 90 and material 3 at 134; a
    // 0 would land above the list.
    const float y = kRowsTop + kRowStep * static_cast<float>(material - 1);
    const bool chosen = forge.forgeMaterial == material;
    // Filled before the swatch and the text, which would otherwise be tinted by it.
    if (chosen) batch.FillRect(12.0f, y - 3.0f, 234.0f, 20.0f, kChosenHighlight);
    const SculptMaterial& look = GetSculptMaterial(material);
    batch.FillRect(kTextLeft, y + 1.0f, kSwatchSize, kSwatchSize,
                   PackRgba(look.colour[0], look.colour[1], look.colour[2], 255));
    // Without a registry the item stays kNoItem and the row shows x0 instead of vanishing.
    const std::uint16_t item = items != nullptr ? SculptMaterialItem(*items, material) : game::kNoItem;
    const std::uint32_t count = item != game::kNoItem ? inventory.CountPlain(item) : 0;
    const std::string text = std::to_string(material) + "  " + TranslateString(look.name) + "  x" +
                             std::to_string(count);
    // Having none wins over being chosen: a chosen material with count 0 keeps its highlight but
    // has grey text.
    const std::uint32_t colour = count == 0 ? kMissingText : chosen ? kChosenText : kCarriedText;
    // The name was translated by itself above; the scope lasts through the draw, so the joined
    // line with its number and count is not looked up as a whole.
    const NoTranslationScope asItStands;
    batch.DrawText(kRowTextLeft, y, text.c_str(), colour, 1.0f);
}

}  // namespace

// An orbit round the weapon on the anvil.
bool PlaceCameraAtForgeView(const SessionForge& forge, Camera& camera)
{
    const SculptView& view = forge.forge;
    // On false the camera is left untouched, so the caller can place it in another way.
    if (!forge.forgeOpen || !view.active) return false;
    camera.position = SculptCameraEye(view);
    camera.yaw = SculptCameraYaw(view);
    camera.pitch = SculptCameraPitch(view);
    return true;
}

void DrawSculptForgeView(SessionForge& forge, IRenderDevice* device, ModelAssets* models)
{
    if (!forge.forgeOpen || models == nullptr) return;
    DrawSculptView(forge.forge, device, models->library, models->sculptCache);
}

void DrawSculptForgePanel(const SessionForge& forge, const game::Inventory& inventory,
                          const game::ItemRegistry* items, UiBatch& batch)
{
    if (!forge.forgeOpen) return;
    batch.FillRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, kPanelFill);
    batch.DrawText(kTextLeft, kTitleTop, "Forja de escultura", kTitleColour, 1.0f);
    for (std::uint8_t material = 1; material <= kSculptMaterialCount; ++material)
        DrawMaterialRow(forge, inventory, items, batch, material);
    const std::string pieces =
        "Cubitos: " + std::to_string(forge.forge.cuts.size()) + " / " + std::to_string(forge.forge.budget);
    batch.DrawText(kTextLeft, kPiecesTop, pieces.c_str(), kPiecesColour, 1.0f);
}

void ReleaseSculptForgeMeshes(SessionForge& forge, IRenderDevice* device) { ReleaseSculptView(forge.forge, device); }
