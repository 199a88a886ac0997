#include "session/play/commands/evolution_command.h"

#include <algorithm>
#include <string>

#include "models/races/race_records.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/cheat_arguments.h"
#include "session/play/commands/cheat_world.h"
#include "session/play/progression/evolution_path.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/player_refresh.h"
#include "session/state/commands/command_words.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"

namespace {

constexpr char kOwnGameOnly[] = "/evo se usa en tu propio juego";
constexpr char kNoEvolutions[] = "Tu raza no tiene evoluciones (mods/evolutions)";
constexpr char kResetAtHealer[] =
    "Los escalones los deshace el curandero de una aldea (mira a un aldeano y pulsa E), pagando; o /evo borrar con "
    "trucos en tu mundo";

std::string StepLevel(std::int32_t step) { return std::to_string((step + 1) * kLevelsPerEvolutionStep); }

void ResetSteps(ChatCommandContext& context, const ProgressionWorld& progression)
{
    const bool cheatsOn = context.world.cheats || context.world.creative;
    if (context.network.role == kLanRoleClient || !cheatsOn) {
        ReplyToCommand(context, kResetAtHealer);
        return;
    }
    for (std::string& pick : progression.character.state.evolutionNames)
        pick.clear();
    progression.progression.evolutionEffect.step = -1;
    RefreshPlayer(progression, true, true);
    ReplyToCommand(context, "Escalones borrados: vuelves a la forma de tu raza");
}

void ShowEvolution(ChatCommandContext& context, const ProgressionWorld& progression, const game::EvolutionTable& table)
{
    const SessionCharacter& character = progression.character;
    const EvolutionPicks& picks = character.state.evolutionNames;
    const std::string form = EvolutionFormName(picks, &table, character.hero.female);
    const std::string path = EvolutionPathText(picks, &table);
    ReplyToCommand(context, "Forma: " + (form.empty() ? std::string("la de tu raza") : form) +
                                (path.empty() ? std::string() : "  —  " + path));
    for (std::uint32_t branch = 0; branch < table.branchCount && branch < table.branchNames.size(); ++branch)
        ReplyToCommand(context, "  " + std::to_string(branch + 1) + ": " + table.branchNames[branch]);
    std::int32_t needed = 0;
    const std::int32_t step = SessionNextEvolutionStep(progression.app, character, needed);
    if (step >= 0)
        ReplyToCommand(context, "Puedes elegir el escalón " + StepLevel(step) + ": /evo <1-3> o en las habilidades");
    else if (needed >= 1)
        ReplyToCommand(context, "Siguiente escalón: nivel " + std::to_string(needed));
    else
        ReplyToCommand(context, "Escalones completos");
}

void TakeStep(ChatCommandContext& context, const CheatWorld& cheats, std::string_view argument)
{
    std::int32_t needed = 0;
    if (SessionNextEvolutionStep(cheats.progression.app, cheats.progression.character, needed) < 0) {
        ReplyToCommand(context, needed >= 1 ? "El siguiente escalón es al nivel " + std::to_string(needed)
                                            : std::string("Ya tienes los cinco escalones"));
        return;
    }
    // The step starts the ceremony itself; its end rebuilds the body.
    std::string reply;
    if (!ChooseEvolutionBranch(cheats.progression, cheats.keys, std::max(ReadLeadingInteger(argument), 0) - 1, reply)) {
        ReplyToCommand(context, "Elige 1, 2 o 3");
        return;
    }
    ReplyToCommand(context, reply);
}

}  // namespace

void RunEvolutionCommand(ChatCommandContext& context, const CommandRun& run)
{
    if (context.senderSlot != 0 || context.dedicatedServer) {
        ReplyToCommand(context, kOwnGameOnly);
        return;
    }
    const CheatWorld* cheats = context.cheatWorld;
    const game::EvolutionTable* table =
        cheats != nullptr ? SessionEvolutionTable(cheats->progression.app, cheats->progression.character) : nullptr;
    if (table == nullptr) {
        ReplyToCommand(context, kNoEvolutions);
        return;
    }
    const std::string first = run.arguments.empty() ? std::string() : ToLowerAscii(run.arguments.front());
    if (first == "borrar" || first == "reset")
        ResetSteps(context, cheats->progression);
    else if (run.arguments.empty())
        ShowEvolution(context, cheats->progression, *table);
    else
        TakeStep(context, *cheats, run.arguments.front());
}
