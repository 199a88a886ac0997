#include "session/frame/drawing/character_frame.h"

#include <array>

#include "content/inventory.h"
#include "models/assets/model_assets.h"
#include "models/draw/character_drawing.h"
#include "models/draw/remote_slots.h"
#include "render/render_device.h"
#include "session/frame/fx/character_fx_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/frame/pet/pet_step.h"
#include "session/state/posing/player_reactions.h"
#include "world/body_movement.h"

namespace {

// Nearer than this to the eye the camera is in first person and the body is not drawn.
constexpr float kFirstPersonDistance = 1.2f;

IRenderDevice* DeviceOf(GameSession& session) { return session.device != nullptr ? session.device->get() : nullptr; }

// The per-frame fields of the worn gear: the armour pieces hidden in the inventory, the
// raised shield, riding, death and the open stall.
void CompleteLocalGear(const GameSession& session, GearAppearance& gear)
{
    const std::uint8_t hidden = session.inventory.hiddenArmour;
    std::uint16_t* const pieces[] = {&gear.helmetModel, &gear.chestModel, &gear.legsModel, &gear.bootsModel};
    for (std::size_t i = 0; i < std::size(pieces); ++i)
        if ((hidden >> i) & 1u) *pieces[i] = kNoModel;
    gear.offHandUp = session.hits.shieldRaised ? 1 : 0;
    gear.stillLegs = IsRidingPet(session.pet) ? 1 : 0;
    gear.dead = session.player.playerDead ? 1 : 0;
    const MarketStall& stall = session.trade.stall;
    gear.stallOpen = stall.open ? 1 : 0;
    gear.stallYaw = stall.yaw;
}

LocalCharacterFrame LocalFrame(const GameSession& session, const ModelAssets& assets)
{
    const SessionPlayer& player = session.player;
    const PhysicsBody& body = player.playerBody;
    const game::Inventory& inventory = session.character.hero.inventory;
    LocalCharacterFrame frame;
    frame.race = assets.localModelSetRace >= 0 ? assets.localModelSetRace : session.character.state.raceIndex;
    frame.position = body.position + player.renderOffset;
    frame.onGround = body.onGround;
    frame.flying = body.flying;
    frame.facingYaw = player.camera.yaw;
    frame.lookPitch = player.camera.pitch;
    const game::ItemStack& held = inventory.slots[inventory.selectedSlot % game::kHotbarSlots];
    frame.heldItem = held.IsEmpty() ? game::kNoItem : held.item;
    // Swings repeat while the attack is held; a strike of this frame starts a new one.
    frame.attacking = session.hand.input.attackHeld && PlayInputActive(session) ? 1 : 0;
    frame.attackStart = session.hand.struckThisFrame ? 1 : 0;
    frame.charge = session.spells.local.ChargeLevel();
    frame.dt = static_cast<float>(session.timing.frameDt);
    const Vector3 eye = EyePosition(body) + player.renderOffset;
    frame.bodyVisible = (player.camera.position - eye).Length() > kFirstPersonDistance;
    frame.gear = BuildGearAppearance(assets, inventory, *session.items);
    CompleteLocalGear(session, frame.gear);
    return frame;
}

// What the player's body and held keys say it is doing; the drawing adds the bucket, the
// staff level and the ladder's facing.
void SetLocalActions(const SessionPlayer& player, CharacterActions& actions)
{
    constexpr float kChestDeepWater = 0.6f;
    const PhysicsBody& body = player.playerBody;
    const StepInput& input = player.step.input;
    actions.sprinting = input.sprintHeld ? 1 : 0;
    actions.sneaking = input.sneakHeld || body.sneak != 0 ? 1 : 0;
    actions.noMoveInput = input.forward == 0.0f && input.sideways == 0.0f ? 1 : 0;
    actions.inWater = body.waterFraction >= kChestDeepWater ? 1 : 0;
    actions.climbing = body.onLadder;
}

// The slot list the drawing reads, from what the network session holds of each player.
void FillRemotePlayers(const LanSession& lan, std::array<RemotePlayerState, game::kRemoteSlotCount>& players)
{
    const auto& slots = lan.RemotePlayers();
    for (std::size_t i = 0; i < players.size() && i < slots.size(); ++i) {
        players[i].active = slots[i].active ? 1 : 0;
        players[i].position = slots[i].position;
    }
}

}  // namespace

void DrawSessionCharacters(GameSession& session)
{
    if (session.app.models == nullptr || session.items == nullptr)
        return;
    ModelAssets& assets = *session.app.models;
    IRenderDevice* device = DeviceOf(session);
    // The drawing reads the session's world for light, ladders and ground effects while it runs.
    World* const outsideWorld = assets.world;
    SetWorld(assets, session.world.world.get());
    BeginSessionCharacterFx(session);
    assets.characters.viewerPosition = session.player.camera.position;
    SetLocalActions(session.player, assets.characters.localActions);
    CopyReactionClocks(session.player.reactions, assets.characters.localEventClocks);
    DrawCharacter(assets, device, *session.items, LocalFrame(session, assets));

    static_assert(kLanPlayerSlots == game::kRemoteSlotCount);
    std::array<RemotePlayerState, game::kRemoteSlotCount> players{};
    FillRemotePlayers(session.lanSession, players);
    for (std::uint32_t slot = 0; slot < players.size(); ++slot) {
        if (players[slot].active == 0)
            ClearRemoteCharacter(assets, slot);
    }
    DrawCharacters(assets, device, players, session.world.world.get(), *session.items,
                   static_cast<float>(session.timing.frameDt));
    SetWorld(assets, outsideWorld);
    CollectSessionCharacterGlows(session);
}

void DrawSessionCharacterShadows(GameSession& session)
{
    if (session.app.models != nullptr)
        DrawCharacterShadows(*session.app.models, DeviceOf(session));
}

Vector3 LocalHeldItemTip(const GameSession& session, float ahead)
{
    if (session.app.models != nullptr) {
        const CharacterDrawState& characters = session.app.models->characters;
        if (characters.localHandPointValid != 0) return characters.localHandPoint;
    }
    const SessionPlayer& player = session.player;
    return EyePosition(player.playerBody) + player.renderOffset + CameraForward(player.camera) * ahead;
}
