// The blocking wait that streams the columns around a point while the loading
// screen shows progress, run before the player stands in a world.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/vector_math.h"

class IRenderDevice;
class LanSession;
struct World;
struct WorldDrawing;

// The radius the wait streams at most, and the shortest and longest streaming burst.
inline constexpr std::int32_t kLoadingWaitMaxRadius = 6;
inline constexpr std::int64_t kLoadingBurstNanoseconds = 12'000'000;
inline constexpr std::int64_t kLoadingMaxBurstNanoseconds = 100'000'000;
// While a loading frame is drawn no column is installed nor handed to the workers, so a burst
// streams at least this many times as long as the last frame took to draw.
inline constexpr std::int64_t kLoadingBurstsPerFrameDrawing = 6;
// A client's network pump never takes a longer step than this.
inline constexpr double kLoadingMaxPumpSeconds = 0.1;
// Section jobs are counted against columns at this rate.
inline constexpr std::uint64_t kSectionJobsPerColumn = 24;

// How long the next streaming burst lasts after a loading frame that took `frameNanoseconds`
// to draw: 12 ms behind a fast device, longer behind a software renderer, at most 100 ms so
// the window keeps answering.
std::int64_t LoadingBurstNanoseconds(std::int64_t frameNanoseconds);

// What the wait works on, all borrowed from the session.
struct LoadingWaitContext {
    World& world;
    WorldDrawing& drawing;
    IRenderDevice* device = nullptr;
    LanSession& lanSession;
    std::int64_t& lastPumpNanoseconds;  // steady clock of the last network pump
    // One loading-screen frame: progress 0..1, the step name and the count line;
    // false when the player left (Esc or the window closed).
    std::function<bool(float progress, const std::string& step, const std::string& detail)> drawFrame;
};

// Column requests still queued, plus the section jobs queued or not yet taken
// (one column per 24, rounded up).
std::uint64_t PendingColumnWork(const World& world);

// Streams around `centre` until every column there is loaded (true) or the
// player leaves the loading screen (false). A view radius above 6 is lowered to
// 6 for the wait and set back afterwards, however the wait ends.
bool WaitForColumnsLoaded(LoadingWaitContext& context, const Vector3& centre, float progressFrom, float progressTo,
                          std::string_view stepName);
