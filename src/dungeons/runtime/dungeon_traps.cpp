/*
 * Each frame SimulateTraps runs the cool-downs and timers down, tests the feet for spikes, runs
 * the current plan's nearby traps and then flies the darts. Hits go into the runtime's trapEvents
 * list, while timers live in a map keyed by site and trap index. Darts join the list before the
 * flying step, so a fresh dart already moves in the frame that fired it. VentPhase and
 * PendulumAngle depend on nothing but the trap's cell and the world time, so the drawing can call
 * them too and show the gas and blade where they hurt.
 */
#include "dungeons/runtime/dungeon_traps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/random.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "models/model_library.h"
#include "render/render_device.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// Both multipliers are odd, so multiplying by them modulo 2^64 loses nothing: two sites never
// share a key at the same trap index.
constexpr std::uint64_t kTimerSiteMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kTimerIndexMultiplier = 0xBF58476D1CE4E5B9ull;

// Probing this far below and above the feet tells the block stood on from the one stood in: with
// feet at 64.0 the cells are 63 and 64.
constexpr float kFeetProbeBlocks = 0.05f;

constexpr float kSpikeDamage = 60.0f;
constexpr float kSpikeThrowUp = 4.0f;
constexpr float kSpikeReloadSeconds = 1.0f;

constexpr float kFloorReach = 1.6f;
constexpr float kFloorCrumbleSeconds = 0.5f;  // of the timer, which grows by 2g and loses g each frame

constexpr float kPlateReach = 0.9f;
constexpr float kPlateReloadSeconds = 2.5f;
constexpr float kDartSpeed = 20.0f;
constexpr float kDartFlightSeconds = 3.0f;
constexpr float kDartStuckSeconds = 4.0f;
constexpr float kDartDamage = 10.0f;
constexpr float kDartPoisonSeconds = 5.0f;
constexpr float kDartKnockShare = 0.08f;
// The longest frame, 0.1 s, moves a dart 2 blocks, so a sub-step covers 0.5: less than the body's
// 0.9 width or a whole block, which a single jump could pass over.
constexpr int kDartSubSteps = 4;
constexpr float kDartBodyHalfWidth = 0.45f;
constexpr float kDartBodyHeight = 1.85f;

constexpr float kBladeReach = 0.6f;
constexpr float kBladeReloadSeconds = 0.8f;
constexpr float kBladeDamage = 35.0f;
constexpr float kBladeThrowAlong = 11.0f;
constexpr float kBladeThrowUp = 4.0f;
constexpr float kPlayerHeight = 1.8f;

// The sine is above this from about 0.08 s to 1.52 s of the 1.6 s puff, so the thin gas at either
// end does no harm.
constexpr float kVentPhaseThatHurts = 0.15f;
constexpr float kVentReach = 1.9f;
constexpr float kVentBelow = -0.5f;
constexpr float kVentAbove = 2.2f;
constexpr float kVentReloadSeconds = 0.5f;
constexpr float kVentDamage = 4.0f;
constexpr float kVentPoisonSeconds = 3.0f;

constexpr double kVentCycleSeconds = 4.0;
constexpr double kVentPuffSeconds = 1.6;
constexpr double kPendulumSwingsPerSecond = 0.7;
constexpr double kPendulumAmplitude = 0.42;

// Floor, not a plain cast, keeps negative coordinates right: -0.3 belongs to cell -1, while a cast
// would give 0.
std::int32_t Cell(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// The hash's thousandths shift each trap's cycle.
double HashShare(const DungeonTrap& trap) { return static_cast<double>(TrapHash(trap) % 1000u) * 0.001; }

// Knock and poison stay at zero here; a caller that needs them sets them before appending the
// event.
TrapEvent EventAt(TrapEventKind kind, float damage, float x, float y, float z)
{
    TrapEvent event;
    event.kind = kind;
    event.damage = damage;
    event.x = x;
    event.y = y;
    event.z = z;
    return event;
}

void ClearBlock(World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::vector<BlockChange>* changes)
{
    world.SetBlock(x, y, z, blocks::kAir, BlockEditCause::kWorldBreak);
    if (changes != nullptr) changes->push_back({x, y, z, blocks::kAir});
}

// The 3 x 3 floor round the trap falls into the pit below, with the rails that ran over it.
void CollapseFloor(DungeonTrapState& traps, const DungeonTrap& trap, World& world, std::vector<BlockChange>* changes)
{
    // The pair a, b counts cells along and across the corridor. Each cell loses its floor only if
    // that is still cracked floor, and its rail is tested separately, so other blocks stay.
    for (std::int32_t a = -1; a <= 1; ++a) {
        for (std::int32_t b = 1; b >= -1; --b) {
            const std::int32_t x = trap.x + a * trap.dx - b * trap.dz;
            const std::int32_t z = trap.z + a * trap.dz + b * trap.dx;
            if (world.GetBlock(x, trap.y - 1, z) == blocks::kCrackedFloor) ClearBlock(world, x, trap.y - 1, z, changes);
            const BlockId top = world.GetBlock(x, trap.y, z);
            if (top == blocks::kRail || top == blocks::kRailSwitch) ClearBlock(world, x, trap.y, z, changes);
        }
    }
    // One event per collapse, however many blocks fell, and with damage 0.
    traps.trapEvents.push_back(EventAt(TrapEventKind::kFloorCollapse, 0.0f, static_cast<float>(trap.x) + 0.5f,
                                       static_cast<float>(trap.y - 1), static_cast<float>(trap.z) + 0.5f));
}

// Three darts in a fan from the launcher two blocks to the plate's side, one block up,
// flying across the corridor; the middle one a quarter block higher.
void FireDarts(DungeonTrapState& traps, const DungeonTrap& trap, const World& world)
{
    // With direction (1, 0) and side 1 the launcher is at z - 2 and the darts fly towards +z. The
    // sign of side matches that of TrapCorridorOffset's across value.
    const std::int32_t lx = trap.x + 2 * trap.side * trap.dz;
    const std::int32_t ly = trap.y + 1;
    const std::int32_t lz = trap.z - 2 * trap.side * trap.dx;
    if (world.GetBlock(lx, ly, lz) != blocks::kDartLauncher) return;
    const auto side = static_cast<float>(trap.side);
    const auto dx = static_cast<float>(trap.dx);
    const auto dz = static_cast<float>(trap.dz);
    for (int k = -1; k <= 1; ++k) {
        const auto fan = static_cast<float>(k);
        Dart dart;
        // The 0.6 shift from the launcher's centre starts the dart 0.1 outside its face; inside
        // the block it would risk sticking at once. The fan spreads the three by 0.3 along the
        // corridor.
        dart.x = static_cast<float>(lx) + 0.5f - 0.6f * side * dz + 0.3f * fan * dx;
        dart.y = static_cast<float>(trap.y) + 1.5f - 0.25f * fan * fan;
        dart.z = static_cast<float>(lz) + 0.5f + 0.6f * side * dx + 0.3f * fan * dz;
        dart.vx = -kDartSpeed * side * dz;
        dart.vz = kDartSpeed * side * dx;
        dart.life = kDartFlightSeconds;
        traps.darts.push_back(dart);
    }
}

// Tests the blade as a slanted shape: its half-width shrinks with the cosine and its half-height
// grows with the sine. Hanging straight down, its centre is 0.7 above the trap's y, so it strikes
// within 1.35 across and from 0.25 to 1.15 in height; feet above 1.15 clear it. The caller has
// already checked the distance along the corridor.
bool BladeStrikes(const DungeonTrap& trap, const CorridorOffset& offset, const Vector3& feet, double worldSeconds)
{
    const float angle = PendulumAngle(trap, worldSeconds);
    const float reach = std::abs(std::sin(angle)) + 0.45f;
    const float bladeY =
        static_cast<float>(trap.y) + kPendulumPivotHeightBlocks - kPendulumArmBlocks * std::cos(angle);
    return std::abs(offset.across - kPendulumArmBlocks * std::sin(angle)) <= std::cos(angle) + 0.35f &&
           feet.y <= bladeY + reach && bladeY - reach <= feet.y + kPlayerHeight;
}

void StrikeWithBlade(DungeonTrapState& traps, const DungeonTrap& trap, const CorridorOffset& offset)
{
    // One cool-down serves all pendulums, so a second blade close by cannot hit within the same
    // 0.8 s.
    traps.bladeCooldown = kBladeReloadSeconds;
    // Thrown along the corridor, away from the blade's plane.
    const float away = offset.along >= 0.0f ? 1.0f : -1.0f;
    TrapEvent event = EventAt(TrapEventKind::kBladeHit, kBladeDamage, static_cast<float>(trap.x) + 0.5f,
                              static_cast<float>(trap.y) + 1.0f, static_cast<float>(trap.z) + 0.5f);
    event.knockX = away * kBladeThrowAlong * static_cast<float>(trap.dx);
    event.knockY = kBladeThrowUp;
    event.knockZ = away * kBladeThrowAlong * static_cast<float>(trap.dz);
    traps.trapEvents.push_back(event);
}

// Unlike the spike and blade cool-downs, this one runs only while the player is inside harmful
// gas. Leaving the cloud freezes what is left of it, and the first breath, starting from 0, hurts
// at once.
void BreatheGas(DungeonTrapState& traps, const DungeonTrap& trap, const Vector3& feet, double worldSeconds, float g)
{
    if (VentPhase(trap, worldSeconds) <= kVentPhaseThatHurts) return;
    const float cx = static_cast<float>(trap.x) + 0.5f;
    const float cz = static_cast<float>(trap.z) + 0.5f;
    const float height = feet.y - static_cast<float>(trap.y);
    if (std::hypot(feet.x - cx, feet.z - cz) > kVentReach || height < kVentBelow || height > kVentAbove) return;
    // Time spent in a cloud counts down the one gas cool-down: two clouds count it twice.
    traps.ventCooldown -= g;
    if (traps.ventCooldown > 0.0f) return;
    traps.ventCooldown = kVentReloadSeconds;
    TrapEvent event = EventAt(TrapEventKind::kGas, kVentDamage, cx, static_cast<float>(trap.y), cz);
    event.poison = 1;
    event.poisonSeconds = kVentPoisonSeconds;
    traps.trapEvents.push_back(event);
}

// Runs one trap already known to be in reach. The timer is a reference into the trapTimers map, so
// what is written here carries over to later frames; kinds 2 and 3 use the shared cool-downs
// instead. A kind without a case does nothing.
void RunTrap(DungeonTrapState& traps, const DungeonTrap& trap, float& timer, const Vector3& feet, std::int32_t feetBlockY,
             BlockId underFeet, double worldSeconds, float g, World& world, std::vector<BlockChange>* changes)
{
    const CorridorOffset offset = TrapCorridorOffset(trap, feet);
    const bool onTrapFloor = feetBlockY == trap.y - 1;
    switch (trap.kind) {
    case 0:
        // The block underfoot could belong to another trap, so its height and its distance from
        // this trap's centre must match as well.
        if (underFeet != blocks::kCrackedFloor || !onTrapFloor || std::abs(offset.along) > kFloorReach ||
            std::abs(offset.across) > kFloorReach)
            return;
        // The frame has already taken g off, so standing here gains g net and walking away drains
        // it again. At g = 0.05 the timer reads 0.10, 0.15, 0.20 and so on, reaching 0.5 after
        // about 0.45 s. The max drops the debt built up while nobody stood here.
        timer = std::max(0.0f, timer) + 2.0f * g;
        if (timer < kFloorCrumbleSeconds) return;
        timer = 0.0f;
        CollapseFloor(traps, trap, world, changes);
        return;
    case 1:
        // A player who stays on the plate sets it off again each time the 2.5 s have run out.
        if (underFeet != blocks::kPressurePlate || !onTrapFloor || std::abs(offset.along) > kPlateReach ||
            std::abs(offset.across) > kPlateReach || timer > 0.0f)
            return;
        // The plate re-arms whether or not a launcher is there to fire.
        timer = kPlateReloadSeconds;
        FireDarts(traps, trap, world);
        return;
    case 2:
        if (std::abs(offset.along) > kBladeReach || traps.bladeCooldown > 0.0f) return;
        if (BladeStrikes(trap, offset, feet, worldSeconds)) StrikeWithBlade(traps, trap, offset);
        return;
    case 3:
        BreatheGas(traps, trap, feet, worldSeconds, g);
        return;
    default:
        return;
    }
}

// A dart moves in four sub-steps: it stops in the player, or sticks in the first block that
// is not passable and stays visible there for a while.
void FlyDart(DungeonTrapState& traps, Dart& dart, const Vector3& feet, const World& world, float g)
{
    // Life counts down for flying and stuck darts alike, but a stuck one returns before the hit
    // test and so cannot hurt.
    dart.life -= g;
    if (dart.stuck != 0 || dart.life <= 0.0f) return;
    const float h = g / static_cast<float>(kDartSubSteps);
    for (int step = 0; step < kDartSubSteps; ++step) {
        dart.x += dart.vx * h;
        dart.y += dart.vy * h;
        dart.z += dart.vz * h;
        const float height = dart.y - feet.y;
        // The player is tested before the block, so a dart that reaches both in one sub-step hits
        // the player.
        if (std::abs(dart.x - feet.x) < kDartBodyHalfWidth && std::abs(dart.z - feet.z) < kDartBodyHalfWidth &&
            height > 0.0f && height < kDartBodyHeight) {
            TrapEvent event = EventAt(TrapEventKind::kDartHit, kDartDamage, dart.x, dart.y, dart.z);
            event.knockX = dart.vx * kDartKnockShare;
            event.knockY = dart.vy * kDartKnockShare;
            event.knockZ = dart.vz * kDartKnockShare;
            event.poisonSeconds = kDartPoisonSeconds;
            traps.trapEvents.push_back(event);
            // Zero life marks the dart for removal; SimulateTraps erases it after its loop, since
            // erasing here would upset the iteration.
            dart.life = 0.0f;
            return;
        }
        if (!IsPassableBlock(world.GetBlock(Cell(dart.x), Cell(dart.y), Cell(dart.z)))) {
            dart.stuck = 1;
            dart.life = kDartStuckSeconds;
            return;
        }
    }
}

}  // namespace

std::uint64_t TrapTimerKey(std::uint64_t siteKey, std::size_t trapIndex)
{
    // Adding 1 lets index 0 contribute too, instead of leaving the multiplied site key bare.
    return (siteKey * kTimerSiteMultiplier) ^ ((static_cast<std::uint64_t>(trapIndex) + 1) * kTimerIndexMultiplier);
}

std::uint32_t TrapHash(const DungeonTrap& trap) { return HashCoordinates(trap.x, trap.y, trap.z, 0); }

// For a direction of (1, 0), a point 0.4 towards +z from the cell's centre gives along 0 and
// across -0.4.
CorridorOffset TrapCorridorOffset(const DungeonTrap& trap, const Vector3& point)
{
    const float ox = point.x - (static_cast<float>(trap.x) + 0.5f);
    const float oz = point.z - (static_cast<float>(trap.z) + 0.5f);
    const auto dx = static_cast<float>(trap.dx);
    const auto dz = static_cast<float>(trap.dz);
    return {ox * dx + oz * dz, ox * dz - oz * dx};
}

// A half sine over the puff, then 0 for the rest of the cycle. With a hash share of 0.5 at 2.8 s,
// q is 4.8 modulo 4 = 0.8, the middle of the puff, and the result is 1.
float VentPhase(const DungeonTrap& trap, double worldSeconds)
{
    double q = std::fmod(HashShare(trap) * kVentCycleSeconds + worldSeconds, kVentCycleSeconds);
    // fmod keeps the sign of its first argument, so a negative world time is moved back into 0..4.
    if (q < 0.0) q += kVentCycleSeconds;
    if (q >= kVentPuffSeconds) return 0.0f;
    return static_cast<float>(std::sin(std::numbers::pi * q / kVentPuffSeconds));
}

float PendulumAngle(const DungeonTrap& trap, double worldSeconds)
{
    // The hash share is a fraction of a full swing: 0.25 at time 0 puts the pendulum at its
    // widest, 0.42 radians.
    return static_cast<float>(kPendulumAmplitude * std::sin(2.0 * std::numbers::pi *
                                                            (HashShare(trap) + kPendulumSwingsPerSecond * worldSeconds)));
}

void SimulateTraps(DungeonRuntime& runtime, float dt, double worldSeconds, const Vector3& feet, World& world,
                   std::vector<BlockChange>* changes)
{
    // Written as a negation so that a NaN frame time is turned away too.
    if (!(dt > 0.0f)) return;
    const float g = std::min(dt, kLongestTrapStepSeconds);
    DungeonTrapState& traps = runtime.traps;
    traps.spikeCooldown -= g;
    traps.bladeCooldown -= g;
    // Every timer runs down, also for traps out of reach or in other dungeons, so a plate re-arms
    // while the player is elsewhere.
    for (auto& [key, timer] : traps.trapTimers) timer -= g;

    const std::int32_t bx = Cell(feet.x);
    const std::int32_t bz = Cell(feet.z);
    const std::int32_t feetBlockY = Cell(feet.y - kFeetProbeBlocks);
    // Read once, before any trap acts: a floor that falls this frame still counts as underfoot for
    // the traps after it.
    const BlockId underFeet = world.GetBlock(bx, feetBlockY, bz);
    const BlockId atFeet = world.GetBlock(bx, Cell(feet.y + kFeetProbeBlocks), bz);
    // Spikes hurt anywhere, not only inside a dungeon.
    if ((underFeet == blocks::kSpikes || atFeet == blocks::kSpikes) && traps.spikeCooldown <= 0.0f) {
        traps.spikeCooldown = kSpikeReloadSeconds;
        TrapEvent event = EventAt(TrapEventKind::kSpikes, kSpikeDamage, static_cast<float>(bx) + 0.5f, feet.y,
                                  static_cast<float>(bz) + 0.5f);
        event.knockY = kSpikeThrowUp;
        traps.trapEvents.push_back(event);
    }

    if (const DungeonPlan* plan = runtime.currentPlan.get()) {
        for (std::size_t i = 0; i < plan->traps.size(); ++i) {
            const DungeonTrap& trap = plan->traps[i];
            // This test comes before the map lookup, so traps out of reach get no timer entry.
            if (std::abs(TrapCorridorOffset(trap, feet).along) > kTrapReachBlocks ||
                std::abs(feet.y - static_cast<float>(trap.y)) > kTrapReachBlocks)
                continue;
            float& timer = traps.trapTimers[TrapTimerKey(plan->siteKey, i)];
            RunTrap(traps, trap, timer, feet, feetBlockY, underFeet, worldSeconds, g, world, changes);
        }
    }

    for (Dart& dart : traps.darts) FlyDart(traps, dart, feet, world, g);
    std::erase_if(traps.darts, [](const Dart& dart) { return dart.life <= 0.0f; });
}

void LoadTrapModels(DungeonRuntime& runtime, ModelLibrary& library, std::vector<std::string>& problems)
{
    DungeonTrapState& traps = runtime.traps;
    traps.bladeModel = library.GetOrLoad("props/pendulum_blade", 0, problems);
    traps.armModel = library.GetOrLoad("props/pendulum_arm", 0, problems);
    traps.dartModel = library.GetOrLoad("items/dart", 0, problems);
}

void CreateTrapMeshes(DungeonRuntime& runtime, IRenderDevice* device, const SingleBlockMesher& mesher)
{
    if (device == nullptr || !mesher) return;
    DungeonTrapState& traps = runtime.traps;
    // A mesh already made stays: a device switch releases it first.
    if (traps.puffMesh.indexCount == 0) traps.puffMesh = device->CreateMesh(mesher(blocks::kSpireCrystalCyanPlaced));
    // Enough for 10 vents at full strength, 480 puffs; with more the vector simply grows.
    if (traps.puffInstances.capacity() < kGasPuffReserve) traps.puffInstances.reserve(kGasPuffReserve);
}

void ReleaseTrapMeshes(DungeonRuntime& runtime, IRenderDevice* device)
{
    GpuMesh& mesh = runtime.traps.puffMesh;
    if (device != nullptr && mesh.indexCount != 0) device->DestroyMesh(mesh);
    // The handle is reset even without a device, so that CreateTrapMeshes will build a new mesh
    // later.
    mesh = GpuMesh{};
}
