/*
 * Reads the rarity file into RarityRules: the rarities, the affix properties, the luck numbers and
 * the minimum rarities for bosses and unique creatures. LoadRarityRules resets the rules and reads
 * the rarities first, because the minimums name them by id and are stored as indices. Entries that
 * cannot be used are reported and skipped, and the rest of the file is still read. The order kept
 * here matters later: RollItemRarity climbs the rarities in list order, and stacks refer to
 * rarities and properties by position.
 */
#include "rules/rarity_rules.h"

#include <algorithm>

#include "core/file_read.h"
#include "rules/economy_file.h"

namespace game {

namespace {

constexpr std::string_view kRarityDisplayName = "equipment/rarity.json";
constexpr double kMaxMinDanger = 100000.0;
constexpr double kMaxRarityLevel = 100000.0;
// In EquipClass order from kWeapon on; ReadAffixClasses turns a position here into the enum value
// by adding 1, since 0 is the class for no equipment.
constexpr std::array<std::string_view, 4> kClassNames = {"weapon", "armor", "jewel", "shield"};

// Missing, non-string and empty all come out as an empty view, so callers need one test. The view
// points into the JSON value and must not outlive it.
std::string_view TextOf(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString ? std::string_view(value->text) : std::string_view();
}

bool IsByte(const data::JsonValue& value)
{
    // The range is checked before ReadColor converts to a byte, where a value that does not fit
    // would be undefined. Fractions pass and are cut: 127.9 becomes 127.
    return value.kind == data::kJsonNumber && value.number >= 0.0 && value.number <= 255.0;
}

void ReadColor(EconomyFileContext& context, const data::JsonValue& object, const std::string& prefix, Rarity& rarity)
{
    const data::JsonValue* color = object.Find("color");
    if (color == nullptr) {
        return;
    }
    if (color->kind == data::kJsonArray && color->values.size() == 3) {
        std::uint8_t* channels[3] = {&rarity.color.red, &rarity.color.green, &rarity.color.blue};
        std::size_t i = 0;
        for (; i < 3 && IsByte(color->values[i]); ++i) {
            *channels[i] = static_cast<std::uint8_t>(color->values[i].number);
        }
        if (i == 3) {
            return;
        }
    }
    ReportEconomyProblem(context, prefix + "'color' debe ser [r, g, b] de 0 a 255");
}

void ReadRarity(EconomyFileContext& context, const data::JsonValue& element, const std::string& id, Rarity& rarity)
{
    const std::string prefix = "'" + id + "': ";
    rarity.id = id;
    const std::string_view name = TextOf(element.Find("name"));
    // The id stands in for a missing or empty name, so a rarity always has something to show.
    rarity.name = name.empty() ? id : std::string(name);
    ReadColor(context, element, prefix, rarity);
    ReadEconomyNumber(context, element, "bonus", rarity.bonus, 0.0, 10.0, prefix);
    // The limit of 5 matches the affix positions of a stack; RollAffixes clamps the count again.
    ReadEconomyWholeNumber(context, element, "affixes", rarity.affixes, 0.0, 5.0, prefix);
    ReadEconomyNumber(context, element, "chance", rarity.chance, 0.0, 1.0, prefix);
    ReadEconomyWholeNumber(context, element, "minDanger", rarity.minDanger, 0.0, kMaxMinDanger, prefix);
    const data::JsonValue* glow = element.Find("glow");
    // Only a literal true turns it on; a number or text counts as false without a line.
    rarity.glow = glow != nullptr && glow->kind == data::kJsonBool && glow->boolean;
}

void ReadRarities(EconomyFileContext& context, const data::JsonValue& list, RarityRules& rules)
{
    if (list.values.size() > kMaxRarities) {
        ReportEconomyProblem(context, "más de 8 rarezas; se usan las 8 primeras");
    }
    for (const data::JsonValue& element : list.values) {
        // Counts the rarities kept, not the elements read, so skipped ones do not use up a place.
        if (rules.rarities.size() == kMaxRarities) {
            break;
        }
        // An element that is not an object gets an empty id and falls into the skip below.
        const std::string id(element.kind == data::kJsonObject ? TextOf(element.Find("id")) : std::string_view());
        // Ids have to be unique because FindRarity returns the first match, and a second one could
        // never be reached by name.
        if (id.empty() || rules.FindRarity(id) != kNoRarityIndex) {
            ReportEconomyProblem(context, "una rareza sin 'id' o repetida; se salta");
            continue;
        }
        Rarity rarity;
        ReadRarity(context, element, id, rarity);
        rules.rarities.push_back(std::move(rarity));
    }
}

// The position in kAffixStatNames is the index kAffixStats in rarity_rolls.cpp is read with, so
// both lists must keep the same order. An unknown name gives kAffixStatCount, one past the last
// index.
std::uint32_t AffixStatIndex(std::string_view id)
{
    const auto found = std::find(kAffixStatNames.begin(), kAffixStatNames.end(), id);
    return found == kAffixStatNames.end() ? kAffixStatCount
                                          : static_cast<std::uint32_t>(found - kAffixStatNames.begin());
}

void ReadAffixClasses(EconomyFileContext& context, const data::JsonValue& element, const std::string& prefix,
                      AffixProperty& property)
{
    const data::JsonValue* on = element.Find("on");
    if (on != nullptr && on->kind == data::kJsonArray) {
        for (const data::JsonValue& name : on->values) {
            const std::string_view text = TextOf(&name);
            const auto found = std::find(kClassNames.begin(), kClassNames.end(), text);
            if (name.kind == data::kJsonString && found != kClassNames.end()) {
                // One bit per class, so naming a class twice changes nothing: "weapon" is position
                // 0, class 1.
                property.classes |= EquipClassBit(static_cast<EquipClass>(found - kClassNames.begin() + 1));
            } else {
                ReportEconomyProblem(context, prefix + "clase '" + std::string(text) +
                                                  "' no existe (weapon, armor, jewel, shield)");
            }
        }
    }
    // The property is kept even so: RollAffixes passes over it for want of a class bit, but
    // FindAffix still finds it for a saved item.
    if (property.classes == 0) {
        ReportEconomyProblem(context, prefix + "sin clases en 'on'; no saldrá nunca");
    }
}

void ReadAffixes(EconomyFileContext& context, const data::JsonValue& root, RarityRules& rules)
{
    const data::JsonValue* list = root.Find("affixes");
    if (list == nullptr) {
        return;
    }
    if (list->kind != data::kJsonArray) {
        ReportEconomyProblem(context, "'affixes' debe ser una lista");
        return;
    }
    for (const data::JsonValue& element : list->values) {
        const std::string id(TextOf(element.Find("id")));
        const std::uint32_t stat = AffixStatIndex(id);
        // Properties with an unknown stat must not get into the list, because RarityAdjustedStats
        // indexes kAffixStats with `stat` unchecked.
        if (stat == kAffixStatCount) {
            ReportEconomyProblem(context, "propiedad con una estadística que no existe ('" + id + "'); se salta");
            continue;
        }
        // The id is also the stat's name, so each stat has at most one property.
        if (rules.FindAffix(id) != kNoRarityIndex) {
            ReportEconomyProblem(context, "'" + id + "' aparece dos veces; vale la primera");
            continue;
        }
        // Checked after the duplicate test, so a repeated id is reported as repeated even when the
        // list is full.
        if (rules.affixes.size() == kMaxAffixProperties) {
            ReportEconomyProblem(context, "demasiadas propiedades; se salta '" + id + "'");
            continue;
        }
        const std::string prefix = "'" + id + "': ";
        AffixProperty property;
        property.id = id;
        property.stat = stat;
        ReadEconomyNumber(context, element, "min", property.min, -10.0, 100000.0, prefix);
        ReadEconomyNumber(context, element, "max", property.max, -10.0, 100000.0, prefix);
        // Done once both are read, since either may come from the file or be the default. A min of
        // 5 and a max of 2 become 2 to 5, which keeps a higher roll from meaning a lower amount in
        // AffixValue.
        if (property.min > property.max) {
            ReportEconomyProblem(context, prefix + "'max' menor que 'min'; se cambian");
            std::swap(property.min, property.max);
        }
        ReadEconomyNumber(context, element, "weight", property.weight, 0.0, 1000.0, prefix);
        const data::JsonValue* ofBase = element.Find("ofBase");
        property.ofBase = ofBase != nullptr && ofBase->kind == data::kJsonBool && ofBase->boolean;
        ReadAffixClasses(context, element, prefix, property);
        rules.affixes.push_back(std::move(property));
    }
}

void ReadMinimumRarity(EconomyFileContext& context, const data::JsonValue& root, const char* key,
                       const RarityRules& rules, std::uint8_t& field)
{
    const std::string_view name = TextOf(root.Find(key));
    // No name given, or one that is not text, keeps the default without a line; only a name that
    // matches no rarity is reported.
    if (name.empty()) {
        return;
    }
    const std::uint8_t index = rules.FindRarity(name);
    if (index == kNoRarityIndex) {
        ReportEconomyProblem(context, "'" + std::string(key) + "': la rareza '" + std::string(name) + "' no existe");
        return;
    }
    field = index;
}

void ReadRarityRows(EconomyFileContext& context, const data::JsonValue& root, const char* key,
                    const RarityRules& rules, std::vector<RarityRow>& rows)
{
    const data::JsonValue* list = root.Find(key);
    if (list == nullptr) {
        return;
    }
    if (list->kind != data::kJsonArray) {
        ReportEconomyProblem(context, "'" + std::string(key) + "' debe ser una lista de {\"level\", \"rarity\"}");
        return;
    }
    for (const data::JsonValue& row : list->values) {
        const data::JsonValue* level = row.Find("level");
        const std::uint8_t rarity = rules.FindRarity(TextOf(row.Find("rarity")));
        // Bounded before the conversion to a 32-bit integer, so the level fits.
        const bool levelValid = level != nullptr && level->kind == data::kJsonNumber && level->number >= 1.0 &&
                                level->number <= kMaxRarityLevel;
        if (row.kind != data::kJsonObject || !levelValid || TextOf(row.Find("rarity")).empty() ||
            rarity == kNoRarityIndex) {
            ReportEconomyProblem(context, "'" + std::string(key) + "': cada fila lleva \"level\" (1 o más) y una " +
                                              "\"rarity\" que exista; se salta");
            continue;
        }
        rows.push_back({TruncateToInt32(level->number), rarity});
    }
    // RowMinimum takes the last row whose level is reached, so the order decides the result. Rows
    // (20, 3), (5, 1), (20, 2) become (5, 1), (20, 2), (20, 3): of two rows for one level the
    // higher rarity wins, wherever it stands in the file.
    std::stable_sort(rows.begin(), rows.end(), [](const RarityRow& a, const RarityRow& b) {
        return a.level != b.level ? a.level < b.level : a.rarity < b.rarity;
    });
}

}  // namespace

// Returns the place in the list that stacks and minimums store, or kNoRarityIndex, which callers
// must test before using it as an index.
std::uint8_t RarityRules::FindRarity(std::string_view id) const
{
    for (std::size_t i = 0; i < rarities.size(); ++i) {
        if (rarities[i].id == id) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return kNoRarityIndex;
}

std::uint8_t RarityRules::FindAffix(std::string_view id) const
{
    for (std::size_t i = 0; i < affixes.size(); ++i) {
        if (affixes[i].id == id) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return kNoRarityIndex;
}

bool LoadRarityRules(const std::string& path, RarityRules& rules, std::vector<std::string>& problems)
{
    // Starts from the defaults, so a reload keeps nothing of the previous file, even when it fails
    // below.
    rules = RarityRules{};
    // The file is optional: without it the defaults stand and the load counts as a success.
    if (!FileExists(path)) {
        return true;
    }
    data::JsonValue root;
    if (!ReadEconomyFile(kRarityDisplayName, path, root, problems)) {
        return false;
    }
    EconomyFileContext context{kRarityDisplayName, problems};
    const data::JsonValue* rarities = root.Find("rarities");
    // Counts the elements as written. Skipped ones can still leave fewer than two rarities, and
    // RollItemRarity then does nothing.
    if (rarities == nullptr || rarities->kind != data::kJsonArray || rarities->values.size() < 2) {
        ReportEconomyProblem(context, "falta la lista 'rarities' (al menos común y otra); sin rarezas");
        return false;
    }
    // Must run before the minimums and their rows, which look their names up in rules.rarities.
    ReadRarities(context, *rarities, rules);
    ReadAffixes(context, root, rules);
    ReadEconomyNumber(context, root, "luckPerLevel", rules.luckPerLevel, 0.0, 1.0);
    ReadEconomyNumber(context, root, "maxChance", rules.maxChance, 0.0, 1.0);
    // The lower bound of -1 is the luck at which the factor luck + 1 in RollItemRarity reaches 0.
    ReadEconomyNumber(context, root, "craftLuck", rules.craftLuck, -1.0, 10.0);
    const data::JsonValue* rankLuck = root.Find("rankLuck");
    if (rankLuck != nullptr && rankLuck->kind == data::kJsonObject) {
        for (std::size_t rank = 0; rank < kRankCount; ++rank) {
            // The rank names are literals, so their data ends in a NUL.
            ReadEconomyNumber(context, *rankLuck, kRankNames[rank].data(), rules.rankLuck[rank], 0.0, 100.0,
                              "rankLuck: ");
        }
    }
    ReadMinimumRarity(context, root, "bossMin", rules, rules.bossMin);
    ReadMinimumRarity(context, root, "uniqueMin", rules, rules.uniqueMin);
    ReadRarityRows(context, root, "bossMinByLevel", rules, rules.bossMinByLevel);
    ReadRarityRows(context, root, "uniqueMinByLevel", rules, rules.uniqueMinByLevel);
    // False here does not mean empty rules: whatever was read stays in `rules` and can be used.
    return context.allValid;
}

}  // namespace game
