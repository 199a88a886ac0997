// One creature definition as read from a file of mobs, factions or villagers, and the
// drawing record of every race and race form. A plain value: built on the stack, filled
// by the parser, copied into its list and never changed after loading.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/effect_list.h"
#include "core/vector_math.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/tame_section.h"
#include "models/definitions/unique_section.h"
#include "rules/hit_targets.h"
#include "rules/stats_loot.h"

struct ModelLibrary;
struct VoxelModel;

namespace game {

inline constexpr std::uint16_t kNoModelId = 0xFFFF;
inline constexpr std::size_t kMaxCreatureParts = 32;
inline constexpr std::size_t kBoneCount = 14;        // BoneId 0..13
inline constexpr std::size_t kExtraSlotCount = 28;   // ExtraSlot 0..27
inline constexpr std::size_t kMaxColourVariants = 15;

enum class BoneId : std::uint8_t {
    kBody,
    kHead,
    kHandR,
    kHandL,
    kFootR,
    kFootL,
    kFootBackR,
    kFootBackL,
    kTail,
    kWingR,
    kWingL,
    kFootMidR,
    kFootMidL,
    kExtra,  // no bone: extra parts and saddles
};

// Named extra parts: segment_1..8 are 0..7, leg_r_0..8 are 8..16, leg_l_0..8 are 17..25,
// antenna_r 26, antenna_l 27.
using ExtraSlot = std::uint8_t;
inline constexpr ExtraSlot kAntennaRSlot = 26;
inline constexpr ExtraSlot kAntennaLSlot = 27;

enum class BodyStyle : std::uint8_t { kBiped, kQuadruped, kHopper, kFlyer, kInsect, kSwim };
enum class MovementType : std::uint8_t { kGround, kAir, kWater };
enum class Temper : std::uint8_t { kPassive, kDefensive, kHostile };
enum class WanderBehavior : std::uint8_t { kWander, kFlowers, kTrail, kHover };

// Codes of the creature attack effects on a player who is hit.
enum class OnHitAbility : std::uint8_t { kNone = 0, kSteal = 2, kBlind = 3, kInvert = 4 };
enum class FactionRole : std::uint8_t {
    kNone,
    kWarrior,
    kShieldbearer,
    kShooter,
    kCaster,
    kLeader,
    kVillager,
};
enum class FactionPose : std::uint8_t {
    kNone = 0,
    kGun = 1,
    kBlock = 3,
    kStaff = 4,
    kSlash = 5,
    kHeavy = 6,
    kThrust = 7,
    kBow = 8,
};
enum class RangedKind : std::uint8_t {
    kNone,
    kArrow,
    kDart,
    kBoulder,
    kNature,
    kShadow,
    kLightning,
    kFire,
    kIce,
};

// 0 none, 1 sword .. 16 shield.
enum class WeaponStyle : std::uint8_t {
    kNone,
    kSword,
    kAxe,
    kDagger,
    kHeavy,
    kThrust,
    kScythe,
    kBow,
    kStaff,
    kWand,
    kTome,
    kHitscan,
    kRocket,
    kTwin,
    kWhip,
    kPick,
    kShield,
};

// The dedicated animation set of a dungeon boss: 0 none, 1 torvald .. 30 demiurgo.
using BossAnimation = std::uint8_t;
inline constexpr std::size_t kBossAnimationCount = 30;
// Names of the boss animations 1..30, index 0 is animation 1.
extern const std::array<std::string_view, kBossAnimationCount> kBossAnimationNames;

// The body proportions that fit dances and emotes to a biped, in model voxels.
struct RigProportions {
    float size = 1.0f;
    float up = 15.5f;
    float face = 8.5f;
    float chin = 5.0f;
    float out = 1.5f;
    float arm = 6.0f;
    float headHalf = 5.0f;
    float front = 4.5f;
    float headFront = 6.3f;
    float back = -5.5f;
    float sit = -2.2f;
    float chest = 1.7f;
    float footFront = 3.0f;
    float footBack = 2.0f;
    float footUp = 3.0f;
    float handX = 6.0f;
    float handY = 2.5f;
    float handZ = 0.5f;
    float bodyY = 2.5f;
    float handHalf = 1.5f;
};

// Where one part sits: its attachment point, its pivot and its model's size, in voxels.
struct PartBox {
    Vector3 at;
    Vector3 pivot;
    Vector3 size;
};

// One voxel model part of a creature.
struct ModelPart {
    BoneId bone = BoneId::kExtra;
    std::int32_t parent = -1;  // index in parts, always below the part's own
    std::uint16_t model = kNoModelId;
    bool mirror = false;
    bool saddle = false;
    Vector3 pivot;     // rotation centre inside the model
    Vector3 at;        // where the pivot sits in the creature's frame
    Vector3 offset;    // at minus the parent's at: the joint offset when posing
    Vector3 rotation;  // rest rotation in radians
    std::uint8_t helmetMode = 0;  // 0 normal, 1 hidden, 2 moved
    std::uint8_t chestMode = 0;
    std::uint8_t legsMode = 0;
    Vector3 helmetOffset;
    Vector3 chestOffset;
    Vector3 legsOffset;
    std::uint8_t decoRule = 0;  // 0 none, 1 hide, 2 show, 3 shield, 4 keep
    WeaponStyle decoType = WeaponStyle::kNone;
    std::uint8_t ride = 0;  // 0 none, 1 hide, 2 fold, 3 lift
    float rideLift = 0.0f;  // -8..12
    std::uint8_t back = 0;   // 0 none, 1 wings, 2 cape
    std::uint8_t dance = 0;  // 0 none, 1 low, 2 back
    bool bird = false;
    std::uint8_t extraSlot = 0;  // ExtraSlot + 1; 0 none
};

// A model held in a faction member's hand.
struct HandHold {
    std::uint16_t model = kNoModelId;
    Vector3 grip;  // voxels, -64..64
};

// One choosable appearance option: which palette indices it recolours and its choices.
struct AppearanceOption {
    std::string id;
    std::string name;
    std::vector<std::uint8_t> indices;  // 1..255
    std::vector<std::string> choiceNames;
    std::vector<std::uint32_t> choiceColours;  // bytes R, G, B, 255
};

// A race part that hides or folds under a low ceiling.
struct RoofPiece {
    std::uint16_t model = kNoModelId;
    std::uint8_t mode = 0;  // 1 hidden, 2 folded
    float down = 0.0f;      // 0..16
};

struct CreatureSpecies {
    std::string id;
    std::string name;
    // Race fields: only the reader of race forms sets them.
    bool female = false;
    std::uint8_t evolutionBranch = 0xFF;
    std::uint8_t evolutionStage = 0xFF;
    std::array<Vector3, 4> armorFitScale{Vector3{1.0f, 1.0f, 1.0f}, Vector3{1.0f, 1.0f, 1.0f},
                                         Vector3{1.0f, 1.0f, 1.0f}, Vector3{1.0f, 1.0f, 1.0f}};  // helmet, chest, legs, boots
    std::array<Vector3, 4> armorFitOffset{};
    float weaponScale = 1.0f;
    Vector3 weaponGripAt;
    std::uint16_t weaponModel = kNoModelId;
    Vector3 weaponPivot;
    std::uint32_t handStyles = 0;  // bit n: WeaponStyle n
    std::uint8_t mountSize = 0;    // 0 normal, 1 grande, 2 enorme
    float mountScale = 1.0f;
    std::uint16_t robeCutModel = kNoModelId;
    bool hasWings = false;
    std::array<float, 2> wingsMount{1.6f, 4.2f};
    float wingsBack = 0.0f;
    float wingsArmorBack = 0.0f;
    float wingsBackDepth = 0.0f;
    float wingScale = 1.0f;
    float toolScale = 1.0f;
    Vector3 toolGripAt;
    std::uint16_t toolModel = kNoModelId;
    Vector3 toolPivot;
    std::uint16_t firstPersonHandModel = kNoModelId;
    float firstPersonHandScale = 0.0f;
    float firstPersonItemScale = 0.0f;
    std::uint16_t danceGripModel = kNoModelId;
    std::string skinFolder;
    bool skinFemale = false;
    float petOwnerHalf = 0.0f;
    std::uint16_t sleepHeadModel = kNoModelId;
    std::uint16_t deathHeadModel = kNoModelId;
    std::vector<std::uint16_t> sleepHidden;
    float roofLimit = 0.0f;
    std::vector<RoofPiece> roofPieces;
    Vector3 danceGripPivot;
    std::uint8_t vehicleSeats = 1;
    float vehicleWidth = 0.0f;
    float vehicleSitHeight = 0.0f;
    float vehicleStandHeight = 0.0f;
    // Every creature.
    std::string description;
    BodyStyle style = BodyStyle::kBiped;
    float voxelSize = 0.1f;  // metres per voxel
    std::vector<ModelPart> parts;
    std::array<std::int32_t, kBoneCount> boneIndex{};       // part index per bone, -1 none
    std::array<std::int32_t, kExtraSlotCount> extraIndex{};  // part index + 1 per slot, 0 none
    std::int32_t crawlSegments = 0;
    float crawlSpacing = 0.0f;
    Vector3 crawlFirst;
    Vector3 crawlCentre;
    RigProportions rig;
    float speed = 3.0f;
    float width = 0.8f;
    float height = 0.9f;
    float boundsWidth = 0.0f;
    float boundsHeight = 0.0f;
    MovementType movementType = MovementType::kGround;
    WanderBehavior behavior = WanderBehavior::kWander;
    Temper temper = Temper::kPassive;
    bool swimmer = false;
    float floatDepth = 0.7f;
    float depthMin = 1.0f;
    float depthMax = 8.0f;
    float flyHeightMin = 0.8f;
    float flyHeightMax = 2.5f;
    std::int32_t spawnCount = 2;
    std::int32_t spawnGroup = 1;
    float spawnHoursFrom = 0.0f;
    float spawnHoursTo = 24.0f;  // below the first when the span wraps midnight
    std::uint64_t spawnBiomes = ~std::uint64_t{0};
    bool farFromStart = false;
    std::uint8_t spawnCaves = 0;  // bit n: cave stratum n
    float temperatureMin = -1.0f;
    float temperatureMax = 1.0f;
    float humidityMin = -1.0f;
    float humidityMax = 1.0f;
    float drawDistance = 64.0f;
    float flapRate = 8.0f;
    float flapAngle = 1.0f;
    std::uint32_t haloColour = 0;  // 0xRRGGBB, 0 no halo
    float haloSize = 0.0f;
    float haloPulse = 0.5f;
    bool leap = true;
    bool demolish = true;
    std::vector<std::string> minions;  // at most 4 species ids
    std::uint8_t gait = 0;              // 0 trot, 1 amble, 2 bound, 3 trot_bound
    bool idle = false;
    std::int32_t furyVariant = -1;      // index into modelSets, -1 none
    std::int32_t attackVariant = -1;
    bool furyPiece = false;
    std::uint8_t trail = 0;  // 1 frost
    bool wolfIdle = false;
    Vector3 mouth{0.0f, 2.0f, 8.0f};
    std::uint8_t flight = 0;  // 1 roc, 2 dragon
    std::uint8_t crawl = 0;   // 1 centipede
    std::uint8_t giant = 0;   // 1 jotunn
    std::int32_t heartVariant = -1;
    Vector3 heart;
    BossAnimation dungeon = 0;
    bool npcGuide = false;
    bool npcUnique = false;
    bool npcInvulnerable = false;
    OnHitAbility onHit = OnHitAbility::kNone;
    float onHitSeconds = 3.0f;
    float onHitChance = 0.3f;
    std::string factionId;
    FactionRole factionRole = FactionRole::kNone;
    FactionPose factionPose = FactionPose::kNone;
    HandHold rightHand;
    HandHold leftHand;
    RangedKind rangedKind = RangedKind::kNone;
    float rangedRange = 0.0f;
    std::uint16_t rangedModel = kNoModelId;
    BaseStats stats{30.0f, 0.0f, 5.0f, 0.0f, 1};
    LootList loot;
    std::vector<std::string> tags;
    EffectList effects;
    BossDefinition boss;
    TameDefinition tame;
    UniqueSpec unique;
    std::vector<AppearanceOption> appearance;
    // Entry 0: every part's model in part order; entry k: recoloured by colour variant k.
    std::vector<std::vector<std::uint16_t>> modelSets;
    bool variantsOnly = false;

    // The part on the bone, or null; the extra bone always yields null.
    const ModelPart* FindPart(BoneId bone) const;
};

// Sets every field to its default (boneIndex all -1). Every parse starts from here.
void InitCreatureSpecies(CreatureSpecies& species);

// The index of the first record with exactly this id, -1 when none.
std::int32_t FindCreatureSpecies(const std::vector<CreatureSpecies>& list, std::string_view id);

// The record at the index, or null when the index is past the end.
const CreatureSpecies* GetCreatureSpecies(const std::vector<CreatureSpecies>& list, std::uint32_t index);

// Slot of leg n (0..8): n + 8 on the right, n + 17 on the left.
constexpr ExtraSlot LegExtraSlot(std::uint32_t leg, bool left)
{
    return static_cast<ExtraSlot>(left ? leg + 17 : leg + 8);
}

// Slot of crawl segment n (1..8).
constexpr ExtraSlot SegmentExtraSlot(std::uint32_t segment)
{
    return static_cast<ExtraSlot>(segment - 1);
}

// Fills the box of the part on the bone; false, the box untouched, when there is no such
// part or its model is not in the library.
bool GetPartBox(const CreatureSpecies& species, const ModelLibrary& library, BoneId bone, PartBox& box);

// Half the model's integer size: a part's default pivot.
Vector3 ModelHalfSize(const VoxelModel& model);

// The rig of a biped from its body, head, right hand and right foot boxes; a limit of
// 1e9 lets the body's own box decide.
RigProportions ComputeRigProportions(const PartBox& body, const PartBox& head, const PartBox& hand,
                                     const PartBox& foot, float bottomLimit, float backLimit);

// Replaces the table with the hit view of every record, in list order.
void FillHitSpeciesTable(const std::vector<CreatureSpecies>& list, SpeciesTable& table);

}  // namespace game
