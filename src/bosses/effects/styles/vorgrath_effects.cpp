// Vorgrath's gameplay: the ring of bone walls raised round its target, with a gap always on the
// same side of its heading, and the volley of caustic ash globs spat along and beside its line.
#include <algorithm>
#include <bit>
#include <cmath>

#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kQuarterTurn = 1.5708f;
const Vector3 kUp{0.0f, 1.0f, 0.0f};

using boss_moves::kBoneWalls;
using boss_moves::kCausticAsh;

// Bone walls: one piece per 0.9 block of the ring, 8 to 40 of them.
constexpr float kWallRadius = 4.5f;
constexpr float kWallPush = 9.0f;
constexpr float kWallSeconds = 10.0f;
constexpr float kWallSinkSeconds = 0.5f;
constexpr float kPieceSpacing = 0.9f;
constexpr std::int32_t kFewestPieces = 8;
constexpr std::int32_t kMostPieces = 40;
constexpr float kWidestHalfGap = 1.2f;
constexpr float kHalfGapAtOneBlock = 1.3f;
constexpr float kWallEyeLift = 1.2f;
constexpr float kPieceFloorBand = 2.0f;
constexpr float kPieceSightLift = 2.2f;

// Caustic ash.
constexpr std::uint32_t kAshGlobs = 6;
constexpr std::uint32_t kMostAshGlobs = 8;
constexpr float kAshRange = 14.0f;
constexpr float kAshAngleDegrees = 50.0f;
constexpr float kAshSideShare = 0.6f;
constexpr float kHeadClearance = 2.0f;
constexpr float kAshBeyondRange = 1.0f;
constexpr float kAshFlightSeconds = 0.45f;
constexpr float kAshFlightPerBlock = 0.03f;
constexpr float kAshLandingRadius = 1.8f;
constexpr float kAshDamage = 0.35f;
constexpr float kAshPoolSeconds = 8.0f;

// The pieces that rise round the centre: every piece but those of the gap, standing on a floor
// within 2 blocks of the centre's height that the centre sees.
std::uint64_t RaisePieces(const World& world, const Vector3& centre, float radius, std::int32_t n, float gapAngle,
                          float halfGap)
{
    const Vector3 eye = centre + kUp * kWallEyeLift;
    std::uint64_t mask = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(n);
        if (std::fabs(WrapAngle(a - gapAngle)) < halfGap) continue;
        const Vector3 piece = centre + Vector3{radius * std::sin(a), 0.0f, radius * std::cos(a)};
        const std::optional<std::int32_t> ground = GroundBlockUnder(world, piece.x, centre.y, piece.z);
        if (!ground || std::fabs(static_cast<float>(*ground) + 1.0f - centre.y) > kPieceFloorBand) continue;
        const Vector3 top{piece.x, static_cast<float>(*ground) + kPieceSightLift, piece.z};
        if (!creatures::HasLineOfSight(world, eye, top)) continue;
        mask |= std::uint64_t{1} << i;
    }
    return mask;
}

void RaiseBoneWall(const AttackLookFrame& look)
{
    const CreatureEffects& effects = look.effects;
    const Creature& boss = look.boss;
    creatures::BoneWall wall;
    wall.centre = StrikePoint(boss);
    wall.radius = EntryOr(look, &BossAttack::radius, kWallRadius);
    wall.push = EntryOr(look, &BossAttack::push, kWallPush);
    wall.remaining = EntryOr(look, &BossAttack::pool, kWallSeconds) + kWallSinkSeconds;
    wall.total = wall.remaining;
    wall.sourceId = boss.id;
    const auto pieces = static_cast<std::int32_t>(std::floor(kTwoPi * wall.radius / kPieceSpacing));
    wall.pieceCount = std::clamp(pieces, kFewestPieces, kMostPieces);

    // The gap lies a quarter turn off the boss's heading to its target, to the left for an odd
    // id and to the right for an even one.
    const float heading = std::atan2(wall.centre.x - boss.position.x, wall.centre.z - boss.position.z);
    const float gap = heading + ((boss.id & 1) != 0 ? kQuarterTurn : -kQuarterTurn);
    const float halfGap = std::min(kWidestHalfGap, kHalfGapAtOneBlock / std::max(1.0f, wall.radius));
    wall.raisedPieces = RaisePieces(effects.context.world, wall.centre, wall.radius, wall.pieceCount, gap, halfGap);

    creatures::CreatureWorld& creatures = effects.context.creatures;
    if (creatures.joinedClient == 0 && IsBossProbeOn()) {
        const auto risen = static_cast<unsigned>(std::popcount(wall.raisedPieces));
        LogPrintf("SONDA jefe: %s: brotan %u de %u trozos de muro de hueso (el hueco, a %.0f grados del rumbo de él "
                  "a ti)",
                  effects.species.id.c_str(), risen, static_cast<unsigned>(wall.pieceCount),
                  static_cast<double>(WrapAngle(gap - heading) * kDegreesPerRadian));
    }
    std::vector<creatures::BoneWall>& walls = creatures.bossEffects.boneWalls;
    if (walls.size() >= creatures::kMaxBoneWalls) walls.erase(walls.begin());
    walls.push_back(wall);
}

// How far ahead of the feet the head reaches, less two blocks; 0 without a head.
float HeadClearance(const AttackLookFrame& look)
{
    const ModelPart* head = look.species.FindPart(BoneId::kHead);
    if (head == nullptr) return 0.0f;
    return head->at.z * look.species.voxelSize * look.scale - kHeadClearance;
}

// The globs land on the centre line and 0.6 of the half spread to either side, spaced evenly
// from just beyond the head to one block past the range, each stopped short of walls.
void SpitCausticAsh(const AttackLookFrame& look)
{
    const Creature& boss = look.boss;
    const World& world = look.effects.context.world;
    std::vector<creatures::LobbedGlob>& globs = look.effects.context.creatures.bossEffects.globs;
    const std::uint32_t count = std::clamp(EntryCountOr(look, kAshGlobs), 1u, kMostAshGlobs);
    const float range = EntryOr(look, &BossAttack::radius, kAshRange);
    const float halfSpread = EntryOr(look, &BossAttack::angle, kAshAngleDegrees) * 0.5f * kRadiansPerDegree;
    const float near = HeadClearance(look);
    constexpr float kSides[3] = {0.0f, kAshSideShare, -kAshSideShare};
    for (std::uint32_t i = 0; i < count; ++i) {
        if (globs.size() >= creatures::kMaxLobbedGlobsWide) return;
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float a = boss.Yaw() + halfSpread * kSides[i % 3];
        const Vector3 direction{std::sin(a), 0.0f, std::cos(a)};
        const Vector3 aim = boss.position + direction * (near + (look.mouthReach - near + range + kAshBeyondRange) * t);
        const Vector3 stop = creatures::TraceWalkXZ(world, boss.position, aim);
        const std::optional<std::int32_t> ground = GroundBlockUnder(world, stop.x, boss.position.y, stop.z);
        if (!ground) continue;
        creatures::LobbedGlob glob;
        glob.start = look.mouth;
        glob.target = {stop.x, static_cast<float>(*ground) + 1.0f, stop.z};
        glob.flightTime = kAshFlightSeconds + kAshFlightPerBlock * (glob.target - glob.start).Length();
        glob.radius = kAshLandingRadius;
        glob.damage = boss.stats.damage * EntryOr(look, &BossAttack::damage, kAshDamage);
        glob.cloudTime = EntryOr(look, &BossAttack::pool, kAshPoolSeconds);
        glob.sourceLevel = boss.stats.level;
        glob.sourceId = boss.id;
        globs.push_back(glob);
    }
}

}  // namespace

void VorgrathHazards(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    if (!effects.newStep || boss.attackStep != 1) return;
    if (boss.attackId == kBoneWalls && StrikePointSet(boss)) RaiseBoneWall(MeasureAttackLook(effects));
    if (boss.attackId == kCausticAsh) SpitCausticAsh(MeasureAttackLook(effects));
}

}  // namespace game
