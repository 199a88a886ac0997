// Every living thing of one session apart from the players: the creature records and what
// travels with them. The session owns one for the whole session, on the main thread only.
// The hit code reaches it through the rules layer's interface; the rest of the game asks it
// by id and never keeps a pointer to a record, because records move when the list is cut.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/world/boss_effect_records.h"
#include "creatures/world/boss_port.h"
#include "creatures/drawing/body_pieces.h"
#include "creatures/drawing/effect_blocks.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/world/creature_record.h"
#include "creatures/world/habitat_sample.h"
#include "creatures/world/reserve_counters.h"
#include "creatures/world/world_change_requests.h"
#include "models/definitions/creature_species.h"
#include "models/draw/bone_matrices.h"
#include "rules/combat_rules.h"
#include "rules/hit_targets.h"
#include "rules/difficulty.h"
#include "world/settlement_buildings.h"

struct ParticleSystem;
struct World;
namespace audio {
struct SoundRequests;
}  // namespace audio

namespace creatures {

enum HabitatReject : std::uint8_t {
    kRejectNearPlayer,
    kRejectNotLoaded,
    kRejectVillage,
    kRejectBiome,
    kRejectNoGround,
};

using SpeciesList = std::vector<game::CreatureSpecies>;

// One creature of the push pass, with the push summed over all its contacts.
struct PushBody {
    std::uint32_t index = 0;  // into `creatures`
    Vector3 position;
    float radius = 0.0f;
    float height = 0.0f;
    float mass = 0.0f;
    std::uint8_t pinned = 0;  // stunned: never moved
    Vector3 push;             // blocks
};

// A blow on the ground at a point that breaks blocks around it (the boss effects read it).
struct GroundImpact {
    Vector3 point;
    float radius = 0.0f;
    std::int32_t attacker = 0;
};

// What the physics did since the last probe line.
struct PhysicsCounters {
    std::uint32_t pushPasses = 0;
    std::uint32_t pushPairs = 0;
    std::uint32_t playerContacts = 0;
    std::uint32_t cutLeaps = 0;
    std::uint32_t blindLeaps = 0;
    std::uint32_t magmaRefusals = 0;
    std::uint32_t burnTicks = 0;
    float probeElapsed = 0.0f;
};

// One species of the review line-up: its chosen group, how many records carry that group
// number (living or not), the column it takes and where the column stands.
struct LineUpEntry {
    std::uint32_t species = 0;
    std::int32_t group = 0;
    std::int32_t members = 0;
    float width = 0.0f;        // across the row, blocks
    float depth = 0.0f;        // along the view, blocks
    float rowDistance = 0.0f;  // from the point to the row's front
    float lateral = 0.0f;      // of the column's middle, from the row's middle
};

// The line-up's columns, narrowest first, laid out in rows at most 16 blocks wide.
std::vector<LineUpEntry> PlanSpeciesLineUp(const std::vector<Creature>& creatures, const SpeciesList& speciesList);

class CreatureWorld final : public game::HitTargets {
public:
    CreatureWorld() = default;

    // Gives a new record its identity and its stats at the species' level, rank 0.
    void InitCreature(Creature& creature, const game::CreatureSpecies& species);

    // The next draw of the world's generator: its low 24 bits over 16777215, in [0, 1].
    float RandomUnit();
    // a + (b - a) × the next unit draw.
    float RandomRange(float a, float b);

    // The species of a record, or null when its index is outside the table (or no table is set).
    const game::CreatureSpecies* SpeciesOf(const Creature& creature) const;
    // The record's kind, as ClassifyCreatureKind reads it from its species: from the table
    // the tick keeps for its species list, classified afresh for a species outside it.
    CreatureKind KindOf(const Creature& creature, const game::CreatureSpecies& speciesRecord) const;
    // Classifies every species of the list once, when the tick is handed a list other than the
    // one classified: a session's definitions stay as loaded, and the kind is read every step.
    void ClassifySpeciesKinds(const SpeciesList& speciesList);
    const game::CombatRules& Rules() const;
    const game::CurrentChallengeRules& Challenge() const;

    // Queries by id: the first living record with the id.
    Creature* FindCreatureById(EntityId id);
    const Creature* FindCreatureById(EntityId id) const;
    game::CombatStats* GetCombatStats(EntityId id) override;
    bool GetEntityCentre(EntityId id, Vector3& centre) const override;
    std::int32_t GetSpeciesIndex(EntityId id) const override;
    bool IsOneOff(EntityId id) const override;
    bool GivesNoReward(EntityId id) const override;
    // The hit rules' boss questions go to the boss engine; the reaction to the creature code.
    bool BossDodgeFrontalHit(EntityId id, const Vector3& point) override;
    float BossHitMultiplier(EntityId id, const Vector3& point) override;
    void ReactToHit(EntityId id, const Vector3& point, float damage, bool killed, bool direct) override;
    // The settlement of a citizen or guard; 0 for any other creature.
    std::uint64_t GetCreatureCity(EntityId id) const;
    // Whether a stall's customer is still on its way or waiting, and whether it got there.
    bool IsOnErrand(EntityId id) const;
    bool HasReachedErrand(EntityId id) const;
    // Where the living creature last stood on the ground (or moved freely), when known: where a
    // saved foe is kept.
    bool GetPersistPosition(EntityId id, Vector3& point) const;
    // The killed (not despawned) record with the id, raised half a block.
    bool FindCorpse(EntityId id, Vector3& point) const;
    // True when the first record with the id left the world with health above 0.
    bool LeftAlive(EntityId id) const;
    bool CanTakeCreature(EntityId id) const;

    // Spatial queries over awake living creatures with a valid species.
    bool RayPickEntity(const Vector3& origin, const Vector3& direction, float maxLength, EntityId& id,
                       float& distance) const override;
    void CollectEntitiesInRadius(const Vector3& point, float radius, std::vector<EntityId>& ids) const override;

    // Commands by id.
    // The creature's kill gives neither experience nor loot (a restarted dungeon room's boss).
    void MarkCreatureNoReward(EntityId id);
    // Gives a living creature a rank (escorts of uniques and incursion bosses take theirs here).
    void SetRank(EntityId id, std::uint8_t rank);
    // The creature goes for the point for the seconds.
    void AlertCreature(EntityId id, const Vector3& point, float seconds);
    void RallyGroup(std::int32_t groupId, const Vector3& point, bool fleeOnly);
    // The settlement's townsfolk (not its guards) run from the point for 5 s: a crime there.
    void ScatterResidents(std::uint64_t cityKey, const Vector3& point);
    // On, the settlement's guards hunt the local player; off, they stop.
    void SetCityAlarm(std::uint64_t cityKey, bool on);
    // Sends the nearest villager out of doors within the radius to a stall at the point
    // (between 6:00 and 20:00); its id, 0 when nobody comes.
    EntityId CallStallCustomer(const Vector3& point, float radius);
    // Sends every member of the groups of the settlement's living, awake guards after the
    // point, as a rallied group chases (a guard cooling down after an alarm stays put).
    void SendGuardsTo(std::uint64_t cityKey, const Vector3& point);
    void TurnCreatureTowards(EntityId id, const Vector3& point);
    bool TakeCreatureSnapshot(EntityId id, CreatureSnapshot& out);
    void KnockBack(EntityId id, const Vector3& from, float strength) override;
    // Pushes every awake creature and living horde unit within the radius (bosses and uniques
    // stay) outward, round the centre and up, more the nearer it is; speeds in blocks per second.
    void ApplyRadialImpulse(const Vector3& centre, float radius, float outward, float swirl, float up) override;
    // Stands one group of every species that has creatures in rows before the point, facing
    // it; a dead member is brought back with a new id. A review aid of the developer keys.
    void LineUpSpecies(const SpeciesList& speciesList, const World& world, const Vector3& at, float yaw);
    // A joined client's horde units from the host's records, with the world's combat rules
    // (the built-in ones when none are set).
    void AddHordeUnitsFromSnapshot(const HordeUnitSnapshot* records, std::size_t count, const SpeciesList& speciesList);
    // A persistent creature is kept when the players walk away: uniques, incursion bosses and their escorts.
    void SetPersistent(EntityId id, bool value);
    // Records the box (minimum x, y, z, maximum x, y, z) and brings a creature far above or
    // below it back near the anchor; false when there is no living record.
    bool ConfineCreature(const World& world, EntityId id, const std::array<std::int32_t, 6>& box,
                         const Vector3& anchor, bool set, Vector3& position, bool& moved);
    // True when an awake citizen or guard of the settlement sees the point within the range.
    bool CityGuardSees(std::uint64_t cityKey, const Vector3& point, float range, const World& world) const;
    // Marks the record for breaking into pieces and throws three bursts of its colour.
    void EmitDeathBurst(Creature& creature);

    // Spawn spots: a spot for the species between the two radii around the centre, in at
    // most 16 tries (false leaves the spot as it was), and the placing of a filled record.
    bool FindHabitatSpot(const World& world, const game::CreatureSpecies& species, const Vector3& centre,
                         float minRadius, float maxRadius, Vector3& spot);
    void PlaceCreature(Creature& creature, const game::CreatureSpecies& species, const World& world,
                       const Vector3& point);
    // Lava on a ground creature: one burn tick every 0.5 s in magma and for 3 s after it.
    // True when the burn killed the creature.
    bool BurnInLava(Creature& creature, const game::CreatureSpecies& species, const World& world, float dt);
    // Separates overlapping ground creatures that ran their AI this step and works out how
    // hard they push the local player (`playerPush`); remote players push but are not pushed.
    void PushApart(const World& world, const Vector3& localPlayer, float dt);
    // The leap of a chasing ground boss that has lost 40 % of its health, and its rage tiers.
    // True while the leap holds the creature (its AI is then skipped).
    bool UpdateBossLeap(Creature& creature, const game::CreatureSpecies& species, const World& world, float dt,
                        const Vector3& target);
    // Counts one leap cut short or refused for lack of sight, logged under the physics probe.
    void LogLeapProbe(const Creature& creature, const game::CreatureSpecies& species, const Vector3& point,
                      bool noSight);
    // The once-a-second summary of the physics counters under the physics probe; then they restart.
    void LogPhysicsProbe(float dt);
    // On a joined client only the push of the shown ground creatures on the local player.
    void PushPlayerAsGuest(const Vector3& localPlayer);

    // The step of every living thing by one fixed physics step (the session calls it at 1/60 s).
    // The world is not const: sampling block light fills the world's emitter cache.
    void Tick(float dt, World& world, const SpeciesList& speciesList, const Vector3& localPlayer, float hourOfDay);
    // The smallest horizontal squared distance from the point to the host and to every remote player.
    float NearestPlayerDistanceSq(const Vector3& point, const Vector3& hostPos) const;

    // Spawning: the new creature's id, or 0 when nothing was spawned (always 0 on a joined client).
    EntityId SpawnCreature(const SpeciesList& speciesList, const World& world, std::uint32_t speciesIndex,
                           const Vector3& at, float yaw, std::int32_t level, float scale, bool ordinary);
    EntityId SpawnCreatureOfSpecies(const SpeciesList& speciesList, std::uint32_t speciesIndex, const Vector3& at,
                                    float yaw, std::int32_t level);
    // Rolls the level and rank of a record whose position is set.
    void RollLevelAndRank(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world);

    // Projectiles and summons. `aim` null aims at the local player.
    bool FireProjectile(const game::CreatureSpecies& shooter, EntityId owner, float damage, std::int32_t level,
                        const Vector3& from, float yaw, const Vector3* aim);
    void CreatureShoot(Creature& creature, const game::CreatureSpecies& speciesRecord);
    void UpdateProjectiles(float dt, const World& world);
    void SpawnPendingSummons(const World& world, const SpeciesList& speciesList);

    // The AI steps of the ground, air and water creatures, and the destinations of the free movers.
    void UpdateGroundCreature(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world,
                              float dt);
    void UpdateFlyingCreature(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world,
                              float dt);
    void UpdateSwimmingCreature(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world,
                                float dt);
    void PickFlightTarget(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world);
    void PickSwimTarget(Creature& creature, const game::CreatureSpecies& speciesRecord, const World& world);

    // The flying pieces of slain creatures: moved and aged by the tick.
    void UpdateBodyPieces(const World& world, float dt);
    // Breaks a creature's current pose into body pieces flying away from its last hit; the
    // main drawing pass calls it once per death, leaving the creature's own pose untouched.
    void ShatterCreature(const Creature& creature, const game::CreatureSpecies& speciesRecord,
                         const ModelLibrary& library);

    // The remembered village buildings as saved with the world, and back.
    void ListRecentSpawnAreas(std::vector<SpawnAreaEntry>& out) const;
    void RestoreSpawnAreas(const std::vector<SpawnAreaEntry>& list);

    std::vector<PendingSummon> pendingSummons;
    float trackTimer = 0.0f;
    std::vector<Creature> creatures;  // living and dead, in spawn order
    HordeSystem hordes;
    // The session's boss engine (not owned); none: no boss AI, effect, block breaking or reaction runs.
    BossPort* bossPort = nullptr;
    BossEffectLists bossEffects;
    // The boxes the drawing shows boss attacks with, and their meshes.
    EffectBlockLists effectBlocks;
    std::vector<CreatureProjectile> projectiles;
    std::vector<VillagerHome> villagerHomes;
    std::vector<StructurePlacement> villageSites;  // scratch: the buildings near the players this pass
    float villagerTimer = 0.0f;
    std::int32_t nextGroupId = 0;
    float hour = 12.0f;
    float sessionClock = 0.0f;  // the session's colossal clock (seconds), copied in every step
    const game::CombatRules* combatRules = nullptr;               // not owned; none: built-in rules
    const game::CurrentChallengeRules* challenge = nullptr;       // not owned; none: factors 1
    const SpeciesList* species = nullptr;                         // not owned
    ParticleSystem* particles = nullptr;                          // not owned; none: no bursts
    audio::SoundRequests* sounds = nullptr;                       // not owned; none: silent
    std::vector<std::uint8_t> speciesBurstBlock;
    std::vector<CreatureKind> speciesKinds;  // by species index, for `kindsClassified`
    const SpeciesList* kindsClassified = nullptr;
    std::vector<PlayerHitEvent> playerHits;
    std::vector<HordeShot> hordeShots;
    Vector3 playerPos;
    EntityId nextId = 1;
    Vector3 playerPosAfter;
    std::uint32_t seed = kInitialSeed;
    std::uint8_t joinedClient = 0;
    std::uint8_t noLocalPlayer = 0;  // the dedicated server: `playerPos` is its parked body, no player
    std::vector<Vector3> remotePlayers;
    float youngChance = 0.0f;
    float leashFactor = 1.0f;
    std::int32_t aiCount = 0;
    std::int32_t frozenCount = 0;
    float drawDistanceFactor = 1.0f;
    std::int32_t villagerNearCount = 0;
    std::int32_t villagerFrozenCount = 0;
    std::vector<std::uint64_t> alarmedCities;
    std::uint32_t guardLogCount = 0;
    float playerSpeed = 0.0f;
    float trackElapsed = 0.0f;
    std::int32_t zoneLevel = 0;
    std::vector<std::uint32_t> aiRan;
    Vector3 playerPush;  // blocks/s, horizontal length at most 3
    std::vector<PushBody> pushBodies;  // scratch of the push pass, kept between steps
    std::vector<Vector3> chaserPositions;  // scratch of the villagers' fear, kept between steps
    PhysicsCounters physics;
    std::vector<GroundImpact> groundImpacts;
    WorldChangeRequests changeRequests;  // what the tick asked of the world, for the session
    Vector3 lookDir;
    // Tries the spot search rejected, by reason (the HabitatReject order); the reserve
    // probe prints them and sets them back to 0.
    std::array<std::uint32_t, 5> habitatRejects{};
    // The spot search's village sites, kept so that a search allocates only to grow it.
    std::vector<StructurePlacement> siteScratch;
    // Spawning: the difficulty probe (on with VELK_SONDA_DIFICULTAD) and the spawns it has counted.
    DifficultyProbe difficultyProbe = OpenDifficultyProbe();

    // Drawing: the pieces of slain creatures (oldest first), the parts list the shatter fills,
    // and the pose test probe's clock, which the session sets every frame while it is on.
    std::vector<BodyPiece> bodyPieces;
    std::vector<PartPlacement> posedParts;
    float poseTestClock = 0.0f;

    // The populated world: every player's reserve of sleeping groups, the fauna wildcards,
    // the habitat samples and the guests' tracks. Host only.
    // Empties the world for a new session and, on the host, fills the host's reserve.
    void ResetPopulation(const SpeciesList& speciesList, const World& world, const Vector3& start);
    // Appends one player's reserve around the centre, then its 64 fauna placeholders.
    void FillReserve(const SpeciesList& speciesList, const World& world, const Vector3& centre,
                     std::uint8_t ownerSlot);
    // The wildcard species and the possible reserve creatures of every biome cell.
    void BuildFaunaTable(const SpeciesList& speciesList);
    // Samples around the track's position into its sample, leaving `localSample` as it was.
    void SampleHabitatFor(PlayerTrack& track, const World& world);
    PlayerTrack* FindTrack(std::uint8_t slot);
    const PlayerTrack* FindTrack(std::uint8_t slot) const;
    bool HasHabitatNear(const game::CreatureSpecies& speciesRecord, std::uint8_t ownerSlot, bool underground) const;
    // Groups placed per refresh by the owner's speed (2..6), and the wait of a fallen group.
    std::uint32_t GroupsPerProbe(std::uint8_t ownerSlot) const;
    float FallenGroupWait(std::uint8_t ownerSlot) const;
    bool PlaceGroupInCave(std::int32_t groupId, const SpeciesList& speciesList,
                          const game::CreatureSpecies& speciesRecord, const World& world, const Vector3& at);
    void CountReserveAttempt(std::int32_t groupId, std::uint32_t speciesIndex, bool success);
    // Makes every fallen group of the host's reserve due now (a menhir rest); records changed.
    std::uint32_t ReviveFallen();
    void SpawnFauna(const SpeciesList& speciesList, const World& world, const Vector3& hostPos, bool refreshed,
                    bool underground, float dt);
    // The fauna of one owner's refresh, and the fauna probe line.
    void SpawnFaunaFor(const SpeciesList& speciesList, const World& world, std::uint8_t owner, const Vector3& at,
                       const HabitatSample& sample);
    void LogFaunaProbe(const SpeciesList& speciesList) const;
    void RefillReserve(const SpeciesList& speciesList, const World& world, const Vector3& hostPos, bool underground,
                       float dt);
    void BringReserveNear(const SpeciesList& speciesList, const World& world, const Vector3& hostPos,
                          bool underground, float dt);
    void ReportReserve(const SpeciesList& speciesList, const Vector3& hostPos, bool underground, float dt);
    // Records the centre of the local sample; the biome columns come with the populated world.
    void SampleHabitat(const World& world, const Vector3& centre);
    bool PlaceGroupForOwner(std::int32_t groupId, std::uint8_t ownerSlot, const SpeciesList& speciesList,
                            const World& world, const Vector3& hostPos);
    bool PlaceGroupNearPlayer(std::int32_t groupId, const SpeciesList& speciesList, const World& world,
                              const Vector3& at);
    // The reserve's say over one living record in the creature pass: sleeping by the hour, the
    // cave pull, and with the old reserve the placing of sleeping groups. `pulls` is the count of
    // placements of this pass.
    void DecideReserve(std::uint32_t index, const game::CreatureSpecies& speciesRecord, const World& world,
                       bool refreshed, bool underground, std::uint32_t& pulls);
    // With the old reserve only: a fallen group comes back from its dead leader's record.
    void RespawnFallenGroup(std::uint32_t index, const game::CreatureSpecies& speciesRecord, const World& world,
                            bool underground, std::uint32_t& pulls);
    // Where the owner of a reserve group stands: the local player, or a guest's valid track.
    Vector3 OwnerPosition(std::uint8_t ownerSlot, const Vector3& hostPos) const;
    // The villages' people, every host step: the homes age, and every 1.5 s the pass empties
    // the buildings everyone has left and fills those within reach of a player.
    void SpawnVillagers(const World& world, const SpeciesList& speciesList, const Vector3& hostPos, float dt);
    // The pass's first half: notes the deaths of every home's people, drops the homes every
    // player is more than 120 blocks from (unless a death is remembered) and clears the dead.
    void KeepVillagerHomes(const Vector3& hostPos);
    // The pass's second half: every building of `villageSites` without a home gets one and
    // its people.
    void PeopleVillageSites(const World& world, const SpeciesList& speciesList);
    void SpawnWellGuide(const StructurePlacement& building, const SpeciesList& speciesList, const World& world);
    void SpawnBuildingVillagers(const StructurePlacement& building, const SpeciesList& speciesList,
                                const World& world);
    // An element of the list by one draw (the draw is made also for an empty list: -1).
    std::int64_t PickFrom(const std::vector<std::uint32_t>& list);
    void TrackRemotePlayers(const std::vector<GuestPosition>& guests, const SpeciesList& speciesList,
                            const World& world, const Vector3& hostPos, float dt);

    // The tick's own bookkeeping.
    HabitatSample localSample;
    std::vector<PlayerTrack> remoteTracks;
    std::vector<std::uint32_t> faunaSpecies;  // species that may be wildcards, in species order
    std::vector<std::uint16_t> faunaTable;    // possible reserve creatures per biome cell
    float faunaProbeClock = 0.0f;
    float reserveClock = 0.0f;
    std::uint64_t refillCursor = 0;
    std::array<float, 256> refillTokens{};  // placements each owner slot may still make
    Vector3 refillAnchor;
    float bringNearTimer = 0.0f;
    std::uint64_t bringNearCursor = 0;
    ReserveCounters report;
    // The terrain generator's cave stratum (0..6) of a cell, -1 for none; empty: no cave
    // counts as any stratum, so cave groups are not placed. The session wires the generator.
    std::function<std::int32_t(std::int32_t x, std::int32_t y, std::int32_t z)> caveStratumAt;
    std::vector<FaunaCellEntry> faunaCells;  // scratch of the fauna spawner
    std::vector<std::uint8_t> heldTrackSlots;  // scratch: guests left out of this step's tracking
    // Groups of the host's reserve the tick's leash placed again: successes, failures.
    std::array<std::uint32_t, 2> ownerCounts{};
    std::vector<HordeGroupMember> culledUnits;  // scratch of the joined client's horde cull

    static constexpr std::uint32_t kInitialSeed = 0x2545F491u;

private:
    const Creature* FindLiving(EntityId id) const;
};

}  // namespace creatures
