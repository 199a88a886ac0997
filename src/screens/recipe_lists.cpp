#include "screens/recipe_lists.h"

#include <algorithm>
#include <array>

#include "content/crafting.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"

namespace screens {

namespace {

constexpr std::uint16_t kNoItem = 0xFFFF;
constexpr unsigned char kLatinLead = 0xC3;

// The bare letter of each second byte 0x80..0xBF after 0xC3, 0 where the letter stays.
constexpr std::array<char, 64> MakeLatinFolds()
{
    std::array<char, 64> folds{};
    const auto set = [&folds](int from, int to, char letter) {
        for (int b = from; b <= to; ++b)
            folds[static_cast<std::size_t>(b - 0x80)] = letter;
    };
    set(0x80, 0x85, 'a');  // À-Å
    set(0xA0, 0xA5, 'a');  // à-å
    set(0x87, 0x87, 'c');  // Ç
    set(0xA7, 0xA7, 'c');  // ç
    set(0x88, 0x8B, 'e');  // È-Ë
    set(0xA8, 0xAB, 'e');  // è-ë
    set(0x8C, 0x8F, 'i');  // Ì-Ï
    set(0xAC, 0xAF, 'i');  // ì-ï
    set(0x91, 0x91, 'n');  // Ñ
    set(0xB1, 0xB1, 'n');  // ñ
    set(0x92, 0x96, 'o');  // Ò-Ö
    set(0xB2, 0xB6, 'o');  // ò-ö
    set(0x99, 0x9C, 'u');  // Ù-Ü
    set(0xB9, 0xBC, 'u');  // ù-ü
    return folds;
}
constexpr std::array<char, 64> kLatinFolds = MakeLatinFolds();

// Folds into `out`, reusing its storage.
void FoldInto(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'A' && byte <= 'Z') {
            out += static_cast<char>(byte - 'A' + 'a');
            continue;
        }
        if (byte == kLatinLead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0xBF && kLatinFolds[next - 0x80] != 0) {
                out += kLatinFolds[next - 0x80];
                ++i;
                continue;
            }
        }
        out += static_cast<char>(byte);
    }
}

bool HoldsTerm(std::string_view folded, std::string_view term)
{
    return term.size() <= folded.size() && folded.find(term) != std::string_view::npos;
}

// Only the first coin slot holding the item decides.
bool IsCoinItem(const game::Inventory& inventory, std::uint16_t item)
{
    if (item == kNoItem)
        return false;
    for (std::size_t k = 0; k < inventory.coinItems.size(); ++k) {
        if (inventory.coinItems[k] == item)
            return inventory.coinValues[k] != 0;
    }
    return false;
}

bool PassesHiddenRule(const CraftingPanel& panel, const game::Recipe& recipe)
{
    if (!recipe.listOnlyWithMaterial || panel.creative || panel.inventory == nullptr || recipe.ingredients.empty())
        return true;
    return panel.inventory->CountPlain(recipe.ingredients.front().item) >= 1;
}

std::uint8_t CraftabilityClass(const game::RecipeBook& recipes, const game::Inventory& inventory, std::uint32_t index)
{
    if (index >= recipes.Count())
        return 2;
    const game::Recipe& recipe = recipes.recipes[index];
    if (game::TimesCraftable(recipe, inventory) > 0)
        return 0;
    for (const game::RecipeIngredient& ingredient : recipe.ingredients) {
        if (inventory.CountPlain(ingredient.item) > 0)
            return 1;
    }
    return 2;
}

bool IsInList(const RecipeList& list, std::int32_t index)
{
    return std::find(list.begin(), list.end(), static_cast<std::uint32_t>(index)) != list.end();
}

}  // namespace

bool RecipeInvolvesCoins(const CraftingPanel& panel, const game::Recipe& recipe)
{
    const game::Inventory* inventory = panel.inventory;
    if (inventory == nullptr)
        return false;
    if (std::all_of(inventory->coinValues.begin(), inventory->coinValues.end(),
                    [](std::uint64_t value) { return value == 0; }))
        return false;
    if (IsCoinItem(*inventory, recipe.result))
        return true;
    return std::any_of(recipe.ingredients.begin(), recipe.ingredients.end(),
                       [inventory](const game::RecipeIngredient& ingredient) {
                           return IsCoinItem(*inventory, ingredient.item);
                       });
}

bool IsRecipeVisible(const CraftingPanel& panel, const game::Recipe& recipe)
{
    return !RecipeInvolvesCoins(panel, recipe) && PassesHiddenRule(panel, recipe);
}

std::string_view RecipeDisplayName(const game::Recipe& recipe, const game::ItemRegistry* items)
{
    if (!recipe.name.empty())
        return recipe.name;
    if (items != nullptr) {
        if (const game::ItemDefinition* result = items->Get(recipe.result))
            return result->name;
    }
    return {};
}

std::string FoldSearchText(std::string_view text)
{
    std::string folded;
    FoldInto(text, folded);
    return folded;
}

std::vector<std::string> SplitSearchTerms(std::string_view text)
{
    const std::string folded = FoldSearchText(text);
    std::vector<std::string> terms;
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = folded.find(' ', start);
        if (end == std::string::npos)
            end = folded.size();
        if (end > start)
            terms.emplace_back(folded, start, end - start);
        start = end + 1;
    }
    return terms;
}

void SortByCraftability(const game::RecipeBook& recipes, const game::Inventory* inventory, bool creative,
                        RecipeList& list)
{
    if (inventory == nullptr || creative || list.size() < 2)
        return;
    // Class in the top bits, the old position below: a plain sort is then stable.
    std::vector<std::uint64_t> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keys[i] = (std::uint64_t{CraftabilityClass(recipes, *inventory, list[i])} << 32) | i;
    std::sort(keys.begin(), keys.end());
    const RecipeList old = list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list[i] = old[keys[i] & 0xFFFFFFFFu];
}

void ListStationRecipes(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out)
{
    out.clear();
    for (const bool makers : {true, false}) {
        for (std::uint32_t i = 0; i < recipes.Count(); ++i) {
            const game::Recipe& recipe = recipes.recipes[i];
            if (static_cast<std::uint8_t>(recipe.station) == panel.stationTab && recipe.makesStation == makers &&
                IsRecipeVisible(panel, recipe))
                out.push_back(i);
        }
    }
    SortByCraftability(recipes, panel.inventory, panel.creative, out);
}

void SearchRecipes(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out)
{
    out.clear();
    const std::vector<std::string> terms = SplitSearchTerms(panel.search);
    if (terms.empty())
        return;
    RecipeList second;
    std::string name;
    std::string material;
    std::vector<bool> found(terms.size());
    for (std::uint32_t i = 0; i < recipes.Count(); ++i) {
        const game::Recipe& recipe = recipes.recipes[i];
        if (RecipeInvolvesCoins(panel, recipe))
            continue;
        FoldInto(RecipeDisplayName(recipe, panel.items), name);
        bool allInName = true;
        for (std::size_t t = 0; t < terms.size(); ++t) {
            found[t] = HoldsTerm(name, terms[t]);
            allInName = allInName && found[t];
        }
        if (allInName) {
            out.push_back(i);
            continue;
        }
        if (panel.items == nullptr)
            continue;
        for (const game::RecipeIngredient& ingredient : recipe.ingredients) {
            const game::ItemDefinition* definition = panel.items->Get(ingredient.item);
            if (definition == nullptr)
                continue;
            FoldInto(definition->name, material);
            for (std::size_t t = 0; t < terms.size(); ++t)
                found[t] = found[t] || HoldsTerm(material, terms[t]);
        }
        if (std::all_of(found.begin(), found.end(), [](bool held) { return held; }))
            second.push_back(i);
    }
    SortByCraftability(recipes, panel.inventory, panel.creative, out);
    SortByCraftability(recipes, panel.inventory, panel.creative, second);
    out.insert(out.end(), second.begin(), second.end());
}

void BuildCraftingList(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out)
{
    if (!panel.search.empty())
        SearchRecipes(panel, recipes, out);
    else
        ListStationRecipes(panel, recipes, out);
}

void RefreshCraftingSelection(CraftingPanel& panel, const game::RecipeBook& recipes)
{
    const bool exists = panel.selected >= 0 && static_cast<std::size_t>(panel.selected) < recipes.Count();
    RecipeList list;
    if (!panel.search.empty()) {
        SearchRecipes(panel, recipes, list);
        if (exists && IsInList(list, panel.selected))
            return;
    } else {
        if (exists) {
            const game::Recipe& current = recipes.recipes[static_cast<std::size_t>(panel.selected)];
            if (static_cast<std::uint8_t>(current.station) == panel.stationTab && IsRecipeVisible(panel, current))
                return;
        }
        ListStationRecipes(panel, recipes, list);
    }
    panel.selected = list.empty() ? -1 : static_cast<std::int32_t>(list.front());
    panel.scroll = 0;
}

}  // namespace screens
