// The places the early dungeon bosses keep beside them once their presentation has fixed
// them: the mud lord's nest, the sun priest's sarcophagus, the sea king's throne, the serpent's
// altar floor, the frost beast's ice wall, the smith's anvil and the crow queen's perch. Each
// stands at the point and facing the boss's own record keeps, so it stays put while the boss
// moves about.
#include <array>
#include <cmath>
#include <cstdint>

#include "creatures/drawing/boss_kind_facts.h"

namespace creatures {

namespace {

constexpr std::uint8_t kAwaken = 28;
constexpr std::uint8_t kAnvilStands = 1;  // the smith's `anvilState` once his anvil is placed
constexpr float kNestShownWithinBlocks = 64.0f;

struct Place {
    Vector3 point;   // on the ground
    Vector3 ahead;   // unit, the stored facing
    Vector3 side;    // unit, across it
};

// Yaw 0 gives ahead +z and side +x; a quarter turn gives ahead +x and side -z. Both lie flat, so
// height comes from the lift given to Stand alone.
Place PlaceAt(const Vector3& point, float yaw)
{
    return Place{point, {std::sin(yaw), 0.0f, std::cos(yaw)}, {std::cos(yaw), 0.0f, -std::sin(yaw)}};
}

// A box of the given edge standing on the point's ground, raised by `lift` blocks.
void Stand(const KindFacts& f, const Vector3& foot, float lift, float size, std::uint8_t block)
{
    // Half the edge turns a base height into the box's centre, so lifts stack up: edge 1 at lift 1
    // spans heights 1 to 2.
    AddEffectBlock(f.lists, foot + Vector3{0.0f, lift + 0.5f * size, 0.0f}, size, block);
}

void MudNest(const KindFacts& f, const Place& at)
{
    if (f.cameraDistance > kNestShownWithinBlocks)
        return;
    for (std::int32_t layer = 0; layer < 2; ++layer) {
        for (std::int32_t k = 0; k < 8; ++k) {
            // The half step turns the upper layer by 22.5 degrees, so its boxes sit over the
            // joints of the lower one.
            const float a = kTwoPi * (static_cast<float>(k) + 0.5f * static_cast<float>(layer)) / 8.0f;
            Stand(f, at.point + Vector3{std::cos(a) * 0.45f, 0.0f, std::sin(a) * 0.45f}, 0.4f * static_cast<float>(layer),
                  0.44f, 130);
        }
    }
    Stand(f, at.point, 0.85f, 0.6f, 77);
}

// The lid lies shut until the priest wakes, lifts through the waking step, then stays open.
float LidRise(const KindFacts& f)
{
    // The rise follows from the current attack and step alone, with nothing stored; any attack
    // other than waking counts as fully open.
    if (f.a != kAwaken || f.s > 1)
        return 1.0f;
    if (f.s == 0)
        return 0.0f;
    // Eases in and out: 0.25 gives about 0.156 and 0.5 gives 0.5, while 0 and 1 meet the two fixed
    // values above without a jump.
    return (3.0f - 2.0f * f.p) * f.p * f.p;
}

void Sarcophagus(const KindFacts& f, const Place& at)
{
    const float rise = LidRise(f);
    for (std::int32_t i = 0; i < 8; ++i) {
        const Vector3 along = at.point - at.ahead * static_cast<float>(i);
        const std::uint8_t block = i % 2 == 0 ? 79 : 105;
        for (const float across : {-1.3f, 1.3f})
            Stand(f, along + at.side * across, 0.0f, 1.0f, block);
        // At rise 0 the lid's base is at height 1, the top of the side walls; at rise 1 it floats
        // a full block above them.
        for (const float across : {-0.5f, 0.5f})
            Stand(f, along + at.side * across, 1.0f + rise, 1.0f, block);
    }
    Stand(f, at.point + at.ahead, 0.0f, 1.0f, 105);
    Stand(f, at.point - at.ahead * 8.0f, 0.0f, 1.0f, 105);
}

void Throne(const KindFacts& f, const Place& at)
{
    for (std::int32_t post = -1; post <= 1; ++post) {
        const Vector3 foot = at.point + at.side * static_cast<float>(post);
        Stand(f, foot, 1.6f, 1.0f, 106);
        // Behind the top box, against the facing, each column steps down by half a block: lifts
        // 1.1, 0.6 and 0.1.
        for (std::int32_t k = 1; k <= 3; ++k)
            Stand(f, foot - at.ahead * static_cast<float>(k), 1.6f - 0.5f * static_cast<float>(k), 1.0f,
                  k % 2 == 1 ? 106 : 105);
    }
    for (const float across : {-1.6f, 1.6f})
        Stand(f, at.point + at.side * across, 0.0f, 0.7f, 81);
}

// Offsets follow the world axes, so the stored facing has no effect on this place.
void AltarFloor(const KindFacts& f, const Place& at)
{
    for (std::int32_t i = -2; i <= 2; ++i) {
        for (std::int32_t j = -2; j <= 2; ++j) {
            const Vector3 foot = at.point + Vector3{static_cast<float>(i), 0.0f, static_cast<float>(j)};
            // Lift -1 sinks the checkerboard until its top is level with the point. Testing the
            // remainder against 0 also holds for negative sums, where % can give -1.
            Stand(f, foot, -1.0f, 1.0f, (i + j) % 2 == 0 ? 23 : 41);
            if (i < -1 || i > 1 || j < -1 || j > 1)
                continue;
            // Counts the axes on which the box is off centre: (0, 0) gives 0, (1, 0) gives 1 and
            // (1, -1) gives 2, the table's last index.
            const std::int32_t edges = (i != 0 ? 1 : 0) + (j != 0 ? 1 : 0);
            constexpr std::array<std::uint8_t, 3> kInnerBlocks{101, 105, 23};  // centre, edge, corner
            Stand(f, foot, 0.0f, 1.0f, kInnerBlocks[static_cast<std::size_t>(edges)]);
        }
    }
}

void IceWall(const KindFacts& f, const Place& at)
{
    const bool shut = f.a == kAwaken && f.s <= 1;
    constexpr std::array<std::uint8_t, 3> kWallBlocks{129, 102, 231};
    for (std::int32_t column = -4; column <= 4; ++column) {
        for (std::int32_t row = 0; row < 7; ++row) {
            // Except in steps 0 and 1 of waking, a doorway three columns wide and five rows high
            // is left out, so 48 of the 63 boxes stand.
            if (!shut && column >= -1 && column <= 1 && row < 5)
                continue;
            const std::uint32_t cell = static_cast<std::uint32_t>((column + 4) * 7 + row);
            // Cells run from 0 to 62 without repeats. The mix uses only the boss id and the cell,
            // so the pattern holds from frame to frame; unsigned overflow simply wraps.
            const std::uint32_t hash = static_cast<std::uint32_t>(f.boss.id) * 73856093u ^ cell * 19349663u;
            Stand(f, at.point + at.side * static_cast<float>(column), static_cast<float>(row), 1.0f,
                  kWallBlocks[hash % kWallBlocks.size()]);
        }
    }
}

void Anvil(const KindFacts& f, const Place& at)
{
    for (std::int32_t column = -1; column <= 1; ++column) {
        for (std::int32_t level = 0; level < 2; ++level)
            Stand(f, at.point + at.side * (0.9f * static_cast<float>(column)), 0.9f * static_cast<float>(level), 0.9f,
                  224);
    }
    // Each lift is the sum of the edges below: 2 * 0.9 = 1.8, then 1.8 + 0.7 = 2.5, then 2.5 + 0.8
    // = 3.3. Changing one edge means moving everything above it.
    Stand(f, at.point, 1.8f, 0.7f, 4);
    Stand(f, at.point, 2.5f, 0.8f, 190);
    Stand(f, at.point + at.ahead * 0.65f, 2.6f, 0.5f, 190);
    Stand(f, at.point - at.ahead * 0.3f, 3.3f, 0.45f, 132);
}

void CrowPerch(const KindFacts& f, const Place& at)
{
    for (std::int32_t column = -1; column <= 1; ++column) {
        const Vector3 foot = at.point + at.side * static_cast<float>(column);
        for (std::int32_t level = 0; level < 8; ++level) {
            // Levels 0, 1, 3, 5 and 7 take 97, and 2, 4 and 6 take 113.
            std::uint8_t block = level < 2 || level % 2 == 1 ? 97 : 113;
            if (column == 0 && level == 7)
                block = 172;
            Stand(f, foot, 0.5f * static_cast<float>(level), 0.5f, block);
        }
    }
    for (const float across : {-1.0f, 1.0f}) {
        const Vector3 foot = at.point + at.side * (1.6f * across);
        Stand(f, foot, 0.0f, 0.4f, 97);
        Stand(f, foot, 0.4f, 0.4f, 97);
        Stand(f, foot, 0.8f, 0.35f, 142);
    }
}

}  // namespace

// The dungeon number picks the place, and its flag is tested before its point is read, so nothing
// is drawn until the record is set. The anvil and the perch keep points of their own, apart from
// the shared rest point.
void RestingPlaceEffects(const KindFacts& f)
{
    const BossState& state = f.boss.boss;
    const StylePresenceMarks& rest = state.styleMarks.presence;
    switch (f.species.dungeon) {
    case 8:
        if (rest.restSet != 0)
            MudNest(f, PlaceAt(rest.restPoint, rest.restYaw));
        break;
    case 9:
        if (rest.restSet != 0)
            Sarcophagus(f, PlaceAt(rest.restPoint, rest.restYaw));
        break;
    case 10:
        if (rest.restSet != 0)
            Throne(f, PlaceAt(rest.restPoint, rest.restYaw));
        break;
    case 11:
        if (rest.restSet != 0)
            AltarFloor(f, PlaceAt(rest.restPoint, rest.restYaw));
        break;
    case 12:
        if (rest.restSet != 0)
            IceWall(f, PlaceAt(rest.restPoint, rest.restYaw));
        break;
    case 13:
        if (state.anvilState == kAnvilStands)
            Anvil(f, PlaceAt(state.anvilPoint, rest.restYaw));
        break;
    case 14:
        if (state.postSet != 0)
            CrowPerch(f, PlaceAt(state.postPoint, state.postYaw));
        break;
    default: break;
    }
}

}  // namespace creatures
