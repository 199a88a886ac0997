/*
 * Keeps the list of travel menhirs in step between the host and its guests. A guest sends
 * requests, HandleRequest on the host changes world.list and answers with records, and ApplyRecord
 * writes those into the guest's list. Outside a client, the same actions change the list directly
 * and broadcast the result. Discovery is a player's name in a menhir's `shared` list, and flags on
 * a record tell the guest to show a discovery or open the menu. The Handle functions drain the
 * network queues, and those for requests and records discard what does not suit the local role.
 */
#include "session/play/world_objects/menhir_sharing.h"

#include <algorithm>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "core/translation.h"
#include "net/lan_session.h"
#include "platform/app_window.h"
#include "saves/character_record.h"
#include "session/play/network/menhir_messages.h"
#include "session/play/world_objects/travel_costs.h"
#include "session/play/world_objects/travel_effects.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/panels/session_menus.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr float kDiscoveryVolume = 0.5f;
constexpr float kDiscoveryReferenceDistance = 1.5f;
constexpr float kDiscoveryMaxDistance = 48.0f;

bool IsClient(const MenhirWorld& world) { return world.lan.Role() == LanRole::kClient; }
bool IsHost(const MenhirWorld& world) { return world.lan.Role() == LanRole::kHost; }

TravelMenhir* Find(MenhirWorld& world, const Vector3i& at) { return FindMenhirAt(world.list, at.x, at.y, at.z); }

// The travel menhir piece covering the cell, when there is one.
const PlacedFurniture* MenhirPieceAt(const MenhirWorld& world, const Vector3i& cell)
{
    if (world.world == nullptr) return nullptr;
    const PlacedFurniture* piece = FindPieceAt(world.world->marks.pieceStore, cell.x, cell.y, cell.z);
    return piece != nullptr && piece->item == world.menhirItem ? piece : nullptr;
}

void SendWholeList(MenhirWorld& world, std::int32_t slot)
{
    // The flag on the first record makes ApplyRecord clear the guest's list, so it must go out
    // ahead of the others; on a later one it would wipe the entries before it.
    for (std::size_t i = 0; i < world.list.size(); ++i)
        SendMenhirToSlot(world.lan, slot, world.list[i], i == 0 ? kMenhirFirstOfList : 0);
}

void Discover(TravelMenhir& menhir, const std::string& player)
{
    // Names are kept once, so a repeated discovery does not lengthen the list.
    if (std::find(menhir.shared.begin(), menhir.shared.end(), player) == menhir.shared.end())
        menhir.shared.push_back(player);
}

// A guest's request counts only where a travel menhir piece stands and the guest stands
// by it: nobody adds destinations across the world.
const PlacedFurniture* GuestMenhirPiece(const MenhirWorld& world, const Vector3i& cell, std::int32_t slot)
{
    const PlacedFurniture* piece = MenhirPieceAt(world, cell);
    // Accepts slots from 1 to kLanPlayerSlots - 1, which also keeps the index into lan.slots below
    // within bounds.
    if (piece == nullptr || slot < 1 || slot >= static_cast<std::int32_t>(kLanPlayerSlots)) return nullptr;
    // The reach is measured from the middle of the piece's first cell at its base, whichever of
    // its cells the guest named.
    const Vector3 point{static_cast<float>(piece->x) + 0.5f, static_cast<float>(piece->y),
                        static_cast<float>(piece->z) + 0.5f};
    const Vector3 guest = world.lan.slots[static_cast<std::size_t>(slot)].position;
    return (guest - point).Length() <= kMenhirGuestReach ? piece : nullptr;
}

void HandleRequest(MenhirWorld& world, const MenhirRequest& request, std::int32_t slot)
{
    const std::string player = world.lan.SlotName(slot);
    if (player.empty()) return;
    const PlacedFurniture* piece = GuestMenhirPiece(world, request.position, slot);
    // Answered before the piece is tested, because HandleMenhirUpdates asks for the list with a
    // blank position from wherever the guest happens to stand.
    if (request.action == kMenhirSendList) {
        SendWholeList(world, slot);
        return;
    }
    if (piece == nullptr) return;
    // Requests that name different cells of one piece all lead to the same list entry this way.
    const Vector3i origin{piece->x, piece->y, piece->z};
    switch (request.action) {
    case kMenhirUse: {
        TravelMenhir& menhir = FindOrAddMenhir(world.list, origin.x, origin.y, origin.z, "", "Menhir");
        if (MenhirAllowsPlayer(menhir, player)) {
            // The list must arrive before the menu record: ApplyRecord opens the menu on that flag
            // and builds its rows from the guest's own list.
            SendWholeList(world, slot);
            SendMenhirToSlot(world.lan, slot, menhir, kMenhirOpenMenu);
            return;
        }
        Discover(menhir, player);
        // The broadcast carries no flag, so the other players just update their entry. The second
        // record tells the discoverer alone to show the message and the sparkles.
        BroadcastMenhir(world.lan, menhir, 0);
        SendMenhirToSlot(world.lan, slot, menhir, kMenhirDiscoveredByYou);
        return;
    }
    case kMenhirName: {
        TravelMenhir* found = Find(world, origin);
        // An unknown menhir is added with the guest as owner and the requested name. A known one
        // is renamed only by its owner, or by whoever asks while it has none, as is the case after
        // a plain use created it.
        TravelMenhir& menhir =
            found != nullptr ? *found : FindOrAddMenhir(world.list, origin.x, origin.y, origin.z, player, request.name);
        if (found != nullptr && !request.name.empty() && (menhir.owner == player || menhir.owner.empty()))
            menhir.name = request.name;
        // Sent even when the rename was refused. NameMenhir changes the guest's own copy before
        // asking, and this record puts the host's name back.
        BroadcastMenhir(world.lan, menhir, 0);
        return;
    }
    case kMenhirSwitchPublic: {
        TravelMenhir* menhir = Find(world, origin);
        if (menhir == nullptr || menhir->owner != player) return;
        menhir->isPublic = !menhir->isPublic;
        BroadcastMenhir(world.lan, *menhir, 0);
        return;
    }
    default: return;
    }
}

void ApplyRecord(MenhirWorld& world, const MenhirRecordMessage& record)
{
    // Clearing comes before the record is applied, so the first record of a list survives its own
    // flag.
    if ((record.flags & kMenhirFirstOfList) != 0) world.list.clear();
    const Vector3i& at = record.position;
    if ((record.flags & kMenhirRemoved) != 0) {
        std::erase_if(world.list, [&](const TravelMenhir& m) { return m.x == at.x && m.y == at.y && m.z == at.z; });
        return;
    }
    TravelMenhir& menhir = FindOrAddMenhir(world.list, at.x, at.y, at.z, record.owner, record.name);
    // FindOrAddMenhir may return an existing entry, so the fields are overwritten here and the
    // host's version wins over local changes.
    menhir.name = record.name.empty() ? std::string("Menhir") : record.name;
    menhir.owner = record.owner;
    menhir.isPublic = (record.flags & kMenhirPublic) != 0;
    // A guest does not learn who else discovered a menhir. Its copy holds its own hero's name or
    // nobody, which is enough for the rows of its travel menu.
    menhir.shared.clear();
    if ((record.flags & kMenhirMayTravel) != 0) menhir.shared.push_back(world.hero);
    if ((record.flags & kMenhirDiscoveredByYou) != 0) ShowMenhirDiscovered(world, at, menhir.name);
    // Comes last because the menu reads the list, which must already hold this record.
    if ((record.flags & kMenhirOpenMenu) != 0) OpenTravelMenu(world, at);
}

}  // namespace

void OpenMenhirNaming(MenhirWorld& world, const Vector3i& position, std::string text, std::uint32_t openingKey)
{
    world.naming.open = true;
    world.naming.menhir = true;
    world.naming.text = std::move(text);
    world.naming.typedAfterOpening.clear();
    world.menhirs.namingAt = position;
    if (world.window == nullptr) return;
    // The order matters: text up to the key press that opened the panel is dropped, what was typed
    // after it is kept for the name, and then the keys are blocked. Without the first step the
    // opening key's own letter could end up in the name.
    world.window->DropTypedTextThroughPress(openingKey);
    world.naming.typedAfterOpening = world.window->TakeTypedText();
    world.window->SetKeysBlocked(true);
}

void ShowMenhirDiscovered(MenhirWorld& world, const Vector3i& position, const std::string& name)
{
    const Vector3 point{static_cast<float>(position.x) + 0.5f,
                        static_cast<float>(position.y) + kDiscoverySparkleHeight,
                        static_cast<float>(position.z) + 0.5f};
    AddDiscoverySparkles(world.menhirs.effects, point);
    audio::RequestSoundAt(world.sounds, audio::kSoundLevelUp, point, kDiscoveryVolume, 1.0f,
                          kDiscoveryReferenceDistance, kDiscoveryMaxDistance, Vector3());
    PushShownHudMessage(world.messages, TranslateKeyed("Menhir descubierto: «{0}»", {name}));
    LogPrintf("Menhir: descubierto %s", name.c_str());
}

// A guest changes nothing here; the menu or the discovery comes back as a flagged record.
// Elsewhere the first use only discovers the menhir, and a later use opens the menu.
void UseMenhir(MenhirWorld& world, const Vector3i& position)
{
    if (IsClient(world)) {
        SendMenhirRequest(world.lan, kMenhirUse, position, "");
        return;
    }
    TravelMenhir& menhir = FindOrAddMenhir(world.list, position.x, position.y, position.z, "", "Menhir");
    if (MenhirAllowsPlayer(menhir, world.hero)) {
        OpenTravelMenu(world, position);
        return;
    }
    Discover(menhir, world.hero);
    ShowMenhirDiscovered(world, position, menhir.name);
    BroadcastMenhir(world.lan, menhir, 0);
}

void RegisterBuiltMenhir(MenhirWorld& world, const Vector3i& position, std::uint32_t placeKey)
{
    const std::string name = CutUtf8("Menhir de " + world.hero, kMenhirNameBytes);
    // A guest adds the entry to its own list too, so that NameMenhir can find it before the host
    // has answered.
    TravelMenhir& menhir = FindOrAddMenhir(world.list, position.x, position.y, position.z, world.hero, name);
    if (IsClient(world))
        SendMenhirRequest(world.lan, kMenhirName, position, name);
    else
        BroadcastMenhir(world.lan, menhir, 0);
    // The field starts empty. If the player enters nothing, NameMenhir returns early and the name
    // given above stays.
    OpenMenhirNaming(world, position, "", placeKey);
}

void NameMenhir(MenhirWorld& world, const Vector3i& position, const std::string& text)
{
    // The limit is in bytes, so a name with accented letters holds fewer characters than a plain
    // one.
    const std::string name = CutUtf8(text, kMenhirNameBytes);
    if (name.empty()) return;
    TravelMenhir* menhir = Find(world, position);
    if (menhir != nullptr) menhir->name = name;
    // The request goes out even if the menhir is missing from the guest's list, since the host
    // looks it up by position. A guest leaves before the message below.
    if (IsClient(world)) {
        SendMenhirRequest(world.lan, kMenhirName, position, name);
        return;
    }
    if (menhir != nullptr) BroadcastMenhir(world.lan, *menhir, 0);
    PushShownHudMessage(world.messages, TranslateKeyed("El menhir se llama «{0}»", {name}));
}

void ToggleMenhirPublic(MenhirWorld& world, const Vector3i& position)
{
    TravelMenhir* menhir = Find(world, position);
    if (menhir == nullptr || menhir->owner != world.hero) {
        PushHudMessage(world.messages, "Sólo su dueño puede hacerlo público o privado");
        return;
    }
    // A guest flips its own copy at once for a prompt answer. The host checks the owner again,
    // flips its own and broadcasts the state that counts.
    menhir->isPublic = !menhir->isPublic;
    PushHudMessage(world.messages, menhir->isPublic ? "Menhir público: sale en la lista de todos"
                                                    : "Menhir privado: sólo para quien lo descubra");
    if (IsClient(world))
        SendMenhirRequest(world.lan, kMenhirSwitchPublic, position, "");
    else
        BroadcastMenhir(world.lan, *menhir, 0);
}

void OpenTravelMenu(MenhirWorld& world, const Vector3i& position)
{
    TravelMenu& menu = world.menhirs.menu;
    BuildTravelRows({world.list, position, world.hero, world.character.level, world.xp, world.travel}, menu.rows);
    // A single row offers no journey, as it may be the menhir the player stands at. Past this test
    // there are at least two rows, which makes the selection of row 1 below valid.
    if (menu.rows.size() <= 1) {
        menu.rows.clear();
        PushHudMessage(world.messages, "Descubre otro Menhir de Paso para viajar hasta él");
        return;
    }
    menu.open = true;
    menu.at = position;
    // Starts on a destination rather than on the menhir in use when that one heads the list.
    menu.selected = menu.rows[0].here ? 1 : 0;
    menu.firstVisible = 0;
    ClampTravelMenuScroll(menu);
    LogPrintf("Menhir: %zu destinos", menu.rows.size());
}

void HandleMenhirRequests(MenhirWorld& world)
{
    std::vector<MenhirUpdate>& queue = world.lan.queues.menhirUpdates;
    if (!IsHost(world)) {
        queue.clear();
        return;
    }
    // The queue is taken out whole before handling, so the loop runs over a vector that the
    // handlers cannot change.
    const std::vector<MenhirUpdate> requests = std::move(queue);
    queue.clear();
    for (const MenhirUpdate& update : requests)
        if (const std::optional<MenhirRequest> request = DecodeMenhirRequest(update.bytes))
            HandleRequest(world, *request, update.senderSlot);
}

void HandleMenhirUpdates(MenhirWorld& world)
{
    std::vector<LanBytes<80>>& queue = world.lan.queues.menhirRecords;
    if (!IsClient(world)) {
        queue.clear();
        return;
    }
    // Stores the result of the send, so a request that could not go out is tried again on the next
    // call, and one that did is not repeated.
    if (!world.menhirs.listRequested)
        world.menhirs.listRequested = SendMenhirRequest(world.lan, kMenhirSendList, {}, "");
    const std::vector<LanBytes<80>> records = std::move(queue);
    queue.clear();
    for (const LanBytes<80>& bytes : records)
        if (const std::optional<MenhirRecordMessage> record = DecodeMenhirRecord(bytes)) ApplyRecord(world, *record);
}

namespace {

// A guest that arrives by a menhir it may travel to may stand there at once: the host saw
// the travel, so the jump is no forged place.
void TakeGuestArrival(MenhirWorld& world, std::int32_t slot, const Vector3& position)
{
    if (!IsHost(world) || slot < 1 || slot >= static_cast<std::int32_t>(kLanPlayerSlots)) return;
    const std::string name = world.lan.SlotName(slot);
    for (const TravelMenhir& menhir : world.list) {
        const Vector3 point{static_cast<float>(menhir.x) + 0.5f, static_cast<float>(menhir.y),
                            static_cast<float>(menhir.z) + 0.5f};
        // The first menhir within reach that is public or that the guest has discovered grants the
        // arrival. One that fails either test does not end the search, as another may stand close
        // by.
        if ((position - point).Length() > kMenhirGuestReach) continue;
        if (!menhir.isPublic && !MenhirAllowsPlayer(menhir, name)) continue;
        AllowGuestArrival(world.lan.slots[static_cast<std::size_t>(slot)].allowance, position);
        return;
    }
}

}  // namespace

void HandleTravelEffects(MenhirWorld& world)
{
    std::vector<LanBytes<24>>& queue = world.lan.queues.menhirTravels;
    const std::vector<LanBytes<24>> events = std::move(queue);
    queue.clear();
    TravelEffects& effects = world.menhirs.effects;
    for (const LanBytes<24>& bytes : events) {
        const std::optional<TravelEffectMessage> event = DecodeTravelEffect(bytes);
        if (!event) continue;
        if (event->kind == kTravelStarted)
            AddChargeEffect(effects, event->position, world.travel.chargeSeconds);
        else if (event->kind == kTravelArrived) {
            AddArrivalEffect(effects, event->position);
            // The slot is read from the raw bytes, not from the decoded event. TakeGuestArrival
            // checks its range before using it as an index, and does nothing unless this is the
            // host.
            TakeGuestArrival(world, bytes[6], event->position);
        }
        else
            FadeChargeEffects(effects, event->position);
    }
}

void SweepMissingMenhirs(MenhirWorld& world, float dt)
{
    if (IsClient(world) || world.world == nullptr) return;
    world.menhirs.sweepTimer += dt;
    if (world.menhirs.sweepTimer <= kMenhirSweepSeconds) return;
    world.menhirs.sweepTimer = 0.0f;
    // Walks backwards because erasing shifts the later entries down; going forwards, the entry
    // after an erased one would be skipped.
    for (std::size_t i = world.list.size(); i-- > 0;) {
        const TravelMenhir& menhir = world.list[i];
        // In a section that is not ready, a standing menhir could look as if it were gone, so the
        // entry waits for a later sweep. The cell below is checked too, as it may lie in another
        // section.
        if (!world.world->IsSectionReady(menhir.x, menhir.y, menhir.z) ||
            !world.world->IsSectionReady(menhir.x, menhir.y - 1, menhir.z))
            continue;
        const PlacedFurniture* piece = MenhirPieceAt(world, {menhir.x, menhir.y, menhir.z});
        // The piece must begin at the entry's own cell; one that merely covers it from elsewhere
        // does not keep the entry alive.
        if (piece != nullptr && piece->x == menhir.x && piece->y == menhir.y && piece->z == menhir.z) continue;
        // The broadcast and the log line use a reference into the list, so they have to come
        // before the erase.
        BroadcastMenhir(world.lan, menhir, kMenhirRemoved);
        LogPrintf("Menhir: %s ya no está", menhir.name.c_str());
        world.list.erase(world.list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
