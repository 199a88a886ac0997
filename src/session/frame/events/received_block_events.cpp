/*
 * Applies the block events received over the local network to the world, in the order they
 * arrived. The drain walks the queue, and the event's fields choose one handler: blast, crop,
 * door, block or furniture piece. Each handler answers whether the world took the event, and on
 * the host that answer decides whether a guest's edit is relayed or refused. A guest's quiet
 * writes collect sections in a list that is re-meshed once at the end.
 */
#include "session/frame/events/received_block_events.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "session/play/events/forge_pairing.h"
#include "session/play/events/simulated_changes.h"
#include "content/combat_juice.h"
#include "net/lan_session.h"
#include "net/messages/edit_messages.h"
#include "session/play/hand/block_breaking.h"
#include "session/play/hand/block_placing.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/step/camera_shake.h"
#include "session/state/upkeep/upkeep_state.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/view/fx/liquid_contact.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

// Blast radii travel as whole tenths of a block: a value of 35 is a radius of 3.5.
constexpr float kBlastTenths = 10.0f;
// Distance at which an explosion's shake reaches zero: at 16 blocks it has half its strength, at
// 32 or more none.
constexpr float kShakeFadeBlocks = 32.0f;
constexpr float kFacingReachSquared = 144.0f;  // 12 blocks

// What one drain works with.
struct Drain {
    // Refers to the drain call's own parameter, so this struct lives no longer than that call.
    BlockEventsWorld& records;
    World& world;
    // Both flags stay false when the session is neither host nor client.
    bool host = false;
    bool guest = false;
    // Read once per drain, so the crops changed by one batch share the same time.
    std::int64_t calendarSeconds = 0;
};

Vector3 CentreOf(const BlockEvent& event)
{
    return {static_cast<float>(event.x) + 0.5f, static_cast<float>(event.y) + 0.5f,
            static_cast<float>(event.z) + 0.5f};
}

Vector3i CellOf(const BlockEvent& event) { return {event.x, event.y, event.z}; }

void ApplyBlast(Drain& drain, const BlockEvent& event)
{
    const Vector3 centre = CentreOf(event);
    drain.world.BlastSphere(centre, static_cast<float>(event.blast) / kBlastTenths, BurstEmitter{});
    const Vector3 towardsPlayer = drain.records.player.playerBody.position - centre;
    const game::CombatJuice& juice = drain.records.juice;
    const float strength = juice.shakeExplosion * std::max(0.0f, 1.0f - towardsPlayer.Length() / kShakeFadeBlocks);
    StartCameraShake(drain.records.player.shake, juice, strength, towardsPlayer);
    // Guests do not wake uniques themselves; the host does, and just when the unique records are
    // present.
    if (drain.host && drain.records.uniques) TryWakeUnique(*drain.records.uniques, game::kUniqueTriggerExplode, 0, centre);
}

// Sets an existing crop to the phase the event names. It refuses when no crop is recorded at the
// cell or when the recorded crop is not the one in the event, so a late event cannot age a
// different plant.
bool ApplyCropGrowth(Drain& drain, const BlockEvent& event)
{
    const game::CropBook* farming = drain.records.crops;
    auto found = drain.world.marks.cropRecords.find(MakeBlockPosKey(event.x, event.y, event.z));
    if (farming == nullptr || found == drain.world.marks.cropRecords.end()) return false;
    CropRecord& record = found->second;
    // The crop index is the low 16 bits of the record's value: 0x00020005 gives index 5.
    const std::uint32_t index = record.crop & 0xFFFFu;
    if (index >= farming->crops.size() || index != event.crop) return false;
    const game::CropDefinition& crop = farming->crops[index];
    // With no phases the last one is 0, as subtracting 1 would wrap to 255 in this type. With 4
    // phases a received phase of 9 is lowered to 3.
    const std::uint8_t lastPhase = crop.phases > 0 ? static_cast<std::uint8_t>(crop.phases - 1) : 0;
    // Growth is stored in minutes, so the phase is converted, and the time below is set with it to
    // date the new amount.
    record.growth = game::CropMinutesToPhase(crop, std::min(event.phase, lastPhase));
    record.lastUpdate = drain.calendarSeconds;
    return true;
}

bool ApplyCropPlanting(Drain& drain, const BlockEvent& event)
{
    const game::CropBook* farming = drain.records.crops;
    // The index comes from the network, so it is checked against the book before planting.
    if (farming == nullptr || event.crop >= farming->crops.size()) return false;
    return drain.world.PlantCrop(CellOf(event), event.crop, drain.calendarSeconds);
}

bool ApplyDoor(Drain& drain, const BlockEvent& event, int senderSlot)
{
    if (!drain.world.SetPieceState(CellOf(event), event.doorOpen)) return false;
    // Limits the logging alone: the door has already changed and the event counts as applied even
    // when no line is written.
    if (LanGuestMayLog(drain.records.lan, senderSlot))
        LogPrintf("Puerta de otro: %s en (%d, %d, %d)", event.doorOpen != 0 ? "abierta" : "cerrada", event.x,
                  event.y, event.z);
    return true;
}

// Only a known piece whose whole footprint fits is placed.
bool ApplyPiece(Drain& drain, const BlockEvent& event)
{
    const game::FurnitureCatalog* catalog = drain.records.furniture;
    const game::FurnitureItem* item = catalog != nullptr ? catalog->FindByItem(event.pieceItem) : nullptr;
    // The item holds an index into the catalog's pieces, which is checked before it is used.
    if (item == nullptr || item->piece >= catalog->pieces.size()) return false;
    const game::FurniturePiece& definition = catalog->pieces[item->piece];
    PlacedFurniture piece;
    piece.x = event.x;
    piece.y = event.y;
    piece.z = event.z;
    piece.item = event.pieceItem;
    // For a piece the event's phase field carries the facing.
    piece.facing = event.phase;
    piece.width = definition.width;
    piece.depth = definition.depth;
    piece.height = definition.height;
    return drain.world.SetPieceBlocks(piece, definition.light);
}

bool CoveredByPiece(const World& world, const BlockEvent& event)
{
    // The quiet writers below use this to leave cells owned by furniture alone; their refusal
    // sends the event on to the ordinary write.
    return FindPieceAt(world.marks.pieceStore, event.x, event.y, event.z) != nullptr;
}

// A guest's own simulations make these changes: written quietly, re-meshed after the drain.
bool WriteSimulatedChange(Drain& drain, const BlockEvent& event, BlockId old)
{
    if (!IsSimulatedBlockChange(old, event.block) || CoveredByPiece(drain.world, event)) return false;
    drain.world.SetBlockQuiet(event.x, event.y, event.z, event.block, &drain.records.upkeep.remeshList,
                              BlockEditCause::kReceived);
    // The falling-block and fire simulations are told after the write, so they find the new block
    // already in the world.
    OnRemoteBlockChange(drain.records.upkeep.falling, drain.world, CellOf(event), old, event.block);
    OnRemoteBlockChange(drain.records.upkeep.fire, CellOf(event), event.block);
    return true;
}

void HissAtContact(Drain& drain, const BlockEvent& event)
{
    PlayLiquidContactEffect(drain.records.upkeep.particles, CellOf(event), event.block);
}

// Water the host's simulation moved: written quietly and mirrored for the guest's currents.
bool WriteWaterChange(Drain& drain, const BlockEvent& event)
{
    const BlockId old = drain.world.GetBlock(event.x, event.y, event.z);
    // Either side being water is enough, which covers water arriving and water leaving.
    if (!(IsWaterBlock(event.block) || IsWaterBlock(old)) || CoveredByPiece(drain.world, event)) return false;
    drain.world.SetBlockQuiet(event.x, event.y, event.z, event.block, &drain.records.upkeep.remeshList,
                              BlockEditCause::kReceived);
    MirrorRemoteChange(drain.records.world.water, event.x, event.y, event.z, event.block, drain.world);
    // Stone written directly beneath magma is treated as a contact of the two liquids and gets the
    // effect.
    if (event.block == blocks::kStone && drain.world.GetBlock(event.x, event.y + 1, event.z) == blocks::kMagma)
        HissAtContact(drain, event);
    return true;
}

// A placed oriented block faces the nearest other player within 12 blocks.
void FaceNearestPlayer(Drain& drain, const BlockEvent& event)
{
    const Vector3 centre = CentreOf(event);
    const LanPlayerListEntry* nearest = nullptr;
    // Starting at the limit makes it a strict bound: a player exactly 12 blocks away is ignored,
    // and of two equally near the first in the list wins. Offsets of 3 and 4 on x and z give 25,
    // which beats 100.
    float nearestSquared = kFacingReachSquared;
    for (const LanPlayerListEntry& slot : drain.records.lan.PlayerList()) {
        if (!slot.used) continue;
        const float dx = slot.position.x - centre.x;
        const float dz = slot.position.z - centre.z;
        const float dy = slot.position.y - centre.y;
        const float squared = dx * dx + dy * dy + dz * dz;
        if (squared < nearestSquared) {
            nearestSquared = squared;
            nearest = &slot;
        }
    }
    if (nearest == nullptr) return;
    // Height counts for the distance but not for the facing, which uses x and z alone.
    drain.world.SetBlockFacing(event.x, event.y, event.z,
                               FacingFromDirection(nearest->position.x - centre.x, nearest->position.z - centre.z));
}

// The host keeps what the hand's own refusals keep: a change that takes a block away
// (not air, not water) passes only where the hand could break it.
bool HostRefuses(Drain& drain, const BlockEvent& event, BlockId old, HandWorld& hand)
{
    // Writes that change nothing, or that fill air or water, skip the guard because they take no
    // solid block away.
    if (!drain.host || old == event.block || old == blocks::kAir || IsWaterBlock(old)) return false;
    return GuardOfBreak(hand, CellOf(event), old) != BreakGuard::kNone;
}

bool ApplyBlockChange(Drain& drain, const BlockEvent& event)
{
    World& world = drain.world;
    const BlockId old = world.GetBlock(event.x, event.y, event.z);
    // The two quiet writers are tried in turn and the first that accepts ends the event; if both
    // decline, the change is written like any other edit.
    if (drain.guest && (WriteSimulatedChange(drain, event, old) || WriteWaterChange(drain, event))) return true;

    HandWorld& hand = *drain.records.hand;
    if (HostRefuses(drain, event, old, hand)) return false;
    // Read before the write, because the facing, forge, hiss and wake checks all need what stood
    // here until now.
    const BlockId current = world.GetBlock(event.x, event.y, event.z);
    // Furniture and crops are partial blocks too but are left out, so they are not turned towards
    // a player.
    if (event.block != current && IsPartialBlock(event.block) && event.block != blocks::kFurniture &&
        event.block != blocks::kFurnitureLight && event.block != blocks::kCrop)
        FaceNearestPlayer(drain, event);
    // A cell that already was a forge is not paired again when the same block arrives twice.
    if (event.block == blocks::kForge && current != blocks::kForge)
        PairReceivedForge(drain.records.forgePairing, world, CellOf(event), drain.records.realTime);
    if (drain.guest && current == blocks::kMagma &&
        (event.block == blocks::kObsidian || event.block == blocks::kCobblestone))
        HissAtContact(drain, event);

    // The host writes through the hand's path, which spills stored stacks; a guest writes the
    // block directly.
    if (drain.host) {
        WriteBlockSpillingStacks(hand, CellOf(event), event.block, BlockEditCause::kReceived);
    } else {
        world.SetBlock(event.x, event.y, event.z, event.block, BlockEditCause::kReceived);
        // The host keeps the containers; what this write removed is its business.
        world.edits.removedEntities.clear();
    }
    // Uses the remembered block, since the cell now holds the new one.
    if (ReceivedChangeWakesUniques(drain.host, current, event.block) && drain.records.uniques)
        TryWakeUnique(*drain.records.uniques, game::kUniqueTriggerBreak, current, CentreOf(event));
    return true;
}

}  // namespace

// True on the host when a block becomes air. Stone to air wakes; air to air, or stone to water,
// does not.
bool ReceivedChangeWakesUniques(bool host, BlockId before, BlockId after)
{
    return host && after == blocks::kAir && before != blocks::kAir;
}

namespace {

// The weapons whose shots break a crater of their craterRadius.
bool MakesBlasts(const game::ItemDefinition& item)
{
    return item.weaponKind == game::WeaponKind::kHitscan || item.weaponKind == game::WeaponKind::kRocket ||
           item.weaponKind == game::WeaponKind::kStaff;
}

// A guest blasts only with a weapon in hand that makes a crater that large, and no more
// often than the weapon fires; anything else is a forged crater.
bool GuestMayBlast(Drain& drain, const ReceivedEditOrigin& origin, const BlockEvent& event)
{
    // Slot 0 is not accepted as a guest, and the upper bound keeps the index below inside the slot
    // table.
    if (origin.senderSlot < 1 || origin.senderSlot >= static_cast<int>(kLanPlayerSlots)) return false;
    LanPeerSlot& guest = drain.records.lan.slots[static_cast<std::size_t>(origin.senderSlot)];
    const game::ItemDefinition* item =
        drain.records.items != nullptr && guest.heldItem >= 0
            ? drain.records.items->Get(static_cast<std::uint16_t>(guest.heldItem))
            : nullptr;
    if (item == nullptr || !MakesBlasts(*item)) return false;
    // Compared in the event's tenths: a crater radius of 2.5 allows 25 and refuses 26. Rounding
    // keeps a radius such as 2.3 from falling just under its own whole number in float arithmetic.
    if (static_cast<float>(event.blast) > std::round(item->craterRadius * kBlastTenths)) return false;
    // Asked last, so a blast already refused for its weapon or size does not spend the guest's
    // allowance.
    return TakeGuestBlast(guest.allowance, item->cooldown);
}

// True when the world took the event; `origin` is the guest that sent it, none for the
// host's own events and on a guest.
bool ApplyEvent(Drain& drain, const BlockEvent& event, const ReceivedEditOrigin* origin)
{
    // The order of these tests decides what an event with several fields set means; a blast wins
    // over everything else.
    if (event.blast > 0) {
        if (origin != nullptr && !GuestMayBlast(drain, *origin, event)) return false;
        ApplyBlast(drain, event);
        return true;
    }
    // Must come before planting, because both kinds carry a crop index and just the growth mark
    // tells them apart.
    if (event.crop != kNoCropIndex && event.cropGrowth != 0) return ApplyCropGrowth(drain, event);
    if (event.crop != kNoCropIndex) return ApplyCropPlanting(drain, event);
    if (event.door != 0) return ApplyDoor(drain, event, origin != nullptr ? origin->senderSlot : 0);
    // No piece item means a plain block change, the case left when none of the other fields is
    // set.
    if (event.pieceItem == kNoPieceItem) return ApplyBlockChange(drain, event);
    return ApplyPiece(drain, event);
}

// A guest's edit reaches the other guests only once the host's world took it; a refused one
// goes back to its sender with the cell's real block.
void AnswerGuestEdit(Drain& drain, const ReceivedEditOrigin* origin, const BlockEvent& event, bool applied)
{
    // No origin means there is no guest to answer, as for the host's own events and for everything
    // on a guest.
    if (origin == nullptr) return;
    if (applied)
        RelayAppliedEdit(drain.records.lan, *origin);
    else
        RefuseGuestEdit(drain.records.lan, *origin, event, drain.world.GetBlock(event.x, event.y, event.z));
}

// Seconds of the system's wall clock since its epoch, not a steady timer: a change to the system
// time shifts it.
std::int64_t CalendarSecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Empties the queue on every path, so each event is tried once and a refused one is not retried.
// Handlers must not add to the queue while it is walked, since the loop holds a reference to it.
void DrainReceivedBlockEvents(BlockEventsWorld records)
{
    LanSession& lan = records.lan;
    SectionKeyList& remeshList = records.upkeep.remeshList;
    // Cleared before the early return, so sections from an earlier drain do not linger in the
    // list.
    remeshList.clear();
    // Events that arrive while there is no world are dropped, not kept for the next one.
    if (records.world.world == nullptr || lan.BlockEvents().empty()) {
        lan.ClearBlockEvents();
        ForgetGuestEdits(lan);
        return;
    }
    Drain drain{records, *records.world.world};
    drain.host = lan.Role() == LanRole::kHost;
    drain.guest = lan.Role() == LanRole::kClient;
    drain.calendarSeconds = CalendarSecondsNow();
    const std::vector<BlockEvent>& events = lan.BlockEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Origins are looked up by the event's position in the queue, which is why both lists are
        // always cleared together.
        const ReceivedEditOrigin* origin = drain.host ? GuestEditOrigin(lan, i) : nullptr;
        // The event is applied while the arguments are evaluated, so the answer runs afterwards
        // and a refusal reports the block as it stands then.
        AnswerGuestEdit(drain, origin, events[i], ApplyEvent(drain, events[i], origin));
    }
    // One flush after the last event, instead of re-meshing after each quiet write.
    if (!remeshList.empty()) drain.world.FlushRemeshList(remeshList);
    lan.ClearBlockEvents();
    ForgetGuestEdits(lan);
}
