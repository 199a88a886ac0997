/*
 * Turns the thing under the crosshair into one action: UseLookTarget chooses by look kind first,
 * then by the use in the furniture definition, and hands over to one handler. Handlers that open
 * something write to the shared UsePanels, where the inventory opens beside a container, shop or
 * board. Chests, storage pieces and graves pass through the use locks: a joined client only sends
 * a request here, and the effect follows when the host's answer arrives, while a host or lone
 * player acts within the call. Refusals are told as hints and still take the press.
 */
#include "session/play/progression/session_goals.h"
#include "session/frame/use/use_target.h"

#include <string_view>

#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "net/lan_session.h"
#include "session/play/darkvelk/menhir_rest.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/use/session_use.h"
#include "session/play/loot/chest_filling.h"
#include "session/frame/use/door_use.h"
#include "session/play/use/look_target.h"
#include "session/frame/use/seats_and_beds.h"
#include "session/play/use/use_messages.h"
#include "session/play/use/use_stand_ins.h"
#include "session/play/use/use_world.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/play/crime/wanted_list.h"
#include "session/play/combat/combat_context.h"
#include "session/play/use/use_locks.h"
#include "session/play/network/altar_offerings.h"
#include "session/view/panels/fine_notice.h"
#include "rules/coins.h"
#include "rules/price_rules.h"
#include "session/state/rules/session_rule_state.h"

namespace {

// Passed for a chest where a storage piece passes the slot count of its definition.
constexpr std::uint8_t kChestKind = 27;
constexpr std::string_view kCounterPrefix = "merchant_counter_";

Vector3i OriginOf(const PlacedFurniture& piece) { return {piece.x, piece.y, piece.z}; }

// Falls back to a general word when there is no registry or the item is unknown, so the container
// panel still gets a title.
std::string PieceName(const UseWorld& world, const PlacedFurniture& piece)
{
    const game::ItemDefinition* item = world.items != nullptr ? world.items->Get(piece.item) : nullptr;
    return item != nullptr ? item->name : "Mueble";
}

// An unknown item gives an empty id, which ShopKindOfCounter turns into an empty shop kind.
std::string PieceItemId(const UseWorld& world, const PlacedFurniture& piece)
{
    const game::ItemDefinition* item = world.items != nullptr ? world.items->Get(piece.item) : nullptr;
    return item != nullptr ? item->id : std::string{};
}

bool IsJoinedClient(const UseWorld& world) { return world.lan.Role() == LanRole::kClient; }

// On the host, a container another player has open; its hint is told.
bool HeldByAnotherPlayer(UseWorld& world, const Vector3i& cell)
{
    // Only the host decides here. A joined client has its request settled by the host's answer,
    // and a lone player shares with nobody.
    if (world.lan.Role() != LanRole::kHost || !IsLockedByAnother(world.use.locks, cell, OwnSlotOrZero(world.lan)))
        return false;
    PushUseHint(world.messages, world.hand, "Lo está usando otro jugador");
    return true;
}

void UseGrave(UseWorld& world, const PlacedFurniture& piece, const game::FurniturePiece& definition)
{
    const Vector3i origin = OriginOf(piece);
    // A joined client recovers once the host grants the grave's lock.
    if (IsJoinedClient(world)) {
        // The empty title and the true flag set this request apart from the one in OpenContainer,
        // which sends a title and false. A granted grave is recovered directly and opens no panel.
        AskForUseLock(world.use.locks, world.lan, origin, definition.slots, {}, true, OwnSlotOrZero(world.lan));
        return;
    }
    if (HeldByAnotherPlayer(world, origin)) return;
    // Recovery is finished within this call, so no lock is granted first, unlike in OpenContainer,
    // where the panel stays open over later frames.
    RecoverGraveContents(world.graves, origin, definition.slots);
}

// A chest or storage piece opens in one player's panel at a time: a joined client asks the
// host first, the host refuses one another player has open and locks it for itself.
void OpenContainer(UseWorld& world, const Vector3i& cell, std::uint8_t slots, const std::string& title)
{
    if (IsJoinedClient(world)) {
        AskForUseLock(world.use.locks, world.lan, cell, slots, title, false, OwnSlotOrZero(world.lan));
        return;
    }
    if (HeldByAnotherPlayer(world, cell)) return;
    if (world.lan.Role() == LanRole::kHost) GrantUseLock(world.use.locks, cell, OwnSlotOrZero(world.lan));
    // Filling comes before the panel opens, so the first look already shows the loot. A joined
    // client has returned above and does not fill the chest here.
    FillChestOnFirstOpen(world.world, world.loot, world.dungeonMarks, world.rules, world.items, cell);
    OpenSharedContainer(world.use.panels, cell, slots, title);
}

// A Dark Velk world rests the hero there first; then the menhir is discovered or its menu opens.
void UseTravelMenhir(UseWorld& world, const PlacedFurniture& piece)
{
    RestAtMenhir(world.darkVelk, world.use, world.world.creatureWorld.get(), OriginOf(piece));
    // The rest above does not depend on the menhir view; only this step is left out when there is
    // none.
    if (world.menhirs) UseMenhir(*world.menhirs, OriginOf(piece));
}

void UseAltar(UseWorld& world, const PlacedFurniture& piece)
{
    const game::ItemStack& held = SelectedStackOf(world.character.hero.inventory);
    // A guest hands one item to the host, who answers with the altar message.
    if (IsJoinedClient(world)) {
        const char* hint = held.count == 0 ? nullptr
                                           : OfferAtAltar(world.shared, world.character.hero.inventory, world.items,
                                                          world.lan, OriginOf(piece));
        if (hint != nullptr) PushUseHint(world.messages, world.hand, hint);
        return;
    }
    if (held.count == 0) {
        PushUseHint(world.messages, world.hand, "El altar pide una ofrenda en la mano");
        return;
    }
    // The middle of the altar cell's top face: a piece at (10, 64, -3) gives (10.5, 65, -2.5).
    const Vector3 point{static_cast<float>(piece.x) + 0.5f, static_cast<float>(piece.y) + 1.0f,
                        static_cast<float>(piece.z) + 0.5f};
    const game::TriggerResult offering =
        world.uniques ? TryWakeUnique(*world.uniques, game::kUniqueTriggerAltar, held.item, point) : game::TriggerResult{};
    switch (offering.status) {
    // Only waking the unique takes an item here, one from the selected slot. The refusals below
    // leave the stack as it is.
    case game::kTriggerWoken: world.character.hero.inventory.TakeFromSelectedSlot(1); break;
    case game::kTriggerFellLately:
        PushUseHint(world.messages, world.hand,
                    "El altar no responde: " + UniqueShownName(*world.uniques, offering.speciesIndex) +
                        " cayó hace poco por aquí");
        break;
    case game::kTriggerNothing:
        PushUseHint(world.messages, world.hand,
                    "El altar no acepta esa ofrenda aquí (o ya hay un único cerca)");
        break;
    default: break;  // counted towards its unique, or answered already
    }
}

// A merchant in a settlement where the player is wanted asks for the fine (its notice
// opens when the purse covers it) and trades nothing; true when so.
bool RefuseTradeWhileWanted(UseWorld& world, const PlacedFurniture& piece)
{
    if (world.pauseMenuOpen) return false;
    const game::PriceRules& prices = world.rules.files.economy.prices;
    const std::uint64_t purse = game::CoinsHeld(world.character.hero.inventory, prices);
    const Vector3 counter{static_cast<float>(piece.x) + 0.5f, static_cast<float>(piece.y),
                          static_cast<float>(piece.z) + 0.5f};
    // Without a loaded world there is no settlement to look up, so the player counts as not wanted
    // and the trade goes on.
    const std::optional<WantedFine> fine =
        world.world.world != nullptr
            ? FindWantedFine(*world.world.world, world.world.info.wantedTowns, counter, purse, prices)
            : std::nullopt;
    if (!fine) return false;
    if (!fine->canPay || world.dialog == nullptr) {
        PushUseHint(world.messages, world.hand,
                    "En " + fine->settlementName + " te buscan: no te vendo nada. La multa es de " + fine->fineText +
                        " (no te llega: llevas " + fine->coinsText + ")");
        return true;
    }
    OpenFineNotice(*world.dialog, fine->notice);
    // The record is needed only for the log; the trade stays refused when none is found.
    if (const WantedTown* record = FindWantedRecord(world.world.info.wantedTowns, fine->notice.settlementKey))
        LogFineAsked(*record, purse);
    return true;
}

void UseCounter(UseWorld& world, const PlacedFurniture& piece)
{
    // A mark of 0 is a counter the player placed. It is turned away before the fine, the goal and
    // the panels are touched.
    if (piece.serviceMark == 0) {
        PushUseHint(world.messages, world.hand,
                    "Este mostrador lo has puesto tú: no es un mercader. Los mercaderes están en las "
                    "aldeas y ciudades");
        return;
    }
    UsePanels& panels = world.use.panels;
    // Checked before the goal is counted and the panels are changed, so a refused customer makes
    // no progress and keeps the shop closed.
    if (RefuseTradeWhileWanted(world, piece)) return;
    CountSessionGoal(world.character, "use", "merchant_counter");
    // Shop, board and container take turns beside the inventory, so opening one clears the flags
    // of the other two. UseBoard does the same.
    panels.shopOpen = true;
    panels.boardOpen = false;
    panels.containerOpen = false;
    panels.shopCounter = OriginOf(piece);
    panels.shopKind = ShopKindOfCounter(PieceItemId(world, piece));
    panels.shopListReset = true;
    panels.inventoryOpen = true;
}

void UseBoard(UseWorld& world, const PlacedFurniture& piece)
{
    CountSessionGoal(world.character, "use", "bounty_board");
    UsePanels& panels = world.use.panels;
    panels.boardOpen = true;
    panels.inventoryOpen = true;
    panels.shopOpen = false;
    panels.containerOpen = false;
    panels.boardCell = OriginOf(piece);
}

}  // namespace

// The prefix is cut by its length: "merchant_counter_tools" gives "tools", and the bare prefix
// gives an empty kind. The tavern bar has no such prefix and is matched by its whole id first.
std::string ShopKindOfCounter(const std::string& itemId)
{
    if (itemId == "tavern_bar") return "food";
    if (itemId.starts_with(kCounterPrefix)) return itemId.substr(kCounterPrefix.size());
    return {};
}

bool CloseInventoryPanels(UsePanels& panels)
{
    if (!panels.inventoryOpen) return false;
    panels.inventoryOpen = false;
    panels.containerOpen = false;
    panels.shopOpen = false;
    panels.boardOpen = false;
    // -1 means that no other player's stall is being browsed.
    panels.browsedStall = -1;
    return true;
}

// Works from plain values and needs no look target, so a host's answer to a guest and a vehicle's
// cargo open through it too.
void OpenSharedContainer(UsePanels& panels, const Vector3i& cell, std::uint8_t kind, const std::string& name)
{
    panels.containerOpen = true;
    panels.inventoryOpen = true;
    panels.containerCell = cell;
    // Kept because the cell alone is not enough to find the contents: GetContainerSlots is later
    // asked with both the cell and this kind.
    panels.containerKind = kind;
    panels.containerName = name;
}

bool UseLookTarget(UseWorld& world, const LookTarget& target)
{
    if (target.kind == LookKind::kNone) return false;
    // Handled before the definition is tested, so an open door needs only its piece to be set.
    if (target.kind == LookKind::kOpenDoor) {
        UseDoor(world, *target.piece);
        return true;
    }
    // A chest is known by the cell that was hit, not by a furniture piece, so neither the piece
    // nor the definition is read for it.
    if (target.kind == LookKind::kChest) {
        OpenContainer(world, target.hit.cell, kChestKind, "Cofre");
        return true;
    }
    // Everything below depends on the definition. Without one the press is left to the later links
    // of the chain.
    if (target.definition == nullptr) return false;
    const PlacedFurniture& piece = *target.piece;
    switch (target.definition->use) {
    case game::FurnitureUse::kDoor: UseDoor(world, piece); return true;
    case game::FurnitureUse::kStorage:
        OpenContainer(world, OriginOf(piece), target.definition->slots, PieceName(world, piece));
        return true;
    case game::FurnitureUse::kSeat: SitDown(world, target); return true;
    case game::FurnitureUse::kTravel: UseTravelMenhir(world, piece); return true;
    case game::FurnitureUse::kBed: UseBed(world, target); return true;
    case game::FurnitureUse::kTomb: UseGrave(world, piece, *target.definition); return true;
    case game::FurnitureUse::kAltar: UseAltar(world, piece); return true;
    case game::FurnitureUse::kMerchant: UseCounter(world, piece); return true;
    case game::FurnitureUse::kBounty: UseBoard(world, piece); return true;
    // Furniture with no use of its own gives the press back, so the held item's links can still
    // act on it.
    default: return false;
    }
}
