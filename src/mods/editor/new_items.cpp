/*
 * Adds items and recipes to a pack by building their JSON in memory and appending it to the file
 * AppendTargetFile names for the folder. An item takes its values from a table indexed by its
 * template; a weapon or a food then gets a recipe that uses the item's id both as its own id and
 * as its result. The two appends are separate writes, item first, and nothing undoes the first if
 * the second fails. Recipe ids are compared with other recipes only, so an item with the same id
 * is no clash.
 */
#include "mods/editor/new_items.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/json_document.h"
#include "mods/editor/element_files.h"
#include "models/model_library.h"

namespace mods {
namespace {

// Written the way items name a model: without the "models/" folder and without the extension.
constexpr std::string_view kDefaultWeaponModel = "items/short_sword_iron";
constexpr std::string_view kModelsPrefix = "models/";
constexpr std::string_view kModelExtension = ".vox";

// MakeItem casts the template to a row number, so a new enumerator needs a row at the same
// position in the table.
struct ItemTemplateValues {
    std::string_view category;
    std::string_view color;
    double maxStack;
};

// Indexed by ItemTemplate.
constexpr ItemTemplateValues kItemTemplates[] = {
    {"weapon", "iron_ore", 1},
    {"material", "terracotta_brown", 16},
    {"material", "stone", 64},
};

// What a weapon or a food needs to be made, indexed by ItemTemplate (a material has no recipe).
struct RecipeTemplate {
    std::string_view station;
    std::string_view ingredient;
    double ingredientCount;
};
constexpr RecipeTemplate kRecipeTemplates[] = {
    {"anvil", "iron_ingot", 2},
    {"campfire", "raw_meat", 1},
};

data::JsonNode Text(std::string_view text)
{
    return MakeTextNode(std::string(text));
}

data::JsonNode NumberList(std::initializer_list<double> values)
{
    data::JsonNode list = data::JsonNode::MakeArray();
    for (double value : values)
        list.elements.push_back(data::JsonNode::MakeNumber(value));
    return list;
}

// {"item": item, "count": count} as the only ingredient.
data::JsonNode OneIngredient(std::string_view item, double count)
{
    data::JsonNode ingredient = data::JsonNode::MakeObject();
    ingredient.Member("item") = Text(item);
    ingredient.Member("count") = data::JsonNode::MakeNumber(count);
    data::JsonNode list = data::JsonNode::MakeArray();
    list.elements.push_back(std::move(ingredient));
    return list;
}

data::JsonNode MakeRecipe(const std::string& id, const std::string& result, std::string_view station,
                          std::string_view ingredient, double ingredientCount)
{
    data::JsonNode recipe = data::JsonNode::MakeObject();
    recipe.Member("id") = Text(id);
    recipe.Member("result") = Text(result);
    recipe.Member("count") = data::JsonNode::MakeNumber(1);
    recipe.Member("station") = Text(station);
    recipe.Member("ingredients") = OneIngredient(ingredient, ingredientCount);
    return recipe;
}

data::JsonNode WeaponSection()
{
    data::JsonNode weapon = data::JsonNode::MakeObject();
    weapon.Member("type") = Text("melee");
    weapon.Member("style") = Text("slash");
    weapon.Member("damage") = data::JsonNode::MakeNumber(10);
    weapon.Member("cooldown") = data::JsonNode::MakeNumber(0.5);
    weapon.Member("reach") = data::JsonNode::MakeNumber(2.8);
    weapon.Member("arc") = data::JsonNode::MakeNumber(90);
    return weapon;
}

data::JsonNode MakeItem(const ModInfo& pack, ItemTemplate itemTemplate, const std::string& id,
                        const std::string& name)
{
    // Food is 1, for example, which selects "material", "terracotta_brown" and a stack of 16; what
    // makes it a food is the "food" section added further down, not its category.
    const ItemTemplateValues& values = kItemTemplates[static_cast<std::size_t>(itemTemplate)];
    data::JsonNode item = data::JsonNode::MakeObject();
    item.Member("id") = Text(id);
    item.Member("name") = Text(name);
    item.Member("category") = Text(values.category);
    item.Member("color") = Text(values.color);
    if (itemTemplate == ItemTemplate::Weapon) {
        item.Member("model") = Text(NewWeaponModel(pack));
        item.Member("grip") = NumberList({1.5, 3.5, 2});
    }
    item.Member("maxStack") = data::JsonNode::MakeNumber(values.maxStack);
    if (itemTemplate == ItemTemplate::Weapon)
        item.Member("weapon") = WeaponSection();
    if (itemTemplate == ItemTemplate::Food) {
        data::JsonNode food = data::JsonNode::MakeObject();
        food.Member("heal") = data::JsonNode::MakeNumber(15);
        item.Member("food") = std::move(food);
    }
    return item;
}

// Appends the entry to the pack's shared file of the folder; sets `file` to that file.
bool AppendToKindFile(const ModInfo& pack, std::string_view folder, const data::JsonNode& entry,
                      std::string& file, std::string& error)
{
    // `file` is set even when the append then fails, which is why the callers pass a local string
    // and copy it to the element only after success.
    file = AppendTargetFile(pack, folder);
    return AppendElementJson(pack, file, entry, error);
}

std::string NewRecipeId(const ModInfo& pack)
{
    // The rows are listed afresh from the pack instead of taken from PickLists, which has no list
    // of recipes.
    std::vector<std::string> taken;
    for (const Element& row : ListElements(pack)) {
        if (row.kind == ElementKind::Recipe)
            taken.push_back(row.id);
    }
    const auto isTaken = [&taken](const std::string& id) {
        return std::find(taken.begin(), taken.end(), id) != taken.end();
    };
    const std::string base = pack.id + "_receta";
    std::string candidate = base;
    // Takes the first free number, so gaps are filled: with p_receta and p_receta_3 in the pack
    // "p", the next id is p_receta_2.
    for (int n = 2; isTaken(candidate); ++n)
        candidate = base + "_" + std::to_string(n);
    return candidate;
}

}  // namespace

std::string NewWeaponModel(const ModInfo& pack)
{
    for (const std::string& file : pack.files) {
        const std::string normalized = NormalizeElementPath(file);
        // The prefix has 7 characters and the extension 4, so "models/.vox" with its 11 is refused
        // and at least one character of name is left. This test also keeps the length computed
        // below from wrapping under zero.
        if (normalized.size() <= kModelsPrefix.size() + kModelExtension.size() ||
            !normalized.starts_with(kModelsPrefix) ||
            !normalized.ends_with(kModelExtension))
            continue;
        // Lower-cased, since the game's model names take small letters only (the file layer
        // finds "Armas/Hacha.vox" for "armas/hacha").
        std::string name = normalized.substr(kModelsPrefix.size(),
                                             normalized.size() - kModelsPrefix.size() - kModelExtension.size());
        // From "models/armas/hacha.vox", 22 characters, the 11 in the middle remain:
        // "armas/hacha". A name that isn't valid doesn't end the search; the next file is tried.
        if (IsValidModelName(name))
            return name;
    }
    return std::string(kDefaultWeaponModel);
}

bool NewItem(const ModInfo& pack, const PickLists& picks, ItemTemplate itemTemplate, const std::string& name,
             Element& element, std::string& error)
{
    if (LacksDataFolder(pack, error))
        return false;
    // MakeUniqueId is enough here, without the file test of MakeUniqueFileId, because the item
    // goes into a shared file and not into one named after its id.
    const std::string id = MakeUniqueId(pack, picks, name, "objeto");
    std::string itemFile;
    if (!AppendToKindFile(pack, kItemsFolder, MakeItem(pack, itemTemplate, id, name), itemFile, error))
        return false;
    element.kind = ElementKind::Item;
    element.file = itemFile;
    element.id = id;
    element.label = name;
    // Must come before the lookup below: Material is 2, and kRecipeTemplates has only rows 0 and
    // 1.
    if (itemTemplate == ItemTemplate::Material)
        return true;
    const RecipeTemplate& recipe = kRecipeTemplates[static_cast<std::size_t>(itemTemplate)];
    std::string recipeFile;
    return AppendToKindFile(pack, kRecipesFolder,
                            MakeRecipe(id, id, recipe.station, recipe.ingredient, recipe.ingredientCount), recipeFile,
                            error);
}

bool NewRecipe(const ModInfo& pack, const PickLists& picks, Element& element, std::string& error)
{
    if (LacksDataFolder(pack, error))
        return false;
    // packItemIds follows the label order of the item list, so the front is the item whose name
    // sorts first, not the newest or the oldest.
    const std::string result = picks.packItemIds.empty() ? std::string("stick") : picks.packItemIds.front();
    const std::string id = NewRecipeId(pack);
    std::string file;
    if (!AppendToKindFile(pack, kRecipesFolder, MakeRecipe(id, result, "workbench", "stick", 1), file, error))
        return false;
    element.kind = ElementKind::Recipe;
    element.file = file;
    element.id = id;
    // A recipe has no name in its JSON, so its row is labelled with the id of what it makes.
    element.label = result;
    return true;
}

}  // namespace mods
