// The ring serpent's, whirlpool queen's, storm knight's and ankhor's effect boxes, and the bell's
// arcs and crystals and the dwarf king's waves and shards: which boxes each attack and step
// builds, how many, of which block and where round their anchor.
#include "creatures/drawing/boss_kind_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "models/model_library.h"
#include "quiet_boss_port.h"

namespace creatures {
namespace {

// Answers the points the sets read with a plain, known layout round the boss.
class LayoutPort : public creatures_testing::QuietBossPort {
public:
    // The default lies beyond the farthest reach in the table below (24 blocks), so a case that
    // leaves it alone plays in the open.
    float clearance = 100.0f;
    float arenaAngle = 0.0f;

    Vector3 HeadFrontPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position + Vector3{0.0f, 5.0f, 0.0f};
    }
    // The heading is ignored: the same wall stands in every direction, so a clipped ring stays a
    // circle and one number can bound all its boxes.
    float ClampToClearance(const Creature&, float, float distance) const override
    {
        return std::min(distance, clearance);
    }
    // The distance is fixed at 30, so the angle alone separates the roll cases: 2.0 lights the
    // track, 0.1 does not.
    float ArenaLocalPolar(const Creature&, const Vector3&, float& distance) const override
    {
        distance = 30.0f;
        return arenaAngle;
    }
    Vector3 ArenaTurn(const Creature&, float) const override { return {1.0f, 0.0f, 0.0f}; }
    // The points run straight ahead along +z, two blocks apart: i from 0 to 3 gives 2, 4, 6 and 8,
    // the band the crystal case expects. The point is written even when the result is false, so a
    // caller has to go by the result.
    bool PointOnLineToTarget(const Creature& boss, const game::CreatureSpecies&, std::int32_t i, std::int32_t n,
                             Vector3& point) const override
    {
        point = boss.position + Vector3{0.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(i)};
        return i < n;
    }
    // Ray 0 points along +z and each further ray turns 0.3 rad towards +x. The end slides from the
    // minimum to the entry's radius with the fraction: radius 12, minimum 4 and fraction 0.5 give
    // 4 + 8 x 0.5 = 8. For a ray past the entry's count both outputs stay untouched.
    bool AttackFanRay(const Creature& boss, const game::BossAttack& entry, std::int32_t ray, float fraction,
                      float minimum, Vector3& end, Vector3& direction) const override
    {
        if (ray >= static_cast<std::int32_t>(entry.count))
            return false;
        const float a = 0.3f * static_cast<float>(ray);
        direction = {std::sin(a), 0.0f, std::cos(a)};
        end = boss.position + direction * (minimum + (entry.radius - minimum) * fraction);
        return true;
    }
    // Quarter turns round the strike point, not the boss: i = 0 lies on +z, 1 on +x, and every
    // point is exactly the radius away.
    Vector3 QuadPointAroundTarget(const Creature& boss, float radius, std::int32_t i) const override
    {
        const float a = 1.5707963f * static_cast<float>(i);
        return boss.leapTarget + Vector3{std::sin(a) * radius, 0.0f, std::cos(a) * radius};
    }
};

// Build puts the strike point 10 blocks ahead of the body, so a ring built round the wrong one of
// the two falls outside its narrow band.
enum class Anchor { kBody, kTarget };

// The rows fill this by position, so a new field belongs at the end; one put in between would
// shift the values of existing rows.
struct Setup {
    std::uint8_t set;
    std::uint8_t attack;
    std::uint8_t step;
    bool aiming = false;
    bool roused = true;
    float clearance = 100.0f;
    float arenaAngle = 0.0f;
    // Build sets the step's duration to 1, so this is also the share of the step that has passed.
    float elapsed = 0.5f;
};

// A count of 0 asserts that the block is absent. With the default band only the count matters, as
// any distance up to 1e9 passes.
struct Expect {
    std::uint8_t block;  // kMarkerBlock counts the marker list
    std::size_t count;
    Anchor anchor = Anchor::kBody;
    float nearest = 0.0f;  // horizontal distance of the box centres from the anchor
    float farthest = 1e9f;
};

// Only the listed blocks are checked; boxes of a block that no row entry names go unnoticed.
struct Case {
    const char* what;
    Setup setup;
    std::vector<Expect> expects;
};

game::BossAttack Entry(std::uint8_t kind, float radius, std::uint32_t count)
{
    game::BossAttack entry;
    entry.kind = kind;
    entry.radius = radius;
    entry.count = count;
    entry.delay = 1.2f;
    return entry;
}

// The boss is kept beside the lists because Check measures from its position or its strike point.
struct Built {
    std::vector<EffectBlock> boxes;
    std::vector<MeshInstance> markers;
    Creature boss;
};

Built Build(const Setup& s)
{
    game::CreatureSpecies species;
    species.boss.present = true;
    species.dungeon = s.set;
    species.width = 1.0f;
    species.height = 2.0f;
    // Every set gets the same list, and the case picks from it through the attack id. Attacks 129,
    // 134, 138 and 148 have no entry here, yet their rows still expect boxes.
    species.boss.attacks = {Entry(108, 8.0f, 4), Entry(109, 5.0f, 4),  Entry(122, 5.0f, 2),  Entry(123, 12.0f, 3),
                            Entry(130, 4.0f, 1), Entry(135, 5.0f, 3),  Entry(140, 10.0f, 1), Entry(141, 12.0f, 1)};
    Built built;
    Creature& boss = built.boss;
    boss.id = 7;
    // With x and z at 0, a box's horizontal distance from the origin is its distance from the
    // body, which the seismic test below relies on.
    boss.position = {0.0f, 64.0f, 0.0f};
    boss.leapTarget = {0.0f, 64.0f, 10.0f};
    boss.attackId = s.attack;
    boss.attackStep = s.step;
    boss.attackElapsed = s.elapsed;
    boss.attackDuration = 1.0f;
    boss.attackAnimating = s.aiming ? 1 : 0;
    boss.boss.roused = s.roused ? 1 : 0;
    boss.boss.attackRadius = 5.0f;
    boss.boss.arenaState = 1;
    LayoutPort port;
    port.clearance = s.clearance;
    port.arenaAngle = s.arenaAngle;
    ModelLibrary library;
    EffectBlockLists lists;
    AddBossKindEffects(lists, boss, species, BossEffectLists{}, port, library, Vector3{}, 0.0f, 0.0f);
    built.boxes = lists.pass;
    built.markers = lists.markers;
    return built;
}

void Check(const Built& built, const Expect& e)
{
    const Vector3 anchor = e.anchor == Anchor::kBody ? built.boss.position : built.boss.leapTarget;
    std::size_t count = 0;
    // Height is left out, and 0.02 absorbs rounding, so a band with equal ends still works as an
    // exact radius.
    auto inBand = [&](float x, float z) {
        const float d = std::hypot(x - anchor.x, z - anchor.z);
        EXPECT_GE(d, e.nearest - 0.02f);
        EXPECT_LE(d, e.farthest + 0.02f);
    };
    if (e.block == kMarkerBlock) {
        for (const MeshInstance& m : built.markers) {
            // Positions are corners, so half the width leads to the centre; w serves for z too,
            // which takes the marker's footprint as square.
            inBand(m.x + 0.5f * m.w, m.z + 0.5f * m.w);
            ++count;
        }
    }
    for (const EffectBlock& box : built.boxes) {
        if (box.block != e.block)
            continue;
        inBand(box.x + 0.5f * box.size, box.z + 0.5f * box.size);
        ++count;
    }
    EXPECT_EQ(count, e.count) << "block " << static_cast<int>(e.block);
}

TEST(BossKindEffectsA, EachAttackAndStepBuildsItsBoxesRoundItsAnchor)
{
    // Bands follow from the entries and the clearance. The heartbeat's wave has radius 12, so
    // halfway it stands at 6, and a clearance of 4 holds it at 4. The magma line of 10 has centres
    // from 0.5 to 9.5; a clearance of 6 leaves six, the last at 5.5. The heartbeat's 18 + 48 are
    // the 18 column boxes also expected when idle, plus 48 more.
    const Case cases[] = {
        {"serpent's rebirth ring round its middle", {22, 129, 0}, {{234, 6, Anchor::kBody, 1.1f, 1.1f}, {236, 6}}},
        {"serpent's fall shadow while it hangs", {22, 130, 2, true}, {{kMarkerBlock, 40, Anchor::kTarget, 4.0f, 4.0f}}},
        {"no fall shadow while it still climbs", {22, 130, 1, true}, {{kMarkerBlock, 0}}},
        {"the roll past its angle lights its track", {22, 148, 2, false, true, 100.0f, 2.0f},
         {{246, 14, Anchor::kBody, 1.2f, 24.0f}, {22, 6}}},
        {"no track within its angle", {22, 148, 2, false, true, 100.0f, 0.1f}, {{246, 0}, {22, 0}}},
        {"no track in the roll's first step", {22, 148, 1, false, true, 100.0f, 2.0f}, {{246, 0}}},
        {"the maelstrom's coils", {23, 134, 1}, {{229, 5, Anchor::kBody, 8.5f, 8.5f}, {230, 5, Anchor::kBody, 8.5f, 8.5f}}},
        {"crown bolts: a line of ten to each rune", {23, 135, 1, true}, {{241, 15}, {232, 15}}},
        {"no bolt lines before the runes are set", {23, 135, 1, false}, {{241, 0}, {232, 0}}},
        {"no bolt lines once they have fallen", {23, 135, 2, true}, {{241, 0}}},
        {"the sleeping knight's stones", {24, 0, 0, false, false}, {{18, 10, Anchor::kBody, 2.1f, 2.1f}, {245, 4}}},
        {"no stones once roused", {24, 0, 0, false, true}, {{18, 0}, {245, 0}}},
        {"four coils round the target, capped early on", {24, 138, 0, true},
         {{67, 8, Anchor::kTarget, 5.0f, 5.0f}, {78, 8}, {232, 4, Anchor::kTarget, 5.0f, 5.0f}, {233, 4}}},
        {"the coils lose their caps while it hops", {24, 138, 1, true}, {{232, 4}, {233, 0}}},
        {"ankhor's columns stand always", {25, 0, 0}, {{242, 18, Anchor::kBody, 3.1f, 3.1f}, {132, 18}}},
        {"magma fists: the line stops at the wall", {25, 140, 1, false, true, 6.0f}, {{241, 6, Anchor::kBody, 0.5f, 5.5f}}},
        {"magma fists: the whole line in the open", {25, 140, 1}, {{241, 10, Anchor::kBody, 0.5f, 9.5f}}},
        {"heartbeat: three turning circles", {25, 141, 0}, {{242, 18 + 48}, {132, 18 + 48}}},
        {"heartbeat: the wave held by the clearance", {25, 141, 1, false, true, 4.0f},
         {{241, 12, Anchor::kBody, 4.0f, 4.0f}}},
        {"heartbeat: the wave halfway out in the open", {25, 141, 1}, {{241, 12, Anchor::kBody, 6.0f, 6.0f}}},
        {"the toll's arcs, kept off the wall", {17, 108, 1, false, true, 3.0f},
         {{240, 21, Anchor::kBody, 0.0f, 3.0f}, {248, 18, Anchor::kBody, 0.0f, 3.0f}, {241, 39}}},
        {"no arcs while the toll winds up", {17, 108, 0}, {{240, 0}, {241, 0}}},
        {"the amethyst crystals along the line", {17, 109, 1, true}, {{247, 4, Anchor::kBody, 2.0f, 8.0f}, {138, 8}}},
        {"seismic waves along three rays", {20, 123, 1, true}, {{3, 9, Anchor::kBody, 4.0f, 8.0f}, {4, 6}}},
        {"no waves without the strike point", {20, 123, 1, false}, {{3, 0}, {4, 0}}},
        {"a shard arcs onto the first point of the volley", {20, 122, 0, true}, {{107, 1}, {244, 1}}},
        {"its shard has landed", {20, 122, 0, true, true, 100.0f, 0.0f, 0.9f}, {{107, 0}, {244, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built built = Build(c.setup);
        for (const Expect& e : c.expects)
            Check(built, e);
    }
}

TEST(BossKindEffectsA, SeismicRocksRiseTowardTheRaysEnd)
{
    const Built built = Build({20, 123, 1, true});
    // These starting values make the test fail if either band stays empty: the final comparison
    // cannot hold while one of them is unchanged.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const EffectBlock& box : built.boxes) {
        // 0.425 is half of a 0.85 edge, so the distance is that of the centre only for rocks of
        // that size.
        const float d = std::hypot(box.x + 0.425f, box.z + 0.425f);
        // The waves span 4 to 8 blocks at half time, so 4.1 picks out the innermost rocks and 7.5
        // the outermost.
        if (d < 4.1f)
            lowest = std::min(lowest, box.y);
        if (d > 7.5f)
            highest = std::max(highest, box.y);
    }
    EXPECT_GT(highest, lowest + 0.4f);
}

}  // namespace
}  // namespace creatures
