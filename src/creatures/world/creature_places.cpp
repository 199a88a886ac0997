/*
 * Answers whether a settlement's people can see a point, confines a creature to a box and fetches
 * it back when its height is off, and emits the particles of a death. Sight and placement both
 * sample single blocks through small predicates that sort block ids into see-through, standable
 * and free for a body. Walkers are put back by a search in widening rings around an anchor, air
 * movers straight above it. The sight test changes nothing; the other two operations write to the
 * creature record, and the burst sets its flag even when no particles can be emitted.
 */
#include <cmath>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

// The creature world's operations that read the block world: sight of a settlement's
// people, bringing a confined creature back to its room, and the burst of a death.
namespace creatures {

namespace {

constexpr float kEyeHeight = 1.5f;
constexpr float kSeenPointRise = 1.0f;
constexpr std::int32_t kConfineSlack = 2;
constexpr std::int32_t kRingStep = 2;
constexpr std::int32_t kRingMax = 30;
constexpr int kRingDirections = 16;
constexpr std::int32_t kHeightReach = 4;
constexpr float kAirAnchorRise = 4.0f;
constexpr BlockId kFirstUnsafeGround = 249;
constexpr BlockId kDefaultBurstBlock = blocks::kDirt;

// Rounds down, not towards zero: -0.3 lies in block -1, where a plain cast would give block 0.
std::int32_t Floor(float v)
{
    return static_cast<std::int32_t>(std::floor(v));
}

bool IsSeeThrough(BlockId id)
{
    return IsPassableBlock(id) || id == blocks::kGlass;
}

// Solid ground a creature may stand on.
bool IsStandingGround(BlockId id)
{
    return !IsPassableBlock(id) && id != blocks::kMagma && id < kFirstUnsafeGround;
}

// Room for the body: passable, but neither water nor a ladder.
bool IsRoomForBody(BlockId id)
{
    return IsPassableBlock(id) && id != blocks::kWater && id != blocks::kLadder;
}

// Looks for the nearest ring with a place to stand: radius 0, 2, 4 and so on to 30, in 16
// directions of 22.5 degrees. The first fit wins, and `spot` stays as it was when there is none.
bool FindStandingSpot(const World& world, const Vector3& anchor, Vector3& spot)
{
    const std::int32_t baseY = Floor(anchor.y);
    for (std::int32_t radius = 0; radius <= kRingMax; radius += kRingStep) {
        // At radius 0 each direction gives the same column, so one look is enough.
        const int directions = radius == 0 ? 1 : kRingDirections;
        for (int d = 0; d < directions; ++d) {
            const float angle = static_cast<float>(d) * (kPi / 8.0f);
            const std::int32_t x = Floor(anchor.x + static_cast<float>(radius) * std::sin(angle));
            const std::int32_t z = Floor(anchor.z + static_cast<float>(radius) * std::cos(angle));
            if (!world.HasColumn(x, z)) {
                continue;
            }
            // Runs from the top down, so the highest fit within 4 blocks of the anchor's height is
            // taken.
            for (std::int32_t y = baseY + kHeightReach; y >= baseY - kHeightReach; --y) {
                // y is the cell of the feet: ground in the cell below, then three free cells.
                // Ground at 63 puts the feet at 64.
                if (IsStandingGround(world.GetBlock(x, y - 1, z)) && IsRoomForBody(world.GetBlock(x, y, z)) &&
                    IsRoomForBody(world.GetBlock(x, y + 1, z)) && IsRoomForBody(world.GetBlock(x, y + 2, z))) {
                    spot = {static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f};
                    return true;
                }
            }
        }
    }
    return false;
}

// Every trace of motion stops at the new place.
void PlaceStill(Creature& creature, const Vector3& at)
{
    // The body and the record each hold a position; both must move together, and the previous
    // position with them, or the jump would read as motion.
    creature.body.position = at;
    creature.body.velocity = {};
    creature.position = at;
    creature.velocity = {};
    creature.pushVelocity = {};
    creature.prevPosition = at;
    creature.homePoint = at;
    creature.aimPoint = at;
}

}  // namespace

// True as soon as one awake creature of the city has a clear line to the point within range; its
// guard flag plays no part. Key 0 is refused first, as it would otherwise match records without a
// city.
bool CreatureWorld::CityGuardSees(std::uint64_t cityKey, const Vector3& point, float range, const World& world) const
{
    if (cityKey == 0) {
        return false;
    }
    const Vector3 seen = point + Vector3{0.0f, kSeenPointRise, 0.0f};
    for (const Creature& creature : creatures) {
        if (creature.removed != 0 || creature.awake == 0 || creature.cityKey != cityKey) {
            continue;
        }
        const Vector3 eye = creature.position + Vector3{0.0f, kEyeHeight, 0.0f};
        const Vector3 span = seen - eye;
        const float distance = span.Length();
        if (distance > range) {
            continue;
        }
        // Two samples per block, ends left out: a distance of 5 gives n = 10 and samples 1 to 9,
        // half a block apart. Below one block nothing is sampled and the view counts as clear.
        const std::int32_t n = Floor(2.0f * distance);
        bool clear = true;
        for (std::int32_t i = 1; i < n && clear; ++i) {
            const Vector3 p = eye + span * (static_cast<float>(i) / static_cast<float>(n));
            clear = IsSeeThrough(world.GetBlock(Floor(p.x), Floor(p.y), Floor(p.z)));
        }
        if (clear) {
            return true;
        }
    }
    return false;
}

// With `set` false this only reports the position and leaves an existing confinement in place.
// False is returned only when no living record has the id, and `position` is then not written.
bool CreatureWorld::ConfineCreature(const World& world, EntityId id, const std::array<std::int32_t, 6>& box,
                                    const Vector3& anchor, bool set, Vector3& position, bool& moved)
{
    moved = false;
    Creature* creature = FindCreatureById(id);
    if (creature == nullptr) {
        return false;
    }
    if (set) {
        creature->confined = 1;
        creature->confineBox = box;
        // Only height decides whether the creature is brought back. With box heights 10 and 14,
        // positions from 8 to 16 are left alone.
        const float low = static_cast<float>(box[1] - kConfineSlack);
        const float high = static_cast<float>(box[4] + kConfineSlack);
        if (creature->position.y < low || creature->position.y > high) {
            Vector3 spot;
            if (creature->freeMover == 0) {
                // A walker without a standing spot stays where it is and `moved` stays false.
                // Water movers are not moved at all.
                if (FindStandingSpot(world, anchor, spot)) {
                    PlaceStill(*creature, spot);
                    moved = true;
                }
            } else if (creature->waterMover == 0) {
                PlaceStill(*creature, anchor + Vector3{0.0f, kAirAnchorRise, 0.0f});
                moved = true;
            }
        }
        creature->boss.room = 0;
    }
    position = creature->position;
    return true;
}

void CreatureWorld::EmitDeathBurst(Creature& creature)
{
    // Set before the checks below, so the flag is there even without a particle system or a known
    // species.
    creature.shatterPending = 1;
    const game::CreatureSpecies* kind = SpeciesOf(creature);
    if (particles == nullptr || kind == nullptr) {
        return;
    }
    BlockId block = kDefaultBurstBlock;
    if (creature.speciesIndex < speciesBurstBlock.size() && speciesBurstBlock[creature.speciesIndex] != 0) {
        block = speciesBurstBlock[creature.speciesIndex];
    }
    // Bulk grows with volume up to a cap. A body 1 wide and 2 high gives 20 + 8 = 28, so 9 per
    // burst; the cap gives 48 and 16.
    const float bulk = std::fmin(kind->width * kind->width * kind->height * 10.0f, 40.0f) + 8.0f;
    const int amount = static_cast<int>(std::floor(bulk)) / 3;
    const float size = std::fmin(std::fmax(kind->voxelSize / 0.1f, 0.3f), 2.0f);
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        particles->EmitBurst(creature.position + Vector3{0.0f, share * kind->height, 0.0f}, block, amount, size);
    }
}

}  // namespace creatures
