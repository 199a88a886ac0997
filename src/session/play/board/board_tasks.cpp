/*
 * Fills the rows of the open board and carries out its buttons for two parallel families: village
 * tasks, whose progress is computed from goal counters and inventory, and hunting contracts, which
 * a reported kill marks as done. BuildBoardEntries rebuilds the view for the board's kind, and
 * HandleBoardTask picks the family by that same kind. An accept index points into the offers built
 * there, while claim and abandon indexes point into the character's own lists; the active rows
 * follow the order of those lists, so the numbers agree. The actions change character, drops and
 * messages through a const CombatWorld.
 */
#include "session/play/board/board_tasks.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_registry.h"
#include "core/translation.h"
#include "models/definitions/creature_species.h"
#include "models/assets/model_assets.h"
#include "models/spawn_rule.h"
#include "rules/coins.h"
#include "rules/merchant_rules.h"
#include "rules/xp_rules.h"
#include "session/play/board/bounty_offers.h"
#include "session/play/combat/player_experience.h"
#include "session/play/gameplay/uniques/unique_conditions.h"
#include "session/play/loot/item_hand_over.h"
#include "session/play/progression/session_goals.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/hud/hud_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/item_levels.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/world_objects/ground_drops.h"
#include "world/world.h"

namespace {

constexpr float kAcceptVolume = 0.8f;
constexpr float kPaidVolume = 0.9f;
constexpr float kAbandonVolume = 0.7f;
constexpr std::uint8_t kContractKillRank = 4;
constexpr float kWholeDayHours = 24.0f;
// A species active for fewer hours a day than this is marked as lone in Huntables, whatever its
// group size.
constexpr float kLoneHours = 12.0f;
// TakenHere reads this counter and AcceptTask raises it, so both have to use the same name.
constexpr std::string_view kTakenCounter = "questboard";

using game::BoardQuest;
using game::QuestKind;

// Without loaded models an empty static list is returned, so callers can hold the reference and
// their loops simply run zero times.
const std::vector<game::CreatureSpecies>& SpeciesOf(const CombatWorld& fight)
{
    static const std::vector<game::CreatureSpecies> kNone;
    return fight.app.models != nullptr ? fight.app.models->creatureDefinitions : kNone;
}

// An empty registry stands in when there is none, so that titles and rewards can still be
// formatted. The coin payment tests fight.items itself instead of relying on this.
const game::ItemRegistry& ItemsOf(const CombatWorld& fight)
{
    static const game::ItemRegistry kNone;
    return fight.items != nullptr ? *fight.items : kNone;
}

void Say(const CombatWorld& fight, const std::string& text)
{
    PushHudMessage(fight.messages, TranslateString(text));
}

void Sound(const CombatWorld& fight, std::uint16_t sound, float volume)
{
    audio::RequestSound(fight.sounds, sound, volume, 1.0f);
}

std::string NameOf(const game::CreatureSpecies& species)
{
    return species.name.empty() ? species.id : species.name;
}

std::int32_t BoardLevel(const CombatWorld& fight, const Vector3i& cell)
{
    // Without a world the board counts as level 1. Otherwise the zone is sampled at the middle of
    // the cell on x and z, but at its floor on y.
    if (!fight.world.world) return 1;
    const Vector3 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y),
                         static_cast<float>(cell.z) + 0.5f};
    return fight.world.world->ZoneLevelAtPosition(centre, false);
}

std::vector<game::HeldContract>& Tasks(const CombatWorld& fight)
{
    return fight.character.state.contracts;
}

std::vector<HuntContract>& Contracts(const CombatWorld& fight)
{
    return fight.character.huntContracts;
}

// Kind and target alone decide whether two tasks are the same. An offer from another day with a
// different count or pay still counts as held.
bool HoldsTask(const CombatWorld& fight, const BoardQuest& offer)
{
    return std::any_of(Tasks(fight).begin(), Tasks(fight).end(), [&offer](const game::HeldContract& held) {
        return held.quest.kind == offer.kind && held.quest.target == offer.target;
    });
}

// The check for a taken offer and the mark set on accepting it both build their key here; if they
// differed, the same offer could be accepted again.
std::string TakenKey(const CombatWorld& fight, const BoardView& view, const BoardQuest& offer)
{
    return game::QuestOfferKey(fight.rules.files.goals.quests, offer, view.cell, fight.world.clock.Day());
}

bool TakenHere(const CombatWorld& fight, const BoardView& view, const BoardQuest& offer)
{
    // Abandoning or completing a task leaves this counter alone, so the offer stays taken for as
    // long as its key comes out the same.
    return game::GoalCounter(fight.character.hero.goals, kTakenCounter, TakenKey(fight, view, offer)) != 0;
}

std::uint64_t TaskProgress(const CombatWorld& fight, const BoardQuest& task)
{
    return game::AcceptedQuestProgress(task, fight.character.hero.goals, fight.character.hero.inventory,
                                       ItemsOf(fight));
}

float SpawnHours(const game::CreatureSpecies& species)
{
    const float from = species.spawnHoursFrom;
    const float to = species.spawnHoursTo;
    // A span that passes midnight wraps: from 20 to 6 gives 24 - 20 + 6 = 10 hours. Equal ends
    // give 0 hours, not a whole day.
    return to >= from ? to - from : kWholeDayHours - from + to;
}

bool IsPassiveInsect(const game::CreatureSpecies& species)
{
    return species.temper == game::Temper::kPassive &&
           std::find(species.tags.begin(), species.tags.end(), "insect") != species.tags.end();
}

// The species a village board may ask to hunt where it stands.
std::vector<game::HuntCandidate> Huntables(const CombatWorld& fight, const Vector3i& cell)
{
    std::vector<game::HuntCandidate> huntables;
    if (!fight.world.world) return huntables;
    TerrainSample column;
    // One sample serves the whole loop, because the climate is that of the board's own column and
    // doesn't depend on the species.
    fight.world.world->SampleColumn(cell.x, cell.z, column);
    const float maxHealth = fight.rules.files.goals.quests.huntMaxHealth;
    for (const game::CreatureSpecies& species : SpeciesOf(fight)) {
        // Uniques, bosses and faction members are left out of village hunts; uniques have the
        // hunting board for that.
        if (species.unique.valid || species.boss.present || !species.factionId.empty()) continue;
        // A mask with all 64 bits set singles out no biome, so such a species says nothing about
        // the place where the board stands.
        if (species.spawnBiomes == ~std::uint64_t{0} || species.spawnCaves != 0) continue;
        if (species.stats.health > maxHealth || species.movementType == game::MovementType::kWater) continue;
        if (species.movementType == game::MovementType::kAir && species.temper == game::Temper::kPassive) continue;
        if (IsPassiveInsect(species)) continue;
        const SpawnRule rule{species.spawnBiomes, species.temperatureMin, species.temperatureMax,
                             species.humidityMin, species.humidityMax};
        if (!MatchesMaskAndRange(rule, column.biome, column.baseBiome, column.temperature, column.humidity))
            continue;
        // A pack of three that is active from 20 to 6 is still lone, since its 10 hours are below
        // 12. The flag goes to MakeQuestOffers with the candidate.
        const bool lone = species.spawnGroup < 2 || SpawnHours(species) < kLoneHours;
        huntables.push_back({species.id, NameOf(species), lone});
    }
    return huntables;
}

// Offers above the player's reach pay as if they were at it.
void ScaleToPlayer(const CombatWorld& fight, std::vector<BoardQuest>& offers)
{
    const game::XpRules* xp = fight.app.xpRules;
    // Without experience rules, or with a cap of 0 or less, the offers keep their full pay.
    if (xp == nullptr || xp->levelAboveCap <= 0) return;
    const game::QuestRules& quests = fight.rules.files.goals.quests;
    // A player of level 10 with a levelAboveCap of 5 has a reach of 15. An offer of level 30 then
    // has a share of 0.5, and with a copper exponent of 2 its 400 copper become 100. Experience
    // shrinks by its own exponent, and the offer's level itself stays as it was.
    const double reach =
        static_cast<double>(std::max(fight.character.state.experienceCurve.level, 1) + xp->levelAboveCap);
    for (BoardQuest& offer : offers) {
        if (offer.level <= reach) continue;
        const double share = reach / static_cast<double>(offer.level);
        offer.copper = static_cast<std::uint64_t>(
            std::llround(static_cast<double>(offer.copper) * std::pow(share, quests.copperExp)));
        offer.xp = static_cast<std::uint64_t>(
            std::llround(static_cast<double>(offer.xp) * std::pow(share, quests.xpExp)));
    }
}

std::string_view OfferDetail(QuestKind kind)
{
    switch (kind) {
    case QuestKind::kHunt: return "Vive por esta zona";
    case QuestKind::kExplore: return "Uno que aún no hayas pisado";
    // Gathering leaves the switch for the return below it. Its text holds because CompleteTask
    // doesn't compare the board with the one that gave the task.
    case QuestKind::kGather: break;
    }
    return "Se entrega en cualquier tablón";
}

screens::BoardRow TaskRow(const CombatWorld& fight, const BoardQuest& task)
{
    const game::PriceRules& prices = fight.rules.files.economy.prices;
    // Progress is capped for display: 14 of 10 shows as 10/10. The cap also lets the flag below
    // test for completion with the same number.
    const std::uint64_t shown = std::min<std::uint64_t>(TaskProgress(fight, task), task.count);
    screens::BoardRow row;
    row.title = game::QuestTitle(task) + " (" + std::to_string(shown) + "/" + std::to_string(task.count) + ")";
    // On an active row the flag means ready to claim; on an offer row the same field means already
    // taken.
    row.flag = shown >= task.count;
    row.detail = row.flag ? "Listo" : "En curso";
    row.reward = FormatTaskReward(prices, task);
    if (task.kind == QuestKind::kGather) row.claimLabel = "Entregar";
    return row;
}

void BuildVillageBoard(const CombatWorld& fight, BoardView& view, std::int32_t level)
{
    const game::QuestRules& quests = fight.rules.files.goals.quests;
    view.title = "Tablón de la aldea · peligro " + std::to_string(level);
    view.villageOffers = game::MakeQuestOffers(
        quests, ItemsOf(fight), Huntables(fight, view.cell), level,
        game::ZoneForLevel(fight.rules.files.economy.merchants, level), view.cell, fight.world.clock.Day(),
        game::CountUnvisitedBiomes(fight.character.state.visitedBiomes));
    // Scaling has to come before the rows are built, since they print the pay. AcceptTask copies
    // the scaled offer, so a held task keeps the pay of the day it was accepted even if the player
    // gains levels later.
    ScaleToPlayer(fight, view.villageOffers);
    for (const BoardQuest& offer : view.villageOffers) {
        screens::BoardRow row;
        row.title = game::QuestTitle(offer);
        row.detail = OfferDetail(offer.kind);
        row.reward = FormatTaskReward(fight.rules.files.economy.prices, offer);
        // One flag covers two cases: the task is held now, or this offer was already taken here
        // and its key still matches.
        row.flag = HoldsTask(fight, offer) || TakenHere(fight, view, offer);
        view.offers.push_back(std::move(row));
    }
    // Rows are added in the order of the held list and none is skipped. The panel's index for
    // claim and abandon is used directly on that list, so filtering or sorting here would hit the
    // wrong task.
    for (const game::HeldContract& held : Tasks(fight)) view.active.push_back(TaskRow(fight, held.quest));
    view.activeLimit = quests.maxActive;
}

std::string ConditionsOf(const CombatWorld& fight, const game::CreatureSpecies& species)
{
    return game::DescribeUniqueConditions(ItemsOf(fight), species.unique);
}

void BuildHuntingBoard(const CombatWorld& fight, BoardView& view, std::int32_t level)
{
    const game::BountyRules& rules = fight.rules.bounties;
    const std::vector<game::CreatureSpecies>& species = SpeciesOf(fight);
    view.title = "Tablón de cacerías · peligro " + std::to_string(level);
    // The offers are positions in the species list, not ids, so they hold for as long as that list
    // stays the same.
    view.huntOffers = game::BuildBountyOffers(species, level, view.cell, fight.world.clock.Day(), rules);
    for (const std::int32_t index : view.huntOffers) {
        const game::CreatureSpecies& offered = species[static_cast<std::size_t>(index)];
        screens::BoardRow row;
        row.title = NameOf(offered) + " (nivel " + std::to_string(offered.stats.level) + ")";
        row.detail = ConditionsOf(fight, offered);
        row.reward = game::FormatBountyReward(offered.stats.level, rules, ItemsOf(fight));
        row.flag = HasContractFor(Contracts(fight), offered.id);
        view.offers.push_back(std::move(row));
    }
    for (const HuntContract& contract : Contracts(fight)) {
        const std::int32_t index = game::FindCreatureSpecies(species, contract.unique);
        // A contract stores the unique's id and level, so it can still be shown, claimed or
        // abandoned when its species is no longer loaded. The id then takes the place of the name.
        const game::CreatureSpecies* known = index >= 0 ? &species[static_cast<std::size_t>(index)] : nullptr;
        screens::BoardRow row;
        row.title = (known != nullptr ? NameOf(*known) : contract.unique) + " (nivel " +
                    std::to_string(contract.level) + ")";
        row.detail = known != nullptr ? ConditionsOf(fight, *known) : "Ya no está en los mods";
        // The reward follows the level kept in the contract, not the species' present one;
        // CompleteHuntContracts may have lowered it.
        row.reward = game::FormatBountyReward(contract.level, rules, ItemsOf(fight));
        row.flag = contract.done;
        view.active.push_back(std::move(row));
    }
    // A negative limit counts as 0, as it does in AcceptContract, so the shown limit and the
    // enforced one agree.
    view.activeLimit = static_cast<std::uint32_t>(std::max(rules.maxActive, 0));
}

void AcceptTask(const CombatWorld& fight, const BoardView& view, std::uint32_t index)
{
    // A stale index, a full list or a task already held ends the call without a word; a message is
    // kept for the case the player can't read off the list of active tasks.
    if (index >= view.villageOffers.size()) return;
    if (Tasks(fight).size() >= fight.rules.files.goals.quests.maxActive) return;
    const BoardQuest& offer = view.villageOffers[index];
    if (HoldsTask(fight, offer)) return;
    if (TakenHere(fight, view, offer)) {
        Say(fight, "Ya cogiste este encargo aquí: vuelve dentro de unos días");
        return;
    }
    // The mark is set as soon as the offer is accepted, not when it is paid, which stops a player
    // from abandoning a task and taking it again at once.
    CountSessionGoal(fight.character, kTakenCounter, TakenKey(fight, view, offer));
    game::HeldContract held{offer, true};
    // Keeps the progress already on the counters at this moment, so that what was done before
    // accepting can be told apart from what comes after.
    held.quest.base = game::QuestProgress(offer, fight.character.hero.goals);
    held.quest.day = fight.world.clock.Day();
    // The title is read before the task is moved into the list; afterwards held no longer has
    // dependable text.
    Say(fight, "Encargo aceptado: " + game::QuestTitle(held.quest));
    Tasks(fight).push_back(std::move(held));
    Sound(fight, audio::kSoundUiClick, kAcceptVolume);
}

// Takes the gathered items from the last slot down, plain stacks only.
void TakeGathered(game::Inventory& inventory, std::uint16_t item, std::uint32_t amount)
{
    // The test runs before the decrement, so slot 0 is visited and the unsigned index doesn't wrap
    // inside the body. To take 10 from a last stack of 4 and an earlier one of 8, the loop clears
    // the first and leaves 2 in the second.
    for (std::uint32_t slot = game::kInventorySlots; slot-- > 0 && amount > 0;) {
        game::ItemStack& stack = inventory.slots[slot];
        // Stacks that aren't plain stay untouched even when they hold the right item. If the plain
        // ones run out first, the loop ends with part of the amount still open.
        if (stack.item != item || !stack.IsPlain()) continue;
        const std::uint32_t given = std::min<std::uint32_t>(stack.count, amount);
        amount -= given;
        stack.count = static_cast<std::uint16_t>(stack.count - given);
        if (stack.count == 0) stack.Clear();
    }
}

void DropCoinsAtFeet(const CombatWorld& fight, std::uint64_t copper)
{
    if (copper == 0 || fight.items == nullptr) return;
    for (const game::ItemStack& coins :
         game::MakeCoinStacks(copper, fight.rules.files.economy.prices, *fight.items)) {
        DropItemStack(fight.world.groundObjects.drops, fight.player.playerBody.position, coins);
        // This call gets no index, so it has to follow its drop directly, before the next coin
        // stack becomes the newest.
        ShareNewestDrop(fight.world.groundObjects.shared, fight.shared, fight.world.groundObjects.drops);
    }
}

// These words are keys under the "quest" goal counter; renaming one would start a new count beside
// the old one.
std::string_view KindWord(QuestKind kind)
{
    switch (kind) {
    case QuestKind::kHunt: return "hunt";
    case QuestKind::kExplore: return "explore";
    case QuestKind::kGather: break;
    }
    return "gather";
}

void CompleteTask(const CombatWorld& fight, std::uint32_t index)
{
    std::vector<game::HeldContract>& tasks = Tasks(fight);
    if (index >= tasks.size()) return;
    // A copy, because the entry is erased at the end and the payment in between shouldn't depend
    // on the list.
    const BoardQuest task = tasks[index].quest;
    // Progress is computed again at the click, as gathered items may have left the inventory since
    // the task was accepted.
    if (TaskProgress(fight, task) < task.count) return;
    game::Inventory& inventory = fight.character.hero.inventory;
    const game::PriceRules& prices = fight.rules.files.economy.prices;
    // The items go before the coins arrive, so slots emptied by the delivery are free to take the
    // payment.
    if (task.kind == QuestKind::kGather) TakeGathered(inventory, ItemsOf(fight).FindByName(task.target), task.count);
    // What GiveCoins returns is the copper that found no room, and it lands at the player's feet.
    // Without an item registry no coins are paid, while experience and the goal count still
    // follow.
    if (fight.items != nullptr) DropCoinsAtFeet(fight, game::GiveCoins(inventory, task.copper, prices, *fight.items));
    GrantPlayerXp(fight, task.xp);
    CountSessionGoal(fight.character, "quest", KindWord(task.kind));
    Say(fight, "Encargo cumplido: " + game::CoinText(task.copper, prices) + " y " + std::to_string(task.xp) + " EXP");
    Sound(fight, audio::kSoundCraftSuccess, kPaidVolume);
    tasks.erase(tasks.begin() + index);
}

void AbandonTask(const CombatWorld& fight, std::uint32_t index)
{
    std::vector<game::HeldContract>& tasks = Tasks(fight);
    if (index >= tasks.size()) return;
    // The message needs the title, so it comes before the erase.
    Say(fight, "Abandonas el encargo: " + game::QuestTitle(tasks[index].quest));
    tasks.erase(tasks.begin() + index);
    Sound(fight, audio::kSoundUiClick, kAbandonVolume);
}

bool FellRecently(const CombatWorld& fight, const std::string& species)
{
    const std::uint32_t day = fight.world.clock.Day();
    const float respawnDays = fight.rules.uniqueRules.respawnDays;
    return std::any_of(fight.rules.uniques.defeats.begin(), fight.rules.uniques.defeats.end(),
                       [&](const game::UniqueDefeat& defeat) {
                           return defeat.speciesId == species &&
                                  respawnDays > static_cast<float>(day - std::min(day, defeat.day));
                       });
}

void AcceptContract(const CombatWorld& fight, const BoardView& view, std::uint32_t index)
{
    if (index >= view.huntOffers.size()) return;
    std::vector<HuntContract>& contracts = Contracts(fight);
    if (contracts.size() >= static_cast<std::size_t>(std::max(fight.rules.bounties.maxActive, 0))) return;
    const std::vector<game::CreatureSpecies>& species = SpeciesOf(fight);
    const std::int32_t offered = view.huntOffers[index];
    // The stored position is checked against the present species list before it is used as an
    // index.
    if (offered < 0 || static_cast<std::size_t>(offered) >= species.size()) return;
    const game::CreatureSpecies& unique = species[static_cast<std::size_t>(offered)];
    if (HasContractFor(contracts, unique.id)) return;
    // The hunting board still lists a unique that fell recently; it is refused here, with a
    // message, when the player tries to accept it.
    if (FellRecently(fight, unique.id)) {
        Say(fight, NameOf(unique) + " cayó hace poco: su contrato vuelve cuando reaparezca");
        return;
    }
    // The level is fixed on acceptance, and from then on a kill can lower it but not raise it. The
    // last field is done.
    contracts.push_back({unique.id, unique.stats.level, fight.world.clock.Day(), false});
    Say(fight, "Cacería aceptada: " + NameOf(unique) + ". " + ConditionsOf(fight, unique));
    Sound(fight, audio::kSoundUiClick, kAcceptVolume);
}

ItemHandOver HandOverOf(const CombatWorld& fight)
{
    return ItemHandOver{fight.items,          fight.character,
                        fight.world.groundObjects, fight.shared,
                        fight.player.playerBody.position, fight.hud.pickupNotices};
}

void CollectContract(const CombatWorld& fight, std::uint32_t index)
{
    std::vector<HuntContract>& contracts = Contracts(fight);
    if (index >= contracts.size() || !contracts[index].done) return;
    // The level is copied and the contract erased before anything is handed out, so the rest of
    // the payment doesn't need the entry and a second claim can't find it.
    const std::int32_t level = contracts[index].level;
    contracts.erase(contracts.begin() + index);
    const game::BountyRules& rules = fight.rules.bounties;
    const game::BountyReward reward = game::ComputeBountyReward(level, rules);
    const ItemHandOver handOver = HandOverOf(fight);
    const auto give = [&handOver](std::uint16_t item, std::uint32_t count) {
        // Skips the parts a reward lacks, such as the ore when no tiers are set, or a coin kind
        // whose count is 0.
        if (item != game::kNoItem && count > 0) GiveItemOrDrop(handOver, item, count);
    };
    give(rules.goldItem, reward.gold);
    give(rules.silverItem, reward.silver);
    give(rules.copperItem, reward.copper);
    give(reward.oreItem, reward.oreCount);
    if (const game::XpRules* xp = fight.app.xpRules) {
        // The experience equals that of several kills at the contract's level, measured against
        // the player's own level: with xpKills at 5 and 120 per kill it comes to 600.
        const double kills = static_cast<double>(
            game::KillXp(level, kContractKillRank, fight.character.state.experienceCurve.level, *xp));
        const double earned = static_cast<double>(rules.xpKills) * kills;
        // A negative or NaN result becomes 0 first, since converting it straight to an unsigned
        // type is undefined.
        GrantPlayerXp(fight, earned > 0.0 ? static_cast<std::uint64_t>(earned) : 0);
    }
    Say(fight, "Cobras la cacería: " + game::FormatBountyReward(level, rules, ItemsOf(fight)));
    Sound(fight, audio::kSoundCraftSuccess, kPaidVolume);
}

void AbandonContract(const CombatWorld& fight, std::uint32_t index)
{
    std::vector<HuntContract>& contracts = Contracts(fight);
    if (index >= contracts.size()) return;
    const std::vector<game::CreatureSpecies>& species = SpeciesOf(fight);
    const std::int32_t known = game::FindCreatureSpecies(species, contracts[index].unique);
    // The name is a copy because it may come from the contract that is erased below.
    const std::string name =
        known >= 0 ? NameOf(species[static_cast<std::size_t>(known)]) : contracts[index].unique;
    Say(fight, "Abandonas la cacería de " + name);
    contracts.erase(contracts.begin() + index);
    Sound(fight, audio::kSoundUiClick, kAbandonVolume);
}

}  // namespace

void BuildBoardEntries(const BoardWorld& board)
{
    // Kind and cell are the inputs and stay as they are; the four lists are emptied first, or the
    // rows would pile up with each rebuild.
    BoardView& view = board.view;
    view.offers.clear();
    view.active.clear();
    view.villageOffers.clear();
    view.huntOffers.clear();
    const std::int32_t level = BoardLevel(board.fight, view.cell);
    // A kind other than the village one is treated as a hunting board, here and in HandleBoardTask
    // alike.
    if (view.kind == kVillageBoardKind)
        BuildVillageBoard(board.fight, view, level);
    else
        BuildHuntingBoard(board.fight, view, level);
}

void HandleBoardTask(const BoardWorld& board, const screens::BoardAction& action)
{
    const CombatWorld& fight = board.fight;
    const bool village = board.view.kind == kVillageBoardKind;
    switch (action.kind) {
    case screens::BoardActionKind::kAccept:
        // The index isn't checked here; each action tests it against the list it uses.
        village ? AcceptTask(fight, board.view, action.index) : AcceptContract(fight, board.view, action.index);
        break;
    case screens::BoardActionKind::kClaim:
        village ? CompleteTask(fight, action.index) : CollectContract(fight, action.index);
        break;
    case screens::BoardActionKind::kAbandon:
        village ? AbandonTask(fight, action.index) : AbandonContract(fight, action.index);
        break;
    case screens::BoardActionKind::kNone: break;
    }
}

std::string FormatTaskReward(const game::PriceRules& prices, const game::BoardQuest& offer)
{
    return game::CoinText(offer.copper, prices) + " · " + std::to_string(offer.xp) + " EXP";
}

// Contracts that are done but not yet collected count too, so the reward has to be claimed, or the
// contract abandoned, before the same unique can be accepted again.
bool HasContractFor(const std::vector<HuntContract>& contracts, std::string_view species)
{
    return std::any_of(contracts.begin(), contracts.end(),
                       [species](const HuntContract& contract) { return contract.unique == species; });
}

std::uint32_t MarkContractsFulfilled(std::vector<HuntContract>& contracts, std::string_view species)
{
    std::uint32_t marked = 0;
    for (HuntContract& contract : contracts) {
        // A contract already done is skipped, so a second kill before the claim adds nothing to
        // the count.
        if (contract.unique != species || contract.done) continue;
        contract.done = true;
        ++marked;
    }
    return marked;
}

bool CompleteHuntContracts(SessionCharacter& character, const std::string& species, std::int32_t level)
{
    for (HuntContract& contract : character.huntContracts) {
        // This pass must run before the marking, because it skips contracts that are done. A
        // contract at level 20 drops to 15 if the unique fell at 15, and stays at 20 if it fell at
        // 30.
        if (contract.unique == species && !contract.done) contract.level = std::min(contract.level, level);
    }
    return MarkContractsFulfilled(character.huntContracts, species) > 0;
}
