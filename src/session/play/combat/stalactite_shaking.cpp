/*
 * Breaks hanging stalactites loose and deals with the places where they land. The shaking
 * functions narrow down from a radius to a box of cells to a single cell, and a successful break
 * hands its run to the session's cave effects. StepFallingStalactites later advances the columns
 * kept there, takes out the impacts of the step and lets each one act on creatures first and the
 * player second. The cave effects are thus the only link between shaking and landing, which may
 * lie many frames apart.
 */
#include "session/play/combat/stalactite_shaking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/translation.h"
#include "rules/area_hits.h"
#include "rules/combat_stats.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "world/cave_effects.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

constexpr int kImpactChips = 14;
constexpr float kImpactChipSize = 1.0f;
constexpr float kImpactVolume = 1.0f;
constexpr float kImpactPitch = 0.7f;
constexpr float kImpactReference = 1.5f;
constexpr float kImpactReach = 48.0f;
constexpr float kImpactShakeShare = 0.6f;
constexpr float kImpactShakeRange = 24.0f;
constexpr float kStruckFlashSeconds = 0.6f;
constexpr float kStruckVolume = 0.95f;

// Rounds down rather than towards zero, so -0.5 belongs to cell -1 and not to cell 0.
std::int32_t Cell(float value) { return static_cast<std::int32_t>(std::floor(value)); }

void StrikeThePlayer(CombatWorld& fight, const StalactiteImpact& impact, std::int32_t level)
{
    SessionPlayer& player = fight.player;
    if (player.playerDead || fight.app.combatRules == nullptr) return;
    if (!StalactiteStrikesFeet({impact.x, impact.y, impact.z}, impact.radius, player.playerBody.position)) return;
    const game::DamageResult result = game::TakeDamage(
        player.playerCombat, {impact.damage, level, game::DamageKind::kPhysical, 0.0f}, *fight.app.combatRules);
    // A hit that dealt nothing, for whatever reason TakeDamage had, stays silent: no flash, sound
    // or message.
    if (result.dealt <= 0.0f) return;
    player.hurtFlash = kStruckFlashSeconds;
    audio::RequestSound(fight.sounds, audio::kSoundPlayerHurt, kStruckVolume, 1.0f);
    PushHudMessage(fight.messages, TranslateString(kStalactiteHitMessage));
}

void LandImpact(CombatWorld& fight, ParticleSystem* particles, const StalactiteImpact& impact)
{
    const Vector3 at{impact.x, impact.y, impact.z};
    // Particles are optional; without them only the chips are missing and the impact still sounds
    // and hurts.
    if (particles != nullptr) particles->EmitBurst(at, impact.block, kImpactChips, kImpactChipSize);
    audio::RequestSoundAt(fight.sounds, audio::kSoundBlockBreak, at, kImpactVolume, kImpactPitch, kImpactReference,
                          kImpactReach, Vector3{});
    // Points from the impact to the player and serves twice, as the direction of the shake and for
    // its fading. At 12 blocks half the strength is left, so the shake is 0.5 × 0.6 = 0.3 of the
    // explosion's; from 24 blocks on the maximum holds it at 0.
    const Vector3 away = fight.player.playerBody.position - at;
    const game::CombatJuice& juice = fight.rules.tuning.juice;
    StartCameraShake(fight.player.shake, juice,
                     juice.shakeExplosion * kImpactShakeShare * std::max(0.0f, 1.0f - away.Length() / kImpactShakeRange),
                     away);
    // One level, taken where the column landed, serves both the creatures and the player.
    const std::int32_t level = fight.world.world->ZoneLevelAtPosition(at, false);
    game::HitContext context;
    BuildHitContext(fight, context, false);
    game::HitCreaturesInRadius(context, at, impact.radius, impact.damage, level, game::DamageKind::kPhysical);
    // Needs the context as the hits left it, so it has to follow them.
    AfterHit(fight, context);
    StrikeThePlayer(fight, impact, level);
}

}  // namespace

bool BreakStalactiteAt(SessionWorld& world, const Vector3i& cell)
{
    if (world.world == nullptr) return false;
    std::vector<BlockChange> changes;
    return BreakStalactiteColumn(world.caveEffects, *world.world, cell.x, cell.y, cell.z, changes);
}

std::uint32_t ShakeStalactitesInBox(SessionWorld& world, const Vector3i& centre, std::int32_t halfSize)
{
    if (world.world == nullptr || halfSize < 0) return 0;
    const World& blocks = *world.world;
    std::uint32_t runs = 0;
    // Only the height is clamped here; on x and z the column test in the loop does that work.
    const std::int32_t lowest = std::max(centre.y - halfSize, kLowestBlockY);
    const std::int32_t highest = std::min(centre.y + halfSize, kHighestBlockY);
    for (std::int32_t x = centre.x - halfSize; x <= centre.x + halfSize; ++x) {
        for (std::int32_t z = centre.z - halfSize; z <= centre.z + halfSize; ++z) {
            if (!blocks.HasColumn(x, z)) continue;
            for (std::int32_t y = lowest; y <= highest; ++y) {
                // The block is read anew for each cell, so cells that an earlier break has cleared
                // don't count again and the total is one of runs, not of blocks.
                if (IsStalactiteBlock(blocks.GetBlock(x, y, z)) && BreakStalactiteAt(world, {x, y, z})) ++runs;
            }
        }
    }
    return runs;
}

std::uint32_t DropStalactitesAround(SessionWorld& world, const Vector3& point, float radius)
{
    // Converting an infinite or NaN value to an integer is undefined, hence the test before the
    // cast.
    if (!std::isfinite(radius)) return 0;
    // A radius of 2.5 gives 3 + 1 = 4, a box 9 cells wide; zero or a negative radius still gives
    // 1, the cell and its neighbours.
    const auto halfSize = static_cast<std::int32_t>(std::ceil(std::max(radius, 0.0f))) + 1;
    return ShakeStalactitesInBox(world, {Cell(point.x), Cell(point.y), Cell(point.z)}, halfSize);
}

bool StalactiteStrikesFeet(const Vector3& impact, float radius, const Vector3& feet)
{
    const float height = feet.y - impact.y;
    // The footprint is a square, not a circle: with a radius of 1, feet 0.9 away on both axes are
    // struck although they are about 1.27 off.
    return std::abs(feet.x - impact.x) < radius && std::abs(feet.z - impact.z) < radius &&
           height > kStalactiteHitDistanceBelow && height < kStalactiteHitDistanceAbove;
}

void StepFallingStalactites(CombatWorld fight, ParticleSystem* particles, float simSeconds)
{
    // LandImpact uses the world without testing it and relies on this return.
    if (fight.world.world == nullptr) return;
    CaveEffects& effects = fight.world.caveEffects;
    UpdateFallingStalactites(effects, simSeconds, *fight.world.world);
    // The impacts are taken out before any of them is handled, so the loop runs over a list that
    // nothing else can change. The clear is needed because a moved-from vector has no guaranteed
    // content, and a leftover impact would strike twice.
    const std::vector<StalactiteImpact> impacts = std::move(effects.impacts);
    effects.impacts.clear();
    for (const StalactiteImpact& impact : impacts) LandImpact(fight, particles, impact);
    UpdateFlares(effects, simSeconds, *fight.world.world, fight.player.playerBody.position, nullptr);
}
