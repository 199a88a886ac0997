/*
 * Runs the sculpting forge over one inventory slot: opening records the slot, item, sculpt text
 * and camera angles, each frame edits the piece list, and closing writes the list back and
 * restores the angles. The weapon is looked up again by slot and item in each frame and at
 * closing, so one that moved or vanished ends the forge. After each change the whole list is
 * encoded into the weapon's sculpt text. Sticking a piece on takes its material from the inventory
 * here, but a piece taken off is only reported in the outcome, and the caller has to hand the item
 * back.
 */
#include "session/play/forge/forge_sculpting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "models/draw/first_person_drawing.h"
#include "models/races/model_sets.h"
#include "session/state/hud/hud_messages.h"
#include "world/block_ids.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

constexpr float kPickBeyondEyeBlocks = 5.5f;
constexpr float kAnvilTopAbove = 1.6f;  // the weapon floats this far above the anvil's cell
constexpr float kKeyTurnPerSecond = 1.6f;
constexpr float kKeyTiltPerSecond = 1.2f;
constexpr std::uint8_t kMaterialKeys = 8;
constexpr std::size_t kCutTextLength = 8;  // characters of one piece in the sculpt text
constexpr float kPieceOnVolume = 0.7f;
constexpr float kPieceOffVolume = 0.6f;

void Say(const ForgeWorld& world, const std::string& text) { PushHudMessage(world.messages, TranslateString(text)); }

// Counts whole pieces only: a text of 24 characters gives 3, and an empty one gives 0.
std::uint32_t CutCount(const std::string& text) { return static_cast<std::uint32_t>(text.size() / kCutTextLength); }

// Null when the recorded slot is out of range, is empty or now holds another item; RunForgeFrame
// takes that as the signal to close.
game::ItemStack* ForgeStack(const ForgeWorld& world)
{
    SessionForge& forge = world.forge;
    if (forge.forgeSlot >= game::kInventorySlots) return nullptr;
    game::ItemStack& stack = world.inventory.slots[forge.forgeSlot];
    if (forge.forgeItem == game::kNoItem || stack.item != forge.forgeItem || stack.IsEmpty()) return nullptr;
    return &stack;
}

std::string ItemIdText(const ForgeWorld& world, std::uint16_t item)
{
    const game::ItemDefinition* definition = world.items != nullptr ? world.items->Get(item) : nullptr;
    return definition != nullptr ? definition->id : std::string("?");
}

void OpenForge(const ForgeWorld& world, const game::ItemStack& stack, std::uint16_t model,
               const std::vector<SculptCut>& pieces, const game::ItemDefinition& weapon, bool dwarf,
               const Vector3& anvilPoint, const std::string& closeKey)
{
    SessionForge& forge = world.forge;
    const Camera& camera = world.camera;
    forge.forge.Start(model, pieces, static_cast<std::int32_t>(SculptBudget(stack.rarity, dwarf)), anvilPoint,
                      camera.yaw);
    forge.forgeOpen = true;
    // The original text and the removal count go together: CloseForge needs both to tell a sculpt
    // emptied by the player from one that never loaded.
    forge.forgeOriginalSculpt = stack.sculpt;
    forge.forgeRemoved = 0;
    forge.forgeSlot = world.inventory.selectedSlot;
    forge.forgeItem = stack.item;
    forge.forgeSavedYaw = camera.yaw;
    forge.forgeSavedPitch = camera.pitch;
    // No drag is on record at the start, so a right-button release takes a piece off only after a
    // frame in which the forge saw the button held.
    forge.forgeDragging = false;
    LogPrintf("Forja: abre %s con %u cubitos", weapon.name.c_str(), static_cast<unsigned>(pieces.size()));
    Say(world, "Forja: 1-8 material, clic izq. pegar, clic der. quitar, arrastrar con der. o WASD girar, rueda "
               "acercar; " + closeKey + " o Esc para terminar");
}

// The view ray through the pointer, from the camera as the forge placed it.
Vector3 PointerDirection(const Camera& camera, const ForgeFrameInput& input)
{
    // A window reported with zero width or height counts as one pixel, which keeps the divisions
    // below defined.
    const float width = static_cast<float>(std::max<std::uint32_t>(input.width, 1));
    const float height = static_cast<float>(std::max<std::uint32_t>(input.height, 1));
    // Window pixels become -1..1 with y pointing up: in an 800 by 600 window the pointer at (600,
    // 150) gives nx 0.5 and ny 0.5.
    const float nx = 2.0f * input.mouseX / width - 1.0f;
    const float ny = 1.0f - 2.0f * input.mouseY / height;
    const float t = std::tan(camera.fovY * 0.5f);
    const Matrix4 frame = FirstPersonFrame(camera.position, camera.yaw, camera.pitch);
    const Vector3 right{frame.m[0], frame.m[1], frame.m[2]};
    const Vector3 up{frame.m[4], frame.m[5], frame.m[6]};
    const Vector3 forward{frame.m[8], frame.m[9], frame.m[10]};
    // The tangent comes from the vertical view angle, so only the sideways part is widened by the
    // window's aspect ratio.
    return (forward + right * (nx * t * width / height) + up * (ny * t)).Normalized();
}

// Checks run from material to budget to placement, and the first that fails leaves both the weapon
// and the inventory as they were.
void StickPiece(const ForgeWorld& world, game::ItemStack& stack)
{
    SessionForge& forge = world.forge;
    game::Inventory& inventory = world.inventory;
    const std::uint16_t material =
        world.items != nullptr ? SculptMaterialItem(*world.items, forge.forgeMaterial) : game::kNoItem;
    if (material == game::kNoItem || inventory.CountPlain(material) == 0) {
        Say(world, "No llevas " + std::string(GetSculptMaterial(forge.forgeMaterial).name));
        return;
    }
    SculptView& view = forge.forge;
    // A negative budget is raised to zero first; cast directly to an unsigned size it would become
    // a huge limit.
    if (view.cuts.size() >= static_cast<std::size_t>(std::max(view.budget, 0))) {
        Say(world, "Esta arma no admite más cubitos (" + std::to_string(view.budget) + "; más con más rareza)");
        return;
    }
    if (world.models == nullptr || !view.AddCut(world.models->library, forge.forgeMaterial)) return;
    // Paid only once AddCut has accepted the piece, so a refused placement costs nothing.
    inventory.RemoveOneOf(material);
    stack.sculpt = EncodeSculptCuts(view.cuts);
    audio::RequestSound(world.sounds, audio::kSoundBlockPlace, kPieceOnVolume, 1.0f);
}

// The material item to give back; kNoItem when no piece came off.
std::uint16_t TakePieceOff(const ForgeWorld& world, game::ItemStack& stack)
{
    SessionForge& forge = world.forge;
    if (world.models == nullptr) return game::kNoItem;
    const std::uint8_t material = forge.forge.RemoveCut(world.models->library);
    if (material == 0) return game::kNoItem;
    // The weapon's text first: the refund may change the inventory's slots.
    stack.sculpt = EncodeSculptCuts(forge.forge.cuts);
    ++forge.forgeRemoved;
    audio::RequestSound(world.sounds, audio::kSoundBlockBreak, kPieceOffVolume, 1.0f);
    return world.items != nullptr ? SculptMaterialItem(*world.items, material) : game::kNoItem;
}

// Tells a click from a drag by the pointer's total travel while the button is held. Moves of 2 and
// 3 pixels add up to 5, below the limit of 6, so the release takes a piece off; moves of 4 and 3
// add up to 7 and have only turned the view. The view turns during short holds too.
std::uint16_t RunRightButton(const ForgeWorld& world, game::ItemStack& stack, const ForgeFrameInput& input)
{
    SessionForge& forge = world.forge;
    std::uint16_t refund = game::kNoItem;
    if (input.rightHeld) {
        // A new press starts its travel from zero; otherwise the previous drag would keep the next
        // click from counting.
        if (!forge.forgeDragging) forge.forgeDrag = 0.0f;
        forge.forgeDrag += std::fabs(input.mouseDx) + std::fabs(input.mouseDy);
        forge.forge.Orbit(input.mouseDx * kForgeDragTurn, input.mouseDy * kForgeDragTurn, 0.0f);
    } else if (forge.forgeDragging && forge.forgeDrag < kForgeDragClickPixels) {
        refund = TakePieceOff(world, stack);
    }
    // Stored last because the tests above read it as the state of the previous frame.
    forge.forgeDragging = input.rightHeld;
    return refund;
}

}  // namespace

// Goes from material number to item name to item id, so an item id is never stored in the forge
// and follows the registry in use.
std::uint16_t SculptMaterialItem(const game::ItemRegistry& items, std::uint8_t material)
{
    const std::string_view id = GetSculptMaterial(material).item;
    return id.empty() ? game::kNoItem : items.FindByName(id);
}

bool FindAnvilPoint(const World* world, const Camera& camera, const Vector3& eye, Vector3& point)
{
    if (world == nullptr) return false;
    const Vector3 fromEye = camera.position - eye;
    // The ray starts at the camera, which may stand away from the eye, so that distance is added
    // to its length: a camera 4 blocks away casts 9.5 blocks.
    const BlockRayHit hit =
        RayPickBlock(*world, camera.position, CameraForward(camera), fromEye.Length() + kPickBeyondEyeBlocks, true);
    if (!hit.hit || (hit.block != blocks::kAnvil && hit.block != blocks::kTitanAnvil)) return false;
    const Vector3 toHit = hit.point - eye;
    // The reach is measured from the eye and not from the camera, by comparing squares: a hit 7
    // blocks away gives 49 against 36 and is refused.
    if (Dot(toHit, toHit) > kForgeReachBlocks * kForgeReachBlocks) return false;
    // The half blocks centre the weapon over the anvil's cell.
    point = {hit.cell.x + 0.5f, hit.cell.y + kAnvilTopAbove, hit.cell.z + 0.5f};
    return true;
}

void OpenSculptForgeOn(const ForgeWorld& world, const game::ItemStack& stack, const game::ItemDefinition& weapon,
                       bool dwarf, const Vector3& anvilPoint, const std::string& closeKey)
{
    if (world.models == nullptr) return;
    const ModelAssets& models = *world.models;
    const HeldModel entry = game::HeldItemModel(models, stack.item);
    if (entry.model == kNoModel) {
        Say(world, "Esta arma no se puede esculpir");
        return;
    }
    std::vector<SculptCut> pieces;
    // An empty sculpt opens with no pieces. A text that fails to decode must not open the forge,
    // because closing would write the edited list over it.
    if (!stack.sculpt.empty() && !DecodeSculptCuts(stack.sculpt, pieces, models.library.GetModel(entry.model))) {
        Say(world, "La escultura de esta arma no se puede editar: se queda como está");
        LogPrintf("Forja: la escultura de %s no se puede leer (%u caracteres): no se abre (p344)", weapon.name.c_str(),
                  static_cast<unsigned>(stack.sculpt.size()));
        return;
    }
    OpenForge(world, stack, entry.model, pieces, weapon, dwarf, anvilPoint, closeKey);
}

// The order within a frame matters: the weapon is checked before anything touches it, then come
// the material key, the aim, the two buttons and the close. The caller has to act on both the
// refund and the close flag.
ForgeFrameOutcome RunForgeFrame(const ForgeWorld& world, const ForgeFrameInput& input, bool playerDead,
                                float frameSeconds)
{
    ForgeFrameOutcome outcome;
    SessionForge& forge = world.forge;
    if (!forge.forgeOpen) return outcome;
    game::ItemStack* stack = ForgeStack(world);
    if (playerDead || stack == nullptr) {
        outcome.close = true;
        return outcome;
    }
    // Read before the click, so pressing 3 and clicking in the same frame sticks on material 3;
    // other key values keep the current choice.
    if (input.materialKey >= 1 && input.materialKey <= kMaterialKeys) forge.forgeMaterial = input.materialKey;
    if (world.models != nullptr)
        forge.forge.UpdateHover(world.models->library, world.camera.position, PointerDirection(world.camera, input));
    if (input.leftClick) StickPiece(world, *stack);
    outcome.refundItem = RunRightButton(world, *stack, input);
    // Tested after the buttons, so a piece taken off in this same frame still has its refund in
    // the outcome.
    if (input.closePressed) {
        outcome.close = true;
        return outcome;
    }
    // Scaled by the frame's time, so a key held for half a second turns the view by 0.8 at any
    // frame rate.
    forge.forge.Orbit(frameSeconds * input.sideways * kKeyTurnPerSecond, -input.forward * frameSeconds * kKeyTiltPerSecond,
                      0.0f);
    return outcome;
}

// Clearing the open flag first makes a second call return false without touching the weapon or the
// camera.
bool CloseForge(const ForgeWorld& world)
{
    SessionForge& forge = world.forge;
    if (!forge.forgeOpen) return false;
    forge.forgeOpen = false;
    // When the weapon is gone nothing is written or announced, but the view and the camera below
    // are still put back.
    if (game::ItemStack* stack = ForgeStack(world)) {
        const std::string text = EncodeSculptCuts(forge.forge.cuts);
        const std::string id = ItemIdText(world, stack->item);
        const std::uint32_t before = CutCount(forge.forgeOriginalSculpt);
        // An empty list with nothing taken off means the forge could not show the sculpt:
        // keep it rather than erase it.
        if (text.empty() && !forge.forgeOriginalSculpt.empty() && forge.forgeRemoved == 0) {
            stack->sculpt = forge.forgeOriginalSculpt;
            LogPrintf("Forja: %s se cierra vacía sin quitar ninguno: se quedan sus %u cubitos (p344)", id.c_str(), before);
        } else {
            stack->sculpt = text;
        }
        LogPrintf("Forja: cierra %s: %u -> %u cubitos (%u quitados)", id.c_str(), before, CutCount(stack->sculpt),
                  forge.forgeRemoved);
        Say(world, forge.forge.cuts.empty()
                       ? std::string("El arma queda como estaba")
                       : "Arma esculpida: " + std::to_string(forge.forge.cuts.size()) + " cubitos");
    }
    forge.forge.active = false;
    forge.forge.hoverValid = false;
    world.camera.yaw = forge.forgeSavedYaw;
    world.camera.pitch = forge.forgeSavedPitch;
    return true;
}

// The zoom is the third argument of Orbit: two notches pass -0.7 and leave both angles alone.
void ZoomSculptForge(SessionForge& forge, float notches) { forge.forge.Orbit(0.0f, 0.0f, notches * kForgeZoomPerNotch); }
