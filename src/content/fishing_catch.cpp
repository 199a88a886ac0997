/*
 * Decides what bites, how long the wait is and how the reel fight goes. CanFishBite filters the
 * fish for a spot, and ChooseFish draws by weight among those that pass; ChooseCatchEntry draws
 * the same way from a plain list. StartFishFight must fill a FishFight before StepFishFight
 * advances it, once per time step, until the outcome is no longer kFightGoesOn. Randomness comes
 * in as arguments or from the state word inside the fight, so equal inputs and equal steps give
 * equal results.
 */
#include "content/fishing_catch.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"

namespace game {
namespace {

// Random values are clamped below 1 so that a full draw still falls on the last candidate.
constexpr float kHighestChoice = 0.99999f;

constexpr float kMoveBaseSeconds = 0.4f;
constexpr float kMoveSpreadSeconds = 1.2f;
constexpr float kAgilityOffset = 0.5f;
constexpr float kJerkSeconds = 0.35f;
constexpr float kJerkBandWidth = 0.25f;
constexpr float kJerkFarEnd = 0.75f;
constexpr float kJerkSpeedFactor = 3.0f;
constexpr float kStrainRecoveryFactor = 2.0f;

// A window across midnight (from > to) holds the hours on both sides of it.
bool WindowHolds(float from, float to, float hour)
{
    if (from <= to) {
        return from <= hour && hour < to;
    }
    // A window from 22 to 4 holds 23 and 3, but not 4, since the end is exclusive.
    return hour >= from || hour < to;
}

float ClampChoice(float u)
{
    return std::clamp(u, 0.0f, kHighestChoice);
}

// The fight's own draw takes the low 24 bits, unlike the session's.
float DrawFightRandom(std::uint32_t& state)
{
    // Xorshift maps zero to zero for ever, so the state must not be zero when a fight starts.
    std::uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    // 24 bits fit a float exactly, so the result stays below 1 and no rounding can reach it.
    return static_cast<float>(x & 0xFFFFFFu) / 16777216.0f;
}

}  // namespace

bool CanFishBite(const FishDefinition& fish, const FishingSpot& spot)
{
    // Lava has to match both ways: a lava fish stays out of water and a water fish out of lava.
    if (fish.lava != spot.lava || spot.depth < fish.minDepth) {
        return false;
    }
    if (!fish.biomes.empty()) {
        const bool here = std::any_of(fish.biomes.begin(), fish.biomes.end(), [&](const std::string& biome) {
            return biome == spot.biome || biome == spot.secondBiome;
        });
        if (!here) {
            return false;
        }
    }
    // One negative bound is enough to drop the hour condition.
    if (fish.hoursFrom >= 0.0f && fish.hoursTo >= 0.0f && !WindowHolds(fish.hoursFrom, fish.hoursTo, spot.hour)) {
        return false;
    }
    if ((fish.weather == kFishWeatherWet && !spot.raining) || (fish.weather == kFishWeatherDry && spot.raining)) {
        return false;
    }
    return fish.bait == kNoItem || fish.bait == spot.bait;
}

int ChooseFish(const FishingSet& set, const FishingSpot& spot, float u)
{
    // The total counts just the fish that can bite, and the second loop must apply the same
    // filter, or the draw would no longer match the weights.
    float total = 0.0f;
    for (const FishDefinition& fish : set.fish) {
        if (CanFishBite(fish, spot)) {
            total += fish.weight;
        }
    }
    if (set.fish.empty() || total <= 0.0f) {
        return -1;
    }
    // With weights 1 and 3 and u = 0.5, t is 2: the first fish takes 1 off, the remaining 1 is
    // below 3, and index 1 is returned.
    float t = total * ClampChoice(u);
    for (std::size_t i = 0; i < set.fish.size(); ++i) {
        const FishDefinition& fish = set.fish[i];
        if (!CanFishBite(fish, spot)) {
            continue;
        }
        if (t < fish.weight) {
            return static_cast<int>(i);
        }
        t -= fish.weight;
    }
    // Only a float remainder gets here.
    return -1;
}

const CatchEntry* ChooseCatchEntry(const std::vector<CatchEntry>& entries, float u)
{
    float total = 0.0f;
    for (const CatchEntry& entry : entries) {
        total += entry.weight;
    }
    if (entries.empty() || total <= 0.0f) {
        return nullptr;
    }
    float t = total * ClampChoice(u);
    for (const CatchEntry& entry : entries) {
        if (t < entry.weight) {
            return &entry;
        }
        t -= entry.weight;
    }
    // Float rounding in the subtractions can leave t at or above the last weight; the last entry
    // then takes the draw. The pointer is into the caller's vector and lasts until that changes.
    return &entries.back();
}

float FishBiteDelay(const FishingRules& rules, const FishingSpot& spot, float lure, float baitBite, float u)
{
    // Bonuses add up in the divisor instead of multiplying. With the default rules, rain and a
    // golden hour give 1 + 0.4 + 0.3 = 1.7, so 12 seconds become about 7. Negative lure or bait
    // values count as 0.
    float divisor = 1.0f + std::max(lure, 0.0f) + std::max(baitBite, 0.0f);
    if (spot.raining) {
        divisor += rules.wetBonus;
    }
    const bool golden = std::any_of(rules.goldenHours.begin(), rules.goldenHours.end(), [&](const HourWindow& w) {
        return w.from < 0.0f || w.to < 0.0f || WindowHolds(w.from, w.to, spot.hour);
    });
    if (golden) {
        divisor += rules.goldenBonus;
    }
    const float v = std::clamp(u, 0.0f, 1.0f);
    // The value 2v - 1 runs from -1 to 1, so a jitter of 0.5 spreads a 12-second wait over 6 to 18
    // seconds before the division.
    return rules.biteSeconds * (1.0f + rules.biteJitter * (2.0f * v - 1.0f)) / divisor;
}

void StartFishFight(FishFight& fight, const FishingRules& rules, const FishDefinition& fish, float tension,
                    std::uint32_t seed)
{
    fight.rules = rules;
    fight.agility = fish.agility;
    fight.jerks = fish.zone >= rules.jerkZone;
    // With zoneBase 0.45 and tension 100, strength 100 gives 0.45, while strength 1000 gives
    // 0.045, which zoneMin raises to 0.08. The floor of 1 under strength prevents a division by
    // zero.
    float size = tension * rules.zoneBase / std::max(fish.strength, 1.0f);
    if (size < rules.zoneMin) {
        size = rules.zoneMin;
    }
    if (size > rules.zoneMax) {
        size = rules.zoneMax;
    }
    fight.zoneSize = size;
    fight.progress = rules.startProgress;
    // The zone starts resting on the bottom with the fish at mid-height. At size 0.45 its centre
    // is 0.225, which is 0.275 from the fish and outside the half-width of 0.225, so the player
    // has to lift it.
    fight.zonePos = size * 0.5f;
    fight.zoneSpeed = 0.0f;
    fight.fishPos = 0.5f;
    fight.fishTarget = 0.5f;
    // A spent timer makes the first step pick a target.
    fight.moveTimer = 0.0f;
    fight.jerkTimer = 0.0f;
    fight.strainTimer = 0.0f;
    fight.slackTimer = 0.0f;
    fight.random = seed == 0 ? kSessionRandomZeroState : seed;
}

// The order is fish, zone, progress, then line. Progress is judged first, so a step that fills it
// lands the fish even if the line would have broken in that same step.
FightOutcome StepFishFight(FishFight& fight, float seconds, bool held)
{
    const FishingRules& rules = fight.rules;
    const float dt = seconds;

    fight.moveTimer -= dt;
    if (fight.moveTimer <= 0.0f) {
        fight.fishTarget = DrawFightRandom(fight.random);
        const float b = DrawFightRandom(fight.random);
        // Agility shortens the pause between targets: at 0.3 it lasts 0.5 to 2 seconds, at 1.0
        // about 0.27 to 1.07.
        fight.moveTimer = (b * kMoveSpreadSeconds + kMoveBaseSeconds) / (fight.agility + kAgilityOffset);
    }

    if (fight.jerks) {
        const float c = DrawFightRandom(fight.random);
        // Multiplying by dt turns the chance into a rate per second: agility 0.5 and jerkChance
        // 0.6 give 0.3 per second, or 0.006 in a step of 0.02. A jerking fish uses up this draw in
        // every step, jerk or not.
        if (fight.agility * rules.jerkChance * dt > c) {
            // The fish bolts to the far end from where it is.
            const float d = DrawFightRandom(fight.random);
            // From the upper half the target falls in 0 to 0.25, otherwise in 0.75 to 1.
            fight.fishTarget = d * kJerkBandWidth + (fight.fishPos > 0.5f ? 0.0f : kJerkFarEnd);
            fight.jerkTimer = kJerkSeconds;
        }
    }
    fight.jerkTimer = std::max(fight.jerkTimer - dt, 0.0f);

    const float step = (fight.agility + kAgilityOffset) * rules.fishSpeed *
                       (fight.jerkTimer > 0.0f ? kJerkSpeedFactor : 1.0f) * dt;
    // Stopping on the target when it is within one step keeps the fish from swinging around it.
    if (std::fabs(fight.fishTarget - fight.fishPos) <= step) {
        fight.fishPos = fight.fishTarget;
    } else {
        fight.fishPos += fight.fishTarget > fight.fishPos ? step : -step;
    }

    fight.zoneSpeed += (held ? rules.lift : -rules.gravity) * dt;
    fight.zonePos += fight.zoneSpeed * dt;
    if (fight.zonePos <= 0.0f) {
        fight.zonePos = 0.0f;
        // Only the outward speed is removed at either end, so the zone can leave the edge at once.
        fight.zoneSpeed = std::max(fight.zoneSpeed, 0.0f);
    }
    if (fight.zonePos >= 1.0f) {
        fight.zonePos = 1.0f;
        fight.zoneSpeed = std::min(fight.zoneSpeed, 0.0f);
    }

    // A zone lying on the bottom never gains progress, even when it covers the fish, so letting go
    // of the button cannot win.
    const bool slack = fight.zonePos <= rules.slackBelow;
    const bool inside = std::fabs(fight.zonePos - fight.fishPos) <= fight.zoneSize * 0.5f;
    if (inside && !slack) {
        fight.progress += rules.fill * dt;
    } else {
        fight.progress -= rules.drain * dt;
    }
    if (fight.progress >= 1.0f) {
        return kFishLanded;
    }
    if (fight.progress <= 0.0f) {
        return kFishEscaped;
    }

    if (fight.zonePos >= rules.snapAbove) {
        fight.strainTimer += dt;
    } else {
        // Strain fades at twice the rate it builds, so 0.4 seconds of it need 0.2 to clear and
        // short rests do not wipe it out. Slack, in contrast, must be unbroken and drops to 0 as
        // soon as the zone rises.
        fight.strainTimer = std::max(fight.strainTimer - kStrainRecoveryFactor * dt, 0.0f);
    }
    fight.slackTimer = slack ? fight.slackTimer + dt : 0.0f;

    if (fight.strainTimer >= rules.snapSeconds) {
        return kLineBroke;
    }
    if (fight.slackTimer >= rules.slackSeconds) {
        return kFishEscaped;
    }
    return kFightGoesOn;
}

}  // namespace game
