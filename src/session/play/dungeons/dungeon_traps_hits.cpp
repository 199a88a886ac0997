/*
 * Runs the dungeon traps for the local player and turns the events they leave in the runtime into
 * effects on him. RunDungeonTraps simulates first, then takes one level for the whole frame and
 * hands every event to ApplyTrapEvent, and finally empties the event list. A collapsing floor
 * takes a path of its own with no damage; the other kinds go through damage, poison, push and
 * feedback in that order. The message timer is shared across frames and holds back just the text,
 * not the harm.
 */
#include "session/play/dungeons/dungeon_traps_hits.h"

#include <algorithm>
#include <array>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/combat_juice.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "dungeons/runtime/dungeon_traps.h"
#include "rules/combat_stats.h"
#include "session/play/loot/chest_sites.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/world_clock.h"
#include "session/state/step/camera_shake.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

constexpr int kFloorChips = 12;
constexpr float kFloorChipSize = 1.0f;
constexpr float kFloorVolume = 1.0f;
constexpr float kFloorPitch = 0.7f;
constexpr float kFloorReference = 1.5f;
constexpr float kFloorReach = 48.0f;
constexpr float kPoisonPerSecondAtLevelOne = 3.0f;
constexpr float kGasFlashSeconds = 0.25f;
constexpr float kHurtFlashSeconds = 0.5f;
constexpr float kHurtVolume = 0.9f;
constexpr float kHoursPerDay = 24.0f;

// Indexed by the numeric value of TrapEventKind, so the order here must follow that enum.
constexpr std::array<const char*, 4> kHitMessages = {"¡Pinchos!", "¡Un dardo envenenado!", "¡Una cuchilla!",
                                                     "Gas venenoso: sal de la nube"};

void ShowFloorCollapse(TrapWorld& world, TrapVictim& victim, const TrapEvent& event)
{
    const Vector3 at{event.x, event.y, event.z};
    if (world.particles != nullptr) world.particles->EmitBurst(at, blocks::kCrackedFloor, kFloorChips, kFloorChipSize);
    audio::RequestSoundAt(world.sounds, audio::kSoundBlockBreak, at, kFloorVolume, kFloorPitch, kFloorReference,
                          kFloorReach, Vector3{});
    PushHudMessage(victim.messages, TranslateString(kFloorCollapseMessage));
}

// The plan he stands in gives the level; outside any plan his own level does.
std::int32_t TrapLevel(const TrapWorld& world, const SessionPlayer& player)
{
    const DungeonPlan* plan = world.dungeons.currentPlan.get();
    const std::int32_t level = plan != nullptr ? PlanZoneLevel(world.world, *plan) : player.playerCombat.level;
    // Keeps the level at 1 or more, whichever source it came from.
    return std::max(level, 1);
}

}  // namespace

double TrapClockSeconds(const WorldClock& clock)
{
    // Day 2, hour 6, with 1200 seconds to a day: (2 × 24 + 6) × 1200 / 24 = 2700 seconds. The sum
    // is done in double so that high day counts keep their fractions.
    return (static_cast<double>(clock.Day()) * kHoursPerDay + static_cast<double>(clock.Hour())) *
           static_cast<double>(clock.SecondsPerDay()) / kHoursPerDay;
}

std::string_view TrapHitMessage(TrapEventKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A kind past the end of the table gives an empty view instead of reading outside it.
    return index < kHitMessages.size() ? kHitMessages[index] : std::string_view{};
}

void ApplyTrapEvent(TrapWorld& world, TrapVictim& victim, const TrapEvent& event, std::int32_t level)
{
    if (event.kind == TrapEventKind::kFloorCollapse) {
        ShowFloorCollapse(world, victim, event);
        return;
    }
    SessionPlayer& player = victim.player;
    // One factor scales both the direct hit and the lasting poison, so the two grow together with
    // the level.
    const float factor = game::LevelGrowthFactor(level, world.combatRules);
    const bool poisoned = event.poison != 0;
    const game::IncomingHit hit{event.damage * factor, level,
                                poisoned ? game::DamageKind::kPoison : game::DamageKind::kPhysical,
                                poisoned ? 1.0f : 0.0f};
    const game::DamageResult result = game::TakeDamage(player.playerCombat, hit, world.combatRules);
    // Lasting poison depends on its duration alone, not on the `poison` flag or on whether the
    // direct hit dealt anything. With a factor of 2 it takes 6 per second.
    if (event.poisonSeconds > 0.0f)
        game::ApplyDamageOverTime(player.playerCombat, kPoisonPerSecondAtLevelOne * factor, event.poisonSeconds,
                                  level, game::DamageKind::kPoison);
    // The push applies even to a hit that dealt nothing. Only a hit that lifts touches the
    // vertical speed: a dart or a puff of gas must not stop a fall in mid-air.
    player.playerBody.push.x += event.knockX;
    player.playerBody.push.z += event.knockZ;
    // Taking the larger speed means a lift does not slow a faster rise: at 5 upwards, a lift of 3
    // leaves 5.
    if (event.knockY > 0.0f) player.playerBody.velocity.y = std::max(player.playerBody.velocity.y, event.knockY);
    if (result.dealt > 0.0f) {
        const bool gas = event.kind == TrapEventKind::kGas;
        // A shorter flash does not cut a longer one: with 0.4 s left from a blade, gas at 0.25 s
        // leaves 0.4 s.
        player.hurtFlash = std::max(player.hurtFlash, gas ? kGasFlashSeconds : kHurtFlashSeconds);
        if (!gas)
            StartCameraShake(player.shake, world.juice, world.juice.shakeHurt,
                             player.playerBody.position - Vector3{event.x, event.y, event.z});
        audio::RequestSound(world.sounds, audio::kSoundPlayerHurt, kHurtVolume, 1.0f);
    }
    // By this point the harm is done; the pause skips the text alone. Of several events in one
    // frame, the first that gets here sets the timer and silences the rest.
    if (victim.trapMessageTimer > 0.0f) return;
    victim.trapMessageTimer = kTrapMessagePauseSeconds;
    PushHudMessage(victim.messages, TranslateString(TrapHitMessage(event.kind)));
}

// Both structs are passed by value but hold references, so the timer, the player and the runtime
// changed here are the caller's own.
void RunDungeonTraps(TrapWorld world, TrapVictim victim, const TrapFrame& frame)
{
    // While he is dead nothing moves on: the traps are not simulated and the message pause does
    // not run down.
    if (victim.player.playerDead) return;
    const Vector3 feet = victim.player.playerBody.position;
    // The host runs the rooms; a guest only follows the plan he is in, so its traps act.
    if (frame.joinedClient) FollowNearbyDungeons(world.dungeons, feet, world.world);
    std::vector<BlockChange> changes;
    SimulateTraps(world.dungeons, frame.simSeconds, frame.clockSeconds, feet, world.world, &changes);
    // May go below zero; any value of zero or less lets the next message through.
    victim.trapMessageTimer -= frame.frameSeconds;
    std::vector<TrapEvent>& events = world.dungeons.traps.trapEvents;
    if (!events.empty()) {
        // Read once before the loop, so all events of a frame hurt at the same level.
        const std::int32_t level = TrapLevel(world, victim.player);
        for (const TrapEvent& event : events) ApplyTrapEvent(world, victim, event, level);
    }
    // The list lives in the runtime, so events left in it would be applied again next frame.
    events.clear();
}
