/*
 * Checks what a deletion takes along, what it leaves and when it is refused. Each test writes a
 * small pack to a temporary folder, calls DeleteElement with the element's kind, file, id and
 * label, and then looks at the files themselves. An item brings its translation and the recipes
 * that make it; a race brings its skill trees and models. An element that something else still
 * names is kept, and the message tells which element that is. A refusal has to leave the files as
 * they were.
 */
#include "mods/editor/element_delete.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "editor_pack_fixture.h"
#include "mods/mod_lifecycle.h"

namespace {

using testing_support::ReadBytes;

using mods::ElementKind;

class ElementDelete : public testing_support::EditorPackTest {};

TEST_F(ElementDelete, AnItemGoesWithItsEnglishAndTheRecipesMakingItButNotTheRecipesThatUseIt)
{
    // r1, r3 and r4 all have arco as their result but lie in different places: an array shared
    // with r2, a file of its own, and a sub-folder. Flecha and cuerda are there to show that
    // neighbours in the same file survive.
    const mods::ModInfo pack = Pack({
        {"items/mi_mod.json", R"([{"id": "arco", "name": "Arco"}, {"id": "flecha"}, {"id": "cuerda"}])"},
        {"lang/en/items/mi_mod.json", R"([{"id": "arco", "name": "Bow"}, {"id": "flecha", "name": "Arrow"}])"},
        {"recipes/mi_mod.json", R"([{"id": "r1", "result": "arco"}, {"id": "r2", "result": "flecha",
                                    "ingredients": [{"item": "cuerda", "count": 1}]}])"},
        {"recipes/solo_arco.json", R"({"id": "r3", "result": "arco"})"},
        {"recipes/sub/otra.json", R"({"id": "r4", "result": "arco"})"},
    });
    std::string message;
    ASSERT_TRUE(mods::DeleteElement(pack, mods::Element{ElementKind::Item, "items/mi_mod.json", "arco", "Arco"}, message))
        << message;
    // The remaining entries keep their order and the file stays an array.
    EXPECT_EQ(PackJson("items/mi_mod.json"), R"([{"id":"flecha"},{"id":"cuerda"}])");
    EXPECT_EQ(PackJson("lang/en/items/mi_mod.json"), R"([{"id":"flecha","name":"Arrow"}])");
    // r2 makes flecha, so it stays with its ingredients untouched.
    EXPECT_EQ(PackJson("recipes/mi_mod.json"),
              R"([{"id":"r2","result":"flecha","ingredients":[{"item":"cuerda","count":1}]}])");
    // r3 was all this file held, so the file goes instead of staying behind empty.
    EXPECT_FALSE(std::filesystem::exists(PackFile("recipes/solo_arco.json")));
    EXPECT_TRUE(std::filesystem::exists(PackFile("recipes/sub/otra.json")));  // not a recipes file of the pack's
}

TEST_F(ElementDelete, TheLastItemOfAFileTakesTheFileAndItsEnglishFile)
{
    // Both files hold a bare object instead of an array, so taking out the entry leaves nothing to
    // write back.
    const mods::ModInfo pack = Pack({
        {"items/arco.json", R"({"id": "arco", "name": "Arco"})"},
        {"lang/en/items/arco.json", R"({"id": "arco", "name": "Bow"})"},
    });
    std::string message;
    ASSERT_TRUE(mods::DeleteElement(pack, mods::Element{ElementKind::Item, "items/arco.json", "arco", "Arco"}, message));
    EXPECT_FALSE(std::filesystem::exists(PackFile("items/arco.json")));
    EXPECT_FALSE(std::filesystem::exists(PackFile("lang/en/items/arco.json")));
}

TEST_F(ElementDelete, OnlyAnEntryWhoseFirstIdIsTheStringGoes)
{
    const mods::ModInfo pack = Pack({
        {"recipes/r.json", R"([{"id": "a", "id": "b"}, {"id": "b", "id": "a"}, {"id": 1}, 7, {"result": "a"}])"},
    });
    std::string message;
    ASSERT_TRUE(mods::DeleteElement(pack, mods::Element{ElementKind::Recipe, "recipes/r.json", "a", "a"}, message));
    EXPECT_EQ(PackJson("recipes/r.json"), R"([{"id":"b","id":"a"},{"id":1},7,{"result":"a"}])");
}

TEST_F(ElementDelete, AnElementAnotherElementNamesIsKeptAndTheUserIsNamed)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        mods::Element element;
        // The name expected in the message. The users in these packs have no name, so it is their
        // id.
        const char* user;
    };
    // One case for each kind of reference tried here: recipe ingredient, creature loot, horde
    // unit, dungeon boss and dungeon faction. Each pack holds just the element and its one user,
    // so the message can name nothing else.
    const Case cases[] = {
        {"ingredient",
         {{"items/i.json", R"([{"id": "arco"}])"},
          {"recipes/mi_mod.json", R"([{"id": "mi_mod_receta", "result": "x", "ingredients": [{"item": "arco"}]}])"}},
         mods::Element{ElementKind::Item, "items/i.json", "arco", "Arco"}, "mi_mod_receta"},
        {"loot",
         {{"items/i.json", R"([{"id": "arco"}])"}, {"mobs/lobo.json", R"({"id": "lobo", "loot": [{"item": "arco"}]})"}},
         mods::Element{ElementKind::Item, "items/i.json", "arco", "Arco"}, "lobo"},
        {"horde unit",
         {{"mobs/lobo.json", R"({"id": "lobo"})"},
          {"horde/hordes/manada.json", R"({"id": "manada", "units": [{"mob": "lobo", "weight": 1}]})"}},
         mods::Element{ElementKind::Creature, "mobs/lobo.json", "lobo", "Lobo"}, "manada"},
        {"dungeon boss",
         {{"mobs/rey.json", R"({"id": "rey", "boss": {}})"}, {"dungeons/cripta.json", R"({"id": "cripta", "boss": "rey"})"}},
         mods::Element{ElementKind::Creature, "mobs/rey.json", "rey", "Rey"}, "cripta"},
        {"dungeon faction",
         {{"horde/hordes/manada.json", R"({"id": "manada"})"},
          {"dungeons/cripta.json", R"({"id": "cripta", "faction": "manada"})"}},
         mods::Element{ElementKind::Horde, "horde/hordes/manada.json", "manada", "Manada"}, "cripta"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure inside the loop, as the messages alone would not tell
        // which pack was in use.
        SCOPED_TRACE(c.what);
        const mods::ModInfo pack = Pack(c.files);
        std::string message;
        EXPECT_FALSE(mods::DeleteElement(pack, c.element, message));
        // The element appears under the label the caller passed, not under a name read from the
        // file: the first case gives «Arco» though its entry holds only an id.
        EXPECT_EQ(message, "«" + c.element.label + "» lo usa «" + c.user + "»: quítalo de ahí antes");
        for (const auto& [relative, bytes] : c.files)
            EXPECT_EQ(ReadBytes(PackFile(relative)), bytes) << relative;
        // Pack only adds or overwrites files, so a recipe or dungeon left from this case would
        // count as a user in the next.
        std::filesystem::remove_all(PackFolder());
    }
}

TEST_F(ElementDelete, AnItemUsedOnlyByItsOwnRecipeIsDeletedWithIt)
{
    const mods::ModInfo pack = Pack({
        {"items/i.json", R"([{"id": "arco"}])"},
        {"recipes/r.json", R"([{"id": "arco", "result": "arco", "ingredients": [{"item": "arco"}]}])"},
    });
    std::string message;
    EXPECT_TRUE(mods::DeleteElement(pack, mods::Element{ElementKind::Item, "items/i.json", "arco", "Arco"}, message));
    // It was the only entry of its array, and an emptied array takes its file along.
    EXPECT_FALSE(std::filesystem::exists(PackFile("recipes/r.json")));
}

TEST_F(ElementDelete, ARaceTakesItsSkillTreesAndModelsButNotAnotherRacesOrWhatLiesInASubFolder)
{
    // Skill trees belong to a race through their "race" field, so enano's tree and the one without
    // a race stay. The models are found by folder, with the pack's id and then the race's id in
    // the path.
    const mods::ModInfo pack = Pack({
        {"races/elfo.json", R"({"id": "elfo"})"},
        {"lang/en/races/elfo.json", R"({"id": "elfo", "name": "Elf"})"},
        {"skills/elfo.json", R"({"race": "elfo"})"},
        {"lang/en/skills/elfo.json", R"({"id": "elfo"})"},
        {"skills/enano.json", R"({"race": "enano"})"},
        {"skills/suelta.json", R"({"nodes": []})"},
        {"models/mi_mod/elfo/Body.vox", "v"},
        {"models/mi_mod/elfo/head.vox", "v"},
        {"models/mi_mod/enano/body.vox", "v"},
    });
    std::string message;
    ASSERT_TRUE(mods::DeleteElement(pack, mods::Element{ElementKind::Race, "races/elfo.json", "elfo", "Elfo"}, message));
    // The last entry is a folder: with both models deleted, the empty elfo folder goes as well.
    for (const char* gone : {"races/elfo.json", "lang/en/races/elfo.json", "skills/elfo.json",
                             "lang/en/skills/elfo.json", "models/mi_mod/elfo"})
        EXPECT_FALSE(std::filesystem::exists(PackFile(gone))) << gone;
    for (const char* kept : {"skills/enano.json", "skills/suelta.json", "models/mi_mod/enano/body.vox"})
        EXPECT_TRUE(std::filesystem::exists(PackFile(kept))) << kept;

    // Clears the first pack, whose files would otherwise still lie beside those of the second.
    std::filesystem::remove_all(PackFolder());
    const mods::ModInfo nested = Pack({{"races/elfo.json", R"({"id": "elfo"})"},
                                       {"models/mi_mod/elfo/partes/brazo.vox", "v"}});
    ASSERT_TRUE(mods::DeleteElement(nested, mods::Element{ElementKind::Race, "races/elfo.json", "elfo", "Elfo"}, message));
    EXPECT_FALSE(std::filesystem::exists(PackFile("models/mi_mod/elfo/partes/brazo.vox")));
    EXPECT_TRUE(std::filesystem::exists(PackFile("models/mi_mod/elfo/partes")));
}

TEST_F(ElementDelete, ARaceIdThatIsNoPlainNameNeverReachesAModelFolder)
{
    // Used as a folder name, this id would turn models/mi_mod/.. into models itself, above the
    // folders of the single races.
    const mods::ModInfo pack = Pack({
        {"races/raro.json", R"({"id": ".."})"},
        {"models/mi_mod/keep.vox", "v"},
    });
    // An empty folder is added because a cleanup of empty folders could remove it without touching
    // a single file.
    std::filesystem::create_directories(PackFile("models/mi_mod/vacia"));
    std::string message;
    // The odd id does not block the deletion: the race's own file goes, and only the step for the
    // models is left out.
    ASSERT_TRUE(mods::DeleteElement(pack, mods::Element{ElementKind::Race, "races/raro.json", "..", ".."}, message));
    EXPECT_FALSE(std::filesystem::exists(PackFile("races/raro.json")));
    EXPECT_TRUE(std::filesystem::exists(PackFile("models/mi_mod/keep.vox")));
    EXPECT_TRUE(std::filesystem::exists(PackFile("models/mi_mod/vacia")));
}

TEST_F(ElementDelete, AFileThatDoesNotReadStopsTheDeletionWithItsPathAndReason)
{
    const mods::ModInfo pack = Pack({{"items/i.json", "[{\"id\": \"arco\"},"}});
    std::string message;
    EXPECT_FALSE(mods::DeleteElement(pack, mods::Element{ElementKind::Item, "items/i.json", "arco", "Arco"}, message));
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the line number and the reason open.
    EXPECT_EQ(message.rfind("items/i.json: línea ", 0), 0u) << message;
    // The cut-off text is still there unchanged, neither repaired nor emptied.
    EXPECT_EQ(ReadBytes(PackFile("items/i.json")), "[{\"id\": \"arco\"},");
}

TEST_F(ElementDelete, APackWithoutItsModsFolderIsRefusedAndTheUserIsNamedInEnglish)
{
    mods::ModInfo pack = Pack({{"items/i.json", R"([{"id": "arco"}])"},
                                {"recipes/r.json", R"([{"id": "r", "result": "x", "ingredients": [{"item": "arco"}]}])"}});
    const mods::Element arco = mods::Element{ElementKind::Item, "items/i.json", "arco", "Arco"};
    {
        // English holds for this block only; the message expected after it is Spanish again.
        const testing_support::EnglishInterface english;
        std::string message;
        EXPECT_FALSE(mods::DeleteElement(pack, arco, message));
        EXPECT_EQ(message, "'Arco' is used by 'r': remove it there first");
    }
    // Only the mods folder is removed. mod.json and the ModInfo read earlier remain, so
    // DeleteElement has to notice the loss on disk by itself.
    std::filesystem::remove_all(PackFolder() / "mods");
    std::string message;
    EXPECT_FALSE(mods::DeleteElement(pack, arco, message));
    EXPECT_EQ(message, "el mod no tiene carpeta");
}

}  // namespace
