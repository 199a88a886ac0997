// The texts the pack operations hand to the Mods screen, which shows them in English when
// the player reads English.
#include <gtest/gtest.h>

#include <filesystem>

#include "mods/mod_activation.h"
#include "mods/mod_deactivation.h"
#include "mods/mod_lifecycle.h"
#include "pack_operations_fixture.h"
#include "core/text_patterns.h"
#include "core/translation.h"
#include "support/english_interface.h"

namespace {

using testing_support::WriteBytes;

class PackOperationTextsInEnglish : public testing_support::PackFolders {
protected:
    void SetUp() override
    {
        // The base set-up fills in the paths and the game files that the operations below work on.
        PackFolders::SetUp();
        // front() is evaluated only when the check fails, so it is not called on an empty list.
        ASSERT_TRUE(english.problems.empty()) << english.problems.front();
    }
    // The operations overwrite one shared message, so Keep copies it at once; in the comma
    // expressions below the call on the left finishes before Keep runs.
    void Keep(const std::string& message) { texts.push_back(message); }

    std::vector<std::string> texts;
    testing_support::ShippedEnglishFiles english;
};

TEST_F(PackOperationTextsInEnglish, EveryOutcomeHasEnglish)
{
    std::string message;
    const mods::ModInfo first = Pack("a", "A", {{"items/sword.json", "a"}, {"items/new.json", "n"}});
    mods::ActivateMod(paths, Pack("vacio", "V", {}), message), Keep(message);
    mods::ActivateMod(paths, first, message), Keep(message);
    mods::ActivateMod(paths, Pack("b", "B", {{"items/sword.json", "b"}}), message), Keep(message);
    mods::ActivateMod(paths, Pack("c", "C", {{"items/other.json", "c"}}), message), Keep(message);
    // Changed after activation, so the game's copy no longer matches what pack A put there when it
    // is taken out.
    GameFile("items/new.json", "editado");
    mods::DeactivateMod(paths, first, message), Keep(message);
    mods::DeactivateMod(paths, first, message), Keep(message);

    const mods::ModInfo stuck = Pack("d", "D", {{"items/sword.json", "d"}});
    mods::ActivateMod(paths, stuck, message);
    // With a plain file in place of items/, sword.json cannot be put back; that file is removed
    // further down and the same deactivation is tried again without the obstacle.
    std::filesystem::remove_all(Game("items"));
    GameFile("items", "archivo");
    mods::DeactivateMod(paths, stuck, message), Keep(message);
    mods::ActivateMod(paths, stuck, message), Keep(message);
    std::filesystem::remove(Game("items"));
    mods::DeactivateMod(paths, stuck, message), Keep(message);

    mods::ModInfo created;
    mods::CreateNewMod(paths, "Zeta", created, message), Keep(message);
    mods::DeleteMod(paths, created, message), Keep(message);
    created.folder = temp.File("elsewhere");
    mods::DeleteMod(paths, created, message), Keep(message);
    WriteBytes(temp.Path() / "mis_mods" / "x", "un archivo donde iría la carpeta");
    // A copy, so the fixture's own paths stay usable for the activation that follows.
    mods::ModPaths blocked = paths;
    blocked.userModsFolder = temp.File("mis_mods/x");
    mods::CreateNewMod(blocked, "x", created, message), Keep(message);
    mods::ModInfo failedCopy = Pack("e", "E", {{"items/e.json", "e"}});
    // failedCopy.files still lists items/e.json, because Pack read the folder before the file
    // went.
    std::filesystem::remove(temp.Path() / "mis_mods/e/mods/items/e.json");
    mods::ActivateMod(paths, failedCopy, message), Keep(message);

    for (const std::string& text : texts) {
        const std::string shown = TranslateString(text);
        // A text fails if it comes back unchanged or still looks Spanish; the second check can
        // also catch one translated only in part.
        EXPECT_TRUE(shown != text && !LooksSpanish(shown)) << "«" << text << "» shows as «" << shown << "»";
    }
}

}  // namespace
