// Moving a whole reserve group to a fitting spot near its owner and re-making it there:
// above ground at one of the owner's habitat points, underground in a hollow of one of the
// species' cave strata. The callers wake the group; nothing here changes `awake`.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/column_source.h"
#include "world/world.h"

namespace creatures {

namespace {

// Search distances around the owner's own column; the ring radii below serve the outer habitat
// points, which already lie away from the owner.
constexpr float kCentreMinRadius = 45.0f;
constexpr float kCentreMaxRadius = 85.0f;
constexpr float kRingMinRadius = 4.0f;
constexpr float kRingMaxRadius = 24.0f;
constexpr int kSpotTries = 2;
constexpr int kCaveTries = 32;
constexpr float kGroupSpread = 1.2f;
constexpr float kYoungSize = 0.55f;
constexpr std::int32_t kWorldFloorY = -445;

// Blocks a creature may not stand on in a cave: plants, liquids, rails, spikes, placed
// corals and lights, fire.
bool IsUnfitCaveFloor(BlockId id)
{
    using namespace blocks;
    if (IsFallThroughBlock(id)) return true;
    switch (id) {
    case kLadder: case kCrop: case kRail: case kRailSwitch: case kSpikes: case kCoralPinkPlaced:
    case kCoralCyanPlaced: case kCoralYellowPlaced: case kCoralPurplePlaced: case kBubbleCoralPlaced:
    case kGlowCapPlaced: case kGlowLichenPlaced:
        return true;
    default:
        return false;
    }
}

// Demands plain air, which is stricter than passable: a plant or a torch in the box fails it. The
// box is 2 × halfWidth + 1 cells wide, so a half width of 1 and a height of 3 check 27 cells.
bool IsHollow(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t halfWidth,
              std::int32_t height)
{
    for (std::int32_t k = 0; k < height; ++k) {
        for (std::int32_t i = -halfWidth; i <= halfWidth; ++i) {
            for (std::int32_t j = -halfWidth; j <= halfWidth; ++j) {
                if (world.GetBlock(x + i, y + k, z + j) != blocks::kAir) return false;
            }
        }
    }
    return true;
}

// Every record of the group with a valid species made a new creature (new id, full stats),
// then handed to `place` with its species.
template <typename Place>
void RemakeGroup(CreatureWorld& cw, std::int32_t groupId, Place place)
{
    // Records whose species can't be resolved are skipped and keep their old state, though they
    // still carry the group id.
    for (Creature& record : cw.creatures) {
        if (record.groupId != groupId) continue;
        const game::CreatureSpecies* kind = cw.SpeciesOf(record);
        if (kind == nullptr) continue;
        cw.InitCreature(record, *kind);
        place(record, *kind);
    }
}

}  // namespace

// Slot 0 is the host, whose habitat is already in localSample. For a guest the guest's sample is
// swapped in for the call, because PlaceGroupNearPlayer reads localSample alone. A guest without a
// valid track gets no placement.
bool CreatureWorld::PlaceGroupForOwner(std::int32_t groupId, std::uint8_t ownerSlot, const SpeciesList& speciesList,
                                       const World& world, const Vector3& hostPos)
{
    if (ownerSlot == 0) return PlaceGroupNearPlayer(groupId, speciesList, world, hostPos);
    const PlayerTrack* track = FindTrack(ownerSlot);
    if (track == nullptr || track->valid == 0) return false;
    const HabitatSample kept = localSample;
    localSample = track->sample;
    const Vector3 at = track->position;
    const bool placed = PlaceGroupNearPlayer(groupId, speciesList, world, at);
    // Must run on success and failure alike, or the host would go on with the guest's habitat.
    localSample = kept;
    return placed;
}

// Picks a place first and touches the records only once one is found, so a false return leaves the
// group as it was. The first record of the group decides the species used for the search; each
// record is then remade with its own species.
bool CreatureWorld::PlaceGroupNearPlayer(std::int32_t groupId, const SpeciesList& speciesList, const World& world,
                                         const Vector3& at)
{
    // Keeps a pointer to the caller's list, which must therefore stay alive as long as the member
    // is used.
    species = &speciesList;
    const auto first = std::find_if(creatures.begin(), creatures.end(),
                                    [&](const Creature& record) { return record.groupId == groupId; });
    // Groups that hold a fauna slot are not handled here, nor is an id that has no records.
    if (first == creatures.end() || first->faunaSlot != 0) return false;
    const game::CreatureSpecies* groupKind = SpeciesOf(*first);
    if (groupKind == nullptr) return false;
    // Both conditions are needed: a species that is no cave dweller goes on to the habitat points
    // even when the player is underground.
    if (IsCaveDweller(*groupKind) && IsUnderground(world, at)) {
        return PlaceGroupInCave(groupId, speciesList, *groupKind, world, at);
    }

    // The first n entries are the indices of the matching habitat points; index 0 is the player's
    // own column.
    std::array<std::uint32_t, kHabitatPointCount> candidates{};
    std::uint32_t n = 0;
    for (std::uint32_t j = 0; j < kHabitatPointCount; ++j) {
        if (HabitatPointMatches(*groupKind, localSample.points[j])) candidates[n++] = j;
    }
    if (n == 0) return false;
    // The player's own column only when nothing else fits.
    if (n > 1 && candidates[0] == 0) candidates[0] = candidates[--n];

    Vector3 spot;
    bool found = false;
    for (int attempt = 0; attempt < kSpotTries && !found; ++attempt) {
        // With n 5 a draw of 0.5 gives 2. The modulo keeps the index in range should the product
        // round up to n.
        const std::uint32_t pick = static_cast<std::uint32_t>(RandomUnit() * static_cast<float>(n)) % n;
        const HabitatPoint& point = localSample.points[candidates[pick]];
        // Around the player's own column the group must start at least 45 blocks out, while around
        // a ring point 4 blocks are enough.
        const bool centre = candidates[pick] == 0;
        found = FindHabitatSpot(world, *groupKind, {point.x, at.y, point.z},
                                centre ? kCentreMinRadius : kRingMinRadius, centre ? kCentreMaxRadius : kRingMaxRadius,
                                spot);
    }
    if (!found) return false;

    RemakeGroup(*this, groupId, [&](Creature& record, const game::CreatureSpecies& kind) {
        record.inCave = 0;
        PlaceCreature(record, kind, world, ScatterAround(*this, spot, kGroupSpread));
        // Comes after PlaceCreature because the level depends on the zone at the record's
        // position.
        RollLevelAndRank(record, kind, world);
        const bool mayBeYoung = record.leader == 0 && IsReserveKind(record) && kind.temper != game::Temper::kHostile &&
                                !kind.boss.present && youngChance > 0.0f;
        // The chance is drawn only for records that may be young, so leaders, hostile species and
        // bosses use up no random number here.
        const bool young = mayBeYoung && RandomUnit() < youngChance;
        const float size = young ? kYoungSize : 1.0f;
        record.young = young ? 1 : 0;
        record.scale = size;
        record.body.width = size * kind.width;
        record.body.height = size * kind.height;
    });
    // Chains the group in array order, each record following the one before it. Records at 4, 7
    // and 9 get -1, 4 and 7. These are indices into `creatures`, so moving records about would
    // break the chain.
    if (groupKind->behavior == game::WanderBehavior::kTrail) {
        std::int32_t previous = -1;
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            if (creatures[i].groupId != groupId) continue;
            creatures[i].followIndex = previous;
            previous = static_cast<std::int32_t>(i);
        }
    }
    return true;
}

// Scans up to 32 random columns, 20 to 44 blocks from the player, for a hollow in a stratum the
// species lists. As above ground, no record changes until a spot is found.
bool CreatureWorld::PlaceGroupInCave(std::int32_t groupId, const SpeciesList& speciesList,
                                     const game::CreatureSpecies& speciesRecord, const World& world, const Vector3& at)
{
    species = &speciesList;
    const bool air = speciesRecord.movementType == game::MovementType::kAir;
    const std::int32_t bodyHeight = static_cast<std::int32_t>(std::ceil(speciesRecord.height));
    // A height of 1.4 takes 2 cells; a flyer gets 2 more to hover in, so 4.
    const std::int32_t clearance = std::max(2, air ? bodyHeight + 2 : bodyHeight);
    // Width 1.0 gives 0, a single column; width 1.5 gives 1, a box three cells wide.
    const std::int32_t halfWidth = static_cast<std::int32_t>(std::floor(speciesRecord.width * 0.5f + 0.25f));

    Vector3 spot;
    bool found = false;
    for (int attempt = 0; attempt < kCaveTries && !found; ++attempt) {
        const float angle = kTwoPi * RandomUnit();
        const float distance = 20.0f + 24.0f * RandomUnit();
        const std::int32_t x = FloorToInt(at.x + distance * std::sin(angle));
        const std::int32_t z = FloorToInt(at.z + distance * std::cos(angle));
        if (!world.HasColumn(x, z)) continue;
        TerrainSample column;
        world.SampleColumn(x, z, column);
        const std::int32_t feet = FloorToInt(at.y);
        const std::int32_t bottom = std::max(feet - 14, kWorldFloorY);
        // Stays at least 6 below the surface and near the player's level. Feet at -20 under a
        // surface of 64 scan from -10 down to -34. Where the surface is too low, top falls under
        // bottom and the column is passed over.
        const std::int32_t top = std::min(column.surfaceHeight - 6, feet + 10);
        for (std::int32_t y = top; y >= bottom; --y) {
            // The single-block tests come first, since the hollow test may read many blocks for
            // each level.
            if (IsUnfitCaveFloor(world.GetBlock(x, y - 1, z))) continue;
            if (world.GetBlock(x, y, z) != blocks::kAir) continue;
            if (!IsHollow(world, x, y, z, halfWidth, clearance)) continue;
            // Without a stratum function each cell counts as -1 and is turned down, so no cave
            // placement succeeds.
            const std::int32_t stratum = caveStratumAt ? caveStratumAt(x, y, z) : -1;
            // The range test also guards the shift; strata 0 to 7 map to the bits of spawnCaves.
            if (stratum < 0 || stratum > 7 || ((speciesRecord.spawnCaves >> stratum) & 1u) == 0) continue;
            spot = {static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f};
            found = true;
            break;
        }
    }
    if (!found) return false;

    RemakeGroup(*this, groupId, [&](Creature& record, const game::CreatureSpecies& kind) {
        // Bodies a block wide or more get no jitter and stay on the centre of the hollow that was
        // measured for them.
        const float jitter = kind.width < 1.0f ? 0.6f : 0.0f;
        PlaceCreature(record, kind, world, ScatterAround(*this, spot, 2.0f * jitter));
        record.inCave = 1;
        if (record.freeMover != 0) {
            // Highest feet offset that leaves 0.2 under the ceiling: clearance 4 and height 1.4
            // give 2.4, so ly lies between 0.3 and 2.4. The lower bound makes ly exactly 0.3 when
            // there is no room to vary.
            const float lift = std::max(0.3f, static_cast<float>(clearance) - kind.height - 0.2f);
            const float lx = 2.0f * jitter * RandomUnit() - jitter;
            const float ly = 0.3f + RandomUnit() * (lift - 0.3f);
            const float lz = 2.0f * jitter * RandomUnit() - jitter;
            const Vector3 hollow{spot.x + lx, spot.y + ly, spot.z + lz};
            // Home, aim, previous and current positions all move together, so that none still
            // refers to the point PlaceCreature was given.
            record.homePoint = hollow;
            record.aimPoint = hollow;
            record.prevPosition = hollow;
            record.body.position = hollow;
            record.position = hollow;
        }
        // Rolled last, so the zone level is read at the final position.
        RollLevelAndRank(record, kind, world);
    });
    return true;
}

}  // namespace creatures
