// The bosses the dungeon and colossal-structure files name, read as start-up reads the creature
// folders: every one is a boss species, fights as the style its structure asks, carries the
// values its script acts on, and reads in English.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::DataFolder;
using content_testing::FindBossMove;
using content_testing::MoveNeed;
using game::BodyStyle;
using game::MovementType;
using LoadedCreatures = content_testing::ShippedCreatures;

const LoadedCreatures& Spanish() { return content_testing::SpanishCreatures(); }

struct NamedBoss {
    std::string file;
    std::string boss;
};

// The `boss` of every dungeon file and every colossal-structure file.
std::vector<NamedBoss> StructureBosses()
{
    std::vector<NamedBoss> named;
    const std::filesystem::path dungeons = std::filesystem::path(DataFolder()) / "dungeons";
    for (const std::filesystem::path& folder : {dungeons, dungeons / "colosales"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            std::string text;
            data::JsonValue root;
            data::JsonError error;
            EXPECT_TRUE(ReadTextFile(file.string(), text, 1u << 20)) << file;
            EXPECT_TRUE(data::ParseJson(text, root, error)) << file << ": " << error.message;
            const std::string boss(root.GetString("boss", ""));
            if (!boss.empty()) named.push_back({file.filename().string(), boss});
        }
    }
    return named;
}

TEST(StructureBosses, EveryBossAStructureNamesIsABossSpecies)
{
    const LoadedCreatures& loaded = Spanish();
    content_testing::ExpectCleanLoad(loaded);
    const std::vector<NamedBoss> named = StructureBosses();
    ASSERT_GE(named.size(), 37u);  // fifteen dungeons and twenty-two colossal structures name one
    for (const NamedBoss& entry : named) {
        SCOPED_TRACE(entry.file + ": " + entry.boss);
        const game::CreatureSpecies* boss = loaded.Find(entry.boss);
        EXPECT_NE(boss, nullptr);
        if (boss == nullptr) continue;
        EXPECT_TRUE(boss->boss.present);
        EXPECT_FALSE(boss->boss.title.empty());
        EXPECT_FALSE(boss->boss.phases.empty());
        EXPECT_FALSE(boss->boss.attacks.empty());
        // Only a flyer takes the air: the winged step runs every boss that does.
        EXPECT_EQ(boss->movementType == MovementType::kAir, boss->style == BodyStyle::kFlyer);
        EXPECT_EQ(boss->spawnCount, 0);  // it waits in its structure and comes only there
        EXPECT_FALSE(boss->loot.empty());
    }
}

// The attack ids of the moves these fights use.
enum Move : std::uint8_t {
    kSwipe = 1, kDoubleSwipe = 2, kCharge = 3, kSlam = 4, kRoar = 5, kPounce = 7, kBreath = 8, kHowl = 9,
    kDodge = 10, kStalk = 11, kFrostHowl = 12, kCrawl = 20, kBurrow = 21, kBite = 22, kCoil = 23, kLash = 24,
    kSpit = 25, kEmerge = 26, kRest = 27, kAwaken = 28, kSmash = 29, kSweep = 30, kStomp = 31, kBoulder = 32,
    kSpikes = 33, kExhaust = 34, kCaveIn = 47, kPick = 59, kCart = 60, kOverheat = 61, kRam = 62, kSteam = 63,
    kFrenzy = 64, kClaws = 65, kGaze = 66, kSerpents = 67, kSong = 68, kHammer = 91, kAnvil = 92, kVent = 93,
    kColumns = 94, kLava = 95, kToll = 108, kStaff = 109, kTempo = 110, kCounterNote = 111, kBloodOrbs = 112,
    kBloodCircle = 113, kSacrifice = 114, kRedCore = 115, kSolarTrident = 116, kStatuePose = 117,
    kGoldenRays = 118, kWhirlpools = 119, kDrill = 120, kExcavate = 121, kShrapnel = 122, kSeismic = 123,
    kNeckLash = 132, kGulpSpit = 133, kMaelstrom = 134, kCrownBolts = 135, kHalberd = 136, kLightningStep = 137,
    kCoils = 138, kJavelins = 139, kMagmaFists = 140, kHeartbeat = 141, kBasaltRise = 142, kFissures = 143,
    kFourOrigins = 154, kTentacles = 155, kPlasmaWater = 156, kForesight = 153, kOriginFists = 157,
    kRemake = 158, kElementShift = 159, kAlphaStone = 160, kGenesisSword = 161, kBlueprint = 162,
    kVoidWeave = 163, kDivineFury = 164, kMagnet = 165,
};

struct StyleRow {
    std::string_view id;
    std::uint8_t kind;  // `anim.dungeon`, 0 none
    bool giant;
    bool crawl;
    BodyStyle body;
    MovementType movement;
    bool breakRoom;
    std::vector<std::uint8_t> moves;  // in the order the file lists them
};

const std::vector<StyleRow>& Styles()
{
    using B = BodyStyle;
    using M = MovementType;
    static const std::vector<StyleRow> rows = {
        {"boss_arquitecto", 30, false, false, B::kBiped, M::kGround, false,
         {kGenesisSword, kBlueprint, kVoidWeave, kDivineFury}},
        {"boss_coloso_de_magma", 25, false, false, B::kHopper, M::kGround, false,
         {kMagmaFists, kHeartbeat, kBasaltRise, kFissures}},
        {"boss_golem_imantado", 0, false, false, B::kBiped, M::kGround, false,
         {kRoar, kDoubleSwipe, kSlam, kCharge, kMagnet}},
        {"boss_guardian_columnata", 13, false, false, B::kBiped, M::kGround, false,
         {kLava, kColumns, kVent, kAnvil, kHammer}},
        {"boss_gusano_de_las_dunas", 0, false, true, B::kInsect, M::kGround, false,
         {kEmerge, kLash, kBurrow, kSpit, kCoil, kBite, kCrawl, kRest}},
        {"boss_idolo_anegado", 7, false, false, B::kSwim, M::kWater, false, {kSong, kGaze, kSerpents, kClaws}},
        {"boss_kraken_abisal", 28, false, false, B::kSwim, M::kWater, true,
         {kPlasmaWater, kTentacles, kFourOrigins, kForesight}},
        {"boss_leviatan_del_remolino", 23, false, false, B::kSwim, M::kWater, true,
         {kNeckLash, kGulpSpit, kMaelstrom, kCrownBolts}},
        {"boss_maestro_forjador", 20, false, false, B::kBiped, M::kGround, false,
         {kDrill, kExcavate, kShrapnel, kSeismic}},
        {"boss_maquinista_kobold", 6, false, false, B::kQuadruped, M::kGround, false,
         {kOverheat, kSteam, kRam, kCart, kPick, kCaveIn, kFrenzy}},
        {"boss_oso_de_las_raices", 0, false, false, B::kQuadruped, M::kGround, false,
         {kRoar, kSwipe, kDoubleSwipe, kSlam, kCharge}},
        {"boss_raiz_del_mundo", 29, false, false, B::kBiped, M::kGround, true,
         {kOriginFists, kRemake, kElementShift, kAlphaStone}},
        {"boss_reina_de_cristal", 17, false, false, B::kBiped, M::kGround, false,
         {kToll, kStaff, kTempo, kCounterNote}},
        {"boss_rey_de_las_mareas", 19, false, false, B::kBiped, M::kGround, false,
         {kSolarTrident, kStatuePose, kGoldenRays, kWhirlpools}},
        {"boss_rey_jotunn", 0, true, false, B::kBiped, M::kGround, false,
         {kAwaken, kExhaust, kSpikes, kStomp, kSmash, kSweep, kBoulder}},
        {"boss_sacerdote_del_nucleo", 18, false, false, B::kBiped, M::kGround, false,
         {kBloodOrbs, kBloodCircle, kSacrifice, kRedCore}},
        {"boss_senor_del_canon", 24, false, false, B::kBiped, M::kGround, false,
         {kHalberd, kLightningStep, kCoils, kJavelins}},
        {"boss_skoll_lobo_de_la_aurora", 0, false, false, B::kQuadruped, M::kGround, false,
         {kSwipe, kPounce, kHowl, kStalk, kDodge, kBreath, kFrostHowl}},
    };
    return rows;
}

TEST(StructureBosses, FightAsTheStyleTheirStructureAsks)
{
    content_testing::ForEachBoss(Spanish(), Styles(), [&](const StyleRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        EXPECT_EQ(boss.giant != 0, row.giant);
        EXPECT_EQ(boss.crawl != 0, row.crawl);
        EXPECT_EQ(boss.style, row.body);
        EXPECT_EQ(boss.movementType, row.movement);
        EXPECT_EQ(boss.boss.breakRoom, row.breakRoom);
        // The blows and the generic choice aim from the head; the crawler's body runs in segments.
        content_testing::ExpectBone(boss, game::BoneId::kBody);
        if (row.body != BodyStyle::kSwim) content_testing::ExpectBone(boss, game::BoneId::kHead);
        if (row.crawl) {
            EXPECT_EQ(boss.crawlSegments, 8);
        }
    });
}

// Values at their kind's defaults or below these leave a move doing nothing the fight needs:
// a bell tempo that tolls once, a counter-note with no window, a magnet that pulls nobody in, a
// gaze that stuns no one, a weave or a coil hop with no time between lunges.
TEST(StructureBosses, EveryScriptFindsWhatItActsOn)
{
    const MoveNeed needs[] = {
        {"boss_reina_de_cristal", kTempo, &game::BossAttack::seconds, 0.4f},
        {"boss_reina_de_cristal", kCounterNote, &game::BossAttack::seconds, 0.2f},
        {"boss_reina_de_cristal", kToll, &game::BossAttack::radius, 8.0f},
        {"boss_golem_imantado", kMagnet, &game::BossAttack::pull, 0.0f},
        {"boss_golem_imantado", kMagnet, &game::BossAttack::chance, 0.0f},
        {"boss_golem_imantado", kMagnet, &game::BossAttack::radius, 4.0f},
        {"boss_idolo_anegado", kGaze, &game::BossAttack::stun, 0.5f},
        {"boss_idolo_anegado", kGaze, &game::BossAttack::angle, 5.0f},
        {"boss_idolo_anegado", kSong, &game::BossAttack::escape, 0.0f},
        {"boss_arquitecto", kVoidWeave, &game::BossAttack::delay, 0.3f},
        {"boss_arquitecto", kDivineFury, &game::BossAttack::max, 8.0f},
        {"boss_senor_del_canon", kLightningStep, &game::BossAttack::max, 4.0f},
        {"boss_sacerdote_del_nucleo", kSacrifice, &game::BossAttack::damage, 1.0f},
        {"boss_sacerdote_del_nucleo", kRedCore, &game::BossAttack::escape, 0.0f},
        {"boss_rey_de_las_mareas", kStatuePose, &game::BossAttack::weak, 1.0f},
        {"boss_raiz_del_mundo", kRemake, &game::BossAttack::weak, 1.0f},
        {"boss_leviatan_del_remolino", kCrownBolts, &game::BossAttack::delay, 0.3f},
        {"boss_maestro_forjador", kShrapnel, &game::BossAttack::max, 6.0f},
    };
    content_testing::ExpectMoveNeeds(Spanish(), needs);
    // A tempo of twelve tolls is cut down to what fits its beat, so it rings several.
    const game::BossAttack* tempo = FindBossMove(*Spanish().Find("boss_reina_de_cristal"), kTempo);
    ASSERT_NE(tempo, nullptr);
    EXPECT_GE(tempo->count, 4u);
    // The ranged moves leave room between their least and greatest distance.
    for (const StyleRow& row : Styles()) {
        const game::CreatureSpecies* boss = Spanish().Find(row.id);
        ASSERT_NE(boss, nullptr);
        for (const std::uint8_t ranged : {kStaff, kBloodOrbs, kExcavate, kShrapnel, kDrill, kLightningStep})
            if (const game::BossAttack* attack = FindBossMove(*boss, ranged)) {
                EXPECT_LT(attack->min, attack->max) << row.id << " move " << int(ranged);
            }
    }
}

// A summon name the species table does not hold makes the howl call nobody, silently.
TEST(StructureBosses, TheHowlCallsCreaturesThatExist)
{
    const game::CreatureSpecies* wolf = Spanish().Find("boss_skoll_lobo_de_la_aurora");
    ASSERT_NE(wolf, nullptr);
    const game::BossAttack* howl = FindBossMove(*wolf, kHowl);
    ASSERT_NE(howl, nullptr);
    content_testing::ExpectCallsCreaturesThatExist(Spanish(), *howl);
}

TEST(StructureBosses, ReadInEnglish)
{
    const LoadedCreatures english = content_testing::EnglishCreatures();
    for (const StyleRow& row : Styles()) content_testing::ExpectEnglishBoss(english, Spanish(), row.id);
}

}  // namespace
