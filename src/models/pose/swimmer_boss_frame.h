// What the swimming bosses' animators measure once per frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

struct SwimmerFrame {
    std::uint8_t attack = 0;
    std::uint8_t step = 0;
    float T = 0.0f;      // seconds into the step
    float D = 0.0f;      // the step's length
    float R = 0.0f;      // eased progress of the step
    float c = 0.0f;      // the pose clock
    float phase = 0.0f;  // the stroke angle
    float m = 0.0f;      // how much the boss swims
    float vy = 0.0f;
    float bossPhase = 0.0f;  // the drawing's per-boss input
    bool asleep = false;  // not engaged and not attacking
};

SwimmerFrame MeasureSwimmer(const PoseParams& params, const PoseState& state);

using TargetValues = std::initializer_list<std::pair<std::size_t, float>>;

// Sets the listed targets; the others keep their rest values.
template <std::size_t N>
void Set(std::array<float, N>& targets, TargetValues values)
{
    for (const auto& [index, value] : values)
        targets[index] = value;
}

// One row of an attack table: its approach rate and the targets it names.
template <std::size_t N>
void Row(float& rate, float k, std::array<float, N>& targets, TargetValues values)
{
    rate = k;
    Set(targets, values);
}
