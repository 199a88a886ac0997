// The emotes characters can play: one fixed table of dances, gestures and held poses, of
// which the dance list offers twenty. An emote is known everywhere (pose parameters, the
// session, the network) by its index in the dance list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

enum class EmoteKind : std::int32_t {
    kDance = 0,     // loops while it plays
    kGesture = 1,   // plays once; its beat stops at its length
    kHeldPose = 2,  // taken once, then held until stopped
};

// Adds an emote's motion at this beat and weight (0..1) on top of the pose.
using EmotePoseFn = void (*)(float beat, float weight, PoseState& state, ModelPose& pose);

struct EmoteDefinition {
    const char* id = "";
    const char* spanishName = "";
    const char* englishName = "";
    float tempoBpm = 120.0f;
    EmoteKind kind = EmoteKind::kDance;
    float lengthBeats = 4.0f;  // a gesture's length; for the others one figure
    EmotePoseFn pose = nullptr;
};

inline constexpr std::size_t kEmoteTableRows = 38;

// Every row, offered or not, in table order.
const EmoteDefinition* EmoteTable(std::size_t& count);
// The offered rows in table order, built once on first use; the index is the emote number.
const EmoteDefinition* DanceList(std::size_t& count);
// The dance-list index of the row with this id, -1 when none is offered under it.
std::int32_t FindDance(std::string_view id);
// Whether an emote `seconds` in has ended by itself: true for a gesture that
// has reached its length; false for dances, held poses and numbers outside the list.
bool EmoteFinished(std::int32_t emote, float seconds);
