/*
 * Turns the space a boss's body takes up into lists of blocks to break. A step first charges the
 * boss's break budget, then opens a BreakPass with a limit and offers it candidate blocks until it
 * is done. Long bodies take their candidates from balls along the spine, bulky ones from a grid in
 * front of the chest. What was added is then taken off `breakCharge` and counted in the boss's
 * state. In a flooded dungeon a long body spends what is left of the limit on trench blocks.
 */
#include "bosses/breaking/boss_breakers.h"

#include <algorithm>
#include <cmath>

#include "bosses/breaking/break_pass.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/long_body.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_probes.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/boss_block_rules.h"
#include "world/world.h"

namespace game {

namespace {

constexpr std::int32_t kSpineSamples = 24;
constexpr float kLeviathanReach = 2.4f;
constexpr float kBodyReach = 1.6f;
// Floor for the scale when the spine reach is worked out: a boss of scale 0.3 reaches 0.5 × 1.6 =
// 0.8 blocks, not 0.48.
constexpr float kLeastScale = 0.5f;
constexpr float kAlongPitch = 0.6f;
constexpr float kAlongHeard = 50.0f;
constexpr float kAroundPitch = 0.5f;
constexpr float kAroundHeard = 60.0f;
constexpr float kSoundRise = 0.4f;
// Without a body part the front box reaches 6 (and spreads 8 × 0.8) model units of the scale.
constexpr float kDefaultForward = 6.0f;
constexpr float kDefaultHalfWidth = 8.0f;
constexpr float kPivotWidthShare = 0.8f;
constexpr float kHeadRise = 10.0f;
constexpr float kDefaultHeightShare = 3.0f;

// Which candidates a walk hands over: every one (the probe counts them all), or each block once
// per neighbouring samples. A block inside the previous sample's reach was offered then and
// nothing it decided has changed since, so the breakers skip it: a long body's samples overlap
// almost whole.
enum class Repeats : bool { kOffered, kSkipped };

// Calls `visit` for every block whose centre lies within reach of one of the 25 spine samples,
// tail first; the mouth sample reaches `widening` times as far. Stops when `visit` says so.
template <typename Visit>
void WalkBodyCandidates(const creatures::Creature& boss, const CreatureSpecies& species, float reach, float widening,
                        Repeats repeats, Visit&& visit)
{
    Vector3 last;
    // Below zero, the last-sample test can match no block, as a square is not negative. So the
    // first sample offers its whole ball even with skipping on.
    float lastReachSquared = -1.0f;  // no sample before the first
    for (std::int32_t i = 0; i <= kSpineSamples; ++i) {
        const Vector3 p = BodyPointAt(boss, species, static_cast<float>(i) / kSpineSamples, 0.0f);
        // The last sample is the mouth. A widening below 1 is raised to 1, so it cannot shrink the
        // reach: with reach 9.6, a widening of 1.5 gives 14.4 and one of 0.5 still gives 9.6.
        const float m = i == kSpineSamples ? std::max(widening, 1.0f) * reach : reach;
        const float mm = m * m;
        const Vector3i low = BlockOf(p - Vector3{m, m, m});
        const Vector3i high = BlockOf(p + Vector3{m, m, m});
        for (std::int32_t y = low.y; y <= high.y; ++y) {
            const float dy = static_cast<float>(y) + 0.5f - p.y;
            const float ly = static_cast<float>(y) + 0.5f - last.y;
            for (std::int32_t z = low.z; z <= high.z; ++z) {
                const float dz = static_cast<float>(z) + 0.5f - p.z;
                // What is left of the squared reach for x once y and z are taken off. With reach
                // 2.4 (5.76 squared) and dy = dz = 1.5, 1.26 is left: a block at dx 0.5 (0.25) is
                // in, one at 1.5 (2.25) is out. A negative rest drops the whole row without
                // walking x.
                const float rest = mm - dy * dy - dz * dz;
                if (rest < 0.0f) continue;
                const float lz = static_cast<float>(z) + 0.5f - last.z;
                const float lastRest = repeats == Repeats::kSkipped ? lastReachSquared - ly * ly - lz * lz : -1.0f;
                for (std::int32_t x = low.x; x <= high.x; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - p.x;
                    if (dx * dx > rest) continue;
                    const float lx = static_cast<float>(x) + 0.5f - last.x;
                    // Skips blocks that the sample just before held. Older samples are not
                    // compared, so a body that curls back on itself can offer a block twice, and
                    // visitors must cope with repeats.
                    if (lx * lx <= lastRest) continue;
                    if (!visit(Vector3i{x, y, z})) return;
                }
            }
        }
        // Both values are set after the sample's walk, so the next sample compares with this
        // ball's centre and its own reach.
        last = p;
        lastReachSquared = mm;
    }
}

// A room cell whose block holds water back: neither wet nor open, with water beside it.
bool HoldsWaterBack(const World& world, const Vector3i& cell)
{
    const BlockId id = world.GetBlock(cell.x, cell.y, cell.z);
    // A cell that is already wet or open is no wall, whatever lies beside it. For the rest, water
    // on one of the six faces is enough; water touching just an edge or corner does not count.
    if (IsBossWetBlock(id) || IsBossTrenchOpenBlock(id)) return false;
    constexpr std::int32_t kFaces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    return std::any_of(std::begin(kFaces), std::end(kFaces), [&](const std::int32_t* d) {
        return IsBossWetBlock(world.GetBlock(cell.x + d[0], cell.y + d[1], cell.z + d[2]));
    });
}

// Rounds down before the cast, because a bare cast cuts toward zero: a boss at height -0.5 has
// floor -1, not 0.
std::int32_t FloorY(const creatures::Creature& boss) { return static_cast<std::int32_t>(std::floor(boss.position.y)); }

}  // namespace

std::uint32_t BreakBossBlocks(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                              const CreatureSpecies& species, const World& world, std::span<const Vector3i> candidates,
                              std::uint32_t n, std::int32_t floorY)
{
    // With nothing to offer, the pass is not even opened.
    if (candidates.empty()) return 0;
    BreakPass pass;
    if (!OpenBreakPass(creatures, boss, species, world, n, floorY, pass)) return 0;
    for (const Vector3i& cell : candidates) {
        // Asked before each offer, so the candidates past the limit are left alone. The caller's
        // order therefore decides which blocks go first.
        if (pass.Done()) break;
        pass.Offer(cell);
    }
    return pass.added;
}

std::uint32_t BreakBlocksAlongBody(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                                   const CreatureSpecies& species, const World& world, float dt, bool wants,
                                   float mouthWidening)
{
    // A joined client leaves before any charge is built or logged: breaking is decided on the
    // host.
    if (creatures.joinedClient != 0 || !species.boss.breakRoom) return 0;
    std::uint32_t k = 0;
    std::uint32_t t = 0;
    if (ChargeBodyBreak(creatures, boss, species, dt, wants)) {
        creatures::BossState& state = boss.boss;
        // Must come before BossRoomOf and before `floodAllowed` is read, because the search fills
        // both the stored box and that flag. When it fails, `room` holds no usable bounds, so the
        // uses below check `inRoom` first.
        const bool inRoom = FindBossRoom(boss, species, world);
        const BossRoomBounds room = BossRoomOf(boss);
        const float reach = std::max(boss.scale, kLeastScale) *
                            (species.dungeon == boss_kinds::kLeviatan ? kLeviathanReach : kBodyReach);
        std::uint32_t wetCells = 0;
        if (IsBossProbeOn() && inRoom) {
            // Counted before anything is broken, and with repeats offered: a cell within reach of
            // three samples counts three times. The visitor returns true throughout, so the walk
            // covers the full body.
            WalkBodyCandidates(boss, species, reach, mouthWidening, Repeats::kOffered, [&](const Vector3i& cell) {
                if (InBreakBox(room, cell) && HoldsWaterBack(world, cell)) ++wetCells;
                return true;
            });
        }
        // Read once, before the charge is lowered, since the break pass and the trench share this
        // one number.
        const std::uint32_t limit = BodyBreakLimit(boss);
        BreakPass pass;
        if (OpenBreakPass(creatures, boss, species, world, limit, FloorY(boss), pass)) {
            WalkBodyCandidates(boss, species, reach, mouthWidening, Repeats::kSkipped, [&pass](const Vector3i& cell) {
                pass.Offer(cell);
                return !pass.Done();
            });
            k = pass.added;
        }
        std::vector<Vector3i>& trench = creatures.changeRequests.bossFloods;
        // The trench gets what the break pass left over: with a limit of 12 and 9 blocks broken,
        // at most 3 trench cells join. When the pass used it all, the second walk is skipped.
        if (inRoom && state.floodAllowed != 0 && k < limit) {
            WalkBodyCandidates(boss, species, reach, mouthWidening, Repeats::kSkipped, [&](const Vector3i& cell) {
                // The list's size is checked as well as the budget, because it may already hold
                // cells from earlier calls. Returning false ends the walk, while the unsuitable
                // cells below return true and cost nothing.
                if (k + t >= limit || trench.size() >= kMostBrokenPositions) return false;
                if (!InBreakBox(room, cell) || !world.BossMayOpenTrench(cell.x, cell.y, cell.z) ||
                    ListHolds(trench, cell))
                    return true;
                trench.push_back(cell);
                BurstBrokenBlock(creatures, world, cell);
                ++t;
                return true;
            });
        }
        // Pays for what was really added. A step that found nothing keeps its charge.
        state.breakCharge -= static_cast<float>(k + t);
        state.brokenCount += k;
        state.trenchCount += t;
        // The water-holding cells are recorded for steps that opened nothing, where they show that
        // the body did touch sealed walls.
        if (k + t == 0) state.wetCellCount += wetCells;
        if (k + t > 0)
            PlayBodyBreakSound(creatures.sounds, boss, BodyPointAt(boss, species, 1.0f, 0.0f), kAlongPitch,
                               kAlongHeard);
    }
    // Outside the charge test, so host steps without any breaking are passed to the log with their
    // `dt` too.
    LogBodyBreaks(boss, species, dt);
    return k + t;
}

std::uint32_t BreakBlocksAroundBody(creatures::CreatureWorld& creatures, creatures::Creature& boss,
                                    const CreatureSpecies& species, const World& world, float dt, bool wants,
                                    bool deep)
{
    if (creatures.joinedClient != 0 || !species.boss.breakRoom) return 0;
    std::uint32_t k = 0;
    if (ChargeBodyBreak(creatures, boss, species, dt, wants)) {
        const float s = boss.scale * species.voxelSize;
        const float r = BodyRadius(species, boss.scale);
        const ModelPart* body = species.FindPart(BoneId::kBody);
        const ModelPart* head = species.FindPart(BoneId::kHead);
        // The body radius is the least distance, so a pivot close to the body's origin does not
        // put the grid inside the boss. Without a body part, scale 2 and voxel size 0.1 give s =
        // 0.2, a forward of 1.2 and a half width of 8 × 0.2 × 0.8 = 1.28.
        const float forward = body != nullptr ? std::max(body->pivot.z * s, r) : kDefaultForward * s;
        const float halfWidth = body != nullptr ? std::max(kPivotWidthShare * body->pivot.x * s, r)
                                                : kDefaultHalfWidth * s * kPivotWidthShare;
        const float height = head != nullptr ? (head->at.y + kHeadRise) * s
                                             : kDefaultHeightShare * boss.scale * species.height;
        const float yaw = boss.Yaw();
        const Vector3 f = FacingDirection(yaw);
        const Vector3 side = SideDirection(yaw);
        const std::int32_t rows = deep ? 3 : 2;
        BreakPass pass;
        if (OpenBreakPass(creatures, boss, species, world, BodyBreakLimit(boss), FloorY(boss), pass)) {
            // Rows go from low to high, so a tight budget is spent near the ground first. They
            // start one block above the boss's position, which leaves the level at its feet out. A
            // height below 1 offers nothing.
            for (float up = 1.0f; up <= height && !pass.Done(); up += 1.0f) {
                for (std::int32_t j = 0; j < rows && !pass.Done(); ++j) {
                    // Points lie one block apart, starting at the left edge of the range: a half
                    // width of 1.28 gives -1.28, -0.28 and 0.72. At a slanted yaw two of them can
                    // fall in the same block. `Done` is tested in all three loops so that a full
                    // pass ends the whole grid.
                    for (float h = -halfWidth; h <= halfWidth && !pass.Done(); h += 1.0f) {
                        pass.Offer(BlockOf(boss.position + f * (forward + static_cast<float>(j)) + side * h +
                                           Vector3{0.0f, up, 0.0f}));
                    }
                }
            }
            k = pass.added;
        }
        // There is no trench here, so the broken blocks are the full cost.
        boss.boss.breakCharge -= static_cast<float>(k);
        boss.boss.brokenCount += k;
        if (k > 0) {
            PlayBodyBreakSound(creatures.sounds, boss,
                               boss.position + f * forward + Vector3{0.0f, kSoundRise * height, 0.0f}, kAroundPitch,
                               kAroundHeard);
        }
    }
    LogBodyBreaks(boss, species, dt);
    return k;
}

}  // namespace game
