/*
 * Opens a locked gate with the held key. UseSkullKey checks the press, casts a ray from the camera
 * and then takes one of two ways: a gate known to the dungeon runtime is opened through
 * OpenBossGates, any other is melted by FloodSkullGate. Both ways fill one list of changed cells,
 * and that list decides whether a key is spent and whether the effects, goal and message follow.
 */
#include "session/play/dungeons/skull_gate.h"

#include <array>
#include <deque>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/dungeons/jailer_key.h"
#include "session/play/progression/session_goals.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

constexpr float kPickLonger = 5.5f;  // every pick ray reaches this far past the eye
constexpr int kGateBurstAmount = 3;
constexpr float kGateSoundVolume = 1.0f;
constexpr float kGateSoundPitch = 0.6f;
constexpr float kGateSoundReference = 1.5f;
constexpr float kGateSoundMaximum = 48.0f;

constexpr std::array<Vector3i, 6> kFaces = {{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

}  // namespace

// Starts nothing when from isn't a locked gate. Blocks beyond the limit stay, even if connected.
void FloodSkullGate(World& world, const Vector3i& from, std::size_t most, std::vector<BlockChange>& changes)
{
    std::deque<Vector3i> queue{from};
    std::size_t listed = 0;
    while (!queue.empty() && listed < most) {
        const Vector3i cell = queue.front();
        queue.pop_front();
        // A cell can be queued by several neighbours; by its second turn it is already air and is
        // skipped without counting towards most.
        if (world.GetBlock(cell.x, cell.y, cell.z) != blocks::kLockedGate) continue;
        world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kWorldBreak);
        changes.push_back({cell.x, cell.y, cell.z, blocks::kAir});
        ++listed;
        for (const Vector3i& face : kFaces) {
            const Vector3i next{cell.x + face.x, cell.y + face.y, cell.z + face.z};
            if (world.GetBlock(next.x, next.y, next.z) == blocks::kLockedGate) queue.push_back(next);
        }
    }
}

bool UseSkullKey(DungeonPlay& play, const SkullKeyPress& press)
{
    World* world = play.fight.world.world.get();
    if (world == nullptr || press.useTaken || press.held == nullptr || press.held->id != kDungeonKeyItem ||
        !(press.placePressed || press.useItemDown))
        return false;
    // The ray starts at the camera, so its distance to the eye is added: a camera 4 blocks behind
    // the eye casts 9.5 blocks. The hit must still lie within kGateReach of the eye.
    const float reach = (press.eye - press.camera).Length() + kPickLonger;
    const BlockRayHit hit = RayPickBlock(*world, press.camera, press.forward, reach, true);
    if (!hit.hit || hit.block != blocks::kLockedGate || (hit.point - press.eye).Length() > kGateReach) return false;
    // Taken before the gate is opened, so the press is spent even if no block changes. useTaken is
    // a reference, which is why a const press can set it.
    press.useTaken = true;

    std::vector<BlockChange> cells;
    DungeonRuntime& runtime = play.fight.world.dungeons;
    if (const std::uint64_t key = FindBossGateAt(runtime, hit.cell.x, hit.cell.y, hit.cell.z); key != 0) {
        // The mark is set only when the gates really opened; AssignJailerKey and RunLostKeyCheck
        // read it to stop handing out keys.
        if (OpenBossGates(runtime, key, *world, &cells)) AddDungeonMark(play.dungeons.dungeonMarks, key, kMarkGateOpened);
    } else {
        FloodSkullGate(*world, hit.cell, kGateFloodMost, cells);
    }
    // With no cell changed the key stays in the inventory and no goal is counted.
    if (cells.empty()) return false;
    if (play.particles != nullptr) {
        for (const BlockChange& cell : cells)
            play.particles->EmitBurst({cell.x + 0.5f, cell.y + 0.5f, cell.z + 0.5f}, blocks::kLockedGate,
                                      kGateBurstAmount, 1.0f);
    }
    play.fight.character.hero.inventory.RemoveOneOf(play.fight.items->FindByName(kDungeonKeyItem));
    audio::RequestSoundAt(play.fight.sounds, audio::kSoundBlockBreak, hit.point, kGateSoundVolume, kGateSoundPitch,
                          kGateSoundReference, kGateSoundMaximum, Vector3{});
    CountSessionGoal(play.fight.character, "dungeon", "unlock");
    PushHudMessage(play.fight.messages, TranslateString("La reja de calavera se deshace: la arena está abierta"));
    return true;
}
