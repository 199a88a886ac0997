/*
 * Keeps one current and one previous emote in PoseState and adds their motion to the pose.
 * PlayEmote first lets Retarget take over the requested row and clock, then eases the overall
 * weight, advances the cross-fade and runs PlayEmoteLayer for the previous row and after it the
 * current one. A remote player's two bytes go through AdvanceRemoteEmote first, which yields the
 * seconds and index that PlayEmote expects.
 */
#include "models/pose/emote_playback.h"

#include <algorithm>
#include <cmath>

#include "models/pose/emote_table.h"

namespace {

constexpr float kVisibleWeight = 0.001f;
constexpr float kSameEmoteSlackSeconds = 0.05f;
constexpr float kFadeRate = 6.0f;
constexpr float kCrossFadeRate = 2.0f;  // half a second

bool InList(std::int32_t row, std::size_t count) { return row >= 0 && static_cast<std::size_t>(row) < count; }

void Retarget(float t, std::int32_t i, PoseState& state)
{
    // A clock that steps back by up to 0.05 s counts as the same run: from 2.0 to 1.97 goes on,
    // from 2.0 to 0 restarts and cross-fades with itself.
    if (i == state.emoteRow && state.emoteClock <= t + kSameEmoteSlackSeconds) {
        state.emoteClock = t;
        return;
    }
    // A new emote, or the same one restarted: fade from what was visible.
    state.previousClock = state.emoteClock;
    if (state.emoteWeight > kVisibleWeight) {
        state.previousRow = state.emoteRow;
        // With no earlier row there is nothing to fade from, so the cross-fade starts out
        // finished.
        state.crossFade = state.emoteRow < 0 ? 1.0f : 0.0f;
    } else {
        state.previousRow = -1;
        state.crossFade = 1.0f;
    }
    state.emoteClock = t;
    state.emoteRow = i;
}

}  // namespace

void PlayEmoteLayer(std::int32_t row, float seconds, float weight, PoseState& state, ModelPose& pose)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = DanceList(count);
    if (!InList(row, count))
        return;
    const EmoteDefinition& emote = rows[row];
    float beat = emote.tempoBpm * seconds / 60.0f;
    if (emote.kind == EmoteKind::kGesture)
        beat = std::min(beat, emote.lengthBeats);
    if (weight > 0.0f && emote.pose != nullptr)
        emote.pose(beat, weight, state, pose);
}

void PlayEmote(const game::CreatureSpecies& species, float emoteTime, std::int32_t emoteIndex, float dt,
               PoseState& state, ModelPose& pose)
{
    std::size_t count = 0;
    DanceList(count);
    float target = 0.0f;
    if (emoteTime >= 0.0f && InList(emoteIndex, count)) {
        Retarget(emoteTime, emoteIndex, state);
        target = 1.0f;
    } else if (state.emoteWeight > kVisibleWeight) {
        state.emoteClock += dt;  // the fading emote keeps moving
    }
    // The exponential makes the fade independent of the frame rate; a 1/60 s frame covers about
    // 9.5% of what remains.
    state.emoteWeight += (1.0f - std::exp(-kFadeRate * dt)) * (target - state.emoteWeight);

    if (state.previousRow >= 0) {
        state.previousClock += dt;
        state.crossFade = std::min(1.0f, state.crossFade + kCrossFadeRate * dt);
        if (state.crossFade >= 1.0f)
            state.previousRow = -1;
    }
    // Cleared before the early return, so no turn from an earlier frame outlives the emote.
    state.yawOffset = 0.0f;
    if (state.emoteWeight < kVisibleWeight || !InList(state.emoteRow, count))
        return;

    // Must come before the layers, because the routines read their proportions from the state.
    state.emoteRig = species.rig;
    float s = 1.0f;
    if (state.previousRow >= 0) {
        // The two weights always add up to emoteWeight: a cross-fade of 0.25 gives s = 0.156 and
        // leaves 0.844 for the previous emote.
        s = state.crossFade * state.crossFade * (3.0f - 2.0f * state.crossFade);
        PlayEmoteLayer(state.previousRow, state.previousClock, (1.0f - s) * state.emoteWeight, state, pose);
    }
    PlayEmoteLayer(state.emoteRow, state.emoteClock, s * state.emoteWeight, state, pose);
}

RemoteEmote AdvanceRemoteEmote(RemoteEmoteClock& clock, std::uint8_t numberByte, std::uint8_t counterByte,
                               float dt)
{
    const bool changed = numberByte != clock.numberByte || counterByte != clock.counterByte;
    clock.numberByte = numberByte;
    clock.counterByte = counterByte;
    if (numberByte == 0) {
        clock.seconds = -1.0f;
        return {};
    }
    // Written as a negation so that a NaN clock also restarts at 0.
    if (changed || !(clock.seconds >= 0.0f))
        clock.seconds = 0.0f;
    else if (std::isfinite(dt) && dt > 0.0f)
        clock.seconds += dt;
    return {clock.seconds, static_cast<std::int32_t>(numberByte) - 1};
}
