#include "session/play/progression/session_goals.h"
#include "session/frame/use/use_target.h"

#include <string_view>

#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/play/loot/chest_filling.h"
#include "session/frame/use/door_use.h"
#include "session/play/use/look_target.h"
#include "session/frame/use/seats_and_beds.h"
#include "session/play/use/use_messages.h"
#include "session/frame/use/use_seams.h"

namespace {

constexpr std::uint8_t kChestKind = 27;
constexpr std::string_view kCounterPrefix = "merchant_counter_";

Vector3i OriginOf(const PlacedFurniture& piece) { return {piece.x, piece.y, piece.z}; }

std::string PieceName(const GameSession& session, const PlacedFurniture& piece)
{
    const game::ItemDefinition* item = session.items != nullptr ? session.items->Get(piece.item) : nullptr;
    return item != nullptr ? item->name : "Mueble";
}

std::string PieceItemId(const GameSession& session, const PlacedFurniture& piece)
{
    const game::ItemDefinition* item = session.items != nullptr ? session.items->Get(piece.item) : nullptr;
    return item != nullptr ? item->id : std::string{};
}

bool IsJoinedClient(const GameSession& session) { return session.lanSession.Role() == kLanRoleClient; }

void UseGrave(GameSession& session, const PlacedFurniture& piece, const game::FurniturePiece& definition)
{
    // A joined client asks the host for the grave's use lock first; that request
    // belongs to the shared-container locks, not built yet.
    if (IsJoinedClient(session)) return;
    RecoverGrave(session, OriginOf(piece), definition.slots);
}

void UseAltar(GameSession& session, const PlacedFurniture& piece)
{
    const game::ItemStack& held = SelectedStack(session);
    if (IsJoinedClient(session)) return;  // the offering goes to the host with the altar message
    if (held.count == 0) {
        PushUseHint(session.panels.hudMessages, session.hand, "El altar pide una ofrenda en la mano");
        return;
    }
    const Vector3 point{static_cast<float>(piece.x) + 0.5f, static_cast<float>(piece.y) + 1.0f,
                        static_cast<float>(piece.z) + 0.5f};
    std::string uniqueName;
    switch (TryWakeUniqueAtAltar(session, held.item, point, uniqueName)) {
    case kAltarAccepted: session.character.hero.inventory.TakeFromSelectedSlot(1); break;
    case kAltarFellLately:
        PushUseHint(session.panels.hudMessages, session.hand,
                    "El altar no responde: " + uniqueName + " cayó hace poco por aquí");
        break;
    default:
        PushUseHint(session.panels.hudMessages, session.hand,
                    "El altar no acepta esa ofrenda aquí (o ya hay un único cerca)");
        break;
    }
}

void UseCounter(GameSession& session, const PlacedFurniture& piece)
{
    if (piece.serviceMark == 0) {
        PushUseHint(session.panels.hudMessages, session.hand,
                    "Este mostrador lo has puesto tú: no es un mercader. Los mercaderes están en las "
                    "aldeas y ciudades");
        return;
    }
    UsePanels& panels = session.use.panels;
    const bool dialogOpen = session.panels.pauseMenuOpen;
    if (!dialogOpen) {
        if (const std::optional<WantedFine> fine = FindWantedFine(session, piece.x, piece.z)) {
            if (!fine->canPay) {
                PushUseHint(session.panels.hudMessages, session.hand,
                            "En " + fine->settlementName + " te buscan: no te vendo nada. La multa es de " +
                                fine->fineText + " (no te llega: llevas " + fine->coinsText + ")");
            } else {
                OpenFineNotice(session, *fine);
            }
            return;
        }
    }
    CountSessionGoal(session.character, "use", "merchant_counter");
    panels.shopOpen = true;
    panels.boardOpen = false;
    panels.containerOpen = false;
    panels.shopCounter = OriginOf(piece);
    panels.shopKind = ShopKindOfCounter(PieceItemId(session, piece));
    panels.shopListReset = true;
    panels.inventoryOpen = true;
}

void UseBoard(GameSession& session, const PlacedFurniture& piece)
{
    CountSessionGoal(session.character, "use", "bounty_board");
    UsePanels& panels = session.use.panels;
    panels.boardOpen = true;
    panels.inventoryOpen = true;
    panels.shopOpen = false;
    panels.containerOpen = false;
    panels.boardCell = OriginOf(piece);
}

}  // namespace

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
    panels.browsedStall = -1;
    return true;
}

void OpenSharedContainer(UsePanels& panels, const Vector3i& cell, std::uint8_t kind, const std::string& name)
{
    panels.containerOpen = true;
    panels.inventoryOpen = true;
    panels.containerCell = cell;
    panels.containerKind = kind;
    panels.containerName = name;
}

bool UseLookTarget(GameSession& session, const LookTarget& target)
{
    if (target.kind == LookKind::kNone) return false;
    if (target.kind == LookKind::kOpenDoor) {
        UseDoor(session, *target.piece);
        return true;
    }
    if (target.kind == LookKind::kChest) {
        FillChestOnFirstOpen(session.world, session.loot, session.rules, session.items, target.hit.cell);
        OpenSharedContainer(session.use.panels, target.hit.cell, kChestKind, "Cofre");
        return true;
    }
    if (target.definition == nullptr) return false;
    const PlacedFurniture& piece = *target.piece;
    switch (target.definition->use) {
    case game::FurnitureUse::kDoor: UseDoor(session, piece); return true;
    case game::FurnitureUse::kStorage:
        OpenSharedContainer(session.use.panels, OriginOf(piece), target.definition->slots, PieceName(session, piece));
        return true;
    case game::FurnitureUse::kSeat: SitDown(session, target); return true;
    case game::FurnitureUse::kTravel: UseTravelMenhir(session, piece); return true;
    case game::FurnitureUse::kBed: UseBed(session, target); return true;
    case game::FurnitureUse::kTomb: UseGrave(session, piece, *target.definition); return true;
    case game::FurnitureUse::kAltar: UseAltar(session, piece); return true;
    case game::FurnitureUse::kMerchant: UseCounter(session, piece); return true;
    case game::FurnitureUse::kBounty: UseBoard(session, piece); return true;
    default: return false;
    }
}
