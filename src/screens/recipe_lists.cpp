/*
 * Turns the recipe book into the index lists the crafting panel shows, either one station tab or
 * the matches of a search text, and picks a new selection when the selected recipe drops out of
 * them. Both lists are gathered in book order and sorted by craftability last, so that sort has to
 * keep the earlier order inside each class. Search text, recipe names and material names go
 * through the same folding, after which a match is a plain byte search. No list outlives its call;
 * the only caches are the slot counts of one sort and the material bits of one search.
 */
#include "screens/recipe_lists.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "content/crafting.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"

namespace screens {

namespace {

// The id that stands for no item here: slots holding it are not counted and it is not looked up
// among the coins.
constexpr std::uint16_t kNoItem = 0xFFFF;
// UTF-8 writes U+00C0 to U+00FF as this byte followed by one of 0x80..0xBF, so a table of 64
// entries covers every letter folded here.
constexpr unsigned char kLatinLead = 0xC3;
// TermsHeld gives each term one bit of a 32-bit mask, so a 33rd term would have no bit.
constexpr std::size_t kMaxSearchTerms = 32;

// The bare letter of each second byte 0x80..0xBF after 0xC3, 0 where the letter stays.
constexpr std::array<char, 64> MakeLatinFolds()
{
    // The zero fill matters: a character no range below covers, such as × (0xC3 0x97), keeps 0 and
    // FoldInto then copies both its bytes unchanged.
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

// Every byte to itself but the ASCII capitals, to their small letters.
constexpr std::array<unsigned char, 256> MakeAsciiLower()
{
    std::array<unsigned char, 256> lower{};
    for (int b = 0; b < 256; ++b)
        lower[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
    return lower;
}
constexpr std::array<unsigned char, 256> kAsciiLower = MakeAsciiLower();

// Folds into `out`, reusing its storage: copied first, then folded in place (a folded letter
// is one byte shorter, so the write position never passes the read position).
void FoldInto(std::string_view text, std::string& out)
{
    out.assign(text);
    const std::size_t size = out.size();
    char* const bytes = out.data();
    std::size_t length = 0;
    // "Ñu" is the three bytes 0xC3 0x91 'u': the first pass writes 'n' and skips 0x91, the second
    // writes 'u', and the length ends at 2.
    for (std::size_t i = 0; i < size; ++i) {
        // Where char is signed, 0xC3 would be a negative number, failing the comparison and
        // indexing the table outside its range.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == kLatinLead && i + 1 < size) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if (next >= 0x80 && next <= 0xBF && kLatinFolds[next - 0x80] != 0) {
                bytes[length++] = kLatinFolds[next - 0x80];
                ++i;
                continue;
            }
        }
        bytes[length++] = static_cast<char>(kAsciiLower[byte]);
    }
    out.resize(length);
}

// A byte substring test: the first byte found by memchr, then the rest compared.
bool HoldsTerm(std::string_view folded, std::string_view term)
{
    if (term.empty())
        return true;
    // Keeps the size subtraction below from wrapping around.
    if (term.size() > folded.size())
        return false;
    const char* at = folded.data();
    // The last start at which the term still fits, itself included, hence the + 1 in the memchr
    // count. With 10 bytes of text and a term of 3, starts 0 to 7 are searched, which is 8 bytes.
    const char* const last = folded.data() + (folded.size() - term.size());
    while (at <= last) {
        at = static_cast<const char*>(std::memchr(at, term[0], static_cast<std::size_t>(last - at) + 1));
        if (at == nullptr)
            return false;
        // A one-letter term compares zero bytes here and so matches at once.
        if (std::memcmp(at + 1, term.data() + 1, term.size() - 1) == 0)
            return true;
        ++at;
    }
    return false;
}

// One bit per search term: the terms a folded text holds.
std::uint32_t TermsHeld(std::string_view folded, const std::vector<std::string>& terms)
{
    // The shift below is valid only for fewer than 33 terms; SearchRecipes cuts its list before
    // calling.
    std::uint32_t held = 0;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        if (HoldsTerm(folded, terms[t]))
            held |= 1u << t;
    }
    return held;
}

// Only the first coin slot holding the item decides.
bool IsCoinItem(const game::Inventory& inventory, std::uint16_t item)
{
    if (item == kNoItem)
        return false;
    // The two coin lists run in parallel: entry k of one is the item, entry k of the other its
    // value. A coin whose value is 0 counts as an ordinary item.
    for (std::size_t k = 0; k < inventory.coinItems.size(); ++k) {
        if (inventory.coinItems[k] == item)
            return inventory.coinValues[k] != 0;
    }
    return false;
}

// One plain unit of the first ingredient is enough, whatever amount the recipe asks for.
// SearchRecipes does not apply this rule, so a search also finds recipes the station list holds
// back.
bool PassesHiddenRule(const CraftingPanel& panel, const game::Recipe& recipe)
{
    if (!recipe.listOnlyWithMaterial || panel.creative || panel.inventory == nullptr || recipe.ingredients.empty())
        return true;
    return panel.inventory->CountPlain(recipe.ingredients.front().item) >= 1;
}

// The plain counts of the carried slots, taken once per sort rather than once per ingredient.
class PlainCounts {
public:
    explicit PlainCounts(const game::Inventory& inventory)
    {
        for (const game::ItemStack& slot : inventory.slots) {
            if (slot.item != kNoItem && slot.IsPlain())
                counts_.emplace_back(slot.item, slot.count);
        }
        // Sorting brings equal ids together, so the merge need only look at the last kept entry.
        // Slots (5,3), (2,1), (5,4) sort to (2,1), (5,3), (5,4) and merge to (2,1), (5,7).
        std::sort(counts_.begin(), counts_.end());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < counts_.size(); ++i) {
            if (kept > 0 && counts_[kept - 1].first == counts_[i].first)
                counts_[kept - 1].second += counts_[i].second;
            else
                counts_[kept++] = counts_[i];
        }
        counts_.resize(kept);
    }

    std::uint32_t Of(std::uint16_t item) const
    {
        // Pairs compare by id first, and no count is below 0, so searching for {item, 0} lands on
        // that item's entry if there is one.
        const auto found = std::lower_bound(counts_.begin(), counts_.end(), std::pair<std::uint16_t, std::uint32_t>{item, 0});
        return found != counts_.end() && found->first == item ? found->second : 0;
    }

private:
    // Item id and total count, ascending and with no id twice once the constructor is done; Of
    // relies on both.
    std::vector<std::pair<std::uint16_t, std::uint32_t>> counts_;
};

// game::TimesCraftable over the counted slots: the fewest times any ingredient pays for itself.
std::uint32_t TimesCraftable(const game::Recipe& recipe, const PlainCounts& counts)
{
    // Without this a recipe with no ingredients would return the untouched starting value and rank
    // as craftable.
    if (recipe.ingredients.empty())
        return 0;
    // Starts above every possible quotient. Holding 7 and 4 of two ingredients that need 2 and 3
    // gives min(3, 1) = 1. An ingredient asking for 0 sets no limit and must be skipped before the
    // division.
    std::uint32_t times = 0xFFFFFFFFu;
    for (const game::RecipeIngredient& ingredient : recipe.ingredients) {
        if (ingredient.count != 0)
            times = std::min(times, counts.Of(ingredient.item) / ingredient.count);
    }
    return times;
}

// The lower class is listed earlier. A recipe needing 4 of one item and 1 of another, with only 2
// of the first held, can be made 0 times but gets class 1.
std::uint8_t CraftabilityClass(const game::RecipeBook& recipes, const PlainCounts& counts, std::uint32_t index)
{
    if (index >= recipes.Count())
        return 2;
    const game::Recipe& recipe = recipes.recipes[index];
    if (TimesCraftable(recipe, counts) > 0)
        return 0;
    for (const game::RecipeIngredient& ingredient : recipe.ingredients) {
        if (counts.Of(ingredient.item) > 0)
            return 1;
    }
    return 2;
}

// The terms each item's folded name holds, worked out at most once per list: materials repeat
// across many recipes.
class MaterialTerms {
public:
    // Keeps references, so the registry and the term list must outlive it. The cached bits stand
    // for positions in that list, which is why SearchRecipes cuts the list to size before building
    // this.
    MaterialTerms(const game::ItemRegistry& items, const std::vector<std::string>& terms)
        : items_(items), terms_(terms), held_(items.Count(), kUnknown)
    {
    }

    // No terms for an id outside the registry.
    std::uint32_t Of(std::uint16_t item)
    {
        if (item >= held_.size())
            return 0;
        if (held_[item] == kUnknown) {
            FoldInto(items_.Get(item)->name, folded_);
            held_[item] = TermsHeld(folded_, terms_);
        }
        return static_cast<std::uint32_t>(held_[item]);
    }

private:
    // The cache is 64 bits wide so that this mark differs from every 32-bit mask, including 0 for
    // an item already found to hold no term.
    static constexpr std::int64_t kUnknown = -1;
    const game::ItemRegistry& items_;
    const std::vector<std::string>& terms_;
    std::vector<std::int64_t> held_;
    std::string folded_;
};

// The index must not be negative, as the cast would turn -1 into 0xFFFFFFFF;
// RefreshCraftingSelection checks that first.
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
    // With every value 0, IsCoinItem could only answer false, so this spares the lookups for the
    // result and each ingredient.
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
    // Creative mode lifts only the material rule; coin recipes stay hidden there too.
    return !RecipeInvolvesCoins(panel, recipe) && PassesHiddenRule(panel, recipe);
}

// The view copies no text, so use it only while the recipe and the registry are alive and
// unchanged.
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

// "  Poción  de " gives "pocion" and "de". Only the space byte separates; a tab stays inside its
// term.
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
    const PlainCounts counts(*inventory);
    // Classes 2, 0, 2 at positions 0, 1, 2 give the keys (2,0), (0,1), (2,2), which sort to
    // positions 1, 0, 2.
    std::vector<std::uint64_t> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keys[i] = (std::uint64_t{CraftabilityClass(recipes, counts, list[i])} << 32) | i;
    std::sort(keys.begin(), keys.end());
    // The copy is needed because writing list[0] would overwrite an entry that a later step may
    // still read.
    const RecipeList old = list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list[i] = old[keys[i] & 0xFFFFFFFFu];
}

void ListStationRecipes(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out)
{
    out.clear();
    // Two passes over the book put the station makers first. The sort at the end ranks by class
    // above that, so a craftable recipe from the second pass still precedes a maker that cannot be
    // crafted.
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
    std::vector<std::string> terms = SplitSearchTerms(panel.search);
    if (terms.empty())
        return;
    // Typing stops at 40 bytes, so at most 20 terms; a longer text set from outside keeps 32.
    if (terms.size() > kMaxSearchTerms)
        terms.resize(kMaxSearchTerms);
    RecipeList second;
    std::string name;
    // Three terms give (1 << 3) - 1 = 7. Thirty-two terms need their own case, since shifting a
    // 32-bit value by 32 is undefined.
    const std::uint32_t allTerms =
        terms.size() == kMaxSearchTerms ? 0xFFFFFFFFu : (1u << terms.size()) - 1u;
    // Without an item registry there are no material names to search, and only the recipe names
    // can match.
    std::optional<MaterialTerms> materials;
    if (panel.items != nullptr)
        materials.emplace(*panel.items, terms);
    for (std::uint32_t i = 0; i < recipes.Count(); ++i) {
        const game::Recipe& recipe = recipes.recipes[i];
        if (RecipeInvolvesCoins(panel, recipe))
            continue;
        FoldInto(RecipeDisplayName(recipe, panel.items), name);
        std::uint32_t held = TermsHeld(name, terms);
        if (held == allTerms) {
            out.push_back(i);
            continue;
        }
        if (!materials)
            continue;
        // Bits from the name and from different materials add up: if the name holds term 0 and one
        // ingredient term 1, 1 | 2 = 3 meets both terms.
        for (const game::RecipeIngredient& ingredient : recipe.ingredients)
            held |= materials->Of(ingredient.item);
        if (held == allTerms)
            second.push_back(i);
    }
    // The groups are sorted apart and joined afterwards; sorting the joined list would move
    // craftable material matches ahead of name matches.
    SortByCraftability(recipes, panel.inventory, panel.creative, out);
    SortByCraftability(recipes, panel.inventory, panel.creative, second);
    out.insert(out.end(), second.begin(), second.end());
}

void BuildCraftingList(const CraftingPanel& panel, const game::RecipeBook& recipes, RecipeList& out)
{
    // A search of only spaces still takes this branch, and having no terms it yields an empty
    // list, not the station list.
    if (!panel.search.empty())
        SearchRecipes(panel, recipes, out);
    else
        ListStationRecipes(panel, recipes, out);
}

// A search has to be run to know whether the selection is in it. For a station tab the selected
// recipe is tested directly, with the same station and visibility conditions as
// ListStationRecipes, so the two must change together. Both early returns leave the scroll
// position alone.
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
