// What the creators write is content the game's own loaders take without a problem line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content_load/load_content_data.h"
#include "editor_pack_fixture.h"
#include "mods/check/pack_redirect.h"
#include "mods/editor/element_delete.h"
#include "mods/editor/new_groups.h"
#include "mods/editor/new_items.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_lifecycle.h"
#include "mods/mod_paths.h"

namespace {

// Sets the scratch pack of EditorPackTest beside the content in the source tree's mods folder, so
// what the creators write is judged together with real game data.
class CreatedElementsLoad : public testing_support::EditorPackTest {
protected:
    // The problem lines of the game's load with the pack laid over that the game alone lacks.
    std::vector<std::string> ProblemsOnlyThePackBrings(const mods::ModInfo& pack) const
    {
        const mods::ModPaths paths = mods::ModsFolders(DataFolder());
        // The load without a pack is the baseline: the source data may have problem lines of its
        // own, and those must not count against the pack.
        const std::unique_ptr<ContentSet> alone = mods::LoadContentThroughPack(paths, nullptr, nullptr);
        const std::unique_ptr<ContentSet> withPack = mods::LoadContentThroughPack(paths, &pack, nullptr);
        std::vector<std::string> brought;
        for (const std::string& line : withPack->problems) {
            // Lines are matched by their whole text. If the game alone gives {A} and the game with
            // the pack gives {A, B}, only B is returned; a second A from the pack would not show.
            if (std::find(alone->problems.begin(), alone->problems.end(), line) == alone->problems.end())
                brought.push_back(line);
        }
        return brought;
    }
    static std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

    using Creator = bool (*)(const mods::ModInfo&, const mods::PickLists&, mods::Element&, std::string&);
};

TEST_F(CreatedElementsLoad, FoodsMaterialsRecipesAndDeletionsLeaveAPackTheGameLoadsCleanly)
{
    mods::ModInfo pack = Pack({});
    // Lambdas without captures convert to the plain function pointer Creator, which lets one loop
    // run creators that take different arguments. The food stands first because the loop keeps the
    // first element for the deletion below.
    const Creator creators[] = {
        [](const mods::ModInfo& p, const mods::PickLists& l, mods::Element& e, std::string& m) {
            return mods::NewItem(p, l, mods::ItemTemplate::Food, "Guiso de Setas", e, m);
        },
        [](const mods::ModInfo& p, const mods::PickLists& l, mods::Element& e, std::string& m) {
            return mods::NewItem(p, l, mods::ItemTemplate::Material, "Mena Rara", e, m);
        },
        [](const mods::ModInfo& p, const mods::PickLists& l, mods::Element& e, std::string& m) {
            return mods::NewRecipe(p, l, e, m);
        },
    };
    mods::Element food;
    for (const Creator create : creators) {
        // Collected anew in each round, after the previous round's reload, so the creator gets
        // lists built from the pack as it then stands.
        const mods::PickLists picks = mods::CollectPickIds(DataFolder(), pack);
        mods::Element created;
        std::string message;
        ASSERT_TRUE(create(pack, picks, created, message)) << message;
        ASSERT_TRUE(mods::ReloadModInfo(pack));
        EXPECT_EQ(ProblemsOnlyThePackBrings(pack), std::vector<std::string>()) << created.id;
        // Holds only until the first creator has filled it, so food stays the dish while the
        // material and the recipe are made.
        if (food.id.empty())
            food = created;
    }
    std::string message;
    // This can succeed only while no other element names the food, since a deletion is refused for
    // an element in use. The material and the recipe stay in the pack for the last load.
    ASSERT_TRUE(mods::DeleteElement(pack, food, message)) << message;
    ASSERT_TRUE(mods::ReloadModInfo(pack));
    EXPECT_EQ(ProblemsOnlyThePackBrings(pack), std::vector<std::string>());
}

}  // namespace
