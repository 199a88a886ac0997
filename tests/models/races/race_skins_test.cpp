// Race skins from a small data folder, the package the local player sends, and the skins
// installed for network slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/library_fixtures.h"
#include "models/assets/model_assets.h"
#include "models/races/race_skins.h"
#include "models/races/skin_package.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using game::BoneId;
using testing_support::TempFolder;

// A registered solid model, as the race files would have loaded it.
std::uint16_t AddModel(ModelAssets& assets, const std::string& name, int x, int y, int z)
{
    ModelRecord record;
    record.name = name;
    record.model = library_test::SolidModel(x, y, z, 1, 0xFF336699u);
    assets.library.records.push_back(std::move(record));
    return static_cast<std::uint16_t>(assets.library.records.size() - 1);
}

game::CreatureSpecies Race(const std::string& id, std::vector<game::ModelPart> parts, std::uint8_t branch = 0xFF,
                           const std::string& skinFolder = "")
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    species.parts = std::move(parts);
    species.evolutionBranch = branch;
    species.evolutionStage = branch == 0xFF ? 0xFF : 0;
    species.skinFolder = skinFolder;
    return species;
}

game::ModelPart Part(BoneId bone, std::uint16_t model, bool mirror = false)
{
    game::ModelPart part;
    part.bone = bone;
    part.model = model;
    part.mirror = mirror;
    return part;
}

const std::string kSmallVox = library_test::VoxBytes(2, 2, 3, {{0, 0, 0, 1}, {1, 1, 2, 1}}, 0xFF0000FFu);

// A readable .vox file of exactly `size` bytes.
std::string VoxOfSize(std::size_t size)
{
    const std::size_t plain = kSmallVox.size() + 12;
    return library_test::VoxBytes(2, 2, 3, {{0, 0, 0, 1}, {1, 1, 2, 1}}, 0xFF0000FFu, size - plain);
}

const std::string kTooLargeLine = ": más de 48 KB; tú la ves, pero los demás jugadores no";

// A data folder with a human skin (body, and a hand one byte too large to share), an evolved
// form looking in a folder path, one in a bad folder, and a race with nine skin files.
struct SkinFolder {
    TempFolder folder;
    ModelAssets assets;
    std::vector<std::string> problems;

    SkinFolder()
    {
        const std::string data = folder.Path().string();
        assets.library.modelsFolder = data + "/models";
        const auto write = [&](const std::string& name, const std::string& bytes) {
            EXPECT_TRUE(testing_support::WriteBytes(folder.Path() / name, bytes)) << name;
        };
        write("skins/human/body.vox", kSmallVox);
        write("skins/human/hand.vox", VoxOfSize(game::kSkinFileMaxBytes + 1));
        write("skins/elf/dark/body.vox", kSmallVox);
        for (int i = 0; i < 9; ++i)
            write("skins/nine/p" + std::to_string(i) + ".vox", kSmallVox);
        write("skins/nine/" + std::string(25, 'n') + ".vox", kSmallVox);
        write("skins/big/a.vox", VoxOfSize(game::kSkinFileMaxBytes));
        write("skins/big/b.vox", VoxOfSize(game::kSkinFileMaxBytes));

        const std::uint16_t body = AddModel(assets, "races/human/body", 8, 12, 4);
        const std::uint16_t head = AddModel(assets, "races/human/head", 8, 8, 8);
        const std::uint16_t hand = AddModel(assets, "races/human/hand", 2, 6, 2);
        const std::uint16_t tail = AddModel(assets, "tail", 2, 2, 6);
        const std::vector<game::ModelPart> human = {Part(BoneId::kBody, body), Part(BoneId::kHead, head),
                                                    Part(BoneId::kHandR, hand), Part(BoneId::kHandL, hand, true),
                                                    Part(BoneId::kTail, tail)};
        assets.raceDefinitions.push_back(Race("human", human));                      // 0
        assets.raceDefinitions.push_back(Race("human", human, 0, "/etc"));            // 1
        assets.raceDefinitions.push_back(Race("human", human, 0, "elf/dark"));        // 2
        assets.raceDefinitions.push_back(Race("human", human, 1));                    // 3
        std::vector<game::ModelPart> nine;
        for (int i = 0; i < 9; ++i)
            nine.push_back(Part(BoneId::kExtra, AddModel(assets, "nine/p" + std::to_string(i), 2, 2, 2)));
        nine.push_back(Part(BoneId::kExtra, AddModel(assets, "nine/" + std::string(25, 'n'), 2, 2, 2)));
        assets.raceDefinitions.push_back(Race("nine", nine));                         // 4
        assets.raceDefinitions.push_back(Race("big", {Part(BoneId::kBody, AddModel(assets, "big/a", 2, 2, 2)),
                                                      Part(BoneId::kHead, AddModel(assets, "big/b", 2, 2, 2))}));  // 5
        game::LoadSkins(assets, data, problems);
    }
};

std::vector<std::string> PartNames(const game::SkinEntry& entry)
{
    std::vector<std::string> names;
    for (const game::SkinPart& part : entry.parts)
        names.push_back(part.name);
    return names;
}

std::vector<std::string> FileNames(const game::SkinPackage& package)
{
    std::vector<std::string> names;
    for (const game::SkinFile& file : package.files)
        names.push_back(file.name);
    return names;
}

TEST(RaceSkins, LoadSkinsGivesEveryRowItsPartsAndShareableFiles)
{
    SkinFolder f;
    const ModelAssets& a = f.assets;
    ASSERT_EQ(a.raceSkins.size(), 6u);
    ASSERT_EQ(a.raceSkinPackages.size(), 6u);
    using Names = std::vector<std::string>;
    // The base race matches by the models' last path element; the tail has no folder.
    EXPECT_EQ(PartNames(a.raceSkins[0]), (Names{"body", "hand"}));
    EXPECT_EQ(FileNames(a.raceSkinPackages[0]), (Names{"body"}));
    EXPECT_EQ(a.raceSkinPackages[0].files[0].bytes, std::vector<std::uint8_t>(kSmallVox.begin(), kSmallVox.end()));
    // The second hand only adds its mirror request to the one "hand" entry.
    const std::uint16_t handSkin = a.raceSkins[0].parts[1].model;
    EXPECT_EQ(a.library.records[handSkin].name, "skins/human/hand");
    EXPECT_EQ(a.library.records[handSkin].requestFlags, kModelRequestMirrored);
    // A folder with a leading '/' is never looked in.
    EXPECT_TRUE(a.raceSkins[1].parts.empty());
    EXPECT_EQ(a.raceSkins[1].id, 0u);
    // A folder path works here but its key cannot be sent.
    EXPECT_EQ(PartNames(a.raceSkins[2]), (Names{"body"}));
    EXPECT_TRUE(a.raceSkinPackages[2].files.empty());
    // A form without a folder uses its race's, by slot name.
    EXPECT_EQ(PartNames(a.raceSkins[3]), (Names{"body", "hand"}));
    EXPECT_EQ(a.raceSkins[3].key, "human");
    // Nine files and a long name: all used here, eight sent.
    EXPECT_EQ(a.raceSkins[4].parts.size(), 10u);
    EXPECT_EQ(a.raceSkinPackages[4].files.size(), 8u);
    // Two files of 48 KB each are sendable, but not together.
    EXPECT_EQ(a.raceSkins[5].parts.size(), 2u);
    EXPECT_EQ(FileNames(a.raceSkinPackages[5]), (Names{"a"}));
    // Equal contents share one id; different ones do not.
    EXPECT_NE(a.raceSkins[0].id, 0u);
    EXPECT_EQ(a.raceSkins[3].id, a.raceSkins[0].id);
    EXPECT_NE(a.raceSkins[2].id, a.raceSkins[0].id);

    const std::vector<std::string> expected = {
        "mods/skins/human/hand.vox" + kTooLargeLine,
        "mods/skins//etc: nombre de carpeta no válido (a-z, 0-9, _ y /); no se busca la piel",
        "mods/skins/elf/dark: la clave no se puede compartir (1 a 24 caracteres a-z, 0-9 y _); los demás "
        "jugadores no ven esta piel",
        "mods/skins/human/hand.vox" + kTooLargeLine,
        "mods/skins/nine/p8.vox: la piel tiene más de 8 archivos; tú la ves, pero los demás jugadores no",
        "mods/skins/nine/" + std::string(25, 'n') +
            ".vox: el nombre no se puede compartir (1 a 24 caracteres a-z, 0-9 y _); tú la ves, pero los demás "
            "jugadores no",
        "mods/skins/big/b.vox: la piel pasaría de 96 KB; tú la ves, pero los demás jugadores no",
    };
    EXPECT_EQ(f.problems, expected);
}

TEST(RaceSkins, FolderNamesAreCheckedBeforeAnyFileIsLookedFor)
{
    TempFolder folder;
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "outside/body.vox", kSmallVox));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "skins/human/body.vox", kSmallVox));
    ModelAssets assets;
    assets.library.modelsFolder = folder.Path().string() + "/models";
    const std::uint16_t body = AddModel(assets, "races/human/body", 8, 12, 4);
    const std::uint16_t bare = AddModel(assets, "box", 4, 4, 4);
    assets.raceDefinitions.push_back(Race("human", {Part(BoneId::kBody, body)}, 0, "../outside"));
    // A form's part whose model lies in no folder takes no skin, as on a base race.
    assets.raceDefinitions.push_back(Race("human", {Part(BoneId::kBody, bare)}, 0));
    std::vector<std::string> problems;
    game::LoadSkins(assets, folder.Path().string(), problems);
    EXPECT_TRUE(assets.raceSkins[0].parts.empty());
    EXPECT_TRUE(assets.raceSkins[1].parts.empty());
    EXPECT_EQ(problems, (std::vector<std::string>{"mods/skins/../outside: nombre de carpeta no válido (a-z, 0-9, _ "
                                                  "y /); no se busca la piel"}));
    EXPECT_EQ(assets.library.records.size(), 2u);
}

TEST(RaceSkins, KeysSourcesAndSlotNames)
{
    SkinFolder f;
    EXPECT_EQ(game::SkinKey(f.assets, 2), "elf/dark");
    EXPECT_EQ(game::SkinKey(f.assets, 3), "human");
    EXPECT_EQ(game::SkinKey(f.assets, 9), "");
    EXPECT_EQ(game::SkinSourceRow(f.assets, 3), 0);
    EXPECT_EQ(game::SkinSourceRow(f.assets, 9), 9);
    // A female form whose race has no female version borrows the base race.
    f.assets.raceDefinitions[3].skinFemale = true;
    EXPECT_EQ(game::SkinSourceRow(f.assets, 3), 0);
    f.assets.femaleRaceIndex = {2};
    EXPECT_EQ(game::SkinSourceRow(f.assets, 3), 2);
    EXPECT_EQ(game::PartSlotName(BoneId::kFootL), "foot");
    EXPECT_EQ(game::PartSlotName(BoneId::kHandL), "hand");
    EXPECT_FALSE(game::PartSlotName(BoneId::kTail).has_value());
}

game::SkinPackage Decoded(const std::vector<std::uint8_t>& bytes)
{
    game::SkinPackage package;
    EXPECT_TRUE(game::DecodeSkinPackage(bytes, package));
    return package;
}

TEST(RaceSkins, LocalPackageFollowsTheRowAndTheFormOption)
{
    SkinFolder f;
    using Names = std::vector<std::string>;
    EXPECT_EQ(FileNames(Decoded(game::LocalSkinPackage(f.assets, 0))), (Names{"body"}));
    const game::SkinPackage outside = Decoded(game::LocalSkinPackage(f.assets, 40));
    EXPECT_EQ(outside.key, "human");
    EXPECT_TRUE(outside.files.empty());
    // A form without files of its own sends its base race's.
    const game::SkinPackage borrowed = Decoded(game::LocalSkinPackage(f.assets, 1));
    EXPECT_EQ(borrowed.key, "human");
    EXPECT_EQ(FileNames(borrowed), (Names{"body"}));
    // Every package sent is one every receiver takes: the folder path's form, with nothing
    // it may send, borrows its race's package.
    for (std::int32_t row = 0; row < 6; ++row) {
        game::SkinPackage package;
        EXPECT_TRUE(game::DecodeSkinPackage(game::LocalSkinPackage(f.assets, row), package)) << row;
    }
    EXPECT_EQ(Decoded(game::LocalSkinPackage(f.assets, 2)).key, "human");
    f.assets.skinOnForm = false;
    const game::SkinPackage off = Decoded(game::LocalSkinPackage(f.assets, 3));
    EXPECT_EQ(off.key, "human");
    EXPECT_TRUE(off.files.empty());
}

std::uint64_t SkinHash(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t hash = 0x14650FB0739D0383ull;
    for (char c : name)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x100000001B3ull;
    for (std::uint8_t b : bytes)
        hash = (hash ^ b) * 0x100000001B3ull;
    return hash;
}

std::vector<std::uint8_t> PackageOf(const std::string& key, const std::string& name, const std::string& vox)
{
    return game::EncodeSkinPackage({key, {{name, std::vector<std::uint8_t>(vox.begin(), vox.end())}}});
}

TEST(RaceSkins, RemoteSkinIsDecodedOnceAndKeptPerSlot)
{
    ModelAssets assets;
    library_test::RecordingDevice device;
    const std::vector<std::uint8_t> package = PackageOf("human", "body", kSmallVox);
    game::InstallRemoteSkin(assets, 5, package, &device);
    const game::SkinEntry first = assets.remoteSkins[5];
    ASSERT_EQ(first.parts.size(), 1u);
    EXPECT_EQ(first.key, "human");
    EXPECT_NE(first.id, 0u);
    EXPECT_TRUE(assets.raceModelSetDirty[5]);
    ASSERT_EQ(assets.library.records.size(), 1u);
    EXPECT_EQ(assets.library.records[0].name, "#skin_red_body");
    EXPECT_TRUE(assets.library.records[0].meshUploaded);
    // Renamed, the record would no longer be found by a second decode: a new record would appear.
    assets.library.records[0].name = "#seen";
    game::InstallRemoteSkin(assets, 5, package, nullptr);
    game::InstallRemoteSkin(assets, 6, package, nullptr);
    EXPECT_EQ(assets.library.records.size(), 1u);
    EXPECT_EQ(assets.remoteSkins[5].id, first.id);
    EXPECT_EQ(assets.remoteSkins[6].parts[0].model, first.parts[0].model);
    // A slot keeps only its latest package's files.
    const std::string other = library_test::VoxBytes(3, 1, 1, {{0, 0, 0, 2}}, 0xFF00FF00u);
    for (int i = 0; i < 3; ++i) {
        game::InstallRemoteSkin(assets, 2, PackageOf("elf", "head" + std::to_string(i), other), nullptr);
        EXPECT_EQ(assets.remoteSkinFiles[2].size(), 1u);
    }
    // A refused package clears the slot; slot 32 is no slot.
    std::vector<std::uint8_t> refused = package;
    refused.push_back(0);
    game::InstallRemoteSkin(assets, 5, refused, nullptr);
    EXPECT_TRUE(assets.remoteSkins[5].parts.empty());
    EXPECT_TRUE(assets.remoteSkinFiles[5].empty());
    game::InstallRemoteSkin(assets, 32, package, nullptr);
    game::InstallRemoteSkin(assets, -1, package, nullptr);
    EXPECT_EQ(assets.remoteSkins[6].parts.size(), 1u);
}

TEST(RaceSkins, HashHitWithOtherBytesIsNoHit)
{
    ModelAssets assets;
    const std::vector<std::uint8_t> bytes(kSmallVox.begin(), kSmallVox.end());
    // Another player's file that collides with this one's hash but holds other bytes.
    game::RemoteSkinFile impostor;
    impostor.hash = SkinHash("body", bytes);
    impostor.name = "body";
    impostor.bytes = bytes;
    impostor.bytes.back() ^= 1;
    impostor.model = 77;
    assets.remoteSkinFiles[7].push_back(impostor);
    game::InstallRemoteSkin(assets, 8, PackageOf("human", "body", kSmallVox), nullptr);
    ASSERT_EQ(assets.remoteSkins[8].parts.size(), 1u);
    EXPECT_NE(assets.remoteSkins[8].parts[0].model, 77);
    EXPECT_EQ(assets.library.records.size(), 1u);
}

TEST(RaceSkins, FileThatIsNoModelGivesNoPartAndIsNotReadAgain)
{
    ModelAssets assets;
    const std::string broken = "VOX garbage";
    game::InstallRemoteSkin(assets, 1, PackageOf("human", "body", broken), nullptr);
    EXPECT_TRUE(assets.remoteSkins[1].parts.empty());
    ASSERT_EQ(assets.remoteSkinFiles[1].size(), 1u);
    EXPECT_EQ(assets.remoteSkinFiles[1][0].model, -1);
    EXPECT_TRUE(assets.library.records.empty());
}

using RaceSkinTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(RaceSkinTextsInEnglish, EveryLoadLine)
{
    SkinFolder f;
    ASSERT_FALSE(f.problems.empty());
    for (const std::string& line : f.problems)
        ExpectEnglish(line);
}

}  // namespace
