/*
 * Feeds the skills screen from the session and carries its clicks back. Both the click pass and
 * the drawing pass build the same hand-off anew from the character, the tree of its race and the
 * window size, so neither depends on the other having run. A click ends either in an evolution
 * step with its chat line or in changed ranks, after which the player is refreshed.
 */
#include "session/frame/panels/skill_tree_frame.h"

#include <string>
#include <vector>

#include "models/races/race_forms.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "rules/xp_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/progression/character_skills.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/player_refresh.h"
#include "session/play/progression/skill_points.h"
#include "session/state/hud/hud_messages.h"
#include "session/view/progression/skill_tree_panel.h"

namespace {

std::string RaceNameOf(const GameSession& session)
{
    // Without loaded models there is no race to look up, and the screen gets an empty name.
    if (session.app.models == nullptr)
        return {};
    const game::CreatureSpecies* race = game::RaceByIndex(*session.app.models, session.character.state.raceIndex);
    return race != nullptr ? race->name : std::string();
}

// The hand-off of this frame; `ranks` stands in for a race without a tree.
SkillTreeHandOff HandOffOf(GameSession& session, std::vector<std::int32_t>& noRanks)
{
    const AppContext& app = session.app;
    SessionCharacter& character = session.character;
    const game::SkillTree* tree = SessionSkillTree(app, character);
    // Ranks are looked up by race id, so each race's tree has its own. The fallback vector belongs
    // to the caller, so it outlives this function's return.
    std::vector<std::int32_t>& ranks = tree != nullptr ? character.skills.byTree[RaceIdOf(app, character)] : noRanks;
    const platform::AppWindow& window = *session.window;
    const std::int32_t perPoint = app.xpRules != nullptr ? app.xpRules->levelsPerPoint : 1;
    // The levels per point are forced to at least 1 before they turn unsigned: a -1 from the rules
    // would otherwise become 4294967295.
    return {tree,
            ranks,
            static_cast<std::uint32_t>(SkillPointTotal(character.hero, perPoint)),
            RaceNameOf(session),
            character.hero.level,
            static_cast<std::uint32_t>(perPoint > 0 ? perPoint : 1),
            BuildEvolutionPanel(character.state.evolutionNames, SessionEvolutionTable(app, character),
                                character.hero.level, character.hero.female, platform::UiWidthOf(window),
                                platform::UiHeightOf(window))};
}

}  // namespace

void RunSkillTreeClicks(GameSession& session)
{
    if (!session.panelKeys.skillTreeOpen || session.window == nullptr)
        return;
    platform::AppWindow& window = *session.window;
    std::vector<std::int32_t> noRanks;
    const SkillTreeHandOff handOff = HandOffOf(session, noRanks);
    // Leaving before the window's clicks are taken means a race without a tree uses up no input
    // here.
    if (handOff.tree == nullptr)
        return;
    // Both buttons are taken before the panel is asked, whatever lies under the mouse.
    const bool left = window.TakeLeftClick();
    const bool right = window.TakeKeyPress(platform::kVkRightButton);
    const SkillTreeClick click = ClickSkillTreePanel(handOff, platform::UiMouseX(window), platform::UiMouseY(window),
                                                     left, right, window.IsKeyDown(platform::kVkShift));
    // Branch 0 is a valid choice, so only a negative number means no branch. An evolution click
    // goes before changed ranks, and one frame handles just one of them.
    if (click.evolutionBranch >= 0) {
        std::string reply;
        // A refused step is silent: the reply is shown only on success.
        if (ChooseEvolutionBranch(ProgressionOf(session), session.panelKeys, click.evolutionBranch, reply))
            PushHudMessage(session.panels.hudMessages, reply);
    } else if (click.ranksChanged) {
        RefreshPlayer(ProgressionOf(session), true, false);
    }
}

void DrawSessionSkillTree(GameSession& session)
{
    if (!session.panelKeys.skillTreeOpen || session.window == nullptr || session.app.uiBatch == nullptr)
        return;
    std::vector<std::int32_t> noRanks;
    const SkillTreeHandOff handOff = HandOffOf(session, noRanks);
    DrawSkillTreePanel(handOff, *session.app.uiBatch, platform::UiMouseX(*session.window),
                       platform::UiMouseY(*session.window));
}
