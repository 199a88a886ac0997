// One frame of the player characters: the local player and 31 network slots, each in full
// gear with a held sword, a walking pet and an emote, on a device that keeps meshes and
// draws nothing. After the first frame the allocations counter must stay 0.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <array>
#include <atomic>
#include <cmath>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "models/character_fixtures.h"
#include "models/draw/character_drawing.h"
#include "models/draw/remote_slots.h"
#include "rules/rarity_rules.h"
#include "world/world.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// With the local player this makes 32 characters. Entries of the players array past these stay
// default-built.
constexpr std::size_t kRemotePlayers = 31;

void BM_DrawCharactersThirtyTwoPlayersInFullGear(benchmark::State& state)
{
    character_test::Rig rig;
    World world;
    std::array<RemotePlayerState, game::kRemoteSlotCount> players{};
    for (std::size_t i = 0; i < kRemotePlayers; ++i) {
        const auto slot = static_cast<std::uint8_t>(i);
        AppearanceMessage m = character_test::Looks(slot);
        m[appearance_bytes::kColours] = static_cast<std::uint8_t>(1 + i % 2);
        // Stack 7 takes the cape and the other ten the same helmet item, the chest included. The
        // local inventory below follows the same rule, so both kinds of player wear the same gear.
        for (std::size_t stack = 0; stack < 11; ++stack)
            character_test::PutStack(m, stack, stack == 7 ? rig.cape : rig.helmet, 5, 2);
        character_test::PutStack(m, character_test::kHeldStack, rig.sword, 3, 1);
        character_test::PutPet(m, static_cast<std::uint16_t>(rig.wolf), false, 1.0f, 0.0f);
        SetRemoteAppearance(rig.assets, slot, m, rig.items);
        // Eight players to a row, two units apart: slot 10 stands at {4, 70, 2}.
        players[i] = character_test::Player({static_cast<float>(i % 8) * 2.0f, 70.0f, static_cast<float>(i / 8) * 2.0f});
        players[i].heldItem = rig.sword;
        players[i].emote = 2;
        players[i].emoteSequence = 1;
    }
    game::Inventory inventory;
    for (std::size_t position = 0; position < game::kEquipmentPositions; ++position) {
        inventory.equipment[position].item = position == 7 ? rig.cape : rig.helmet;
        inventory.equipment[position].count = 1;
    }
    LocalCharacterFrame local;
    local.heldItem = rig.sword;
    local.dt = kFrameSeconds;
    local.gear = BuildGearAppearance(rig.assets, inventory, rig.items);
    // The local player's emote is set straight in the drawing state, while the remote ones start
    // from the emote fields of their player state. Only the remote emotes are checked at the end.
    rig.assets.characters.localEmoteTime = 0.0f;
    rig.assets.characters.localEmoteIndex = 1;

    // Room for the draws the device records, made before the timed frames so that growth of this
    // list is not counted against the drawing code.
    rig.device.draws.reserve(16384);
    float clock = 0.0f;
    // One whole frame: move the players, place the pets, draw the local character, then draw the
    // others. Each pet is placed from its owner's position after the move, so it stays one unit
    // beside the owner.
    const auto frame = [&] {
        clock += kFrameSeconds;
        for (std::size_t i = 0; i < kRemotePlayers; ++i) {
            // The slot number shifts the sine, so the players drift out of step, by at most 0.05
            // units a frame.
            players[i].position.x += 0.05f * std::sin(clock + static_cast<float>(i));
            players[i].yaw = clock;
            SetRemotePetState(rig.assets, static_cast<std::uint32_t>(i),
                              character_test::PetAt(static_cast<std::uint8_t>(i), players[i].position + Vector3{1, 0, 0}));
        }
        local.position = {std::sin(clock), 70.0f, 0.0f};
        DrawCharacter(rig.assets, &rig.device, rig.items, local);
        DrawCharacters(rig.assets, &rig.device, players, &world, rig.items, kFrameSeconds);
        // Without this the record would grow with every iteration and at last outrun the reserved
        // room.
        rig.device.draws.clear();
    };
    // Must run before the loop: the allocations of this first frame are expected and stay out of
    // both the count and the time.
    frame();  // builds the slots' model sets
    std::uint64_t allocated = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load(std::memory_order_relaxed);
        frame();
        allocated += bench_allocations::count.load(std::memory_order_relaxed) - before;
    }
    if (allocated != 0)
        state.SkipWithError("the frames after the first allocated");
    // What the last frame drew, so the measure is known to hold every part it claims.
    const CharacterDrawState& c = rig.assets.characters;
    std::size_t drawn = 0;
    std::size_t pets = 0;
    std::size_t dancing = 0;
    for (std::size_t i = 0; i < kRemotePlayers; ++i) {
        // A held item and a chest piece must both have a model. A player drawn without them is not
        // counted, so gear that fails to resolve cannot pass as a quick frame.
        const bool geared = c.remoteDrawn[i].held.model != kNoModel && c.remoteDrawn[i].gear.chestModel != kNoModel;
        drawn += c.remoteDrawn[i].drawn != 0 && geared ? 1 : 0;
        // Adds the flag itself, so the comparison with the player count relies on it being 0 or 1.
        pets += c.petDrawn[i].drawn;
        dancing += c.remoteEvents[i].emote.seconds >= 0.0f ? 1 : 0;
    }
    // Each count must be exactly 31, so a single missing player, pet or emote fails the run
    // instead of reporting a time for less work.
    if (drawn != kRemotePlayers || pets != kRemotePlayers || dancing != kRemotePlayers || c.localDrawn.drawn == 0)
        state.SkipWithError("not every player, held item, pet and dance was drawn");
    state.counters["pets"] = static_cast<double>(pets);
    state.counters["dancing"] = static_cast<double>(dancing);
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["characters"] = kRemotePlayers + 1;
}
BENCHMARK(BM_DrawCharactersThirtyTwoPlayersInFullGear)->Unit(benchmark::kMicrosecond);

}  // namespace
