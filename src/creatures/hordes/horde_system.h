// The horde units of a session, owned and ticked by the creature world beside its creatures:
// the rules and definitions, the unit list with its id scheme, spawning, the operations by
// group and by id that combat, bosses, rooms and arenas use, and the state of the shared path
// field and the neighbour hash the simulation keeps between steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/hordes/horde_definitions.h"
#include "creatures/hordes/horde_rules.h"
#include "creatures/hordes/horde_unit.h"
#include "rules/combat_stats.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct EncounterStart;
class IRenderDevice;
struct ModelLibrary;
struct ParticleSystem;
struct World;

namespace game {
struct CombatRules;
struct CreatureSpecies;
struct CurrentChallengeRules;
}  // namespace game

namespace creatures {

class CreatureWorld;
class HordeBlockReader;
struct PlayerHitEvent;
struct HordeShot;
struct HordeUnitSnapshot;

// Spawn flags.
inline constexpr std::int32_t kHordeSpawnAnyDepth = 1;     // do not keep units on the surface
inline constexpr std::int32_t kHordeSpawnNoClearance = 2;  // no body clearance test of the spot

inline constexpr std::uint32_t kHordeInitialSeed = 0x2468ACE1u;
inline constexpr std::uint16_t kUnreachableStep = 0xFFFF;

class HordeSystem {
public:
    HordeSystem();

    // The number of units of a horde of the definition at the level: the size curve times
    // the definition's scale, at least 1, rounded; 0 for an empty curve.
    static std::int32_t UnitLevelCurve(const std::vector<HordeCountPoint>& curve, const HordeDefinition& definition,
                                       std::int32_t level);
    // The first definition whose id equals the text byte for byte, -1 when none.
    std::int32_t FindHorde(std::string_view id) const;

    // Spawning. Returns how many units were made (possibly fewer than asked, or 0).
    std::int32_t SpawnHorde(const World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                            const game::CombatRules* rulesOfCombat, const Vector3& centre, float radius,
                            const Vector3& origin, std::int32_t definitionIndex, std::int32_t level,
                            std::int32_t count, std::int32_t groupId, std::int32_t flags);
    std::int32_t SpawnHordeAhead(const World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                                 const game::CombatRules* rulesOfCombat, const Vector3& origin,
                                 const Vector3& direction, std::int32_t definitionIndex, std::int32_t level,
                                 std::int32_t count);
    // The occupants of a dungeon room just entered: in a boss room first its boss (one creature
    // when the creature world and the boss slot are given and it can be, else one unit of its
    // "boss:" horde), then the room's horde, as many as its level gives within the room cap.
    // All units join the group and face the target point. `hordeMissing` tells whether the
    // room's horde exists; `bossId` (set to 0 first) receives a boss spawned as a creature.
    std::int32_t SpawnRoomOccupants(const World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                                    const game::CombatRules* rulesOfCombat, const EncounterStart& encounter,
                                    const Vector3& target, std::int32_t groupId, bool& hordeMissing,
                                    CreatureWorld* creatureWorld, std::int32_t* bossId);

    // By group (0 means no group).
    void MarkGroupGone(std::int32_t groupId);
    std::int32_t CountGroupAlive(std::int32_t groupId) const;
    // One list kept by the system and reused by every call: valid until the next call.
    const std::vector<HordeGroupMember>& ListGroupUnits(std::int32_t groupId);
    std::int32_t ReturnStragglers(std::int32_t groupId, const World& world, const Vector3& centre, float radius);
    std::int32_t PromoteGroupUnit(std::int32_t groupId, const std::vector<game::CreatureSpecies>& speciesTable,
                                  const game::CombatRules* rulesOfCombat, std::uint8_t rank, float scale);

    // By id: a stale, reused or positive id finds nothing.
    void MarkUnitGone(std::int32_t id);
    game::CombatStats* UnitStats(std::int32_t id);
    bool UnitCenter(std::int32_t id, Vector3& centre) const;
    std::int32_t UnitSpecies(std::int32_t id) const;
    // The reaction of a unit to a hit the combat code has already applied.
    void KillUnit(std::int32_t id, const Vector3& attacker, bool killed, ParticleSystem* particles,
                  std::uint8_t burstBlock, bool knockBack);
    // The living unit of the id, or null.
    HordeUnit* FindUnit(std::int32_t id);
    const HordeUnit* FindUnit(std::int32_t id) const;

    // Empties the units; the spawn serial keeps counting, so later ids differ.
    void Clear();

    // One simulation step (host and single play).
    void Tick(float dt, World& world, const std::vector<game::CreatureSpecies>& speciesTable,
              const game::CombatRules* rulesOfCombat, const Vector3& playerPos, std::vector<PlayerHitEvent>& playerHits,
              std::vector<HordeShot>& shots);
    // The inner steps of the tick, in the order it uses them.
    void RefreshFloor(const World& world, const Vector3& player);
    void RefreshField(const Vector3& player);
    void BuildUnitHash();
    void UpdateUnit(std::uint32_t slot, float dt, World& world, const Vector3& target,
                    std::vector<PlayerHitEvent>& playerHits, std::vector<HordeShot>& shots);
    bool FlowDirection(const HordeUnit& unit, Vector3& direction) const;
    // The units of the slot's neighbour scan (their indices in `cellBodies`), in scan order,
    // near enough for the two tests after it; the steering of one unit gathers them once for
    // all its tests.
    void GatherNeighbours(std::uint32_t slot, std::vector<std::uint32_t>& near) const;
    bool IsBlockedAhead(std::uint32_t slot, const Vector3& direction, std::span<const std::uint32_t> near) const;
    Vector3 SeparationPush(std::uint32_t slot, const Vector3& target, std::span<const std::uint32_t> near) const;
    void ResolveOverlaps(const World& world, const Vector3& player);
    void MoveUnitChecked(HordeBlockReader& blocks, HordeUnit& unit, float dx, float dz);

    // Drawing, snapshots and the joined client's follow-up of them.
    void DrawUnits(IRenderDevice* device, const ModelLibrary& library,
                   const std::vector<game::CreatureSpecies>& speciesTable, const Matrix4& viewProjection,
                   const Vector3& camera, float dt, bool shadowPass);
    void DrawUnitsSimple(IRenderDevice* device, const ModelLibrary& library,
                         const std::vector<game::CreatureSpecies>& speciesTable, const Matrix4& viewProjection,
                         const Vector3& camera);
    void CollectUnitsNear(const Vector3& point, float radius, std::int32_t most,
                          std::vector<HordeUnitSnapshot>& out) const;
    void ApplySnapshot(const HordeUnitSnapshot* records, std::size_t count,
                       const std::vector<game::CreatureSpecies>& speciesTable, const game::CombatRules* rulesOfCombat);
    // On a joined client: the units that stopped coming in the host's snapshots near the player.
    void CullFarUnits(float dt, World& world, const Vector3& playerPos, std::vector<HordeGroupMember>& gone);

    // The next draw of the system's own generator: (state >> 8) / 2^24.
    float Draw();
    // The combat rules in use: the stored ones, or the built-in defaults.
    const game::CombatRules& Rules() const;
    // The challenge in use: the session's, or factors of 1.
    const game::CurrentChallengeRules& Challenge() const;

    std::vector<Vector3> targets;  // the other players, replaced before every tick
    HordeRules rules;
    std::vector<HordeDefinition> definitions;  // the "boss:" ones included
    const game::CombatRules* combatRules = nullptr;                   // not owned
    const std::vector<game::CreatureSpecies>* species = nullptr;      // not owned
    const game::CurrentChallengeRules* challenge = nullptr;           // not owned; none: factors 1
    audio::SoundRequests* sounds = nullptr;                           // not owned; none: silent
    std::vector<std::int32_t> noLootGroups;  // slain units of these groups give no loot
    std::vector<HordeUnit> units;            // the index is the slot
    std::int32_t spawnSerial = 0;
    std::int32_t livingCount = 0;
    std::int32_t drawnCount = 0;
    std::int32_t drawFrame = 0;
    float tickMs = 0.0f;
    float drawMs = 0.0f;
    std::int32_t simpleDrawnCount = 0;
    float simpleDrawMs = 0.0f;
    std::uint32_t seed = kHordeInitialSeed;
    DifficultyProbe difficultyProbe = OpenDifficultyProbe();  // on with VELK_SONDA_DIFICULTAD

    // The path field around the player (index x + z * fieldSize).
    std::int32_t fieldSize = 0;
    std::int32_t fieldOriginX = 0;
    std::int32_t fieldOriginZ = 0;
    std::int32_t fieldOriginY = 0;
    std::vector<std::int16_t> floorHeights;
    std::vector<std::uint16_t> fieldSteps;
    std::vector<std::int32_t> fieldQueue;
    float fieldTimer = 0.0f;
    float floorTimer = 0.0f;
    std::uint8_t floorValid = 0;

    // The neighbour hash: 256 x 256 cells wrapping every 256 blocks. The living units of each
    // cell lie side by side in `cellBodies`, the highest slot first, so that a scan reads
    // each cell as one run: `cellSpans` holds a cell's first index << 16 | its unit count
    // (slots fit in 16 bits), 0 for an empty cell.
    std::vector<std::uint32_t> cellSpans;
    std::vector<std::uint32_t> usedCells;
    std::int32_t cellRadius = 1;
    // Where each unit of the hash stands now: the neighbour scans read these small records
    // instead of the whole units. Kept in step with every move of a step.
    struct HashBody {
        Vector3 position;
        float width = 0.0f;
        std::uint32_t slot = 0;
    };
    std::vector<HashBody> cellBodies;
    std::vector<std::int32_t> bodyOfSlot;  // index in cellBodies, -1 for a slot not living at the build
    void SyncHashBody(std::uint32_t slot);
    std::vector<std::uint32_t> nearBodies;  // GatherNeighbours' list for the unit being steered

private:
    void LoseLivingUnit();
    std::vector<HordeGroupMember> groupList_;
};

// The hash cell of a point: ((floor(z) & 0xFF) << 8) | (floor(x) & 0xFF).
std::uint32_t HordeCellOf(float x, float z);

// The voices of a unit: the attack voice of a melee blow, and the hurt or death voice.
void PickCreatureAttackVoice(audio::SoundRequests* sounds, std::int32_t speciesIndex, const HordeUnit& unit,
                             const std::vector<game::CreatureSpecies>& speciesTable);
void PickCreatureVoice(audio::SoundRequests* sounds, std::int32_t speciesIndex, const HordeUnit& unit,
                       const std::vector<game::CreatureSpecies>& speciesTable, bool killed);

}  // namespace creatures
