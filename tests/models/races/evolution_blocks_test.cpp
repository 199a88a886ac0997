// The form blocks of an evolution stage against the fields they fill: defaults, clamps,
// triples, model names, the robe cut and the dance grip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/creature_definition_fixtures.h"
#include "models/races/evolution_blocks.h"
#include "support/json_text.h"

namespace {

using creature_test::FixtureLibrary;
using game::CreatureSpecies;

// One body part, given to each fixture race that Form parses.
constexpr const char* kBodyParts = R"([{"bone": "body", "model": "body", "at": [0, 0, 0]}])";

// A stage record: the fixture race parsed, then the stage's blocks read over it.
CreatureSpecies Form(FixtureLibrary& fixture, const std::string& stage, bool femaleFile = false)
{
    // A failed parse is reported but does not stop the helper, so the checks of the caller still
    // run, on whatever species the outcome holds.
    const auto outcome = creature_test::Parse(fixture, creature_test::Creature("", kBodyParts));
    EXPECT_TRUE(outcome.ok) << outcome.error;
    CreatureSpecies species = outcome.species;
    const data::JsonValue root = testing_support::ParseJsonText(stage);
    // Complaints about the stage are collected in fixture.problems, where some rows look for them.
    game::ReadFormBlocks(root, femaleFile, fixture.library, species, fixture.problems);
    return species;
}

// row is the stage text, printed on failure to show which table entry was being checked.
void ExpectPoint(const Vector3& v, float x, float y, float z, const std::string& row)
{
    EXPECT_FLOAT_EQ(v.x, x) << row;
    EXPECT_FLOAT_EQ(v.y, y) << row;
    EXPECT_FLOAT_EQ(v.z, z) << row;
}

// One stage text with the check of its result. The check also gets the fixture, to look at the
// library and the collected problems, and the stage text as its failure message.
struct BlockRow {
    std::string stage;
    std::function<void(const CreatureSpecies&, const FixtureLibrary&, const std::string&)> check;
};

// Walks through what the blocks accept: numbers beyond a limit are held to it, values of the wrong
// type fall back to a default, and list entries that cannot be used are skipped.
TEST(EvolutionBlocks, StageBlocksFillTheirFields)
{
    const std::vector<BlockRow> rows = {
        {R"({"vehicle": {"seats": 3}})", [](auto& s, auto&, auto& r) { EXPECT_EQ(s.vehicleSeats, 2) << r; }},
        {R"({"vehicle": {"seats": 0.9}})", [](auto& s, auto&, auto& r) { EXPECT_EQ(s.vehicleSeats, 1) << r; }},
        {R"({"vehicle": {"seats": "2", "width": 9}})",
         [](auto& s, auto&, auto& r) {
             // The text "2" is not taken as a number, so seats falls back to 1. The width beside
             // it is still read, and 9 is held to 8.
             EXPECT_EQ(s.vehicleSeats, 1) << r;
             EXPECT_FLOAT_EQ(s.vehicleWidth, 8.0f) << r;
         }},
        {R"({"mount": {"size": "grande"}})", [](auto& s, auto&, auto& r) { EXPECT_EQ(s.mountSize, 1) << r; }},
        {R"({"mount": {"size": "Enorme", "mountScale": 3}})",
         [](auto& s, auto&, auto& r) {
             // This size word gives 0, where "grande" gives 1. The scale in the same block is read
             // all the same, and 3 is held to 2.
             EXPECT_EQ(s.mountSize, 0) << r;
             EXPECT_FLOAT_EQ(s.mountScale, 2.0f) << r;
         }},
        {R"({"weapons": {"handStyle": ["sword", "lance", 7]}})",
         [](auto& s, auto&, auto& r) { EXPECT_EQ(s.handStyles, 0b11u) << r; }},
        {R"({"weapons": {"handStyle": ["shield"], "weaponScale": 0.1, "gripAt": [1, 2]}})",
         [](auto& s, auto&, auto& r) {
             // shield has bit 16, far from bits 0 and 1 that sword and lance fill together in the
             // row above, where the entry 7 adds nothing.
             EXPECT_EQ(s.handStyles, 1u << 16) << r;
             EXPECT_FLOAT_EQ(s.weaponScale, 0.5f) << r;
             // Two numbers do not make a triple, so the 1 and 2 are dropped and the point stays at
             // zero.
             ExpectPoint(s.weaponGripAt, 0, 0, 0, r);
         }},
        {R"({"tools": {"gripAt": [1, "a", 3], "toolScale": "big"}})",
         [](auto& s, auto&, auto& r) {
             // With three entries present, each is judged alone: the text in the middle becomes 0,
             // while 1 and 3 are kept.
             ExpectPoint(s.toolGripAt, 1, 0, 3, r);
             EXPECT_FLOAT_EQ(s.toolScale, 1.0f) << r;
         }},
        {R"({"wings": {"mount": [20, "x"]}})",
         [](auto& s, auto&, auto& r) {
             EXPECT_TRUE(s.hasWings) << r;
             // 20 is held to 12, and the text beside it leaves the second value at its default of
             // 4.2.
             EXPECT_FLOAT_EQ(s.wingsMount[0], 12.0f) << r;
             EXPECT_FLOAT_EQ(s.wingsMount[1], 4.2f) << r;
         }},
        {R"({"wings": {"mount": [3]}})",
         [](auto& s, auto&, auto& r) {
             EXPECT_TRUE(s.hasWings) << r;
             // A list with one entry is too short, so even its valid 3 is ignored and 1.6 stays.
             // The wings themselves still count as present.
             EXPECT_FLOAT_EQ(s.wingsMount[0], 1.6f) << r;
             EXPECT_FLOAT_EQ(s.wingsBack, 0.0f) << r;
             EXPECT_FLOAT_EQ(s.wingScale, 1.0f) << r;
         }},
        {R"({"wings": 5})", [](auto& s, auto&, auto& r) { EXPECT_FALSE(s.hasWings) << r; }},
        {R"({"skin": {"folder": "skins/skins/elf"}})",
         [](auto& s, auto&, auto& r) {
             // Only one leading "skins/" is removed, so the second one stays.
             EXPECT_EQ(s.skinFolder, "skins/elf") << r;
             EXPECT_FALSE(s.skinFemale) << r;
         }},
        {R"({"skin": {"folder": "skins/"}})", [](auto& s, auto&, auto& r) { EXPECT_EQ(s.skinFolder, "") << r; }},
        {R"({"skin": {"folder": "elf"}})", [](auto& s, auto&, auto& r) { EXPECT_EQ(s.skinFolder, "elf") << r; }},
        {R"({"skin": {"folder": 4}})", [](auto& s, auto&, auto& r) { EXPECT_EQ(s.skinFolder, "") << r; }},
        {R"({"roof": {}})",
         [](auto& s, auto&, auto& r) {
             // An empty roof block gives the default limit of 3; the next row shows that an
             // explicit 0 is raised to 1.
             EXPECT_FLOAT_EQ(s.roofLimit, 3.0f) << r;
             EXPECT_TRUE(s.roofPieces.empty()) << r;
         }},
        {R"({"roof": {"limit": 0, "pieces": [{"model": "cape", "mode": "Fold", "down": 20},
                                             {"model": "head", "mode": "fold"}, {"mode": "fold"}, 3]}})",
         [](auto& s, auto& f, auto& r) {
             EXPECT_FLOAT_EQ(s.roofLimit, 1.0f) << r;
             // Of four entries, the one without a model and the bare 3 are skipped, and no problem
             // is reported for them.
             ASSERT_EQ(s.roofPieces.size(), 2u) << r;
             EXPECT_EQ(s.roofPieces[0].model, 6) << r;  // "cape"
             // The mode word is matched with its case: "Fold" gives 1 here, while "fold" in the
             // second piece gives 2.
             EXPECT_EQ(s.roofPieces[0].mode, 1) << r;
             EXPECT_FLOAT_EQ(s.roofPieces[0].down, 16.0f) << r;
             EXPECT_EQ(s.roofPieces[1].mode, 2) << r;
             EXPECT_TRUE(f.problems.empty()) << r;
         }},
        {R"({"sleep": {"head": "head", "hide": ["", "hand", null]}, "death": {"head": ""}})",
         [](auto& s, auto&, auto& r) {
             EXPECT_EQ(s.sleepHeadModel, 3) << r;
             // The empty name and the null are left out of the list, so "hand" moves up to index
             // 0.
             ASSERT_EQ(s.sleepHidden.size(), 1u) << r;
             EXPECT_EQ(s.sleepHidden[0], 4) << r;
             EXPECT_EQ(s.deathHeadModel, game::kNoModelId) << r;
         }},
        {R"({"sleep": {"hide": ["missing_model"]}})",
         [](auto& s, auto& f, auto& r) {
             // Unlike an empty name, an unknown one keeps its place in the list, as kNoModelId.
             ASSERT_EQ(s.sleepHidden.size(), 1u) << r;
             EXPECT_EQ(s.sleepHidden[0], game::kNoModelId) << r;
             EXPECT_EQ(f.problems.size(), 1u) << r;  // the library's own line
         }},
        {R"({"tools": {"firstPerson": {"hand": "hand"}}})",
         [](auto& s, auto& f, auto& r) {
             EXPECT_EQ(s.firstPersonHandModel, 4) << r;
             // Scales that the block leaves out are 0.
             EXPECT_FLOAT_EQ(s.firstPersonHandScale, 0.0f) << r;
             EXPECT_FLOAT_EQ(s.firstPersonItemScale, 0.0f) << r;
             // Using a model as the first-person hand also marks its library record for a mirrored
             // version.
             EXPECT_EQ(f.library.records[4].requestFlags, kModelRequestMirrored) << r;
         }},
        {R"({"tools": {"firstPerson": {"handScale": 1, "itemScale": 0.05}}})",
         [](auto& s, auto&, auto& r) {
             // 1 is held to the upper limit of 0.2, while 0.05 is within range and taken as given.
             EXPECT_FLOAT_EQ(s.firstPersonHandScale, 0.2f) << r;
             EXPECT_FLOAT_EQ(s.firstPersonItemScale, 0.05f) << r;
         }},
        {R"({"weapons": {"handGrip": {"model": "hand", "pivot": [1, 2, 3]}}, "dance": {"handGrip": "hand"}})",
         [](auto& s, auto&, auto& r) {
             // The dance names the same model as the weapon grip, so it takes over that grip's
             // pivot. The next row names another model and gets the centre of that model instead.
             EXPECT_EQ(s.danceGripModel, 4) << r;
             ExpectPoint(s.danceGripPivot, 1, 2, 3, r);
         }},
        {R"({"weapons": {"handGrip": {"model": "hand", "pivot": [1, 2, 3]}}, "dance": {"handGrip": "six"}})",
         [](auto& s, auto&, auto& r) {
             EXPECT_EQ(s.danceGripModel, 1) << r;
             ExpectPoint(s.danceGripPivot, 3, 2, 2, r);  // half of 6 x 4 x 4
         }},
        {R"({"dance": {"fit": {"up": 20, "chest": "x", "headFront": 1}}})",
         [](auto& s, auto&, auto& r) {
             EXPECT_FLOAT_EQ(s.rig.up, 20.0f) << r;
             // Compared with a fresh RigProportions rather than a number, so the row keeps up if
             // that default changes.
             EXPECT_FLOAT_EQ(s.rig.headFront, game::RigProportions{}.headFront) << r;
         }},
        {R"({"pet": {"ownerHalf": 9}, "armorFit": {"helmet": [3, 1, 1]}})",
         [](auto& s, auto&, auto& r) {
             EXPECT_FLOAT_EQ(s.petOwnerHalf, 6.0f) << r;
             // The helmet is entry 0 of the scales. Only its first value is over the limit and
             // held to 2.
             ExpectPoint(s.armorFitScale[0], 2, 1, 1, r);
         }},
        {R"({"mount": {"robeCut": 30}})",
         [](auto& s, auto&, auto& r) { EXPECT_EQ(s.robeCutModel, game::kNoModelId) << r; }},
        {R"({"mount": {"robeCut": 0.5}})",
         [](auto& s, auto&, auto& r) { EXPECT_EQ(s.robeCutModel, game::kNoModelId) << r; }},
    };
    // Each row gets its own fixture, because reading a stage can add records, set request flags
    // and append problems that would disturb later rows.
    for (const BlockRow& row : rows) {
        FixtureLibrary fixture;
        const CreatureSpecies species = Form(fixture, row.stage);
        row.check(species, fixture, row.stage);
    }
}

// The flag comes from the argument alone: both stages are empty objects.
TEST(EvolutionBlocks, FemaleFileMarksEveryForm)
{
    FixtureLibrary fixture;
    EXPECT_TRUE(Form(fixture, "{}", true).skinFemale);
    EXPECT_FALSE(Form(fixture, "{}", false).skinFemale);
}

TEST(EvolutionBlocks, RobeCutEmptiesTheLowestLayersAndIsShared)
{
    FixtureLibrary fixture;
    const CreatureSpecies first = Form(fixture, R"({"mount": {"robeCut": 2.7}})");
    // Taken after the first cut, so the second form must find the existing record instead of
    // adding one. 2.7 and 2 count as the same cut because the fraction is dropped.
    const std::size_t records = fixture.library.records.size();
    const CreatureSpecies second = Form(fixture, R"({"mount": {"robeCut": 2}})");
    // Stops here on failure, since the id is used as an index into the records below.
    ASSERT_NE(first.robeCutModel, game::kNoModelId);
    EXPECT_EQ(second.robeCutModel, first.robeCutModel);
    EXPECT_EQ(fixture.library.records.size(), records);
    EXPECT_EQ(fixture.library.records[first.robeCutModel].name, "#robecut:2:2");
    const VoxelModel* cut = fixture.library.GetModel(first.robeCutModel);
    ASSERT_NE(cut, nullptr);
    // The cut empties layers but keeps the height of 12, so the remaining voxels stay at their old
    // positions.
    EXPECT_EQ(cut->sizeY, 12);
    // With two layers cut, y = 1 is the last empty one and y = 2 the first that keeps its voxels.
    EXPECT_EQ(cut->VoxelAt(3, 1, 2), 0);
    EXPECT_EQ(cut->VoxelAt(3, 2, 2), 1);
}

}  // namespace
