// The dedicated server's whole frame with every guest slot taken: a new world of the shipped
// terrain opened by the session's set-up on the null device, the 31 guest slots filled
// directly in the LAN session, 2000 awake creatures placed round the guests, and before every
// frame each guest's state and one block change handed to the host's datagram handler, with
// every guest's reliable queue already full of unacknowledged relays. Two layouts: the guests
// in a ring round the spawn, sharing one patch of loaded ground, and the guests spread as
// exploring players end up, each on its own ground up to 3000 blocks from the others, with its
// share of the creatures on that ground. The main thread's milliseconds of one frame (the
// 1/60 s step runs inside it) as median and 95th percentile, once the columns round the guests
// are in; target 8 ms, half a frame at 60 Hz. The null device's pacing wait is kept out of the
// time: the bench waits out the rest of each 1/60 s itself, after the frame, so every frame
// still carries its one step. No socket is open: what the host sends is built and dropped, so
// the bench needs no network. Beside the times: the columns and sections the server holds for
// its guests' ground, the sections' megabytes and the program's resident megabytes.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/item_registry.h"
#include "guest_datagrams.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/lan_host_dispatch.h"
#include "net/lan_reliable.h"
#include "net/lan_session.h"
#include "net/server_config.h"
#include "net/wire_bytes.h"
#include "platform/system_info.h"
#include "render/null_render_device.h"
#include "saves/settings.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/frame_loop.h"
#include "session/frame/loop/set_up.h"
#include "session/state/app_context.h"
#include "shipped_generation.h"
#include "step_percentile.h"
#include "world/world.h"
#include "world/mesh_uploads.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFramesMeasured = 600;
constexpr int kMostSettlingFrames = 20000;
constexpr int kCreatures = 2000;
constexpr std::size_t kGuests = kLanPlayerSlots - 1;
constexpr std::size_t kFullResendQueue = 4096;
constexpr float kGuestRing = 48.0f;     // the guests stand round the spawn, inside the loaded terrain
// Spread out, guest i stands this far from the spawn along a heading 12 degrees past guest
// i-1's, as exploring bots do after ten minutes: the farthest two are 3000 blocks apart.
constexpr float kSpreadRadius = 1500.0f;
constexpr float kSpreadHeadingDegrees = 12.0f;
constexpr float kCreatureSpread = 30.0f;
constexpr std::int32_t kViewRadius = 6;
constexpr double kFrameTargetMs = 8.0;
constexpr std::chrono::nanoseconds kFramePeriod{16'666'667};

PeerAddress GuestAddress(std::size_t slot) { return {0x0100007Fu, static_cast<std::uint16_t>(40000 + slot)}; }

std::vector<game::CreatureSpecies> BenchSpecies()
{
    std::vector<game::CreatureSpecies> list(2);
    for (game::CreatureSpecies& s : list) game::InitCreatureSpecies(s);
    list[0].id = "lobo_de_banco";
    list[0].temper = game::Temper::kHostile;
    list[1].id = "cuervo_de_banco";
    list[1].movementType = game::MovementType::kAir;
    list[1].style = game::BodyStyle::kFlyer;
    return list;
}

// The frame pacing moves from the device to the bench's loop, outside the timed frame.
PacingClock BenchPacing()
{
    PacingClock clock = SteadyPacingClock();
    clock.sleepUntil = [](double) {};
    return clock;
}

// What start-up hands the dedicated server for a new world in a fresh saves folder.
struct ServerRig {
    fs::path root;
    std::string dataRoot;
    game::ItemRegistry items;
    Settings settings;
    std::unique_ptr<IRenderDevice> device = std::make_unique<NullRenderDevice>(BenchPacing());
    ModelAssets models;  // only the creature species: the server draws nothing
    AppContext app;
    GameStart start;
    ServerConfig config;

    ServerRig()
    {
        root = fs::temp_directory_path() / ("velk_bench_full_server_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        dataRoot = root.string();
        settings.viewDistance = kViewRadius;
        settings.maxFps = 0;
        app.device = &device;
        app.dataRoot = &dataRoot;
        app.items = &items;
        app.settings = &settings;
        app.worldGeneration = &ShippedGeneration();
        app.frameLimiter.limit = 0;
        models.creatureDefinitions = BenchSpecies();
        app.models = &models;
        start.worldFolder = (root / "Carga").string();
        start.playerName = "Servidor";
        config.maxPlayers = static_cast<std::int32_t>(kGuests);
    }
    ~ServerRig()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

Vector3 OnSurface(const World& world, float x, float z)
{
    const std::int32_t surface = world.GetSurfaceY(static_cast<std::int32_t>(std::floor(x)),
                                                   static_cast<std::int32_t>(std::floor(z)));
    return {x, static_cast<float>(surface), z};
}

enum class GuestLayout { kRoundSpawn, kFarApart };

std::vector<Vector3> GuestPositions(const World& world, GuestLayout layout)
{
    const Vector3 spawn = world.GetSpawnPoint();
    std::vector<Vector3> guests;
    for (std::size_t i = 0; i < kGuests; ++i) {
        const bool far = layout == GuestLayout::kFarApart;
        const float angle = far ? kSpreadHeadingDegrees * static_cast<float>(i) * 3.14159265f / 180.0f
                                : 6.2831853f * static_cast<float>(i) / static_cast<float>(kGuests);
        const float radius = far ? kSpreadRadius : kGuestRing;
        guests.push_back(OnSurface(world, spawn.x + radius * std::cos(angle), spawn.z + radius * std::sin(angle)));
    }
    return guests;
}

// The host's LAN session with every guest slot taken as if each had joined, and each
// guest's reliable queue full of relays it never acknowledged.
void FillGuestSlots(LanSession& lan, const std::vector<Vector3>& guests)
{
    lan.role = LanRole::kHost;
    std::vector<std::uint8_t> relay(19, 0);
    PutLanHeader(relay, 32);
    for (std::size_t slot = 1; slot <= kGuests; ++slot) {
        LanPeerSlot& peer = lan.slots[slot];
        peer.used = true;
        peer.address = GuestAddress(slot);
        peer.position = guests[slot - 1];
        const std::string name = "Bot" + std::to_string(slot);
        std::copy(name.begin(), name.end(), peer.name.begin());
        while (peer.channel.resendQueue.size() < kFullResendQueue)
            LanSendReliable(lan, peer.channel, peer.address, relay);
    }
}

void PlaceCreatures(creatures::CreatureWorld& creatureWorld, const World& world,
                    const std::vector<game::CreatureSpecies>& species, const std::vector<Vector3>& guests)
{
    for (int i = 0; i < kCreatures; ++i) {
        const std::uint32_t kind = static_cast<std::uint32_t>(i % 4 == 0 ? 1 : 0);
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 4.0f + kCreatureSpread * static_cast<float>(i % 64) / 64.0f;
        const Vector3& guest = guests[static_cast<std::size_t>(i) % guests.size()];
        creatures::Creature& creature = creatureWorld.creatures.emplace_back();
        creatures::InitCreatureDefaults(creature);
        creature.speciesIndex = kind;
        // Each its own group: one shared group would carry every creature of the bench to the
        // same spot when any one of them is placed again.
        creature.groupId = creatureWorld.nextGroupId++;
        creatureWorld.InitCreature(creature, species[kind]);
        creature.body.walkSpeed = species[kind].speed;
        creature.body.width = species[kind].width;
        creature.body.height = species[kind].height;
        creature.position = OnSurface(world, guest.x + radius * std::cos(angle), guest.z + radius * std::sin(angle));
        creature.position.y += kind == 1 ? 12.0f : 0.0f;
        creature.view.yaw = angle;
        creature.awake = 1;
        creature.moving = 1;
    }
}

// The guests' slots are told where each guest now stands, as its next state would.
void MoveGuestSlots(LanSession& lan, const std::vector<Vector3>& guests)
{
    for (std::size_t slot = 1; slot <= kGuests; ++slot)
        lan.slots[slot].position = guests[slot - 1];
}

void RunServerFrames(benchmark::State& state, GuestLayout layout)
{
    ServerRig rig;
    auto session = std::make_unique<GameSession>(rig.app, rig.start);
    session->server.config = &rig.config;  // before the set-up, as the game hands it over
    if (!RunSetUpPhases(*session) || session->world.world == nullptr || session->world.creatureWorld == nullptr) {
        state.SkipWithError("the new world did not open");
        return;
    }
    const World& world = *session->world.world;
    // The set-up brought the spawn's columns in; far guests' ground comes in with the streaming,
    // and their creatures are placed on it once it stands.
    const bool groundIn = layout == GuestLayout::kRoundSpawn;
    std::vector<Vector3> guests = GuestPositions(world, layout);
    FillGuestSlots(session->lanSession, guests);
    if (groundIn)
        PlaceCreatures(*session->world.creatureWorld, world, Species(rig.models), guests);
    PrepareFrameLoop(*session);

    std::array<std::uint32_t, kLanPlayerSlots> sequence{};
    sequence.fill(1);
    std::uint64_t frame = 0;
    const auto handGuestDatagrams = [&] {
        for (std::size_t slot = 1; slot <= kGuests; ++slot) {
            const Vector3& at = guests[slot - 1];
            auto stateBytes = GuestStateDatagram(at);
            LanHostHandleDatagram(session->lanSession, stateBytes, GuestAddress(slot));
            // Each guest digs and fills one block beside itself, in turn.
            auto edit = GuestEditEnvelope(sequence[slot]++, static_cast<std::int32_t>(std::floor(at.x)) + 2,
                                          static_cast<std::int32_t>(std::floor(at.y)) + 1,
                                          static_cast<std::int32_t>(std::floor(at.z)), frame % 2 == 0 ? 0 : 1);
            LanHostHandleDatagram(session->lanSession, edit, GuestAddress(slot));
        }
    };
    // The columns round the guests stream in first, however fast the machine's workers are:
    // the frames measured are those of a settled world, not of its loading. The first frame
    // hands the guests' places to the streaming.
    for (int warm = 0; warm < kMostSettlingFrames && (warm == 0 || !session->world.world->IsStreamingSettled());
         ++warm) {
        handGuestDatagrams();
        RunFrame(*session);
        ++frame;
    }
    if (!groundIn) {
        guests = GuestPositions(world, layout);
        MoveGuestSlots(session->lanSession, guests);
        PlaceCreatures(*session->world.creatureWorld, world, Species(rig.models), guests);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        handGuestDatagrams();
        const Clock::time_point begin = Clock::now();
        RunFrame(*session);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        ++frame;
        std::this_thread::sleep_until(begin + kFramePeriod);
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["target_ms"] = kFrameTargetMs;
    state.counters["awake"] = static_cast<double>(session->world.creatureWorld->aiCount);
    state.counters["creatures"] = static_cast<double>(session->world.creatureWorld->creatures.size());
    // What the server holds for its guests' ground: the columns and their generated sections.
    std::size_t sections = 0;
    for (const auto& [key, column] : session->world.world->blocks.columns)
        for (const SectionSlot& slot : column.slots) sections += slot.section != nullptr ? 1 : 0;
    state.counters["columns"] = static_cast<double>(session->world.world->blocks.columns.size());
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["section_mb"] = static_cast<double>(sections * sizeof(ChunkSection)) / (1024.0 * 1024.0);
    state.counters["resident_mb"] = static_cast<double>(platform::ResidentMemoryBytes()) / (1024.0 * 1024.0);
    state.counters["settling_frames"] = static_cast<double>(frame) - static_cast<double>(frames.size());
    UnloadAllColumns(*session->world.world, session->world.drawing, rig.device.get());
}

void BM_DedicatedServerFrameWithEveryGuest(benchmark::State& state) { RunServerFrames(state, GuestLayout::kRoundSpawn); }
BENCHMARK(BM_DedicatedServerFrameWithEveryGuest)
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DedicatedServerFrameWithGuestsFarApart(benchmark::State& state)
{
    RunServerFrames(state, GuestLayout::kFarApart);
}
BENCHMARK(BM_DedicatedServerFrameWithGuestsFarApart)
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
