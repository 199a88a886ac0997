// The problem lines of choosing the world's challenge and of the character's session
// state, produced by the functions themselves: each has English in the game's files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "saves/character_record.h"
#include "session/state/opening/character_state.h"
#include "session/state/rules/restored_progress.h"
#include "session/state/rules/world_rules.h"
#include "support/english_expectation.h"

namespace {

class SessionRulesInEnglish : public testing_support::ShippedEnglishTest {};

// The three calls are fed a challenge name for the server, a race outside the list of known ones
// and a saved skill the tree lacks, and all of them append to the same list.
TEST_F(SessionRulesInEnglish, ChallengeAndMissingRaceLines)
{
    std::vector<std::string> problems;
    game::ChallengeSources server;
    server.dedicatedServer = true;
    server.serverChallenge = "imposible";
    std::string world;
    game::ChooseChallenge(server, world, problems);

    Character hero;
    hero.race = "orc";
    bool save = true;
    const std::vector<std::string> races{"human"};
    game::BuildCharacterSessionState(hero, game::ItemRegistry{}, game::XpRules{}, races, 0, save, problems);

    game::SkillTree tree;
    tree.race = "elf";
    tree.nodes.resize(1);
    tree.nodes[0].id = "arco";
    const std::vector<CharacterSkillTree> saved{{"elf", {{"arco", 1}, {"sigilo", 1}}}};
    game::RestoreSkillAllocations(saved, {tree}, 0, problems);

    // The count is asserted first: a call that stopped reporting would otherwise leave the loop
    // with fewer lines to check and pass unnoticed.
    ASSERT_EQ(problems.size(), 4u);
    for (const std::string& line : problems) {
        ExpectEnglish(line);
    }
    // These texts are constants that no call above reports, so they are checked directly.
    ExpectEnglish(std::string(game::kTradeGuides[0].actionText));
    ExpectEnglish(std::string(game::kTradeGuides[1].actionText));
}

}  // namespace
