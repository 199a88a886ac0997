// The shared walk of the boss breakers: which list a boss's candidates go to, which of them it
// takes, and the once-per-second probe of what it broke. Kept apart so the body breakers can
// feed candidates one by one instead of building a list of tens of thousands of cells.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bosses/breaking/boss_room.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "world/column_cursor.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct World;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

// One call's walk over candidates: the target list, the room's breakable box when the room is
// known, the lowest height outside a room, and how many it may still add.
struct BreakPass {
    creatures::CreatureWorld* creatures = nullptr;
    const World* world = nullptr;
    std::optional<ColumnCursor> blocks;  // the world's blocks, read column by column
    std::vector<Vector3i>* list = nullptr;
    bool inRoom = false;
    BossRoomBounds room;
    std::int32_t floorY = 0;
    std::uint32_t limit = 0;
    std::uint32_t added = 0;

    bool Done() const;
    // Takes the cell when it may go to the list: true when it was added.
    bool Offer(const Vector3i& cell);
};

// Opens a pass for a boss with `breakRoom` on the host; false (nothing may break) on a joined
// client, without `breakRoom`, for a limit of 0, or for a confined boss whose room is unknown.
bool OpenBreakPass(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                   const World& world, std::uint32_t limit, std::int32_t floorY, BreakPass& pass);

// The cell lies in the room's breakable box, bounds included.
bool InBreakBox(const BossRoomBounds& room, const Vector3i& cell);
// The position is already queued in the list.
bool ListHolds(const std::vector<Vector3i>& list, const Vector3i& cell);
// A burst of the block's colour (2 pieces of size 0.9) at the cell's centre.
void BurstBrokenBlock(creatures::CreatureWorld& creatures, const World& world, const Vector3i& cell);

// The block of a world point.
Vector3i BlockOf(const Vector3& point);

// The body breakers' common gate and budget: the sound cool-down drops by dt, the budget grows
// by 40 a second up to 40 while the boss wants to break (and is emptied when it does not).
// True when at least 4 blocks may break now; false on a joined client or without `breakRoom`.
bool ChargeBodyBreak(const creatures::CreatureWorld& creatures, creatures::Creature& boss,
                     const CreatureSpecies& species, float dt, bool wants);
// The blocks this step may take: min(⌊budget⌋, 12).
std::uint32_t BodyBreakLimit(const creatures::Creature& boss);
// The body breakers' break sound, with its cool-down of 0.35 s.
void PlayBodyBreakSound(audio::SoundRequests* sounds, creatures::Creature& boss, const Vector3& at, float pitch,
                        float maxDistance);
// Once a second (with the probe on) the lines of what the boss broke, opened and left by the
// water in that second; then the counters start again.
void LogBodyBreaks(creatures::Creature& boss, const CreatureSpecies& species, float dt);

}  // namespace game
