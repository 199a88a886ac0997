/*
 * Checks the skill tree rules from JSON text to rank queries. Tree, Chain and kValidTree supply
 * the JSON, ParseSkillTree turns it into a SkillTree or a list of problem lines, and the query
 * functions are then asked about the parsed tree. Ranks are held apart from the tree, in lists
 * that follow the order of its nodes, so a node's position in the text decides which rank belongs
 * to it. The last test loads a whole folder, where a rejected file must not stop the ones after
 * it.
 */
#include "rules/skill_trees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Handed to the parser as the start of its problem lines. The folder loader builds the same form
// itself, as in "habilidades b.json".
constexpr const char* kPrefix = "habilidades t.json";

// One tree of the race "elf" with the given branches text.
std::string Tree(const std::string& branches)
{
    // The text is spliced in as it is, so a case can pass an object instead of a list and still
    // have valid JSON around it.
    return R"({"race": "elf", "branches": )" + branches + "}";
}

// A small valid tree: branch "war" with a (2 ranks), b (needs a), c (needs 2 points in war);
// branch "mind" with m.
const char* kValidTree = R"({"race": "elf", "branches": [
    {"id": "war", "name": "Guerra", "role": "tanque", "nodes": [
        {"id": "a", "name": "Piel", "maxRank": 2, "effects": {"health": 0.05, "armor": 1}},
        {"id": "b", "requires": ["a"], "effects": {"damage": 0.1}, "description": "Golpe"},
        {"id": "c", "branchPoints": 2, "ultimate": true, "effects": {"xp": 0.5}}]},
    {"id": "mind", "nodes": [{"id": "m", "maxRank": "3", "effects": {"swim": 0.2}}]},
    {"id": "empty", "nodes": []}]})";

TEST(SkillTrees, AValidTreeIsTakenWithItsFields)
{
    game::SkillTree tree;
    std::vector<std::string> problems;
    ASSERT_TRUE(game::ParseSkillTree(ParseJsonText(kValidTree), tree, kPrefix, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(tree.race, "elf");
    ASSERT_EQ(tree.branches.size(), 3u);
    EXPECT_EQ(tree.branches[0].name, "Guerra");
    EXPECT_EQ(tree.branches[0].role, "tanque");
    // This branch gives no name, so its id stands in.
    EXPECT_EQ(tree.branches[1].name, "mind");
    // The indices point into one node list shared by the branches: war takes 0 to 2, so m is 3.
    EXPECT_EQ(tree.branches[1].nodeIndices, std::vector<std::uint32_t>{3});
    EXPECT_TRUE(tree.branches[2].nodeIndices.empty());
    ASSERT_EQ(tree.nodes.size(), 4u);
    EXPECT_EQ(tree.nodes[0].name, "Piel");
    EXPECT_EQ(tree.nodes[0].maxRank, 2);
    EXPECT_EQ(tree.nodes[0].effects[game::kSkillArmor], 1.0f);
    // The required id "a" has been resolved to its node index.
    EXPECT_EQ(tree.nodes[1].requirements, std::vector<std::uint32_t>{0});
    EXPECT_EQ(tree.nodes[1].description, "Golpe");
    EXPECT_TRUE(tree.nodes[2].ultimate);
    EXPECT_EQ(tree.nodes[3].branch, 1);
    EXPECT_EQ(tree.nodes[3].maxRank, 1);  // a string reads as the default
    EXPECT_EQ(game::FindSkillNode(tree, "m"), 3);
    // Ids match by exact case. -1 means not found, which is also the answer for a tree without
    // nodes.
    EXPECT_EQ(game::FindSkillNode(tree, "M"), -1);
    EXPECT_EQ(game::FindSkillNode(game::SkillTree{}, "a"), -1);
}

TEST(SkillTrees, FaultsRejectTheWholeTree)
{
    // The lines are compared with the whole problem list, in order, so a surplus line fails a case
    // just as a lost one does.
    struct Case {
        std::string json;
        std::vector<std::string> lines;
    };
    const std::string p = kPrefix;
    // Faults in several nodes are gathered instead of ending at the first. An effect of 1 passes
    // ('jump') while 0 does not ('xp'), and the number 4 in 'requires' reads as an empty id. In
    // the cycle of A, B and C the line leaves out s, which leads into the loop without being part
    // of it. For 'top', the nodes x, y and z offer 1 + 1 + 2 = 4 of the 5 points, and 'after'
    // cannot supply the fifth because it needs 'top' first, so both are reported.
    const Case cases[] = {
        {"[1, 2]", {p + ": falta 'race' (la raza del árbol)"}},
        {R"({"race": "", "branches": []})", {p + ": falta 'race' (la raza del árbol)"}},
        {Tree("[]"), {p + ": 'branches' debe ser una lista de ramas"}},
        {Tree(R"({"id": "x"})"), {p + ": 'branches' debe ser una lista de ramas"}},
        {Tree(R"([{"nodes": []}, {"id": "x", "nodes": {}}, 7])"),
         {p + ": rama 0 sin 'id' o sin lista 'nodes'", p + ": rama 1 sin 'id' o sin lista 'nodes'",
          p + ": rama 2 sin 'id' o sin lista 'nodes'"}},
        {Tree(R"([{"id": "w", "nodes": [{"effects": {"xp": 1}}, {"id": "a", "effects": {"xp": 1}}]},
                  {"id": "v", "nodes": [{"id": "a", "effects": {"xp": 1}}]}])"),
         {p + ": rama 'w': un nodo sin 'id'", p + ": rama 'v', nodo 'a': id repetido"}},
        {Tree(R"([{"id": "w", "nodes": [{"id": "a", "maxRank": 2.5, "branchPoints": -1, "effects": {"xp": 1}},
                                        {"id": "b", "maxRank": 101, "branchPoints": 1e300, "effects": {"xp": 1}},
                                        {"id": "c", "maxRank": 1e300, "effects": {"xp": 1}}]}])"),
         {p + ": rama 'w', nodo 'a': 'maxRank' debe ser un entero entre 1 y 100",
          p + ": rama 'w', nodo 'a': 'branchPoints' debe ser un entero entre 0 y 1000",
          p + ": rama 'w', nodo 'b': 'maxRank' debe ser un entero entre 1 y 100",
          p + ": rama 'w', nodo 'b': 'branchPoints' debe ser un entero entre 0 y 1000",
          p + ": rama 'w', nodo 'c': 'maxRank' debe ser un entero entre 1 y 100"}},
        {Tree(R"([{"id": "w", "nodes": [{"id": "a"}, {"id": "b", "effects": 3}, {"id": "c", "effects": {}},
                                        {"id": "d", "effects": {"Health": 0.1, "xp": 0, "swim": 1.5, "jump": 1}}]}])"),
         {p + ": rama 'w', nodo 'a': 'effects' debe ser un objeto {\"health\": 0.01}",
          p + ": rama 'w', nodo 'b': 'effects' debe ser un objeto {\"health\": 0.01}",
          p + ": rama 'w', nodo 'c': sin efectos",
          p + ": rama 'w', nodo 'd': el efecto 'Health' no existe",
          p + ": rama 'w', nodo 'd': el efecto 'xp' debe ser un número entre 0 y 1 por rango",
          p + ": rama 'w', nodo 'd': el efecto 'swim' debe ser un número entre 0 y 1 por rango"}},
        {Tree(R"([{"id": "w", "nodes": [{"id": "a", "requires": "b", "effects": {"xp": 1}},
                                        {"id": "b", "requires": ["b", "zz", 4], "effects": {"xp": 1}}]}])"),
         {p + ": rama 'w', nodo 'a': 'requires' debe ser una lista de ids",
          p + ": el nodo 'b' se pide a sí mismo", p + ": el nodo 'b' pide 'zz', que no existe",
          p + ": el nodo 'b' pide '', que no existe"}},
        {Tree(R"([{"id": "w", "nodes": [{"id": "A", "requires": ["B"], "effects": {"xp": 1}},
                                        {"id": "B", "requires": ["A"], "effects": {"xp": 1}}]}])"),
         {p + ": ciclo de requisitos: A -> B -> A"}},
        {Tree(R"([{"id": "w", "nodes": [{"id": "s", "requires": ["A"], "effects": {"xp": 1}},
                                        {"id": "A", "requires": ["B"], "effects": {"xp": 1}},
                                        {"id": "B", "requires": ["C"], "effects": {"xp": 1}},
                                        {"id": "C", "requires": ["A"], "effects": {"xp": 1}}]}])"),
         {p + ": ciclo de requisitos: A -> B -> C -> A"}},
        {Tree(R"([{"id": "w", "nodes": [{"id": "x", "maxRank": 1, "effects": {"xp": 1}},
                                        {"id": "y", "maxRank": 1, "effects": {"xp": 1}},
                                        {"id": "z", "maxRank": 2, "effects": {"xp": 1}},
                                        {"id": "top", "branchPoints": 5, "effects": {"xp": 1}},
                                        {"id": "after", "requires": ["top"], "effects": {"xp": 1}}]}])"),
         {p + ": el nodo 'top' nunca se puede abrir (pide 5 puntos en su rama o requisitos que no se alcanzan)",
          p + ": el nodo 'after' nunca se puede abrir (pide 0 puntos en su rama o requisitos que no se alcanzan)"}},
    };
    for (const Case& c : cases) {
        game::SkillTree tree;
        // A marker that must survive, because a rejected text leaves the caller's tree untouched.
        tree.race = "before";
        // Fresh for each case, so lines from an earlier one cannot reach the comparison.
        std::vector<std::string> problems;
        EXPECT_FALSE(game::ParseSkillTree(ParseJsonText(c.json), tree, kPrefix, problems)) << c.json;
        EXPECT_EQ(problems, c.lines) << c.json;
        EXPECT_EQ(tree.race, "before");
    }
}

// The nodes open in the reverse of their listed order: q needs nothing and offers 1 point, r then
// adds 3, the 4 points open "late", and "late" opens "chain". A single check of each node from
// first to last would find "chain", "late" and "r" still closed and wrongly reject the tree.
TEST(SkillTrees, BranchPointsOpenNodesThroughOtherNodesInAnyOrder)
{
    // "late" needs 4 points in its branch, offered only by nodes after it; "chain" needs "late".
    const std::string json = Tree(R"([{"id": "w", "nodes": [
        {"id": "chain", "requires": ["late"], "effects": {"xp": 1}},
        {"id": "late", "branchPoints": 4, "effects": {"xp": 1}},
        {"id": "r", "maxRank": 3, "requires": ["q"], "effects": {"xp": 1}},
        {"id": "q", "effects": {"xp": 1}}]}])");
    game::SkillTree tree;
    std::vector<std::string> problems;
    EXPECT_TRUE(game::ParseSkillTree(ParseJsonText(json), tree, kPrefix, problems));
    EXPECT_TRUE(problems.empty());
}

// A chain of `count` nodes, each requiring the next; the last requires the first when `closed`.
std::string Chain(int count, bool closed)
{
    std::string nodes;
    for (int i = 0; i < count; ++i) {
        // With count 3 the targets are 1, 2 and -1 for an open chain, or 1, 2 and 0 for a closed
        // one. -1 means that the node gets no 'requires' at all.
        const int next = i + 1 < count ? i + 1 : (closed ? 0 : -1);
        nodes += i == 0 ? "" : ",";
        // The raw string stops inside the id's quotes; the number and the closing quote are added
        // after it.
        nodes += R"({"id": "n)" + std::to_string(i) + "\"";
        if (next >= 0) {
            nodes += R"(, "requires": ["n)" + std::to_string(next) + "\"]";
        }
        nodes += R"(, "effects": {"xp": 0.01}})";
    }
    // This closes the node list, the branch and the branch list; Tree adds the brace of the outer
    // object.
    return Tree(R"([{"id": "w", "nodes": [)" + nodes + "]}]");
}

TEST(SkillTrees, LongChainsAreWalkedWithoutRecursion)
{
    // Deep enough that a walk with one nested call per node could run out of stack. The one node
    // without a requirement is the last, n49999, so both the cycle search and the opening of nodes
    // must cross the full length to settle n0.
    constexpr int kNodes = 50000;
    game::SkillTree tree;
    std::vector<std::string> problems;
    EXPECT_TRUE(game::ParseSkillTree(ParseJsonText(Chain(kNodes, false)), tree, kPrefix, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(tree.nodes.size(), static_cast<std::size_t>(kNodes));

    game::SkillTree cyclic;
    // The same problem list goes in again. It was empty after the open chain, so the single line
    // counted below belongs to the cycle.
    EXPECT_FALSE(game::ParseSkillTree(ParseJsonText(Chain(kNodes, true)), cyclic, kPrefix, problems));
    // Fatal, because the next checks index the first line.
    ASSERT_EQ(problems.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with".
    EXPECT_EQ(problems[0].rfind(std::string(kPrefix) + ": ciclo de requisitos: n0 -> n1 -> n2 -> ", 0), 0u);
    EXPECT_TRUE(problems[0].ends_with(" -> n49999 -> n0"));
}

TEST(SkillTrees, RankListQueries)
{
    game::SkillTree tree;
    std::vector<std::string> problems;
    ASSERT_TRUE(game::ParseSkillTree(ParseJsonText(kValidTree), tree, kPrefix, problems));
    // The ranks stand for a, b, c and m in that order, and points is the total the player has,
    // spent ones included. Code 0 allows the raise, 1 is a full or unknown node, 2 a missing
    // requirement, 3 too few points in the branch and 4 no free point.
    struct Case {
        std::vector<std::int32_t> ranks;
        std::uint32_t node;
        std::uint32_t points;
        std::uint8_t code;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 1, 0},
        {{0, 0, 0, 0}, 1, 1, 2},     // needs a
        {{1, 0, 0, 0}, 1, 5, 0},
        {{1, 0, 0, 0}, 2, 5, 3},     // c needs 2 points spent on others in war
        {{2, 0, 0, 0}, 2, 5, 0},
        {{2, 0, 0, 0}, 0, 9, 1},     // a at its maxRank
        {{2, 0, 0, 0}, 2, 2, 4},     // no free point
        {{2, 1}, 2, 3, 4},           // 3 spent of 3, a shorter list counts 0 for the rest
        {{0, 0, 0, 0}, 4, 9, 1},     // outside the tree
        {{}, 3, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::CanRaiseSkillNode(tree, c.ranks, c.node, c.points), c.code) << c.node;
    }
    // Being open depends on requirements and branch points, not on free points: the 2 ranks of a
    // are what c asks for.
    EXPECT_TRUE(game::IsSkillNodeOpen(tree, {2, 0, 0, 0}, 2));
    EXPECT_FALSE(game::IsSkillNodeOpen(tree, {0}, 1));
    EXPECT_FALSE(game::IsSkillNodeOpen(tree, {}, 9));

    // Here points is the most that the whole list may spend.
    struct Distribution {
        std::vector<std::int32_t> ranks;
        std::uint32_t points;
        bool valid;
    };
    // The ranks 2, 1, 1 and 1 spend 5, so 5 points suffice and 4 do not. The others fail even with
    // 9 points: a above its 2 ranks, b without a, c with 1 other point in war, and a negative
    // rank. Lists of five or three entries fail too, since the length must equal the node count
    // here, unlike in CanRaiseSkillNode.
    const Distribution distributions[] = {
        {{0, 0, 0, 0}, 0, true},   {{2, 1, 1, 1}, 5, true},  {{2, 1, 1, 1}, 4, false},
        {{3, 0, 0, 0}, 9, false},  {{0, 1, 0, 0}, 9, false}, {{1, 0, 1, 0}, 9, false},
        {{1, 0, 0, 0, 0}, 9, false}, {{1, 0, 0}, 9, false},  {{2, -1, 0, 0}, 9, false},
    };
    for (const Distribution& d : distributions) {
        EXPECT_EQ(game::IsSkillDistributionValid(tree, d.ranks, d.points), d.valid) << d.ranks.size();
    }
    EXPECT_EQ(game::SpentSkillPoints({2, 1, 1, 1}), 5u);
    // Each effect is multiplied by the rank: a at rank 2 gives health 2 x 0.05 = 0.1 and armor 2 x
    // 1 = 2. c has rank 0, so its xp stays out, and the fifth rank has no node to count for.
    const game::SkillEffects totals = game::SumSkillEffects(tree, {2, 1, 0, 1, 7});
    EXPECT_FLOAT_EQ(totals[game::kSkillHealth], 0.1f);
    EXPECT_FLOAT_EQ(totals[game::kSkillArmor], 2.0f);
    EXPECT_FLOAT_EQ(totals[game::kSkillDamage], 0.1f);
    EXPECT_FLOAT_EQ(totals[game::kSkillXp], 0.0f);
    EXPECT_FLOAT_EQ(totals[game::kSkillSwim], 0.2f);
}

TEST(SkillTrees, TheFolderKeepsOneTreePerRace)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "a.json", kValidTree);
    WriteBytes(folder.Path() / "b.json", kValidTree);
    WriteBytes(folder.Path() / "c.json", "{\n\"race\": \"orc\",,}");
    WriteBytes(folder.Path() / "d.json", R"({"race": "orc", "branches": 1})");
    const std::string oversized = R"({"race": "dwarf", "branches": [{"id": "w", "nodes": []}]})";
    // One byte over 1 MiB. Trailing blanks keep the JSON valid, so the size is what makes the file
    // unreadable.
    WriteBytes(folder.Path() / "e.json", oversized + std::string(1048577 - oversized.size(), ' '));
    WriteBytes(folder.Path() / "f.json", R"({"race": "golem", "branches": [{"id": "w", "nodes": []}]})");

    // Two blank trees that loading must discard. The final count is also 2, so the lookups by race
    // are what show that they were replaced.
    std::vector<game::SkillTree> trees(2);
    std::vector<std::string> problems;
    game::LoadSkillTrees(trees, folder.Path().string(), problems);
    // The problems follow the file names. d.json gives two lines, its fault and the rejection of
    // the tree, while a.json and f.json give none.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "habilidades b.json: la raza 'elf' ya tenía un árbol; se ignora este");
    // Just the position is fixed here; the rest of the line is the JSON reader's own message.
    EXPECT_EQ(problems[1].rfind("habilidades c.json:2:15: ", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2], "habilidades d.json: 'branches' debe ser una lista de ramas");
    EXPECT_EQ(problems[3], "habilidades d.json: árbol rechazado; esa raza queda sin habilidades hasta que se corrija");
    EXPECT_EQ(problems[4], "habilidades e.json: no se pudo leer");
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_NE(game::FindSkillTree(trees, "elf"), nullptr);
    EXPECT_NE(game::FindSkillTree(trees, "golem"), nullptr);
    // Both orc files were rejected, so the race has no tree and the lookup gives null.
    EXPECT_EQ(game::FindSkillTree(trees, "orc"), nullptr);
    EXPECT_EQ(game::FindSkillTree(trees, "Elf"), nullptr);
}

}  // namespace
