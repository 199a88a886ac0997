/*
 * Turns the numbers of dances, gestures and stickers into pages of at most eight entries and finds
 * the entry the pointer is on. Entries are numbered straight through the groups, so a page needs
 * only its first number and its count, and a selection is that first number plus the sector.
 * Nothing can be selected until the pages are built. Opening, moving and closing change only the
 * pointer and the open flag of the same DanceWheel.
 */
#include "session/play/dance/dance_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "models/pose/emote_table.h"

namespace {

constexpr std::uint32_t kWheelSectors = 8;

}  // namespace

std::vector<WheelGroup> SessionWheelGroups(std::span<const EmoteDefinition> emotes, std::int32_t stickers)
{
    // Only the leading dances are counted here: a dance after the first other emote falls into the
    // second group. The two counts still add up to the whole list, so entry numbers match list
    // positions.
    const auto firstOther = std::find_if(emotes.begin(), emotes.end(),
                                         [](const EmoteDefinition& emote) { return emote.kind != EmoteKind::kDance; });
    const auto dances = static_cast<std::int32_t>(firstOther - emotes.begin());
    const auto others = static_cast<std::int32_t>(emotes.end() - firstOther);
    return {{"Bailes", dances, false}, {"Gestos y posturas", others, false}, {"Stickers", std::max(stickers, 0), true}};
}

void BuildWheelPages(DanceWheel& wheel, std::vector<WheelGroup> groups)
{
    wheel.groups = std::move(groups);
    wheel.groupStarts.clear();
    wheel.pages.clear();
    std::uint32_t start = 0;
    for (std::uint32_t g = 0; g < wheel.groups.size(); ++g) {
        wheel.groupStarts.push_back(static_cast<std::int32_t>(start));
        const auto count = static_cast<std::uint32_t>(std::max(wheel.groups[g].count, 0));
        for (std::uint32_t offset = 0; offset < count; offset += kWheelEntriesPerPage)
            wheel.pages.push_back({g, start + offset, std::min(count - offset, kWheelEntriesPerPage)});
        // Groups of 10, 3 and 0 entries start at 0, 10 and 13 and give pages of 8, 2 and 3: a page
        // never mixes two groups.
        start += count;
    }
    if (!WheelPageValid(wheel))
        wheel.page = 0;
}

void BuildSessionDanceWheel(DanceWheel& wheel, std::int32_t stickers)
{
    std::size_t count = 0;
    const EmoteDefinition* emotes = DanceList(count);
    BuildWheelPages(wheel, SessionWheelGroups({emotes, count}, stickers));
}

void OpenWheel(DanceWheel& wheel)
{
    wheel.open = true;
    wheel.pointerX = 0.0f;
    wheel.pointerY = 0.0f;
}

void CloseWheel(DanceWheel& wheel) { wheel.open = false; }

void MoveWheelPointer(DanceWheel& wheel, float dx, float dy)
{
    wheel.pointerX += dx;
    wheel.pointerY += dy;
    const float length = std::hypot(wheel.pointerX, wheel.pointerY);
    // Both parts shrink by the same factor, so the direction is kept: (0, 200) becomes (0, 140).
    // Without the limit, a long push would have to be undone before the pointer could turn.
    if (length > kWheelPointerReach) {
        const float back = kWheelPointerReach / length;
        wheel.pointerX *= back;
        wheel.pointerY *= back;
    }
}

std::uint32_t TurnedWheelPage(std::uint32_t page, std::size_t pageCount, std::int32_t step)
{
    // No pages count as one, which avoids a remainder by zero and gives page 0. Page 0 of 3 with
    // step -1: the remainder is -1, and 3 - 1 gives page 2.
    const auto n = static_cast<std::int64_t>(std::max<std::size_t>(pageCount, 1));
    // The remainder keeps the sign of the dividend, so one more turn by n brings it round.
    return static_cast<std::uint32_t>((n + (static_cast<std::int64_t>(page) + step) % n) % n);
}

bool WheelPageValid(const DanceWheel& wheel) { return wheel.page < wheel.pages.size(); }

std::int32_t WheelSector(float pointerX, float pointerY)
{
    // Written as a negated comparison so that a NaN position also ends up pointing at nothing.
    if (!(std::hypot(pointerX, pointerY) >= kWheelDeadZone))
        return -1;
    float angle = std::atan2(pointerX, -pointerY);
    if (angle < 0.0f)
        angle += 2.0f * std::numbers::pi_v<float>;
    // The added half centres each sector on its direction. At 350 degrees, 7.78 + 0.5 rounds down
    // to 8, which the remainder brings back to sector 0.
    const auto sector = static_cast<std::int32_t>(std::floor(angle / (std::numbers::pi_v<float> / 4.0f) + 0.5f));
    return sector % static_cast<std::int32_t>(kWheelSectors);
}

std::int32_t WheelSelection(const DanceWheel& wheel)
{
    if (!WheelPageValid(wheel))
        return -1;
    const std::int32_t sector = WheelSector(wheel.pointerX, wheel.pointerY);
    const WheelPage& page = wheel.pages[wheel.page];
    if (sector < 0 || static_cast<std::uint32_t>(sector) >= page.count)
        return -1;
    return static_cast<std::int32_t>(page.first) + sector;
}
