/*
 * Checks a RemoteSpellEffect record and replays it by starting the matching effect in the
 * SpellEffectSystem the caller passes. ReplayRemoteEffect runs the check itself before any value
 * is used, then clamps or normalises what the chosen kind needs, and returns false when nothing
 * was started.
 */
#include "scene/spells/remote_spells.h"

#include <algorithm>
#include <cmath>

#include "scene/spells/spell_casting.h"
#include "scene/spells/spell_ground.h"

namespace {

constexpr float kMaxMagnitude = 1.0e6f;
constexpr float kMaxRemoteSpeed = 300.0f;
constexpr float kMinDirection = 0.0001f;

bool Sane(float value) { return std::isfinite(value) && std::fabs(value) < kMaxMagnitude; }
bool Sane(const Vector3& v) { return Sane(v.x) && Sane(v.y) && Sane(v.z); }

}  // namespace

bool IsAcceptableRemoteEffect(const RemoteSpellEffect& effect)
{
    // Passing here does not promise a replay: spell 0 is accepted, yet the travelling and ground
    // cases refuse it.
    if (effect.kind > kRemoteWeaponShot || effect.spell > game::kLastSpell) return false;
    // Speed and power are clamped when replayed; they only need to be numbers.
    return Sane(effect.from) && Sane(effect.to) && Sane(effect.direction) && std::isfinite(effect.speed) &&
           std::isfinite(effect.power);
}

bool ReplayRemoteEffect(SpellEffectSystem& remote, const RemoteSpellEffect& effect, const World* world,
                        const game::HitTargets* creatures)
{
    if (!IsAcceptableRemoteEffect(effect)) return false;
    switch (effect.kind) {
    case kRemoteTravellingSpell:
        if (effect.spell == 0) return false;
        // A speed of 500 becomes 300 and -5 becomes 0; clamping would not remove NaN, so the
        // finite check has to come first.
        SpawnSpellEffect(remote, effect.spell, effect.from, effect.to, std::clamp(effect.speed, 0.0f, kMaxRemoteSpeed),
                         0.0f, creatures);
        return true;
    case kRemoteGroundSpell: {
        const float length = effect.direction.Length();
        // Tested before dividing by the length; (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
        if (effect.spell == 0 || length < kMinDirection) return false;
        SpawnGroundSpellEffect(remote, effect.spell, world, effect.to, effect.direction * (1.0f / length),
                               std::clamp(effect.power, 0.0f, 1.0f));
        return true;
    }
    case kRemoteLevelUp:
        SpawnGroundRing(remote, effect.from);
        return true;
    default:
        return false;
    }
}
