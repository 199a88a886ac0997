// What the hand reads and changes in the session, gathered so a test can hand in a
// small world of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "saves/drops_file.h"
#include "session/play/crime/break_ownership.h"
#include "session/state/dungeons/session_dungeons.h"
#include "session/state/input/hand_aim.h"
#include "session/state/input/hand_hints.h"
#include "world/container_slots.h"
#include "session/state/use/use_locks.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct World;
struct LavaSimulation;
struct HudMessageList;
class LanSession;
struct ParticleSystem;
struct WorldMap;

namespace game {
struct CropBook;
struct ItemDefinition;
struct ItemRegistry;
struct MiningRules;
}  // namespace game

struct HandWorld {
    World& world;
    const game::MiningRules& mining;
    const game::ItemRegistry* items = nullptr;
    ContainerMap<game::ItemStack>* containers = nullptr;  // the placed containers' stacks; may be null
    const LavaSimulation* lava = nullptr;                 // the lava cells; may be null
    std::vector<DropRecord>& drops;
    HudMessageList& messages;
    // A block the world made (none a player placed) was broken by the hand; may be empty.
    std::function<void(const Vector3i& cell, std::uint8_t block)> naturalBlockBroken;
    LanSession* lan = nullptr;              // where the hand's block changes go to the peers; may be null
    const game::CropBook* crops = nullptr;  // the crop definitions; null: none loaded
    std::uint32_t* random = nullptr;        // the session's draw state for the harvest counts; may be null
    ParticleSystem* particles = nullptr;    // the chips and bursts; may be null
    audio::SoundRequests* sounds = nullptr;  // the blows, breaks and placings; may be null
    WorldMap* map = nullptr;                // the explored map, re-read where a block is placed; may be null
    // The settlements that own blocks and judge their breaking; none on a joined client.
    std::optional<SettlementOwners> owners = std::nullopt;
    // The host's use locks of the shared containers; none unless this instance hosts.
    const UseLocks* locks = nullptr;
    std::uint8_t ownSlot = 0;  // the slot whose own lock does not refuse
    std::span<const DungeonEncounter> fights{};  // the running dungeon fights: nothing is built in their rooms
};

// Pushes a hint when none showed in the last 3 s.
struct SessionHand;
void PushHandHint(HandWorld& world, SessionHand& hand, const std::string& text);
