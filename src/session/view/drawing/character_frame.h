// The player characters in the session's passes: the local player and the network slots,
// with their pose inputs taken each frame from the player and the slot list. Writes only the
// model assets' character drawing state; reads the records it is handed.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

class IRenderDevice;
class LanSession;
struct DanceState;
struct LanPlayerListEntry;
struct RemotePlayerState;
struct MarketStall;
struct ModelAssets;
struct SessionCharacter;
struct SessionHand;
struct SessionPlayer;
struct SpellEffectSystem;
struct World;
namespace game {
struct ItemRegistry;
}  // namespace game

// What the characters' drawing reads, gathered by the frame.
struct CharacterDrawSources {
    ModelAssets& assets;
    IRenderDevice* device = nullptr;
    const game::ItemRegistry& items;
    World* world = nullptr;  // the session's: light, ladders and ground effects
    const SessionPlayer& player;
    const SessionCharacter& character;  // the hero's inventory, race and gear
    const SessionHand& hand;             // the attack held, a strike of this frame
    const SpellEffectSystem& spells;     // the local player's charge
    const MarketStall& stall;
    const LanSession& lan;               // the other players' slots
    const DanceState& dance;             // the local player's emote
    std::uint8_t hiddenArmour = 0;       // bits 0-3: helmet, chest, greaves, boots drawn hidden
    bool shieldRaised = false;
    bool riding = false;
    bool playInputActive = false;  // the attack key moves the arm only while play takes the input
    double frameSeconds = 0.0;
};

// What the drawing reads of a player in the network session's list: its place, its flags,
// and the state words its own session filled: the race drawn, the held item, the dance byte
// and its count, the two bytes of action counters and the roll direction.
RemotePlayerState RemotePlayerOf(const LanPlayerListEntry& entry);

// Whether the camera stands far enough from the local player's eye (more than 1.2 blocks)
// for his body to be drawn: the third-person view.
bool LocalBodyVisible(const SessionPlayer& player);
// The turn in radians that "VELK_FOTO_GIRO" (degrees) adds to the facing the own character is
// drawn with, so a screenshot can show it from the side; read once for the process, 0 unset.
float PhotoTurnRadians();
// The same turn from the variable's text; 0 for none or text that is not a number.
float PhotoTurnFromText(const char* degrees);
// The spell-effect level "VELK_HECHIZO_NIVEL" forces on the own staff's look, clamped to
// 0..999; read once for the process, 0 (the hero's own level) unset.
std::int32_t SpellLevelOverride();
// The same level from the variable's text; 0 for none or text that is not a whole number.
std::int32_t SpellLevelFromText(const char* level);

// Main pass: poses and draws the local player, then the remote players.
void DrawPlayerCharacters(const CharacterDrawSources& sources);
// Shadow pass: the poses stored by the main pass of the previous frame.
void DrawSessionCharacterShadows(ModelAssets* models, IRenderDevice* device);

// The tip of the local player's held item as the last drawn frame placed it; while the
// drawing has recorded none (or there are no models), the point `ahead` blocks before the
// eye along the view.
Vector3 LocalHeldItemTip(const ModelAssets* models, const SessionPlayer& player, float ahead);
