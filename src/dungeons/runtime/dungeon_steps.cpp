// The steps done for good and the keys handed out: what outlives a play session.
#include <algorithm>

#include "dungeons/runtime/dungeon_rooms.h"

namespace {

// The room state of a tracked key's step, null when the key is not tracked or the step is no room.
std::uint16_t* RoomStateOf(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step)
{
    const auto found = runtime.tracked.find(key);
    if (found == runtime.tracked.end() || step >= found->second.roomStates.size()) return nullptr;
    return &found->second.roomStates[step];
}

}  // namespace

void MarkStructureStepDone(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step)
{
    std::vector<std::uint16_t>& steps = runtime.doneSteps[key];
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
    if (std::uint16_t* state = RoomStateOf(runtime, key, step)) *state = kRoomDone;
}

bool IsStructureStepDone(const DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step)
{
    const auto found = runtime.doneSteps.find(key);
    if (found == runtime.doneSteps.end()) return false;
    return std::find(found->second.begin(), found->second.end(), step) != found->second.end();
}

bool ClearStructureStep(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step)
{
    bool changed = false;
    const auto found = runtime.doneSteps.find(key);
    if (found != runtime.doneSteps.end()) {
        // The entry stays, even when emptied.
        std::vector<std::uint16_t>& steps = found->second;
        const auto at = std::find(steps.begin(), steps.end(), step);
        if (at != steps.end()) {
            steps.erase(at);
            changed = true;
        }
    }
    if (std::uint16_t* state = RoomStateOf(runtime, key, step)) {
        *state = 0;
        changed = true;
    }
    return changed;
}

void MarkKeyGiven(DungeonRuntime& runtime, std::uint64_t key)
{
    if (!IsKeyGiven(runtime, key)) runtime.keysGiven.push_back(key);
}

bool IsKeyGiven(const DungeonRuntime& runtime, std::uint64_t key)
{
    return std::find(runtime.keysGiven.begin(), runtime.keysGiven.end(), key) != runtime.keysGiven.end();
}

const DungeonPlan* TrackedPlanOf(const DungeonRuntime& runtime, std::uint64_t key)
{
    const auto found = runtime.tracked.find(key);
    return found == runtime.tracked.end() ? nullptr : found->second.plan.get();
}
