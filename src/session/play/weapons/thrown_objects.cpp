#include "session/play/weapons/thrown_objects.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_engine.h"
#include "content/item_registry.h"
#include "session/play/combat/combat_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "session/state/weapons/weapon_state.h"
#include "session/state/world_objects/ground_drops.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

constexpr float kFlareGravity = 16.0f;
constexpr float kFlareLifeSeconds = 8.0f;  // one still falling after this is dropped where it is
constexpr float kBlastShakeRange = 32.0f;
constexpr std::size_t kMaxFlares = 32;
constexpr float kSparkSize = 0.3f;

std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

void DropFlare(GroundDrops& drops, const game::ItemRegistry* items, const Vector3& at)
{
    if (items == nullptr) return;
    const std::uint16_t item = items->FindByName("flare");
    if (item != 0) DropItem(drops, at, item, 1);
}

// A flare at rest: a flare block where the cell is open air, else the item on the ground.
void SettleFlare(World& world, GroundDrops& drops, const game::ItemRegistry* items, const Vector3& at)
{
    const std::int32_t x = Cell(at.x);
    const std::int32_t y = Cell(at.y);
    const std::int32_t z = Cell(at.z);
    if (world.GetBlock(x, y, z) == blocks::kAir) {
        world.SetBlock(x, y, z, blocks::kFlare);
        return;
    }
    DropFlare(drops, items, at);
}

}  // namespace

void LaunchSessionRocket(ParticleSystem& particles, const Vector3& from, const Vector3& direction, float speed,
                         float craterRadius)
{
    particles.LaunchBomb(from, direction, speed, craterRadius);
}

void LaunchSessionFlare(SessionWeapons& weapons, const Vector3& from, const Vector3& velocity)
{
    std::vector<ThrownFlare>& flares = weapons.flares;
    if (flares.size() >= kMaxFlares) flares.erase(flares.begin());
    flares.push_back({from, velocity, 0.0f});
}

void StepThrownFlares(SessionWeapons& weapons, World* world, GroundDrops& drops, const game::ItemRegistry* items,
                      ParticleSystem& particles, float dt)
{
    std::vector<ThrownFlare>& flares = weapons.flares;
    if (world == nullptr) {
        flares.clear();
        return;
    }
    for (std::size_t i = 0; i < flares.size();) {
        ThrownFlare& flare = flares[i];
        flare.age += dt;
        flare.velocity.y -= kFlareGravity * dt;
        const Vector3 next = flare.position + flare.velocity * dt;
        const bool blocked = !IsPassableBlock(world->GetBlock(Cell(next.x), Cell(next.y), Cell(next.z)));
        if (!blocked && flare.age < kFlareLifeSeconds) {
            flare.position = next;
            // A burning flare trails sparks of its own colour.
            particles.EmitBurst(next, blocks::kFlare, 1, kSparkSize);
            ++i;
            continue;
        }
        const Vector3 at = flare.position;
        flares.erase(flares.begin() + static_cast<std::ptrdiff_t>(i));
        if (blocked) SettleFlare(*world, drops, items, at);
        else DropFlare(drops, items, at);
    }
}

void RunRocketBlasts(std::vector<Explosion>& blasts, CombatWorld fight, float damage)
{
    for (const Explosion& blast : blasts) {
        HitAreaAtBlock(fight, {blast.x, blast.y, blast.z}, blast.radius, damage, game::DamageKind::kPhysical);
        const Vector3 centre(static_cast<float>(blast.x) + 0.5f, static_cast<float>(blast.y) + 0.5f,
                             static_cast<float>(blast.z) + 0.5f);
        const Vector3 away = fight.player.playerBody.position - centre;
        const float shake = fight.rules.tuning.juice.shakeExplosion *
                            std::max(0.0f, 1.0f - away.Length() / kBlastShakeRange);
        StartCameraShake(fight.player.shake, fight.rules.tuning.juice, shake, away);
        audio::GetAudioEngine().PlayExplosion(centre, blast.radius);
    }
    // A unique monster waking and the peers' block event come with the world-events and
    // network rooms.
    blasts.clear();
}
