// Reading progression/xp.json into the experience rules, all or nothing.
#include <array>
#include <string_view>

#include "rules/rule_values.h"
#include "rules/xp_rules.h"

namespace game {

namespace {

// Handed to LoadRuleFileObject, whose failure makes LoadXpRules stop with the defaults in place.
constexpr std::string_view kFallback = "; experiencia por defecto";

// A section of `parent`: null when absent; when present but not an object, null
// and the "debe ser un objeto" line with the parent's prefix.
const data::JsonValue* FindSection(const data::JsonValue& parent, const char* key, std::string_view prefix,
                                   ProblemList& problems)
{
    const data::JsonValue* section = parent.Find(key);
    // An absent section gives null without a line, so the caller skips it and its fields keep
    // their defaults. Only a section of the wrong kind is a fault.
    if (section == nullptr || section->kind == data::kJsonObject) {
        return section;
    }
    problems.push_back(std::string(prefix) + ": '" + key + "' debe ser un objeto");
    return nullptr;
}

// Matches the names in the file against kRankNames to find their slots in rankFactors. Ranks the
// file leaves out keep their default factor.
void ReadRanks(const data::JsonValue& ranks, std::string_view killPrefix, XpRules& rules, ProblemList& problems)
{
    std::array<bool, kRankCount> seen{};
    for (std::size_t i = 0; i < ranks.keys.size(); ++i) {
        const std::string& name = ranks.keys[i];
        std::size_t slot = 0;
        while (slot < kRankCount && kRankNames[slot] != name) {
            ++slot;
        }
        // The search ran off the end, so the name is unknown. The loop goes on, so that further
        // bad names are reported in the same pass.
        if (slot == kRankCount) {
            problems.push_back(std::string(killPrefix) + ": el rango '" + name + "' no existe");
            continue;
        }
        if (seen[slot]) {
            continue;  // the first place of a name is the one read
        }
        // Marked before the value is checked: when the first value is bad, a later repeat of the
        // name cannot take its place.
        seen[slot] = true;
        const data::JsonValue& value = ranks.values[i];
        // Both ends are allowed, and a factor of 0 still pays something because KillXp never gives
        // less than 1.
        if (value.kind == data::kJsonNumber && value.number >= 0.0 && value.number <= 1000.0) {
            rules.rankFactors[slot] = static_cast<float>(value.number);
        } else {
            problems.push_back(std::string(killPrefix) + ": ranks." + name + " debe ser un número entre 0 y 1000");
        }
    }
}

void ReadKill(const data::JsonValue& kill, const std::string& path, XpRules& rules, ProblemList& problems)
{
    const std::string prefix = path + ": sources.kill";
    ReadRuleDouble(kill, "perLevelOfTarget", 0.0, 1000000.0, rules.perLevelOfTarget, prefix, problems);
    ReadRuleWordNumber(kill, "levelDiffStep", 0.0, 1.0, rules.levelDiffStep, prefix, problems);
    // This range ends at 1, where that of levelDiffMax begins, so the two bounds cannot cross.
    // KillXp applies them one after the other and counts on that order.
    ReadRuleWordNumber(kill, "levelDiffMin", 0.0, 1.0, rules.levelDiffMin, prefix, problems);
    ReadRuleWordNumber(kill, "levelDiffMax", 1.0, 100.0, rules.levelDiffMax, prefix, problems);
    // 0 is a valid value here and in maxLevelsPerKill; KillXp and CapKillXp take it as no cap.
    ReadRuleTruncated(kill, "levelAboveCap", 0.0, 500.0, rules.levelAboveCap, prefix, problems);
    ReadRuleTruncated(kill, "maxLevelsPerKill", 0.0, 500.0, rules.maxLevelsPerKill, prefix, problems);
    ReadRuleWordNumber(kill, "passiveShare", 0.0, 1.0, rules.passiveShare, prefix, problems);
    ReadRuleWordNumber(kill, "townGuardShare", 0.0, 1.0, rules.townGuardShare, prefix, problems);
    if (const data::JsonValue* ranks = FindSection(kill, "ranks", prefix, problems)) {
        ReadRanks(*ranks, prefix, rules, problems);
    }
}

// The sections are independent: a fault in one does not stop the next from being read, so one load
// gathers the faults of them all.
void ReadSources(const data::JsonValue& sources, const std::string& path, XpRules& rules, ProblemList& problems)
{
    const std::string prefix = path + ": sources";
    if (const data::JsonValue* kill = FindSection(sources, "kill", prefix, problems)) {
        ReadKill(*kill, path, rules, problems);
    }
    if (const data::JsonValue* craft = FindSection(sources, "craft", prefix, problems)) {
        ReadRuleWordInteger(*craft, "amount", 0.0, 1000000.0, rules.craftAmount, path + ": sources.craft", problems);
    }
    if (const data::JsonValue* mine = FindSection(sources, "mine", prefix, problems)) {
        ReadRuleWordInteger(*mine, "amount", 0.0, 1000000.0, rules.mineAmount, path + ": sources.mine", problems);
    }
    if (const data::JsonValue* discover = FindSection(sources, "discover", prefix, problems)) {
        const std::string discoverPrefix = path + ": sources.discover";
        ReadRuleWordInteger(*discover, "biome", 0.0, 1000000.0, rules.discoverBiome, discoverPrefix, problems);
        ReadRuleWordInteger(*discover, "structure", 0.0, 1000000.0, rules.discoverStructure, discoverPrefix,
                            problems);
        ReadRuleWordNumber(*discover, "radius", 0.0, 64.0, rules.discoverRadius, discoverPrefix, problems);
    }
}

// Every key of the file in its order into `rules`, collecting the lines in `problems`.
void ReadXpKeys(const data::JsonValue& root, const std::string& path, XpRules& rules, ProblemList& problems)
{
    // At least 2, so that there is a level to gain. The upper end equals the default, so the file
    // can only lower the maximum.
    ReadRuleWordInteger(root, "maxLevel", 2.0, 500.0, rules.maxLevel, path, problems);
    if (const data::JsonValue* curve = FindSection(root, "curve", path, problems)) {
        // Even at the top of both ranges, level 499 needs about 1.24e14, far below where
        // RoundToCount saturates.
        ReadRuleDouble(*curve, "base", 1.0, 1000000.0, rules.curveBase, path + ": curve", problems);
        ReadRuleDouble(*curve, "exponent", 0.5, 3.0, rules.curveExponent, path + ": curve", problems);
    }
    if (const data::JsonValue* sources = FindSection(root, "sources", path, problems)) {
        ReadSources(*sources, path, rules, problems);
    }
    if (const data::JsonValue* skills = FindSection(root, "skills", path, problems)) {
        ReadRuleWordInteger(*skills, "levelsPerPoint", 1.0, 100.0, rules.levelsPerPoint, path + ": skills", problems);
    }
    if (const data::JsonValue* colors = FindSection(root, "levelColors", path, problems)) {
        const std::string prefix = path + ": levelColors";
        ReadRuleWordInteger(*colors, "trivialBelow", -500.0, 0.0, rules.trivialBelow, prefix, problems);
        ReadRuleWordInteger(*colors, "easyBelow", -500.0, 0.0, rules.easyBelow, prefix, problems);
        ReadRuleWordInteger(*colors, "hardFrom", 0.0, 500.0, rules.hardFrom, prefix, problems);
        ReadRuleWordInteger(*colors, "deadlyFrom", 0.0, 500.0, rules.deadlyFrom, prefix, problems);
    }
    // Tested on the final values, so a key given alone is compared with the default of its
    // partner: easyBelow at -20 without trivialBelow fails, because -10 is above -20. Equal limits
    // pass.
    if (rules.trivialBelow > rules.easyBelow || rules.hardFrom > rules.deadlyFrom) {
        problems.push_back(path + ": levelColors fuera de orden (trivialBelow <= easyBelow y hardFrom <= deadlyFrom)");
    }
}

}  // namespace

void LoadXpRules(const std::string& path, XpRules& rules, std::vector<std::string>& problems)
{
    // Done before the file is touched, so the early return below already leaves a complete set of
    // defaults.
    ResetProgressionDefaults(rules);
    data::JsonValue root;
    if (!LoadRuleFileObject(path, path, kFallback, root, problems)) {
        return;
    }
    // The keys are read into a copy that starts from the defaults. A fault halfway through
    // therefore never leaves the caller's rules half changed.
    XpRules working;
    // A list of its own, because the caller's may already hold lines from elsewhere and its being
    // empty or not would say nothing about this file.
    ProblemList found;
    ReadXpKeys(root, path, working, found);
    if (found.empty()) {
        rules = working;
        return;
    }
    // The copy is dropped here; the lines found go to the caller, closed by one saying that the
    // defaults stay in force.
    problems.insert(problems.end(), found.begin(), found.end());
    problems.push_back(path + ": experiencia por defecto hasta que se corrija");
}

}  // namespace game
