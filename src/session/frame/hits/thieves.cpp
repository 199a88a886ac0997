/*
 * Lets creatures steal food from the local player and gives it back when they fall. StealFood
 * moves one unit out of the inventory and, for an attacker with an id, records it under a thief in
 * the session's hit state. StepThieves then follows those thieves every fixed step, refreshing
 * their positions. A fallen thief's goods land at its last known place, while one missing for too
 * long is forgotten together with what it took.
 */
#include "session/frame/hits/thieves.h"

#include <algorithm>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/random.h"
#include "core/translation.h"
#include "session/frame/game_session.h"
#include "session/frame/hits/attack_effects.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/frame/world_objects/session_ground_objects.h"
#include "session/state/world_objects/shared_ground_objects.h"

namespace {

// Every duration inside the fixed step uses its length.
float StepSeconds(const GameSession& session) { return static_cast<float>(session.timing.stepLength); }

// Counted in step time without a break: a thief missing for 599 s that turns up again starts from
// 0.
constexpr float kLongGoneSeconds = 600.0f;

const game::ItemDefinition* DefinitionOf(const GameSession& session, std::uint16_t item)
{
    return session.items != nullptr ? session.items->Get(item) : nullptr;
}

bool IsFood(const GameSession& session, const game::ItemStack& stack)
{
    if (stack.IsEmpty())
        return false;
    const game::ItemDefinition* definition = DefinitionOf(session, stack.item);
    return definition != nullptr && definition->isFood;
}

// The pointer aims into the thieves list, so it must not be kept across an insertion or removal
// there.
Thief* FindThief(SessionHits& hits, std::int32_t id)
{
    for (Thief& thief : hits.thieves) {
        if (thief.id == id)
            return &thief;
    }
    return nullptr;
}

// The stolen stack the unit joins: an equal one below its maximum, else a new one; null
// when the thief carries as many stacks as it can.
game::ItemStack* StackForUnit(Thief& thief, const game::ItemStack& taken, std::uint16_t maxStack)
{
    for (game::ItemStack& stack : thief.stolen) {
        if (stack.SameItemAs(taken) && stack.count < maxStack)
            return &stack;
    }
    if (thief.stolen.size() >= kMostStolenStacks)
        return nullptr;
    // The copy keeps the item's other data but starts at count 0; the caller adds the stolen unit.
    // With a maximum of 10, a matching stack of 10 is passed over and the next unit opens a new
    // stack.
    game::ItemStack fresh = taken;
    fresh.count = 0;
    thief.stolen.push_back(fresh);
    return &thief.stolen.back();
}

// Drops everything the thief stole where it lies and lists what the player knows of it.
void DropStolenGoods(GameSession& session, const Thief& thief)
{
    SessionGroundObjects& objects = session.world.groundObjects;
    const SharedObjectLink link = SharedLinkOf(session.lanSession, session.server);
    std::string list;
    for (const game::ItemStack& stack : thief.stolen) {
        if (stack.IsEmpty())
            continue;
        DropItemStack(objects.drops, thief.position, stack);
        // Shares whichever drop is newest, so it has to follow each DropItemStack directly; after
        // the loop it would reach just the last one.
        ShareNewestDrop(objects.shared, link, objects.drops);
        const game::ItemDefinition* definition = DefinitionOf(session, stack.item);
        // An item without a definition is still dropped, but has no name to list.
        if (definition == nullptr)
            continue;
        if (!list.empty())
            list += ", ";
        // Builds the list as count and name: stacks of 2 and 1 read like "2 pan, 1 queso".
        list += std::to_string(stack.count) + " " + definition->name;
    }
    // With nothing to name, the player gets no message and the log no line.
    if (list.empty())
        return;
    PushHudMessage(session.panels.hudMessages, TranslateString(kThiefDropsText + list));
    LogPrintf("Fauna: el ladrón %u suelta lo robado (%s)", static_cast<unsigned>(thief.id), list.c_str());
}

}  // namespace

bool StealFood(GameSession& session, std::string_view attackerName, const Vector3& source, std::int32_t attackerId,
               std::string& itemName)
{
    game::Inventory& inventory = session.character.hero.inventory;
    std::vector<std::uint32_t> candidates;
    // A slot is one candidate whatever its count, so a stack of 20 is as likely to be hit as a
    // single piece.
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
        if (IsFood(session, inventory.slots[slot]))
            candidates.push_back(slot);
    }
    if (candidates.empty())
        return false;
    const auto count = static_cast<std::uint32_t>(candidates.size());
    const float draw = DrawSessionRandom(session.farming.sessionRandom);
    // Scales the draw to an index: with 3 candidates, 0.5 gives 1.5 and so index 1. The remainder
    // keeps a draw of exactly 1.0 inside the list by turning 3 into 0.
    game::ItemStack& slot = inventory.slots[candidates[static_cast<std::uint32_t>(draw * static_cast<float>(count)) % count]];
    const game::ItemDefinition* definition = DefinitionOf(session, slot.item);
    // Written before the refusals below, so the name tells of a theft only when the method returns
    // true.
    itemName = definition != nullptr ? definition->name : kStolenFoodName;

    SessionHits& hits = session.hits;
    Thief* thief = nullptr;
    // An attacker with id 0 cannot be followed: the food is still taken, but no thief is recorded
    // and nothing can be recovered.
    if (attackerId != 0) {
        thief = FindThief(hits, attackerId);
        if (thief == nullptr) {
            // A thief that cannot be kept takes nothing, so that nothing is lost for good.
            if (hits.thieves.size() >= kMostThieves)
                return false;
            // The hit's source serves as the thief's position until StepThieves finds the creature
            // itself.
            hits.thieves.push_back(Thief{attackerId, source, {}, 0.0f});
            thief = &hits.thieves.back();
        }
        // Copied while the slot is still whole, because taking the last unit clears it further
        // down.
        game::ItemStack taken = slot;
        taken.count = 1;
        const std::uint16_t maxStack = definition != nullptr ? definition->maxStack : game::kDefaultMaxStack;
        game::ItemStack* stolen = StackForUnit(*thief, taken, maxStack);
        // Refuses before the slot is touched, so a fully loaded thief costs the player nothing.
        if (stolen == nullptr)
            return false;
        ++stolen->count;
    }
    // All refusals lie above, so the unit leaves the slot only once its place with the thief is
    // settled.
    if (--slot.count == 0)
        slot.Clear();

    std::string text = attackerName.empty() ? std::string(kThiefUnknownName) : std::string(attackerName);
    text += kStealsText + itemName;
    // The hint about recovering the food is added only when a thief was recorded to recover it
    // from.
    if (thief != nullptr)
        text += kKillToRecoverText;
    PushHudMessage(session.panels.hudMessages, TranslateString(text));
    return true;
}

void StepThieves(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    std::vector<Thief>& thieves = session.hits.thieves;
    if (creatureWorld == nullptr || thieves.empty())
        return;
    // The index moves on only when the entry stays; after an erase the next thief has slid into
    // the same place.
    for (std::size_t index = 0; index < thieves.size();) {
        Thief& thief = thieves[index];
        bool fell = false;
        bool gone = false;
        // Three cases in order: a creature with combat stats is followed and falls at health 0 or
        // less, one known only by its corpse has fallen there, and one found neither way adds to
        // its missing time.
        if (const game::CombatStats* stats = creatureWorld->GetCombatStats(thief.id)) {
            creatureWorld->GetEntityCentre(thief.id, thief.position);
            thief.missingSeconds = 0.0f;
            fell = stats->health <= 0.0f;
        } else if (Vector3 body; creatureWorld->FindCorpse(thief.id, body)) {
            thief.position = body;
            fell = true;
        } else {
            thief.missingSeconds += StepSeconds(session);
            gone = thief.missingSeconds > kLongGoneSeconds;
        }
        // Must come before the erase, which ends the life of the entry behind this reference. As
        // the entry goes in the same step, a corpse still lying there later cannot drop the goods
        // twice.
        if (fell)
            DropStolenGoods(session, thief);
        // A thief that is gone without having fallen is removed here with no drop at all.
        if (fell || gone)
            thieves.erase(thieves.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
}
