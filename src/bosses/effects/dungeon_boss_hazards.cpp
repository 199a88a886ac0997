// The hazards a dungeon boss leaves at its strike point: launched once when its script places
// the point and again whenever the script moves it more than half a block, by the attack in
// hand. The volleys themselves are in the thrown and dropped volley files.
#include <algorithm>
#include <cmath>

#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/strike_launch.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"
#include "world/world.h"

namespace game {

namespace {

using boss_moves::kCaveIn;
using boss_moves::kBomb;
using boss_moves::kCannons;
using boss_moves::kMinecart;
using boss_moves::kOrbs;
using boss_moves::kAcid;
using boss_moves::kStampede;
using boss_moves::kAnvil;
using boss_moves::kColumns;
using boss_moves::kLava;

// Gun port layout in blocks, read by HullCannonPoint alone: spacing along the hull, share of the
// boss's height, lift of the finished point, gap kept to a wall, least distance out, distance used
// when no wall is met, and how far out the search goes.
constexpr float kPortSpacing = 3.0f;
constexpr float kPortHeightShare = 0.8f;
constexpr float kPortLift = 0.8f;
constexpr float kPortWallGap = 0.7f;
constexpr float kPortNearest = 0.5f;
constexpr float kPortWithoutWall = 10.0f;
constexpr float kPortSearch = 12.0f;

// Rounds down before the cast, because a bare cast rounds towards zero: -0.5 has to land in cell
// -1, not in cell 0, or block lookups go wrong at negative coordinates.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

bool IsOpenCell(BlockId id) { return id == blocks::kAir || IsPassableBlock(id); }

// The entry looked up here may be null when the boss's definition has none for this attack; the
// volleys then run on the fallbacks they hand to EntryOr and EntryCountOr.
void LaunchVolley(const CreatureEffects& effects)
{
    const std::uint8_t id = effects.creature.attackId;
    const VolleyTerms volley = MeasureVolley(effects, FindBossAttack(effects.species.boss, id));
    switch (id) {
    case kBomb: ThrowDynamite(volley); break;
    case kCannons: FireCannons(volley); break;
    case kMinecart: RollMineCart(volley); break;
    case kOrbs: LobOrbs(volley); break;
    case kAcid: DripAcid(volley); break;
    case kStampede: DropIceChunks(volley); break;
    case kAnvil: RainAnvilSparks(volley); break;
    case kColumns: RaiseBasaltColumns(volley, false); break;
    case kLava: RaiseBasaltColumns(volley, true); break;
    case kCaveIn: DropCaveInRocks(volley); break;
    default: break;  // the point counts as launched all the same
    }
}

}  // namespace

// Takes the boss's numbers once so that a whole volley works from the same ones. The side vector
// is forward turned a quarter in the ground plane: forward (0, 0, 1) gives (1, 0, 0). Reach is
// half the scaled width plus 1.1, so a boss 2 blocks wide reaches 2.1.
VolleyTerms MeasureVolley(const CreatureEffects& effects, const BossAttack* entry)
{
    const creatures::Creature& boss = effects.creature;
    const Vector3 forward = FacingDirection(boss.Yaw());
    const float width = effects.species.width * boss.scale;
    return VolleyTerms{effects,
                       entry,
                       boss.position,
                       forward,
                       {forward.z, 0.0f, -forward.x},
                       StrikePoint(boss),
                       width,
                       effects.species.height * boss.scale,
                       width * 0.5f + 1.1f,
                       boss.stats.damage};
}

// The member pointer picks the field, so one helper serves all the float fields. The fallback
// stands in only for a missing entry: a field that is present but zero is used as zero.
float EntryOr(const VolleyTerms& volley, float BossAttack::*field, float fallback)
{
    return volley.entry != nullptr ? volley.entry->*field : fallback;
}

// A count from the entry is held between least and most, so with 1 and 10 a count of 0 becomes 1
// and 25 becomes 10. The fallback is returned unclamped and has to be in range already. Both
// limits must be non-negative, since the clamp works on unsigned values, and least must not exceed
// most.
std::int32_t EntryCountOr(const VolleyTerms& volley, std::int32_t fallback, std::int32_t least, std::int32_t most)
{
    if (volley.entry == nullptr) return fallback;
    return static_cast<std::int32_t>(std::clamp<std::uint32_t>(volley.entry->count, static_cast<std::uint32_t>(least),
                                                               static_cast<std::uint32_t>(most)));
}

// The entry's damage is a multiplier on the boss's own damage: a stat of 20 with 1.5 gives 30.
float VolleyDamage(const VolleyTerms& volley, float fallback)
{
    return volley.damage * EntryOr(volley, &BossAttack::damage, fallback);
}

// Gives the height of the surface to stand on, one above the ground block's index: ground at 63
// gives 64. On failure floor keeps the caller's value, which OnFloorOr depends on.
bool FloorUnder(const VolleyTerms& volley, const Vector3& point, float& floor)
{
    std::int32_t ground = 0;
    // The search height comes from the strike point, not from the point asked about, so all points
    // of a volley are measured from the same level.
    if (!effects::FindGroundBelow(volley.effects.context.world, Floor(point.x), Floor(volley.strike.y) - 1,
                                  Floor(point.z), ground)) {
        return false;
    }
    floor = static_cast<float>(ground) + 1.0f;
    return true;
}

// Falls back to the strike point's height where no ground is found, so the caller gets a usable
// point in either case.
Vector3 OnFloorOr(const VolleyTerms& volley, const Vector3& point)
{
    float floor = volley.strike.y;
    FloorUnder(volley, point, floor);
    return {point.x, floor, point.z};
}

// Finds where a falling thing hangs: 0.6 below the first blocking cell between 3 and up blocks
// over the floor. With floor 64 and up 19 it looks at 67 to 83, and a ceiling block at 70 gives
// 69.4. With nothing overhead it starts fallback blocks above the target.
Vector3 DropStart(const World& world, const Vector3& target, float floor, std::int32_t up, float fallback)
{
    const std::int32_t x = Floor(target.x);
    const std::int32_t z = Floor(target.z);
    const std::int32_t base = Floor(floor);
    for (std::int32_t y = base + 3; y <= base + up; ++y) {
        if (!IsPassableBlock(world.GetBlock(x, y, z))) return {target.x, static_cast<float>(y) - 0.6f, target.z};
    }
    return target + Vector3{0.0f, fallback, 0.0f};
}

// Even ports fire from one side and odd ports from the other, so 0 and 1 face each other across
// the hull.
Vector3 HullCannonPoint(const World& world, const Vector3& position, float yaw, float height, std::int32_t port)
{
    const Vector3 forward = FacingDirection(yaw);
    const Vector3 side = SideDirection(yaw) * (port % 2 == 0 ? 1.0f : -1.0f);
    // The integer division pairs the ports: 0 and 1 sit 1.5 blocks behind the middle, 2 and 3 sit
    // 1.5 ahead, and a further pair would be at 4.5.
    const float along = (static_cast<float>(port / 2) - 0.5f) * kPortSpacing;
    const Vector3 start = position + forward * along + Vector3{0.0f, kPortHeightShare * height, 0.0f};
    float out = kPortWithoutWall;
    // Walks outwards in half-block steps to the first cell that is not open and stops 0.7 short of
    // that step. A wall met at 3.0 gives 2.3; one met at 1.0 would give 0.3 and is raised to 0.5.
    for (float d = 1.0f; d <= kPortSearch; d += 0.5f) {
        const Vector3 p = start + side * d;
        if (!IsOpenCell(world.GetBlock(Floor(p.x), Floor(p.y), Floor(p.z)))) {
            out = std::max(kPortNearest, d - kPortWallGap);
            break;
        }
    }
    // The lift comes after the search, so the wall is probed 0.8 below the height of the returned
    // point.
    return start + side * out + Vector3{0.0f, kPortLift, 0.0f};
}

// The species is tested first, so TakeStrikeLaunch is not called for a creature outside the
// dungeon set.
void LaunchStrikePointHazards(const CreatureEffects& effects)
{
    if (effects.species.dungeon == 0) return;
    if (TakeStrikeLaunch(effects.creature)) LaunchVolley(effects);
}

}  // namespace game
