#pragma once

#include <cstdint>

struct GameSession;
struct World;

namespace game {
struct CropBook;
}

// Every planted crop grows with the real time since its last update, at the rate its
// water and light give, so a crop left while the world was closed catches up at the
// first pass.

// One pass over every crop at wall-clock second `now`; `raining` waters crops under
// open sky when the rules say rain does.
void RunCropGrowthPass(World& world, const game::CropBook& book, std::int64_t now, bool raining);

// Once per frame with the frame's simulation time: a pass every `updateSeconds`.
void RunCropGrowth(GameSession& session, float simSeconds, std::int64_t now);
