/*
 * Loads the pet settings by walking a table that ties each JSON key to its range and its
 * destination field. The rules start from their defaults, the file is read into a JSON tree, and
 * then each table row is handed to the shared number reader, which gets the problem list too.
 */
#include "models/definitions/pet_rules.h"

#include "core/json_value.h"
#include "rules/rule_values.h"

namespace game {

namespace {

constexpr const char* kPetRulesName = "player/pets.json";

struct PetRuleKey {
    const char* key;
    double min;
    double max;
    // A pointer to member lets one loop fill every setting, so a new float setting needs a struct
    // field and a table row.
    float PetRules::*field;
};

constexpr PetRuleKey kPetRuleKeys[] = {
    {"lureRadius", 1, 32, &PetRules::lureRadius},
    {"feedRadius", 0.5, 8, &PetRules::feedRadius},
    {"scareSeconds", 0, 120, &PetRules::scareSeconds},
    {"followDistance", 1, 16, &PetRules::followDistance},
    {"runDistance", 2, 64, &PetRules::runDistance},
    {"teleportDistance", 8, 256, &PetRules::teleportDistance},
    {"chaseDistance", 2, 64, &PetRules::chaseDistance},
    {"attackInterval", 0.1, 10, &PetRules::attackInterval},
    {"recoverSeconds", 0, 600, &PetRules::recoverSeconds},
    {"recoverHealth", 0.05, 1, &PetRules::recoverHealth},
    {"xpShare", 0, 1, &PetRules::xpShare},
    {"sneakSpeed", 0.1, 1, &PetRules::sneakSpeed},
    {"growthPer50", 0, 0.5, &PetRules::growthPer50},
    {"mountFlyRise", 0.5, 40, &PetRules::mountFlyRise},
    {"mountFall", 0.1, 20, &PetRules::mountFall},
    {"mountDiveFall", 0.5, 40, &PetRules::mountDiveFall},
    {"waterMountLandSpeed", 0.05, 2, &PetRules::waterMountLandSpeed},
};

}  // namespace

bool LoadPetRules(const std::string& path, PetRules& rules, std::vector<std::string>& problems)
{
    // Resetting first means a missing file counts as success with the defaults, and any other
    // failed read returns false with the defaults in place.
    rules = PetRules{};
    data::JsonValue root;
    const RuleFileRead read = LoadPositionedRuleFile(path, kPetRulesName, root, problems);
    if (read == RuleFileRead::kMissing) {
        return true;
    }
    if (read != RuleFileRead::kRead) {
        return false;
    }
    bool clean = true;
    const std::string prefix = std::string(kPetRulesName) + ": ";
    for (const PetRuleKey& entry : kPetRuleKeys) {
        // The read stands left of the && so that it runs even after an earlier key failed;
        // swapped, the first bad key would stop all later ones from being read.
        clean = ReadRulePrintfNumber(root, entry.key, entry.min, entry.max, rules.*entry.field, prefix, problems) &&
                clean;
    }
    return clean;
}

}  // namespace game
