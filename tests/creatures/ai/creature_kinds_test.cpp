/*
 * Pins down how a species' data becomes a kind, a fire trait, a look index, a spawn count and a
 * difficulty log line. Each test starts from a species filled with defaults and changes the fields
 * under test, often through a table of cases. Rows with several matching clues fix the order in
 * which the kind rules run, so reordering them shows up here. The log line test is different: it
 * carries one probe from call to call, so the sequence of its calls matters.
 */
#include "creatures/ai/creature_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace creatures {
namespace {

// The defaults are filled in before the id and name are set, so the init cannot wipe them and the
// fields a test leaves alone hold known values.
game::CreatureSpecies Species(const std::string& id, const std::string& name = "")
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    species.name = name;
    return species;
}

TEST(CreatureKinds, OrderedRulesDecideTheKind)
{
    struct Case {
        const char* id;
        const char* name;
        game::BodyStyle style;
        game::MovementType movement;
        game::WanderBehavior behavior;
        std::vector<std::string> tags;
        const char* faction;
        CreatureKind kind;
    };
    using S = game::BodyStyle;
    using M = game::MovementType;
    using W = game::WanderBehavior;
    // Where a row matches more than one rule, the expected kind tells which one wins. "ogre_chief"
    // also has "Dragón" in its name yet ends as Ogre, so ogre comes before dragon. "walker" and
    // "skeleton_guard" share the undead tag, but the id turns the second into Skeleton. The two
    // "moth" rows differ only in movement and behaviour: wandering in the air gives FlyingInsect,
    // trailing on the ground gives Ant.
    const Case cases[] = {
        {"ogre_chief", "Dragón ogro", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::Ogre},
        {"brute", "", S::kBiped, M::kGround, W::kWander, {}, "ogres", CreatureKind::Ogre},
        {"frost_wyrm", "", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::Dragon},
        {"stone_colossus", "", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::Golem},
        {"sand_cobra", "", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::Snake},
        {"war_steed", "", S::kQuadruped, M::kGround, W::kWander, {}, "", CreatureKind::Horse},
        {"dire_wolf", "", S::kQuadruped, M::kGround, W::kWander, {}, "", CreatureKind::Canine},
        {"camel", "", S::kQuadruped, M::kGround, W::kWander, {}, "", CreatureKind::Livestock},
        {"walker", "", S::kBiped, M::kGround, W::kWander, {"undead"}, "", CreatureKind::Zombie},
        {"skeleton_guard", "", S::kBiped, M::kGround, W::kWander, {"undead"}, "", CreatureKind::Skeleton},
        {"lich", "", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::Skeleton},
        {"green_slime", "", S::kHopper, M::kGround, W::kWander, {}, "", CreatureKind::Slime},
        {"marsh_wisp", "", S::kFlyer, M::kAir, W::kHover, {}, "", CreatureKind::Ghost},
        {"moth", "", S::kFlyer, M::kAir, W::kWander, {"insect"}, "", CreatureKind::FlyingInsect},
        {"moth", "", S::kFlyer, M::kGround, W::kTrail, {"insect"}, "", CreatureKind::Ant},
        {"beetle", "", S::kInsect, M::kGround, W::kWander, {}, "", CreatureKind::FlyingInsect},  // "bee" inside
        {"crawler", "Hormiga roja", S::kInsect, M::kGround, W::kWander, {}, "", CreatureKind::Ant},
        {"cave_spider", "", S::kInsect, M::kGround, W::kWander, {}, "", CreatureKind::Insect},
        {"grazer", "", S::kQuadruped, M::kGround, W::kWander, {}, "", CreatureKind::Beast},
        {"brute", "", S::kBiped, M::kGround, W::kWander, {"beast"}, "", CreatureKind::Beast},
        {"cave_bear", "", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::Beast},
        {"villager", "Aldeano", S::kBiped, M::kGround, W::kWander, {}, "", CreatureKind::None},
    };
    for (const Case& c : cases) {
        game::CreatureSpecies species = Species(c.id, c.name);
        species.style = c.style;
        species.movementType = c.movement;
        species.behavior = c.behavior;
        species.tags = c.tags;
        species.factionId = c.faction;
        EXPECT_EQ(ClassifyCreatureKind(&species), c.kind) << c.id << " / " << c.name;
    }
    // A null species is accepted input and has no kind.
    EXPECT_EQ(ClassifyCreatureKind(nullptr), CreatureKind::None);
}

TEST(CreatureKinds, FireNativeSpecies)
{
    struct Case {
        const char* id;
        std::uint8_t caves;
        game::RangedKind ranged;
        const char* tag;
        bool burnEffect;
        bool native;
    };
    // Each true row carries a single clue, so one is enough. Cave bit 5 counts and bit 4 does not.
    // "ash_crawler" passes while a bare "ash" fails, so those three letters alone do not decide
    // it.
    const Case cases[] = {
        {"imp", 1u << 5, game::RangedKind::kNone, "", false, true},
        {"imp", 1u << 4, game::RangedKind::kNone, "", false, false},
        {"imp", 0, game::RangedKind::kFire, "", false, true},
        {"imp", 0, game::RangedKind::kIce, "", false, false},
        {"imp", 0, game::RangedKind::kNone, "fire", false, true},
        {"imp", 0, game::RangedKind::kNone, "", true, true},
        {"ash_crawler", 0, game::RangedKind::kNone, "", false, true},
        {"fenix", 0, game::RangedKind::kNone, "", false, true},
        {"ash", 0, game::RangedKind::kNone, "", false, false},
    };
    for (const Case& c : cases) {
        game::CreatureSpecies species = Species(c.id);
        species.spawnCaves = c.caves;
        species.rangedKind = c.ranged;
        // An empty string in the table stands for no tag; pushing it would leave the species with
        // a list of one blank tag.
        if (*c.tag != 0) {
            species.tags.push_back(c.tag);
        }
        if (c.burnEffect) {
            game::EffectSpec effect;
            effect.type = game::EffectType::kBurn;
            species.effects.push_back(effect);
        }
        // The cast makes the caves print as a number; a std::uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(IsFireNative(species), c.native) << c.id << " " << int(c.caves);
    }
}

TEST(CreatureKinds, VariantPickSkipsTheSpecialLooks)
{
    struct Case {
        std::size_t looks;
        std::int32_t fury;
        std::int32_t attack;
        std::int32_t heart;
        bool variantsOnly;
        float u;
        std::uint32_t picked;
    };
    // The results fit a draw over n looks. Four looks with fury at 3 leave n = 3, and 0.999 gives
    // floor(2.997) = 2. With variantsOnly the base look 0 drops out too: a draw of 0 gives 1, and
    // 0.999 gives 1 + floor(1.998) = 2. A single look is still picked under variantsOnly, and an
    // empty list gives 0, which is then no valid index into modelSets.
    const Case cases[] = {
        {4, 3, -1, -1, false, 0.999f, 2},  // the fury look is left out: n = 3
        {4, 3, -1, -1, false, 0.0f, 0},
        {4, 3, -1, -1, true, 0.0f, 1},
        {4, 3, -1, -1, true, 0.999f, 2},
        {4, 3, -1, -1, false, 1.0f, 0},    // a draw of 1 wraps to the first look
        {4, -1, 3, -1, false, 0.999f, 2},  // the attack look too
        {4, 2, 3, -1, false, 0.999f, 2},   // fury not last, attack last: n = 3
        {5, -1, -1, 2, false, 0.999f, 1},  // the heart look and after it are left out
        {1, -1, -1, -1, true, 0.7f, 0},
        {0, -1, -1, -1, false, 0.7f, 0},
        {2, 1, -1, -1, false, 0.9f, 0},    // only the base look remains
    };
    for (const Case& c : cases) {
        game::CreatureSpecies species = Species("deer");
        species.modelSets.assign(c.looks, {});
        species.furyVariant = c.fury;
        species.attackVariant = c.attack;
        species.heartVariant = c.heart;
        species.variantsOnly = c.variantsOnly;
        // The count takes in the special looks as well; only the pick narrows the range.
        EXPECT_EQ(VariantCount(species), c.looks);
        EXPECT_EQ(PickVariant(species, c.u), c.picked) << c.looks << " " << c.fury << " " << c.attack << " " << c.u;
    }
}

TEST(CreatureKinds, SpawnCountFollowsTheTemperFactor)
{
    game::CurrentChallengeRules challenge;
    challenge.hostileCount = 0.5f;
    challenge.passiveCount = 0.0f;
    challenge.neutralCount = 2.5f;
    game::CreatureSpecies hostile = Species("raider");
    hostile.temper = game::Temper::kHostile;
    hostile.spawnCount = 3;
    bool sawOne = false;
    bool sawTwo = false;
    // 3 × 0.5 = 1.5 is not a whole number, so the salt decides the rounding: floor(1.5 + a
    // fraction below 1) is 1 or 2. Both must turn up within 20 salts, or the half creature would
    // be lost or granted each time.
    for (std::uint32_t salt = 0; salt < 20; ++salt) {
        const std::uint32_t count = ScaledSpawnCount(hostile, salt, challenge);
        EXPECT_TRUE(count == 1 || count == 2) << salt;
        sawOne |= count == 1;
        sawTwo |= count == 2;
    }
    EXPECT_TRUE(sawOne && sawTwo);
    EXPECT_EQ(ScaledSpawnCount(hostile, 0, challenge), 2u);  // floor(0.5 + 1.5)

    // No temper is set here; the zero shows that the default takes the passive factor.
    game::CreatureSpecies passive = Species("sheep");
    passive.spawnCount = 4;
    EXPECT_EQ(ScaledSpawnCount(passive, 3, challenge), 0u);
    // A boss ignores the factor, so even a factor of 0 leaves all 4.
    passive.boss.present = true;
    EXPECT_EQ(ScaledSpawnCount(passive, 3, challenge), 4u);

    game::CreatureSpecies defensive = Species("boar");
    defensive.temper = game::Temper::kDefensive;
    defensive.spawnCount = 2;
    EXPECT_EQ(ScaledSpawnCount(defensive, 0, challenge), 5u);  // floor(0.5 + 5)
    // Belonging to a faction takes the species out of the neutral factor: 2 stays 2 instead of
    // becoming 5.
    defensive.factionId = "bandits";
    EXPECT_EQ(ScaledSpawnCount(defensive, 0, challenge), 2u);
    defensive.factionId.clear();
    // A factor of 17 is dropped, not clamped: clamping to 16 would give 32, but the count stays at
    // 2.
    challenge.neutralCount = 17.0f;
    EXPECT_EQ(ScaledSpawnCount(defensive, 0, challenge), 2u);
    challenge.neutralCount = 16.0f;
    // 16 is still accepted, and 1000 × 16 = 16000 is then cut to the cap of 4096.
    defensive.spawnCount = 1000;
    EXPECT_EQ(ScaledSpawnCount(defensive, 0, challenge), 4096u);
}

TEST(CreatureKinds, DifficultyProbeThinsOrdinarySpawnsButLogsEveryBoss)
{
    DifficultyProbe probe;
    game::CreatureSpecies wolf = Species("wolf");
    wolf.temper = game::Temper::kHostile;
    game::CreatureSpecies boss = Species("torvald");
    boss.boss.present = true;
    game::CombatStats stats;
    stats.level = 7;
    stats.rank = 2;
    game::CurrentChallengeRules challenge;
    challenge.mobHealth = 1.5f;
    std::vector<std::uint32_t> written;
    std::string line;
    for (std::uint32_t call = 1; call <= 81; ++call) {
        if (DifficultyProbeLine(probe, wolf, stats, challenge, line)) {
            written.push_back(call);
        }
    }
    // Calls 1 to 24 are all written, then one in 20: 41, 61 and 81, which makes 24 + 3 = 27. It is
    // an ASSERT because the lines below index into the list.
    ASSERT_EQ(written.size(), 27u);
    EXPECT_EQ(written[23], 24u);
    EXPECT_EQ(written[24], 41u);
    EXPECT_EQ(written[26], 81u);
    // Call 81 was written, so the line holds its text. Only the health factor was changed, hence
    // the damage factor of x1.00.
    EXPECT_EQ(line, "SONDA dificultad: sale wolf (hostil), nivel 7, rango elite: vida 30, daño 5.0 "
                    "(dificultad: vida x1.50, daño x1.00)");
    // This is call 82, which an ordinary species would have skipped; a boss is written regardless.
    EXPECT_TRUE(DifficultyProbeLine(probe, boss, stats, challenge, line));
    EXPECT_EQ(line.rfind("SONDA dificultad: sale el jefe torvald (pacífico)", 0), 0u) << line;
    // A rank without a name of its own falls back to "normal".
    stats.rank = 9;
    DifficultyProbeLine(probe, boss, stats, challenge, line);
    EXPECT_NE(line.find("rango normal"), std::string::npos);
    // 81 + 2 = 83: skipped calls and boss calls advance the counter too.
    EXPECT_EQ(probe.count, 83u);
}

}  // namespace
}  // namespace creatures
