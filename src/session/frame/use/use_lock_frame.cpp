/*
 * Once a frame this takes the received use-lock records and handles them by LAN role: the host
 * answers them all, and a guest acts on the answers to its own request. Lock upkeep follows in
 * KeepUseLocks, and last the open chest is compared with a stored snapshot so that edits reach the
 * other players. The snapshot lives in the session's network step, so it carries over from one
 * frame to the next.
 */
#include "session/frame/use/use_lock_frame.h"

#include <vector>

#include "session/frame/death/player_death.h"
#include "session/frame/game_session.h"
#include "session/frame/use/use_target.h"
#include "session/play/combat/combat_context.h"
#include "session/play/death/graves.h"
#include "session/play/network/shared_containers.h"
#include "session/play/use/use_locks.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "world/container_slots.h"

namespace {

// A guest acts on the host's answers to the request it waits on.
void TakeLockAnswers(GameSession& session, const std::vector<LanBytes<19>>& received)
{
    const std::uint8_t ownSlot = OwnSlotOrZero(session.lanSession);
    for (const auto& bytes : received) {
        const std::optional<UseLockRecord> record = ReadUseLockRecord(bytes);
        PendingUseLock answered;
        // A record that cannot be read is skipped by itself; the rest of the batch is still
        // handled.
        if (!record) continue;
        switch (TakeUseLockAnswer(session.use.locks, *record, session.panels.hudMessages, answered)) {
        case LockAnswer::kOpenPanel:
            OpenSharedContainer(session.use.panels, answered.cell, answered.slots, answered.title);
            break;
        case LockAnswer::kRecoverGrave: {
            GraveWorld graves = GraveWorldOf(session);
            RecoverGraveContents(graves, answered.cell, answered.slots);
            // Recovering a grave is done in one go with no panel left open, so the guest gives the
            // lock back at once. The panel case above sends no release here.
            SendUseLockRelease(session.lanSession, answered.cell, ownSlot);
            break;
        }
        case LockAnswer::kNone: break;
        }
    }
}

// Gives null when no container panel is open. Otherwise the pointer leads to the stored slots
// themselves, not to a copy, so ShareOpenChest compares the live contents.
std::vector<game::ItemStack>* OpenChestSlots(GameSession& session)
{
    const UsePanels& panels = session.use.panels;
    if (!panels.containerOpen) return nullptr;
    const Vector3i& cell = panels.containerCell;
    return &GetContainerSlots(session.world.sideFiles.furniture.containers, MakeBlockPosKey(cell.x, cell.y, cell.z),
                              panels.containerKind);
}

// The chest this player has open changed under its hands: the others get its contents.
void ShareOpenChest(GameSession& session, bool justOpened)
{
    std::vector<game::ItemStack>* slots = OpenChestSlots(session);
    std::vector<game::ItemStack>& last = session.network.step.lastContainerContents;
    // With no chest open, or outside a LAN session, the snapshot is emptied so that stale contents
    // are not kept for a later chest.
    if (slots == nullptr || session.lanSession.Role() == LanRole::kNone) {
        last.clear();
        return;
    }
    // The contents at opening become the baseline, so opening a chest does not by itself count as
    // a change to send.
    if (justOpened) last = *slots;
    if (!ChestContentsChanged(*slots, last)) return;
    const SharedObjectLink link = SharedLinkOf(session.lanSession, session.server);
    SendContainerAt(session.world.groundObjects.shared, link, session.lanSession, *slots, session.use.panels.containerCell);
    // Updated after sending, so the same edit is not sent again on the next frame.
    last = *slots;
}

}  // namespace

void RunUseLocks(GameSession& session)
{
    std::vector<LanBytes<19>> received;
    // The swap takes the whole queue and leaves it empty. With neither the host nor the client
    // role, the records taken are dropped.
    received.swap(session.lanSession.queues.useLocks);
    LanSession& lan = session.lanSession;
    if (lan.Role() == LanRole::kHost) {
        const SharedObjectLink link = SharedLinkOf(lan, session.server);
        LockHost host{session.use.locks, lan,         session.world,
                      session.loot,      session.dungeons.dungeonMarks, session.rules, session.items,
                      session.world.groundObjects.shared, link};
        AnswerUseLockRecords(host, received);
    } else if (lan.Role() == LanRole::kClient) {
        TakeLockAnswers(session, received);
    }
    UseLocks& locks = session.use.locks;
    // Copied before KeepUseLocks, which may change the hold. A hold that is new, or that moved to
    // another cell, then tells ShareOpenChest that the chest was just opened.
    const bool heldBefore = locks.held;
    const Vector3i cellBefore = locks.heldCell;
    KeepUseLocks(locks, lan, session.use.panels, static_cast<float>(session.timing.frameDt),
                 session.panels.hudMessages, OwnSlotOrZero(lan));
    ShareOpenChest(session, locks.held && (!heldBefore || cellBefore != locks.heldCell));
}
