/*
 * Turns the state of boss attacks into simple boxes, rings and models, and draws them.
 * BuildAttackMarkers empties the marker and hazard lists in world.effectBlocks, then refills them
 * from the living creatures and from the running effects in world.bossEffects. DrawAttackMarkers
 * reads those lists afterwards and draws each with a single block type, so a build has to come
 * before the draw that shows it. Positions that depend on a boss's own pose or on a hazard's
 * flight come from world.bossPort, and what needs it is left out when it is null.
 */
#include "creatures/drawing/attack_markers.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/boss_kind_effects.h"
#include "models/definitions/boss_queries.h"
#include "models/model_library.h"
#include "models/voxel_model.h"
#include "render/render_device.h"

namespace creatures {

namespace {

// The attackId value for which the stun stars are shown.
constexpr std::uint8_t kStunned = 6;
constexpr float kRingWallRange = 80.0f;

float Progress(float elapsed, float duration)
{
    // A duration of 0.05 s or less counts as finished, which also keeps a zero duration out of the
    // division.
    return duration > 0.05f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

float RadiusOf(const game::CreatureSpecies& species, std::uint8_t attack, float missing)
{
    // The radius comes from the species' own entry for the attack, so the ring follows its data;
    // the caller's value is used only when there is no such entry.
    const game::BossAttack* entry = game::FindBossAttack(species.boss, attack);
    return entry != nullptr ? entry->radius : missing;
}

float HorizontalDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Living(const Creature& creature)
{
    return creature.awake != 0 && creature.removed == 0 && creature.stats.health > 0.0f;
}

// A walking boss's leap: the ring where it will land, as wide as its leap strikes.
void AddLeapRing(EffectBlockLists& lists, const Creature& creature, const game::CreatureSpecies& species)
{
    if (creature.leapState == 0 || !species.boss.present || species.movementType == game::MovementType::kAir ||
        species.crawl != 0 || species.giant != 0 || species.dungeon != 0)
        return;
    AddInstanceRing(lists.markers, creature.leapTarget, RadiusOf(species, 4, 6.0f), 96,
                    0.32f * MarkerPulse(creature.leapTime, 18.0f));
}

void AddGiantSmashRing(EffectBlockLists& lists, const Creature& creature, const game::CreatureSpecies& species,
                       const BossPort* port)
{
    // Shown only in step 0 of attack 29. The centre comes from the port, so without a port there
    // is no ring.
    if (species.giant == 0 || creature.attackId != 29 || creature.attackStep != 0 || port == nullptr)
        return;
    AddInstanceRing(lists.markers, port->SecondPartForwardPoint(creature, species), RadiusOf(species, 29, 4.0f), 64,
                    0.32f * MarkerPulse(creature.attackElapsed, 14.0f));
}

void AddHookChain(EffectBlockLists& lists, const Creature& creature, const game::CreatureSpecies& species,
                  const BossPort* port)
{
    Vector3 hand;
    Vector3 tip;
    // HookPoints fills in hand and tip; when it returns false there is no chain to draw.
    if (creature.attackId != 50 || port == nullptr || !port->HookPoints(creature, species, hand, tip))
        return;
    const Vector3 d = tip - hand;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // About one link per 0.32 blocks: a length of 4 gives n = 12 and 11 links between the ends.
    // Beyond 15.36 blocks n stays at 48 and the links spread apart. The lower limit of 2 keeps the
    // division by n valid.
    const std::int32_t n = std::clamp(static_cast<std::int32_t>(std::floor(length / 0.32f)), 2, 48);
    // The sag is a share of the length at the middle of the chain. At 4 blocks it hangs 0.48 deep,
    // but only 0.16 in step 2, where the chain looks pulled tight.
    const float sag = creature.attackStep == 2 ? 0.04f : 0.12f;
    for (std::int32_t k = 1; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        AddEffectBlock(lists, hand + d * t - Vector3{0.0f, std::sin(kPi * t) * length * sag, 0.0f}, 0.16f, 234);
    }
    AddEffectBlock(lists, tip, 0.34f, 228);
}

// The golem overseer and the steam digger show where their charges and slams will land.
void AddChargeMarkers(EffectBlockLists& lists, const Creature& creature, const game::CreatureSpecies& species,
                      const BossPort* port)
{
    if ((species.dungeon != 5 && species.dungeon != 6) || creature.attackId == 0)
        return;
    const std::uint8_t a = creature.attackId;
    const std::uint8_t s = creature.attackStep;
    const float yaw = creature.Yaw();
    const Vector3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    // Forward turned by a quarter in the horizontal plane, so it also has length 1.
    const Vector3 side{forward.z, 0.0f, -forward.x};
    const float halfWidth = 0.5f * species.width * creature.scale;
    const Vector3 front = creature.position + forward * (halfWidth + 1.1f + 0.8f);
    const float v = MarkerPulse(creature.attackElapsed, 16.0f);
    if (a == 59 && s <= 3 && port != nullptr)
        AddMarkerRing(lists, port->FrontStrikePoint(creature, species), RadiusOf(species, 59, 3.0f), v);
    if ((a == 60 || a == 62) && s == 0) {
        // The cart's and the ram's charge path, as their presentation traced it this step.
        const Vector3& target = creature.boss.styleMarks.presence.beamEnd;
        // One mark per 0.6 blocks. At least 1, so that a target right in front doesn't divide by
        // zero, and at most 80, which bounds the instances for a long path.
        const std::int32_t n =
            std::clamp(static_cast<std::int32_t>(std::floor(HorizontalDistance(target, front) / 0.6f)), 1, 80);
        // The shift grows by one every eighth of a second and flips which marks are skipped, so
        // marks and gaps swap places eight times a second.
        const std::int32_t shift = static_cast<std::int32_t>(std::floor(8.0f * creature.attackElapsed));
        for (std::int32_t k = 0; k <= n; ++k) {
            if ((k + shift) % 2 != 0)
                continue;
            Vector3 at = front + (target - front) * (static_cast<float>(k) / static_cast<float>(n));
            // The whole path lies at the boss's foot height, whatever the height of the target,
            // and slightly above it so that it doesn't coincide with the ground.
            at.y = creature.position.y + 0.06f;
            const float size = 0.3f * v;
            // An instance is placed by its corner, hence half the size is taken off x and z to
            // centre the mark on the path.
            lists.markers.push_back({at.x - size * 0.5f, at.y, at.z - size * 0.5f, size});
        }
        if (a == 60)
            AddGateMarker(lists, front, yaw, true);
    }
    if (a == 63 && s == 0) {
        // Two rings of half the attack's radius, each touching the body's side. With radius 4 and
        // a half width of 1.5, r is 2 and a ring covers 1.5 to 5.5 blocks from the middle.
        const float r = RadiusOf(species, 63, 4.0f) * 0.5f;
        AddMarkerRing(lists, creature.position + side * (halfWidth + r), r, v);
        AddMarkerRing(lists, creature.position - side * (halfWidth + r), r, v);
    }
}

void AddStunStars(EffectBlockLists& lists, const Creature& creature, const game::CreatureSpecies& species,
                  float effectClock)
{
    if (creature.attackId != kStunned)
        return;
    const Vector3 top = creature.position + Vector3{0.0f, 1.15f * species.height * creature.scale, 0.0f};
    const float radius = 0.35f + 0.25f * creature.scale;
    for (std::int32_t i = 0; i < 5; ++i) {
        // Five stars spaced evenly on a circle, going round once in about 2.1 s. The angle comes
        // from the shared effect clock, so no state per creature is needed.
        const float a = 3.0f * effectClock + static_cast<float>(i) * kTwoPi / 5.0f;
        AddCentredInstance(lists.hazards.stunStars, top + Vector3{std::cos(a) * radius, 0.0f, std::sin(a) * radius},
                           0.16f + 0.05f * std::sin(6.0f * effectClock + static_cast<float>(i)));
    }
    for (std::int32_t spiral = 0; spiral < 2; ++spiral) {
        for (std::int32_t i = 0; i < 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            // Two arms half a turn apart that turn against the stars. Along an arm the blocks move
            // inwards and upwards as t grows.
            const float a = -4.0f * effectClock + static_cast<float>(spiral) * kPi + t * kTwoPi;
            const float r = radius * 0.6f * (1.0f - 0.5f * t);
            AddCentredInstance(lists.hazards.stunSpirals,
                               top + Vector3{std::cos(a) * r, 0.15f + 0.2f * t, std::sin(a) * r}, 0.12f);
        }
    }
}

void AddThrownBlocks(EffectBlockLists& lists, const BossEffectLists& effects)
{
    for (const FallingIceBlock& thrown : effects.iceBlocks) {
        // The share of the flight done. The flight time is held to at least 0.05 s against a
        // division by zero, and q stays at 1 after landing.
        const float q = std::clamp(thrown.elapsed / std::max(0.05f, thrown.flightTime), 0.0f, 1.0f);
        // The ring closes in on the strike area: 1.8 times the radius at the throw, exactly the
        // radius at the landing.
        AddInstanceRing(lists.markers, thrown.landing, ((1.0f - q) * 0.8f + 1.0f) * thrown.radius, 40, 0.28f);
        // 4q(1 - q) is a parabola that is 0 at both ends and 1 halfway, so the factor before it is
        // the peak height. A throw over 10 blocks peaks 4 blocks above the straight line.
        const float lift = (0.2f * HorizontalDistance(thrown.start, thrown.landing) + 2.0f) * 4.0f * q * (1.0f - q);
        AddEffectBlock(lists, thrown.start + (thrown.landing - thrown.start) * q + Vector3{0.0f, lift, 0.0f},
                       thrown.size, 129);
    }
}

// Falling hazards: the thing in flight, the blinking ring of one drawn as a model, or the
// flash where a plain one lands.
void AddFallingHazards(EffectBlockLists& lists, const BossEffectLists& effects, const BossPort& port)
{
    for (const FallingHazard& hazard : effects.hazards) {
        const Vector3 point = port.MovingHazardPoint(hazard);
        const float duration = hazard.flightTime;
        if (hazard.elapsed < duration)
            AddEffectBlock(lists, point, 0.44f, 130);
        if (hazard.model != kNoHazardModel) {
            // The ring of a model hazard appears only after 40% of its flight.
            if (hazard.elapsed < 0.4f * duration)
                continue;
            const float lead = hazard.fuse;
            // Stays 0 during the flight and climbs to 1 over the fuse after the landing. The floor
            // of 0.1 covers a fuse of zero.
            const float w = std::clamp(1.0f - std::max(0.0f, duration + lead - hazard.elapsed) / std::max(0.1f, lead),
                                       0.0f, 1.0f);
            // In flight this gives two blinks a second, lit for 55% of each. After the landing the
            // growing w raises the factor from 2 towards 12, so the blinking speeds up until the
            // fuse ends.
            if (std::fmod((10.0f * w + 2.0f) * hazard.elapsed, 1.0f) <= 0.55f)
                AddInstanceRing(lists.markers, hazard.landing, hazard.radius, 36, 0.28f);
            continue;
        }
        // A plain hazard gets its landing block from 0.45 s before it lands, so for that time it
        // is added together with the block in flight.
        if (hazard.elapsed < duration - 0.45f)
            continue;
        // Full size until the last half second on the ground, then shrinking to nothing: with 0.25
        // s left it is half size.
        const float s = hazard.size * std::clamp(2.0f * (hazard.groundTime + duration - hazard.elapsed), 0.0f, 1.0f);
        if (s < 0.05f)
            continue;
        const float drop = hazard.spark != 0 ? 0.15f : 0.0f;
        // Spark is tested first, so a hazard with both spark and ice set gets the spark block.
        const std::uint8_t block = hazard.spark != 0 ? 241 : (hazard.ice != 0 ? 129 : 3);
        AddEffectBlock(lists, point + Vector3{0.0f, s * 0.5f - drop, 0.0f}, s, block);
        // A block of half the size whose top meets the underside of the one above it.
        if (hazard.lit != 0)
            AddEffectBlock(lists, point + Vector3{0.0f, -drop - s * 0.25f, 0.0f}, s * 0.5f, 102);
    }
}

// Bone walls: the raised pieces rise out of the ground during the first 0.6 s and sink in the last 0.45 s.
void AddRingWalls(EffectBlockLists& lists, const BossEffectLists& effects, const Vector3& camera)
{
    for (const BoneWall& wall : effects.boneWalls) {
        // The piece count divides the circle below, so an empty wall has to be dropped here.
        if (wall.pieceCount <= 0 || HorizontalDistance(wall.centre, camera) > kRingWallRange)
            continue;
        const float elapsed = wall.total - wall.remaining;
        // The product of the rise and the fall, so a wall that lasts less than both together never
        // stands at full height, yet doesn't jump from one phase to the other.
        const float g = std::clamp(elapsed / 0.6f, 0.0f, 1.0f) * std::clamp(wall.remaining / 0.45f, 0.0f, 1.0f);
        if (g <= 0.02f)
            continue;
        // Piece k is looked up as bit k of raisedPieces, so the loop stops at 64 pieces. The angle
        // below still divides by the full count, which keeps the spacing right.
        const std::int32_t n = std::min(wall.pieceCount, 64);
        for (std::int32_t k = 0; k < n; ++k) {
            if (((wall.raisedPieces >> k) & 1u) == 0)
                continue;
            // Piece k stands at (sin a, cos a), as the wall's push finds it.
            const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(wall.pieceCount);
            const Vector3 foot = wall.centre + Vector3{std::sin(a) * wall.radius, 0.0f, std::cos(a) * wall.radius};
            // 2.6 is the height of the whole stack, 0.95 + 0.95 + 0.7, so at g = 0 its top is
            // level with the foot. The three heights below are the middles of the boxes.
            const float sink = (1.0f - g) * 2.6f;
            AddEffectBlock(lists, foot + Vector3{0.0f, 0.475f - sink, 0.0f}, 0.95f, 50);
            AddEffectBlock(lists, foot + Vector3{0.0f, 1.425f - sink, 0.0f}, 0.95f, 50);
            AddEffectBlock(lists, foot + Vector3{0.0f, 2.25f - sink, 0.0f}, 0.7f, 50);
        }
    }
}

void AddCellBoxes(std::vector<MeshInstance>& list, const GroundCells& cells, const Vector3& centre, float radius,
                  float lift, std::size_t cap)
{
    for (const GroundCell& cell : cells) {
        // The cap is compared with the whole list, which several effects share, so what earlier
        // effects added counts too.
        if (list.size() >= cap)
            return;
        const float dx = static_cast<float>(cell.x) + 0.5f - centre.x;
        const float dz = static_cast<float>(cell.z) + 0.5f - centre.z;
        // A cell belongs to the circle when its centre does, so a growing radius uncovers whole
        // cells one after the other.
        if (dx * dx + dz * dz > radius * radius)
            continue;
        // Slightly smaller than the cell and inset by 0.01, which leaves a thin gap between
        // neighbours. With a lift of 0.05 the top is at cell.y + 1.03, just above the surface of
        // the ground block.
        list.push_back({static_cast<float>(cell.x) + 0.01f, static_cast<float>(cell.y) + lift,
                        static_cast<float>(cell.z) + 0.01f, 0.98f});
    }
}

std::uint32_t CellHash(const GroundCell& cell)
{
    // Unsigned arithmetic, so negative coordinates and the overflow of the products wrap in a
    // defined way. The same cell gives the same value every frame, which keeps its flame in place.
    return (static_cast<std::uint32_t>(cell.z) * 19349663u) ^ (static_cast<std::uint32_t>(cell.x) * 73856093u);
}

// The hazard lists of the attack effects as instanced boxes.
void AddHazardInstances(HazardInstanceLists& out, const BossEffectLists& effects, float effectClock)
{
    // The pool spreads from its centre and reaches its full radius after 2 s.
    for (const PoisonPool& pool : effects.poisonPools)
        AddCellBoxes(out.areaBlocks, pool.cells, pool.centre,
                     pool.radius * std::clamp((pool.total - pool.remaining) * 0.5f, 0.0f, 1.0f), 0.05f, kSegmentAreaCap);
    for (const GroundCell& cell : effects.warningCells)
        out.markedBlocks.push_back({static_cast<float>(cell.x) + 0.005f, static_cast<float>(cell.y) + 0.02f,
                                    static_cast<float>(cell.z) + 0.005f, 0.99f});
    for (const PendingLightning& strike : effects.lightning) {
        const float q = Progress(strike.delayTotal - strike.delayLeft, strike.delayTotal);
        // This ring widens while the strike comes closer, from the strike's radius to 2.5 times
        // it, and the block in its middle shrinks from 0.55 to 0.3.
        AddInstanceRing(out.expandingRings, strike.position, (1.5f * q + 1.0f) * strike.radius, 40, 0.26f);
        AddCentredInstance(out.expandingRings, strike.position + Vector3{0.0f, 0.2f, 0.0f}, (1.0f - q) * 0.25f + 0.3f);
    }
    // Spreads like a pool, but over 1.5 s, and shares its list with the globs below. Those are
    // added without looking at the cap.
    for (const FrostRing& ring : effects.frostRings)
        AddCellBoxes(out.secondArea, ring.cells, ring.centre,
                     ring.outerRadius * std::clamp((ring.total - ring.remaining) / 1.5f, 0.0f, 1.0f), 0.06f,
                     kSegmentAreaCap);
    for (const LobbedGlob& glob : effects.globs) {
        const float q = Progress(glob.elapsed, glob.flightTime);
        const float height = 0.25f * HorizontalDistance(glob.start, glob.target) + 2.0f;
        for (std::int32_t i = 0; i < 3; ++i) {
            // The second and third blocks trail by 4% and 8% of the flight and get smaller: 0.45,
            // 0.33, 0.21. The lower limit holds them at the start until the glob has got that far.
            const float qi = std::max(0.0f, q - 0.04f * static_cast<float>(i));
            const Vector3 at = glob.start + (glob.target - glob.start) * qi +
                               Vector3{0.0f, height * 4.0f * qi * (1.0f - qi), 0.0f};
            AddCentredInstance(out.secondArea, at, 0.45f - 0.12f * static_cast<float>(i));
        }
        AddInstanceRing(out.secondArea, glob.target, ((1.0f - q) * 0.6f + 1.0f) * glob.radius, 20, 0.22f);
    }
    for (const BurningGround& strip : effects.burningGround) {
        // Fades out over the last second and, when there is a ramp, in over rampIn; a ramp of zero
        // would divide by zero. It scales only the flames, while the ground cells keep their size.
        const float fade = std::clamp(strip.remaining, 0.0f, 1.0f) *
                           (strip.rampIn > 0.0f ? std::clamp((strip.total - strip.remaining) / strip.rampIn, 0.0f, 1.0f)
                                                : 1.0f);
        std::vector<MeshInstance>& cells = strip.lava != 0 ? out.segmentHigh : out.segmentLow;
        const float lift = strip.lava != 0 ? 0.07f : 0.05f;
        for (const GroundCell& cell : strip.cells) {
            const Vector3 middle{static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.z) + 0.5f};
            if (DistanceToSegmentXZ(middle, strip.start, strip.end) > strip.halfWidth)
                continue;
            // A full cell list skips only the box; the cell may still get a flame below, which has
            // a cap of its own.
            if (cells.size() < kSegmentAreaCap)
                cells.push_back({static_cast<float>(cell.x) + 0.01f, static_cast<float>(cell.y) + lift,
                                 static_cast<float>(cell.z) + 0.01f, 0.98f});
            const std::uint32_t hash = CellHash(cell);
            // About one cell in three carries a flame, picked by the hash so that the choice
            // doesn't change between frames.
            if (hash % 3u != 0 || out.segmentFlames.size() >= kSegmentFlameCap)
                continue;
            // The hash gives each flame a phase from 0 to 6.27, nearly a full turn, so that they
            // don't flicker in step.
            const float flicker = 0.5f + 0.5f * std::sin(0.01f * static_cast<float>(hash % 628u) + 9.0f * effectClock);
            const float size = (flicker * 0.3f + 0.16f) * fade;
            if (size < 0.04f)
                continue;
            // Offsets of 0 to 0.396 from other bits of the hash. Added to 0.3 they keep the
            // flame's middle between 0.3 and 0.7 of the cell.
            const float jx = static_cast<float>((hash >> 8) % 100u) * 0.004f;
            const float jz = static_cast<float>((hash >> 16) % 100u) * 0.004f;
            out.segmentFlames.push_back({static_cast<float>(cell.x) + 0.3f + jx - size * 0.5f,
                                         static_cast<float>(cell.y) + 1.0f,
                                         static_cast<float>(cell.z) + 0.3f + jz - size * 0.5f, size});
        }
    }
    for (const BasaltColumn& column : effects.basaltColumns) {
        const float rise = std::clamp((column.elapsed - column.warningTime) / std::max(0.05f, column.riseTime), 0.0f, 1.0f);
        // Three boxes of 0.96. At rise 0 the top of the column is level with the ground block's
        // surface at cell.y + 1, so it is hidden; at rise 1 its base is there.
        const float height = 2.88f * rise;
        for (const GroundCell& cell : column.cells) {
            for (std::int32_t k = 0; k < 3; ++k) {
                // k counts from the top down, so the lowest box of each column is the one that
                // goes into columnsHigh.
                std::vector<MeshInstance>& list = k == 2 ? out.columnsHigh : out.columnsLow;
                list.push_back({static_cast<float>(cell.x) + 0.02f,
                                static_cast<float>(cell.y) + 1.0f + height - 0.96f * static_cast<float>(k + 1),
                                static_cast<float>(cell.z) + 0.02f, 0.96f});
            }
        }
    }
}

void ClearHazardInstances(HazardInstanceLists& lists)
{
    // A list that is filled during the build has to be named here as well, or its instances would
    // pile up frame after frame. Clearing keeps the vectors' memory for the next build.
    for (std::vector<MeshInstance>* list :
         {&lists.areaBlocks, &lists.markedBlocks, &lists.expandingRings, &lists.secondArea, &lists.segmentLow,
          &lists.segmentHigh, &lists.segmentFlames, &lists.columnsLow, &lists.columnsHigh, &lists.stunStars,
          &lists.stunSpirals})
        list->clear();
}

void DrawList(EffectBlockLists& lists, IRenderDevice& device, const SingleBlockMesher& mesher,
              const std::vector<MeshInstance>& instances, std::uint8_t block)
{
    // Returns before asking for the mesh, so a block type that isn't in use this frame costs
    // nothing.
    if (instances.empty())
        return;
    const GpuMesh& mesh = EffectBlockMesh(lists, device, mesher, block);
    if (mesh.indexCount != 0)
        device.DrawInstanced(mesh, instances.data(), static_cast<std::uint32_t>(instances.size()), 0.0f);
}

void DrawHazardModels(const BossEffectLists& effects, const BossPort& port, IRenderDevice& device,
                      const ModelLibrary& library, const float (&viewPlanes)[4][4])
{
    bool lit = false;
    for (const FallingHazard& hazard : effects.hazards) {
        if (hazard.model == kNoHazardModel)
            continue;
        const VoxelModel* model = library.GetModel(hazard.model);
        const Vector3 point = port.MovingHazardPoint(hazard);
        if (model == nullptr || !SphereInsideViewPlanes(viewPlanes, point + Vector3{0.0f, 0.2f, 0.0f}, 1.0f))
            continue;
        if (!lit) {
            // The light is changed only once a model is really going to be drawn, and set back
            // after the loop only in that case.
            device.SetModelLight(1.0f, 1.0f);
            lit = true;
        }
        const Vector3 half{static_cast<float>(model->sizeX) * 0.5f, static_cast<float>(model->sizeY) * 0.5f,
                           static_cast<float>(model->sizeZ) * 0.5f};
        // Tumbles while in flight and then rests at a quarter turn.
        const float spin = hazard.elapsed < hazard.flightTime ? 9.0f * hazard.elapsed : kPi * 0.5f;
        // The order matters: the model is moved to its own middle first, so that scaling and both
        // turns act around that middle, and only the last step takes it to its place in the world.
        Matrix4 m = MultiplyMatrix4(TranslationMatrix4(half * -1.0f), ScaleMatrix4(std::max(0.04f, hazard.size)));
        m = MultiplyMatrix4(m, MakeRotationX(spin));
        // An angle taken from the flight time stays fixed for the hazard's whole life, yet differs
        // between hazards with different flight times.
        m = MultiplyMatrix4(m, RotationYMatrix4(3.0f * hazard.flightTime));
        m = MultiplyMatrix4(m, TranslationMatrix4(point));
        library.Draw(&device, hazard.model, false, m);
    }
    if (lit)
        device.SetModelLight(0.0f, 1.0f);
}

}  // namespace

void BuildAttackMarkers(CreatureWorld& world, const SpeciesList& speciesList, const ModelLibrary& library,
                        const Vector3& camera)
{
    EffectBlockLists& lists = world.effectBlocks;
    // Emptied before anything is added, since the helpers below only append. The pass list isn't
    // touched here; DrawAttackMarkers empties it.
    lists.markers.clear();
    lists.extraModels.clear();
    ClearHazardInstances(lists.hazards);
    const BossPort* port = world.bossPort;
    const float effectClock = static_cast<float>(world.bossEffects.effectsClock);
    for (const Creature& creature : world.creatures) {
        const game::CreatureSpecies* species = game::GetCreatureSpecies(speciesList, creature.speciesIndex);
        if (species == nullptr || !Living(creature))
            continue;
        AddLeapRing(lists, creature, *species);
        AddGiantSmashRing(lists, creature, *species, port);
        AddHookChain(lists, creature, *species, port);
        AddChargeMarkers(lists, creature, *species, port);
        AddStunStars(lists, creature, *species, effectClock);
        const float range = BossKindEffectRange(species->dungeon);
        const float cameraDistance = HorizontalDistance(creature.position, camera);
        // Both limits matter: a range of 0 or less means no effects of this sort, and a boss
        // beyond its range is left out to save work.
        if (port != nullptr && range > 0.0f && cameraDistance <= range)
            AddBossKindEffects(lists, creature, *species, world.bossEffects, *port, library, world.playerPosAfter,
                               effectClock, cameraDistance);
    }
    // These effects live in the world's lists and not on a creature, so they are shown even when
    // no living boss is left.
    AddThrownBlocks(lists, world.bossEffects);
    if (port != nullptr)
        AddFallingHazards(lists, world.bossEffects, *port);
    AddRingWalls(lists, world.bossEffects, camera);
    AddHazardInstances(lists.hazards, world.bossEffects, effectClock);
}

void DrawAttackMarkers(CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                       const SingleBlockMesher& mesher, const float (&viewPlanes)[4][4], bool shadowPass)
{
    EffectBlockLists& lists = world.effectBlocks;
    // Debris joins the boxes only outside the shadow pass, so it casts no shadow.
    if (!shadowPass) {
        for (const DebrisBlock& debris : world.bossEffects.debris)
            lists.pass.push_back({debris.corner.x, debris.corner.y, debris.corner.z, debris.size, debris.block});
    }
    for (const EffectBlock& box : lists.pass) {
        const GpuMesh& mesh = EffectBlockMesh(lists, device, mesher, box.block);
        if (mesh.indexCount != 0)
            device.DrawChunkMesh(mesh, Vector3{box.x, box.y, box.z}, box.size);
    }
    // Emptied after every pass, the shadow pass included, so boxes are drawn once and the next
    // pass needs the list filled again.
    lists.pass.clear();
    device.SetModelLight(0.0f, 1.0f);
    // Only the boxes above reach the shadow pass; rings, hazard cells and models are drawn in the
    // other pass alone.
    if (shadowPass)
        return;
    const HazardInstanceLists& h = lists.hazards;
    // One instanced draw for each list, with one block type for all its instances; that is why the
    // effects are sorted into lists by look during the build.
    DrawList(lists, device, mesher, lists.markers, kMarkerBlock);
    DrawList(lists, device, mesher, h.areaBlocks, 129);
    DrawList(lists, device, mesher, h.markedBlocks, 97);
    DrawList(lists, device, mesher, h.expandingRings, 241);
    DrawList(lists, device, mesher, h.secondArea, 236);
    DrawList(lists, device, mesher, h.segmentLow, 130);
    DrawList(lists, device, mesher, h.segmentHigh, 132);
    DrawList(lists, device, mesher, h.segmentFlames, 242);
    DrawList(lists, device, mesher, h.columnsLow, 130);
    DrawList(lists, device, mesher, h.columnsHigh, 132);
    DrawList(lists, device, mesher, h.stunStars, 241);
    DrawList(lists, device, mesher, h.stunSpirals, 228);
    for (const ExtraModelDraw& extra : lists.extraModels)
        library.Draw(&device, extra.model, false, extra.transform);
    // Last, as it changes the model light for its own draws. The port is needed to find where each
    // hazard is now.
    if (world.bossPort != nullptr)
        DrawHazardModels(world.bossEffects, *world.bossPort, device, library, viewPlanes);
}

}  // namespace creatures
