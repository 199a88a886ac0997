#include "session/frame/forge/sculpt_forge.h"

#include <cmath>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "models/draw/first_person_drawing.h"
#include "models/races/model_sets.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/held_item.h"
#include "session/frame/loot/item_hand_over.h"
#include "session/frame/progression/equipment_recompute.h"
#include "session/state/step/step_input.h"
#include "session/frame/step/room_worlds.h"
#include "world/block_ids.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

constexpr float kPickBeyondEyeBlocks = 5.5f;
constexpr float kAnvilTopAbove = 1.6f;  // the weapon floats this far above the anvil's cell
constexpr float kKeyTurnPerSecond = 1.6f;
constexpr float kKeyTiltPerSecond = 1.2f;
constexpr std::uint8_t kFirstMaterialKey = '1';
constexpr std::uint8_t kMaterialKeys = 8;
constexpr std::size_t kCutTextLength = 8;  // characters of one piece in the sculpt text
constexpr float kPieceOnVolume = 0.7f;
constexpr float kPieceOffVolume = 0.6f;

void Say(GameSession& session, const std::string& text)
{
    PushHudMessage(session.panels.hudMessages, TranslateString(text));
}

std::uint32_t CutCount(const std::string& text) { return static_cast<std::uint32_t>(text.size() / kCutTextLength); }

game::ItemStack* ForgeStack(GameSession& session)
{
    SessionForge& forge = session.forge;
    if (forge.forgeSlot >= game::kInventorySlots) return nullptr;
    game::ItemStack& stack = session.character.hero.inventory.slots[forge.forgeSlot];
    if (forge.forgeItem == game::kNoItem || stack.item != forge.forgeItem || stack.IsEmpty()) return nullptr;
    return &stack;
}

std::string ItemIdText(const GameSession& session, std::uint16_t item)
{
    const game::ItemDefinition* definition = session.items != nullptr ? session.items->Get(item) : nullptr;
    return definition != nullptr ? definition->id : std::string("?");
}

// The top of the anvil the camera looks at within reach, where the weapon floats.
bool AnvilPoint(const GameSession& session, Vector3& point)
{
    const World* world = session.world.world.get();
    if (world == nullptr) return false;
    const Camera& camera = session.player.camera;
    const Vector3 fromEye = camera.position - session.view.eye;
    const BlockRayHit hit =
        RayPickBlock(*world, camera.position, CameraForward(camera), fromEye.Length() + kPickBeyondEyeBlocks, true);
    if (!hit.hit || (hit.block != blocks::kAnvil && hit.block != blocks::kTitanAnvil)) return false;
    const Vector3 toHit = hit.point - session.view.eye;
    if (Dot(toHit, toHit) > kForgeReachBlocks * kForgeReachBlocks) return false;
    point = {hit.cell.x + 0.5f, hit.cell.y + kAnvilTopAbove, hit.cell.z + 0.5f};
    return true;
}

void OpenForge(GameSession& session, std::uint16_t model, const std::vector<SculptCut>& pieces,
               const game::ItemDefinition& weapon, const Vector3& anvilPoint)
{
    SessionForge& forge = session.forge;
    game::Inventory& inventory = session.character.hero.inventory;
    const game::ItemStack& stack = SelectedStack(session);
    const bool dwarf = session.character.hero.race == "dwarf";
    const Camera& camera = session.player.camera;
    forge.forge.Start(model, pieces, static_cast<std::int32_t>(SculptBudget(stack.rarity, dwarf)), anvilPoint,
                      camera.yaw);
    forge.forgeOpen = true;
    forge.forgeOriginalSculpt = stack.sculpt;
    forge.forgeRemoved = 0;
    forge.forgeSlot = inventory.selectedSlot;
    forge.forgeItem = stack.item;
    forge.forgeSavedYaw = camera.yaw;
    forge.forgeSavedPitch = camera.pitch;
    forge.forgeDragging = false;
    LogPrintf("Forja: abre %s con %u cubitos", weapon.name.c_str(), static_cast<unsigned>(pieces.size()));
    const std::string key = KeyDisplayName(BoundKey(session.settings, "place_block"));
    Say(session, "Forja: 1-8 material, clic izq. pegar, clic der. quitar, arrastrar con der. o WASD girar, rueda "
                 "acercar; " + key + " o Esc para terminar");
}

// The view ray through the pointer, from the camera as the forge placed it.
Vector3 PointerDirection(const GameSession& session, const ForgeFrameInput& input)
{
    const Camera& camera = session.player.camera;
    const float width = static_cast<float>(std::max<std::uint32_t>(input.width, 1));
    const float height = static_cast<float>(std::max<std::uint32_t>(input.height, 1));
    const float nx = 2.0f * input.mouseX / width - 1.0f;
    const float ny = 1.0f - 2.0f * input.mouseY / height;
    const float t = std::tan(camera.fovY * 0.5f);
    const Matrix4 frame = FirstPersonFrame(camera.position, camera.yaw, camera.pitch);
    const Vector3 right{frame.m[0], frame.m[1], frame.m[2]};
    const Vector3 up{frame.m[4], frame.m[5], frame.m[6]};
    const Vector3 forward{frame.m[8], frame.m[9], frame.m[10]};
    return (forward + right * (nx * t * width / height) + up * (ny * t)).Normalized();
}

void StickPiece(GameSession& session, game::ItemStack& stack)
{
    SessionForge& forge = session.forge;
    game::Inventory& inventory = session.character.hero.inventory;
    const std::uint16_t material =
        session.items != nullptr ? ForgeMaterialItem(*session.items, forge.forgeMaterial) : game::kNoItem;
    if (material == game::kNoItem || inventory.CountPlain(material) == 0) {
        Say(session, "No llevas " + std::string(GetSculptMaterial(forge.forgeMaterial).name));
        return;
    }
    SculptView& view = forge.forge;
    if (view.cuts.size() >= static_cast<std::size_t>(std::max(view.budget, 0))) {
        Say(session, "Esta arma no admite más cubitos (" + std::to_string(view.budget) + "; más con más rareza)");
        return;
    }
    if (session.app.models == nullptr || !view.AddCut(session.app.models->library, forge.forgeMaterial)) return;
    inventory.RemoveOneOf(material);
    stack.sculpt = EncodeSculptCuts(view.cuts);
    audio::GetAudioEngine().Play(audio::kSoundBlockPlace, kPieceOnVolume, 1.0f);
}

void TakePieceOff(GameSession& session, game::ItemStack& stack)
{
    SessionForge& forge = session.forge;
    if (session.app.models == nullptr) return;
    const std::uint8_t material = forge.forge.RemoveCut(session.app.models->library);
    if (material == 0) return;
    // The weapon's text first: the refund may change the inventory's slots.
    stack.sculpt = EncodeSculptCuts(forge.forge.cuts);
    ++forge.forgeRemoved;
    if (session.items != nullptr) {
        const std::uint16_t item = ForgeMaterialItem(*session.items, material);
        if (item != game::kNoItem) GiveItemOrDrop(HandOverOf(session), item, 1);
    }
    audio::GetAudioEngine().Play(audio::kSoundBlockBreak, kPieceOffVolume, 1.0f);
}

void RunRightButton(GameSession& session, game::ItemStack& stack, const ForgeFrameInput& input)
{
    SessionForge& forge = session.forge;
    if (input.rightHeld) {
        if (!forge.forgeDragging) forge.forgeDrag = 0.0f;
        forge.forgeDrag += std::fabs(input.mouseDx) + std::fabs(input.mouseDy);
        forge.forge.Orbit(input.mouseDx * kForgeDragTurn, input.mouseDy * kForgeDragTurn, 0.0f);
    } else if (forge.forgeDragging && forge.forgeDrag < kForgeDragClickPixels) {
        TakePieceOff(session, stack);
    }
    forge.forgeDragging = input.rightHeld;
}

}  // namespace

std::uint16_t ForgeMaterialItem(const game::ItemRegistry& items, std::uint8_t material)
{
    const std::string_view id = GetSculptMaterial(material).item;
    return id.empty() ? game::kNoItem : items.FindByName(id);
}

bool TryOpenSculptForge(GameSession& session)
{
    SessionForge& forge = session.forge;
    if (forge.forgeOpen || session.player.playerDead || session.trade.stall.open || session.app.models == nullptr)
        return false;
    const game::ItemDefinition* weapon = HeldItem(session);
    if (weapon == nullptr || weapon->weaponKind == game::WeaponKind::kNone) return false;
    Vector3 anvilPoint;
    if (!AnvilPoint(session, anvilPoint)) return false;

    const game::ItemStack& stack = SelectedStack(session);
    const ModelAssets& models = *session.app.models;
    const HeldModel entry = game::HeldItemModel(models, stack.item);
    if (entry.model == kNoModel) {
        Say(session, "Esta arma no se puede esculpir");
        return true;
    }
    std::vector<SculptCut> pieces;
    if (!stack.sculpt.empty() && !DecodeSculptCuts(stack.sculpt, pieces, models.library.GetModel(entry.model))) {
        Say(session, "La escultura de esta arma no se puede editar: se queda como está");
        LogPrintf("Forja: la escultura de %s no se puede leer (%u caracteres): no se abre (p344)", weapon->name.c_str(),
                  static_cast<unsigned>(stack.sculpt.size()));
        return true;
    }
    OpenForge(session, entry.model, pieces, *weapon, anvilPoint);
    return true;
}

void RunSculptForge(GameSession& session)
{
    platform::AppWindow* window = session.window;
    if (!session.forge.forgeOpen || window == nullptr) return;
    ForgeFrameInput input;
    for (std::uint8_t key = 0; key < kMaterialKeys; ++key) {
        if (window->TakeKeyPress(kFirstMaterialKey + key)) input.materialKey = static_cast<std::uint8_t>(key + 1);
    }
    input.leftClick = window->TakeLeftClick();
    input.rightHeld = window->IsRightButtonDown();
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    window->TakeMouseDelta(dx, dy);
    input.mouseDx = static_cast<float>(dx);
    input.mouseDy = static_cast<float>(dy);
    input.mouseX = static_cast<float>(window->MouseX());
    input.mouseY = static_cast<float>(window->MouseY());
    input.width = window->Width();
    input.height = window->Height();
    input.closePressed = window->TakeKeyPress(BoundKey(session.settings, "place_block"));
    if (session.settings != nullptr) {
        const StepInput moves = ReadStepInput(*window, *session.settings);
        input.sideways = moves.sideways;
        input.forward = moves.forward;
    }
    RunSculptForgeWithInput(session, input);
}

void RunSculptForgeWithInput(GameSession& session, const ForgeFrameInput& input)
{
    SessionForge& forge = session.forge;
    if (!forge.forgeOpen) return;
    game::ItemStack* stack = ForgeStack(session);
    if (session.player.playerDead || stack == nullptr) {
        CloseSculptForge(session);
        return;
    }
    if (input.materialKey >= 1 && input.materialKey <= kMaterialKeys) forge.forgeMaterial = input.materialKey;
    if (session.app.models != nullptr)
        forge.forge.UpdateHover(session.app.models->library, session.player.camera.position,
                                PointerDirection(session, input));
    if (input.leftClick) StickPiece(session, *stack);
    RunRightButton(session, *stack, input);
    if (input.closePressed) {
        CloseSculptForge(session);
        return;
    }
    const auto seconds = static_cast<float>(session.timing.frameDt);
    forge.forge.Orbit(seconds * input.sideways * kKeyTurnPerSecond, -input.forward * seconds * kKeyTiltPerSecond, 0.0f);
}

bool CloseSculptForge(GameSession& session)
{
    SessionForge& forge = session.forge;
    if (!forge.forgeOpen) return false;
    forge.forgeOpen = false;
    if (game::ItemStack* stack = ForgeStack(session)) {
        const std::string text = EncodeSculptCuts(forge.forge.cuts);
        const std::string id = ItemIdText(session, stack->item);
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
        Say(session, forge.forge.cuts.empty()
                         ? std::string("El arma queda como estaba")
                         : "Arma esculpida: " + std::to_string(forge.forge.cuts.size()) + " cubitos");
    }
    forge.forge.active = false;
    forge.forge.hoverValid = false;
    session.player.camera.yaw = forge.forgeSavedYaw;
    session.player.camera.pitch = forge.forgeSavedPitch;
    RecomputeEquipment(ProgressionOf(session));
    return true;
}

void ZoomSculptForge(GameSession& session, float notches)
{
    session.forge.forge.Orbit(0.0f, 0.0f, notches * kForgeZoomPerNotch);
}
