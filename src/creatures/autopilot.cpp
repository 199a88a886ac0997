/*
 * Turns a chosen mode into key, mouse and camera input, one frame at a time. AutopilotStep first
 * renews an expired mode, then DriveMode works out a Drive (heading, pitch, walk or mine),
 * WatchProgress checks that walking gets somewhere, Turn moves the camera towards the Drive, and
 * the Hold functions write the keys and button. AutopilotState carries everything between frames.
 * ChooseAutopilotMode also runs early when a followed player or a target block is gone, and
 * WatchProgress can replace the mode with a stroll, which steers from the next step on. The random
 * draws advance the one seed in the state, so their order matters for repeatable runs.
 */
#include "creatures/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/random.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// About 31 years in seconds, so exploring does not run out of time in practice.
constexpr float kEndless = 1.0e9f;
constexpr float kDefaultPitch = 0.15f;
constexpr float kTurnRate = 7.0f;  // radians a second
constexpr float kEyeHeight = 1.6f;
constexpr float kMiningReach = 2.4f;
constexpr float kMiningSeconds = 8.0f;
constexpr float kGoToMineSeconds = 15.0f;
// Follow distances are horizontal: up to 4 blocks the bot stands, beyond 4 it walks and beyond 12
// it sprints.
constexpr float kFollowNear = 4.0f;
constexpr float kFollowSprint = 12.0f;
// 64 blocks, squared to compare with HorizontalDistanceSquared. It limits who is picked, not how
// far a chosen player may then run.
constexpr float kFollowRangeSquared = 4096.0f;
constexpr float kStuckCheckSeconds = 1.0f;
// 0.6 blocks squared: less ground than that between two checks counts as stuck.
constexpr float kStuckDistanceSquared = 0.36f;
constexpr std::int32_t kStuckChecksToTurn = 3;
constexpr float kStuckJumpSeconds = 0.35f;
constexpr float kRandomJumpSeconds = 0.3f;
constexpr float kRandomJumpsPerSecond = 0.12f;
constexpr float kDeadEnterSeconds = 2.0f;
constexpr std::int32_t kSearchReach = 14;
constexpr std::int32_t kSearchAbove = 2;
constexpr std::int32_t kNoScore = 1 << 30;

// The low 24 bits of the next xorshift value, as a float in [0, 1).
float Draw(AutopilotState& state)
{
    // The generator is rebuilt from the stored word and its new state written back, so the seed is
    // all that has to be kept. 24 bits fit a float exactly, so the largest result, 16777215 /
    // 16777216, is not rounded up to 1.
    XorShift32 generator{state.seed};
    const std::uint32_t x = generator.Next();
    state.seed = generator.state;
    return static_cast<float>(x & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

bool IsWoodBlock(BlockId id)
{
    using namespace blocks;
    switch (id) {
    case kWood: case kBirchWood: case kBirchMark: case kPineWood: case kCactus: case kAcaciaWood:
    case kJungleWood: case kMapleWood: case kBamboo: case kMangroveWood: case kMushroomStem: case kDarkWood:
    case kPalmWood: case kCharredWood: case kPrimordialWood: case kCelestialWood:
        return true;
    default:
        return false;
    }
}

bool IsStoneBlock(BlockId id)
{
    return id == blocks::kStone || id == blocks::kDarkStone || id == blocks::kCobblestone;
}

// Looks at the four horizontal neighbours only; a block open just at its top or bottom is
// rejected.
bool HasOpenSide(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsPassableBlock(world.GetBlock(x + 1, y, z)) || IsPassableBlock(world.GetBlock(x - 1, y, z)) ||
           IsPassableBlock(world.GetBlock(x, y, z + 1)) || IsPassableBlock(world.GetBlock(x, y, z - 1));
}

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

float HorizontalDistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

// Leaves state.sprinting as it was, so a bot turned away while sprinting goes on sprinting in the
// stroll.
void StartStroll(AutopilotState& state, float heading, float duration)
{
    state.mode = kAutopilotStroll;
    state.timeInMode = 0.0f;
    state.strollHeading = heading;
    state.modeDuration = duration;
}

// Sets the held flag; a change from released to held is a press too.
void Hold(std::span<bool> held, std::span<bool> pressed, std::uint8_t code, bool down)
{
    if (code == 0 || code >= held.size()) return;
    // Tested before held is overwritten, because the press is the difference between the old and
    // the new flag. A key kept down over many frames gives one press, at the first of them.
    if (down && !held[code] && code < pressed.size()) pressed[code] = true;
    held[code] = down;
}

void HoldMouse(AutopilotInput& input, bool down)
{
    if (input.mouseDown == nullptr) return;
    if (down && !*input.mouseDown && input.mouseClicked != nullptr) *input.mouseClicked = true;
    *input.mouseDown = down;
}

// What the mode asks of this frame.
struct Drive {
    bool move = false;
    bool mine = false;
    float yaw = 0.0f;
    float pitch = kDefaultPitch;
};

// Looks the player up by slot on each step, since the view's list may differ from one step to the
// next. If he is gone, a new mode is chosen and the bot stands for this step, keeping its yaw; the
// new mode drives from the next one.
Drive DriveFollow(AutopilotState& state, const AutopilotView& view, const Camera& camera)
{
    Drive drive;
    for (const AutopilotPlayer& player : view.players) {
        if (!player.present || player.slot != state.followSlot) continue;
        const float dx = player.position.x - view.position.x;
        const float dz = player.position.z - view.position.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        drive.yaw = std::atan2(dx, dz);
        drive.move = distance > kFollowNear;
        state.sprinting = distance > kFollowSprint ? 1 : 0;
        return drive;
    }
    ChooseAutopilotMode(state, view);
    drive.yaw = camera.yaw;
    return drive;
}

// Serves both walking to the block and mining it. The block is read again on each step, so a block
// that was mined, by the bot or otherwise, ends the mode at once; a null world counts as air and
// ends it too.
Drive DriveMining(AutopilotState& state, const AutopilotView& view, const Camera& camera)
{
    Drive drive;
    const BlockId block = view.world != nullptr
                              ? view.world->GetBlock(Floor(state.target.x), Floor(state.target.y), Floor(state.target.z))
                              : blocks::kAir;
    if (IsPassableBlock(block)) {
        ChooseAutopilotMode(state, view);
        drive.yaw = camera.yaw;
        return drive;
    }
    const float dx = state.target.x - view.position.x;
    const float dz = state.target.z - view.position.z;
    const float reach = std::sqrt(dx * dx + dz * dz);
    drive.yaw = std::atan2(dx, dz);
    // Positive pitch looks down. With the feet at y 64 the eye is at 65.6; a block centre at 64.5
    // and 2.2 blocks away gives atan2(1.1, 2.2), about 0.46 radians.
    drive.pitch = std::atan2(view.position.y + kEyeHeight - state.target.y, std::max(reach, 0.1f));
    // Reach is horizontal, so a block two above the feet can be mined as well. The switch restarts
    // the clock: up to 15 s to get there, then up to 8 s of mining. The flags below read the mode
    // after it, so mining starts in this same step.
    if (state.mode == kAutopilotGoToMine && reach <= kMiningReach) {
        state.mode = kAutopilotMine;
        state.timeInMode = 0.0f;
        state.modeDuration = kMiningSeconds;
    }
    drive.move = state.mode == kAutopilotGoToMine;
    drive.mine = state.mode == kAutopilotMine;
    return drive;
}

Drive DriveMode(AutopilotState& state, const AutopilotView& view, const Camera& camera)
{
    Drive drive;
    switch (state.mode) {
    case kAutopilotStroll:
        drive.move = true;
        drive.yaw = state.strollHeading;
        return drive;
    case kAutopilotExplore:
        drive.move = true;
        state.sprinting = 1;
        drive.yaw = state.exploreHeading;
        return drive;
    case kAutopilotFollow:
        return DriveFollow(state, view, camera);
    case kAutopilotGoToMine:
    case kAutopilotMine:
        return DriveMining(state, view, camera);
    default:
        drive.yaw = camera.yaw;
        return drive;
    }
}

// The stuck detector and the random jumps of a walking bot.
void WatchProgress(AutopilotState& state, float dt, bool move, const Vector3& position)
{
    // Standing still on purpose must not count as stuck, so the check point follows the bot until
    // it walks again.
    if (!move) {
        state.stuckTimer = 0.0f;
        state.checkPoint = position;
        return;
    }
    state.stuckTimer += dt;
    if (state.stuckTimer >= kStuckCheckSeconds) {
        if (HorizontalDistanceSquared(state.checkPoint, position) < kStuckDistanceSquared) {
            ++state.stuckCount;
            state.jumpTimer = kStuckJumpSeconds;
            // The first two failed checks in a row only cause a jump; the third also picks a
            // random heading for 3 to 7 s. An exploring bot returns to its fixed heading
            // afterwards, because ChooseAutopilotMode puts exploring first.
            if (state.stuckCount >= kStuckChecksToTurn) {
                state.stuckCount = 0;
                const float heading = Draw(state) * kTwoPi;
                StartStroll(state, heading, Draw(state) * 4.0f + 3.0f);
            }
        } else {
            state.stuckCount = 0;
        }
        state.stuckTimer = 0.0f;
        state.checkPoint = position;
    }
    // Scaling by dt keeps the average at 0.12 jumps a second at any frame rate: with dt 0.05 the
    // chance is 0.006 a frame. This takes one draw in each walking frame.
    if (dt * kRandomJumpsPerSecond > Draw(state)) state.jumpTimer = kRandomJumpSeconds;
}

void Turn(Camera& camera, const Drive& drive, float dt)
{
    const float limit = kTurnRate * dt;
    // The remainder gives the shorter way round, between -pi and pi. From yaw 6.2 to 0.1 the plain
    // difference is -6.1, but the bot turns by about +0.18. At dt 0.02 a step turns at most 0.14
    // radians.
    camera.yaw += std::clamp(std::remainder(drive.yaw - camera.yaw, kTwoPi), -limit, limit);
    camera.pitch += std::clamp(drive.pitch - camera.pitch, -limit, limit);
}

}  // namespace

void InitAutopilot(AutopilotState& state, std::uint32_t seed, float exploreHeading)
{
    state = AutopilotState{};
    // An xorshift generator started at 0 yields 0 for ever, so zero is replaced.
    state.seed = seed == 0 ? kAutopilotZeroSeed : seed;
    state.exploreHeading = exploreHeading;
    if (exploreHeading >= 0.0f) {
        state.mode = kAutopilotExplore;
        state.modeDuration = kEndless;
    }
}

std::string_view AutopilotStateName(const AutopilotState& state)
{
    switch (state.mode) {
    case kAutopilotStroll: return "paseando";
    case kAutopilotGoToMine: return "yendo a picar";
    case kAutopilotMine: return "picando";
    case kAutopilotFollow: return "siguiendo";
    case kAutopilotExplore: return "explorando";
    default: return "?";
    }
}

bool FindAutopilotBlock(const World& world, const Vector3& position, bool wood, Vector3& point)
{
    const std::int32_t bx = Floor(position.x);
    const std::int32_t by = Floor(position.y);
    const std::int32_t bz = Floor(position.z);
    std::int32_t best = kNoScore;
    // Wood is sought from the feet upwards, stone also one layer below them.
    for (std::int32_t dy = wood ? 0 : -1; dy <= kSearchAbove; ++dy) {
        for (std::int32_t dz = -kSearchReach; dz <= kSearchReach; ++dz) {
            for (std::int32_t dx = -kSearchReach; dx <= kSearchReach; ++dx) {
                // Height counts double: a block 2 higher scores 16, the same as one 4 blocks away
                // on the level. Testing the score first saves the world reads for blocks that
                // cannot win, and on a tie the first one found stays.
                const std::int32_t score = dx * dx + dz * dz + 4 * dy * dy;
                if (score >= best) continue;
                const BlockId block = world.GetBlock(bx + dx, by + dy, bz + dz);
                if (!(wood ? IsWoodBlock(block) : IsStoneBlock(block))) continue;
                if (!HasOpenSide(world, bx + dx, by + dy, bz + dz)) continue;
                best = score;
                point = {static_cast<float>(bx + dx) + 0.5f, static_cast<float>(by + dy) + 0.5f,
                         static_cast<float>(bz + dz) + 0.5f};
            }
        }
    }
    return best < kNoScore;
}

void ChooseAutopilotMode(AutopilotState& state, const AutopilotView& view)
{
    state.timeInMode = 0.0f;
    state.sprinting = 0;
    if (state.exploreHeading >= 0.0f) {
        state.mode = kAutopilotExplore;
        state.modeDuration = kEndless;
        return;
    }
    // One draw decides the kind of mode: below 0.25 follow, below 0.55 wood, below 0.75 stone,
    // otherwise stroll. A choice that cannot be met falls through, so 0.1 with nobody in range
    // looks for wood, and with no wood found becomes a stroll.
    const float f = Draw(state);
    if (f < 0.25f && !view.players.empty()) {
        const AutopilotPlayer* nearest = nullptr;
        float nearestDistance = kFollowRangeSquared;
        for (const AutopilotPlayer& player : view.players) {
            if (!player.present || player.slot == view.ownSlot) continue;
            const float distance = HorizontalDistanceSquared(view.position, player.position);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = &player;
            }
        }
        if (nearest != nullptr) {
            state.mode = kAutopilotFollow;
            state.followSlot = nearest->slot;
            // Following lasts 15 to 40 s.
            state.modeDuration = Draw(state) * 25.0f + 15.0f;
            return;
        }
    }
    Vector3 point;
    if (f < 0.75f && view.world != nullptr && FindAutopilotBlock(*view.world, view.position, f < 0.55f, point)) {
        state.mode = kAutopilotGoToMine;
        state.target = point;
        state.modeDuration = kGoToMineSeconds;
        return;
    }
    state.mode = kAutopilotStroll;
    state.strollHeading = Draw(state) * kTwoPi;
    state.modeDuration = Draw(state) * 8.0f + 4.0f;
    state.sprinting = Draw(state) < 0.3f ? 1 : 0;
}

void AutopilotStep(AutopilotState& state, float dt, AutopilotInput& input, Camera& camera, const AutopilotKeys& keys,
                   const AutopilotView& view)
{
    // Released at the start of each step, so Enter is held for one step at most and the next Hold
    // sees a fresh press.
    if (kAutopilotEnterKey < input.keyDown.size()) input.keyDown[kAutopilotEnterKey] = false;
    if (view.dead) {
        // Held flags stay set until something clears them, so the controls are let go here;
        // otherwise the bot would keep walking or mining while dead.
        Hold(input.keyDown, input.keyPressed, keys.forward, false);
        Hold(input.keyDown, input.keyPressed, keys.jump, false);
        Hold(input.keyDown, input.keyPressed, keys.sprint, false);
        HoldMouse(input, false);
        state.deadTimer += dt;
        if (state.deadTimer >= kDeadEnterSeconds) {
            state.deadTimer = 0.0f;
            Hold(input.keyDown, input.keyPressed, kAutopilotEnterKey, true);
        }
        // Marks the mode as expired, so the first step alive chooses a new one instead of resuming
        // a target from before the death.
        state.timeInMode = state.modeDuration;
        state.mode = kAutopilotStroll;
        return;
    }
    state.deadTimer = 0.0f;
    state.timeInMode += dt;
    if (state.timeInMode >= state.modeDuration) ChooseAutopilotMode(state, view);
    const Drive drive = DriveMode(state, view, camera);
    WatchProgress(state, dt, drive.move, view.position);
    // Runs after WatchProgress, so a new jump loses dt at once: at dt 0.1 a 0.35 s jump holds the
    // key for three steps (0.25, 0.15, 0.05).
    if (state.jumpTimer > 0.0f) state.jumpTimer -= dt;
    Turn(camera, drive, dt);
    Hold(input.keyDown, input.keyPressed, keys.forward, drive.move);
    Hold(input.keyDown, input.keyPressed, keys.jump, state.jumpTimer > 0.0f);
    Hold(input.keyDown, input.keyPressed, keys.sprint, drive.move && state.sprinting != 0);
    HoldMouse(input, drive.mine);
}
