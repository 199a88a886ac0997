// The wild species of the game's own mobs/ folder against the 40 biomes the generator makes:
// ground, air and water life in every biome, the seven cave strata, a mix of tempers,
// hostiles that grow stronger ring by ring away from the start, night hunters and groups,
// the parts the roc, jotunn and centipede animators move, and ids that give the creature
// kinds (and so the sounds) they are meant to.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/biome_names.h"
#include "creatures/ai/creature_kinds.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"
#include "worldgen/biomes.h"

namespace creatures {
namespace {

using game::BoneId;
using game::CreatureSpecies;
using game::MovementType;
using game::Temper;

std::string DataPath(std::string_view rel)
{
    return (testing_support::SourceFolder() / "mods" / std::string(rel)).string();
}

struct ShippedMobs {
    ModelLibrary library;
    std::vector<CreatureSpecies> species;
    std::vector<std::string> problems;

    ShippedMobs()
    {
        library.modelsFolder = DataPath("models");
        game::LoadCreatureFolder(species, DataPath("mobs"), library, problems, &ShippedItemRegistry());
    }

    // The species the world spawns on its own; the unique monsters come only by their rules.
    std::vector<const CreatureSpecies*> Wild() const
    {
        std::vector<const CreatureSpecies*> wild;
        for (const CreatureSpecies& s : species)
            if (s.spawnCount > 0)
                wild.push_back(&s);
        return wild;
    }

    const CreatureSpecies* Find(std::string_view id) const
    {
        const std::int32_t index = game::FindCreatureSpecies(species, id);
        return index < 0 ? nullptr : &species[static_cast<std::size_t>(index)];
    }
};

const ShippedMobs& Shipped()
{
    static const ShippedMobs shipped;
    return shipped;
}

bool Names(const CreatureSpecies& s, BiomeId biome) { return ((s.spawnBiomes >> biome) & 1u) != 0; }

bool IsOpenWater(BiomeId b)
{
    return b == biome::kOcean || b == biome::kDeepOcean || b == biome::kAbyssalTrench;
}

// The ring of the start each zone biome belongs to (the generator's distance rings at 1.5, 4,
// 10, 20 and 40 scaled kilometres, and the world's edge); the base biomes lie in every ring.
constexpr int kEveryRing = -1;
constexpr std::array<int, kBiomeCount> kRingOfBiome = {
    kEveryRing, kEveryRing, kEveryRing, kEveryRing, kEveryRing, kEveryRing, kEveryRing, kEveryRing,
    kEveryRing, kEveryRing, kEveryRing, 0,          0,          1,          1,          2,
    2,          2,          2,          3,          3,          3,          3,          3,
    3,          4,          4,          4,          4,          4,          4,          4,
    5,          5,          5,          5,          5,          5,          5,          6,
};
constexpr int kRingCount = 7;

// Where the generator leaves water at sea level in a good share of columns, with the usual
// depth of that water in blocks: the seas and the seas under the sky islands and the edge,
// shores, rivers, bogs, oases and the pools under the giant mushrooms.
struct WaterBiome {
    BiomeId biome;
    float depth;
};
constexpr WaterBiome kWaterBiomes[] = {
    {biome::kOcean, 10.0f},          {biome::kBeach, 1.6f},           {biome::kRiver, 3.3f},
    {biome::kSwamp, 1.5f},           {biome::kMangroveBayou, 1.5f},   {biome::kDeepOcean, 41.0f},
    {biome::kFungalCanopy, 1.4f},    {biome::kDarkwoodMire, 1.5f},    {biome::kMysticOasis, 2.7f},
    {biome::kToxicBog, 1.7f},        {biome::kAbyssalTrench, 66.0f},  {biome::kFloatingSkyIslands, 9.8f},
    {biome::kWorldsEdge, 9.2f},
};

std::string BiomeName(BiomeId b) { return std::string(kBiomeNames[b]); }

TEST(ShippedBestiary, LoadsWithoutAProblemLine)
{
    const ShippedMobs& s = Shipped();
    EXPECT_TRUE(s.problems.empty()) << testing_support::JoinedLines(s.problems);
    EXPECT_GE(s.Wild().size(), 40u);
}

TEST(ShippedBestiary, EveryLandBiomeHasGroundAndAirLife)
{
    std::string noGround;
    std::string noAir;
    for (BiomeId b = 0; b < kBiomeCount; ++b) {
        if (IsOpenWater(b))
            continue;
        const auto moves = [&](MovementType type) {
            const std::vector<const CreatureSpecies*> wild = Shipped().Wild();
            return std::any_of(wild.begin(), wild.end(),
                               [&](const CreatureSpecies* s) { return s->movementType == type && Names(*s, b); });
        };
        if (!moves(MovementType::kGround))
            noGround += BiomeName(b) + " ";
        if (!moves(MovementType::kAir))
            noAir += BiomeName(b) + " ";
    }
    EXPECT_EQ(noGround, "");
    EXPECT_EQ(noAir, "");
}

TEST(ShippedBestiary, WaterBiomesHoldSwimmersAtFittingDepths)
{
    const std::vector<const CreatureSpecies*> wild = Shipped().Wild();
    for (const WaterBiome& water : kWaterBiomes) {
        const bool swum = std::any_of(wild.begin(), wild.end(), [&](const CreatureSpecies* s) {
            return s->movementType == MovementType::kWater && Names(*s, water.biome);
        });
        EXPECT_TRUE(swum) << BiomeName(water.biome);
    }
    for (const CreatureSpecies* s : wild) {
        if (s->movementType != MovementType::kWater)
            continue;
        EXPECT_EQ(s->style, game::BodyStyle::kSwim) << s->id;
        // A swimmer must find its shallowest depth in every water it names, and reach down
        // into the deep ones.
        bool named = false;
        for (const WaterBiome& water : kWaterBiomes) {
            if (!Names(*s, water.biome))
                continue;
            named = true;
            EXPECT_LE(s->depthMin, water.depth) << s->id << " in " << BiomeName(water.biome);
            EXPECT_GE(s->depthMax, water.depth / 2.0f) << s->id << " in " << BiomeName(water.biome);
        }
        EXPECT_TRUE(named) << s->id << " swims in no water biome";
    }
}

TEST(ShippedBestiary, EveryCaveStratumIsInhabited)
{
    constexpr const char* kStrata[] = {"limestone", "fault", "geode", "glacial", "fungal", "magma", "void"};
    const std::vector<const CreatureSpecies*> wild = Shipped().Wild();
    for (std::uint8_t stratum = 0; stratum < 7; ++stratum) {
        const bool lived = std::any_of(wild.begin(), wild.end(), [&](const CreatureSpecies* s) {
            return ((s->spawnCaves >> stratum) & 1u) != 0;
        });
        EXPECT_TRUE(lived) << kStrata[stratum];
    }
}

TEST(ShippedBestiary, EveryLandBiomeMixesHostileAndPeacefulCreatures)
{
    const std::vector<const CreatureSpecies*> wild = Shipped().Wild();
    std::string missing;
    for (BiomeId b = 0; b < kBiomeCount; ++b) {
        if (IsOpenWater(b))
            continue;
        bool hostile = false;
        bool peaceful = false;
        for (const CreatureSpecies* s : wild) {
            if (!Names(*s, b))
                continue;
            (s->temper == Temper::kHostile ? hostile : peaceful) = true;
        }
        if (!hostile || !peaceful)
            missing += BiomeName(b) + (hostile ? " (no peaceful) " : " (no hostile) ");
    }
    EXPECT_EQ(missing, "");
}

// In every ring the strongest hostile of each zone biome outdoes the strongest hostile of
// every zone biome one ring nearer the start, in base level and in health.
TEST(ShippedBestiary, HostilesGrowStrongerRingByRing)
{
    const std::vector<const CreatureSpecies*> wild = Shipped().Wild();
    std::array<int, kRingCount> weakestLevel;
    std::array<int, kRingCount> strongestLevel{};
    std::array<float, kRingCount> weakestHealth;
    std::array<float, kRingCount> strongestHealth{};
    weakestLevel.fill(1 << 30);
    weakestHealth.fill(1e30f);
    for (BiomeId b = 0; b < kBiomeCount; ++b) {
        const int ring = kRingOfBiome[b];
        if (ring == kEveryRing)
            continue;
        int level = 0;
        float health = 0.0f;
        for (const CreatureSpecies* s : wild) {
            if (s->temper != Temper::kHostile || !Names(*s, b))
                continue;
            level = std::max(level, s->stats.level);
            health = std::max(health, s->stats.health);
        }
        EXPECT_GT(level, 0) << BiomeName(b) << " has no hostile";
        const auto r = static_cast<std::size_t>(ring);
        weakestLevel[r] = std::min(weakestLevel[r], level);
        strongestLevel[r] = std::max(strongestLevel[r], level);
        weakestHealth[r] = std::min(weakestHealth[r], health);
        strongestHealth[r] = std::max(strongestHealth[r], health);
    }
    for (std::size_t ring = 1; ring < kRingCount; ++ring) {
        EXPECT_GT(weakestLevel[ring], strongestLevel[ring - 1]) << "ring " << ring;
        EXPECT_GT(weakestHealth[ring], strongestHealth[ring - 1]) << "ring " << ring;
    }
}

// The base biomes lie around the start too: a strong hostile of theirs would meet a new
// hero at the spawn, so it keeps its 150 blocks away from it.
TEST(ShippedBestiary, StrongHostilesOfTheBaseBiomesKeepAwayFromTheStart)
{
    constexpr int kStrongestNearTheStart = 10;
    for (const CreatureSpecies* s : Shipped().Wild()) {
        if (s->temper != Temper::kHostile || s->stats.level <= kStrongestNearTheStart)
            continue;
        for (BiomeId b = 0; b < kBiomeCount; ++b) {
            if (kRingOfBiome[b] == kEveryRing && Names(*s, b)) {
                EXPECT_TRUE(s->farFromStart) << s->id << " (level " << s->stats.level << ") in " << BiomeName(b);
                break;
            }
        }
    }
}

TEST(ShippedBestiary, NightHuntersPacksHerdsAndLoners)
{
    int nightHunters = 0;
    int packs = 0;
    int loners = 0;
    int herds = 0;
    for (const CreatureSpecies* s : Shipped().Wild()) {
        const bool hostile = s->temper == Temper::kHostile;
        const bool hours = s->spawnHoursFrom != 0.0f || s->spawnHoursTo != 24.0f;
        if (hours && s->spawnHoursFrom > s->spawnHoursTo && s->spawnHoursFrom >= 17.0f && s->spawnHoursTo <= 7.0f) {
            nightHunters += hostile ? 1 : 0;
        } else {
            EXPECT_FALSE(hours) << s->id << ": hours that are neither the whole day nor the night";
        }
        packs += hostile && s->spawnGroup >= 3 ? 1 : 0;
        loners += hostile && s->spawnGroup == 1 && s->spawnCount == 1 ? 1 : 0;
        herds += s->temper == Temper::kPassive && s->spawnGroup >= 3 ? 1 : 0;
    }
    EXPECT_GE(nightHunters, 5);
    EXPECT_GE(packs, 3);
    EXPECT_GE(loners, 5);
    EXPECT_GE(herds, 3);
}

bool HasParts(const CreatureSpecies& s, std::initializer_list<BoneId> bones)
{
    return std::all_of(bones.begin(), bones.end(), [&](BoneId bone) { return s.FindPart(bone) != nullptr; });
}

TEST(ShippedBestiary, EveryBodyHasThePartsItsAnimatorMoves)
{
    int rocs = 0;
    int giants = 0;
    int centipedes = 0;
    for (const CreatureSpecies* s : Shipped().Wild()) {
        using game::BodyStyle;
        if (s->style == BodyStyle::kQuadruped) {
            EXPECT_TRUE(HasParts(*s, {BoneId::kBody, BoneId::kHead, BoneId::kFootR, BoneId::kFootL,
                                      BoneId::kFootBackR, BoneId::kFootBackL}))
                << s->id;
        }
        if (s->style == BodyStyle::kBiped) {
            EXPECT_TRUE(HasParts(*s, {BoneId::kBody, BoneId::kHead, BoneId::kHandR, BoneId::kHandL, BoneId::kFootR,
                                      BoneId::kFootL}))
                << s->id;
        }
        if (s->flight == 1) {
            ++rocs;
            EXPECT_EQ(s->style, BodyStyle::kFlyer) << s->id;
            EXPECT_EQ(s->movementType, MovementType::kAir) << s->id;
            EXPECT_TRUE(HasParts(*s, {BoneId::kBody, BoneId::kHead, BoneId::kWingR, BoneId::kWingL, BoneId::kTail,
                                      BoneId::kFootR, BoneId::kFootL}))
                << s->id;
        }
        if (s->giant == 1) {
            ++giants;
            EXPECT_EQ(s->style, BodyStyle::kBiped) << s->id;
        }
        if (s->crawl == 1) {
            ++centipedes;
            EXPECT_EQ(s->style, BodyStyle::kInsect) << s->id;
            EXPECT_GE(s->crawlSegments, 2) << s->id;
            EXPECT_TRUE(HasParts(*s, {BoneId::kHead, BoneId::kTail})) << s->id;
            // A pair of legs on the head end and on every segment, and the two feelers.
            for (std::int32_t pair = 0; pair <= s->crawlSegments; ++pair) {
                EXPECT_NE(s->extraIndex[game::LegExtraSlot(static_cast<std::uint32_t>(pair), false)], 0) << pair;
                EXPECT_NE(s->extraIndex[game::LegExtraSlot(static_cast<std::uint32_t>(pair), true)], 0) << pair;
            }
            EXPECT_NE(s->extraIndex[game::kAntennaRSlot], 0);
            EXPECT_NE(s->extraIndex[game::kAntennaLSlot], 0);
        }
    }
    EXPECT_GE(rocs, 1);
    EXPECT_GE(giants, 1);
    EXPECT_GE(centipedes, 1);
}

// The ids are read for the family of each creature (its roars, steps and reactions) by
// substring; these must come out as meant, never caught by a fragment inside another word.
TEST(ShippedBestiary, IdsGiveTheIntendedKinds)
{
    struct Row {
        const char* id;
        CreatureKind kind;
        bool fireNative;
    };
    using K = CreatureKind;
    constexpr Row kRows[] = {
        {"bear", K::Beast, false}, {"polar_bear", K::Beast, false}, {"tiger", K::Beast, false},
        {"snow_leopard", K::Beast, false}, {"shadow_leopard", K::Beast, false}, {"warg", K::Beast, false},
        {"mire_crocodile", K::Beast, false}, {"magma_salamander", K::Beast, true}, {"deer", K::Livestock, false},
        {"mountain_goat", K::Livestock, false}, {"jackal", K::Canine, false}, {"infernal_hound", K::Canine, true},
        {"zombie", K::Zombie, false}, {"plague_walker", K::Zombie, false}, {"ghoul", K::Zombie, false},
        {"mummy", K::Zombie, false}, {"skeleton", K::Skeleton, false}, {"titan_skeleton", K::Skeleton, false},
        {"void_wraith", K::Ghost, false}, {"wisp", K::Ghost, false}, {"void_wisp", K::Ghost, false},
        {"ogre", K::Ogre, false}, {"stone_golem", K::Golem, false}, {"crystal_golem", K::Golem, false},
        {"magma_golem", K::Golem, true}, {"frost_jotunn", K::None, false}, {"grove_guardian", K::None, false},
        {"frost_slime", K::Slime, false}, {"magma_slime", K::Slime, true}, {"spore_slime", K::Slime, false},
        {"cave_spider", K::Insect, false}, {"desert_scorpion", K::Insect, false}, {"great_centipede", K::Insect, false},
        {"shore_crab", K::Insect, false}, {"soldier_ant", K::Ant, false}, {"butterfly", K::FlyingInsect, false},
        {"void_moth", K::FlyingInsect, false}, {"bee", K::FlyingInsect, false}, {"jungle_wasp", K::FlyingInsect, false},
        {"glowfly", K::FlyingInsect, false}, {"gull", K::None, false}, {"crow", K::None, false},
        {"eagle", K::None, false}, {"vulture", K::None, false}, {"parrot", K::None, false},
        {"phoenix", K::None, true}, {"storm_roc", K::None, false}, {"cave_bat", K::None, false},
        {"trout", K::None, false}, {"reef_fish", K::None, false}, {"shark", K::None, false},
        {"bog_eel", K::None, false}, {"glowfin", K::None, false}, {"abyss_angler", K::None, false},
    };
    for (const Row& row : kRows) {
        const CreatureSpecies* s = Shipped().Find(row.id);
        ASSERT_NE(s, nullptr) << row.id;
        EXPECT_EQ(ClassifyCreatureKind(s), row.kind) << row.id;
        EXPECT_EQ(IsFireNative(*s), row.fireNative) << row.id;
    }
}

}  // namespace
}  // namespace creatures
