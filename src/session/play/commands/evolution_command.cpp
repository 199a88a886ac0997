/*
 * Runs /evo in three ways: without arguments it shows the form and the next step, with "borrar" or
 * "reset" it clears the steps, and any other word is taken as a branch number. RunEvolutionCommand
 * first settles that the sender is local, the records exist and the race has branches, so the
 * helpers take records and table as references without checking again. The helpers share the picks
 * in the character's state: showing reads them, clearing empties them, and choosing goes through
 * ChooseEvolutionBranch.
 */
#include "session/play/commands/evolution_command.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "models/races/race_records.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/reply_texts.h"
#include "session/play/progression/evolution_path.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/player_refresh.h"
#include "session/state/commands/command_words.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"

namespace {

ProgressionWorld ProgressionOf(const EvolutionCommandRecords& records)
{
    // The values are matched to the members by position, so this list has to follow the order in
    // which ProgressionWorld declares them.
    return ProgressionWorld{records.app,   records.items, records.device,   records.character,
                            records.progression, records.player, records.rules, records.farming,
                            records.inventory,   records.messages,
                            nullptr};  // /evo upgrades no item, so it throws no upgrade burst
}

// The leading integer of the word, as the C library reads it.
std::int32_t LeadingNumber(const std::string& word)
{
    // "2x" gives 2 and a word without leading digits gives 0, which ChooseBranch refuses. The
    // clamp matters where long is wider than 32 bits: a huge number would otherwise be cut to an
    // unrelated one by the cast.
    const long number = std::strtol(word.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

void ClearSteps(ChatCommandContext& context, const EvolutionCommandRecords& records)
{
    // A joined client is refused whatever its copy of the world says; elsewhere either cheats or
    // creative mode is enough.
    if (context.network.role == LanRole::kClient || !(context.world.cheats || context.world.creative)) {
        ReplyToCommand(context, "Los escalones los deshace el curandero de una aldea (mira a un aldeano y pulsa E), "
                                "pagando; o /evo borrar con trucos en tu mundo");
        return;
    }
    // Each pick is emptied in place, so the number of entries stays the same. The refresh comes
    // last because it must see the emptied picks and the reset effect step.
    for (std::string& pick : records.character.state.evolutionNames)
        pick.clear();
    records.progression.evolutionEffect.step = -1;
    RefreshPlayer(ProgressionOf(records), true, true);
    ReplyToCommand(context, "Escalones borrados: vuelves a la forma de tu raza");
}

void ShowSteps(ChatCommandContext& context, const EvolutionCommandRecords& records, const game::EvolutionTable& table)
{
    const SessionCharacter& character = records.character;
    const EvolutionPicks& picks = character.state.evolutionNames;
    const std::string form = EvolutionFormName(picks, &table, character.hero.female);
    const std::string path = EvolutionPathText(picks, &table);
    ReplyToCommand(context, "Forma: " + (form.empty() ? std::string("la de tu raza") : form) +
                                (path.empty() ? std::string() : "  —  " + path));
    // The count comes from the table's data, so the loop is also bounded by the size of the name
    // list.
    for (std::uint32_t branch = 0; branch < table.branchCount && branch < table.branchNames.size(); ++branch)
        ReplyToCommand(context, FillReply("  {0}: {1}", {std::to_string(branch + 1), table.branchNames[branch]}));
    std::int32_t needed = 0;
    const std::int32_t step = NextEvolutionStep(picks, &table, character.hero.level, needed);
    if (step >= 0) {
        // Steps count from 0 while the reply names a level: step 1 is shown as 2 *
        // kLevelsPerEvolutionStep.
        ReplyToCommand(context, FillReply("Puedes elegir el escalón {0}: /evo <1-3> o en las habilidades",
                                          {std::to_string((step + 1) * kLevelsPerEvolutionStep)}));
    } else if (needed >= 1) {
        // A negative step has two meanings, told apart by needed: 1 or more is the level still to
        // reach, anything lower means that no step is left.
        ReplyToCommand(context, FillReply("Siguiente escalón: nivel {0}", {std::to_string(needed)}));
    } else {
        ReplyToCommand(context, "Escalones completos");
    }
}

void ChooseBranch(ChatCommandContext& context, const EvolutionCommandRecords& records,
                  const game::EvolutionTable& table, const std::string& word)
{
    std::int32_t needed = 0;
    // The step is checked before the word is read, so a player who cannot choose yet is told the
    // level even when the word is no number.
    if (NextEvolutionStep(records.character.state.evolutionNames, &table, records.character.hero.level, needed) < 0) {
        ReplyToCommand(context, needed >= 1 ? FillReply("El siguiente escalón es al nivel {0}", {std::to_string(needed)})
                                            : std::string("Ya tienes los cinco escalones"));
        return;
    }
    const std::int32_t number = LeadingNumber(word);
    std::string reply;
    // Branches are typed from 1 and passed from 0, so "1" becomes 0. The test for less than 1
    // stops the call before a negative index can be passed; a number too high is left to
    // ChooseEvolutionBranch, whose refusal gets the same reply.
    if (number < 1 || !ChooseEvolutionBranch(ProgressionOf(records), records.keys, number - 1, reply)) {
        ReplyToCommand(context, "Elige 1, 2 o 3");
        return;
    }
    ReplyToCommand(context, reply);
}

}  // namespace

void RunEvolutionCommand(ChatCommandContext& context, const CommandRun& run)
{
    // The evolution test must stay ahead of the dereference below. The records belong to the local
    // character, so a remote sender's /evo must not reach them.
    if (context.senderSlot != 0 || context.dedicatedServer || !context.player.evolution) {
        ReplyToCommand(context, "/evo se usa en tu propio juego");
        return;
    }
    const EvolutionCommandRecords& records = *context.player.evolution;
    const game::EvolutionTable* table = SessionEvolutionTable(records.app, records.character);
    if (table == nullptr || table->branchCount == 0) {
        ReplyToCommand(context, "Tu raza no tiene evoluciones (mods/evolutions)");
        return;
    }
    if (run.arguments.empty()) {
        ShowSteps(context, records, *table);
        return;
    }
    // Only the keyword test uses the folded copy, which lets "BORRAR" work; ChooseBranch gets the
    // word as typed.
    const std::string first = ToLowerAscii(run.arguments[0]);
    if (first == "borrar" || first == "reset")
        ClearSteps(context, records);
    else
        ChooseBranch(context, records, *table, run.arguments[0]);
}
