/*
 * Shows a panel of readings, one row for each kind of information item the player carries.
 * ScanInfoItems searches the inventory on a half-second timer and leaves its findings in
 * SessionHud: a bit mask of kinds, one item id per kind and the altitude band. DrawInfoPanel reads
 * that state and builds the row texts from the current InfoReadings. The altitude figure is
 * therefore as fresh as the readings, while the band beside it can lag by up to one scan.
 */
#include "session/view/hud/info_items.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/translation.h"
#include "models/item_icons.h"
#include "render/ui_batch.h"
#include "session/state/hud/hud_state.h"
#include "session/view/hud/interface_palette.h"

namespace {

constexpr float kScanSeconds = 0.5f;
constexpr float kPanelX = 12.0f;
constexpr float kPanelWidth = 236.0f;
constexpr std::uint32_t kPanelFill = PackRgba(10, 14, 20, 165);
constexpr std::uint32_t kSeparator = PackRgba(255, 255, 255, 38);
constexpr std::uint32_t kDistanceColour = PackRgba(132, 204, 120, 255);
constexpr std::uint32_t kPositionColour = PackRgba(232, 104, 96, 255);

// These numbers serve as bit positions in infoItemMask and as indexes into infoItemIds, and must
// equal the InfoKind values that ScanInfoItems casts.
constexpr std::uint32_t kAltitudeKind = 1;
constexpr std::uint32_t kTimeKind = 2;
constexpr std::uint32_t kDistanceKind = 3;
constexpr std::uint32_t kPositionKind = 4;
// A new kind needs its bit here and a place in DrawInfoPanel's loop. The panel height comes from
// counting these bits, so the two must agree.
constexpr std::uint32_t kShownKinds = 0x1Eu;  // bits 1 to 4

// Slots 0 to 35 are the main ones, the backpack starts at 36 and the pouch at 90, which leaves the
// backpack room for 54 slots.
constexpr std::uint32_t kMainSlots = 36;
constexpr std::uint32_t kBackpackFirst = 36;
constexpr std::uint32_t kPouchFirst = 90;

struct NamedColour {
    const char* text;
    std::uint32_t colour;
};

// Indexed by the result of AltitudeBandFor, so the order is fixed. That function returns 0 to 8;
// the blank last entry is none of its bands.
constexpr std::array<NamedColour, kAltitudeBandCount> kAltitudeBands = {{
    {"Superficie", PackRgba(140, 196, 240, 255)},
    {"Bajo tierra", PackRgba(222, 196, 140, 255)},
    {"Las alturas", PackRgba(214, 230, 248, 255)},
    {"Cumbres", PackRgba(204, 206, 212, 255)},
    {"Cavernas húmedas", PackRgba(140, 186, 104, 255)},
    {"Geodas de cristal", PackRgba(186, 140, 228, 255)},
    {"Ríos de magma", PackRgba(244, 152, 64, 255)},
    {"El abismo", PackRgba(198, 64, 64, 255)},
    {"Mazmorra", PackRgba(232, 196, 110, 255)},
    {"", PackRgba(255, 255, 255, 255)},
}};

constexpr std::array<NamedColour, 4> kDayPeriods = {{
    {"Madrugada", PackRgba(176, 160, 232, 255)},
    {"Mañana", PackRgba(240, 190, 90, 255)},
    {"Tarde", PackRgba(236, 142, 84, 255)},
    {"Noche", PackRgba(112, 146, 232, 255)},
}};

// Clockwise from north in steps of 45 degrees, the order PositionRow's index relies on.
constexpr std::array<const char*, 8> kHeadings = {
    "Mirando al norte", "Mirando al noreste", "Mirando al este",  "Mirando al sureste",
    "Mirando al sur",   "Mirando al suroeste", "Mirando al oeste", "Mirando al noroeste",
};

std::string Format(const char* format, double value)
{
    char text[96];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// Backpack and pouch slots count only up to their current size: with a backpack of 9, slots 36 to
// 44 count and 45 does not. An item beyond that gives no reading.
bool SlotInUse(const game::Inventory& inventory, std::uint32_t slot)
{
    if (slot < kMainSlots)
        return true;
    if (slot >= kBackpackFirst && slot < kBackpackFirst + inventory.backpackSize)
        return true;
    return slot >= kPouchFirst && slot < kPouchFirst + inventory.pouchSize;
}

// The first text scaled to fit the row, the second one line lower, a little smaller.
void DrawRowTexts(UiBatch& batch, float x, float top, float iconSize, const InfoRow& row)
{
    // The texts start 14 past the icon's width inside the panel, so taking off 22 leaves a margin
    // of 8 on the right.
    const float room = kPanelWidth - iconSize - 22.0f;
    const float firstWidth = batch.MeasureText(row.first.c_str(), 1.0f);
    const float ratio = firstWidth > 0.0f ? room / firstWidth : 1.0f;
    batch.DrawTextShadowed(x, top + 1.0f, row.first.c_str(), palette::kWhite, std::min(1.0f, ratio));
    batch.DrawTextShadowed(x, top + 1.0f + batch.LineAdvance(1.0f), row.second.c_str(), row.colour,
                           std::min(0.9f, ratio));
}

}  // namespace

// The tests run in order, and the dungeon wins over any height. Heights above 200 give band 2 and
// 110 to 200 give band 3, so the later surface test only sees 0 to 109.
int AltitudeBandFor(std::int32_t y, bool inDungeon, std::int32_t surfaceY, std::int32_t skyLight)
{
    if (inDungeon)
        return 8;
    if (y > 200)
        return 2;
    if (y >= 110)
        return 3;
    // Each 100 blocks of depth is one band: -1 to -100 give 4, -101 to -200 give 5, -201 to -300
    // give 6, and everything deeper stays at 7.
    if (y < 0)
        return 4 + std::min(3, (-y - 1) / 100);
    // Strong sky light counts as surface even far below it, as at the bottom of an open shaft.
    if (y >= surfaceY - 6 || skyLight >= 10)
        return 0;
    return 1;
}

// Returns true only on the calls that really scan; in between, the previous findings stay in
// force.
bool ScanInfoItems(SessionHud& hud, const game::Inventory& inventory, const game::ItemRegistry& items,
                   float frameSeconds, const AltitudeProbe& altitude)
{
    hud.infoScanTimer -= frameSeconds;
    if (hud.infoScanTimer > 0.0f)
        return false;
    hud.infoScanTimer = kScanSeconds;
    // The mask is rebuilt from nothing so that an item put away loses its row. Old ids may remain
    // in infoItemIds, so an entry means something only while its bit is set.
    hud.infoItemMask = 0;
    for (std::uint32_t slot = 0; slot < inventory.slots.size(); ++slot) {
        const game::ItemStack& stack = inventory.slots[slot];
        if (!SlotInUse(inventory, slot) || stack.IsEmpty())
            continue;
        const game::ItemDefinition* item = items.Get(stack.item);
        if (item == nullptr || item->infoKind == game::InfoKind::kNone)
            continue;
        // The modulo keeps the kind below kInfoKindSlots before it is used as a shift and an
        // index.
        const std::uint32_t kind = static_cast<std::uint32_t>(item->infoKind) % kInfoKindSlots;
        // The lowest slot wins: a second item of the same kind does not change the icon.
        if ((hud.infoItemMask & (1u << kind)) == 0) {
            hud.infoItemMask |= 1u << kind;
            hud.infoItemIds[kind] = stack.item;
        }
    }
    // The band is refreshed only while an altitude item is carried; otherwise the old value stays,
    // and its row is not drawn.
    if ((hud.infoItemMask & (1u << kAltitudeKind)) != 0)
        hud.altitudeBand = AltitudeBandFor(altitude.y, altitude.inDungeon, altitude.surfaceY, altitude.skyLight);
    return true;
}

InfoRow AltitudeRow(const InfoReadings& readings, int band)
{
    char text[64];
    // Height is counted from y = 64 and always carries a sign: 70.4 gives +6 and 64 gives +0.
    std::snprintf(text, sizeof(text), "Altura %+ld m", std::lround(readings.position.y - 64.0f));
    const NamedColour& named = kAltitudeBands[static_cast<std::size_t>(std::clamp(band, 0, kAltitudeBandCount - 1))];
    return {text, named.text, named.colour};
}

InfoRow TimeRow(const InfoReadings& readings)
{
    // Hours wrap at 24 and minutes are cut, not rounded: 24.5 reads 00:30 and 13.99 reads 13:59.
    const int hour = static_cast<int>(readings.hourOfDay) % 24;
    const int minutes = static_cast<int>((readings.hourOfDay - std::floor(readings.hourOfDay)) * 60.0f) % 60;
    char text[32];
    std::snprintf(text, sizeof(text), "Hora %02d:%02d", hour, minutes);
    const std::size_t period = hour < 6 ? 0 : hour < 12 ? 1 : hour < 19 ? 2 : 3;
    return {text, kDayPeriods[period].text, kDayPeriods[period].colour};
}

InfoRow DistanceRow(const InfoReadings& readings)
{
    std::string first;
    // Floored so that 999.7 reads 999 m; rounding would show 1000 m just before the switch to
    // kilometres.
    if (readings.walkedMetres < 1000.0f) {
        first = Format("Caminado %.0f m", std::floor(readings.walkedMetres));
    } else {
        first = Format("Caminado %.1f km", static_cast<double>(readings.walkedMetres) / 1000.0);
        // Outside English the decimal point becomes a comma, so 1234 metres read 1,2 km.
        if (!readings.english)
            std::replace(first.begin(), first.end(), '.', ',');
    }
    std::string second = Format("Inicio a %.0f m", static_cast<double>(readings.startDistance));
    if (!readings.distanceBand.empty())
        second += " · " + readings.distanceBand;
    return {first, second, kDistanceColour};
}

InfoRow PositionRow(const InfoReadings& readings)
{
    char text[96];
    std::snprintf(text, sizeof(text), "X %.0f   Z %.0f", static_cast<double>(readings.position.x),
                  static_cast<double>(readings.position.z));
    // With x as the first argument, +z is 0 degrees (north) and +x is 90 (east).
    double angle = std::atan2(readings.forward.x, readings.forward.z) * 180.0 / 3.14159265358979323846;
    if (angle < 0.0)
        angle += 360.0;
    // Adding 22.5 centres each 45-degree sector on its heading. A direction of -10 becomes 350,
    // then 372.5 / 45 floors to 8, and the modulo brings it back to 0, north.
    const auto index = static_cast<std::size_t>(static_cast<long>(std::floor((angle + 22.5) / 45.0)) % 8);
    return {text, kHeadings[index], kPositionColour};
}

void DrawInfoPanel(UiBatch& batch, const SessionHud& hud, const InfoReadings& readings, const ItemIconTable* icons,
                   float top)
{
    const std::uint32_t shown = hud.infoItemMask & kShownKinds;
    if (shown == 0)
        return;
    const float line = batch.LineAdvance(1.0f);
    // Two text lines plus 4: with a line of 10 a row is 24 high, its icon 18, and a panel of two
    // rows 2 * 24 + 8 = 56.
    const float rowHeight = 2.0f * line + 4.0f;
    const float iconSize = rowHeight - 6.0f;
    const auto rows = static_cast<float>(std::popcount(shown));
    batch.FillRect(kPanelX, top, kPanelWidth, rows * rowHeight + 8.0f, kPanelFill);
    batch.DrawRectOutline(kPanelX, top, kPanelWidth, rows * rowHeight + 8.0f, 1.0f, palette::kOutline);
    float rowTop = top + 4.0f;
    bool first = true;
    // This list fixes the order of the rows, whatever slots the items lie in.
    for (const std::uint32_t kind : {kAltitudeKind, kTimeKind, kDistanceKind, kPositionKind}) {
        if ((shown & (1u << kind)) == 0)
            continue;
        const InfoRow row = kind == kAltitudeKind ? AltitudeRow(readings, hud.altitudeBand)
                            : kind == kTimeKind   ? TimeRow(readings)
                            : kind == kDistanceKind ? DistanceRow(readings)
                                                    : PositionRow(readings);
        if (!first)
            batch.FillRect(18.0f, rowTop - 2.0f, 224.0f, 1.0f, kSeparator);
        first = false;
        // Without an icon table the texts keep their indent, so the layout does not shift.
        if (icons != nullptr)
            DrawItemIcon(*icons, batch, hud.infoItemIds[kind], 18.0f, rowTop + 2.0f, iconSize, 255);
        DrawRowTexts(batch, kPanelX + iconSize + 14.0f, rowTop, iconSize, row);
        rowTop += rowHeight;
    }
}
