/*
 * Turns recipe JSON into checked recipes and keeps them in a list with a hash index over their
 * ids. LoadRecipes passes each value of each file to ParseRecipe, which resolves item names
 * through the registry, then tests the id with FindById and hands the recipe to Append. Add is the
 * other way in, for recipes built in code, and makes its own checks before the same Append.
 * Positions in the list serve as handles, so the index stores positions and nothing here removes
 * or reorders recipes. Faults become messages, and one bad recipe does not stop the rest.
 */
#include "content/recipe_book.h"

#include <algorithm>
#include <cstdio>

#include "content/content_ids.h"
#include "content/file_problem.h"
#include "content/number_text.h"
#include "core/file_read.h"

namespace game {

namespace {

constexpr std::size_t kMaxIngredientNameBytes = 40;

constexpr std::string_view kStationMessage =
    "'station' debe ser hand, workbench, forge, anvil, cauldron, loom, runic_forge, elven_forge, titan_anvil, "
    "creation_altar, campfire, cooking_pot, oven o barrel";

// The number of `key`, or `fallback` when the key is absent or holds another kind.
double NumberOrDefault(const data::JsonValue& object, std::string_view key, double fallback)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonNumber ? value->number : fallback;
}

// The text of `key` when it is a string, else empty.
std::string_view StringOrEmpty(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonString ? std::string_view(value->text) : std::string_view();
}

// The search starts after index 0, which holds air as the entry for hand crafting; otherwise a
// result that places air would count as a station.
bool IsStationBlock(BlockId block)
{
    return std::find(kCraftStationBlocks.begin() + 1, kCraftStationBlocks.end(), block) != kCraftStationBlocks.end();
}

// 1 to 40 bytes of a-z, 0-9 and _.
bool IsValidIngredientName(std::string_view text)
{
    if (text.empty() || text.size() > kMaxIngredientNameBytes) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Opens the quote before the id and leaves closing it to the text, so each message passed in
// starts with its own quote: id "bread" with "': id inválido" gives 'bread': id inválido.
std::string Quoted(std::string_view id, std::string_view text)
{
    std::string message = "'";
    message += id;
    message += text;
    return message;
}

// Appends to recipe.ingredients while it reads, so the recipe must arrive with an empty list and
// its id already set for the messages. On failure the entries read so far stay in the recipe,
// which the caller must then discard.
bool ReadIngredients(const data::JsonValue& object, const ItemRegistry& registry, Recipe& recipe, std::string& error)
{
    const data::JsonValue* list = object.Find("ingredients");
    if (list == nullptr || list->kind != data::kJsonArray || list->values.empty()) {
        error = Quoted(recipe.id, "': 'ingredients' debe ser una lista con al menos un material");
        return false;
    }
    if (list->values.size() > kMaxRecipeIngredients) {
        error = Quoted(recipe.id, "': demasiados materiales (máx. 9)");
        return false;
    }
    for (const data::JsonValue& element : list->values) {
        if (element.kind != data::kJsonObject) {
            error = Quoted(recipe.id, "': cada material debe ser { \"item\": ..., \"count\": ... }");
            return false;
        }
        const std::string_view itemName = StringOrEmpty(element, "item");
        const std::uint16_t item = registry.FindByName(itemName);
        if (item == kNoItem) {
            error = Quoted(recipe.id, "': material desconocido '");
            error += itemName;
            error += "'";
            return false;
        }
        // The range test comes first: NaN and infinities fail it before any conversion.
        const double count = NumberOrDefault(element, "count", 1.0);
        if (!IsWithin(count, 1.0, kMaxIngredientCount)) {
            error = Quoted(recipe.id, "': la cantidad de un material debe estar entre 1 y 999");
            return false;
        }
        // Compares with the entries already accepted, so the second mention of an item fails the
        // recipe instead of adding to the first. The list holds at most 9 entries, so a plain scan
        // is enough.
        const bool repeated = std::any_of(recipe.ingredients.begin(), recipe.ingredients.end(),
                                          [item](const RecipeIngredient& known) { return known.item == item; });
        if (repeated) {
            error = Quoted(recipe.id, "': el material '");
            error += itemName;
            error += "' aparece dos veces";
            return false;
        }
        // The cast drops any fraction: a count of 2.7 is stored as 2. The range test above keeps
        // the value within what 16 bits can hold.
        recipe.ingredients.push_back({item, static_cast<std::uint16_t>(count)});
    }
    return true;
}

}  // namespace

// The position in the name table is the enum value, so both must keep the same order: "forge" is
// found at index 2 and becomes kForge. On failure the station is left as it was.
bool ParseStationName(std::string_view text, CraftStation& station)
{
    for (std::size_t i = 0; i < kCraftStationNames.size(); ++i) {
        if (kCraftStationNames[i] == text) {
            station = static_cast<CraftStation>(i);
            return true;
        }
    }
    return false;
}

// The order of steps matters: the id is stored first because later messages quote it, and the
// result is resolved before the count and name because both depend on its item definition. A
// failed parse leaves the recipe partly filled.
bool ParseRecipe(const data::JsonValue& value, const ItemRegistry& registry, Recipe& recipe, std::string& error)
{
    if (value.kind != data::kJsonObject) {
        error = "cada receta debe ser un {...}";
        return false;
    }
    const std::string_view id = StringOrEmpty(value, "id");
    if (!IsValidContentId(id)) {
        error = "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)";
        return false;
    }
    recipe.id = id;

    const data::JsonValue* resultValue = value.Find("result");
    const std::uint16_t result = resultValue != nullptr && resultValue->kind == data::kJsonString
                                     ? registry.FindByName(resultValue->text)
                                     : kNoItem;
    // A result that is missing, not a string or unknown arrives here as kNoItem, so this one null
    // test covers all three and relies on Get giving null for that value.
    const ItemDefinition* resultItem = registry.Get(result);
    if (resultItem == nullptr) {
        error = Quoted(recipe.id, "': 'result' no es un objeto conocido");
        return false;
    }
    recipe.result = result;
    recipe.makesStation = IsStationBlock(resultItem->placesBlock);

    const double count = NumberOrDefault(value, "count", 1.0);
    // The upper limit is the result's own stack size, so one craft never makes more than a single
    // stack: with a maximum of 16, a count of 17 is refused.
    if (!IsWithin(count, 1.0, resultItem->maxStack)) {
        error = Quoted(recipe.id, "': 'count' debe estar entre 1 y el apilado máximo del resultado");
        return false;
    }
    recipe.count = static_cast<std::uint16_t>(count);

    const std::string_view name = StringOrEmpty(value, "name");
    recipe.name = name.empty() ? resultItem->name : std::string(name);

    const data::JsonValue* stationValue = value.Find("station");
    // A station that is absent or not a string means hand, while a string that names no station is
    // an error, so a misspelt name does not turn into a hand recipe.
    const std::string_view stationName =
        stationValue != nullptr && stationValue->kind == data::kJsonString ? std::string_view(stationValue->text)
                                                                           : std::string_view("hand");
    if (!ParseStationName(stationName, recipe.station)) {
        error = Quoted(recipe.id, "': ");
        error += kStationMessage;
        return false;
    }
    return ReadIngredients(value, registry, recipe, error);
}

// Looks in the index first, then scans the recipes that were pushed onto the public list without
// being indexed. Both parts return the position in the list.
std::int32_t RecipeBook::FindById(std::string_view id) const
{
    // The list is public and may have become shorter than the indexed count; the smaller of the
    // two keeps both searches inside it.
    const std::size_t indexed = std::min(indexedCount_, recipes.size());
    const auto [first, last] = idIndex_.equal_range(Fnv1a64(id));
    for (auto it = first; it != last; ++it) {
        // Different ids can share a hash, so the id itself is compared too. The position test
        // comes first because it guards the element access.
        if (it->second < indexed && recipes[it->second].id == id) {
            return static_cast<std::int32_t>(it->second);
        }
    }
    for (std::size_t i = indexed; i < recipes.size(); ++i) {
        if (recipes[i].id == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Does not look for a duplicate id; callers check with FindById first. With 5 recipes indexed and
// 7 in the list, positions 5 and 6 are indexed, the new recipe takes position 7 and the indexed
// count ends at 8.
void RecipeBook::Append(Recipe recipe)
{
    // Index any tail pushed directly first, so positions stay in order.
    for (; indexedCount_ < recipes.size(); ++indexedCount_) {
        idIndex_.emplace(Fnv1a64(recipes[indexedCount_].id), static_cast<std::uint32_t>(indexedCount_));
    }
    // Must run before the push: the id is still readable here, and the current size is the
    // position the recipe is about to take.
    idIndex_.emplace(Fnv1a64(recipe.id), static_cast<std::uint32_t>(recipes.size()));
    recipes.push_back(std::move(recipe));
    indexedCount_ = recipes.size();
}

// Repeats the structural checks because a recipe built in code has not been through ParseRecipe.
// It has no registry, so it can only refuse kNoItem, not confirm that an item number exists.
bool RecipeBook::Add(Recipe recipe, std::string& error)
{
    if (!IsValidContentId(recipe.id)) {
        error = Quoted(recipe.id, "': id inválido");
        return false;
    }
    if (FindById(recipe.id) >= 0) {
        error = Quoted(recipe.id, "' ya estaba definida");
        return false;
    }
    if (recipe.result == kNoItem || recipe.count == 0 || recipe.ingredients.empty() ||
        recipe.ingredients.size() > kMaxRecipeIngredients) {
        error = Quoted(recipe.id, "': sin resultado o con 0 o más de 9 ingredientes");
        return false;
    }
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        if (ingredient.item == kNoItem || ingredient.count == 0) {
            error = Quoted(recipe.id, "': ingrediente inválido");
            return false;
        }
    }
    // Without a registry the result's display name is out of reach, so the id stands in;
    // ParseRecipe falls back to the item's name instead.
    if (recipe.name.empty()) {
        recipe.name = recipe.id;
    }
    Append(std::move(recipe));
    return true;
}

// A file may hold one recipe object or an array of them. The first recipe to claim an id keeps it,
// across files as well as within one, so the order of ListFiles decides which duplicate is
// ignored. Recipes accepted before a fault stay in the book.
void LoadRecipes(RecipeBook& book, const std::string& recipesFolder, const ItemRegistry& registry,
                 std::vector<std::string>& problems)
{
    for (const std::string& path : ListFiles(recipesFolder, "*.json")) {
        const std::string_view fileName = ProblemFileName(path);
        std::string text;
        if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
            problems.push_back(FormatFileProblem(fileName, "no se pudo leer (¿más de 1 MB?)"));
            continue;
        }
        data::JsonValue root;
        data::JsonError parseError;
        if (!data::ParseJson(text, root, parseError)) {
            // Two 32-bit numbers take at most 11 characters each, and with the colons, the space
            // and the terminator that makes 27, so 32 bytes suffice.
            char place[32];
            std::snprintf(place, sizeof place, ":%d:%d: ", static_cast<int>(parseError.line),
                          static_cast<int>(parseError.column));
            std::string line(fileName);
            line += place;
            line += parseError.message;
            problems.push_back(std::move(line));
            continue;
        }
        const bool isList = root.kind == data::kJsonArray;
        // A root that is not an array counts as one value, so a file holding just a number, say,
        // still reaches ParseRecipe and gets its message.
        const std::size_t valueCount = isList ? root.values.size() : 1;
        for (std::size_t i = 0; i < valueCount; ++i) {
            const data::JsonValue& value = isList ? root.values[i] : root;
            Recipe recipe;
            std::string error;
            if (!ParseRecipe(value, registry, recipe, error)) {
                problems.push_back(FormatFileProblem(fileName, error));
                continue;
            }
            if (book.FindById(recipe.id) >= 0) {
                problems.push_back(FormatFileProblem(fileName, Quoted(recipe.id, "' ya estaba definida; se ignora")));
                continue;
            }
            book.Append(std::move(recipe));
        }
    }
}

// Checks only the form of each name and count; names are not resolved here, so an unknown item
// passes. Unlike ReadIngredients it accepts an empty list and repeated items, and sets no limit on
// the number of entries.
bool ReadIngredientNames(const data::JsonValue& value, std::vector<IngredientName>& names, std::string& error)
{
    if (value.kind != data::kJsonArray) {
        error = "'ingredients' debe ser una lista";
        return false;
    }
    for (const data::JsonValue& element : value.values) {
        const std::string_view item = StringOrEmpty(element, "item");
        const double count = NumberOrDefault(element, "count", 1.0);
        if (!IsValidIngredientName(item) || !IsWithin(count, 1.0, kMaxIngredientCount)) {
            error = "ingrediente inválido (item y count de 1 a 999)";
            return false;
        }
        names.push_back({std::string(item), static_cast<std::uint16_t>(count)});
    }
    return true;
}

}  // namespace game
