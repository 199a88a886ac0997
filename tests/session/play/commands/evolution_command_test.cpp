/*
 * Drives the evolution chat command on a whole GameSession and checks both the lines it answers
 * and the character state it changes. EvolutionRig builds a one-race content set, hands it to the
 * session through AppContext and types lines with Run, which returns just the replies to that
 * line. The tests set level, stored branch or cheats straight on the session before typing, so
 * each starts from a known step.
 */
#include "session/play/commands/evolution_command.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/race_traits.h"
#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/commands/session_commands.h"
#include "session/state/app_context.h"

namespace {

// A session whose human race has two evolution branches, Alba and Bruma, every stage named.
struct EvolutionRig {
    // AppContext holds pointers to items, races and assets, and the session is built on it.
    // Members are destroyed in reverse order, so the session has to stay declared last to go
    // before the tables it reads.
    game::ItemRegistry items;
    game::RaceTable races;
    ModelAssets assets;
    AppContext app;
    GameStart start;
    std::unique_ptr<GameSession> session;

    explicit EvolutionRig(std::uint32_t branches = 2)
    {
        // One row goes into each of the trait, definition and evolution lists, so the human race
        // has index 0 in all three. Adding a race means adding its row to each.
        game::RaceTraits human;
        human.id = "human";
        races.races.push_back(human);
        game::CreatureSpecies row;
        row.id = "human";
        assets.raceDefinitions.push_back(row);
        assets.baseRaceCount = 1;
        game::EvolutionTable table;
        table.branchCount = branches;
        table.branchIds = {"a", "b", ""};
        table.branchNames = {"Alba", "Bruma", ""};
        for (std::size_t slot = 0; slot < game::kEvolutionSlots; ++slot)
            table.stageNames[slot] = "forma " + std::to_string(slot);
        assets.raceEvolutions.push_back(table);
        app.items = &items;
        app.races = &races;
        app.models = &assets;
        session = std::make_unique<GameSession>(app, start);
        session->character.hero.race = "human";
    }

    std::vector<std::string> Run(std::string_view line)
    {
        // The log keeps growing over a test, so the size before the command marks where its
        // replies begin.
        const std::size_t before = session->commands.chat.log.size();
        RunLocalChatCommand(CommandsOf(*session), line);
        std::vector<std::string> replies;
        for (std::size_t i = before; i < session->commands.chat.log.size(); ++i)
            replies.push_back(session->commands.chat.log[i].text);
        return replies;
    }
};

TEST(EvolutionCommand, ShowsTheFormTheBranchesAndTheNextStep)
{
    EvolutionRig rig;
    rig.session->character.hero.level = 150;
    EXPECT_EQ(rig.Run("/evo"), (std::vector<std::string>{"Forma: la de tu raza", "  1: Alba", "  2: Bruma",
                                                         "Puedes elegir el escalón 100: /evo <1-3> o en las habilidades"}));
    // The same character below level 100 has no step to choose: the listing ends with the level to
    // reach, and picking a valid branch is refused.
    rig.session->character.hero.level = 20;
    EXPECT_EQ(rig.Run("/evolucion").back(), "Siguiente escalón: nivel 100");
    EXPECT_EQ(rig.Run("/evo 1"), (std::vector<std::string>{"El siguiente escalón es al nivel 100"}));
}

TEST(EvolutionCommand, ChoosesABranchOrRefusesOne)
{
    EvolutionRig rig;
    rig.session->character.hero.level = 120;
    EXPECT_EQ(rig.Run("/evo 3"), (std::vector<std::string>{"Elige 1, 2 o 3"})) << "the race has two branches";
    EXPECT_EQ(rig.Run("/evo cero"), (std::vector<std::string>{"Elige 1, 2 o 3"}));
    EXPECT_TRUE(rig.session->character.state.evolutionNames[0].empty());
    // The number is read even with the ordinal sign after it. The check on the reply is a prefix
    // test (rfind at 0 giving 0), so text after the branch name is free to change.
    const std::vector<std::string> chosen = rig.Run("/evo 2º");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].rfind("¡Evolucionas! Escalón 100: Bruma", 0), 0u) << chosen[0];
    // The state keeps the branch id "b", not the shown name "Bruma".
    EXPECT_EQ(rig.session->character.state.evolutionNames[0], "b");
}

TEST(EvolutionCommand, ClearingTheStepsNeedsCheatsInTheOwnWorld)
{
    EvolutionRig rig;
    rig.session->character.hero.level = 120;
    rig.session->character.state.evolutionNames[0] = "a";
    EXPECT_EQ(rig.Run("/evo borrar").back().rfind("Los escalones los deshace el curandero", 0), 0u);
    EXPECT_EQ(rig.session->character.state.evolutionNames[0], "a");
    rig.session->world.info.cheats = true;
    EXPECT_EQ(rig.Run("/evo RESET"), (std::vector<std::string>{"Escalones borrados: vuelves a la forma de tu raza"}));
    EXPECT_TRUE(rig.session->character.state.evolutionNames[0].empty());
    EXPECT_EQ(rig.session->progression.evolutionEffect.step, -1);
}

TEST(EvolutionCommand, ARaceWithoutBranches)
{
    EvolutionRig rig(0);
    EXPECT_EQ(rig.Run("/evo"), (std::vector<std::string>{"Tu raza no tiene evoluciones (mods/evolutions)"}));
}

}  // namespace
