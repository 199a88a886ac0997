/*
 * Moves item drops between three places: the saved records waiting in SessionWorld, the live drops
 * on the ground, and the state shared over the LAN. StepSessionGroundDrops turns waiting records
 * into live drops once their section is ready, then runs the physics and the pickups.
 * RunSessionSharedObjects applies the records received from other players, sends what is due and
 * clears the burned drops, so whatever needs those must read them before it. Saving joins live and
 * waiting drops again, so none is lost for lying in a section that never became ready.
 */
#include "session/play/world_objects/session_ground_objects.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "net/lan_session.h"
#include "session/state/saving/save_timers.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/session_server.h"
#include "world/world_coords.h"

namespace {

// A drop about to vanish is saved with at least a second left: with lifetime 300 and age 299.8,
// the 0.2 s left become 1.
constexpr float kSavedSecondsMin = 1.0f;
constexpr float kSavedSecondsMax = 7200.0f;
// So far below the world that no drop is within reach of the pickup point.
constexpr float kDeadPickupY = -1e7f;
constexpr float kPickupSoundVolume = 0.85f;

// Floor, not truncation, finds the block: -0.5 lies in block -1. The height is clamped, so a drop
// above or below the world asks about the nearest block level that exists.
bool SectionReadyAt(const World& world, const DropRecord& record)
{
    const auto cell = [](float v) { return static_cast<std::int32_t>(std::floor(v)); };
    return world.IsSectionReady(cell(record.x), std::clamp(cell(record.y), kMinBlockY, kMaxBlockY), cell(record.z));
}

}  // namespace

// Reads through records.items, so the caller must have checked that it is not null.
SharedObjectPlayer SharedPlayerOf(const GroundObjectsRecords& records)
{
    SessionWorld& world = records.world;
    return SharedObjectPlayer{world.groundObjects.drops,
                              records.inventory,
                              *records.items,
                              RarityRulesInForce(records.rules, records.items),
                              world.groundObjects.notices,
                              records.player.playerBody.position,
                              world.world.get()};
}

// Works in two passes, first dropping the ready records and then erasing them. Both ask the same
// question, so section readiness must not change in between: a record could otherwise be dropped
// twice or lost.
void RestoreSavedDrops(SessionGroundObjects& objects, const SharedObjectLink& link, const World& world,
                       std::vector<DropRecord>& pending)
{
    auto ready = [&world](const DropRecord& record) { return SectionReadyAt(world, record); };
    for (const DropRecord& record : pending) {
        if (!ready(record))
            continue;
        DropItemStackWithLifetime(objects.drops, {record.x, record.y, record.z}, record.stack, record.seconds);
        // Must directly follow its drop, because it shares whichever drop is newest.
        ShareNewestDrop(objects.shared, link, objects.drops);
    }
    pending.erase(std::remove_if(pending.begin(), pending.end(), ready), pending.end());
}

std::vector<DropRecord> SavedDropRecords(const GroundDrops& drops, const std::vector<DropRecord>& pending)
{
    std::vector<DropRecord> records;
    records.reserve(drops.drops.size() + pending.size());
    for (const GroundDrop& drop : drops.drops) {
        // An entry without an item or with a count of zero holds nothing to save.
        if (drop.itemId == 0xFFFF || drop.count == 0)
            continue;
        DropRecord& record = records.emplace_back();
        record.x = drop.position.x;
        record.y = drop.position.y;
        record.z = drop.position.z;
        record.stack = drop.stack;
        // The drop's own item and count overrule those inside its stack; the stack supplies the
        // remaining data.
        record.stack.item = drop.itemId;
        record.stack.count = drop.count;
        record.seconds = std::clamp(drop.lifetime - drop.age, kSavedSecondsMin, kSavedSecondsMax);
    }
    // Records still waiting for their section are saved unchanged, with the seconds they had.
    records.insert(records.end(), pending.begin(), pending.end());
    return records;
}

// A snapshot of the connection, built anew for each use so that role, slot and connection state
// are current.
SharedObjectLink SharedLinkOf(LanSession& lan, const SessionServer& server)
{
    SharedObjectLink link;
    link.role = lan.Role();
    link.connected = lan.ClientState() == LanClientState::kConnected;
    link.dedicatedServer = server.config != nullptr;
    link.ownSlot = lan.MySlot();
    link.lan = &lan;
    return link;
}

void StepSessionGroundDrops(const GroundObjectsRecords& records, float dt)
{
    World* world = records.world.world.get();
    if (world == nullptr || records.items == nullptr)
        return;
    SessionGroundObjects& objects = records.world.groundObjects;
    objects.drops.liquid = &records.world.water;
    // Restored before the update, so these drops already take part in this step.
    if (!records.world.drops.empty())
        RestoreSavedDrops(objects, SharedLinkOf(records.lan, records.server), *world, records.world.drops);
    const PhysicsBody& body = records.player.playerBody;
    // Pickups are measured from the middle of the body: at height 1.8 that is 0.9 above its
    // position.
    Vector3 point = body.position + Vector3{0.0f, body.height * 0.5f, 0.0f};
    // The dedicated server's own body keeps no inventory that is saved anywhere: what it
    // took would be lost, so it takes nothing, like a dead player.
    if (records.player.playerDead || records.server.config != nullptr)
        point.y = kDeadPickupY;
    DropPickup pickup{point, records.inventory, *records.items, objects.notices, 0.0f};
    // Counted right before the update, so notices from elsewhere make no pickup sound.
    const std::size_t noticesBefore = objects.notices.size();
    UpdateGroundDrops(objects.drops, dt, *world, pickup);
    // Every pickup leaves a notice: one sound for whatever the step picked up.
    if (objects.notices.size() > noticesBefore)
        audio::RequestSound(records.sounds, audio::kSoundItemPickup, kPickupSoundVolume, 1.0f);
}

void RunSessionSharedObjects(const GroundObjectsRecords& records, float dt)
{
    std::vector<LanBytes<kGroundObjectRecordBytes>> received;
    // Empties the queue even when the item registry is absent, so records do not pile up; those
    // arriving later go into the fresh queue.
    received.swap(records.lan.queues.groundObjects);
    if (records.items == nullptr)
        return;
    const SharedObjectLink link = SharedLinkOf(records.lan, records.server);
    SharedObjectPlayer player = SharedPlayerOf(records);
    SessionGroundObjects& objects = records.world.groundObjects;
    // The receivers named the sender in the record's slot byte.
    for (const auto& bytes : received) {
        // Bytes that do not decode are skipped and the rest are still handled.
        if (const std::optional<GroundObjectRecord> record = DecodeGroundObjectRecord(bytes.data(), bytes.size()))
            OnGroundObjectRecord(objects.shared, link, player, record->slot, *record);
    }
    // Comes after the received records, so requests go out against the state those records left.
    FlushPickupRequests(objects.shared, link, player);
    TickSharedObjects(objects.shared, link, player, dt);
    // Asked last, so a save requested by any of the steps above is armed in this same frame.
    if (TakeItemSaveRequest(objects.shared))
        ArmHandoverSave(records.saveTimers);
    // Burned drops are this frame's; the pickups stay for the goal pass, which counts them and
    // hands them to the HUD.
    objects.drops.burned.clear();
}

void DrawSessionGroundDrops(SessionGroundObjects& objects, IRenderDevice* device, const game::ItemRegistry* items)
{
    if (device == nullptr || items == nullptr)
        return;
    // Meshes need a device, so they are built at the first draw that has one and then reused.
    if (!objects.meshes.built)
        BuildBlockMeshes(objects.meshes, device);
    DrawGroundDrops(objects.drops, objects.meshes, device, *items);
}

// Frees the meshes only; the drops and their shared state are untouched.
void ReleaseSessionGroundDropMeshes(SessionGroundObjects& objects, IRenderDevice* device)
{
    ReleaseBlockMeshes(objects.meshes, device);
}
