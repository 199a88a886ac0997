#pragma once

#include <memory>

#include "net/lan_session.h"
#include "render/null_render_device.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "session/play/upkeep/block_edit_drain.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "support/lan_loopback.h"

namespace event_testing {

inline constexpr std::int32_t kGroundY = 39;  // stone up to here, air above

inline BlockId StoneGround(std::int32_t, std::int32_t y, std::int32_t) { return y <= kGroundY ? blocks::kStone : blocks::kAir; }

inline AppContext ContextWith(std::unique_ptr<IRenderDevice>& device)
{
    AppContext context;
    context.device = &device;
    return context;
}

// A session on one column (0..31, 0..31) of stone up to y 39, with the null device and the
// network role the test gives.
struct EventRig {
    std::unique_ptr<IRenderDevice> device = std::make_unique<NullRenderDevice>();
    AppContext app = ContextWith(device);
    GameStart start;
    GameSession session{app, start};
    LanListeners listeners;  // what the session sends, as its peers hear it

    explicit EventRig(LanRole role, const world_testing::BlockFill& fill = StoneGround)
    {
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(TheWorld(), 0, 0, fill);
        if (role != LanRole::kNone) listeners.Listen(session.lanSession, role);
    }

    World& TheWorld() { return *session.world.world; }
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) { return TheWorld().GetBlock(x, y, z); }
    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(TheWorld(), x, y, z, id); }
    void Receive(const BlockEvent& event) { session.lanSession.QueueReceivedBlockEvent(event); }
    // The frame's drain of the world's block edits.
    void DrainEdits() { DrainBlockEdits(TheWorld(), session.world.drawing, device.get(), session.lanSession, session.upkeep.drainedEdits); }
};

inline BlockEvent BlockChangeAt(std::int32_t x, std::int32_t y, std::int32_t z, BlockId block)
{
    BlockEvent event;
    event.x = x;
    event.y = y;
    event.z = z;
    event.block = block;
    return event;
}

}  // namespace event_testing
