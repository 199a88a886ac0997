// The kraken's effect boxes: its eye's gaze on the player, the tentacle sweep, the boiling
// plasma columns and the four elemental origins striking their quarters in turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/boss_kind_facts.h"
#include "creatures/world/boss_port.h"
#include "models/definitions/boss_queries.h"

namespace creatures {

namespace {

constexpr std::uint8_t kFourOrigins = 154;
constexpr std::uint8_t kEightTentacles = 155;
constexpr std::uint8_t kPlasmaWater = 156;
constexpr float kSweepArc = 2.8f;  // radians the tentacle line crosses per sweep
constexpr float kSector = kTwoPi / 24.0f;

// Magma, ice, storm and void, in the order the origins strike.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 4> kOriginBlocks{
    {{132, 242}, {230, 228}, {232, 233}, {239, 247}}};

float Wrap(float angle)
{
    angle = std::fmod(angle + kPi, kTwoPi);
    return angle < 0.0f ? angle + kPi : angle - kPi;
}

Vector3 Heading(float angle) { return {std::sin(angle), 0.0f, std::cos(angle)}; }

// While it watches and waits, a dotted line from its eye to the player.
void AddGaze(const KindFacts& f)
{
    const Vector3 eye = f.port.WeakPoint(f.boss, f.species);
    const Vector3 d = f.player + Vector3{0.0f, 1.0f, 0.0f} - eye;
    const std::int32_t n = ClampedCount(Length(d) / 0.5f, 2, 64);
    for (std::int32_t i = 0; i <= n; i += 2)
        AddEffectBlock(f.lists, eye + d * (static_cast<float>(i) / static_cast<float>(n)), 0.12f, 241);
}

// The tentacle line along the sweep's heading, as the AI turns it: each sweep crosses the arc
// one way, the next one back. It reaches out over the first 0.3 s of the sweeps.
void AddSweep(const KindFacts& f)
{
    const game::BossAttack* entry = game::FindBossAttack(f.species.boss, kEightTentacles);
    const float perSweep = std::max(0.3f, entry != nullptr ? entry->seconds : 0.8f);
    const std::uint32_t sweeps = std::clamp(entry != nullptr ? entry->count : 2u, 1u, 3u);
    const float x = std::max(f.boss.attackElapsed, 0.0f);
    const auto j = std::min(static_cast<std::uint32_t>(std::floor(x / perSweep)), sweeps - 1);
    const float w = kSweepArc * std::clamp((x - static_cast<float>(j) * perSweep) / perSweep, 0.0f, 1.0f);
    const float yaw = f.boss.Yaw();
    const float heading = j % 2 == 0 ? yaw + (w - 0.5f * kSweepArc) : yaw + (0.5f * kSweepArc - w);
    const Vector3 from = f.boss.position + Vector3{0.0f, 0.3f, 0.0f};
    AddBlockLine(f.lists, from, from + Heading(heading) * RadiusOf(f, kEightTentacles, 8.0f),
                 std::clamp(x / 0.3f, 0.0f, 1.0f), 0.4f, 247, 238);
}

// Each column the AI found open: a turning circle where it will boil, and a stack of twelve
// boxes rising in the half second before it does and standing while it boils.
void AddPlasmaColumns(const KindFacts& f)
{
    const game::BossAttack* entry = game::FindBossAttack(f.species.boss, kPlasmaWater);
    const std::uint32_t n = std::clamp(entry != nullptr ? entry->count : 8u, 1u, 16u);
    const float interval = std::max(0.2f, entry != nullptr ? entry->seconds : 0.4f);
    const float first = std::max(0.3f, entry != nullptr ? entry->delay : 0.6f);
    const float radius = entry != nullptr ? entry->radius : 1.5f;
    const float now = f.boss.attackElapsed;
    for (std::uint32_t c = 0; c < n; ++c) {
        if ((f.boss.boss.seaScripts.openColumns & (1u << c)) == 0)
            continue;
        const float at = first + static_cast<float>(c) * interval;
        if (now > at + 0.4f)
            continue;
        const Vector3 column = SpiralPoint(f.boss.leapTarget, f.boss.Yaw(), static_cast<std::int32_t>(c));
        AddBlockCircle(f.lists, column, radius, 0.1f, 0.22f, 240, 247, 16, f.clock);
        const float rise = std::clamp((now - (at - 0.5f)) / 0.5f, 0.0f, 1.0f);
        const auto shown = static_cast<std::int32_t>(std::ceil(12.0f * rise));
        for (std::int32_t i = 0; i < shown; ++i)
            AddEffectBlock(f.lists, column + Vector3{0.0f, 0.15f + 0.3f * static_cast<float>(i), 0.0f}, 0.3f,
                           i % 2 == 0 ? 240 : 249);
    }
}

// The origin of the step strikes the quarter round its heading: a line out along each of the
// clearance ring's 24 directions inside the quarter, as far as the arena lets it, with an
// element box at its end.
void AddOriginQuarter(const KindFacts& f)
{
    const std::uint8_t origin = static_cast<std::uint8_t>(f.s - 1);
    const auto [blockA, blockB] = kOriginBlocks[origin];
    const float centre = static_cast<float>(origin) * (kPi * 0.5f) +
                         std::atan2(f.boss.leapTarget.x - f.boss.position.x, f.boss.leapTarget.z - f.boss.position.z);
    const float radius = RadiusOf(f, kFourOrigins, 10.0f);
    const Vector3 from = f.boss.position + Vector3{0.0f, 0.3f, 0.0f};
    for (std::int32_t k = 0; k < 24; ++k) {
        const float angle = kSector * static_cast<float>(k);
        if (std::fabs(Wrap(angle - centre)) > kPi * 0.25f + 1e-4f)
            continue;
        const Vector3 end = from + Heading(angle) * f.port.ClampToClearance(f.boss, angle, radius);
        AddBlockLine(f.lists, from, end, f.p, 0.35f, blockA, blockB);
        AddEffectBlock(f.lists, end, 0.6f, blockA);
    }
}

}  // namespace

void KrakenEffects(const KindFacts& f)
{
    if (f.a == 0 && f.boss.boss.roused != 0)
        AddGaze(f);
    if (!f.leaping)
        return;
    if (f.a == kEightTentacles && f.s == 1)
        AddSweep(f);
    if (f.a == kPlasmaWater && f.s == 1)
        AddPlasmaColumns(f);
    if (f.a == kFourOrigins && f.s >= 1 && f.s <= 4)
        AddOriginQuarter(f);
}

}  // namespace creatures
