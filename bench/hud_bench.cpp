// One full HUD frame recorded into the interface batch at 1280 x 720 (target at most
// 0.5 ms): nine hotbar stacks, health with every status chip, the breath bubbles, the four
// info rows, the status column with the minimap frame, the problem box, pick-ups, the
// status notice and three messages. And the crafting stations' query at radius 3.5 around
// a workshop.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/item_registry.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"
#include "session/state/app_context.h"
#include "session/play/block_queries/station_and_vein_queries.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/hud/session_hud.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// Times HUD recording and the station query on state filled in by hand, with no game loop running.
// The first benchmark joins a hidden window, a batch, a registry and XP rules to a session through
// their addresses, fills in session fields and then repeats only the two draw calls. The second
// needs no session and queries a small world directly. Setup stays outside the timed loops.
void BM_FullHudFrame(benchmark::State& state)
{
    // The session is handed addresses of these locals, so they are declared before it and,
    // destroyed in reverse order, outlive it.
    platform::AppWindow window;
    window.CreateHiddenWindow();
    window.width = 1280;
    window.height = 720;
    window.uiScale = 1.0f;
    UiBatch batch;
    batch.atlasReady = true;
    game::ItemRegistry items;
    game::XpRules xp;
    AppContext app;
    app.window = &window;
    app.uiBatch = &batch;
    app.xpRules = &xp;
    const GameStart start;
    GameSession session(app, start);
    session.items = &items;
    session.world.world = std::make_unique<World>();
    std::string message;
    // Kinds 1 to 4 land in slots 10 to 13, clear of slots 0 to 8, which the stone loop below
    // fills.
    for (int kind = 1; kind <= 4; ++kind) {
        game::ItemDefinition definition;
        definition.id = "lectura" + std::to_string(kind);
        definition.name = "Lectura";
        definition.infoKind = static_cast<game::InfoKind>(kind);
        const std::uint16_t id = items.Register(definition, message);
        session.character.hero.inventory.slots[9 + kind] = game::ItemStack{};
        session.character.hero.inventory.slots[9 + kind].item = id;
        session.character.hero.inventory.slots[9 + kind].count = 1;
    }
    game::ItemDefinition block;
    block.id = "piedra";
    block.name = "Piedra";
    block.category = game::ItemCategory::kBlock;
    const std::uint16_t stone = items.Register(block, message);
    // Count, level and wear vary by slot so the stacks differ: slot 8 holds 18 stones at level 8,
    // with wear back at 0 because it wraps at 8.
    for (int slot = 0; slot < 9; ++slot) {
        game::ItemStack& stack = session.character.hero.inventory.slots[slot];
        stack.item = stone;
        stack.count = static_cast<std::uint16_t>(10 + slot);
        stack.level = static_cast<std::uint8_t>(slot);
        stack.wear = static_cast<std::uint8_t>(slot % 8);
    }
    game::CombatStats& combat = session.player.playerCombat;
    combat.maxHealth = 100;
    combat.health = 40;
    combat.dotSeconds = 3;
    combat.cloudSeconds = 2;
    combat.stunTimer = 1;
    combat.chillTimer = 1;
    // Air (12 of 30) and mining (2 of 5) both stop partway, so neither sits at an end of its
    // range.
    session.player.step.breath.air = 12;
    session.player.step.breath.maxAir = 30;
    session.hand.mining.hits = 2;
    session.hand.mining.hitsNeeded = 5;
    session.rules.problems = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete"};
    session.panels.statusText = "Guardado";
    session.panels.statusTimer = 2;
    session.farming.foodEffectSeconds = 60;
    session.timing.frameDt = 0.0;  // nothing fades out between iterations
    for (int i = 0; i < 3; ++i)
        PushHudMessage(session.panels.hudMessages, "Mensaje " + std::to_string(i));
    for (auto _ : state) {
        batch.BeginFrame();
        DrawSessionHud(session);
        DrawHudBannerAndMessages(session);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    // Read after the loop, so it counts the last recorded frame, at four vertices a quad.
    state.counters["quads"] = static_cast<double>(batch.vertices.size() / 4);
}
BENCHMARK(BM_FullHudFrame)->Unit(benchmark::kMicrosecond);

void BM_StationsNear(benchmark::State& state)
{
    World world;
    // All three blocks fall in this one column, so it is added before they are placed.
    world_testing::AddColumn(world, 0, 0, nullptr);
    world_testing::PutBlock(world, 13, 40, 10, blocks::kWorkbench);
    world_testing::PutBlock(world, 10, 42, 12, blocks::kForge);
    world_testing::PutBlock(world, 7, 40, 10, blocks::kOven);
    // Measured to block centres, the workbench and the oven are about 3.2 away (3 across, 1.1
    // down) and the forge about 2.2, all inside the radius.
    const Vector3 eye{10.5f, 41.6f, 10.5f};
    for (auto _ : state)
        benchmark::DoNotOptimize(NearbyStationsMask(world, eye, kCraftingStationRadius));
}
BENCHMARK(BM_StationsNear)->Unit(benchmark::kMicrosecond);

}  // namespace
