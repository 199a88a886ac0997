// One frame of posing for a boss of every dungeon animation set and the dragon flight, each
// running through its own attacks step by step, against the 16.7 ms frame (the aim is within
// 0.5 ms). The shipped boss of each set is used; a set no shipped boss has yet gets a small
// body of its family. The allocations counter must stay 0.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "shipped_boss_species.h"

#include <array>
#include <cstdint>
#include <vector>

#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// An attack holds four of these steps, so a boss stays 2.8 s on one attack before it takes the
// next in its list.
constexpr float kStepSeconds = 0.7f;
// Must not be 0: BossHall reads a flight of 0 as "choose by animation set".
constexpr std::uint8_t kFlightDragon = 2;
constexpr std::uint8_t kStepsPerAttack = 4;

// The body family each animation set is drawn with.
game::BodyStyle StyleOfSet(game::BossAnimation set)
{
    switch (set) {
    case 4: case 7: case 10: case 16: case 23: case 28: return game::BodyStyle::kSwim;
    case 11: case 21: case 27: return game::BodyStyle::kFlyer;
    case 6: case 12: case 15: case 26: return game::BodyStyle::kQuadruped;
    case 22: case 25: return game::BodyStyle::kHopper;
    default: return game::BodyStyle::kBiped;
    }
}

// Builds a species with a body and ten more parts, the same for each style, so legs, tail and
// wings are there whichever style is asked for. The running z gives every part its own place: the
// head gets {1, 11, 2} and the last wing {10, 20, 20}.
game::CreatureSpecies StandInBoss(game::BodyStyle style, game::BossAnimation set, std::uint8_t flight)
{
    game::CreatureSpecies boss;
    game::InitCreatureSpecies(boss);
    boss.style = style;
    boss.dungeon = set;
    boss.flight = flight;
    boss.boss.present = true;
    using game::BoneId;
    pose_test::AddPart(boss, BoneId::kBody, -1, game::kNoModelId, {0, 10, 0}, {0, 0, 0});
    float z = 1.0f;
    for (BoneId bone : {BoneId::kHead, BoneId::kHandR, BoneId::kHandL, BoneId::kFootR, BoneId::kFootL,
                        BoneId::kFootBackR, BoneId::kFootBackL, BoneId::kTail, BoneId::kWingR, BoneId::kWingL}) {
        pose_test::AddPart(boss, bone, 0, game::kNoModelId, {z, 10.0f + z, 2.0f * z}, {0, 0, 0});
        z += 1.0f;
    }
    return boss;
}

// One boss with what it carries from frame to frame. state and pose belong to this boss alone and
// are handed to PoseModel again each frame; clock counts its seconds and alone decides which
// attack and step it is in.
struct PosedBoss {
    game::CreatureSpecies species;
    std::vector<std::uint8_t> moves;
    PoseState state;
    ModelPose pose;
    float clock = 0.0f;
};

struct BossHall {
    std::vector<PosedBoss> bosses;
    std::size_t shipped = 0;

    BossHall()
    {
        const std::vector<game::CreatureSpecies>& mobs = ShippedSpecies();
        auto add = [&](game::BossAnimation set, std::uint8_t flight) {
            PosedBoss posed;
            bool found = false;
            for (const game::CreatureSpecies& s : mobs) {
                if (s.boss.present && (flight != 0 ? s.flight == flight : s.dungeon == set)) {
                    posed.species = s;
                    found = true;
                    ++shipped;
                    break;
                }
            }
            if (!found)
                posed.species = StandInBoss(flight != 0 ? game::BodyStyle::kFlyer : StyleOfSet(set), set, flight);
            for (const game::BossAttack& attack : posed.species.boss.attacks)
                posed.moves.push_back(attack.kind);
            // The frame loop takes the step modulo moves.size(), so the list must never be empty.
            // A boss without attacks plays the single id 0.
            if (posed.moves.empty())
                posed.moves.push_back(0);
            InitMovementTuning(posed.state);
            // The index is read before the push, so the first boss starts at 0 and the fourth at
            // 1.11 s, already in its second step. The bosses are thus spread over different
            // moments of their attacks.
            posed.clock = 0.37f * static_cast<float>(bosses.size());
            bosses.push_back(std::move(posed));
        };
        // Sets count from 1. The flight dragon comes on top with set 0, so the hall holds
        // kBossAnimationCount + 1 bosses and is never empty.
        for (game::BossAnimation set = 1; set <= game::kBossAnimationCount; ++set)
            add(set, 0);
        add(0, kFlightDragon);
    }
};

void BM_PoseEveryBossAnimationSet(benchmark::State& state)
{
    BossHall hall;
    PoseParams params;
    InitPoseParams(params);
    params.alert = 1;
    params.hasWorldYaw = 1;
    params.velocity = {1.0f, 0.2f, 2.0f};
    params.attackLength = kStepSeconds;
    // Read after the hall is built, so the setup is left out, but with no warm-up frame: an
    // allocation in the very first posing counts too.
    const std::uint64_t atStart = bench_allocations::count.load(std::memory_order_relaxed);
    for (auto _ : state) {
        for (PosedBoss& boss : hall.bosses) {
            boss.clock += kFrameSeconds;
            // Each boss walks its attack list, a few steps per attack.
            const auto stepIndex = static_cast<std::size_t>(boss.clock / kStepSeconds);
            PoseParams mine = params;
            // At a clock of 3.0 s stepIndex is 4, which gives the second attack (4 / 4 = 1), step
            // 0, and 3.0 - 2.8 = 0.2 s into that step.
            mine.attackId = boss.moves[(stepIndex / kStepsPerAttack) % boss.moves.size()];
            mine.attackStep = static_cast<std::uint8_t>(stepIndex % kStepsPerAttack);
            mine.attackTime = boss.clock - static_cast<float>(stepIndex) * kStepSeconds;
            mine.worldYaw = 0.3f * boss.clock;
            // Cycles through 0.5, 0.75 and 1.0. Three phases against four steps per attack means
            // the same step meets each phase in turn: step 0 falls on indices 0, 4 and 8, with
            // phases 0.5, 0.75 and 1.0.
            mine.bossPhase = 0.5f + 0.5f * static_cast<float>(stepIndex % 3) / 2.0f;
            PoseModel(boss.species, mine, kFrameSeconds, boss.state, boss.pose);
        }
        benchmark::DoNotOptimize(hall.bosses[0].pose.slots[kSlotBody].offset.y);
    }
    const std::uint64_t allocated = bench_allocations::count.load(std::memory_order_relaxed) - atStart;
    if (allocated != 0)
        state.SkipWithError("posing the bosses allocated");
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["bosses"] = static_cast<double>(hall.bosses.size());
    state.counters["shipped"] = static_cast<double>(hall.shipped);
}
BENCHMARK(BM_PoseEveryBossAnimationSet)->Unit(benchmark::kMicrosecond);

}  // namespace
