// What the templates and copies of new elements name is in the shipped data: a pack holding one
// element of every kind passes the pack check against the game's own data folder.
#include <gtest/gtest.h>

#include <string>

#include "mods/check/mod_check.h"
#include "mods/editor/copied_elements.h"
#include "mods/editor/new_groups.h"
#include "mods/editor/new_items.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

// The elements are made one after another in the same pack, so later ones can name earlier ones,
// and the check at the end judges the whole set together.
TEST(NewElementsOfEveryKind, PassThePackCheckAgainstTheShippedData)
{
    testing_support::TempFolder temp;
    mods::ModPaths paths;
    // The source tree serves as the game folder and is only a source of ids here; the pack itself
    // lies in the temporary folder, so creating elements adds nothing to the shipped data.
    paths.gameFolder = testing_support::SourceFolder().string();
    paths.gameDataFolder = (testing_support::SourceFolder() / "mods").string();
    paths.userModsFolder = temp.File("mis_mods");
    paths.installedFolder = temp.File("mods_instalados");
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "mis_mods" / "mi_mod" / "mod.json", R"({"name": "Mi Mod"})"));
    std::filesystem::create_directories(temp.Path() / "mis_mods" / "mi_mod" / "mods");
    std::filesystem::create_directories(temp.Path() / "mods_instalados");
    mods::ModInfo pack;
    ASSERT_TRUE(mods::ReadModInfo(temp.File("mis_mods/mi_mod"), pack));

    mods::Element element;
    std::string error;
    // Collects the ids again at each call, from the pack as last reread, so a new element sees the
    // ones made just before it.
    const auto picks = [&] { return mods::CollectPickIds(paths.gameDataFolder, pack); };
    // A fatal assertion needs a function that returns nothing, which is why this lambda has no
    // result.
    const auto reread = [&] { ASSERT_TRUE(mods::ReadModInfo(pack.folder, pack)); };
    for (const mods::ItemTemplate kind :
         {mods::ItemTemplate::Weapon, mods::ItemTemplate::Food, mods::ItemTemplate::Material}) {
        ASSERT_TRUE(mods::NewItem(pack, picks(), kind, "Cosa", element, error)) << error;
        reread();
    }
    ASSERT_TRUE(mods::NewRecipe(pack, picks(), element, error)) << error;
    reread();
    // No creature is in the pack yet, so this horde takes the template's own unit, and the check
    // then has to find that unit in the shipped data. The dungeon after it can take this horde as
    // its faction.
    ASSERT_TRUE(mods::NewHorde(pack, picks(), "Horda", element, error)) << error;
    reread();
    ASSERT_TRUE(mods::NewDungeon(pack, picks(), "Cripta", element, error)) << error;
    reread();
    ASSERT_TRUE(mods::NewCreature(paths.gameDataFolder, pack, picks(), "torvald", "Caballero", element, error)) << error;
    reread();
    ASSERT_TRUE(mods::NewRace(paths.gameDataFolder, pack, picks(), "elf", "Elfo", element, error)) << error;
    reread();

    // Warnings count as well as errors, and the joined lines show which id was at fault when the
    // test fails.
    const mods::ModCheckFindings findings = mods::CheckModFolder(paths, pack);
    EXPECT_TRUE(findings.errors.empty()) << testing_support::JoinedLines(findings.errors);
    EXPECT_TRUE(findings.warnings.empty()) << testing_support::JoinedLines(findings.warnings);
}

}  // namespace
