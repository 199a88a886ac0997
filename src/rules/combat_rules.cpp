/*
 * Loads the damage model's numbers from JSON over the defaults in CombatRules. LoadCombatRules
 * resets the rules, parses the file, then reads the top-level keys, the two named sections through
 * ReadSection and the rank rows, each number with the range it is allowed to have. The ranges
 * matter because the combat formulas divide by and clamp with these values without checking them
 * again. Faults go to the problem list and reading continues with the next value.
 */
#include "rules/combat_rules.h"

namespace game {
namespace {

constexpr std::string_view kFallback = "; reglas de combate por defecto";

void ReadTopLevel(const data::JsonValue& root, CombatRules& rules, std::string_view name, ProblemList& problems)
{
    // At least 1, because the armour formula divides by a multiple of it plus the armour.
    ReadRuleNumber(root, "armorConstant", 1, 1000000, rules.armorConstant, name, problems);
    ReadRuleNumber(root, "armorScaling", 0, 1, rules.armorScaling, name, problems);
    ReadRuleNumber(root, "levelStep", 0, 1, rules.levelStep, name, problems);
    // levelMin ends at 1 and levelMax starts there, so the lower limit can never pass the upper
    // one and an equal-level hit keeps a factor of 1.
    ReadRuleNumber(root, "levelMin", 0, 1, rules.levelMin, name, problems);
    ReadRuleNumber(root, "levelMax", 1, 100, rules.levelMax, name, problems);
    ReadRuleNumber(root, "levelGrowth", 0, 10, rules.levelGrowth, name, problems);
    ReadRuleNumber(root, "safeFallSpeed", 0, 100, rules.safeFallSpeed, name, problems);
    ReadRuleNumber(root, "fallDamagePerSpeed", 0, 1, rules.fallDamagePerSpeed, name, problems);
    ReadRuleNumber(root, "regenDelay", 0, 600, rules.regenDelay, name, problems);
    ReadRuleNumber(root, "respawnGrace", 0, 60, rules.respawnGrace, name, problems);
}

void ReadEffects(const data::JsonValue& section, CombatRules& rules, const std::string& prefix,
                 ProblemList& problems)
{
    ReadRuleNumber(section, "chillSlow", 0, 1, rules.chillSlow, prefix, problems);
    ReadRuleNumber(section, "chillSeconds", 0, 60, rules.chillSeconds, prefix, problems);
    ReadRuleInteger(section, "chillsToFreeze", 0, 100, rules.chillsToFreeze, prefix, problems);
    ReadRuleNumber(section, "freezeSeconds", 0, 60, rules.freezeSeconds, prefix, problems);
    ReadRuleNumber(section, "poisonSeconds", 0, 60, rules.poisonSeconds, prefix, problems);
    ReadRuleNumber(section, "lifesteal", 0, 1, rules.lifesteal, prefix, problems);
    ReadRuleNumber(section, "bloomHeal", 0, 1, rules.bloomHeal, prefix, problems);
    ReadRuleNumber(section, "timeStopSeconds", 0, 60, rules.timeStopSeconds, prefix, problems);
}

void ReadSecondary(const data::JsonValue& section, CombatRules& rules, const std::string& prefix,
                   ProblemList& problems)
{
    ReadRuleNumber(section, "critMultiplier", 1, 10, rules.critMultiplier, prefix, problems);
    ReadRuleNumber(section, "critChanceMax", 0, 1, rules.critChanceMax, prefix, problems);
    // Both caps stop at 0.95, so however high the stats go, a target can neither dodge everything
    // nor resist a hit completely.
    ReadRuleNumber(section, "dodgeMax", 0, 0.95, rules.dodgeMax, prefix, problems);
    ReadRuleNumber(section, "resistMax", 0, 0.95, rules.resistMax, prefix, problems);
}

// A section present but not an object is one line; its keys keep their defaults.
template <typename Reader>
void ReadSection(const data::JsonValue& root, const char* section, CombatRules& rules, std::string_view name,
                 ProblemList& problems, Reader reader)
{
    const data::JsonValue* value = root.Find(section);
    // An absent section is no fault and adds no line.
    if (value == nullptr) {
        return;
    }
    const std::string prefix = std::string(name) + ": " + section;
    if (value->kind != data::kJsonObject) {
        problems.push_back(prefix + " debe ser un objeto");
        return;
    }
    // The reader gets the section's object rather than the root, with the section name in the
    // prefix so that a line shows where its key stands.
    reader(*value, rules, prefix, problems);
}

void ReadRanks(const data::JsonValue& root, CombatRules& rules, std::string_view name, ProblemList& problems)
{
    const data::JsonValue* ranks = root.Find("ranks");
    if (ranks == nullptr) {
        return;
    }
    if (ranks->kind != data::kJsonObject) {
        problems.push_back(std::string(name) + ": 'ranks' debe ser un objeto {\"veteran\": {...}}");
        return;
    }
    for (std::size_t i = 0; i < ranks->keys.size(); ++i) {
        const std::string& rankName = ranks->keys[i];
        const std::uint8_t rank = RankFromName(rankName);
        // Must be tested before indexing, as kNoRank lies one past the last row of rules.ranks.
        // The other ranks are still read.
        if (rank == kNoRank) {
            problems.push_back(std::string(name) + ": el rango '" + rankName + "' no existe");
            continue;
        }
        const data::JsonValue& row = ranks->values[i];
        if (row.kind != data::kJsonObject) {
            continue;
        }
        const std::string prefix = std::string(name) + ": ranks." + rankName;
        // The reads write straight into the default row, so a partial row is enough: veteran with
        // only health 2 keeps its damage and armour of 1.2.
        RankMultipliers& multipliers = rules.ranks[rank];
        ReadRuleNumber(row, "health", 0.01, 1000, multipliers.health, prefix, problems);
        ReadRuleNumber(row, "damage", 0.01, 1000, multipliers.damage, prefix, problems);
        ReadRuleNumber(row, "armor", 0, 1000, multipliers.armor, prefix, problems);
    }
}

}  // namespace

std::uint8_t RankFromName(std::string_view name)
{
    for (std::size_t rank = 0; rank < kRankNames.size(); ++rank) {
        if (kRankNames[rank] == name) {
            return static_cast<std::uint8_t>(rank);
        }
    }
    return kNoRank;
}

void LoadCombatRules(const std::string& path, CombatRules& rules, ProblemList& problems)
{
    // A reload starts from the defaults again, so a key removed from the file does not keep its
    // old value.
    rules = CombatRules{};
    data::JsonValue root;
    if (!LoadRuleFileObject(path, path, kFallback, root, problems)) {
        return;
    }
    ReadTopLevel(root, rules, path, problems);
    ReadSection(root, "effects", rules, path, problems, ReadEffects);
    ReadSection(root, "secondary", rules, path, problems, ReadSecondary);
    ReadRanks(root, rules, path, problems);
}

}  // namespace game
