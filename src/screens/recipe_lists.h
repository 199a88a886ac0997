// The ordered recipe lists of the crafting panel, built afresh on every use: the station list
// of the selected tab and the search list over every station. Both leave out coin recipes and
// put what can be crafted now first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/state/in_game_panels.h"

namespace game {
struct Inventory;
struct ItemRegistry;
struct Recipe;
struct RecipeBook;
}  // namespace game

namespace screens {

// Indices into the recipe book, in display order.
using RecipeList = std::vector<std::uint32_t>;

// The recipe makes coins or uses them: its result or an ingredient is a coin item whose coin
// kind has a value. Never without an inventory or when no coin kind is set up.
bool RecipeInvolvesCoins(const CraftingPanel& panel, const game::Recipe& recipe);

// Not a coin recipe, and a recipe listed only with its material passes: in creative mode,
// without an inventory, without ingredients, or while a plain first ingredient is held.
bool IsRecipeVisible(const CraftingPanel& panel, const game::Recipe& recipe);

// The recipe's own name, else its result item's name, else empty.
std::string_view RecipeDisplayName(const game::Recipe& recipe, const game::ItemRegistry* items);

// ASCII capitals to small letters and the accented Latin letters (and ñ, ç) to their bare
// small letter; every other byte as it is.
std::string FoldSearchText(std::string_view text);
// The folded text cut at its spaces, empty pieces dropped.
std::vector<std::string> SplitSearchTerms(std::string_view text);

// A stable sort by class: 0 craftable now, 1 some ingredient held, 2 neither. Nothing without
// an inventory, in creative mode or for fewer than two entries.
void SortByCraftability(const game::RecipeBook& recipes, const game::Inventory* inventory, bool creative,
                        RecipeList& list);

// The visible recipes of the panel's station tab: station makers first, then the rest, each in
// book order, then sorted by craftability.
void ListStationRecipes(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out);

// Every non-coin recipe whose name holds every search term (first group), then those whose name
// or materials hold every term (second group); each group sorted by craftability. Empty without
// terms.
void SearchRecipes(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out);

// The list the panel shows: the search list while there is a search text, else the station list.
void BuildCraftingList(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out);

// Keeps the selected recipe while it belongs to what is shown; otherwise selects the list's
// first entry (or none) and scrolls back to the top.
void RefreshCraftingSelection(CraftingPanel& panel, const game::RecipeBook& recipes);

}  // namespace screens
