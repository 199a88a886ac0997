// Opening a menhir's travel menu in a world of 4096 menhirs (target at most 1 ms): every
// menhir is tested for the hero, the allowed ones get their distance and cost and the rows
// are sorted nearest first. Half are the hero's, a quarter public, the rest someone else's.

#include <benchmark/benchmark.h>

#include <string>

#include "net/lan_session.h"
#include "rules/xp_rules.h"
#include "saves/character_record.h"
#include "session/play/world_objects/menhir_sharing.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/panels/session_menus.h"

namespace {

void BM_OpenTravelMenu(benchmark::State& state)
{
    MenhirList list;
    for (std::int32_t i = 0; i < 4096; ++i) {
        TravelMenhir& menhir =
            FindOrAddMenhir(list, (i * 7919) % 20000 - 10000, 40 + i % 60, (i * 104729) % 20000 - 10000,
                            i % 2 == 0 ? "Ana" : "Bea", "Menhir " + std::to_string(i));
        menhir.isPublic = i % 4 == 1;
        for (int s = 0; s < 6; ++s) menhir.shared.push_back("Jugador " + std::to_string(s));
    }
    SessionMenhirs menhirs;
    LanSession lan;
    HudMessageList messages;
    NamingEntry naming;
    const std::string hero = "Ana";
    Character character;
    character.level = 40;
    game::LevelProgress progress;
    const game::XpRules xp;
    const game::TravelRules travel;
    MenhirWorld world{list, menhirs, lan, messages, naming, hero, character, progress, xp, travel, nullptr, 0xFFFF};
    const Vector3i at{list[0].x, list[0].y, list[0].z};
    for (auto _ : state) {
        OpenTravelMenu(world, at);
        benchmark::DoNotOptimize(menhirs.menu.rows.data());
    }
    state.counters["rows"] = static_cast<double>(menhirs.menu.rows.size());
}
BENCHMARK(BM_OpenTravelMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
