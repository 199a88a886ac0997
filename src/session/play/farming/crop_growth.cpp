#include "session/play/farming/crop_growth.h"

#include <algorithm>

#include "content/farming.h"
#include "saves/world_file_support.h"
#include "session/play/block_queries/site_probes.h"
#include "session/state/farming/session_farming.h"
#include "world/world.h"

namespace {

// Rain waters a crop when the precipitation is above this.
constexpr float kRainingPrecipitation = 0.3f;
// A crop not updated for more than this many passes (and this many seconds more)
// catches up at half a watered crop's rate under rain-open sky.
constexpr float kCatchUpPasses = 3.0f;
constexpr float kCatchUpExtraSeconds = 2.0f;

// The cell's block light as it is drawn: spread round walls, never through them. The point
// query bounds it from above, so the light is spread only near an emitter bright enough.
bool IsCellLit(World& world, const Vector3i& cell, std::int32_t minLight)
{
    if (world.BlockLightRaw(cell.x, cell.y, cell.z) + 1 < minLight) return false;
    return world.BlockLightCell(cell.x, cell.y, cell.z) >= minLight;
}

}  // namespace

void RunCropGrowthPass(World& world, const game::CropBook& book, std::int64_t now, bool raining)
{
    const game::FarmingRules& rules = book.rules;
    for (auto& [key, record] : world.marks.cropRecords) {
        const std::size_t index = record.crop & 0xFFFFu;
        if (index >= book.crops.size()) continue;
        const game::CropDefinition& crop = book.crops[index];
        const Vector3i cell = DecodeBlockPosKey(key);
        const bool sky = HasCropSky(world, cell, kOpenSkyProbeBlocks);
        const bool watered = HasWaterNear(world, cell, rules.hydrateRadius) || (rules.rainHydrates && raining && sky);
        const bool lit = sky || IsCellLit(world, cell, rules.minLight);
        float rate = game::CropGrowthFactor(crop, rules, watered, lit);
        const float away = static_cast<float>(now - record.lastUpdate);
        if (away > kCatchUpPasses * rules.updateSeconds + kCatchUpExtraSeconds && !watered && rules.rainHydrates &&
            sky) {
            rate = std::max(rate, 0.5f * game::CropGrowthFactor(crop, rules, true, lit));
        }
        AdvanceCropGrowth(record, now, std::max(0.0f, rate));
        record.growth = std::min(record.growth, crop.minutes);
    }
}

void RunCropGrowth(SessionFarming& farming, World* world, const game::CropBook* book, float precipitation,
                   float simSeconds, std::int64_t now)
{
    farming.cropTickTimer -= simSeconds;
    if (farming.cropTickTimer > 0.0f || book == nullptr || book->crops.empty() || world == nullptr) return;
    farming.cropTickTimer = book->rules.updateSeconds;
    RunCropGrowthPass(*world, *book, now, precipitation > kRainingPrecipitation);
}
