/*
 * Feeds the character drawing once per frame. DrawPlayerCharacters first stores the viewer's
 * position, the local actions, the event clocks, the emote and the staff levels in the model
 * assets' character state, then draws the local player from a frame record built out of the
 * session. After that it turns the network's slot list into remote player states, clears the empty
 * slots and draws the rest. Two environment variables can alter the local player's look; their
 * text is parsed by separate functions that fall back to 0.
 */
#include "session/view/drawing/character_frame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "content/inventory.h"
#include "models/assets/model_assets.h"
#include "models/draw/character_drawing.h"
#include "models/draw/remote_slots.h"
#include "render/render_device.h"
#include "net/lan_session.h"
#include "scene/spells/spell_effect_system.h"
#include "session/state/input/hand_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/posing/player_reactions.h"
#include "session/state/trade/trade_records.h"
#include "session/view/posing/emote_wiring.h"
#include "world/body_movement.h"

namespace {

// Nearer than this to the eye the camera is in first person and the body is not drawn.
constexpr float kFirstPersonDistance = 1.2f;

// The per-frame fields of the worn gear: the armour pieces hidden in the inventory, the
// raised shield, riding, death and the open stall.
void CompleteLocalGear(const CharacterDrawSources& sources, GearAppearance& gear)
{
    const std::uint8_t hidden = sources.hiddenArmour;
    std::uint16_t* const pieces[] = {&gear.helmetModel, &gear.chestModel, &gear.legsModel, &gear.bootsModel};
    // Bit i belongs to entry i of the array above, so the two orders must match: a mask of 5 (bits
    // 0 and 2) hides the helmet and the legs.
    for (std::size_t i = 0; i < std::size(pieces); ++i)
        if ((hidden >> i) & 1u) *pieces[i] = kNoModel;
    gear.offHandUp = sources.shieldRaised ? 1 : 0;
    gear.stillLegs = sources.riding ? 1 : 0;
    gear.dead = sources.player.playerDead ? 1 : 0;
    const MarketStall& stall = sources.stall;
    gear.stallOpen = stall.open ? 1 : 0;
    gear.stallYaw = stall.yaw;
}

LocalCharacterFrame LocalFrame(const CharacterDrawSources& sources)
{
    const ModelAssets& assets = sources.assets;
    const SessionPlayer& player = sources.player;
    const PhysicsBody& body = player.playerBody;
    const game::Inventory& inventory = sources.character.hero.inventory;
    LocalCharacterFrame frame;
    // A race set on the model assets wins over the character's own; a negative value means none is
    // set.
    frame.race = assets.localModelSetRace >= 0 ? assets.localModelSetRace : sources.character.state.raceIndex;
    frame.position = body.position + player.renderOffset;
    frame.onGround = body.onGround;
    frame.flying = body.flying;
    frame.facingYaw = player.camera.yaw + PhotoTurnRadians();
    frame.lookPitch = player.camera.pitch;
    // The remainder keeps the index inside the hotbar, whatever the selected slot holds.
    const game::ItemStack& held = inventory.slots[inventory.selectedSlot % game::kHotbarSlots];
    frame.heldItem = held.IsEmpty() ? game::kNoItem : held.item;
    // Swings repeat while the attack is held; a strike of this frame starts a new one.
    frame.attacking = sources.hand.input.attackHeld && sources.playInputActive ? 1 : 0;
    frame.attackStart = sources.hand.struckThisFrame ? 1 : 0;
    frame.charge = sources.spells.ChargeLevel();
    frame.dt = static_cast<float>(sources.frameSeconds);
    frame.bodyVisible = LocalBodyVisible(player);
    frame.gear = BuildGearAppearance(assets, inventory, sources.items);
    // Has to follow BuildGearAppearance, whose result would otherwise overwrite the hidden pieces
    // and the flags set here.
    CompleteLocalGear(sources, frame.gear);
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
    // Either source is enough, so the pose lasts while the body still sneaks after the key is let
    // go.
    actions.sneaking = input.sneakHeld || body.sneak != 0 ? 1 : 0;
    actions.noMoveInput = input.forward == 0.0f && input.sideways == 0.0f ? 1 : 0;
    actions.inWater = body.waterFraction >= kChestDeepWater ? 1 : 0;
    actions.climbing = body.onLadder;
}

}  // namespace

bool LocalBodyVisible(const SessionPlayer& player)
{
    // Measured from the real camera position, so a wall can hide the body even in third person: a
    // block 1.4 behind the eye puts the camera at 1.05, which is under the limit.
    const Vector3 eye = EyePosition(player.playerBody) + player.renderOffset;
    return (player.camera.position - eye).Length() > kFirstPersonDistance;
}

float PhotoTurnFromText(const char* degrees)
{
    if (degrees == nullptr) return 0.0f;
    float value = 0.0f;
    const auto [rest, error] = std::from_chars(degrees, degrees + std::strlen(degrees), value);
    // from_chars also accepts "inf" and "nan", which the finite test turns into 0. Text after the
    // number is ignored, so "90x" still gives 90 degrees, about 1.571 radians.
    if (error != std::errc{} || rest == degrees || !std::isfinite(value)) return 0.0f;
    return value * std::numbers::pi_v<float> / 180.0f;
}

float PhotoTurnRadians()
{
    // Being static, the value is fixed at the first call; a later change of the variable has no
    // effect.
    static const float turn = PhotoTurnFromText(std::getenv("VELK_FOTO_GIRO"));
    return turn;
}

std::int32_t SpellLevelFromText(const char* level)
{
    if (level == nullptr) return 0;
    long long value = 0;
    const auto [rest, error] = std::from_chars(level, level + std::strlen(level), value);
    if (rest == level) return 0;
    // A number too long for the type still says "very large" or "very small".
    if (error == std::errc::result_out_of_range) return level[0] == '-' ? 0 : 999;
    if (error != std::errc{}) return 0;
    // Examples: "1500" gives 999, "-5" gives 0 and "12" stays 12.
    return static_cast<std::int32_t>(std::clamp<long long>(value, 0, 999));
}

std::int32_t SpellLevelOverride()
{
    static const std::int32_t level = SpellLevelFromText(std::getenv("VELK_HECHIZO_NIVEL"));
    return level;
}

RemotePlayerState RemotePlayerOf(const LanPlayerListEntry& entry)
{
    RemotePlayerState player;
    // An unused entry keeps the default state, which DrawPlayerCharacters recognises by active
    // being 0.
    if (!entry.used) return player;
    player.active = 1;
    player.position = entry.position;
    player.yaw = entry.yaw;
    player.pitch = entry.pitch;
    player.flags = entry.stateFlags;
    // Negative words are caught before the unsigned casts here and in the next line; a bare cast
    // would turn -1 into 65535.
    player.race = static_cast<std::uint16_t>(std::max<std::int16_t>(entry.stateWord, 0));
    player.heldItem = entry.heldItem < 0 ? game::kNoItem : static_cast<std::uint16_t>(entry.heldItem);
    player.emote = entry.stateBytes[0];
    player.emoteSequence = entry.stateBytes[1];
    player.eventCounters = {entry.stateBytes[2], entry.stateBytes[3]};
    // The byte is read back as signed, so 200 becomes -56.
    player.hitYaw = static_cast<std::int8_t>(entry.stateBytes[4]);
    return player;
}

namespace {

// The slot list the drawing reads, from what the network session holds of each player.
void FillRemotePlayers(const LanSession& lan, std::array<RemotePlayerState, game::kRemoteSlotCount>& players)
{
    const auto& slots = lan.PlayerList();
    // Stops at the shorter list. Slots beyond it keep the empty state the caller initialised them
    // with.
    for (std::size_t i = 0; i < players.size() && i < slots.size(); ++i) players[i] = RemotePlayerOf(slots[i]);
}

}  // namespace

void DrawPlayerCharacters(const CharacterDrawSources& sources)
{
    ModelAssets& assets = sources.assets;
    IRenderDevice* device = sources.device;
    assets.characters.viewerPosition = sources.player.camera.position;
    // The shared character state has to be complete before DrawCharacter is called, since that
    // call is handed the same assets.
    SetLocalActions(sources.player, assets.characters.localActions);
    CopyReactionClocks(sources.player.reactions, assets.characters.localEventClocks);
    CopyEmoteState(sources.dance, assets.characters);
    assets.characters.defaultStaffLevel = sources.character.hero.level;
    assets.characters.staffLevelOverride = SpellLevelOverride();
    DrawCharacter(assets, device, sources.items, LocalFrame(sources));

    // Both lists use the same index for the same player, so their lengths may not drift apart.
    static_assert(kLanPlayerSlots == game::kRemoteSlotCount);
    std::array<RemotePlayerState, game::kRemoteSlotCount> players{};
    FillRemotePlayers(sources.lan, players);
    for (std::uint32_t slot = 0; slot < players.size(); ++slot) {
        // Empty slots are cleared on every frame, so no separate notice of a player leaving has to
        // reach this code.
        if (players[slot].active == 0)
            ClearRemoteCharacter(assets, slot);
    }
    DrawCharacters(assets, device, players, sources.world, sources.items, static_cast<float>(sources.frameSeconds));
}

void DrawSessionCharacterShadows(ModelAssets* models, IRenderDevice* device)
{
    if (models != nullptr)
        DrawCharacterShadows(*models, device);
}

Vector3 LocalHeldItemTip(const ModelAssets* models, const SessionPlayer& player, float ahead)
{
    if (models != nullptr) {
        const CharacterDrawState& characters = models->characters;
        if (characters.localHandPointValid != 0) return characters.localHandPoint;
    }
    // Starts at the player's eye and not at the camera, so in third person the point is still in
    // front of the player.
    return EyePosition(player.playerBody) + player.renderOffset + CameraForward(player.camera) * ahead;
}
