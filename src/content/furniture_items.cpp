/*
 * Turns a loaded FurnitureCatalog into registered items and crafting recipes.
 * RegisterFurnitureItems pairs each material with each piece that uses materials, then takes the
 * collection pieces alone, and passes each case to RegisterFurnitureItem. That function builds the
 * definition and recipe, resolves the ingredients, registers the item, and records it in the
 * catalog's `items` and `itemIndex`, which the item lookups read. The catalog must be loaded
 * first, and ingredient items must already be in the registry.
 */
#include "content/furniture_items.h"

#include <algorithm>
#include <limits>

#include "core/translation.h"

namespace game {
namespace {

constexpr std::string_view kProblemPrefix = "furniture: ";
// {0} is filled with the piece's name and {1} with the material's, in the order MakeDefinition
// passes them.
constexpr std::string_view kNameTemplate = "@mueble:{0} de {1}";
// The one material piece the crafting panel lists without its material in hand.
constexpr std::string_view kAlwaysListedPiece = "bed";
constexpr std::string_view kAlwaysListedMaterial = "oak";

std::string Problem(std::string_view message)
{
    std::string line(kProblemPrefix);
    line += message;
    return line;
}

// `material` is null for a collection piece. With a material the id joins both, so material "oak"
// and piece "bed" give "oak_bed"; a collection piece keeps its own id.
ItemDefinition MakeDefinition(const FurniturePiece& piece, const FurnitureMaterial* material)
{
    ItemDefinition definition;
    if (material != nullptr) {
        definition.id = material->id + "_" + piece.id;
        definition.name = TranslateKeyed(kNameTemplate, {piece.name, material->name});
    } else {
        definition.id = piece.id;
        definition.name = piece.name;
        // Only a held collection piece passes on its model and grip; the other definitions keep
        // the defaults of ItemDefinition.
        if (piece.held) {
            definition.model = piece.model;
            definition.grip = piece.grip;
        }
    }
    definition.category = ItemCategory::kBlock;
    definition.color = piece.light ? blocks::kFurnitureLight : blocks::kFurniture;
    definition.maxStack = piece.maxStack;
    return definition;
}

// Copies id and name from the definition, so it must run before the definition is moved into the
// registry. The result stays kNoItem until registration gives the item its number.
Recipe StartRecipe(const FurniturePiece& piece, const FurnitureMaterial* material, const ItemDefinition& definition)
{
    Recipe recipe;
    recipe.id = definition.id;
    recipe.name = definition.name;
    recipe.result = kNoItem;
    recipe.count = piece.count;
    recipe.station = material != nullptr ? material->station : piece.station;
    recipe.makesStation = false;
    // True for every material piece but the oak bed, and false for collection pieces.
    recipe.listOnlyWithMaterial =
        material != nullptr && !(piece.id == kAlwaysListedPiece && material->id == kAlwaysListedMaterial);
    return recipe;
}

// Too many pieces or materials for the 16-bit indices: one line each, naming how many are left out.
void ReportUnreachable(const FurnitureCatalog& catalog, std::vector<std::string>& problems)
{
    if (catalog.pieces.size() > kMaxFurniturePieces) {
        problems.push_back(Problem("solo caben 65535 piezas; se ignoran las " +
                                   std::to_string(catalog.pieces.size() - kMaxFurniturePieces) + " restantes"));
    }
    if (catalog.materials.size() > kMaxFurnitureMaterials) {
        problems.push_back(Problem("solo caben 65535 materiales; se ignoran los " +
                                   std::to_string(catalog.materials.size() - kMaxFurnitureMaterials) + " restantes"));
    }
}

// A full registry refuses every further item with the same message; one line says so.
bool RegistryIsFull(const ItemRegistry& registry, std::vector<std::string>& problems)
{
    // The caller stops all registration on true, which is why the line appears once and not for
    // each remaining item.
    if (registry.Count() < kMaxItemDefinitions) return false;
    problems.push_back(Problem("demasiados objetos registrados"));
    return true;
}

}  // namespace

bool AddFurnitureIngredient(std::string_view itemName, std::uint16_t count, const ItemRegistry& registry,
                            std::string& error, const ItemDefinition& definition, Recipe& recipe)
{
    const std::uint16_t item = registry.FindByName(itemName);
    if (item == kNoItem) {
        error = "'" + definition.id + "': el ingrediente '" + std::string(itemName) + "' no existe";
        return false;
    }
    // An item already in the recipe is added to and not listed twice: a cost of 4 and an extra 2
    // of the same item become one ingredient of 6.
    for (RecipeIngredient& ingredient : recipe.ingredients) {
        if (ingredient.item == item) {
            // A long list of the same item could pass 16 bits; it stops at the largest count.
            const std::uint32_t sum = std::uint32_t{ingredient.count} + count;
            ingredient.count = static_cast<std::uint16_t>(std::min<std::uint32_t>(sum, 0xFFFF));
            return true;
        }
    }
    recipe.ingredients.push_back({item, count});
    return true;
}

// A negative `materialIndex` means a collection piece; an index outside the catalog is ignored
// without a problem line. Ingredients are resolved before the item is registered, so an unknown
// one leaves no item, recipe or catalog record behind.
void RegisterFurnitureItem(std::uint16_t pieceIndex, std::int32_t materialIndex, FurnitureCatalog& catalog,
                           ItemRegistry& registry, RecipeBook& recipes, std::vector<std::string>& problems)
{
    if (pieceIndex >= catalog.pieces.size() ||
        (materialIndex >= 0 && static_cast<std::size_t>(materialIndex) >= catalog.materials.size())) {
        return;
    }
    const FurniturePiece& piece = catalog.pieces[pieceIndex];
    const FurnitureMaterial* material =
        materialIndex >= 0 ? &catalog.materials[static_cast<std::size_t>(materialIndex)] : nullptr;
    ItemDefinition definition = MakeDefinition(piece, material);
    Recipe recipe = StartRecipe(piece, material, definition);
    std::string error;
    if (material != nullptr &&
        !AddFurnitureIngredient(material->item, piece.cost, registry, error, definition, recipe)) {
        problems.push_back(Problem(error));
        return;
    }
    for (const IngredientName& extra : piece.ingredients) {
        if (!AddFurnitureIngredient(extra.item, extra.count, registry, error, definition, recipe)) {
            problems.push_back(Problem(error));
            return;
        }
    }
    // From here `definition` is moved from, so later steps may use only `item` and `recipe`.
    const std::uint16_t item = registry.Register(std::move(definition), error);
    if (item == kNoItem) {
        problems.push_back(Problem(error));
        return;
    }
    recipe.result = item;
    // A refused recipe is reported but does not end the function: the item is registered by now,
    // so it still gets its catalog record.
    if (!recipes.Add(std::move(recipe), error)) {
        problems.push_back(Problem(error));
    }
    // The size before the push is the position the new record takes, so this line must come before
    // push_back.
    catalog.itemIndex[item] = static_cast<std::uint32_t>(catalog.items.size());
    catalog.items.push_back({pieceIndex, materialIndex >= 0 ? static_cast<std::uint16_t>(materialIndex)
                                                            : kNoFurnitureMaterial,
                             item});
}

void RegisterFurnitureItems(FurnitureCatalog& catalog, ItemRegistry& registry, RecipeBook& recipes,
                            std::vector<std::string>& problems)
{
    // Clearing both together keeps positions in `itemIndex` matched to `items` when registration
    // runs again.
    catalog.items.clear();
    catalog.itemIndex.clear();
    ReportUnreachable(catalog, problems);
    const std::size_t pieceCount = std::min(catalog.pieces.size(), kMaxFurniturePieces);
    const std::size_t materialCount = std::min(catalog.materials.size(), kMaxFurnitureMaterials);
    // Materials form the outer loop, so all pieces of the first material are registered before
    // those of the second.
    for (std::size_t m = 0; m < materialCount; ++m) {
        for (std::size_t p = 0; p < pieceCount; ++p) {
            // Skipping, not filtering into another list, keeps `p` the true position in
            // `catalog.pieces`, which the item record stores.
            if (!catalog.pieces[p].usesMaterials) continue;
            if (RegistryIsFull(registry, problems)) return;
            RegisterFurnitureItem(static_cast<std::uint16_t>(p), static_cast<std::int32_t>(m), catalog, registry,
                                  recipes, problems);
        }
    }
    // Collection pieces come last, so the material items registered above can already be found
    // when their ingredients are looked up.
    for (std::size_t p = 0; p < pieceCount; ++p) {
        if (catalog.pieces[p].usesMaterials) continue;
        if (RegistryIsFull(registry, problems)) return;
        RegisterFurnitureItem(static_cast<std::uint16_t>(p), -1, catalog, registry, recipes, problems);
    }
}

}  // namespace game
