// The session side of the spell effect systems: their device meshes, their fixed step with
// the hits and areas handed to the rules, their drawing and their lights. It touches the
// spells' record, and the combat world only through the hits it hands on.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

struct CombatWorld;
class IRenderDevice;
class LanSession;
struct ParticleSystem;
struct PhysicsBody;
struct SessionFarming;
struct SessionSpells;
struct SessionWorld;

namespace audio {
struct SoundRequests;
}  // namespace audio
namespace creatures {
struct GlowLight;
}
namespace game {
struct ItemRegistry;
}

// The meshes on the device when there is one; the lists are prepared either way.
void CreateSessionSpellResources(SessionSpells& spells, IRenderDevice* device);
// Both systems' particle and instance lists at full capacity, for a world that is drawn.
void ReserveSessionSpellDrawingLists(SessionSpells& spells);
// At a renderer switch and at the end of the session.
void ReleaseSessionSpellResources(SessionSpells& spells, IRenderDevice* device);

// Once at set-up: what both systems ask to be heard goes onto the session's sound list.
void WireSessionSpellSounds(SessionSpells& spells, audio::SoundRequests& sounds);

// One fixed step of `dt` seconds: both systems move (over the blocks' particles, which may be
// null), the local system's explosions are heard, then its hits and the damage of its
// lingering areas go through the combat context as the local player's hits.
void StepSessionSpells(SessionSpells& spells, CombatWorld fight, ParticleSystem* blocks,
                       float dt);

// While the last food's timed effect gives light (a night-eye potion), its glow circles over
// the player's head in the next drawing.
void AddTimedGlow(SessionSpells& spells, const SessionFarming& farming, const game::ItemRegistry* items,
                  const PhysicsBody& body);

// The frame's drawing: the viewer for the local system's fading, then both systems.
void DrawSessionSpells(SessionSpells& spells, const Vector3& viewer, IRenderDevice* device);

// Appends the lights of both systems as glow lights.
void AppendSessionSpellLights(SessionSpells& spells, std::vector<creatures::GlowLight>& lights);

// Notes the damage one unit of power of the spell deals (never below 0).
void NoteSpellDamage(SessionSpells& spells, std::uint8_t spell, float damage);

// True for the spells cast at a point on the ground rather than flown from the hand.
// The spells the effect systems start on the ground below their target (the charged
// secondaries a staff can hold); every other spell flies from the hand.
bool IsGroundSpell(std::uint8_t spell);
bool IsAreaSpell(std::uint8_t spell);

// Casts the local player's spell: an area spell starts at the target, any other flies from
// the hand to it. The peers learn of it through the effect message (nothing without a role).
void CastPlayerSpell(SessionSpells& spells, const SessionWorld& world, LanSession& lan, std::uint8_t spell,
                     const Vector3& hand, const Vector3& target, const Vector3& direction, float speed, float power);
