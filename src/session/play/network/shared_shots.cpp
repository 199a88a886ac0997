/*
 * Turns received effect messages into replayed shots with their sounds. ReadShot is the gate that
 * checks a message, and ReplayShot relies on it, since it tests little itself before it launches
 * an arrow or hands a spell to the remote effect system. Arrows launched there stay in the scene's
 * list, which StepRemoteArrows has to advance for them to move.
 */
#include "session/play/network/shared_shots.h"

#include <algorithm>
#include <array>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "models/assets/model_assets.h"
#include "rules/hit_resolution.h"
#include "session/play/combat/effect_message.h"

namespace {

constexpr float kShortestDirection = 0.0001f;
constexpr std::uint8_t kThunderSpell = 6;
constexpr std::uint8_t kRemoteArrowFlag = 1;
// The spells whose shot shows an impact where it lands.
constexpr std::array<std::uint8_t, 12> kImpactSpells{2, 4, 6, 8, 10, 11, 14, 17, 18, 21, 22, 23};

bool HasImpact(std::uint8_t spell)
{
    return std::find(kImpactSpells.begin(), kImpactSpells.end(), spell) != kImpactSpells.end();
}

void PlayShotSound(audio::SoundRequests* sounds, std::uint16_t sound, const Vector3& at, float volume, float pitch,
                   float reference, float farthest)
{
    audio::RequestSoundAt(sounds, sound, at, volume, pitch, reference, farthest, Vector3{});
}

}  // namespace

std::optional<RemoteSpellEffect> ReadShot(std::span<const std::uint8_t> bytes, const Vector3& player)
{
    const std::optional<EffectMessage> message = DecodeEffectMessage(bytes);
    if (!message) return std::nullopt;
    RemoteSpellEffect shot;
    shot.kind = static_cast<std::uint8_t>(message->kind);
    shot.spell = message->spell;
    shot.senderSlot = message->senderSlot;
    shot.from = message->first;
    shot.to = message->second;
    shot.direction = message->third;
    shot.power = message->power;
    // The speed is clamped before the shot is judged, so a finite speed of 450 is slowed to 300
    // instead of refusing the shot.
    shot.speed = std::clamp(message->parameter, 0.0f, kShotSpeedMax);
    // The reach is measured from the origin alone: a shot fired 300 blocks away is dropped even if
    // it lands beside the player.
    if (!IsAcceptableRemoteEffect(shot) || (shot.from - player).Length() > kShotReach) return std::nullopt;
    return shot;
}

// The span views the models' own marks, so it must not outlive them.
std::span<std::uint8_t> CastMarksOf(ModelAssets* models)
{
    if (models == nullptr) return {};
    return models->characters.remoteCastEvent;
}

void ReplayShot(ShotScene& scene, const RemoteSpellEffect& shot)
{
    if (shot.kind == kRemoteGroundSpell && !HasImpact(shot.spell)) return;
    if (shot.kind == kRemoteWeaponShot) {
        const float length = shot.direction.Length();
        // A direction near zero has no usable heading, and dividing by its length would give huge
        // or non-finite values. Otherwise it is scaled to length 1, as the speed travels
        // separately: (0, 3, 4) becomes (0, 0.6, 0.8).
        if (length < kShortestDirection) return;
        game::LaunchProjectile(scene.arrows, shot.from, shot.direction * (1.0f / length), shot.speed, 0.0f, 1, 0.0f,
                               kRemoteArrowFlag, shot.power);
        PlayShotSound(scene.sounds, audio::kSoundShootBow, shot.from, 0.9f, 1.0f, 2.0f, 40.0f);
        return;
    }
    // An effect that was not replayed leaves no cast mark and makes no sound.
    if (!ReplayRemoteEffect(scene.spells, shot, scene.world, nullptr)) return;
    // The slot comes from the message, so it is checked against the span; an empty span takes no
    // marks.
    if (shot.kind == kRemoteGroundSpell && shot.senderSlot < scene.castMarks.size())
        scene.castMarks[shot.senderSlot] = 1;
    if (shot.kind == kRemoteTravellingSpell)
        PlayShotSound(scene.sounds, audio::kSoundSpellCast, shot.from, 0.95f, 1.0f, 2.0f, 45.0f);
    // Thunder sounds where the spell lands, not where it was cast, and carries to 180 blocks
    // instead of 45.
    if (shot.kind == kRemoteGroundSpell && shot.spell == kThunderSpell)
        PlayShotSound(scene.sounds, audio::kSoundThunder, shot.to, 0.95f, 1.05f, 20.0f, 180.0f);
}

void StepRemoteArrows(game::ProjectileList& arrows, const World& world, float seconds)
{
    if (arrows.projectiles.empty()) return;
    game::HitContext nobody;  // no creature world: the arrows meet only blocks
    game::UpdateProjectiles(arrows, seconds, world, nobody);
    // Impacts are dropped after the step, so none is left over for later code to act on.
    arrows.impacts.clear();
}
