/*
 * Turns difficulty and challenge numbers into names and back, and loads the rules that hang on
 * them from two JSON files. Two constant tables hold the texts; the challenge table also gives the
 * member names looked up in the challenge file. Both loaders write defaults first and then
 * overwrite single values, so a missing or faulty file still leaves a complete set of rules.
 * Problems are collected as text lines and loading goes on past a bad value. Once the challenge
 * rules are loaded, MakeCurrentChallengeRules picks one row and reduces it to the factors the
 * creatures are scaled by.
 */
#include "rules/difficulty.h"

#include "content/item_registry.h"

namespace game {
namespace {

// One row per difficulty. The row's position is the difficulty number, so reordering the table
// would change what an existing number means.
struct DifficultyNames {
    std::string_view id;
    std::string_view display;
    std::string_view description;
};

constexpr std::array<DifficultyNames, kDifficultyCount> kDifficulties = {{
    {"peaceful", "Pacífico", "Al morir no pierdes nada"},
    {"normal", "Normal", "Al morir pierdes la mitad de tus monedas, que caen donde mueres"},
    {"medium", "Medio",
     "Además pierdes 2 objetos al azar de la mochila (nunca el equipo puesto ni los mejorados)"},
    {"hard", "Difícil", "Todo queda en una tumba donde mueres: vuelve a por ello"},
    {"hardcore", "Hardcore", "Como Difícil, y si mueres el personaje cae para siempre"},
}};

// Here the number is a field of its own because the table order differs from the numbering: number
// 0 stands in the second row. Both names must be written in the folded form that
// ParseChallengeName compares with, which is lower case without blanks, '-' or '_'.
struct ChallengeNames {
    std::uint8_t number;
    std::string_view first;
    std::string_view second;
    std::string_view display;
    std::string_view description;
};

// In table order, which is the order names are matched and rows are read.
constexpr std::array<ChallengeNames, kChallengeCount> kChallenges = {{
    {1, "novato", "novice", "Novato", "Bichos más flojos y menos: para explorar y construir tranquilo"},
    {0, "aventurero", "adventurer", "Aventurero", "Retador pero justo: la vida vuelve sola, a la mitad de ritmo"},
    {2, "darkvelk", "darkvelk", "Dark Velk",
     "Golpean el doble, no te curas solo y no hay minimapa; tumba al morir"},
}};

// Caps the folded text in ParseChallengeName. The longest names in the table have 10 characters,
// so the cap turns away no valid name.
constexpr std::size_t kLongestChallengeName = 23;

// Searches by number instead of indexing, since position and number differ. An unknown number gets
// the row at position 1, which is challenge 0, the default.
const ChallengeNames& FindChallengeNames(std::uint8_t challenge)
{
    for (const ChallengeNames& row : kChallenges) {
        if (row.number == challenge) {
            return row;
        }
    }
    return kChallenges[1];
}

constexpr std::string_view kChallengeFile = "world/challenge.json";
constexpr std::string_view kChallengeFallback = "; dificultades del mundo por defecto";
constexpr std::string_view kDeathFile = "player/difficulty.json";

// The ":line:column: message" of a failed read or a top level that is not an
// object, as both difficulty files word it.
std::string ParseProblem(std::string_view name, const data::JsonError& error, bool parsed,
                         std::string_view fallback)
{
    // Works on a copy so the caller's error stays as it was. A document that parsed but is no
    // object has no fault position, so line and column become 0; a parse failure without a message
    // keeps its position and only gets the general text.
    data::JsonError shown = error;
    if (parsed || shown.message.empty()) {
        shown.line = parsed ? 0 : shown.line;
        shown.column = parsed ? 0 : shown.column;
        shown.message = "se esperaba un objeto";
    }
    return FormatRuleParseProblem(name, shown, fallback);
}

// Overwrites only the fields the object holds validly, so the row must already carry its defaults.
// `clean` is only ever lowered here, which lets one flag collect the result over several rows.
void ReadChallengeRow(const data::JsonValue& object, const std::string& prefix, game::ChallengeRow& row,
                      bool& clean, ProblemList& problems)
{
    const std::string p = prefix + ": ";
    // Ties each JSON key to its inclusive bounds and to the field it fills through a pointer to
    // member. A new numeric factor needs one line here, besides its field and its defaults.
    struct Key {
        const char* name;
        double lower;
        double upper;
        float game::ChallengeRow::*field;
    };
    static constexpr Key kKeys[] = {
        {"mobHealth", 0.05, 20, &game::ChallengeRow::mobHealth},
        {"mobDamage", 0, 20, &game::ChallengeRow::mobDamage},
        {"bossHealth", 0.05, 20, &game::ChallengeRow::bossHealth},
        {"bossDamage", 0, 20, &game::ChallengeRow::bossDamage},
        {"rareRanks", 0, 10, &game::ChallengeRow::rareRanks},
        {"hostileCount", 0, 4, &game::ChallengeRow::hostileCount},
        {"neutralCount", 0, 4, &game::ChallengeRow::neutralCount},
        {"passiveCount", 0, 4, &game::ChallengeRow::passiveCount},
        {"regen", 0, 10, &game::ChallengeRow::regen},
        {"regenDelay", -1, 600, &game::ChallengeRow::regenDelay},
        {"fallDamage", 0, 10, &game::ChallengeRow::fallDamage},
        {"xp", 0, 10, &game::ChallengeRow::xp},
    };
    for (const Key& key : kKeys) {
        // The &= evaluates the read for every key, even after an earlier one failed, so one load
        // reports all bad numbers of the row. A short-circuiting && would stop at the first.
        clean &= ReadRulePrintfNumber(object, key.name, key.lower, key.upper, row.*key.field, p, problems);
    }
    if (const data::JsonValue* minimap = object.Find("minimap")) {
        if (minimap->kind == data::kJsonBool) {
            row.minimap = minimap->boolean;
        } else {
            problems.push_back(prefix + ": 'minimap' debe ser true o false");
            clean = false;
        }
    }
    if (const data::JsonValue* least = object.Find("minDifficulty")) {
        // Parsed into a local copy, so the row changes only after the text has matched a
        // difficulty id.
        std::uint8_t difficulty = row.minDifficulty;
        if (least->kind == data::kJsonString && ParseDifficultyName(least->text, difficulty)) {
            row.minDifficulty = difficulty;
        } else {
            problems.push_back(prefix + ": 'minDifficulty' debe ser peaceful, normal, medium, hard o hardcore");
            clean = false;
        }
    }
}

}  // namespace

// The range test comes before the indexing, so any byte is accepted: 4 gives "hardcore", while 5
// and above fall back to row 0.
std::string_view DifficultyIdName(std::uint8_t difficulty)
{
    return difficulty < kDifficulties.size() ? kDifficulties[difficulty].id : kDifficulties[0].id;
}

std::string_view DifficultyDisplayName(std::uint8_t difficulty)
{
    return difficulty < kDifficulties.size() ? kDifficulties[difficulty].display : kDifficulties[0].display;
}

std::string_view DifficultyDescription(std::uint8_t difficulty)
{
    return difficulty < kDifficulties.size() ? kDifficulties[difficulty].description
                                             : kDifficulties[0].description;
}

bool ParseDifficultyName(std::string_view text, std::uint8_t& difficulty)
{
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        if (kDifficulties[i].id == text) {
            // The row index is itself the difficulty number, for example "hard" at index 3 gives
            // 3.
            difficulty = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

std::string_view ChallengeIdName(std::uint8_t challenge)
{
    return FindChallengeNames(challenge).first;
}

std::string_view ChallengeDisplayName(std::uint8_t challenge)
{
    return FindChallengeNames(challenge).display;
}

std::string_view ChallengeDescription(std::uint8_t challenge)
{
    return FindChallengeNames(challenge).description;
}

// Folds the text first and then compares it with both names of each row: "Dark-Velk" becomes
// "darkvelk" and gives 2, and "Novice" becomes "novice" and gives 1. Only ASCII letters are
// lowered. When nothing matches, as with an empty text, `challenge` keeps its value.
bool ParseChallengeName(std::string_view text, std::uint8_t& challenge)
{
    std::string folded;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_') {
            continue;
        }
        folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        // Tested after each kept character, so an overlong text is refused at its 24th one and the
        // copy never grows further. Skipped separators do not count.
        if (folded.size() > kLongestChallengeName) {
            return false;
        }
    }
    for (const ChallengeNames& row : kChallenges) {
        if (folded == row.first || folded == row.second) {
            challenge = row.number;
            return true;
        }
    }
    return false;
}

std::uint8_t ChallengeFromName(std::string_view text)
{
    std::uint8_t challenge = 0;
    return ParseChallengeName(text, challenge) ? challenge : 0;
}

// The shift drops the low four bits and the mask drops bits 6 and 7. Flags 0x25 give 2, and 0x30
// gives 3, which has no row and so becomes 0.
std::uint8_t ChallengeFromFlags(std::uint8_t flags)
{
    const std::uint8_t challenge = (flags >> 4) & 3u;
    return challenge == 3 ? 0 : challenge;
}

CurrentChallengeRules MakeCurrentChallengeRules(const ChallengeRules& rules, std::uint8_t challenge)
{
    // An unknown number must become 0 before it is used as an index into the three rows.
    const std::uint8_t known = challenge < kChallengeCount ? challenge : 0;
    const game::ChallengeRow& row = rules.rows[known];
    constexpr float kHardTimingFloor = 0.6f;
    // Filled by position, so the order here must follow the fields of CurrentChallengeRules. The
    // row's regeneration, fall damage, experience, minimap and minimum difficulty are not carried
    // over.
    return {row.mobHealth,    row.mobDamage,    row.bossHealth,   row.bossDamage, row.rareRanks,
            row.hostileCount, row.neutralCount, row.passiveCount, known == kHardChallenge ? kHardTimingFloor : 0.0f};
}

// The rows are indexed by challenge number, not by the order of the name table, and their values
// follow the field order of ChallengeRow. The last value is a difficulty number: row 2 asks for at
// least 3, "hard".
void DefaultChallengeRules(ChallengeRules& rules)
{
    rules.rows[0] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, -1.0f, 1.0f, 1.0f, true, 0};
    rules.rows[1] = {0.6f, 0.5f, 0.7f, 0.5f, 0.5f, 0.75f, 0.75f, 0.75f, 1.0f, -1.0f, 0.5f, 1.0f, true, 0};
    rules.rows[2] = {1.5f, 2.0f, 1.5f, 2.0f, 2.0f, 2.0f, 1.0f, 0.5f, 0.0f, -1.0f, 1.5f, 1.0f, false, 3};
}

// A missing file counts as success, since the defaults are a full set of rules. On an unreadable
// or malformed file the defaults also stand, but a line is added and the result is false.
bool LoadChallengeRules(const std::string& path, ChallengeRules& rules, ProblemList& problems)
{
    DefaultChallengeRules(rules);
    data::JsonValue root;
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kMissing:
        return true;
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(kChallengeFile) + ": no se pudo leer" + std::string(kChallengeFallback));
        return false;
    case RuleFileRead::kUnparsable:
        problems.push_back(ParseProblem(kChallengeFile, error, false, kChallengeFallback));
        return false;
    case RuleFileRead::kNotObject:
        problems.push_back(ParseProblem(kChallengeFile, error, true, kChallengeFallback));
        return false;
    case RuleFileRead::kRead:
        break;
    }
    bool clean = true;
    // Goes through the known names rather than the file's members, so an unknown member is passed
    // over silently and problem lines come in table order. Only the first name of a row is looked
    // up as a key.
    for (const ChallengeNames& names : kChallenges) {
        const data::JsonValue* member = root.Find(names.first);
        if (member == nullptr) {
            continue;
        }
        const std::string prefix = std::string(kChallengeFile) + ": " + std::string(names.first);
        if (member->kind != data::kJsonObject) {
            problems.push_back(prefix + " debe ser un objeto");
            clean = false;
            continue;
        }
        // Indexed by the row's number, because its table position would select another challenge's
        // factors.
        ReadChallengeRow(*member, prefix, rules.rows[names.number], clean, problems);
    }
    return clean;
}

// Needs a filled item registry, because coins and tomb are given by name and stored as item
// numbers. There is no result value; failures show only as lines in `problems`.
void LoadDeathRules(const std::string& path, const ItemRegistry& items, DeathRules& rules, ProblemList& problems)
{
    // Also empties the coin list, so loading again does not append to the earlier one.
    rules = DeathRules{};
    data::JsonValue root;
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kMissing:
        return;
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(kDeathFile) + ": no se pudo leer");
        return;
    case RuleFileRead::kUnparsable:
        problems.push_back(ParseProblem(kDeathFile, error, false, ""));
        return;
    case RuleFileRead::kNotObject:
        problems.push_back(ParseProblem(kDeathFile, error, true, ""));
        return;
    case RuleFileRead::kRead:
        break;
    }
    const std::string prefix = std::string(kDeathFile) + ": ";
    ReadRulePrintfNumber(root, "coinLoss", 0, 1, rules.coinLoss, prefix, problems);
    ReadRulePrintfTruncated(root, "mediumItems", 0, 36, rules.mediumItems, prefix, problems);
    ReadRulePrintfNumber(root, "deathDropMinutes", 1, 600, rules.deathDropMinutes, prefix, problems);
    if (const data::JsonValue* coins = root.Find("coins"); coins != nullptr && coins->kind == data::kJsonArray) {
        for (const data::JsonValue& entry : coins->values) {
            // An entry that is not a string is treated like an unknown name: it gets a line and is
            // skipped, while the other coins are still taken.
            const std::uint16_t item = entry.kind == data::kJsonString ? items.FindByName(entry.text) : kNoItem;
            if (item == kNoItem) {
                problems.push_back(std::string(kDeathFile) + ": 'coins' nombra un objeto que no existe");
                continue;
            }
            rules.coins.push_back(item);
        }
    }
    if (const data::JsonValue* tomb = root.Find("tomb"); tomb != nullptr && tomb->kind == data::kJsonString) {
        // An unknown name leaves the field at kNoItem, so no tomb item is set.
        rules.tomb = items.FindByName(tomb->text);
        if (rules.tomb == kNoItem) {
            problems.push_back(std::string(kDeathFile) + ": 'tomb' nombra un objeto que no existe");
        }
    }
}

}  // namespace game
