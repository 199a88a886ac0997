/*
 * Follows the key of a jailer from unit to ground to gate. AssignJailerKey promotes a horde unit
 * and lists it in keyCarriers; RunKeyCarriers turns the entry of a fallen unit into a ground drop
 * and a kMarkKeyDropped mark; RunLostKeyCheck clears the jailer room's done step once no key can
 * be found. The carriers, the marks and the check timer live in play.dungeons and are tied
 * together by the plan key. A carrier's entry goes in the same pass that drops its key, so the
 * lost-key check doesn't see a gap between the two.
 */
#include "session/play/dungeons/jailer_key.h"

#include <algorithm>
#include <string>

#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "models/assets/model_assets.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/world_objects/shared_ground_objects.h"

namespace {

constexpr std::uint8_t kJailerRank = 2;
constexpr float kJailerSize = 1.3f;

// Gives kNoItem without an item registry, so callers test for that value before they look for or
// drop a key.
std::uint16_t KeyItemOf(const DungeonPlay& play)
{
    return play.fight.items != nullptr ? play.fight.items->FindByName(kDungeonKeyItem) : game::kNoItem;
}

bool IsKey(const game::ItemStack& stack, std::uint16_t key) { return !stack.IsEmpty() && stack.item == key; }

void Say(DungeonPlay& play, std::string_view place, std::string_view tail)
{
    PushHudMessage(play.fight.messages, TranslateString(std::string(place) + std::string(tail)));
}

// Looks on the cursor, in the inventory, on the ground and among the carriers. Only carriers are
// matched by plan key; a key item doesn't tell its dungeon, so one from elsewhere counts too.
bool KeyIsAround(const DungeonPlay& play, std::uint64_t planKey, std::uint16_t key)
{
    // An unknown key item counts as present; otherwise the jailer room would be reopened again and
    // again for a key that can't be dropped.
    if (key == game::kNoItem) return true;
    if (play.cursorStack != nullptr && IsKey(*play.cursorStack, key)) return true;
    const game::Inventory& inventory = play.fight.character.hero.inventory;
    // Every slot is searched, even those past the current bag sizes: a key there can't be used,
    // but it isn't lost.
    if (std::any_of(inventory.slots.begin(), inventory.slots.end(),
                    [key](const game::ItemStack& stack) { return IsKey(stack, key); }))
        return true;
    const std::vector<GroundDrop>& drops = play.fight.world.groundObjects.drops.drops;
    if (std::any_of(drops.begin(), drops.end(), [key](const GroundDrop& drop) { return drop.itemId == key && drop.count > 0; }))
        return true;
    const std::vector<KeyCarrier>& carriers = play.dungeons.keyCarriers;
    return std::any_of(carriers.begin(), carriers.end(),
                       [planKey](const KeyCarrier& carrier) { return carrier.planKey == planKey; });
}

// One finished boss room is enough, even when the plan has several.
bool ArenaWon(const DungeonRuntime& runtime, const DungeonPlan& plan)
{
    for (std::size_t room = 0; room < plan.rooms.size(); ++room)
        if (plan.rooms[room].kind == kRoomBoss &&
            IsStructureStepDone(runtime, plan.siteKey, static_cast<std::uint16_t>(room)))
            return true;
    return false;
}

}  // namespace

bool HoldsUsableKey(const game::Inventory& inventory, std::uint16_t keyItem)
{
    // Searches the half-open range [first, end), cut at the inventory's end. With a backpackSize
    // of 5, the second call below covers kBackpackFirstSlot up to kBackpackFirstSlot + 4.
    const auto holds = [&](std::uint32_t first, std::uint32_t end) {
        for (std::uint32_t slot = first; slot < end && slot < game::kInventorySlots; ++slot)
            if (IsKey(inventory.slots[slot], keyItem) && inventory.slots[slot].count > 0) return true;
        return false;
    };
    const std::uint32_t backpack = std::min(inventory.backpackSize, game::kBackpackMaxSlots);
    const std::uint32_t pouch = std::min(inventory.pouchSize, game::kPouchMaxSlots);
    return holds(0, game::kBackpackFirstSlot) || holds(game::kBackpackFirstSlot, game::kBackpackFirstSlot + backpack) ||
           holds(game::kPouchFirstSlot, game::kPouchFirstSlot + pouch);
}

// Needs a creature world once neither early return applies, whereas RunKeyCarriers simply returns
// without one.
void AssignJailerKey(DungeonPlay& play, const DungeonEncounter& encounter)
{
    const std::vector<DungeonMark>& marks = play.dungeons.dungeonMarks;
    const bool gateOpen = HasDungeonMark(marks, encounter.planKey, kMarkGateOpened);
    const std::uint16_t key = KeyItemOf(play);
    // A held key counts only after a jailer of this plan has dropped one, since a key from another
    // dungeon looks the same.
    const bool keyHeld = !gateOpen && HasDungeonMark(marks, encounter.planKey, kMarkKeyDropped) &&
                         key != game::kNoItem && HoldsUsableKey(play.fight.character.hero.inventory, key);
    if (gateOpen) {
        Say(play, encounter.placeName, ": la arena ya está abierta; el carcelero no lleva llave");
        return;
    }
    if (keyHeld) {
        Say(play, encounter.placeName, ": ya llevas la llave de la arena; el carcelero no lleva otra");
        return;
    }
    creatures::CreatureWorld& creatures = *play.fight.world.creatureWorld;
    const std::int32_t jailer = creatures.hordes.PromoteGroupUnit(encounter.group, Species(*play.fight.app.models),
                                                                  play.fight.app.combatRules, kJailerRank, kJailerSize);
    // 0 means that no unit was promoted; without a carrier no key is dropped and no message shown.
    if (jailer == 0) return;
    KeyCarrier carrier{jailer, {}, encounter.group, encounter.planKey};
    // Records a first position, so the key has a place to fall even if the unit is gone by the
    // next RunKeyCarriers.
    creatures.hordes.UnitCenter(jailer, carrier.centre);
    play.dungeons.keyCarriers.push_back(carrier);
    Say(play, encounter.placeName, ": el carcelero lleva la llave de la arena");
}

void RunKeyCarriers(DungeonPlay& play)
{
    creatures::CreatureWorld* creatures = play.fight.world.creatureWorld.get();
    if (creatures == nullptr) return;
    const std::uint16_t key = KeyItemOf(play);
    std::vector<KeyCarrier>& carriers = play.dungeons.keyCarriers;
    for (std::size_t i = 0; i < carriers.size();) {
        KeyCarrier& carrier = carriers[i];
        const game::CombatStats* stats = creatures->hordes.UnitStats(carrier.unit);
        // A unit without stats is treated like a dead one: its key drops at the last centre stored
        // while it lived.
        if (stats != nullptr && stats->health > 0.0f) {
            creatures->hordes.UnitCenter(carrier.unit, carrier.centre);
            ++i;
            continue;
        }
        if (key != game::kNoItem) {
            SessionGroundObjects& objects = play.fight.world.groundObjects;
            DropItemWithLifetime(objects.drops, carrier.centre, key, 1, kDroppedKeySeconds);
            ShareNewestDrop(objects.shared, play.fight.shared, objects.drops);
            PushHudMessage(play.fight.messages, TranslateString("El carcelero suelta la Llave de calavera"));
            AddDungeonMark(play.dungeons.dungeonMarks, carrier.planKey, kMarkKeyDropped);
        }
        // Erased last because carrier refers into this vector. The next entry moves into slot i,
        // so i isn't advanced here. Without a key item the entry goes with no drop and no mark.
        carriers.erase(carriers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RunLostKeyCheck(DungeonPlay& play)
{
    SessionDungeons& dungeons = play.dungeons;
    dungeons.keyCheckTimer -= play.frameSeconds;
    DungeonRuntime& runtime = play.fight.world.dungeons;
    const DungeonPlan* plan = runtime.currentPlan.get();
    // The timer runs down outside a dungeon as well, so the first frame inside a plan with a
    // jailer room may check at once. It is reset only when a check really runs.
    if (dungeons.keyCheckTimer > 0.0f || plan == nullptr || plan->keyRoom < 0) return;
    dungeons.keyCheckTimer = kKeyCheckSeconds;
    const std::uint64_t planKey = plan->siteKey;
    const std::uint16_t keyRoom = static_cast<std::uint16_t>(plan->keyRoom);
    // ClearStructureStep changes the runtime and so stands last: it is reached only when the arena
    // isn't won, no key is around, the gate is closed and the jailer room is done. The message
    // follows only when it succeeds.
    if (ArenaWon(runtime, *plan) || KeyIsAround(play, planKey, KeyItemOf(play)) ||
        HasDungeonMark(dungeons.dungeonMarks, planKey, kMarkGateOpened) ||
        !IsStructureStepDone(runtime, planKey, keyRoom) || !ClearStructureStep(runtime, planKey, keyRoom))
        return;
    PushHudMessage(play.fight.messages, TranslateString("Sin la llave de calavera, el carcelero ha vuelto a su sala con otra"));
    LogPrintf("Mazmorra %llx: la llave se perdió; vuelve el carcelero", static_cast<unsigned long long>(planKey));
}

// Removes the entries without dropping keys or setting marks; keys already on the ground stay
// there.
void DropKeyCarriersOf(SessionDungeons& dungeons, std::uint64_t planKey)
{
    std::erase_if(dungeons.keyCarriers, [planKey](const KeyCarrier& carrier) { return carrier.planKey == planKey; });
}
