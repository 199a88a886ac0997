// Every planted crop grows with the real time since its last update, at the rate its
// water and light give, so a crop left while the world was closed catches up at the
// first pass. Touches the world's crop records and the farming record's timer.
#pragma once

#include <cstdint>

struct SessionFarming;
struct World;

namespace game {
struct CropBook;
}

// One pass over every crop at wall-clock second `now`; `raining` waters crops under
// open sky when the rules say rain does.
void RunCropGrowthPass(World& world, const game::CropBook& book, std::int64_t now, bool raining);

// Once per frame with the frame's simulation time: a pass every `updateSeconds` over the
// world (null: none open) with the crops (null: none loaded) at the sky's precipitation 0..1.
void RunCropGrowth(SessionFarming& farming, World* world, const game::CropBook* book, float precipitation,
                   float simSeconds, std::int64_t now);
