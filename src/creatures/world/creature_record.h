// One creature of any kind (monster, animal, villager, guard, boss) and the small records
// that travel with the creature world. A `Creature` is a plain value copied and erased as
// raw bytes, so it owns no pointer and no container; others keep its id, never its address.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "core/vector_math.h"
#include "creatures/world/flying_boss_state.h"
#include "creatures/world/sea_boss_state.h"
#include "creatures/world/sea_script_state.h"
#include "creatures/world/style_effect_marks.h"
#include "models/pose/pose_state.h"
#include "rules/combat_stats.h"
#include "world/body_movement.h"

namespace creatures {

// A creature's id (0 or more) or a horde unit's (negative: bit 31 set, slot in the low bits).
using EntityId = std::int32_t;

inline constexpr std::uint16_t kNoFaunaCell = 0xFFFF;
inline constexpr std::uint8_t kNoAttackVariant = 255;

// Where a boss's ring arena lies, as the boss found it among the colossal structures near it.
struct BossArenaFrame {
    float originX = 0.0f;
    float originZ = 0.0f;
    std::uint8_t facing = 0;  // quarter turns, 0..3
    float ringRadius = 0.0f;
    float ringY = 0.0f;       // height of the ring path
    float tubeRadius = 0.0f;
    float arenaRadius = 0.0f;
};

// One ground wave's marks per player: player k owns bit min(k, 31) of each mask.
struct WaveMask {
    std::uint32_t touched = 0;   // the front has reached the player
    std::uint32_t airborne = 0;  // the player was off the ground while the front passed
    std::uint32_t finished = 0;  // hit, spared or out of reach: later steps skip the player
};

// The boss AI's state inside its creature: the running attack's per-attack values, the
// twelve cool-downs, the per-kind counters and the caches of what the boss found around it.
// Every field starts at zero unless it says otherwise; the attack id, entry, step and clocks
// are the creature's own `attackId`, `attackVariant`, `attackStep`, `attackElapsed` and
// `attackDuration`.
struct BossState {
    std::uint8_t kind26 = 0;
    float rousedTimer = 0.0f;
    std::uint8_t stage = 0;
    Vector3 attackPoint;
    std::uint8_t roused = 0;
    float stageTimer = 0.0f;
    std::uint8_t room = 0;
    float clock = 0.0f;
    std::array<Vector3, 6> crystalColumns{};
    std::uint8_t crystalCount = 0;
    std::uint8_t arena = 0;
    float arenaSpan = 280.0f;
    float arenaValue = 64.0f;
    // Starting values the boss engine expects of a fresh record.
    float sinceSlam = 10.0f;
    float sinceSight = 1e9f;
    float reach = 16.0f;

    std::array<float, 12> attackCooldowns{};  // per attack entry, seconds until it may be chosen
    std::uint8_t attackFlag = 0;
    float attackValue = 0.0f;  // per attack; between attacks the seconds the boss has been blocked
    std::uint8_t attackOnce = 0;
    std::uint8_t treeTarget = 0;
    std::uint8_t builtTarget = 0;
    float obstructedTime = 0.0f;
    Vector3 blockTarget;
    std::uint8_t stalkDone = 0;
    std::uint8_t musterMask = 0;  // bit min(phase, 7): the boss has summoned in that phase
    float leapSpeed = 0.0f;
    std::uint8_t voidPairLast = 0;
    // The attack id and step the effects pass saw last; a change is a new step.
    std::uint8_t seenAttackId = 0;
    std::uint8_t seenAttackStep = 0;
    // The effects pass's own marks: where it last launched a strike point's hazards (and
    // whether it has since the point was set), two presentation countdowns, the dragon's
    // last breath heading (radians) and the point its strafe last burned from.
    Vector3 lastLaunchPoint;
    std::uint8_t lastLaunchSet = 0;
    float emitTimer = 0.0f;
    float secondEmitTimer = 0.0f;
    // The body-style looks' marks: a third countdown, where the last footprint fell and on
    // which side, and where a walking giant's dragged hand last marked the ground.
    float thirdEmitTimer = 0.0f;
    Vector3 stepPoint;
    std::uint8_t footSide = 0;
    Vector3 trailPoint;
    float breathAngle = 0.0f;
    Vector3 strafePoint;
    Vector3 attackAim;
    float attackClock = 0.0f;
    std::uint8_t attackCount = 0;
    Vector3 attackStart;
    float healthMark = 0.0f;
    float attackTally = 0.0f;
    std::uint8_t bossEngaged = 0;
    std::uint8_t kindCounter = 0;
    float sinceAttack = 0.0f;
    std::uint32_t hitMask = 0;  // bit min(player index, 31)
    Vector3 climbTop;
    float attackRadius = 0.0f;
    float attackAngle = 0.0f;
    float rollEndAngle = 0.0f;
    std::uint8_t wallCrashes = 0;
    float noChoiceLogClock = 0.0f;
    float frenzyYaw = 0.0f;
    Vector3 postPoint;
    std::uint8_t postSet = 0;
    float kindClock = 0.0f;
    float postYaw = 0.0f;
    Vector3 anvilPoint;
    std::uint8_t anvilState = 0;  // 0 not placed yet, 1 standing at anvilPoint, 2 no place found
    std::array<std::int32_t, 10> roomBox{};
    std::uint8_t roomBoxState = 0;  // 0 not looked for, 1 found, 2 none
    float breakCharge = 0.0f;
    std::uint32_t brokenCount = 0;
    float breakLogClock = 0.0f;
    float breakSoundWait = 0.0f;
    // The room's dungeon may flood (its `flood` is not none); the trench blocks opened and the
    // wet cells that stopped a break within the current probe second; the chase breaker's rage.
    std::uint8_t floodAllowed = 0;
    std::uint32_t trenchCount = 0;
    std::uint32_t wetCellCount = 0;
    float chaseRage = 0.0f;
    float targetSampleWait = 0.0f;
    Vector3 targetSample;
    float targetSpeed = 0.0f;
    float beatClock = 0.0f;
    float lastBeatPeriod = 0.0f;
    std::array<WaveMask, 4> waveMasks{};
    // A fan attack's marks: mask k for its ray or wave k, each player his own bit min(index, 31).
    std::array<std::uint32_t, 8> fanMasks{};  // per wave slot, wave index & 3
    std::array<std::uint8_t, 24> clearanceRing{};  // quarter blocks per 15-degree sector or fan ray
    // The blood caster's sacrifice: the seconds its window stays open, and whether its next
    // spell is empowered by it. Its looks, lights and effect boxes show either.
    float auraTime = 0.0f;
    std::uint8_t auraOn = 0;
    std::uint8_t arenaState = 0;  // 0 not looked for, 1 found, 2 none
    BossArenaFrame arenaFrame;
    // The life-share probe has set this boss's health once; it never runs on it again.
    std::uint8_t lifeOverridden = 0;
    // The swimming bosses' step and scripts.
    SeaBossState sea;
    SeaScriptState seaScripts;
    // The winged bosses' step and scripts.
    FlyingBossState flying;
    // The named styles' attack effects.
    StyleEffectMarks styleMarks;
};

// The blood caster's sacrifice shows while its window is open or its power is held.
inline bool SacrificeShown(const BossState& state) { return state.auraTime > 0.0f || state.auraOn != 0; }

struct Creature {
    std::uint8_t ownerSlot = 0;  // 0 the host's own population (and every one-off), else a guest slot
    std::uint8_t young = 0;
    std::uint8_t faunaSlot = 0;
    std::uint16_t faunaCell = kNoFaunaCell;
    float burnTimer = 0.0f;
    float burnLeft = 0.0f;
    std::uint32_t speciesIndex = 0;
    float blockLight = 0.0f;
    float skyLight = 1.0f;
    float lightTimer = 0.0f;
    std::int32_t variant = 0;
    std::int32_t groupId = 0;
    std::int32_t followIndex = -1;
    std::uint8_t awake = 0;
    std::uint8_t leader = 0;
    std::uint8_t freeMover = 0;   // moves in the air or in water
    std::uint8_t waterMover = 0;
    EntityId id = 0;
    game::CombatStats stats;
    std::uint8_t removed = 0;  // dead or gone: lookups skip it
    float deadTime = 0.0f;
    float fleeTimer = 0.0f;
    float chaseTimer = 0.0f;
    float pursuitTimer = 0.0f;
    float reloadTimer = 0.0f;
    float windUpTimer = 0.0f;
    float dodgeTimer = 0.0f;
    Vector3 targetPoint;
    PhysicsBody body;
    Camera view;  // only its yaw and pitch are the creature's facing and head pitch
    Vector3 position;  // feet, in world blocks
    Vector3 velocity;
    float targetYaw = 0.0f;
    float idleTimer = 0.0f;
    float stuckTime = 0.0f;
    Vector3 pushVelocity;
    float swimTime = 0.0f;
    float drownTime = 0.0f;
    Vector3 snapshotPos;
    Vector3 snapshotVel;
    float snapshotAge = 0.0f;
    float snapshotInterval = 0.0f;  // a guest's: seconds between the last two moves it heard
    std::uint32_t snapshotStamp = 0;
    float shoreTimer = 0.0f;
    std::uint8_t moving = 0;
    Vector3 aimPoint;
    std::uint8_t flightState = 0;
    std::uint8_t perched = 0;
    Vector3 homePoint;
    Vector3 prevPosition;
    PoseState pose;
    std::uint8_t villager = 0;
    std::uint64_t cityKey = 0;
    std::uint8_t guard = 0;
    float scale = 1.0f;
    float fearTimer = 0.0f;
    std::uint8_t onErrand = 0;
    std::uint8_t errandReached = 0;
    float errandTimer = 0.0f;
    Vector3 errandPoint;
    Vector3 workPoint;
    Vector3 doorInside;
    Vector3 doorOutside;
    std::uint64_t areaKey = 0;
    float coolDown = 0.0f;
    std::uint8_t swingStart = 0;
    float swingTime = 0.0f;
    float voiceTimer = 0.0f;
    float stepTimer = 0.0f;
    float lookTimer = 0.0f;
    Vector3 lookPoint;
    std::uint8_t oneOff = 0;
    std::uint8_t arenaWater = 0;
    std::uint8_t confined = 0;
    std::array<std::int32_t, 6> confineBox{};  // minimum x, y, z, maximum x, y, z
    std::uint8_t ordinary = 0;
    EntityId summonTag = 0;
    std::uint8_t noReward = 0;  // its kill gives neither experience nor loot
    std::uint8_t summonArmed = 0;
    float stunGuard = 0.0f;
    std::uint8_t inCave = 0;
    float waterSurfaceY = 65.0f;
    std::uint8_t hasWaterSurface = 0;
    std::uint8_t mountedShooter = 0;
    std::uint8_t shatterPending = 0;
    std::uint8_t burstKill = 0;
    std::uint8_t leapState = 0;  // 0 none, 1 wind-up, 2 airborne
    float leapTime = 0.0f;
    Vector3 leapStart;
    Vector3 leapTarget;
    float leapCooldown = 6.0f;
    float minionTimer = 0.0f;
    std::uint32_t rageTier = 0;
    Vector3 lastHitOrigin;
    float nextTryTime = 0.0f;
    std::uint8_t asleepInPlace = 0;
    std::uint8_t failures = 0;
    std::uint8_t persistent = 0;
    std::uint8_t hasReturnPoint = 0;
    Vector3 returnPoint;
    std::uint8_t attackId = 0;
    std::uint8_t attackVariant = kNoAttackVariant;
    std::uint8_t attackStep = 0;
    float attackElapsed = 0.0f;
    float attackDuration = 0.0f;
    // A boss attack's throw or strike is being shown (its marker is up), and for how long.
    std::uint8_t attackAnimating = 0;
    float attackAnimTime = 0.0f;
    BossState boss;

    float Yaw() const { return view.yaw; }
    float Pitch() const { return view.pitch; }
};

static_assert(std::is_trivially_copyable_v<Creature>, "creature records are copied as raw bytes");

// Fills a creature's movement body with the built-in creature defaults.
void InitCreatureTuning(PhysicsBody& body);

// The default record: every field as listed above, the body and pose at their defaults.
void InitCreatureDefaults(Creature& creature);

// A creature asked for by a boss attack, spawned at the start of the next step.
struct PendingSummon {
    std::uint32_t speciesIndex = 0;
    Vector3 position;
    std::int32_t level = 1;
    float spread = 0.0f;
    float healthFactor = 1.0f;
    EntityId summoner = 0;
    std::uint8_t armed = 0;
};

// One hit on a player, drained by the session each frame.
struct PlayerHitEvent {
    EntityId attacker = 0;
    float damage = 0.0f;
    std::int32_t attackerLevel = 1;
    Vector3 point;
    game::DamageKind kind = game::DamageKind::kPhysical;
    std::uint8_t projectile = 0;
    std::uint8_t sideEffect = 0;
    float sideEffectSeconds = 0.0f;
};

struct CreatureProjectile {
    Vector3 position;
    Vector3 velocity;
    float gravity = 0.0f;
    float radius = 0.0f;
    float damage = 0.0f;
    std::int32_t level = 0;
    float lifetime = 0.0f;
    float spin = 0.0f;
    EntityId owner = 0;
    std::uint16_t model = 0;
    std::uint8_t kind = 0;
};

// The record the boss scripts start a projectile from.
CreatureProjectile InitCreatureProjectile();

// A ranged attack a horde unit launched in this step.
struct HordeShot {
    EntityId attacker = 0;
    std::uint32_t speciesIndex = 0;
    float damage = 0.0f;
    std::int32_t level = 1;
    Vector3 origin;
    float yaw = 0.0f;
    float scale = 1.0f;
    Vector3 aimPoint;
};

// One populated village building, remembered after its people died.
struct VillagerHome {
    std::uint64_t key = 0;
    Vector3 centre;
    std::uint8_t wipedOut = 0;
    std::uint8_t someDead = 0;
    float age = 0.0f;  // seconds
};

// The saved form of a remembered building.
struct SpawnAreaEntry {
    std::uint64_t key = 0;
    float secondsLeft = 0.0f;
};

// What a tamed or picked-up creature carries out of the world.
struct CreatureSnapshot {
    std::uint32_t speciesIndex = 0;
    std::uint32_t variant = 0;
    std::int32_t level = 1;
    game::CombatStats stats;
    Vector3 position;
    float facing = 0.0f;
    float scale = 1.0f;
};

}  // namespace creatures
