/*
 * Keeps the items lying on the ground going: saved drops return to the world, the step moves them
 * and lets the player pick them up, and the shared-object pass exchanges them with the session.
 * Pickups leave notices in the shared ground-object state; the step compares their number to play
 * a sound, and the shared pass moves them to the HUD and empties the list. Drops that cannot be
 * placed yet wait in a pending list, which is saved along with the live ones.
 */
#include "session/frame/world_objects/session_ground_objects.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "session/frame/game_session.h"
#include "session/state/rules/session_rule_state.h"

namespace {

// A saved drop keeps at least one second and at most two hours.
constexpr float kSavedSecondsMin = 1.0f;
constexpr float kSavedSecondsMax = 7200.0f;
// So far down that no drop lies within reach.
constexpr float kDeadPickupY = -1e7f;
constexpr std::int32_t kLowestY = -448;
constexpr std::int32_t kHighestY = 319;
constexpr float kPickupSoundVolume = 0.85f;

bool SectionReadyAt(const World& world, const DropRecord& record)
{
    const auto cell = [](float v) { return static_cast<std::int32_t>(std::floor(v)); };
    // Floor and not a plain cast, which would put -0.5 in cell 0 instead of -1. A height of 400 is
    // clamped to 319, so a drop above or below the range still asks about a real section.
    return world.IsSectionReady(cell(record.x), std::clamp(cell(record.y), kLowestY, kHighestY), cell(record.z));
}

// Dereferences the items, so callers must have checked them for null.
SharedObjectPlayer PlayerOf(GameSession& session)
{
    return SharedObjectPlayer{session.world.groundObjects.drops,
                              session.character.hero.inventory,
                              *session.items,
                              RarityRulesInForce(session.rules, session.items),
                              session.world.groundObjects.notices,
                              session.player.playerBody.position,
                              session.world.world.get()};
}

}  // namespace

void RestoreSavedDrops(SessionGroundObjects& objects, const SharedObjectLink& link, const World& world,
                       std::vector<DropRecord>& pending)
{
    auto ready = [&world](const DropRecord& record) { return SectionReadyAt(world, record); };
    for (const DropRecord& record : pending) {
        if (!ready(record))
            continue;
        // Dropped and shared one by one, because ShareNewestDrop works on the drop just added.
        DropItemStackWithLifetime(objects.drops, {record.x, record.y, record.z}, record.stack, record.seconds);
        ShareNewestDrop(objects.shared, link, objects.drops);
    }
    // Uses the same test as the loop, so readiness must not change in between: a record turning
    // ready late would be erased without ever being dropped.
    pending.erase(std::remove_if(pending.begin(), pending.end(), ready), pending.end());
}

std::vector<DropRecord> SavedDropRecords(const GroundDrops& drops, const std::vector<DropRecord>& pending)
{
    std::vector<DropRecord> records;
    records.reserve(drops.drops.size() + pending.size());
    for (const GroundDrop& drop : drops.drops) {
        if (drop.itemId == 0xFFFF || drop.count == 0)
            continue;
        DropRecord& record = records.emplace_back();
        record.x = drop.position.x;
        record.y = drop.position.y;
        record.z = drop.position.z;
        record.stack = drop.stack;
        // The drop's own id and count take the place of those in the copied stack.
        record.stack.item = drop.itemId;
        record.stack.count = drop.count;
        // A lifetime of 300 at age 299.8 leaves 0.2, which is raised to 1; the age itself is not
        // saved.
        record.seconds = std::clamp(drop.lifetime - drop.age, kSavedSecondsMin, kSavedSecondsMax);
    }
    // Drops still waiting for their section are saved again, else they would vanish with this
    // save.
    records.insert(records.end(), pending.begin(), pending.end());
    return records;
}

SharedObjectLink SharedLinkOf(const GameSession& session)
{
    SharedObjectLink link;
    link.role = session.lanSession.Role();
    link.connected = session.lanSession.ClientState() == kLanClientConnected;
    link.dedicatedServer = session.server.config != nullptr;
    return link;  // no sender until the network session carries gameplay records
}

void StepSessionGroundDrops(GameSession& session, float dt)
{
    World* world = session.world.world.get();
    if (world == nullptr || session.items == nullptr)
        return;
    SessionGroundObjects& objects = session.world.groundObjects;
    objects.drops.liquid = &session.world.water;
    // Done before the update below, so restored drops already take part in this step.
    if (!session.world.drops.empty())
        RestoreSavedDrops(objects, SharedLinkOf(session), *world, session.world.drops);
    const PhysicsBody& body = session.player.playerBody;
    // The pickup point is the middle of the body: feet at 64 and a height of 1.8 give 64.9.
    Vector3 point = body.position + Vector3{0.0f, body.height * 0.5f, 0.0f};
    // The dedicated server's own body keeps no inventory that is saved anywhere: what it
    // took would be lost, so it takes nothing, like a dead player.
    if (session.player.playerDead || session.server.config != nullptr)
        point.y = kDeadPickupY;
    DropPickup pickup{point, session.character.hero.inventory, *session.items, objects.notices, 0.0f};
    const std::size_t noticesBefore = objects.notices.size();
    // Runs for a dead player as well: the drops go on, only the pickup point is out of reach.
    UpdateGroundDrops(objects.drops, dt, *world, pickup);
    // Every pickup leaves a notice: one sound for whatever the step picked up.
    if (objects.notices.size() > noticesBefore)
        audio::GetAudioEngine().Play(audio::kSoundItemPickup, kPickupSoundVolume, 1.0f);
}

void RunSessionSharedObjects(GameSession& session, float dt)
{
    if (session.items == nullptr)
        return;
    // The link is built once, so the flush and the tick act under the same role and connection.
    const SharedObjectLink link = SharedLinkOf(session);
    SharedObjectPlayer player = PlayerOf(session);
    FlushPickupRequests(session.world.groundObjects.shared, link, player);
    TickSharedObjects(session.world.groundObjects.shared, link, player, dt);
    // Burned drops are this frame's; the pickups go on to the HUD's list.
    session.world.groundObjects.drops.burned.clear();
    // Copied before the list is cleared, so notices from the drop step and from the shared objects
    // reach the HUD exactly once.
    for (const PickupNotice& notice : session.world.groundObjects.notices)
        session.hud.pickupNotices.push_back({notice.itemId, notice.count, kPickupNoticeSeconds, notice.rarity});
    session.world.groundObjects.notices.clear();
}

void DrawSessionGroundDrops(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (device == nullptr || session.items == nullptr)
        return;
    SessionGroundObjects& objects = session.world.groundObjects;
    // Built on the first draw that has a device, since the meshes need one.
    if (!objects.meshes.built)
        BuildBlockMeshes(objects.meshes, device);
    DrawGroundDrops(objects.drops, objects.meshes, device, *session.items);
}

void ReleaseSessionGroundDropMeshes(GameSession& session)
{
    // Unlike the drawing, the release goes ahead without a device and hands on null.
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    ReleaseBlockMeshes(session.world.groundObjects.meshes, device);
}
