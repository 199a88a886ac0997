/*
 * Moves one item through a round trip in which `pendingOffering` holds the whole guest state:
 * non-empty means an answer is due, so a second offering is turned away. OfferAtAltar fills it and
 * sends the record, JudgeAltarOffering builds the host's reply from a copy of that record, and
 * TakeAltarAnswer empties it again. WaitForAltarAnswer has to run each frame, as it is what
 * returns the item when no answer comes.
 */
#include "session/play/network/altar_offerings.h"

#include "content/furniture_catalog.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "session/play/uniques/unique_spawning.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/held_stack.h"
#include "world/world.h"

namespace {

bool IsAltarAt(const AltarJudge& judge, const Vector3i& cell)
{
    if (judge.world == nullptr || judge.furniture == nullptr) return false;
    const PlacedFurniture* piece = FindPieceAt(judge.world->marks.pieceStore, cell.x, cell.y, cell.z);
    if (piece == nullptr) return false;
    const game::FurniturePiece* definition = game::FindPieceByItem(*judge.furniture, piece->item);
    return definition != nullptr && definition->use == game::FurnitureUse::kAltar;
}

Vector3 OfferingPoint(const Vector3i& altar)
{
    // The centre of the block's top face: an altar at (10, 64, -3) gives (10.5, 65, -2.5). Both
    // the reach test and the waking of the unique use this point.
    return {static_cast<float>(altar.x) + 0.5f, static_cast<float>(altar.y) + 1.0f, static_cast<float>(altar.z) + 0.5f};
}

std::uint8_t AnswerOf(std::uint8_t status)
{
    if (status == game::kTriggerWoken) return kAltarAccepted;
    if (status == game::kTriggerFellLately) return kAltarFellLately;
    return kAltarRefused;
}

// Back into the inventory; the rest at the player's feet, shared.
void GiveOfferingBack(AltarGuest& guest)
{
    // The stack has to be handed over before Clear, which would otherwise lose the item.
    GiveTakenStack(guest.objects, guest.link, guest.player, guest.shared.pendingOffering);
    guest.shared.pendingOffering.Clear();
    guest.shared.offeringWait = 0.0f;
}

}  // namespace

AltarRecord JudgeAltarOffering(const AltarJudge& judge, const AltarRecord& offering, const Vector3& senderPosition)
{
    // The copy keeps the item and the altar, and the item is what the guest matches the answer by.
    // Starting as refused lets a failed check simply return.
    AltarRecord answer = offering;
    answer.kind = kAltarAnswer;
    answer.result = kAltarRefused;
    answer.unique = 0;
    const Vector3 point = OfferingPoint(offering.altar);
    // The guest offers only at an altar it stands by: nobody wakes uniques across the world.
    const bool near = (point - senderPosition).Length() <= kOfferingReach;
    const bool known = judge.items != nullptr && judge.items->Get(offering.item) != nullptr;
    // The checks come before TryWakeUnique because that call can wake a monster; a refused
    // offering must not get that far.
    if (!near || !known || judge.uniques == nullptr || !IsAltarAt(judge, offering.altar)) return answer;
    const game::TriggerResult woke = TryWakeUnique(*judge.uniques, game::kUniqueTriggerAltar, offering.item, point);
    answer.result = AnswerOf(woke.status);
    // Index 0 is a valid species, so only a negative index means there is none to report.
    if (answer.result != kAltarRefused && woke.speciesIndex >= 0)
        answer.unique = static_cast<std::uint16_t>(woke.speciesIndex);
    return answer;
}

const char* OfferAtAltar(SharedWorldState& shared, game::Inventory& inventory, const game::ItemRegistry* items,
                         LanSession& lan, const Vector3i& altar)
{
    const game::ItemStack& held = SelectedStackOf(inventory);
    if (!shared.pendingOffering.IsEmpty()) return "El altar aún no ha contestado a tu ofrenda";
    const game::ItemDefinition* definition = items != nullptr ? items->Get(held.item) : nullptr;
    // An item without a definition here is still sent; the host judges whether it knows it.
    if (definition != nullptr && definition->bound) return "El altar no acepta esa ofrenda aquí (o ya hay un único cerca)";
    // Copied before the slot is reduced, since `held` refers to the selected stack itself. From a
    // stack of 5, one waits here and 4 stay in the hand.
    shared.pendingOffering = held;
    shared.pendingOffering.count = 1;
    shared.offeringWait = 0.0f;
    inventory.TakeFromSelectedSlot(1);
    AltarRecord offering;
    offering.kind = kAltarOffer;
    offering.item = shared.pendingOffering.item;
    offering.altar = altar;
    LanSendAltarOffering(lan, offering);
    return nullptr;
}

void TakeAltarAnswer(AltarGuest& guest, const AltarRecord& answer)
{
    // An answer that comes after the item was returned finds nothing pending, so it can't give the
    // item back a second time.
    const bool matches = !guest.shared.pendingOffering.IsEmpty() && guest.shared.pendingOffering.item == answer.item;
    if (matches && answer.result != kAltarAccepted) GiveOfferingBack(guest);
    if (matches) guest.shared.pendingOffering.Clear();
    if (answer.result == kAltarAccepted) {
        LogPrintf("Altar: el anfitrión acepta la ofrenda");
        return;
    }
    const std::string name =
        guest.uniques != nullptr ? UniqueShownName(*guest.uniques, static_cast<std::int32_t>(answer.unique)) : "";
    if (answer.result == kAltarFellLately && !name.empty()) {
        PushHudMessage(guest.messages, "El altar no responde: " + name + " cayó hace poco por aquí");
        return;
    }
    PushHudMessage(guest.messages, "El altar no acepta esa ofrenda aquí (o ya hay un único cerca)");
}

void WaitForAltarAnswer(AltarGuest& guest, float seconds)
{
    if (guest.shared.pendingOffering.IsEmpty()) return;
    guest.shared.offeringWait += seconds;
    const bool connectedGuest = guest.link.role == LanRole::kClient && guest.link.connected;
    // A lost connection returns the item on the next call without waiting out the time. At exactly
    // 20 s it still waits; the limit must be passed.
    if (!connectedGuest || guest.shared.offeringWait > kOfferingWaitSeconds) GiveOfferingBack(guest);
}
