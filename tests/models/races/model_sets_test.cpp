// Character model sets: stretching and fitting skin models, recolouring by appearance
// choices, skins on base races and forms, the cache, and the sets kept per network slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/library_fixtures.h"
#include "models/assets/model_assets.h"
#include "models/races/model_sets.h"

namespace {

using game::BoneId;

// A 1-voxel-thick line along the axis whose cells hold 1, 2, 3 ...
VoxelModel Line(int axis, int length)
{
    VoxelModel model;
    model.Allocate(axis == 0 ? length : 1, axis == 1 ? length : 1, axis == 2 ? length : 1, 64);
    // Counting from 1 keeps each cell filled, as 0 means empty, and gives each slice its own
    // number, so a copied slice can be recognised.
    for (int i = 0; i < length; ++i)
        model.SetVoxel(axis == 0 ? i : 0, axis == 1 ? i : 0, axis == 2 ? i : 0, static_cast<std::uint8_t>(i + 1));
    return model;
}

// Returns the voxels in storage order. For a Line only one axis is longer than 1, so that is the
// order along the line.
std::vector<int> Cells(const VoxelModel& model)
{
    return std::vector<int>(model.voxels.begin(), model.voxels.end());
}

TEST(ModelSets, StretchRepeatsTheInsertionSlices)
{
    // Five cells along y grow by three, and all three copies are of slice 3.
    EXPECT_EQ(Cells(game::StretchModel(Line(1, 5), 1, 3)), (std::vector<int>{1, 2, 3, 3, 3, 3, 4, 5}));
    // Along x the copies are split between two points: of the 4 new cells, two repeat slice 4 and
    // two repeat slice 7.
    EXPECT_EQ(Cells(game::StretchModel(Line(0, 10), 0, 4)),
              (std::vector<int>{1, 2, 3, 4, 4, 4, 5, 6, 7, 7, 7, 8, 9, 10}));
    // An odd number gives the spare copy to the first point: of 3 new cells, two repeat slice 4
    // and one repeats slice 7.
    EXPECT_EQ(Cells(game::StretchModel(Line(2, 10), 2, 3)), (std::vector<int>{1, 2, 3, 4, 4, 4, 5, 6, 7, 7, 8, 9, 10}));
    // Both points fall on one slice: their copies add up.
    EXPECT_EQ(Cells(game::StretchModel(Line(0, 2), 0, 3)), (std::vector<int>{1, 2, 2, 2, 2}));
    // Stretching by 0 must give back the same cells.
    const VoxelModel same = game::StretchModel(Line(0, 4), 0, 0);
    EXPECT_EQ(Cells(same), (std::vector<int>{1, 2, 3, 4}));
    // Palette and materials belong to the model, not to single cells, so they have to be carried
    // over to the grown copy.
    VoxelModel coloured = Line(1, 2);
    coloured.palette[2] = 0x11223344u;
    coloured.materials[2] = 9;
    const VoxelModel grown = game::StretchModel(coloured, 1, 1);
    EXPECT_EQ(grown.palette[2], 0x11223344u);
    EXPECT_EQ(grown.materials[2], 9);
}

// Returns the position of the new record, which is the model's id in the library. Records are only
// appended here, so ids handed out earlier stay valid.
std::uint16_t AddModel(ModelAssets& assets, const std::string& name, VoxelModel model)
{
    ModelRecord record;
    record.name = name;
    record.model = std::move(model);
    assets.library.records.push_back(std::move(record));
    return static_cast<std::uint16_t>(assets.library.records.size() - 1);
}

// Each axis ends at the larger of the two sizes: 10 x 12 x 10 fitted to 14 x 12 x 8 becomes 14 x
// 12 x 10.
TEST(ModelSets, FitWidensOnlyWhereTheTargetIsLarger)
{
    ModelAssets assets;
    const std::uint16_t skin = AddModel(assets, "skin", library_test::SolidModel(10, 12, 10, 1, 0xFFFFFFFFu));
    const std::uint16_t target = AddModel(assets, "form", library_test::SolidModel(14, 12, 8, 1, 0xFFFFFFFFu));
    const std::uint16_t fitted = game::FitSkinModel(assets, skin, target);
    // The widened model is a record of its own, so the skin itself stays unchanged for other
    // users.
    ASSERT_NE(fitted, skin);
    const VoxelModel* model = assets.library.GetModel(fitted);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->sizeX, 14);
    EXPECT_EQ(model->sizeY, 12);
    EXPECT_EQ(model->sizeZ, 10);
    const std::size_t records = assets.library.records.size();
    // Asking again for the same pair returns the earlier result and adds no record.
    EXPECT_EQ(game::FitSkinModel(assets, skin, target), fitted);
    EXPECT_EQ(assets.library.records.size(), records);
    // Nothing needs widening when both sizes agree, so the skin's own id comes back.
    EXPECT_EQ(game::FitSkinModel(assets, skin, skin), skin);
    // Never shrunk: x keeps 14 while z grows to 10.
    const VoxelModel* reversed = assets.library.GetModel(game::FitSkinModel(assets, target, skin));
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->sizeX, 14);
    EXPECT_EQ(reversed->sizeZ, 10);
    // No record has the id 900. An unknown target leaves the skin as it is.
    EXPECT_EQ(game::FitSkinModel(assets, skin, 900), skin);
}

// A race whose body model has palette entries 1 (dark) and 2 (twice as bright), both
// recoloured by one appearance option with two choices.
struct ColouredRace {
    ModelAssets assets;
    std::uint16_t body = 0;
    std::uint16_t hand = 0;

    // Sets up race 0 with two parts, a body and a mirrored right hand, in that order. The model
    // sets checked below list their ids in the same order.
    ColouredRace()
    {
        VoxelModel model = library_test::SolidModel(4, 4, 4, 1, Colour(100, 50, 20));
        // One voxel is switched to index 2, so the body uses both entries that the first option
        // recolours.
        model.SetVoxel(0, 0, 0, 2);
        model.palette[2] = Colour(200, 100, 40);
        body = AddModel(assets, "races/human/body", model);
        // The hand uses index 3 only, which neither option lists, so no choice may change it.
        hand = AddModel(assets, "races/human/hand", library_test::SolidModel(2, 4, 2, 3, Colour(9, 9, 9)));
        game::CreatureSpecies race;
        game::InitCreatureSpecies(race);
        race.id = "human";
        race.parts.resize(2);
        race.parts[0].bone = BoneId::kBody;
        race.parts[0].model = body;
        race.parts[1].bone = BoneId::kHandR;
        race.parts[1].model = hand;
        race.parts[1].mirror = true;
        game::AppearanceOption option;
        option.indices = {1, 2};
        option.choiceColours = {Colour(0, 0, 0), Colour(50, 60, 255)};
        race.appearance = {option, option};
        // The second option aims at index 7, which neither model uses. Its choice therefore makes
        // a different look without changing a colour.
        race.appearance[1].indices = {7};
        assets.raceDefinitions.push_back(race);
    }
    static std::uint32_t Colour(std::uint32_t r, std::uint32_t g, std::uint32_t b)
    {
        return ::PackRgba(r, g, b, 255u);
    }
    // Looks up race 0 on each call, since adding races to the vector may move its elements and
    // leave a stored reference dangling.
    const std::vector<std::vector<std::uint16_t>>& Sets() const { return assets.raceDefinitions[0].modelSets; }
};

TEST(ModelSets, ChoicesRecolourFromTheOptionsFirstEntry)
{
    ColouredRace c;
    // Choices that are all 0 mean the plain race. That is set 0, and no entry is created for it.
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 0, {0, 0}, nullptr), 0);
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 0, {5}, nullptr), 0);  // past the choices: 0
    // Race 3 does not exist, and the call answers with set 0.
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 3, {1}, nullptr), 0);
    EXPECT_TRUE(c.Sets().empty());

    library_test::RecordingDevice device;
    const std::int32_t set = game::BuildModelSet(c.assets, &device, 0, {1}, nullptr);
    // The first real set gets number 1, because place 0 is filled with the race's own models.
    ASSERT_EQ(set, 1);
    ASSERT_EQ(c.Sets().size(), 2u);
    EXPECT_EQ(c.Sets()[0], (std::vector<std::uint16_t>{c.body, c.hand}));
    const std::uint16_t recoloured = c.Sets()[1][0];
    ASSERT_NE(recoloured, c.body);
    const VoxelModel* model = c.assets.library.GetModel(recoloured);
    EXPECT_EQ(model->palette[1], ::PackRgba(50u, 60u, 255u, 255u));
    // Entry 2 was twice entry 1 and keeps that relation to the new colour (50, 60, 255): 100, 120,
    // and 510 held to 255.
    EXPECT_EQ(model->palette[2], ::PackRgba(100u, 120u, 255u, 255u));
    EXPECT_EQ(c.Sets()[1][1], c.hand);  // its model uses neither index
    // The base body is uploaded as well, although this set draws the recoloured copy.
    EXPECT_TRUE(c.assets.library.records[c.body].meshUploaded);

    // The key holds one byte per option, so {1} and {1, 0} are the same inputs.
    const std::size_t records = c.assets.library.records.size();
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 0, {1, 0}, nullptr), set);
    // 9 is past the second option's choices and counts as 0, so this is once more the look {1, 0}.
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 0, {1, 9}, nullptr), set);
    EXPECT_EQ(c.assets.library.records.size(), records);
    EXPECT_EQ(c.Sets().size(), 2u);
}

TEST(ModelSets, SkinsApplyByNameOnRacesAndBySlotOnForms)
{
    ColouredRace c;
    const std::uint16_t skinBody = AddModel(c.assets, "#skin_body", library_test::SolidModel(4, 4, 4, 5, 1));
    const std::uint16_t skinBodyF = AddModel(c.assets, "#skin_body_f", library_test::SolidModel(4, 4, 4, 6, 1));
    const std::uint16_t skinHand = AddModel(c.assets, "#skin_hand", library_test::SolidModel(2, 4, 2, 6, 1));
    game::SkinEntry skin{"human", {{"body", skinBody}, {"body_f", skinBodyF}, {"hand", skinHand}}, 4};
    const std::int32_t set = game::BuildModelSet(c.assets, nullptr, 0, {}, &skin);
    ASSERT_GT(set, 0);
    // On a race the files are matched by part name. "body_f" is present in the skin but not used
    // here.
    EXPECT_EQ(c.Sets()[static_cast<std::size_t>(set)], (std::vector<std::uint16_t>{skinBody, skinHand}));
    // The hand part is mirrored, so the skin model that replaces it must have its mirrored version
    // requested too.
    EXPECT_EQ(c.assets.library.records[skinHand].requestFlags, kModelRequestMirrored);

    game::SkinEntry stranger = skin;
    stranger.key = "elf";
    // The skin's key has to match the race's id; for any other key the plain set 0 is used.
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 0, {}, &stranger), 0);
    game::SkinEntry empty{"human", {}, 0};
    EXPECT_EQ(game::BuildModelSet(c.assets, nullptr, 0, {}, &empty), 0);

    // Evolved forms of the race wearing its skin: a female one takes the "_f" file.
    game::CreatureSpecies form = c.assets.raceDefinitions[0];
    form.evolutionBranch = 0;
    form.evolutionStage = 0;
    form.appearance.clear();
    // This copy becomes definition 1. The copy pushed after skinFemale is set becomes definition
    // 2, and the calls below use those indices.
    c.assets.raceDefinitions.push_back(form);
    form.skinFemale = true;
    c.assets.raceDefinitions.push_back(form);
    const std::int32_t male = game::BuildModelSet(c.assets, nullptr, 1, {}, &skin);
    const std::int32_t female = game::BuildModelSet(c.assets, nullptr, 2, {}, &skin);
    EXPECT_EQ(c.assets.raceDefinitions[1].modelSets[static_cast<std::size_t>(male)][0], skinBody);
    EXPECT_EQ(c.assets.raceDefinitions[2].modelSets[static_cast<std::size_t>(female)][0], skinBodyF);

    // The player's option keeps the base skin off the form.
    c.assets.raceSkins.assign(3, game::SkinEntry{});
    // Only the entry of the base race holds a skin. The form at index 1 has an empty one and still
    // ends up with the same set as when the skin was passed directly.
    c.assets.raceSkins[0] = skin;
    EXPECT_EQ(game::BuildRaceModelSet(c.assets, nullptr, 1, {}), male);
    c.assets.skinOnForm = false;
    // With skinOnForm off the same call falls back to the form's own models.
    EXPECT_EQ(game::BuildRaceModelSet(c.assets, nullptr, 1, {}), 0);
}

TEST(ModelSets, SlotSetsAreReleasedWhenTheLookChanges)
{
    ColouredRace c;
    // Built without a slot, so no slot owns this set and releasing slots must not clear it.
    const std::int32_t kept = game::BuildModelSet(c.assets, nullptr, 0, {1, 0}, nullptr);
    // Slot 3 wears race 0 with a look that has no set yet, so a new place is filled.
    const std::int32_t first = game::BuildSlotModelSet(c.assets, nullptr, 3, 0, {0, 1}, nullptr);
    ASSERT_GT(first, kept);
    // Repeating the look of a slot returns the same set instead of releasing and rebuilding it.
    EXPECT_EQ(game::BuildSlotModelSet(c.assets, nullptr, 3, 0, {0, 1}, nullptr), first);
    EXPECT_EQ(game::BuildSlotModelSet(c.assets, nullptr, 4, 0, {0, 1}, nullptr), first);  // shared
    // Slot 5 asks for the look built above without a slot and is given that set.
    EXPECT_EQ(game::BuildSlotModelSet(c.assets, nullptr, 5, 0, {1, 0}, nullptr), kept);

    // Slot 3 changes its look while slot 4 still draws the set; then slot 4 leaves.
    EXPECT_EQ(game::BuildSlotModelSet(c.assets, nullptr, 3, 0, {0, 0}, nullptr), 0);
    // The set has to survive as long as one slot uses it, and slot 4 still does.
    EXPECT_FALSE(c.Sets()[static_cast<std::size_t>(first)].empty());
    game::ReleaseSlotModelSet(c.assets, 4);
    // With the last user gone the list is emptied, but its place in the vector stays, so the
    // numbers of the other sets do not shift.
    EXPECT_TRUE(c.Sets()[static_cast<std::size_t>(first)].empty());
    // A kept set stays when its slot moves on.
    game::ReleaseSlotModelSet(c.assets, 5);
    EXPECT_FALSE(c.Sets()[static_cast<std::size_t>(kept)].empty());

    // Peers switching looks reuse released places and recoloured models: nothing grows.
    const std::size_t sets = c.Sets().size();
    const std::size_t records = c.assets.library.records.size();
    for (int round = 0; round < 50; ++round) {
        const std::uint8_t choice = static_cast<std::uint8_t>(round % 2);
        // The look alternates between {0, 1} and {1, 0}, so each round makes slot 7 leave the set
        // it took in the round before.
        game::BuildSlotModelSet(c.assets, nullptr, 7, 0, {choice, static_cast<std::uint8_t>(1 - choice)}, nullptr);
    }
    // One extra place is allowed over all 50 rounds.
    EXPECT_LE(c.Sets().size(), sets + 1);
    // Records must not grow at all, because the recoloured body for choice 1 is already in the
    // library.
    EXPECT_EQ(c.assets.library.records.size(), records);
}

}  // namespace

namespace {

TEST(ModelSets, HeldItemModelPastTheTableIsEmpty)
{
    ModelAssets assets;
    // Three entries make 2 the last valid index.
    assets.heldModels.resize(3);
    assets.heldModels[2].model = 40;
    assets.heldModels[2].scale = 0.5f;
    EXPECT_EQ(game::HeldItemModel(assets, 2).model, 40);
    EXPECT_FLOAT_EQ(game::HeldItemModel(assets, 2).scale, 0.5f);
    // An index past the table gives a neutral entry instead of reading out of range: no model, a
    // scale of 1 and no tip.
    const HeldModel none = game::HeldItemModel(assets, 0xFFFF);
    EXPECT_EQ(none.model, kNoModel);
    EXPECT_FLOAT_EQ(none.scale, 1.0f);
    EXPECT_EQ(none.hasTip, 0);
}

}  // namespace
