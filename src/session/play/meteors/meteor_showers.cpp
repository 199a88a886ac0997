/*
 * Decides where meteors fall and plays out their impacts. The deciding half is skipped on a LAN
 * client: it checks the sky, starts showers or a boss's rain, aims single meteors and sends them
 * to the peers, while received ones are queued as they come. The second half runs for both: the
 * shower is advanced and its impacts are struck, with sound, shake and the local player's burn,
 * but the crater, the creature damage and the core are left to the side that is not a client. All
 * steps share the world's SessionMeteors.
 */
#include "session/play/meteors/meteor_showers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "core/translation.h"
#include "net/lan_session.h"
#include "net/meteor_message.h"
#include "rules/area_hits.h"
#include "session/play/combat/body_push.h"
#include "session/play/combat/stalactite_shaking.h"
#include "session/play/crime/guard_posts.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/particle_system.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr float kNightEndsHour = 6.0f;
constexpr float kNightStartsHour = 20.0f;
constexpr float kOutdoorsSkyLight = 13.0f;
constexpr float kSkyLookHeight = 1.6f;
constexpr float kFuryHealthShare = 0.25f;
constexpr float kFuryFirstMeteorSeconds = 0.5f;
constexpr float kShowerFirstMeteorSeconds = 1.0f;
constexpr std::int32_t kLowestGround = -446;
constexpr float kImpactLift = 0.5f;
constexpr float kExplosionPowerPerRadius = 2.0f;
constexpr float kImpactShakeRange = 48.0f;
constexpr float kBurnFlashSeconds = 0.8f;
constexpr float kBlastSizePerRadius = 10.0f;
constexpr float kLargestBlastSize = 255.0f;
constexpr float kSecondsPerMinute = 60.0f;

// Rounds down and not toward zero, so -0.5 falls in cell -1 instead of cell 0.
std::int32_t Cell(float value) { return static_cast<std::int32_t>(std::floor(value)); }

SessionMeteors& MeteorsOf(CombatWorld& fight) { return fight.world.meteors; }
const game::MeteorRules& RulesOf(const CombatWorld& fight) { return fight.rules.tuning.meteors; }

void StartShower(CombatWorld& fight)
{
    SessionMeteors& meteors = MeteorsOf(fight);
    meteors.showerLeft = RulesOf(fight).showerSeconds;
    meteors.furyRain = false;
    meteors.nextMeteor = kShowerFirstMeteorSeconds;
    PushHudMessage(fight.messages, TranslateString(kMeteorShowerMessage));
    LogPrintf("Meteoritos: empieza una lluvia (%.0f s)", static_cast<double>(meteors.showerLeft));
}

// Every few minutes the sky over the focus is looked at.
void CheckTheSky(CombatWorld& fight, const MeteorFrame& frame)
{
    SessionMeteors& meteors = MeteorsOf(fight);
    const game::MeteorRules& rules = RulesOf(fight);
    meteors.checkTimer -= frame.simSeconds;
    if (meteors.checkTimer > 0.0f) return;
    // Restarted in full whatever comes of this check; checkMinutes 5 gives 300 s until the next
    // one.
    meteors.checkTimer = rules.checkMinutes * kSecondsPerMinute;
    const World& world = *fight.world.world;
    const bool underSky =
        static_cast<float>(world.SkyLightAt(frame.focus + Vector3{0.0f, kSkyLookHeight, 0.0f})) >= kOutdoorsSkyLight;
    const bool outdoors = underSky && (frame.dedicatedServer || !frame.insideDungeonPlan);
    // A running shower uses up this check without a roll; it is neither extended nor restarted.
    if (meteors.showerLeft > 0.0f) return;
    const float roll = meteors.random.Unit();
    if (MeteorShowerStarts(rules, fight.world.clock.Hour(), outdoors, world.ZoneLevelAtPosition(frame.focus, false),
                           roll))
        StartShower(fight);
}

// A running incursion's boss below a quarter of its health calls its fiery rain, once.
void CallBossFury(CombatWorld& fight, const MeteorFrame& frame)
{
    SessionMeteors& meteors = MeteorsOf(fight);
    const game::MeteorRules& rules = RulesOf(fight);
    // Just the last boss that raged is remembered, which keeps the same one from calling the rain
    // again on the next pass. The negated comparisons here and below also turn away values that
    // are not numbers.
    if (frame.incursionBoss == 0 || frame.incursionBoss == meteors.furyBoss || !(rules.furySeconds > 0.0f) ||
        fight.world.creatureWorld == nullptr)
        return;
    const game::CombatStats* boss = fight.world.creatureWorld->GetCombatStats(frame.incursionBoss);
    if (boss == nullptr || !(boss->maxHealth > 0.0f) || !(boss->health < kFuryHealthShare * boss->maxHealth)) return;
    meteors.furyBoss = frame.incursionBoss;
    // Never shortens a running shower: 90 s left with furySeconds 40 stays 90.
    meteors.showerLeft = std::max(meteors.showerLeft, rules.furySeconds);
    meteors.furyRain = true;
    meteors.nextMeteor = kFuryFirstMeteorSeconds;
    PushHudMessage(fight.messages, TranslateString(kBossFuryMessage));
}

// One meteor at a random column around the centre; none on unloaded ground, below the
// world's floor or in a settlement.
void AimMeteor(CombatWorld& fight, const Vector3& centre)
{
    SessionMeteors& meteors = MeteorsOf(fight);
    const game::MeteorRules& rules = RulesOf(fight);
    const World& world = *fight.world.world;
    const float angle = meteors.random.Unit() * 2.0f * std::numbers::pi_v<float>;
    // Drawn evenly between the bounds: 10 and 50 with a draw of 0.25 give 20.
    const float distance = rules.distanceMin + meteors.random.Unit() * (rules.distanceMax - rules.distanceMin);
    const std::int32_t x = Cell(centre.x + distance * std::cos(angle));
    const std::int32_t z = Cell(centre.z + distance * std::sin(angle));
    const std::int32_t y = world.GetSurfaceY(x, z);
    // The surface cell and the one below it are both tested, and a settlement at either spares the
    // place. A refused spot is not drawn again; this meteor is simply left out.
    if (y < kLowestGround || !world.HasColumn(x, z) || IsInsideSettlement(world, {x, y - 1, z}) ||
        IsInsideSettlement(world, {x, y, z}))
        return;
    const MeteorMessage strike{{static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f},
                               rules.craterRadius, rules.warnSeconds};
    meteors.shower.AddMeteor(strike.point, strike.craterRadius, strike.warningSeconds);
    LanSendMeteor(fight.lan, strike);
}

void RunShower(CombatWorld& fight, const MeteorFrame& frame)
{
    SessionMeteors& meteors = MeteorsOf(fight);
    if (!(meteors.showerLeft > 0.0f)) return;
    const game::MeteorRules& rules = RulesOf(fight);
    meteors.showerLeft -= frame.simSeconds;
    meteors.nextMeteor -= frame.simSeconds;
    if (meteors.nextMeteor > 0.0f) return;
    // Waits between half and one and a half times the mean gap: 60 s and 12 meteors give 5 s, so
    // 2.5 to 7.5 s. The lower limit of 1 keeps a perShower of 0 from dividing by zero.
    meteors.nextMeteor = rules.showerSeconds / std::max(1.0f, rules.perShower) * (meteors.random.Unit() + 0.5f);
    Vector3 centre = frame.focus;
    Vector3 bossCentre;
    // The boss's centre is looked up afresh for each meteor, so the rain follows it; when it
    // cannot be found, the focus is used.
    if (meteors.furyRain && fight.world.creatureWorld != nullptr &&
        fight.world.creatureWorld->GetEntityCentre(meteors.furyBoss, bossCentre))
        centre = bossCentre;
    AimMeteor(fight, centre);
}

void DecideMeteors(CombatWorld& fight, const MeteorFrame& frame)
{
    // While the player is dead or there is no focus, the check timer and a running shower stand
    // still, but meteors already queued go on, since RunMeteorShowers updates them regardless.
    if (fight.lan.Role() == LanRole::kClient || !(frame.simSeconds > 0.0f) || fight.player.playerDead ||
        !frame.hasFocus)
        return;
    CheckTheSky(fight, frame);
    CallBossFury(fight, frame);
    RunShower(fight, frame);
}

void QueueHostMeteors(CombatWorld& fight)
{
    for (const std::vector<std::uint8_t>& record : TakeReceivedMeteorRecords(fight.lan)) {
        // A record that does not decode is dropped and the rest are still queued.
        const std::optional<MeteorMessage> strike = DecodeMeteorMessage(record);
        if (strike.has_value())
            MeteorsOf(fight).shower.AddMeteor(strike->point, strike->craterRadius, strike->warningSeconds);
    }
}

void BurnThePlayer(CombatWorld& fight, const Vector3& impact, std::int32_t level)
{
    SessionPlayer& player = fight.player;
    if (player.playerDead || fight.app.combatRules == nullptr) return;
    const std::optional<game::IncomingHit> hit =
        MeteorHitOnPlayer(RulesOf(fight), *fight.app.combatRules, impact, player.playerBody.position, level);
    if (!hit.has_value()) return;
    // A hit that deals nothing leaves no flash, sound or push.
    if (game::TakeDamage(player.playerCombat, *hit, *fight.app.combatRules).dealt <= 0.0f) return;
    player.hurtFlash = kBurnFlashSeconds;
    audio::RequestSound(fight.sounds, audio::kSoundPlayerHurt, 1.0f, 1.0f);
    PushBodyAway(player.playerBody, impact, kMeteorPlayerPush);
}

// The first solid block under the crater becomes a core, unless it is a chest or a piece.
void LeaveCore(CombatWorld& fight, const Vector3i& cell)
{
    const game::MeteorRules& rules = RulesOf(fight);
    World& world = *fight.world.world;
    const Vector3 at{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
    if (rules.cores.empty() || world.ZoneLevelAtPosition(at, false) < rules.minDanger) return;
    // Starts in the impact's cell and sinks through the air the blast left, so the core replaces
    // the block at the crater's bottom. When there is no block down to the lowest ground, no core
    // is left.
    std::int32_t y = cell.y;
    while (y >= kLowestGround && world.GetBlock(cell.x, y, cell.z) == blocks::kAir) --y;
    if (y < kLowestGround || world.GetBlock(cell.x, y, cell.z) == blocks::kChest ||
        FindPieceAt(world.marks.pieceStore, cell.x, y, cell.z) != nullptr)
        return;
    // The modulo keeps the index in range even if the product reaches n. With 3 cores a draw of
    // 0.5 gives index 1.
    const std::size_t n = rules.cores.size();
    const BlockId core =
        rules.cores[static_cast<std::size_t>(std::floor(MeteorsOf(fight).random.Unit() * static_cast<float>(n))) % n];
    world.SetBlock(cell.x, y, cell.z, core, BlockEditCause::kWorldBreak);
    LogPrintf("Meteorito en (%d, %d, %d): núcleo %u en y=%d", cell.x, cell.y, cell.z, static_cast<unsigned>(core),
              y);
}

void BlastCrater(CombatWorld& fight, ParticleSystem* particles, const Vector3& point, float radius,
                 std::int32_t level)
{
    World& world = *fight.world.world;
    const Vector3i cell{Cell(point.x), Cell(point.y), Cell(point.z)};
    const Vector3 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f,
                         static_cast<float>(cell.z) + 0.5f};
    world.BlastSphere(centre, radius, [particles](const Vector3& at, BlockId id, int amount, float size) {
        if (particles != nullptr) particles->EmitBurst(at, id, amount, size);
    });
    // The radius is recorded in tenths of a block in one byte: 4 becomes 40, and from 25.5 up it
    // stays at 255.
    AppendWorldBlast(world.edits, cell,
                     static_cast<std::uint8_t>(std::clamp(kBlastSizePerRadius * radius, 0.0f, kLargestBlastSize)));
    DropStalactitesAround(fight.world, point, radius);
    const game::MeteorRules& rules = RulesOf(fight);
    // Without combat rules there is no growth factor, so creatures are not hit, but the crater and
    // the core still come.
    if (fight.app.combatRules != nullptr) {
        game::HitContext context;
        BuildHitContext(fight, context, false);
        game::HitCreaturesInRadius(context, point, rules.hitRadius,
                                   game::LevelGrowthFactor(level, *fight.app.combatRules) * rules.damage, level,
                                   game::DamageKind::kFire);
        AfterHit(fight, context);
    }
    // Runs last, because the search downward needs the crater already emptied, and a core set
    // earlier could be caught in the blast.
    LeaveCore(fight, cell);
}

void StrikeImpact(CombatWorld& fight, ParticleSystem* particles, const MeteorImpact& impact)
{
    const Vector3 ground{impact.x, impact.y, impact.z};
    const Vector3 point = ground + Vector3{0.0f, kImpactLift, 0.0f};
    const std::int32_t level = std::max(1, fight.world.world->ZoneLevelAtPosition(ground, false));
    audio::RequestExplosion(fight.sounds, point, kExplosionPowerPerRadius * impact.size);
    const Vector3 away = fight.player.playerBody.position - point;
    const game::CombatJuice& juice = fight.rules.tuning.juice;
    // Fades evenly with distance: full at the impact, half at 24 blocks, none from 48 on.
    StartCameraShake(fight.player.shake, juice,
                     juice.shakeExplosion * std::max(0.0f, 1.0f - away.Length() / kImpactShakeRange), away);
    BurnThePlayer(fight, ground, level);
    // Clients stop here: each has burned its own player above, while changes to blocks and
    // creatures are made on the other side.
    if (fight.lan.Role() != LanRole::kClient) BlastCrater(fight, particles, point, impact.size, level);
}

}  // namespace

// The night crosses midnight, so meeting either bound is enough: 5.9 and 20.0 are night, 6.0 is
// not.
bool IsMeteorNight(float hour) { return hour < kNightEndsHour || hour >= kNightStartsHour; }

bool MeteorShowerStarts(const game::MeteorRules& rules, float hour, bool outdoors, std::int32_t zoneLevel,
                        float roll)
{
    return IsMeteorNight(hour) && outdoors && zoneLevel >= rules.minDanger && roll < rules.chance;
}

std::optional<game::IncomingHit> MeteorHitOnPlayer(const game::MeteorRules& rules, const game::CombatRules& combat,
                                                   const Vector3& impact, const Vector3& feet, std::int32_t level)
{
    // A distance of exactly hitRadius misses; inside it the damage does not fall off.
    if (!((feet - impact).Length() < rules.hitRadius)) return std::nullopt;
    return game::IncomingHit{game::LevelGrowthFactor(level, combat) * rules.damage, level, game::DamageKind::kFire,
                             0.0f};
}

void RunMeteorShowers(CombatWorld fight, ParticleSystem* particles, const MeteorFrame& frame)
{
    if (fight.world.world == nullptr) return;
    DecideMeteors(fight, frame);
    // Received meteors are queued before the update, so they advance in the same pass as the local
    // ones.
    QueueHostMeteors(fight);
    SessionMeteors& meteors = MeteorsOf(fight);
    meteors.shower.impacts = &meteors.impacts;
    meteors.shower.Update(frame.simSeconds);
    // The list is taken out before the strikes, so nothing added meanwhile can disturb the loop.
    // The clear is needed because the content of a moved-from vector is unspecified; without it an
    // impact could strike twice.
    const std::vector<MeteorImpact> impacts = std::move(meteors.impacts);
    meteors.impacts.clear();
    for (const MeteorImpact& impact : impacts) StrikeImpact(fight, particles, impact);
}
