// The cosmetic effects of the drawn player characters: the splashes, drips, steps, bucket
// water and staff magic of the local player and the 32 network slots, the dust of their
// mounts, and the glows and sparkles of their rare gear. The character drawing reaches them
// through its seams, which this room fills.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "models/draw/character_effects.h"
#include "models/draw/character_state.h"
#include "models/draw/rarity_glows.h"

struct ModelAssets;
class IRenderDevice;

struct SessionCharacterFx {
    CharacterEffectsState local;
    std::array<CharacterEffectsState, game::kRemoteSlotCount> remote{};
    CharacterEffectsFrame frame;  // the particle and spell budgets of this frame
    float dt = 0.0f;              // the frame time the seams run with

    SparkleField sparkles;
    SparkleAccumulators localSparkles;
    std::array<SparkleAccumulators, game::kRemoteSlotCount> remoteSparkles{};
    std::vector<GlowSprite> glows;  // this frame's rarity glows, drawn with the scene's lights

    ModelAssets* seamsOn = nullptr;  // the assets whose seams call into this room

    SessionCharacterFx() = default;
    SessionCharacterFx(const SessionCharacterFx&) = delete;
    SessionCharacterFx& operator=(const SessionCharacterFx&) = delete;
    // The seams are emptied, so the assets never call into a room that is gone.
    ~SessionCharacterFx();
};

// The effect state of a character: the local one (kLocalCharacter) or a slot 0..31; null
// for any other slot.
CharacterEffectsState* CharacterFxState(SessionCharacterFx& fx, std::int32_t slot);

// Fills the character drawing's seams on the assets with calls into this room; again on the
// same assets it does nothing. Installed on other assets, the old ones are emptied first.
void InstallCharacterFxSeams(SessionCharacterFx& fx, ModelAssets& assets);
// Empties the seams this room filled.
void RemoveCharacterFxSeams(SessionCharacterFx& fx);

// A new frame: the viewer, the reduced-particles option, the budgets and the frame time.
void BeginCharacterFxFrame(SessionCharacterFx& fx, const Vector3& viewer, bool reduced, float dt);

// The glows of this frame's drawn characters, replacing the last frame's; the local one
// only while its body is shown. T is the session's clock in seconds.
void CollectCharacterGlows(SessionCharacterFx& fx, const ModelAssets& assets, float time);

// Emits the sparkles owed by each drawn character, then ages, moves and draws them all.
void UpdateCharacterSparkles(SessionCharacterFx& fx, ModelAssets& assets, IRenderDevice* device, float dt);
