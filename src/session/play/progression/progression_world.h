#pragma once

#include <memory>

// What the player's progression reads and changes in the session: the character and its
// progression record, the body and vitals its values size, the rules and loaded tables,
// the cursor's stack, the HUD's messages and the block particles. The frame builds it (ProgressionOf).

namespace audio {
struct SoundRequests;
}  // namespace audio
class IRenderDevice;
struct ParticleSystem;
struct AppContext;
struct HudMessageList;
struct SessionCharacter;
struct SessionFarming;
struct SessionInventory;
struct SessionPlayer;
struct SessionProgression;
struct SessionRuleState;
namespace game {
struct ItemRegistry;
}  // namespace game

struct ProgressionWorld {
    const AppContext& app;  // models, races, skill trees, combat rules and recipes
    game::ItemRegistry* items = nullptr;            // null: nothing to recompute
    std::unique_ptr<IRenderDevice>* device = nullptr;  // for the body model; may be null
    SessionCharacter& character;
    SessionProgression& progression;
    SessionPlayer& player;
    const SessionRuleState& rules;
    const SessionFarming& farming;  // the food buff in force
    SessionInventory& inventory;    // the cursor's stack and the evolution step shown
    HudMessageList& messages;
    ParticleSystem* particles = nullptr;  // the upgrade's burst; none: no burst
    audio::SoundRequests* sounds = nullptr;  // the clicks and chimes; none: silent
};
