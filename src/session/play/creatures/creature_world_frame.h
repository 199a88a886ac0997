// The session's side of the creature world: what it hands over every frame, the step it
// runs in every fixed step, and what it takes back. It touches the world's creature world,
// the creature room's record, the player's body (the creatures' push) and the messages.
#pragma once

#include "core/vector_math.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct AppContext;
struct HudMessageList;
class LanSession;
struct ModelAssets;
struct ParticleSystem;
struct SessionCreatures;
struct SessionPlayer;
struct SessionRuleState;
struct SessionWorld;
struct Settings;

// What the creature room reads and changes each frame and step.
struct CreatureFrameRecords {
    SessionWorld& world;
    SessionCreatures& creatures;
    const AppContext& app;  // the models and the combat rules
    const Settings* settings = nullptr;
    SessionRuleState& rules;  // the published challenge and the climate tuning
    ParticleSystem& particles;
    audio::SoundRequests& sounds;  // the creatures', the hordes' and the bosses'
    const LanSession& lan;
    SessionPlayer& player;
    HudMessageList& messages;
    bool seatedOrRiding = false;  // the player sits on furniture or rides the pet: no push
    bool dedicatedServer = false;  // its own body is no player: bosses test the remote players only
};

// Combat rules, challenge, particles, network role, remote players, draw distance, the
// view direction and the season's young and night-sight factors, once per frame.
void HandFrameToCreatureWorld(const CreatureFrameRecords& records);

// One creature step of 1/60 s after the player's own motion and vitals, then the push of
// the overlapping creatures on the player.
void StepCreatureWorld(const CreatureFrameRecords& records);

// The developer's bestiary key: one creature of every species around the player.
void BringSessionBestiary(SessionWorld& world, const ModelAssets* models, const Vector3& playerFeet);
