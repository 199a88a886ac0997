/*
 * Runs the companion as a small state machine. CompanionSurvivalStep ages the timers, rescans the
 * blocks now and then and hands the step to the handler of the current task. When that handler is
 * done, or finds its block gone, Decide weighs the inventory and the found points and picks the
 * next task and target. All state lives in the Companion record, so the handlers share target,
 * hits and actionTimer and depend on what the previous task left there. CompanionWakeUp must come
 * first, since an inactive record is skipped.
 */
#include "creatures/companion/companion.h"

#include <cmath>
#include <iterator>

#include "content/stack_values.h"
#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "creatures/companion/companion_crafting.h"
#include "creatures/companion/companion_scan.h"
#include "creatures/companion/companion_walk.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace creatures {
namespace {

constexpr float kSpeechSeconds = 4.5f;
constexpr float kWakingSpeechSeconds = 5.0f;
constexpr float kScanSeconds = 0.35f;
// Felling and mining both walk with this distance. It stays below kTreeReach and kStoneReach, so a
// walk that ends 1.8 blocks away already has the block within reach.
constexpr float kTreeStopDistance = 1.8f;
constexpr float kTreeReach = 2.2f;
constexpr float kTreeBlowSeconds = 0.4f;
constexpr std::int32_t kTreeBlows = 3;
constexpr float kStoneReach = 2.0f;
constexpr float kStoneBlowSeconds = 0.32f;
constexpr std::int32_t kStoneBlowsBefore = 3;  // the blow after these breaks the block
constexpr float kEyeHeight = 1.2f;
constexpr float kPickupWalkFrom = 0.35f;
constexpr float kPickupStopDistance = 0.2f;
constexpr float kPickupReach = 1.8f;
constexpr float kPickupGiveUpSeconds = 2.5f;
constexpr float kPlayerFollowFrom = 5.0f;
constexpr float kPlayerStopDistance = 3.5f;
constexpr float kPlayerTurnRate = 8.0f;
constexpr float kStillTurnDistance = 0.05f;

// What sets a bare-handed blow on wood apart from a pickaxe blow on stone: the loudness and the
// amount given to the particle burst. StrikeTarget does the rest alike for both.
struct BlowSound {
    float volume;
    int burst;
};
constexpr BlowSound kTreeBlow{0.85f, 4};
constexpr BlowSound kStoneBlow{0.95f, 5};
constexpr float kBreakReference = 1.5f;
constexpr float kBreakMaximum = 48.0f;
constexpr float kCraftVolume = 1.0f;
constexpr float kPickupVolume = 0.95f;
constexpr float kBurstSize = 1.0f;

constexpr char kWakingLine[] = "¿Donde estoy...? Tengo que buscar madera para sobrevivir.";
constexpr char kTreeSeenLine[] = "Vi un arbol. Voy a talar madera.";
constexpr char kTreeReachedLine[] = "Talaré este tronco con mis propias manos.";
constexpr char kTreeFelledLine[] = "¡Listo! Bloque talado, voy a recogerlo.";
constexpr char kPlanksLine[] = "¡Madera procesada en 4 tablones!";
constexpr char kSticksLine[] = "¡Palos listos! Ahora forjare un pico de madera.";
constexpr char kPickaxeLine[] = "¡Miren mi nuevo pico de madera! Ahora a picar piedra.";
constexpr char kStoneSeenLine[] = "¡A por piedra con mi pico de madera!";
constexpr char kStoneMinedLine[] = "¡Piedra conseguida! Servira para forjar herramientas de piedra.";

// Replaces whatever bubble is showing and restarts its time. The text must not be null, because it
// is copied into a std::string.
void Say(Companion& c, const char* text, float seconds = kSpeechSeconds)
{
    c.speech = text;
    c.speechTimer = seconds;
    c.speechDuration = seconds;
}
// A decision's line waits while another bubble shows; an action's line always replaces it.
void SayWhenQuiet(Companion& c, const char* text)
{
    // A line refused here is not queued. It shows only if Decide reaches the same case again after
    // the bubble has run out.
    if (c.speechTimer <= 0.0f)
        Say(c, text);
}

// Height is left out, so a block above or below the feet counts as near once the companion stands
// beside its column.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

void PlayAtPoint(audio::SoundRequests* sounds, std::uint16_t sound, const Vector3& at, float volume)
{
    audio::RequestSoundAt(sounds, sound, at, volume, 1.0f, kBreakReference, kBreakMaximum, Vector3{});
}

// Turns at once, without a turn rate. The body looks along (-sin yaw, -cos yaw), hence both signs:
// a target straight along +x gives yaw = atan2(-1, 0), minus a quarter turn, and -sin of that is
// +1 again.
void FaceTarget(Companion& c)
{
    const float dx = c.target.x - c.position.x;
    const float dz = c.target.z - c.position.z;
    float d = std::sqrt(dx * dx + dz * dz);
    const float ux = d > 0.01f ? dx / d : dx;
    const float uz = d > 0.01f ? dz / d : dz;
    // Almost on top of the target the distance would push the head tilt to straight up or down; a
    // distance of 1 keeps it moderate.
    if (d <= 0.01f)
        d = 1.0f;
    c.yaw = std::atan2(-ux, -uz);
    c.pitch = std::atan2(c.target.y - (c.position.y + kEyeHeight), d);
    c.aiming = true;
}

// Changes the task and its target but does none of the work, which starts on the next step. The
// order of the tests is the priority: a pickaxe in the slots rules out all wood work, then
// crafting goes before gathering and gathering before a new tree.
void Decide(Companion& c, const CompanionSurroundings& around)
{
    const CompanionItems chain = FindCompanionItems(around.items);
    const CompanionCounts counts = CountCompanionItems(c.inventory, around.items, chain);
    if (counts.pickaxes > 0) {
        c.heldItem = chain.pickaxe;
        if (!c.stoneFound) {
            c.task = CompanionTask::kWatchPlayer;
            return;
        }
        c.task = CompanionTask::kMineStone;
        c.target = c.stonePoint;
        SayWhenQuiet(c, kStoneSeenLine);
        return;
    }
    // The same thresholds as in NextCompanionRecipe, and they must change together: if this chose
    // crafting where that returns kNone, Craft would make nothing and come straight back here. The
    // pickaxe count needs no test, as owning one has returned above.
    if ((counts.logs >= 1 && counts.planks < 4) || (counts.planks >= 1 && counts.sticks < 2) ||
        (counts.planks >= 3 && counts.sticks >= 2)) {
        c.task = CompanionTask::kCraft;
    } else if (c.dropKnown) {
        c.task = CompanionTask::kPickUp;
        c.target = c.dropPoint;
    } else if (c.treeFound) {
        c.task = CompanionTask::kGoToTree;
        c.target = c.treePoint;
        SayWhenQuiet(c, kTreeSeenLine);
    } else {
        c.task = CompanionTask::kWatchPlayer;
    }
}

// Runs after BreakTarget, which still needs the target at the broken block. Clearing hits also
// gives the next stone its full count of blows, since MineStone does not reset it.
void StartPickUp(Companion& c)
{
    c.actionTimer = 0.0f;
    c.hits = 0;
    c.pickupTimer = 0.0f;
    // Brought down to the height of the feet, so the walk and the later Take use the ground beside
    // the companion and not the height of the block.
    c.target = {c.target.x, c.position.y, c.target.z};
    c.dropPoint = c.target;
    c.dropKnown = true;
    c.task = CompanionTask::kPickUp;
}

struct TargetCell {
    std::int32_t x, y, z;
};
TargetCell CellOf(const Vector3& p)
{
    // Floor and not a plain cast, which rounds towards zero: x = -0.5 lies in cell -1, but a cast
    // would give 0.
    return {static_cast<std::int32_t>(std::floor(p.x)), static_cast<std::int32_t>(std::floor(p.y)),
            static_cast<std::int32_t>(std::floor(p.z))};
}

// A blow at the target: its sound and a burst in the block's colour. The block it struck.
BlockId StrikeTarget(Companion& c, const CompanionSurroundings& around, const BlowSound& blow)
{
    // MineStone overwrites this zero with its overshoot afterwards, so the reset has to stay
    // inside the blow.
    c.actionTimer = 0.0f;
    c.swing = true;
    c.hits += 1;
    const TargetCell cell = CellOf(c.target);
    const BlockId block = around.world.GetBlock(cell.x, cell.y, cell.z);
    PlayAtPoint(around.sounds, audio::kSoundBlockBreak, c.target, blow.volume);
    if (around.particles != nullptr)
        around.particles->EmitBurst(c.target, block, blow.burst, kBurstSize);
    return block;
}

// The struck block becomes air and its item (or the fallback) falls at the target.
void BreakTarget(Companion& c, const CompanionSurroundings& around, BlockId block, std::uint16_t fallback)
{
    const TargetCell cell = CellOf(c.target);
    around.world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir);
    const std::uint16_t item = around.items.ItemForBlock(block);
    c.pendingItem = item != game::kNoItem ? item : fallback;
    // An item the registry does not know is never dropped; PickUp then finds nothing to take and
    // simply moves on.
    if (c.pendingItem != game::kNoItem && around.items.Get(c.pendingItem) != nullptr)
        around.ground.Drop(c.target, c.pendingItem);
}

void FellTree(Companion& c, float dt, const CompanionSurroundings& around)
{
    FaceTarget(c);
    c.actionTimer += dt;
    if (c.actionTimer < kTreeBlowSeconds)
        return;
    const BlockId block = StrikeTarget(c, around, kTreeBlow);
    if (IsPassableBlock(block)) {
        Decide(c, around);  // someone else took the block: nothing left to fell here
        return;
    }
    // With three blows needed at 0.4 s each, the block gives way after about 1.2 s.
    if (c.hits < c.hitsNeeded)
        return;
    // The block was read before it is turned into air here, as its item is looked up from that id.
    BreakTarget(c, around, block, FindCompanionItems(around.items).log);
    c.logsCut += 1;
    StartPickUp(c);
    Say(c, kTreeFelledLine);
}

// Walks and mines within one task, so a companion that ends up out of reach walks back without a
// new decision. The timer and the blow count stand still meanwhile.
void MineStone(Companion& c, float dt, const CompanionSurroundings& around)
{
    const CompanionItems chain = FindCompanionItems(around.items);
    c.heldItem = chain.pickaxe;
    if (HorizontalDistance(c.position, c.target) > kStoneReach) {
        WalkCompanionTo(c, c.target, kTreeStopDistance, dt, around.world);
        return;
    }
    FaceTarget(c);
    c.actionTimer += dt;
    if (c.actionTimer < kStoneBlowSeconds)
        return;
    // Taken before StrikeTarget clears the timer. With a step of 0.05 s the first blow lands at
    // 0.35 s and carries 0.03 s over, so the next one needs six steps instead of seven.
    const float overshoot = c.actionTimer - kStoneBlowSeconds;
    const BlockId block = StrikeTarget(c, around, kStoneBlow);
    // The pickaxe keeps its beat: what the step overshot counts towards the next blow.
    c.actionTimer = overshoot;
    if (IsPassableBlock(block)) {
        Decide(c, around);
        return;
    }
    // Blows one to three return here and the fourth breaks the block, unlike a tree, which falls
    // on the blow that reaches hitsNeeded.
    if (c.hits <= kStoneBlowsBefore)
        return;
    BreakTarget(c, around, block, chain.stone);
    c.stonesMined += 1;
    StartPickUp(c);
    Say(c, kStoneMinedLine);
}

// Makes at most one recipe a step, then lets Decide choose again. A single log thus becomes
// planks, sticks and a pickaxe over three steps, each with its own line replacing the last.
void Craft(Companion& c, const CompanionSurroundings& around)
{
    // Indexed by CompanionRecipe, so the order must match. The null entry is never spoken, because
    // MakeCompanionRecipe returns false for kNone.
    static constexpr const char* kRecipeLines[] = {nullptr, kPlanksLine, kSticksLine, kPickaxeLine};
    const CompanionItems chain = FindCompanionItems(around.items);
    const CompanionCounts counts = CountCompanionItems(c.inventory, around.items, chain);
    const CompanionRecipe recipe = NextCompanionRecipe(counts);
    if (MakeCompanionRecipe(recipe, counts, chain, c.inventory, around.items)) {
        c.itemsCrafted += 1;
        if (recipe == CompanionRecipe::kPickaxe)
            c.heldItem = chain.pickaxe;
        audio::RequestSoundAt(around.sounds, audio::kSoundCraftSuccess, c.position, kCraftVolume, 1.0f, kBreakReference,
                              kBreakMaximum, Vector3{});
        Say(c, kRecipeLines[static_cast<int>(recipe)]);
    }
    Decide(c, around);
}

// Only what it takes off the ground goes into its slots, so a broken block gives one item.
void PickUp(Companion& c, float dt, const CompanionSurroundings& around)
{
    const float d = HorizontalDistance(c.position, c.target);
    if (d > kPickupWalkFrom)
        WalkCompanionTo(c, c.target, kPickupStopDistance, dt, around.world);
    c.pickupTimer += dt;
    // Goes on when the drop is near enough or when 2.5 s have passed, so a blocked path cannot
    // hold the companion here forever.
    if (HorizontalDistance(c.position, c.target) > kPickupReach && c.pickupTimer < kPickupGiveUpSeconds)
        return;
    if (c.pendingItem != game::kNoItem && around.ground.Take(c.dropPoint, c.pendingItem)) {
        c.inventory.AddItems(c.pendingItem, 1, around.items);
        audio::RequestSoundAt(around.sounds, audio::kSoundItemPickup, c.position, kPickupVolume, 1.0f, kBreakReference,
                              kBreakMaximum, Vector3{});
    }
    // Cleared whether or not the item was there. If another hand took it first, the companion
    // forgets the drop and decides afresh instead of searching on.
    c.pendingItem = game::kNoItem;
    c.dropKnown = false;
    c.pickupTimer = 0.0f;
    Decide(c, around);
}

void WatchPlayer(Companion& c, float dt, const CompanionSurroundings& around)
{
    if ((around.player - c.position).Length() > kPlayerFollowFrom) {
        WalkCompanionTo(c, around.player, kPlayerStopDistance, dt, around.world);
        return;
    }
    // Halved once per step, whatever dt is: 4.2 blocks/s falls to 2.1, then 1.05.
    c.velocity.x *= 0.5f;
    c.velocity.z *= 0.5f;
    const float dx = around.player.x - c.position.x;
    const float dz = around.player.z - c.position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d > kStillTurnDistance)
        c.yaw = TurnCompanionYaw(c.yaw, std::atan2(-dx / d, -dz / d), kPlayerTurnRate, dt);
    // Standing still it still falls, so a companion woken over a dip does not hang in the air.
    SettleCompanion(c, dt, around.world);
    // Reached only when the player is within 5 blocks, so following comes before work, and a
    // running bubble also delays the next decision.
    if (c.speechTimer <= 0.0f)
        Decide(c, around);
}

}  // namespace

// The record starts asleep, and steps leave it alone until CompanionWakeUp.
Companion CreateCompanion() { return Companion{}; }

void CompanionWakeUp(Companion& c, const Vector3& spawn, std::int32_t race, const std::string& name)
{
    c.active = true;
    c.position = spawn;
    c.velocity = Vector3{};
    c.yaw = 0.0f;
    c.pitch = 0.0f;
    c.race = race;
    c.name = name;
    for (std::uint32_t i = 0; i < kCompanionSlots; ++i)
        c.inventory.slots[i] = game::EmptyItemStack();
    c.heldItem = kCompanionNoItem;
    // The first step usually finds nothing scanned yet and turns to watching the player, which
    // waits for the waking line to end. Work therefore starts after about 5 s.
    c.task = CompanionTask::kDecide;
    c.treeFound = c.stoneFound = c.dropKnown = false;
    c.scanTimer = 0.0f;
    c.timeAwake = 0.0f;
    c.logsCut = c.stonesMined = c.itemsCrafted = 0;
    c.pose = ModelPose{};
    c.poseState = PoseState{};
    c.actionTimer = 0.0f;
    c.hits = 0;
    c.pickupTimer = 0.0f;
    c.pendingItem = kCompanionNoItem;
    Say(c, kWakingLine, kWakingSpeechSeconds);
}

void CompanionSurvivalStep(Companion& c, float dt, const CompanionSurroundings& around)
{
    if (!c.active)
        return;
    c.timeAwake += dt;
    // Both flags hold for a single step. The handler below raises them again, and DrawCompanion
    // reads them to pose the arm.
    c.swing = false;
    c.aiming = false;
    if (c.speechTimer > 0.0f)
        c.speechTimer -= dt;
    c.scanTimer += dt;
    // The scan comes before the handler, so a decision in this step sees the new points. Work
    // under way keeps to target, a copy that a newer treePoint or stonePoint does not move.
    if (c.scanTimer >= kScanSeconds) {
        c.scanTimer = 0.0f;
        ScanAroundCompanion(c, around.world);
    }
    switch (c.task) {
    case CompanionTask::kGoToTree:
        WalkCompanionTo(c, c.target, kTreeStopDistance, dt, around.world);
        if (HorizontalDistance(c.position, c.target) <= kTreeReach) {
            c.task = CompanionTask::kFellTree;
            c.actionTimer = 0.0f;
            c.hits = 0;
            c.hitsNeeded = kTreeBlows;
            Say(c, kTreeReachedLine);
        }
        break;
    case CompanionTask::kFellTree: FellTree(c, dt, around); break;
    case CompanionTask::kMineStone: MineStone(c, dt, around); break;
    case CompanionTask::kCraft: Craft(c, around); break;
    case CompanionTask::kPickUp: PickUp(c, dt, around); break;
    case CompanionTask::kWatchPlayer: WatchPlayer(c, dt, around); break;
    default: Decide(c, around); break;
    }
}

// The labels follow the numeric order of CompanionTask, so a new task needs its label at the same
// place. A value past the end gets the first label.
const char* CompanionTaskLabel(CompanionTask task)
{
    static constexpr const char* kLabels[] = {
        "Explorando",          "-> Buscando arbol",          "Tala de madera (Manos)", "Minando piedra (Pico madera)",
        "Fabricando herramientas...", "Recogiendo botin", "Observando al jugador",
    };
    const auto index = static_cast<std::size_t>(task);
    return index < std::size(kLabels) ? kLabels[index] : kLabels[0];
}

}  // namespace creatures
