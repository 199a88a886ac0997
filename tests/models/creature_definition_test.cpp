// Creature definition files against exact messages and field values: the file's keys, the
// part list with what is derived from it, the colour variants, the boss, tame and unique
// sections, and the folder loader.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "creature_definition_fixtures.h"
#include "models/definitions/creature_folder.h"
#include "rules/hit_resolution.h"
#include "support/temp_folder.h"

namespace {

using creature_test::Creature;
using creature_test::FixtureLibrary;
using creature_test::Parse;

// Each file fails with exactly its message.
TEST(CreatureDefinition, RefusedFilesGiveTheirMessage)
{
    // The same rows feed the check that each message has English, so a message changed in the
    // fixtures must also keep a translation.
    const std::vector<creature_test::RefusedRow> rows = creature_test::RefusedCreatureRows();
    for (const creature_test::RefusedRow& row : rows) {
        // A new library for each row keeps models and problem lines left by one file from reaching
        // the next.
        FixtureLibrary fixture;
        const auto outcome = Parse(fixture, row.text);
        // These are EXPECT checks, so one wrong row does not hide the rows after it; the printed
        // file text tells which one failed.
        EXPECT_FALSE(outcome.ok) << row.text;
        EXPECT_EQ(outcome.error, row.message) << row.text;
    }
}

TEST(CreatureDefinition, UnknownMoveListsEveryKindWithSnapBeforeGeysers)
{
    FixtureLibrary fixture;
    // Two ways to the same message: "Swipe" shows that move names are matched with their case, and
    // the second attack has no move at all.
    for (const char* attack : {R"({"move": "Swipe"})", R"({"windup": 1})"}) {
        const auto outcome = Parse(fixture, Creature(std::string(R"("boss": {"attacks": [)") + attack + "]}"));
        ASSERT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.error.starts_with("'boss.attacks.move' debe ser swipe, double_swipe, charge, slam, roar, "
                                              "pounce, "))
            << outcome.error;
        // The commas on both ends pin the neighbours: snap has to sit right after tail_whip and
        // right before geysers.
        EXPECT_NE(outcome.error.find(", tail_whip, snap, geysers, cauldron, "), std::string::npos);
        EXPECT_TRUE(outcome.error.ends_with(", void_weave, divine_fury o magnet")) << outcome.error;
        // Counting the separators catches a move added or lost in the middle of the list, which
        // the checks on its start and end would miss. It works because neither the names nor the
        // words before them hold a comma.
        std::size_t commas = 0;
        for (char c : outcome.error)
            commas += c == ',' ? 1 : 0;
        EXPECT_EQ(commas, 161u);  // 163 names: 161 commas and one " o "
    }
}

// One file text with a check to run on the species read from it. voxelSize is handed to Parse
// beside the text; with 0.6 in the file and 0.2 here, the species ends up with 0.2.
struct AcceptedRow {
    std::string text;
    std::function<void(const game::CreatureSpecies&)> check;
    float voxelSize = 0.0f;
};

TEST(CreatureDefinition, AcceptedFilesStoreTheirValues)
{
    const std::vector<AcceptedRow> rows = {
        {Creature(R"("style": 3)"), [](const auto& s) { EXPECT_EQ(s.style, game::BodyStyle::kBiped); }},
        {Creature(R"("voxelSize": 0.6)"), [](const auto& s) { EXPECT_FLOAT_EQ(s.voxelSize, 0.2f); }, 0.2f},
        {Creature(R"("movement": {"speed": 20})"), [](const auto& s) { EXPECT_FLOAT_EQ(s.speed, 20.0f); }},
        {Creature(R"("spawn": {"biomes": ["worlds_edge"]})"),
         [](const auto& s) { EXPECT_EQ(s.spawnBiomes, std::uint64_t{1} << 39); }},
        {Creature(R"("spawn": {"caves": ["geode"]})"),
         [](const auto& s) {
             // Naming caves alone clears the biome mask, which has all its bits set in a fresh
             // record. In the cave mask, geode is bit 2, hence 4.
             EXPECT_EQ(s.spawnBiomes, 0u);
             EXPECT_EQ(s.spawnCaves, 4u);
         }},
        {Creature(R"("spawn": {"hours": [22, 4]})"),
         [](const auto& s) {
             // Hours that pass midnight are stored as written, 22 then 4, so code that reads them
             // cannot assume that the start is below the end.
             EXPECT_FLOAT_EQ(s.spawnHoursFrom, 22.0f);
             EXPECT_FLOAT_EQ(s.spawnHoursTo, 4.0f);
         }},
        {Creature(R"("anim": {"furyVariant": -1, "attackVariant": 2.7})"),
         [](const auto& s) {
             EXPECT_EQ(s.furyVariant, -1);
             // Variant numbers lose their fraction: 2.7 becomes 2, not 3.
             EXPECT_EQ(s.attackVariant, 2);
         }},
        {Creature(R"("abilities": {"onHit": {"type": "invert"}})"),
         [](const auto& s) {
             EXPECT_EQ(s.onHit, game::OnHitAbility::kInvert);
             // The file gives just the type, so the 3 seconds and the 0.3 chance are what invert
             // gets when both keys are left out.
             EXPECT_FLOAT_EQ(s.onHitSeconds, 3.0f);
             EXPECT_FLOAT_EQ(s.onHitChance, 0.3f);
         }},
        {Creature(R"("spawn": {"count": 5}, "faction": {"id": "bandits", "ranged": "fire"})"),
         [](const auto& s) {
             // The file asks for 5, but a creature with a faction comes out with a spawn count of
             // 0.
             EXPECT_EQ(s.spawnCount, 0);
             EXPECT_EQ(s.factionRole, game::FactionRole::kWarrior);
             EXPECT_EQ(s.factionPose, game::FactionPose::kSlash);
             EXPECT_EQ(s.rangedKind, game::RangedKind::kFire);
             // Neither the range nor the model is in the file: "ranged": "fire" alone brings a
             // range of 14 and a model id.
             EXPECT_FLOAT_EQ(s.rangedRange, 14.0f);
             EXPECT_NE(s.rangedModel, game::kNoModelId);
         }},
        {Creature(R"("halo": {"color": "#10a0Ff", "size": 2})"),
         [](const auto& s) {
             // Hex digits are read in either case, with red in the highest byte: 10, a0 and Ff
             // give 0x10A0FF.
             EXPECT_EQ(s.haloColour, 0x10A0FFu);
             EXPECT_FLOAT_EQ(s.haloSize, 2.0f);
         }},
        {Creature(R"("armorFit": {"helmet": [3, "x", 0.7], "offset": {"boots": [-9, 0, 2]}})"),
         [](const auto& s) {
             // A scale above the limit is cut rather than refused: 3 becomes 2. The "x" is not a
             // number and leaves that axis at 1, and 0.7 is in range and stays.
             EXPECT_FLOAT_EQ(s.armorFitScale[0].x, 2.0f);
             EXPECT_FLOAT_EQ(s.armorFitScale[0].y, 1.0f);
             EXPECT_FLOAT_EQ(s.armorFitScale[0].z, 0.7f);
             // Index 1 belongs to a piece the file does not mention, so it keeps the scale of 1.
             // Boots are index 3.
             EXPECT_FLOAT_EQ(s.armorFitScale[1].x, 1.0f);
             // Offsets are limited as well: -9 stops at -8, while 2 passes unchanged.
             EXPECT_FLOAT_EQ(s.armorFitOffset[3].x, -8.0f);
             EXPECT_FLOAT_EQ(s.armorFitOffset[3].z, 2.0f);
         }},
        // The mirrored pivot: a model 6 wide with pivot x 1 ends at 5, rotation y and z negated.
        {Creature("", R"([{"bone": "body", "model": "six", "mirror": true, "pivot": [1, 2, 2], "at": [0, 0, 0],
                          "rot": [90, 45, -30]}])"),
         [](const auto& s) {
             const game::ModelPart& part = s.parts[0];
             EXPECT_FLOAT_EQ(part.pivot.x, 5.0f);
             // The file gives angles in degrees and the part stores radians; 0.017453292 is pi /
             // 180.
             EXPECT_FLOAT_EQ(part.rotation.x, 90.0f * 0.017453292f);
             EXPECT_FLOAT_EQ(part.rotation.y, -45.0f * 0.017453292f);
             EXPECT_FLOAT_EQ(part.rotation.z, 30.0f * 0.017453292f);
         }},
        // Parts without "bone" are slotless extras, any number of them; saddles may repeat.
        {Creature("", R"([{"bone": "body", "model": "box", "at": [1, 2, 3]},
                          {"model": "box", "at": [0, 0, 0]}, {"model": "box", "at": [0, 0, 0]},
                          {"bone": "head", "saddle": true, "model": "box", "at": [0, 0, 0]},
                          {"bone": "head", "saddle": true, "model": "box", "parent": "body", "at": [2, 2, 2]}])"),
         [](const auto& s) {
             ASSERT_EQ(s.parts.size(), 5u);
             EXPECT_EQ(s.parts[1].bone, game::BoneId::kExtra);
             EXPECT_EQ(s.parts[1].extraSlot, 0u);
             // The parent is stored as an index into the part list, so 0 here means the body and
             // not "no parent".
             EXPECT_EQ(s.parts[4].parent, 0);
             // "at" is a place in the whole model, while the stored offset is relative to the
             // parent: [2, 2, 2] on a body at [1, 2, 3] leaves (1, 0, -1).
             EXPECT_FLOAT_EQ(s.parts[4].offset.x, 1.0f);
             EXPECT_FLOAT_EQ(s.parts[4].offset.z, -1.0f);
             // Both parts on the head bone are saddles, and a saddle does not count as the head.
             // Extras cannot be looked up by bone either, so code that needs one has to go through
             // its slot.
             EXPECT_EQ(s.FindPart(game::BoneId::kHead), nullptr);
             EXPECT_EQ(s.FindPart(game::BoneId::kExtra), nullptr);
             ASSERT_EQ(s.modelSets.size(), 1u);
             // Without variants there is a single model set, and it has one entry for each of the
             // five parts, extras and saddles included.
             EXPECT_EQ(s.modelSets[0].size(), 5u);
         }},
        // Two segments 4 apart space the ring by 4; 0.5 apart keep 6.
        {Creature("", R"([{"bone": "body", "model": "box", "at": [0, 0, 0]},
                          {"bone": "segment_1", "model": "box", "at": [0, 0, 0]},
                          {"bone": "segment_2", "model": "box", "at": [0, 0, 4]}])"),
         [](const auto& s) {
             EXPECT_EQ(s.crawlSegments, 2);
             EXPECT_FLOAT_EQ(s.crawlSpacing, 4.0f);
         }},
        {Creature("", R"([{"bone": "body", "model": "box", "at": [0, 0, 0]},
                          {"bone": "segment_1", "model": "box", "at": [0, 0, 0]},
                          {"bone": "segment_2", "model": "box", "at": [0, 0, 0.5]}])"),
         [](const auto& s) { EXPECT_FLOAT_EQ(s.crawlSpacing, 6.0f); }},
        // Sections.
        {Creature(R"("tame": {"food": "meat"})"),
         [](const auto& s) {
             EXPECT_TRUE(s.tame.present);
             EXPECT_EQ(s.tame.bites, 1u);
             EXPECT_FALSE(s.tame.mount);
             // The file names its food, yet the item id is still 0xFFFF after parsing, so the id
             // must not be used as a real item at this point.
             EXPECT_EQ(s.tame.foodItem, 0xFFFFu);
         }},
        {Creature(R"("tame": {"food": "meat", "bites": 3, "mount": {}})"),
         [](const auto& s) {
             EXPECT_EQ(s.tame.bites, 3u);
             // An empty object is enough to make the creature a mount; the speed of 1.8 and the
             // seat of 1 then come from the defaults.
             EXPECT_TRUE(s.tame.mount);
             EXPECT_FLOAT_EQ(s.tame.speed, 1.8f);
             EXPECT_FLOAT_EQ(s.tame.seat, 1.0f);
         }},
        {Creature(R"("boss": {"phases": [{"below": 0.7}, {"below": 0.4}],
                     "attacks": [{"move": "swipe", "count": 2.5, "from": 1.9}, {"move": "bomb", "count": 12.4},
                                 {"move": "grab"}]})"),
         [](const auto& s) {
             ASSERT_TRUE(s.boss.present);
             ASSERT_EQ(s.boss.attacks.size(), 3u);
             // Counts are rounded, 2.5 to 3 and 12.4 to 12, but "from" drops its fraction, so 1.9
             // becomes 1.
             EXPECT_EQ(s.boss.attacks[0].count, 3u);
             EXPECT_EQ(s.boss.attacks[0].from, 1);
             EXPECT_EQ(s.boss.attacks[1].count, 12u);
             EXPECT_FLOAT_EQ(s.boss.attacks[1].windup, 1.4f);
             // Grab gives neither damage nor count, and its defaults are 0 and 4; defaults belong
             // to the kind of attack.
             EXPECT_FLOAT_EQ(s.boss.attacks[2].damage, 0.0f);
             EXPECT_EQ(s.boss.attacks[2].count, 4u);
             // The lookup goes by the number of the move, 48 for bomb, not by position. It returns
             // a pointer into the attack list itself, which goes stale if that list grows; a
             // number that no attack has gives nullptr.
             EXPECT_EQ(game::FindBossAttack(s.boss, 48), &s.boss.attacks[1]);
             EXPECT_EQ(game::FindBossAttack(s.boss, 49), nullptr);
         }},
        {Creature(R"("boss": {"ravage": 1})"),
         [](const auto& s) {
             EXPECT_TRUE(s.boss.present);
             // The number 1 is not taken as true: the key is passed over without an error, and the
             // boss section still counts as present with its default scale and radius.
             EXPECT_FALSE(s.boss.ravage);
             EXPECT_FLOAT_EQ(s.boss.scale, 1.5f);
             EXPECT_FLOAT_EQ(s.boss.radius, 48.0f);
         }},
        {Creature(R"("unique": {"biomes": ["forest"], "trigger": {"on": "explode"}})"),
         [](const auto& s) {
             EXPECT_TRUE(s.unique.valid);
             EXPECT_EQ(s.unique.trigger, 3u);
             // The file does not mention triggerOnly; it comes out true for this section, whose
             // trigger is "explode".
             EXPECT_TRUE(s.unique.triggerOnly);
         }},
    };
    for (const AcceptedRow& row : rows) {
        FixtureLibrary fixture;
        const auto outcome = Parse(fixture, row.text, row.voxelSize);
        // ASSERT ends the whole test at the first refused file, because a species from a failed
        // parse is not worth checking.
        ASSERT_TRUE(outcome.ok) << row.text << ": " << outcome.error;
        // An ASSERT inside a row's check returns from that lambda alone, so the loop still goes on
        // to the next row.
        row.check(outcome.species);
    }
}

TEST(CreatureDefinition, EveryDungeonAnimationNameFitsSomeBody)
{
    constexpr const char* kStyles[] = {"biped", "quadruped", "hopper", "flyer", "insect", "swim"};
    constexpr const char* kTypes[] = {"ground", "air", "water"};
    // Each name is tried on all 18 bodies, six styles by three movement types.
    for (std::size_t i = 0; i < game::kBossAnimationNames.size(); ++i) {
        int accepted = 0;
        for (const char* style : kStyles) {
            for (const char* type : kTypes) {
                FixtureLibrary fixture;
                const auto outcome = Parse(fixture, Creature(std::string(R"("style": ")") + style +
                                                             R"(", "movement": {"type": ")" + type +
                                                             R"("}, "anim": {"dungeon": ")" +
                                                             std::string(game::kBossAnimationNames[i]) + R"("})"));
                if (outcome.ok) {
                    ++accepted;
                    // The stored number is the place in the name table plus one, so no name is
                    // ever stored as 0.
                    EXPECT_EQ(outcome.species.dungeon, i + 1);
                } else {
                    // A refusal has to be about the animation. A message about the style or the
                    // movement would mean the combination itself was turned down and the count
                    // below proved nothing.
                    EXPECT_TRUE(outcome.error.starts_with("'anim.dungeon'")) << outcome.error;
                }
            }
        }
        EXPECT_GE(accepted, 1) << game::kBossAnimationNames[i];
        EXPECT_LE(accepted, 3) << game::kBossAnimationNames[i];  // one style at most
    }
}

TEST(CreatureDefinition, VariantsUpToFifteen)
{
    // Builds the whole "variants" key with the given number of equal objects. The two colours also
    // cover both spellings, with and without "#", and 255 is the highest palette index tried.
    const auto variants = [](int count) {
        std::string list = "[";
        for (int i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({"1": "#A0B0C0", "255": "ffffff"})";
        return R"("variants": )" + list + "]";
    };
    FixtureLibrary fixture;
    const auto fifteen = Parse(fixture, Creature(variants(15) + R"(, "variantsOnly": true)"));
    ASSERT_TRUE(fifteen.ok) << fifteen.error;
    // Set 0 holds the models as the parts name them and each variant adds one after it, so 15
    // variants give 16 sets. The base set stays even with variantsOnly.
    ASSERT_EQ(fifteen.species.modelSets.size(), 16u);
    EXPECT_TRUE(fifteen.species.variantsOnly);
    const std::uint16_t recoloured = fifteen.species.modelSets[15][0];
    // A recolour must be a model of its own. If the ids were equal, the new palette would also
    // show on the base creature.
    ASSERT_NE(recoloured, fifteen.species.modelSets[0][0]);
    EXPECT_EQ(fixture.library.GetModel(recoloured)->palette[1], PackRgba(0xA0u, 0xB0u, 0xC0u, 255u));
    const auto sixteen = Parse(fixture, Creature(variants(16)));
    EXPECT_FALSE(sixteen.ok);
    EXPECT_EQ(sixteen.error, "'variants' debe ser una lista de hasta 15 objetos { \"índice\": \"RRGGBB\" }");
    // A variant that changes no colour is accepted and still takes up a set, so the base and the
    // empty one make 2.
    const auto empty = Parse(fixture, Creature(R"("variants": [{}])"));
    ASSERT_TRUE(empty.ok) << empty.error;
    EXPECT_EQ(empty.species.modelSets.size(), 2u);
}

// A biped with a cape hung on its body; its 20 rig values worked out by hand from the boxes:
// body at (0.5, 12, 0) pivot (4, 6, 2) size 8x12x4: bottom 6, back -2, front 2;
// head at (0, 24, 0) pivot (4, 0, 4) size 8x8x8: bottom 24, top 32, front 4;
// hand_r at (-5, 22, 1) pivot (1, 3, 1) size 2x6x2; foot_r pivot (2, 1, 2) size 4x2x6;
// cape on the body at (0, 8, -3) pivot (3, 5, 0.5): bottom 3, back -3.5.
std::string BipedParts(std::string_view capeKeys)
{
    // capeKeys lands inside the cape's object, just before its closing brace, so it must be empty
    // or begin with a comma. Body and hand leave out the pivot and get the middle of their box:
    // (4, 6, 2) for the 8x12x4 body.
    return std::string(R"([{"bone": "body", "model": "body", "at": [0.5, 12, 0]},
        {"bone": "head", "parent": "body", "model": "head", "pivot": [4, 0, 4], "at": [0, 24, 0]},
        {"bone": "hand_r", "parent": "body", "model": "hand", "at": [-5, 22, 1]},
        {"bone": "foot_r", "parent": "body", "model": "foot", "pivot": [2, 1, 2], "at": [-2, 2, 0]},
        {"parent": "body", "model": "cape", "at": [0, 8, -3])") +
           std::string(capeKeys) + "}]";
}

TEST(CreatureDefinition, BipedRigFromItsParts)
{
    FixtureLibrary fixture;
    const auto outcome = Parse(fixture, Creature("", BipedParts("")));
    ASSERT_TRUE(outcome.ok) << outcome.error;
    const game::RigProportions& rig = outcome.species.rig;
    // The 22 that keeps coming back is the height of hand_r, from which up, face and chin are
    // measured. For face, the middle of the head is (32 + 24) / 2 = 28, which is 6 above the hand.
    const float expected[20] = {
        32.0f / 18.5f,  // size: head top / 18.5
        12.0f,          // up: 32 - 22 + 2
        6.0f,           // face: (32 + 24) / 2 - 22
        3.5f,           // chin: 24 - 22 + 1.5
        1.0f,           // out: 1 + 4 + 1 - 5
        5.0f,           // arm
        4.0f,           // headHalf
        2.5f,           // front: 2 + 1 + 0.5 - 1
        4.5f,           // headFront: 4 + 1 + 0.5 - 1
        -6.0f,          // back: min(-2, cape -3.5) - 1 - 0.5 - 1
        -2.7f,          // sit: 0.3 - min(6, cape 3)
        -1.3f,          // chest: 24 - 22 - 3 - 0.3
        4.0f,           // footFront: 6 - 2
        2.0f,           // footBack
        1.0f,           // footUp
        -5.5f,          // handX: -5 - 0.5
        10.0f,          // handY: 22 - 12
        1.0f,           // handZ
        12.0f,          // bodyY
        3.0f,           // handHalf
    };
    // Both arrays are matched by position alone, so a value added or moved in one has to be added
    // or moved in the other.
    const float actual[20] = {rig.size,     rig.up,       rig.face,      rig.chin,   rig.out,
                              rig.arm,      rig.headHalf, rig.front,     rig.headFront, rig.back,
                              rig.sit,      rig.chest,    rig.footFront, rig.footBack, rig.footUp,
                              rig.handX,    rig.handY,    rig.handZ,     rig.bodyY,  rig.handHalf};
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "rig value " << i;

    // With a dance role on the cape ("back"), it no longer lowers the sitting limit.
    const auto dancing = Parse(fixture, Creature("", BipedParts(R"(, "dance": "back")")));
    ASSERT_TRUE(dancing.ok) << dancing.error;
    // With the cape left out, the body's bottom at 6 is the lowest point: 0.3 - 6 = -5.7 instead
    // of 0.3 - 3 = -2.7. The back value still counts the cape and stays at -6.
    EXPECT_NEAR(dancing.species.rig.sit, -5.7f, 1e-5f);
    EXPECT_NEAR(dancing.species.rig.back, -6.0f, 1e-5f);

    // A quadruped keeps the default rig.
    const auto quadruped = Parse(fixture, Creature(R"("style": "quadruped")", BipedParts("")));
    ASSERT_TRUE(quadruped.ok);
    // The same parts gave the biped 12 here and 3 for handHalf, so 15.5 and 1.5 show that the
    // parts were not measured.
    EXPECT_FLOAT_EQ(quadruped.species.rig.up, 15.5f);
    EXPECT_FLOAT_EQ(quadruped.species.rig.handHalf, 1.5f);
}

TEST(CreatureDefinition, FreshRecordAndLookups)
{
    game::CreatureSpecies fresh;
    game::InitCreatureSpecies(fresh);
    EXPECT_EQ(fresh.spawnBiomes, ~std::uint64_t{0});
    // Part index 0 is a real part, so a bone without one has to read -1. extraIndex starts at 0
    // instead, and the two tables cannot share one test for an empty entry.
    for (std::int32_t index : fresh.boneIndex)
        EXPECT_EQ(index, -1);
    for (std::int32_t index : fresh.extraIndex)
        EXPECT_EQ(index, 0);
    EXPECT_EQ(fresh.furyVariant, -1);
    EXPECT_EQ(fresh.heartVariant, -1);
    EXPECT_TRUE(fresh.leap);
    EXPECT_TRUE(fresh.demolish);
    EXPECT_FLOAT_EQ(fresh.armorFitScale[3].y, 1.0f);
    EXPECT_FLOAT_EQ(fresh.stats.health, 30.0f);
    EXPECT_EQ(fresh.FindPart(game::BoneId::kBody), nullptr);

    std::vector<game::CreatureSpecies> list;
    EXPECT_EQ(game::FindCreatureSpecies(list, "wolf"), -1);
    list.resize(2);
    list[0].id = "wolf";
    list[1].id = "wolf_king";
    // Ids are compared whole: "wolf" does not stop at "wolf_king", and the beginning "wol" finds
    // nothing.
    EXPECT_EQ(game::FindCreatureSpecies(list, "wolf"), 0);
    EXPECT_EQ(game::FindCreatureSpecies(list, "wolf_king"), 1);
    EXPECT_EQ(game::FindCreatureSpecies(list, "wol"), -1);
    // An index one past the end gives nullptr, so callers can pass an index that may be out of
    // range as long as they test the result.
    EXPECT_EQ(game::GetCreatureSpecies(list, 2), nullptr);
    EXPECT_EQ(game::GetCreatureSpecies(list, 1), &list[1]);
    // Slot 17 for (0, true) comes right after slot 16 for (8, false); a longer run on the false
    // side would collide with it.
    EXPECT_EQ(game::LegExtraSlot(0, true), 17u);
    EXPECT_EQ(game::LegExtraSlot(8, false), 16u);
}

TEST(CreatureDefinition, HitViewCarriesTheCombatFields)
{
    std::vector<game::CreatureSpecies> list(1);
    game::InitCreatureSpecies(list[0]);
    list[0].temper = game::Temper::kHostile;
    list[0].style = game::BodyStyle::kQuadruped;
    list[0].tags = {"animal"};
    list[0].boss.present = true;
    list[0].loot = {{7, 1, 2, 0.5f}};
    game::SpeciesTable table;
    // The table starts with three entries to show that filling it replaces the old content: one
    // species in the list must leave one in the table.
    table.species.resize(3);
    game::FillHitSpeciesTable(list, table);
    ASSERT_EQ(table.species.size(), 1u);
    EXPECT_EQ(table.species[0].temper, game::kHostileTemper);
    EXPECT_EQ(table.species[0].bodyStyle, game::kQuadrupedBody);
    EXPECT_TRUE(table.species[0].boss);
    EXPECT_FLOAT_EQ(table.species[0].stats.health, 30.0f);
    ASSERT_EQ(table.species[0].loot.size(), 1u);
    // The creature is tagged "animal" and nothing else, yet it also answers to "beast" in the hit
    // view.
    EXPECT_TRUE(game::CreatureHasTag(table.species[0], "beast"));
}

// The folder loader: each broken file costs one line that starts with its name.
TEST(CreatureDefinition, FolderRowsReportByFileName)
{
    testing_support::TempFolder folder;
    const std::string body = R"("parts": [{"bone": "body", "model": "box", "at": [0, 0, 0]}])";
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "a.json", R"({"id": "x", "name": "A", )" + body + "}"));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "b.json", R"({"id": "x", "name": "B", )" + body + "}"));
    // The colon is missing after "a" on the third line. Two spaces, the three characters of "a" in
    // quotes and one more space put the 1 at column 7, hence 3:7 in the message, both counted from
    // 1.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "c.json", "{\n  \"id\": \"c\",\n  \"a\" 1\n}"));
    // Spaces after the closing brace are valid JSON, so these two files differ from a normal one
    // just in size: 1048577 bytes is one too many, and 1048576 is the largest that still loads.
    std::string big = R"({"id": "big", )" + body + "}";
    big += std::string(1048577 - big.size(), ' ');
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "d.json", big));
    std::string exact = R"({"id": "exact", )" + body + "}";
    exact += std::string(1048576 - exact.size(), ' ');
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "e.json", exact));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "f.json", R"({"id": "f", "parts": 3})"));
    // A file without the .json ending is passed over silently; it must not add a fifth problem
    // line.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "notes.txt", "not a definition"));

    FixtureLibrary fixture;
    std::vector<game::CreatureSpecies> list;
    game::LoadCreatureFolder(list, folder.Path().string(), fixture.library, fixture.problems, nullptr);
    ASSERT_EQ(fixture.problems.size(), 4u);
    EXPECT_EQ(fixture.problems[0], "b.json: 'x' ya estaba definido; se ignora");
    EXPECT_TRUE(fixture.problems[1].starts_with("c.json:3:7: ")) << fixture.problems[1];
    EXPECT_EQ(fixture.problems[2], "d.json: no se pudo leer (¿más de 1 MB?)");
    EXPECT_EQ(fixture.problems[3], "f.json: falta la lista 'parts'");
    // Of the six JSON files, a.json and e.json remain. The second has no "name", which is
    // therefore not a reason to refuse a file.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[1].id, "exact");

    // A later call into the same list keeps the first definition of an id.
    fixture.problems.clear();
    // Ids are checked against everything already in the list, not just the files of this call, so
    // a.json is now refused by the definition it supplied itself.
    game::LoadCreatureFolder(list, folder.Path().string(), fixture.library, fixture.problems, nullptr);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(fixture.problems[0], "a.json: 'x' ya estaba definido; se ignora");

    // Files are taken in UTF-16 code-unit order, so "B.json" comes before "a.json" and wins.
    testing_support::TempFolder cased;
    ASSERT_TRUE(testing_support::WriteBytes(cased.Path() / "a.json", R"({"id": "y", "name": "a", )" + body + "}"));
    // "B" is code unit 0x42 and "a" is 0x61; an order that ignored case would let a.json win
    // instead.
    ASSERT_TRUE(testing_support::WriteBytes(cased.Path() / "B.json", R"({"id": "y", "name": "B", )" + body + "}"));
    fixture.problems.clear();
    game::LoadCreatureFolder(list, cased.Path().string(), fixture.library, fixture.problems, nullptr);
    // New species go after the ones already there, so indices 0 and 1 still mean the same
    // creatures.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].name, "B");
    ASSERT_EQ(fixture.problems.size(), 1u);
    EXPECT_EQ(fixture.problems[0], "a.json: 'y' ya estaba definido; se ignora");

    // A missing folder adds nothing.
    fixture.problems.clear();
    // No problem line is written for a missing folder, so from the problems alone a caller cannot
    // tell it from an empty one.
    game::LoadCreatureFolder(list, (folder.Path() / "none").string(), fixture.library, fixture.problems, nullptr);
    EXPECT_TRUE(fixture.problems.empty());
}

}  // namespace
