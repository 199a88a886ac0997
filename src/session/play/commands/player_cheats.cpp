/*
 * Runs the cheats that act on one player: the held item's rarity, given items, refilled vitals,
 * flight and creative mode. Each handler takes the parsed words from the run, changes records
 * reached through context.cheatWorld and answers with ReplyToCommand. That pointer can be null, so
 * a handler tests it before using it. Creative mode in one's own world is the exception: it writes
 * the world's flag and needs no cheat records. Flight and creative mode read their optional yes or
 * no word through the same helper.
 */
#include <string>

#include "content/item_registry.h"
#include "core/random.h"
#include "rules/combat_stats.h"
#include "rules/rarity_rolls.h"
#include "rules/rarity_rules.h"
#include "rules/vitals.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/cheat_arguments.h"
#include "session/play/commands/cheat_commands.h"
#include "session/play/commands/cheat_world.h"
#include "session/state/commands/command_words.h"
#include "session/state/commands/ranking_marks.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "world/body_movement.h"

namespace {

constexpr char kGiveUsage[] = "Uso: /dar objeto [cantidad] (el id o el nombre: /dar iron_ingot 10)";
constexpr char kFlyUsage[] = "Uso: /volar, /volar si o /volar no";
constexpr char kCreativeUsage[] = "Uso: /creativo, /creativo si o /creativo no";
constexpr char kNoRarities[] = "Este juego no tiene rarezas (mods/equipment/rarity.json)";
constexpr char kHoldEquipment[] = "Coge en la mano un arma, una armadura, una joya o un escudo";
// Upper limit for one give: a request for 5000 hands out 999.
constexpr std::int32_t kMaxGiveCount = 999;

std::string RarityNames(const game::RarityRules& rules)
{
    std::string names;
    for (const game::Rarity& rarity : rules.rarities) {
        if (!names.empty())
            names += ", ";
        names += rarity.name;
    }
    return names;
}

// Returns the place in rules.rarities, or -1 for no match. The caller must fold the word first,
// because only the rule's side is folded here. The place itself is accepted as text, so "2" picks
// the third rarity while "02" matches no place. With duplicates the earliest entry wins.
std::int32_t FindRarity(const game::RarityRules& rules, std::string_view folded)
{
    for (std::size_t i = 0; i < rules.rarities.size(); ++i) {
        const game::Rarity& rarity = rules.rarities[i];
        if (ToLowerAscii(rarity.id) == folded || ToLowerAscii(rarity.name) == folded || std::to_string(i) == folded)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The exact id first, then the first item whose id or name folds like the name.
std::uint16_t FindItemByName(const game::ItemRegistry& items, std::string_view name)
{
    const std::uint16_t exact = items.FindByName(name);
    if (exact != game::kNoItem)
        return exact;
    const std::string folded = ToLowerAscii(name);
    for (std::size_t i = 0; i < items.Count(); ++i) {
        // An id may have no definition, so a null entry is passed over and the scan goes on.
        const game::ItemDefinition* item = items.Get(static_cast<std::uint16_t>(i));
        if (item != nullptr && (ToLowerAscii(item->name) == folded || ToLowerAscii(item->id) == folded))
            return static_cast<std::uint16_t>(i);
    }
    return game::kNoItem;
}

// No argument switches; a yes or no word sets; any other word is none.
std::optional<bool> SwitchedState(const CommandRun& run, bool now, bool withTrue)
{
    if (run.arguments.empty())
        return !now;
    // withTrue goes on to the word reader, so each caller chooses which set of switch words it
    // accepts.
    switch (ReadSwitchWord(run.arguments.front(), withTrue)) {
    case SwitchWord::kOn:
        return true;
    case SwitchWord::kOff:
        return false;
    case SwitchWord::kOther:
        break;
    }
    // An unknown word must stay apart from "off": callers answer it with the usage text and change
    // nothing.
    return std::nullopt;
}

}  // namespace

// Speed is cleared only on take-off, so a fall in progress doesn't carry on into flight. On
// leaving flight the current velocity is kept.
void ToggleFlying(PhysicsBody& body)
{
    if (body.flying != 0) {
        body.flying = 0;
        return;
    }
    body.velocity = {};
    body.flying = 1;
}

void RunRarityCommand(ChatCommandContext& context, const CommandRun& run)
{
    const CheatWorld* cheats = context.cheatWorld;
    if (cheats == nullptr) {
        ReplyToCommand(context, kNoRarities);
        return;
    }
    const game::RarityRules& rules = cheats->rarity;
    // All the words are joined before the search, so a rarity name may hold several words. No
    // argument and an unknown name both give -1 and lead to the list below.
    const std::int32_t index = run.arguments.empty() ? -1 : FindRarity(rules, ToLowerAscii(JoinArguments(run.arguments)));
    if (index < 0) {
        // With fewer than two rarities there is nothing to choose between, so the reply says the
        // game has none rather than listing one.
        ReplyToCommand(context, rules.rarities.size() < 2 ? std::string(kNoRarities) : "Rarezas: " + RarityNames(rules));
        return;
    }
    game::ItemStack& held = SelectedStackOf(cheats->handOver.character.hero.inventory);
    // A missing registry, an empty hand and an id without a definition all end as a null
    // definition and share the refusal below.
    const game::ItemDefinition* definition =
        cheats->handOver.items != nullptr && !held.IsEmpty() ? cheats->handOver.items->Get(held.item) : nullptr;
    if (definition == nullptr || !game::HasEquipClass(*definition)) {
        ReplyToCommand(context, kHoldEquipment);
        return;
    }
    // The rarity is stored before the roll, because RollAffixes receives this same stack and
    // should find the new rarity in it.
    held.rarity = static_cast<std::uint8_t>(index);
    // The reference makes the draws work on the session's random state rather than on a local
    // copy.
    std::uint32_t& random = cheats->random;
    game::RollAffixes(rules, *definition, held, [&random] { return DrawSessionRandom(random); });
    ReplyToCommand(context, definition->name + " ahora es " + rules.rarities[static_cast<std::size_t>(index)].name);
}

void RunGiveCommand(ChatCommandContext& context, const CommandRun& run)
{
    if (run.arguments.empty()) {
        ReplyToCommand(context, kGiveUsage);
        return;
    }
    std::int32_t count = 1;
    std::string name = JoinArguments(run.arguments);
    // A count is looked for only when another word is left to be the name, so "/dar 5" searches
    // for an item called 5. "/dar iron_ingot 10" gives count 10 and name iron_ingot. In "/dar
    // iron_ingot 0" the last word is below 1, so it stays in the name and the count remains 1.
    if (run.arguments.size() >= 2) {
        const std::int32_t last = ReadLeadingInteger(run.arguments.back());
        if (last >= 1) {
            count = std::min(last, kMaxGiveCount);
            name = JoinArguments(std::vector<std::string>(run.arguments.begin(), run.arguments.end() - 1));
        }
    }
    const CheatWorld* cheats = context.cheatWorld;
    const game::ItemRegistry* items = cheats != nullptr ? cheats->handOver.items : nullptr;
    // Without cheat records or a registry the item becomes kNoItem and takes the same exit as an
    // unknown name. Past that exit items can't be null, which the final reply relies on.
    const std::uint16_t item = items != nullptr ? FindItemByName(*items, name) : game::kNoItem;
    if (item == game::kNoItem) {
        ReplyToCommand(context, "No existe el objeto «" + name + "»");
        return;
    }
    GiveItemOrDrop(cheats->handOver, item, static_cast<std::uint32_t>(count));
    ReplyToCommand(context, "Recibes " + std::to_string(count) + " × " + items->Get(item)->name);
}

// Each current value is set to its own maximum instead of being raised by an amount, so repeating
// the command changes nothing more. Health lives in the combat record, mana and stamina in the
// vitals.
void RunHealCommand(ChatCommandContext& context, const CommandRun& /*run*/)
{
    if (const CheatWorld* cheats = context.cheatWorld) {
        cheats->combat.health = cheats->combat.maxHealth;
        cheats->vitals.mana = cheats->vitals.manaMax;
        cheats->vitals.stamina = cheats->vitals.staminaMax;
    }
    ReplyToCommand(context, "Vida, maná y estamina al máximo");
}

void RunFlyCommand(ChatCommandContext& context, const CommandRun& run)
{
    const CheatWorld* cheats = context.cheatWorld;
    // Missing cheat records read as not flying, so the word can be parsed before the null check.
    // Both failures then share the usage reply.
    const bool flying = cheats != nullptr && cheats->body.flying != 0;
    const std::optional<bool> wanted = SwitchedState(run, flying, true);
    if (!wanted || cheats == nullptr) {
        ReplyToCommand(context, kFlyUsage);
        return;
    }
    // ToggleFlying always flips the state, so it is called only when the wanted state differs.
    // Otherwise "/volar si" in mid-air would end the flight.
    if (*wanted != flying)
        ToggleFlying(cheats->body);
    ReplyToCommand(context, cheats->body.flying != 0 ? "Vuelas (/volar otra vez para bajar)" : "Ya no vuelas");
}

void RunCreativeCommand(ChatCommandContext& context, const CommandRun& run)
{
    // This comes before the flag is chosen, so the refusal covers a joined player as well as the
    // owner of the world.
    if (context.darkVelkWorld && !DarkVelkTestCheatsAllowed(context.ranking)) {
        ReplyToCommand(context, "Dark Velk no permite el modo creativo");
        return;
    }
    const bool joined = context.network.role == LanRole::kClient;
    // A joined operator's creative is his own; in one's own world it is the world's.
    bool* flag = joined ? (context.cheatWorld != nullptr ? &context.cheatWorld->personalCreative : nullptr)
                        : &context.world.creative;
    // A joined player without cheat records has no flag to change and gets the usage text, like
    // someone who typed an unknown word.
    const std::optional<bool> wanted = flag != nullptr ? SwitchedState(run, *flag, false) : std::nullopt;
    if (!wanted) {
        ReplyToCommand(context, kCreativeUsage);
        return;
    }
    *flag = *wanted;
    if (joined) {
        ReplyToCommand(context, *flag ? "Modo creativo para ti: sí (eres operador)" : "Modo creativo para ti: no");
        return;
    }
    ReplyToCommand(context, *flag ? "Modo creativo: sí (fabricas sin materiales y rompes de un golpe)" : "Modo creativo: no");
}
