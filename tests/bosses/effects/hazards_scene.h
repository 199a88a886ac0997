// The boss test world with the effect context the hazard lists run in, and a clock to run
// them for a while. No sound engine: the hazards are silent in tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bosses/effects/effect_context.h"
#include "bosses/effects/hazards_simulation.h"
#include "core/log.h"
#include "bosses/boss_fixture.h"

namespace hazards_testing {

using bosses_testing::kStep;

struct HazardScene : bosses_testing::BossScene {
    game::EffectContext Context() { return game::EffectContext{creatures, world, nullptr}; }

    // Runs one list's update for the seconds in steps of 1/60 s, emptying the per-step warning
    // cells first as the pass does.
    template <typename Update>
    void Run(Update update, float seconds)
    {
        const game::EffectContext context = Context();
        const auto steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i) {
            creatures.bossEffects.warningCells.clear();
            update(context, kStep);
        }
    }

    std::size_t Hits() const { return creatures.playerHits.size(); }
};

// The kept log lines that contain the text (a test compares the count before and after).
inline std::size_t CountLogLines(const std::string& text)
{
    std::size_t found = 0;
    for (const std::string& line : GetRecentLogLines()) {
        if (line.find(text) != std::string::npos) ++found;
    }
    return found;
}

}  // namespace hazards_testing
