// Meteor showers over dangerous ground at night: the host decides when the sky burns and
// where each meteor strikes around the event focus (or around a failing incursion boss
// calling its fiery rain), and sends every strike to its guests; every instance lets the
// same meteors fall, and each impact sounds, shakes the camera and burns the local player
// close by. Only the host and a solo game blast the craters, hurt the creatures, shake the
// stalactites loose and leave a core of rare ore.
#pragma once

#include <cstdint>
#include <optional>

#include "content/meteor_rules.h"
#include "core/vector_math.h"
#include "rules/combat_stats.h"
#include "session/play/combat/combat_context.h"

struct ParticleSystem;

inline constexpr const char* kMeteorShowerMessage = "¡El cielo arde: lluvia de meteoritos!";
inline constexpr const char* kBossFuryMessage = "¡La furia del jefe hace llover fuego!";
inline constexpr float kMeteorPlayerPush = 9.0f;

// What the meteors read of the frame besides the combat records.
struct MeteorFrame {
    float simSeconds = 0.0f;
    bool hasFocus = false;  // the session has an event focus
    Vector3 focus;
    bool dedicatedServer = false;
    bool insideDungeonPlan = false;  // the player stands in a tracked dungeon plan
    std::int32_t incursionBoss = 0;  // the running incursion's boss; 0 none
};

// Night is before 6 and from 20 on.
bool IsMeteorNight(float hour);

// A shower may start at a check: at night, outdoors, on ground of at least the rules' danger,
// when the roll (0..1) falls below the chance.
bool MeteorShowerStarts(const game::MeteorRules& rules, float hour, bool outdoors, std::int32_t zoneLevel,
                        float roll);

// The fire hit of an impact on a player whose feet are there: the rules' damage scaled by the
// level factor of the place; none from the hit radius on.
std::optional<game::IncomingHit> MeteorHitOnPlayer(const game::MeteorRules& rules, const game::CombatRules& combat,
                                                   const Vector3& impact, const Vector3& feet, std::int32_t level);

// The frame's meteors, after the incursions: the host's decision and its strikes, the strikes
// received from the host, then the impacts of the meteors that arrived.
void RunMeteorShowers(CombatWorld fight, ParticleSystem* particles, const MeteorFrame& frame);
