// One character model set built from scratch (every part recoloured by three appearance
// options), and the look of 32 remote players asked again each frame (cache hits).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "models/assets/model_assets.h"
#include "models/races/model_sets.h"

namespace {

// Each part is a separate model record, so a set built from the race has six models to recolour.
constexpr int kParts = 6;
constexpr int kPartSide = 16;

// A biped-sized race whose parts use palette entries 1..6, three options over them.
void FillRace(ModelAssets& assets)
{
    game::CreatureSpecies race;
    game::InitCreatureSpecies(race);
    race.id = "human";
    for (int p = 0; p < kParts; ++p) {
        ModelRecord record;
        record.name = "races/human/part" + std::to_string(p);
        record.model.Allocate(kPartSide, kPartSide, kPartSide, kPartSide);
        for (std::size_t i = 0; i < record.model.voxels.size(); ++i)
            record.model.voxels[i] = static_cast<std::uint8_t>(1 + (i + p) % 6);
        for (std::uint32_t c = 1; c <= 6; ++c)
            record.model.palette[c] = ::PackRgba(40 * c, 30 * c, 20 * c, 255u);
        assets.library.records.push_back(std::move(record));
        game::ModelPart part;
        part.bone = static_cast<game::BoneId>(p);
        // The part refers to its record by position, which equals p only because the library is
        // empty when this function starts.
        part.model = static_cast<std::uint16_t>(p);
        race.parts.push_back(part);
    }
    for (std::uint8_t o = 0; o < 3; ++o) {
        game::AppearanceOption option;
        // The pairs are {1, 2}, {3, 4} and {5, 6}: they cover the six entries without overlapping,
        // so no option repaints another's.
        option.indices = {static_cast<std::uint8_t>(1 + 2 * o), static_cast<std::uint8_t>(2 + 2 * o)};
        option.choiceColours = {0, ::PackRgba(200u, 10u, 10u, 255u), ::PackRgba(10u, 200u, 10u, 255u),
                                ::PackRgba(10u, 10u, 200u, 255u)};
        race.appearance.push_back(option);
    }
    // The list takes a copy, so the parts and options must be complete by now. The race lands at
    // index 0, which both benchmarks ask for.
    assets.raceDefinitions.push_back(race);
}

void BM_BuildModelSetRecolour(benchmark::State& state)
{
    ModelAssets assets;
    FillRace(assets);
    // Taken before the first build, so that the resize below drops whatever records a build
    // appended and keeps the race's own six parts.
    const std::size_t records = assets.library.records.size();
    const std::vector<std::uint8_t> choices = {1, 2, 3};
    for (auto _ : state) {
        // The previous result is removed outside the timing. The caches and the race's own list of
        // sets are emptied together, since one left filled could let the next iteration find
        // finished work instead of building.
        state.PauseTiming();
        assets.library.records.resize(records);
        assets.library.palettePages.clear();
        assets.modelSetCache.clear();
        assets.recolourCache.clear();
        assets.raceDefinitions[0].modelSets.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(game::BuildModelSet(assets, nullptr, 0, choices, nullptr));
    }
}
BENCHMARK(BM_BuildModelSetRecolour)->Unit(benchmark::kMicrosecond);

void BM_RemoteSlotSetsAskedAgain(benchmark::State& state)
{
    ModelAssets assets;
    FillRace(assets);
    for (std::int32_t slot = 0; slot < 32; ++slot) {
        const auto c = static_cast<std::uint8_t>(slot % 4);
        // Fills the caches before the timing starts. With c running from 0 to 3, the 32 slots ask
        // for four different looks, each shared by eight: slots 1, 5 and 9 all ask for {1, 1, 2}.
        game::BuildSlotModelSet(assets, nullptr, slot, 0, {c, 1, 2}, nullptr);
    }
    for (auto _ : state) {
        for (std::int32_t slot = 0; slot < 32; ++slot) {
            const auto c = static_cast<std::uint8_t>(slot % 4);
            // The arguments must match those of the loop above exactly, or builds would be timed
            // in place of hits. One iteration covers all 32 slots, so the cost of one slot is the
            // reported time divided by 32.
            benchmark::DoNotOptimize(game::BuildSlotModelSet(assets, nullptr, slot, 0, {c, 1, 2}, nullptr));
        }
    }
}
BENCHMARK(BM_RemoteSlotSetsAskedAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
