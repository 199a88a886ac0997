/*
 * Keeps two lists, effects and the sparkles they give off, and moves both forward by the frame
 * time. The Add functions append to those lists, FadeChargeEffects only shortens durations, and
 * UpdateTravelEffects does the ageing, emitting and removing. Random values come from one
 * generator state stored in TravelEffects, so every draw changes the ones after it.
 */
#include "session/play/world_objects/travel_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFadeRadius = 2.0f;
constexpr float kSparklesPerSecond = 70.0f;
constexpr int kDiscoverySparkles = 40;

float Draw(TravelEffects& effects)
{
    // The shifts and xors below turn 0 into 0 for good, so a zero state is replaced by a non-zero
    // constant first.
    std::uint32_t x = effects.random != 0 ? effects.random : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    effects.random = x;
    // Keeps the top 24 bits and divides by 2^24, which a float holds exactly, so the result is at
    // least 0 and below 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}

void Emit(TravelEffects& effects, const TravelEffect& effect)
{
    const bool ring = effect.kind == TravelEffectKind::kArrivalRing;
    const float a = Draw(effects) * 2.0f * std::numbers::pi_v<float>;
    const float radius = Draw(effects) * 0.35f;
    // A ring scatters sparkles over its whole height at once, while a charge climbs with age: at 1
    // s of 2 s it emits at 0.95. The floor of 0.01 avoids dividing by a zero duration.
    const float height = ring ? Draw(effects) * 1.9f
                              : std::min(1.9f * effect.age / std::max(effect.duration, 0.01f), 1.8f);
    const float spread = ring ? 0.2f : 0.3f;
    TravelSparkle sparkle;
    sparkle.position = effect.position + Vector3{std::cos(a) * radius, height, std::sin(a) * radius};
    // Ring sparkles sink and charge sparkles rise.
    const float up = ring ? -0.6f - Draw(effects) * 0.8f : 0.9f + Draw(effects) * 1.2f;
    sparkle.velocity = {std::cos(a) * spread, up, std::sin(a) * spread};
    sparkle.life = 0.5f + Draw(effects) * 0.6f;
    sparkle.size = 0.04f + Draw(effects) * 0.05f;
    // Truncation gives 0, 1 or 2, with the cap holding the top at 2.
    sparkle.colour = static_cast<std::uint8_t>(std::min(2.0f, Draw(effects) * 3.0f));
    effects.sparkles.push_back(sparkle);
}

template <typename T, typename Done>
void RemoveSwapping(std::vector<T>& list, Done done)
{
    for (std::size_t i = 0; i < list.size();) {
        if (done(list[i])) {
            // The last element fills the gap and the index stays put, so the moved element is
            // tested too. This avoids shifting the list but doesn't keep its order.
            list[i] = list.back();
            list.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace

void AddChargeEffect(TravelEffects& effects, const Vector3& position, float duration)
{
    effects.effects.push_back({position, 0.0f, duration, TravelEffectKind::kCharge, 0.0f});
}

void AddArrivalEffect(TravelEffects& effects, const Vector3& position)
{
    effects.effects.push_back({position, 0.0f, kArrivalRingSeconds, TravelEffectKind::kArrivalRing, 0.0f});
    effects.effects.push_back({position, 0.0f, kArrivalFlashSeconds, TravelEffectKind::kArrivalFlash, 0.0f});
}

void FadeChargeEffects(TravelEffects& effects, const Vector3& point)
{
    for (TravelEffect& effect : effects.effects) {
        if (effect.kind != TravelEffectKind::kCharge) continue;
        const float dx = effect.position.x - point.x, dz = effect.position.z - point.z;
        // The min means a charge can only end sooner: at age 1.0 of 3.0 it now ends at 1.2, while
        // one due at 1.1 still ends then.
        if (dx * dx + dz * dz < kFadeRadius * kFadeRadius)
            effect.duration = std::min(effect.duration, effect.age + kFadeSeconds);
    }
}

void AddDiscoverySparkles(TravelEffects& effects, const Vector3& point)
{
    for (int n = 0; n < kDiscoverySparkles && effects.sparkles.size() < kTravelSparklesMax; ++n) {
        const float a = 2.0f * std::numbers::pi_v<float> * Draw(effects);
        const float r = 0.2f + 0.5f * Draw(effects);
        TravelSparkle sparkle;
        sparkle.position = point;
        const float up = 0.5f + 2.0f * Draw(effects);
        sparkle.velocity = {std::cos(a) * r * 2.0f, up, std::sin(a) * r * 2.0f};
        sparkle.life = 0.6f + 0.6f * Draw(effects);
        sparkle.size = 0.05f + 0.05f * Draw(effects);
        sparkle.colour = static_cast<std::uint8_t>(n % 3);
        effects.sparkles.push_back(sparkle);
    }
}

void UpdateTravelEffects(TravelEffects& effects, float dt)
{
    // Collected apart because appending to the effects during the loop over them could invalidate
    // its iterators.
    std::vector<TravelEffect> flashes;
    for (TravelEffect& effect : effects.effects) {
        effect.age += dt;
        if (effect.kind == TravelEffectKind::kArrivalFlash) continue;
        // The fraction carries over between frames: a dt of 0.05 adds 3.5, which emits three
        // sparkles and leaves 0.5.
        effect.emission += dt * kSparklesPerSecond;
        while (effect.emission >= 1.0f && effects.sparkles.size() < kTravelSparklesMax) {
            effect.emission -= 1.0f;
            Emit(effects, effect);
        }
        if (effect.kind == TravelEffectKind::kCharge && effect.age >= effect.duration)
            flashes.push_back({effect.position, 0.0f, kArrivalFlashSeconds, TravelEffectKind::kArrivalFlash, 0.0f});
    }
    // Ended charges go in the same call that queued their flash, so each leaves just one. The
    // flashes are added afterwards and start at age 0.
    RemoveSwapping(effects.effects, [](const TravelEffect& effect) { return effect.age >= effect.duration; });
    effects.effects.insert(effects.effects.end(), flashes.begin(), flashes.end());
    for (TravelSparkle& sparkle : effects.sparkles) {
        sparkle.position = sparkle.position + sparkle.velocity * dt;
        sparkle.age += dt;
    }
    RemoveSwapping(effects.sparkles, [](const TravelSparkle& sparkle) { return sparkle.age >= sparkle.life; });
}
