/*
 * Keeps dropped items consistent between the players of a LAN game by trading fixed-size records.
 * A new drop gets an id and is announced, a player who touches it asks for it, and the host
 * answers with a record naming the taker, on which the other copies are removed. SharedObjectState
 * carries this between frames: the ids already taken, the far objects the host holds without a
 * local drop, and the sculpt texts. An id found in the taken map cannot become a drop again while
 * its entry lasts, so late or repeated datagrams do not duplicate items. Received records are
 * handled first, then the pickup requests, then the tick that announces and ages.
 */
#include "session/state/world_objects/shared_ground_objects.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "core/log.h"
#include "world/world.h"

namespace {

// Both record kinds begin with these four bytes, followed by the type byte at offset 4.
constexpr std::uint8_t kMagic[4] = {'V', 'E', 'L', 'K'};
// While an id is remembered, a late announcement of it is refused and a repeated ask gets the same
// answer. Each entry costs memory, so it is dropped after 15 minutes.
constexpr float kTakenForgetSeconds = 900.0f;
constexpr float kAnnounceSeconds = 3.0f;
constexpr std::size_t kAnnouncedDropsMax = 48;
constexpr std::size_t kAnnouncedFarMax = 32;
constexpr float kFarDistanceSquared = 16384.0f;     // 128 blocks
// Squared like the limit above, so distances are compared without a square root. A waiting far
// object turns into a drop only 16 blocks inside the limit that made it far.
constexpr float kNearAgainDistanceSquared = 12544.0f;  // 112 blocks
// The limits from here to kDelayMax are applied to values read from received records, not to drops
// made locally.
constexpr float kLifetimeMin = 1.0f;
constexpr float kLifetimeMax = 7200.0f;
constexpr float kVelocityMax = 40.0f;
constexpr float kDelayMax = 5.0f;
constexpr float kTrustedMagnitude = 1e7f;
constexpr float kItemSaveSeconds = 2.0f;
// Leftovers are dropped at the player's own position, so without a delay they could be picked up
// again at once.
constexpr float kHandBackDelaySeconds = 1.0f;
// Far objects come from guests' records: the host keeps only so many, and so many per owner,
// so that no guest can fill its memory with announcements.
constexpr std::size_t kFarObjectsMax = 4096;
// With 256 for one creator, it takes 16 creators at their cap to reach the total of 4096.
constexpr std::size_t kFarObjectsPerOwnerMax = 256;

// Writes the low byte first whatever the machine's byte order, so peers agree on the layout. The
// value 0x03070005 becomes the bytes 05 00 07 03.
void PutU32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
std::uint32_t U32At(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
// The float's bits are copied with memcpy, because reading them through a cast pointer would break
// the aliasing rules.
void PutFloat(std::uint8_t* at, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(at, bits);
}
float FloatAt(const std::uint8_t* at)
{
    const std::uint32_t bits = U32At(at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool Networked(const SharedObjectLink& link) { return link.role != LanRole::kNone; }
bool IsHost(const SharedObjectLink& link) { return link.role == LanRole::kHost; }
// The top byte of an id is the creator's slot plus one, so the host's own objects carry 1 there
// and 0 is left for ids that name no creator.
std::uint8_t CreatorByte(std::uint32_t id) { return static_cast<std::uint8_t>(id >> 24); }

// A new far object fits below both caps; one already kept is only brought up to date.
bool FarObjectFits(const SharedObjectState& state, std::uint32_t id)
{
    if (state.far.count(id) != 0) return true;
    if (state.far.size() >= kFarObjectsMax) return false;
    const std::uint8_t owner = CreatorByte(id);
    const auto sameOwner = [owner](const auto& entry) { return CreatorByte(entry.first) == owner; };
    return static_cast<std::size_t>(std::count_if(state.far.begin(), state.far.end(), sameOwner)) <
           kFarObjectsPerOwnerMax;
}

void SendToPeers(const SharedObjectLink& link, std::span<const std::uint8_t> bytes, bool reliable)
{
    if (Networked(link) && link.lan != nullptr)
        LanSendRecord(*link.lan, bytes, kLanEveryPeer, reliable);
}

// Ground objects travel as bare datagrams: a peer drops them inside the reliable envelope.
// A lost record is made good by the next one: a lying object is announced again every 3 s,
// a touched one asked for again every 0.3 s, and each ask is answered with its taker.
void Send(const SharedObjectLink& link, const GroundObjectRecord& record)
{
    SendToPeers(link, EncodeGroundObjectRecord(record), false);
}

// Position, velocity and times stay zero: the receiver of a taken record reads only the id, the
// slot and the stack.
GroundObjectRecord TakenRecord(std::uint32_t id, std::uint8_t slot, const CompactStack& stack)
{
    GroundObjectRecord record;
    record.action = kGroundObjectTaken;
    record.slot = slot;
    record.id = id;
    record.stack = stack;
    return record;
}

// The finite test comes first because NaN and infinities must not reach the distance and floor
// calculations. The magnitude bound also keeps a floored coordinate within 32 bits.
bool Trusted(float value) { return std::isfinite(value) && std::fabs(value) < kTrustedMagnitude; }

bool TrustedFloats(const GroundObjectRecord& record)
{
    const float values[] = {record.position.x, record.position.y, record.position.z, record.velocity.x,
                            record.velocity.y, record.velocity.z, record.secondsLeft, record.delayLeft};
    return std::all_of(std::begin(values), std::end(values), Trusted);
}

// Height is left out, so an object far below the player but in the same column counts as near.
float HorizontalDistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// A drop just made from a received or far object takes the object's id and time left.
void AdoptNewestDrop(SharedObjectState& state, GroundDrops& drops, std::uint32_t id, std::uint16_t item,
                     float lifetime)
{
    GroundDrop* newest = NewestDrop(drops);
    // The drop call before this may not have added anything, and then the newest drop is an older
    // one. Age exactly 0, no id yet and the same item show that it is the one just made; otherwise
    // an unrelated drop would take over the id.
    if (newest == nullptr || newest->age != 0.0f || newest->networkId != 0 || newest->itemId != item)
        return;
    newest->networkId = id;
    newest->lifetime = lifetime;
    // Tells TickSharedObjects that there are ids to clear once the network role ends.
    state.idsInUse = true;
}

void AnnounceDrops(SharedObjectState& state, const SharedObjectLink& link, GroundDrops& drops)
{
    const std::size_t size = drops.drops.size();
    std::size_t announced = 0;
    // With no drops the loop body is never entered, so the modulo below cannot divide by zero.
    for (std::size_t k = 0; k < size && announced < kAnnouncedDropsMax; ++k) {
        const GroundDrop& drop = drops.drops[(state.announceCursor + k) % size];
        if (drop.networkId == 0)
            continue;
        // A client speaks only for what it created; the host for everything.
        if (!IsHost(link) && CreatorByte(drop.networkId) != link.ownSlot + 1)
            continue;
        Send(link, BuildGroundObjectRecord(state, link, kGroundObjectLies, drop));
        ++announced;
    }
    // The next round starts 48 places further on, so a long list is covered over several rounds.
    // With 100 shared drops on the host the rounds start at 0, 48, 96 and then 44.
    state.announceCursor = size == 0 ? 0 : (state.announceCursor + kAnnouncedDropsMax) % size;
    if (!IsHost(link))
        return;
    std::size_t farAnnounced = 0;
    for (const auto& [id, far] : state.far) {
        if (farAnnounced++ >= kAnnouncedFarMax)
            break;
        GroundObjectRecord record;
        record.action = kGroundObjectLies;
        // An id below 1 << 24 has creator byte 0, and subtracting one would wrap to 255, which is
        // kNobodySlot.
        record.slot = id < (1u << 24) ? 0 : static_cast<std::uint8_t>(CreatorByte(id) - 1);
        record.id = id;
        record.position = far.position;
        record.secondsLeft = std::max(1.0f, far.lifetime - far.age);
        record.stack = far.stack;
        Send(link, record);
    }
}

// Far objects age out, or become local drops once the host's player is near and the column loaded.
void TickFarObjects(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player, float dt)
{
    for (auto it = state.far.begin(); it != state.far.end();) {
        FarObject& far = it->second;
        // Ageing comes before the distance test, so an expired object is removed even when the
        // player has just come near.
        far.age += dt;
        if (far.age > far.lifetime) {
            it = state.far.erase(it);
            continue;
        }
        const bool near = HorizontalDistanceSquared(far.position, player.position) < kNearAgainDistanceSquared;
        const bool loaded = player.world != nullptr &&
                            player.world->HasColumn(static_cast<std::int32_t>(std::floor(far.position.x)),
                                                    static_cast<std::int32_t>(std::floor(far.position.z)));
        // A dedicated server never turns far objects into drops; there they stay in the map until
        // they expire or are taken.
        if (!IsHost(link) || link.dedicatedServer || !near || !loaded) {
            ++it;
            continue;
        }
        // The stack stays packed while it is far and is unpacked only now, against the sculpt
        // texts known at this moment.
        const game::ItemStack stack = UnpackCompactStack(far.stack, player.items, player.rarity, state.sculptTexts);
        DropItemStackWithVelocity(player.drops, far.position, {}, stack, 0.0f);
        // Must directly follow the drop call, because it looks for the newest drop. The erase
        // comes last since the id and the times are read from the entry.
        AdoptNewestDrop(state, player.drops, it->first, stack.item, std::max(1.0f, far.lifetime - far.age));
        it = state.far.erase(it);
    }
}

}  // namespace

// Layout: magic at 0, type at 4, action at 5, slot at 6, id at 7, eight floats from 11 to 42, and
// the packed stack from 43 to the end at 59. DecodeGroundObjectRecord reads the same offsets, so
// both must change together.
std::array<std::uint8_t, kGroundObjectRecordBytes> EncodeGroundObjectRecord(const GroundObjectRecord& record)
{
    std::array<std::uint8_t, kGroundObjectRecordBytes> out{};
    std::memcpy(out.data(), kMagic, 4);
    out[4] = kGameplayGroundObject;
    out[5] = record.action;
    out[6] = record.slot;
    PutU32(out.data() + 7, record.id);
    const float floats[] = {record.position.x, record.position.y, record.position.z, record.velocity.x,
                            record.velocity.y, record.velocity.z, record.secondsLeft, record.delayLeft};
    // Float i lies at 11 + 4 * i: secondsLeft is number 6 and lands at 35, where the decoder looks
    // for it.
    for (std::size_t i = 0; i < 8; ++i)
        PutFloat(out.data() + 11 + 4 * i, floats[i]);
    std::memcpy(out.data() + 43, record.stack.data(), kCompactStackBytes);
    return out;
}

std::optional<GroundObjectRecord> DecodeGroundObjectRecord(const std::uint8_t* bytes, std::size_t size)
{
    // The size is tested before any byte is read. A longer buffer is accepted and its extra bytes
    // are ignored.
    if (bytes == nullptr || size < kGroundObjectRecordBytes || std::memcmp(bytes, kMagic, 4) != 0 ||
        bytes[4] != kGameplayGroundObject)
        return std::nullopt;
    GroundObjectRecord record;
    // Neither the action nor the floats are checked here; OnGroundObjectRecord ignores unknown
    // actions and refuses floats out of range.
    record.action = bytes[5];
    record.slot = bytes[6];
    record.id = U32At(bytes + 7);
    record.position = {FloatAt(bytes + 11), FloatAt(bytes + 15), FloatAt(bytes + 19)};
    record.velocity = {FloatAt(bytes + 23), FloatAt(bytes + 27), FloatAt(bytes + 31)};
    record.secondsLeft = FloatAt(bytes + 35);
    record.delayLeft = FloatAt(bytes + 39);
    std::memcpy(record.stack.data(), bytes + 43, kCompactStackBytes);
    return record;
}

std::array<std::uint8_t, kSculptTextRecordBytes> EncodeSculptTextRecord(const CompactStack& key,
                                                                        const std::string& text)
{
    std::array<std::uint8_t, kSculptTextRecordBytes> out{};
    std::memcpy(out.data(), kMagic, 4);
    out[4] = kGameplaySculptText;
    std::memcpy(out.data() + 5, key.data(), kCompactStackBytes);
    // A longer text is cut to the room after the 23 header bytes. The length goes low byte first,
    // so 300 is stored as 44 and 1, and the bytes after the text stay zero.
    const std::size_t length = std::min(text.size(), kSharedSculptBytesMax);
    out[21] = static_cast<std::uint8_t>(length);
    out[22] = static_cast<std::uint8_t>(length >> 8);
    std::memcpy(out.data() + 23, text.data(), length);
    return out;
}

std::uint8_t NextSessionEpoch()
{
    // Once per run; each session of the run takes the next epoch after the base.
    static const std::uint32_t base = static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() % 255);
    static std::uint32_t sessionsStarted = 0;
    // The remainder is 0 to 254, so the result is 1 to 255 and two sessions in a row differ. With
    // a base of 254 the first session gets 255 and the second gets 1.
    const std::uint32_t epoch = ((sessionsStarted++ + base) % 255) + 1;
    return static_cast<std::uint8_t>(epoch);
}

std::uint32_t NextNetworkId(SharedObjectState& state, std::uint8_t ownSlot)
{
    // Slot 2 with epoch 7 and counter 5 gives 0x03070005. The counter skips 0 when it wraps, and
    // the epoch keeps ids of successive sessions apart although the counter starts anew with a
    // fresh state.
    ++state.counter;
    if (state.counter == 0)
        state.counter = 1;
    return (static_cast<std::uint32_t>(ownSlot + 1) << 24) | (static_cast<std::uint32_t>(state.epoch) << 16) |
           state.counter;
}

CompactStack PackCompactStack(SharedObjectState& state, const SharedObjectLink& link, const game::ItemStack& stack)
{
    const CompactStack packed = PackStackBytes(stack);
    if (stack.sculpt.empty())
        return packed;
    // The packed bytes are the key under which the text is kept. Only a new or changed text is
    // sent, so the announcement every few seconds does not repeat it; that is why it goes
    // reliably, unlike the ground records.
    const bool changed = StoreSculptText(state.sculptTexts, packed, stack.sculpt);
    // Longer texts stay on this instance; receivers show the item without its sculpt.
    if (changed && stack.sculpt.size() <= kSharedSculptBytesMax)
        SendToPeers(link, EncodeSculptTextRecord(packed, stack.sculpt), true);
    return packed;
}

GroundObjectRecord BuildGroundObjectRecord(SharedObjectState& state, const SharedObjectLink& link,
                                           std::uint8_t action, const GroundDrop& drop)
{
    GroundObjectRecord record;
    record.action = action;
    // This is the sender's slot, not the creator's: the host also announces drops that others
    // made. The creator is read from the id.
    record.slot = link.ownSlot;
    record.id = drop.networkId;
    record.position = drop.position;
    record.velocity = drop.velocity;
    record.secondsLeft = std::max(0.0f, drop.lifetime - drop.age);
    record.delayLeft = std::max(0.0f, drop.pickupDelay);
    // The drop's own item and count replace those in its stack copy, so the record carries the
    // amount now on the ground.
    game::ItemStack stack = drop.stack;
    stack.item = drop.itemId;
    stack.count = drop.count;
    record.stack = PackCompactStack(state, link, stack);
    return record;
}

void ShareNewestDrop(SharedObjectState& state, const SharedObjectLink& link, GroundDrops& drops)
{
    if (!Networked(link))
        return;
    GroundDrop* drop = NewestDrop(drops);
    // Call this right after making a drop. One that has aged or already has an id is not new, and
    // giving it a second id would make it a different object for the peers.
    if (drop == nullptr || drop->networkId != 0 || drop->age > 0.0f)
        return;
    drop->networkId = NextNetworkId(state, link.ownSlot);
    state.idsInUse = true;
    // Dropping takes an item out of a client's hands, so its items are due for a save.
    ScheduleItemSave(state, link);
    Send(link, BuildGroundObjectRecord(state, link, kGroundObjectLies, *drop));
    LogPrintf("Objeto compartido al suelo: %u x%u (id %08x)", static_cast<unsigned>(drop->itemId),
              static_cast<unsigned>(drop->count), drop->networkId);
}

void HandlePickupRequest(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player,
                         std::uint32_t id, std::uint8_t takerSlot)
{
    if (!IsHost(link))
        return;
    game::ItemStack stack = game::EmptyItemStack();
    // The first ask to arrive wins: the drop is removed and the id noted as taken in the same
    // call. A second ask finds no drop, reaches the taken map below and is answered with the first
    // taker's slot.
    if (RemoveDropByNetworkId(player.drops, id, &stack)) {
        const CompactStack packed = PackCompactStack(state, link, stack);
        state.taken[id] = {takerSlot, packed, 0.0f};
        Send(link, TakenRecord(id, takerSlot, packed));
        LogPrintf("Objeto compartido %08x: se lo lleva el jugador %u", id, static_cast<unsigned>(takerSlot));
        // The host hands itself the stack here, because it ignores taken records when they are
        // received.
        if (takerSlot == link.ownSlot)
            GiveTakenStack(state, link, player, stack);
        return;
    }
    if (auto far = state.far.find(id); far != state.far.end()) {
        // Copied before the erase, which destroys the entry it is read from.
        const CompactStack packed = far->second.stack;
        state.far.erase(far);
        state.taken[id] = {takerSlot, packed, 0.0f};
        Send(link, TakenRecord(id, takerSlot, packed));
        LogPrintf("Objeto compartido %08x (lejos): se lo lleva el jugador %u", id, static_cast<unsigned>(takerSlot));
        if (takerSlot == link.ownSlot)
            GiveTakenStack(state, link, player,
                           UnpackCompactStack(packed, player.items, player.rarity, state.sculptTexts));
        return;
    }
    if (auto taken = state.taken.find(id); taken != state.taken.end()) {
        Send(link, TakenRecord(id, taken->second.takerSlot, taken->second.stack));
        return;
    }
    // An object of the host's that vanished: every copy of it goes.
    if (CreatorByte(id) == link.ownSlot + 1) {
        // No player is given anything, since the slot is kNobodySlot and the stack is empty. The
        // entry in the taken map also stops a later announcement from bringing the object back.
        // Ids of other creators get no answer here, as the host may simply not have heard of them
        // yet.
        CompactStack empty = PackStackBytes(game::EmptyItemStack());
        state.taken[id] = {kNobodySlot, empty, 0.0f};
        Send(link, TakenRecord(id, kNobodySlot, empty));
    }
}

void GiveTakenStack(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player,
                    const game::ItemStack& stack)
{
    if (stack.IsEmpty())
        return;
    // AddStack returns the count that did not fit. For a stack of 64 with 10 left over, the notice
    // shows 54 and 10 go back to the ground.
    const std::uint32_t left = player.inventory.AddStack(stack, player.items);
    if (left < stack.count)
        player.notices.push_back({stack.item, static_cast<std::uint16_t>(stack.count - left), stack.rarity});
    if (left == 0)
        return;
    game::ItemStack rest = stack;
    rest.count = static_cast<std::uint16_t>(left);
    DropItemStackWithVelocity(player.drops, player.position + Vector3{0.0f, 0.5f, 0.0f}, {0.0f, 2.0f, 0.0f}, rest,
                              kHandBackDelaySeconds);
    // The leftover needs a fresh id, because the old one is already marked as taken on every peer
    // that got the answer.
    ShareNewestDrop(state, link, player.drops);
}

void ScheduleItemSave(SharedObjectState& state, const SharedObjectLink& link)
{
    // A request already pending keeps its timer, so several exchanges in quick succession lead to
    // one save and do not push it back.
    if (link.role == LanRole::kClient && link.connected && state.itemSaveTimer < 0.0f)
        state.itemSaveTimer = kItemSaveSeconds;
}

bool TakeItemSaveRequest(SharedObjectState& state)
{
    // A timer below zero means that nothing is pending. Resetting it to -1 makes the next call
    // return false until another exchange is scheduled.
    if (state.itemSaveTimer < 0.0f)
        return false;
    state.itemSaveTimer = -1.0f;
    return true;
}

void OnGroundObjectRecord(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player,
                          std::uint8_t senderSlot, const GroundObjectRecord& record)
{
    if (!Networked(link))
        return;
    if (record.action == kGroundObjectAsk) {
        // The taker is the slot the caller gives for the sender, not the one written in the
        // record.
        HandlePickupRequest(state, link, player, record.id, senderSlot);
        return;
    }
    if (record.action == kGroundObjectTaken) {
        // The host decides takers itself, so it ignores such records. A client acts on the first
        // one for an id and skips repeats, which would otherwise give it the stack twice.
        if (IsHost(link) || state.taken.count(record.id) != 0)
            return;
        state.taken[record.id] = {record.slot, record.stack, 0.0f};
        RemoveDropByNetworkId(player.drops, record.id);
        const bool mine = record.slot == link.ownSlot;
        LogPrintf("Objeto compartido %08x: se lo lleva el jugador %u%s", record.id,
                  static_cast<unsigned>(record.slot), mine ? " (yo)" : "");
        if (mine) {
            GiveTakenStack(state, link, player,
                           UnpackCompactStack(record.stack, player.items, player.rarity, state.sculptTexts));
            ScheduleItemSave(state, link);
        }
        return;
    }
    if (record.action != kGroundObjectLies)
        return;
    // A peer that missed the taken record may still announce the object. The host repeats the
    // answer with the recorded taker, and a client ignores the announcement.
    if (state.taken.count(record.id) != 0) {
        if (IsHost(link))
            HandlePickupRequest(state, link, player, record.id, senderSlot);  // the sender learns it is gone
        return;
    }
    // Announcements repeat every few seconds, so an id already on the ground is the normal case
    // and its drop is left as it is. Id 0 marks a drop without a network id and cannot be shared.
    if (HasDropWithNetworkId(player.drops, record.id) || record.id == 0 || !TrustedFloats(record))
        return;
    const game::ItemStack stack = UnpackCompactStack(record.stack, player.items, player.rarity, state.sculptTexts);
    if (stack.IsEmpty())
        return;
    const float lifetime = std::clamp(record.secondsLeft, kLifetimeMin, kLifetimeMax);
    // The host keeps far objects so that it can still announce them and settle who takes them; a
    // client lets them go and hears of them again later. Announcing a kept one again starts its
    // age at 0 with the newly received lifetime.
    if (HorizontalDistanceSquared(record.position, player.position) > kFarDistanceSquared) {
        if (IsHost(link) && FarObjectFits(state, record.id))
            state.far[record.id] = {record.stack, 0.0f, lifetime, record.position};
        return;
    }
    // The object is about to become a drop, so its far entry goes first; one id must not be in
    // both places.
    state.far.erase(record.id);
    const Vector3 velocity = {std::clamp(record.velocity.x, -kVelocityMax, kVelocityMax),
                              std::clamp(record.velocity.y, -kVelocityMax, kVelocityMax),
                              std::clamp(record.velocity.z, -kVelocityMax, kVelocityMax)};
    DropItemStackWithVelocity(player.drops, record.position, velocity, stack,
                              std::clamp(record.delayLeft, 0.0f, kDelayMax));
    // Nothing may be dropped between the call above and this one, or the id would not find its
    // drop.
    AdoptNewestDrop(state, player.drops, record.id, stack.item, lifetime);
    LogPrintf("Objeto compartido de otro jugador en el suelo: %u x%u (id %08x)", static_cast<unsigned>(stack.item),
              static_cast<unsigned>(stack.count), record.id);
}

void FlushPickupRequests(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player)
{
    std::vector<std::uint32_t> requests;
    // Swapping empties the player's queue before the work starts. Without a network role the
    // requests are simply discarded.
    requests.swap(player.drops.pickupRequests);
    for (const std::uint32_t id : requests) {
        if (IsHost(link)) {
            // The host needs no message to itself and settles its own pickups in the same way as
            // those of guests.
            HandlePickupRequest(state, link, player, id, link.ownSlot);
        } else if (Networked(link)) {
            // A client only asks here and keeps its drop on the ground; the item arrives with the
            // host's taken record.
            GroundObjectRecord record;
            record.action = kGroundObjectAsk;
            record.slot = link.ownSlot;
            record.id = id;
            Send(link, record);
        }
    }
}

void TickSharedObjects(SharedObjectState& state, const SharedObjectLink& link, SharedObjectPlayer& player, float dt)
{
    // The timer keeps falling without a network role and is not reset then, so the first tick
    // after joining or hosting may announce at once.
    state.announceTimer -= dt;
    if (Networked(link) && state.announceTimer <= 0.0f) {
        state.announceTimer = kAnnounceSeconds;
        AnnounceDrops(state, link, player.drops);
    }
    for (auto it = state.taken.begin(); it != state.taken.end();) {
        it->second.age += dt;
        // erase returns the following element, which keeps the loop valid while entries are
        // removed.
        it = it->second.age > kTakenForgetSeconds ? state.taken.erase(it) : std::next(it);
    }
    TickFarObjects(state, link, player, dt);
    if (!IsHost(link))
        state.far.clear();
    // After a LAN game closes every drop is an ordinary local drop again.
    if (!Networked(link) && state.idsInUse) {
        // The taken ids belong to the game that ended and are forgotten with it. The flag is
        // cleared so that this runs once, not on each later frame of solo play.
        ClearDropNetworkIds(player.drops);
        state.taken.clear();
        state.idsInUse = false;
    }
}
