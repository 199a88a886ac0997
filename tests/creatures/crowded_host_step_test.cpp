#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "creature_ai_scene.h"
#include "creatures/world/creature_sync.h"

// A host's creature step over a crowded, walled world with guests round it, digested bit for
// bit: the creature step is made faster from time to time, and what the creatures do must not
// move by a single bit when it is. The digest was taken from the step before any such change.
namespace creatures {
namespace {

using ai_testing::AiScene;
using ai_testing::kStep;

constexpr int kSteps = 360;

struct Digest {
    std::uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    void Float(float f) { Bytes(&f, sizeof f); }
    void Vector(const Vector3& v)
    {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    template <typename T>
    void Value(T v)
    {
        Bytes(&v, sizeof v);
    }
};

// Walls with gaps across column borders, a step, a pillar, a magma strip and a pool: bodies
// collide, step up, burn and wade while they are pushed apart.
void BuildGround(AiScene& scene)
{
    scene.Fill(-6, 64, -20, -6, 66, 40, blocks::kStone);
    scene.Fill(-6, 64, 4, -6, 66, 6, blocks::kAir);
    scene.Fill(31, 64, -10, 33, 64, 50, blocks::kStone);
    scene.Fill(10, 64, 10, 12, 68, 12, blocks::kStone);
    scene.Fill(18, 63, -4, 22, 63, -2, blocks::kMagma);
    scene.Fill(-20, 62, 20, -12, 63, 28, blocks::kWater);
}

struct CrowdRun {
    std::uint64_t digest = 0;
    std::uint32_t pushPairs = 0;
    std::uint32_t burnTicks = 0;
    std::size_t shown = 0;
    std::size_t awake = 0;
    std::size_t differentAlone = 0;  // snapshots of a send unlike one gathered for its guest alone
};

CrowdRun RunCrowdedHost()
{
    AiScene scene;
    BuildGround(scene);
    game::CreatureSpecies& wolf = scene.NewSpecies("lobo");
    wolf.temper = game::Temper::kHostile;
    scene.NewSpecies("ciervo");
    game::CreatureSpecies& crow = scene.NewSpecies("cuervo");
    crow.movementType = game::MovementType::kAir;
    crow.style = game::BodyStyle::kFlyer;
    game::CreatureSpecies& big = scene.NewSpecies("oso");
    big.temper = game::Temper::kHostile;
    big.width = 1.6f;
    big.height = 1.8f;

    const std::vector<Vector3> guests{{0.5f, 64.0f, 0.5f}, {30.5f, 64.0f, 2.5f}, {-2.5f, 64.0f, 33.5f},
                                      {44.5f, 64.0f, 40.5f}};
    for (std::uint32_t i = 0; i < 360; ++i) {
        const std::uint32_t kind = i % 7 == 0 ? 2u : (i % 11 == 0 ? 3u : (i % 3 == 0 ? 1u : 0u));
        const Vector3& guest = guests[i % guests.size()];
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 1.5f + 14.0f * static_cast<float>(i % 29) / 29.0f;
        Vector3 at{guest.x + radius * std::cos(angle), 64.0f, guest.z + radius * std::sin(angle)};
        if (kind == 2) at.y += 8.0f;
        const std::uint32_t index = scene.Add(kind, at);
        Creature& c = scene.At(index);
        c.view.yaw = angle;
        c.moving = 1;
        if (kind == 3) {
            c.body.width = big.width;
            c.body.height = big.height;
        }
    }

    CreatureWorld& cw = scene.creatures;
    std::vector<GuestPosition> tracked;
    for (std::size_t g = 1; g < guests.size(); ++g)
        tracked.push_back({static_cast<std::uint8_t>(g), guests[g]});
    cw.remotePlayers.assign(guests.begin() + 1, guests.end());

    CrowdRun run;
    Digest digest;
    std::vector<CreatureStateEntry> entries;
    std::vector<LeapRecord> leaps;
    std::vector<CreatureStateEntry> alone;
    std::vector<LeapRecord> aloneLeaps;
    SnapshotSources sources;
    for (int step = 0; step < kSteps; ++step) {
        const float drift = 0.03f * static_cast<float>(step);
        const Vector3 host{guests[0].x + drift, 64.0f, guests[0].z};
        cw.TrackRemotePlayers(tracked, scene.species, scene.world, host, kStep);
        cw.Tick(kStep, scene.world, scene.species, host, 12.0f);
        if (step % 30 == 0) {
            // As the host sends: the shown creatures gathered once, then every guest's
            // snapshot, each the same as one built from sources gathered for it alone.
            for (const bool centreOnly : {false, true}) {
                GatherSnapshotSources(cw, sources, centreOnly);
                for (const Vector3& guest : guests) {
                    BuildCreatureSnapshot(cw, sources, entries, guest, 48.0f, centreOnly, &leaps);
                    SnapshotSources fresh;
                    GatherSnapshotSources(cw, fresh, centreOnly);
                    BuildCreatureSnapshot(cw, fresh, alone, guest, 48.0f, centreOnly, &aloneLeaps);
                    run.differentAlone += alone != entries || aloneLeaps != leaps ? 1 : 0;
                    if (centreOnly) continue;
                    digest.Bytes(entries.data(), entries.size() * sizeof(CreatureStateEntry));
                    run.shown += entries.size();
                    digest.Bytes(leaps.data(), leaps.size() * sizeof(LeapRecord));
                }
            }
        }
    }
    for (const Creature& c : cw.creatures) {
        digest.Vector(c.position);
        digest.Vector(c.body.velocity);
        digest.Vector(c.velocity);
        digest.Float(c.view.yaw);
        digest.Float(c.stats.health);
        digest.Float(c.chaseTimer);
        digest.Float(c.burnLeft);
        digest.Value(c.awake);
        digest.Value(c.removed);
        digest.Value(c.body.onGround);
        run.awake += c.awake != 0 && c.removed == 0 ? 1 : 0;
    }
    digest.Vector(cw.playerPush);
    digest.Value(cw.seed);
    digest.Value(static_cast<std::uint64_t>(cw.creatures.size()));
    run.digest = digest.value;
    run.pushPairs = cw.physics.pushPairs;
    run.burnTicks = cw.physics.burnTicks;
    return run;
}

TEST(CrowdedHostStep, CreaturesDoBitForBitWhatTheyDidBeforeTheStepWasMadeFaster)
{
    const CrowdRun run = RunCrowdedHost();
    // The scene does what it is for: bodies pressed together, burnt, shown to the guests.
    EXPECT_GT(run.pushPairs, 0u);
    EXPECT_GT(run.burnTicks, 0u);
    EXPECT_GT(run.shown, 0u);
    EXPECT_GT(run.awake, 0u);
    EXPECT_EQ(run.differentAlone, 0u);
    EXPECT_EQ(run.digest, 0xd49dd12e26c4bbe4ull);
}

}  // namespace
}  // namespace creatures
