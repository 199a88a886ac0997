/*
 * Loads the mining rules over their defaults and answers, from them and the held item, which
 * blocks may be broken. A bad entry is skipped with a line in the problem list, and loading goes
 * on with the next. The tests build on each other: IsTool separates tools from everything else,
 * IsFastMineable adds the tool's own block list and the grade, and the area and chain tests set
 * their own conditions before relying on it. AreaMiningCells only works out positions and does not
 * look at blocks.
 */
#include "rules/mining_rules.h"

#include <array>

#include "content/content_ids.h"
#include "content/item_definition.h"
#include "world/world_queries.h"

namespace game {
namespace {

constexpr std::string_view kMiningName = "world/mining.json";

// Indexed by grade, so it needs kMaxToolGrade + 1 entries.
constexpr std::array<std::string_view, 7> kGradeNames = {"0", "I", "II", "III", "IV", "V", "VI"};

bool IsTool(const ItemDefinition* item)
{
    return item != nullptr && item->mineInterval > 0.0f;
}

void ReadHardness(const data::JsonValue& hardness, MiningRules& rules, ProblemList& problems)
{
    for (std::size_t i = 0; i < hardness.keys.size(); ++i) {
        const std::string& name = hardness.keys[i];
        const data::JsonValue& value = hardness.values[i];
        BlockId block = 0;
        if (!FindBlockByName(name, block)) {
            problems.push_back(std::string(kMiningName) + ": 'hardness': el bloque '" + name +
                               "' no existe; se ignora");
            continue;
        }
        // The kind is tested before the number is used, and the negated range also refuses NaN.
        if (value.kind != data::kJsonNumber || !(value.number >= 0.0 && value.number <= 100.0)) {
            problems.push_back(std::string(kMiningName) + ": 'hardness' de '" + name +
                               "' debe ser un número de 0 a 100; se ignora");
            continue;
        }
        rules.hardness[block] = static_cast<float>(value.number);
    }
}

void ReadGrades(const data::JsonValue& grades, MiningRules& rules, ProblemList& problems)
{
    if (grades.kind != data::kJsonObject) {
        problems.push_back(std::string(kMiningName) + ": 'grades' debe ser un objeto {\"bloque\": grado}");
        return;
    }
    for (std::size_t i = 0; i < grades.keys.size(); ++i) {
        const std::string& name = grades.keys[i];
        BlockId block = 0;
        if (!FindBlockByName(name, block)) {
            problems.push_back(std::string(kMiningName) + ": el bloque '" + name + "' no existe; se ignora");
            continue;
        }
        if (!IsRuleIntegerWithin(grades.values[i], 0, kMaxToolGrade)) {
            problems.push_back(std::string(kMiningName) + ": el grado de '" + name +
                               "' debe ser un entero de 0 a 6; se ignora");
            continue;
        }
        // The check above limits the number to 0 to 6, so it fits the byte.
        rules.grade[block] = static_cast<std::uint8_t>(grades.values[i].number);
    }
}

}  // namespace

void LoadMiningRules(const std::string& path, MiningRules& rules, ProblemList& problems)
{
    // Reset first, so that nothing from an earlier load survives, whatever state the file is in.
    rules = MiningRules();
    data::JsonValue root;
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kMissing:
    case RuleFileRead::kNotObject:  // accepted silently: the defaults stand
        return;
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(kMiningName) + ": no se pudo leer");
        return;
    case RuleFileRead::kUnparsable:
        problems.push_back(FormatRuleParseProblem(kMiningName, error, ""));
        return;
    case RuleFileRead::kRead:
        break;
    }

    if (const data::JsonValue* drill = root.Find("drillGrade")) {
        // The range test comes before the conversion, so 1e300 is refused, not converted.
        if (IsRuleIntegerWithin(*drill, 0, kMaxToolGrade)) {
            rules.drillGrade = static_cast<std::int32_t>(drill->number);
        } else {
            problems.push_back(std::string(kMiningName) + ": 'drillGrade' debe ser un entero de 0 a 6; se queda en " +
                               std::to_string(rules.drillGrade));
        }
    }
    // The kind is tested here because ReadHardness walks the keys and values without checking it;
    // ReadGrades makes that test itself.
    if (const data::JsonValue* hardness = root.Find("hardness");
        hardness != nullptr && hardness->kind == data::kJsonObject) {
        ReadHardness(*hardness, rules, problems);
    }
    if (const data::JsonValue* grades = root.Find("grades")) {
        ReadGrades(*grades, rules, problems);
    }
}

std::uint8_t ToolGrade(const ItemDefinition* item)
{
    return IsTool(item) ? item->grade : 0;
}

bool CanMineBlock(const ItemDefinition* item, BlockId block, const MiningRules& rules)
{
    // An item that is not a tool counts as bare hands whatever its own grade says: with grade 3
    // and mineInterval 0 it still fails on a block of grade 1.
    if (IsTool(item)) {
        return item->grade >= rules.grade[block];
    }
    return rules.grade[block] == 0;
}

std::string_view ToolGradeName(std::int32_t grade)
{
    if (grade < 0 || grade > kMaxToolGrade) {
        return "?";
    }
    return kGradeNames[static_cast<std::size_t>(grade)];
}

void AreaMiningCells(const Vector3i& centre, const Vector3i& faceNormal, std::int32_t size,
                     std::vector<Vector3i>& cells)
{
    // Cleared before the early return, so a refused call does not leave the cells of an earlier
    // one behind.
    cells.clear();
    const int axes = (faceNormal.x != 0) + (faceNormal.y != 0) + (faceNormal.z != 0);
    if (size <= 1 || axes != 1) {
        return;
    }
    // A size of 3 gives offsets from -1 to 1: nine cells less the centre, so 8 are added.
    const std::int32_t half = size / 2;
    for (std::int32_t i = -half; i <= half; ++i) {
        for (std::int32_t j = -half; j <= half; ++j) {
            if (i == 0 && j == 0) {
                continue;
            }
            // The component that is not zero names the axis to hold fixed; its sign makes no
            // difference.
            if (faceNormal.x != 0) {
                cells.push_back({centre.x, centre.y + i, centre.z + j});
            } else if (faceNormal.y != 0) {
                cells.push_back({centre.x + i, centre.y, centre.z + j});
            } else {
                cells.push_back({centre.x + i, centre.y + j, centre.z});
            }
        }
    }
}

bool IsFastMineable(const ItemDefinition* item, BlockId block, const MiningRules& rules)
{
    if (!IsTool(item) || !item->hasFastOn) {
        return false;
    }
    // These blocks, and the partial ones below, are refused even if the tool's own list includes
    // them.
    if (block == blocks::kAir || block == blocks::kWater || block == blocks::kKelp || block == blocks::kSeaGrass) {
        return false;
    }
    if (IsPartialBlock(block) || !item->fastOnBlocks[block]) {
        return false;
    }
    return item->grade >= rules.grade[block];
}

bool CanAreaMineBlock(const ItemDefinition* item, BlockId block, const MiningRules& rules)
{
    return item != nullptr && item->area > 1 && IsFastMineable(item, block, rules);
}

bool CanChainMineBlock(const ItemDefinition* item, BlockId origin, BlockId neighbour, const MiningRules& rules)
{
    if (item == nullptr || item->chain == 0) {
        return false;
    }
    const bool trunk = IsTreeLogBlock(origin);
    // A chain follows the ores and gems, or a trunk with its leaves.
    if (!IsOreBlock(origin) && !trunk) {
        return false;
    }
    // The neighbour is compared with the block the chain started on, not with the one it was
    // reached from, so a chain begun on a trunk may pass through leaves and go on into more of the
    // same trunk.
    if (neighbour != origin && !(trunk && IsLeavesBlock(neighbour))) {
        return false;
    }
    // Leaves must be on the tool's list too; a tool without them takes the trunk alone.
    return IsFastMineable(item, neighbour, rules);
}

}  // namespace game
