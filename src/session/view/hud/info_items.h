// The info-item panel at the top left: while the player carries items that give readings,
// one row each for the altitude, the time, the distance walked and the position.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game
struct ItemIconTable;
struct SessionHud;
struct UiBatch;

inline constexpr int kAltitudeBandCount = 10;

// The altitude band of a world y (floored): dungeon, heights and peaks, the four depths
// below 0, the surface (near the ground or under the open sky) and underground.
int AltitudeBandFor(std::int32_t y, bool inDungeon, std::int32_t surfaceY, std::int32_t skyLight);

// What the altitude band reads at the player's position.
struct AltitudeProbe {
    std::int32_t y = 0;
    bool inDungeon = false;
    std::int32_t surfaceY = 0;
    std::int32_t skyLight = 15;
};

// Counts the scan timer down; at 0 the slots in use are scanned again (every 0.5 s) and, with
// an altitude item, the band is recomputed. True when it scanned.
bool ScanInfoItems(SessionHud& hud, const game::Inventory& inventory, const game::ItemRegistry& items,
                   float frameSeconds, const AltitudeProbe& altitude);

// The four rows' texts, as drawn (Spanish, before translation).
struct InfoReadings {
    Vector3 position;         // world coordinates
    float hourOfDay = 0.0f;   // 0 to below 24
    float walkedMetres = 0.0f;
    float startDistance = 0.0f;  // horizontal blocks from the world's start point
    std::string distanceBand;    // the band's name there; empty for none
    Vector3 forward;             // the camera's view direction
    bool english = false;
};

struct InfoRow {
    std::string first;
    std::string second;
    std::uint32_t colour = 0;
    std::uint16_t icon = 0xFFFF;
};

InfoRow AltitudeRow(const InfoReadings& readings, int band);
InfoRow TimeRow(const InfoReadings& readings);
InfoRow DistanceRow(const InfoReadings& readings);
InfoRow PositionRow(const InfoReadings& readings);

// The panel at (12, top) with the rows of the carried kinds.
void DrawInfoPanel(UiBatch& batch, const SessionHud& hud, const InfoReadings& readings, const ItemIconTable* icons,
                   float top);
