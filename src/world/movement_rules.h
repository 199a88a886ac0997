// The player's swimming and ladder tunables from the data folder's movement file, laid over
// a body's fields. Reads the file; touches only the body it is handed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

struct PhysicsBody;

// The player's swimming and ladder tunables, read from one JSON file of the data folder.
// Both records keep the order of the matching PhysicsBody fields.
struct SwimmingRules {
    float speed = 4.5f;
    float sprintMultiplier = 1.4f;
    float floatDepth = 0.7f;
    float drag = 3.5f;
    float upAcceleration = 16.0f;
    float diveAcceleration = 40.0f;
    float climbOutSpeed = 11.5f;
    float swimDepth = 0.35f;
    float underwaterView = 12.0f;
};

struct ClimbingRules {
    float speed = 3.5f;
    float fall = 2.5f;
};

// Relative to the data folder.
inline constexpr std::string_view kMovementRulesFileName = "player/movement.json";

// The rules file of a data folder: the path both loaders take.
std::string MovementRulesPath(std::string_view dataFolder);

// The defaults, then the file's `swimming` object; a missing file is silent, every other
// problem appends one Spanish line to `problems`.
void LoadSwimmingRules(const std::string& path, SwimmingRules& out, std::vector<std::string>& problems);
// The same for the `climbing` object; only a non-object `climbing` or a bad value is listed.
void LoadClimbingRules(const std::string& path, ClimbingRules& out, std::vector<std::string>& problems);

// Stores object[key] in target when it is a number within [min, max]; a missing key does
// nothing, any other value keeps target and lists the key, the bounds and the kept value.
void ReadRangedFloat(const data::JsonValue& object, std::string_view key, float min, float max, float& target,
                     std::string_view fileName, std::vector<std::string>& problems);

// Writes both records into the body's swimming and climbing fields.
void ApplyMovementRules(const SwimmingRules& swimming, const ClimbingRules& climbing, PhysicsBody& body);
