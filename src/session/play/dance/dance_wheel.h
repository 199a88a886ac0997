// The wheel's rules: its pages built from the groups, the pointer the mouse moves, the page
// the mouse wheel turns and the entry pointed at.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "session/state/input/dance_wheel_state.h"

struct EmoteDefinition;

inline constexpr std::uint32_t kWheelEntriesPerPage = 8;
inline constexpr float kWheelPointerReach = 140.0f;  // raw mouse units from the centre
inline constexpr float kWheelDeadZone = 40.0f;       // nearer than this nothing is pointed at

// The session's groups: the dance list's leading looping dances ("Bailes"), the rest of its
// emotes ("Gestos y posturas"), then the stickers ("Stickers").
std::vector<WheelGroup> SessionWheelGroups(std::span<const EmoteDefinition> emotes, std::int32_t stickers);

// Takes the groups over and cuts every one into pages; the page goes back to the first when
// it is no longer one of them. A group without entries has no page.
void BuildWheelPages(DanceWheel& wheel, std::vector<WheelGroup> groups);

// A game's wheel, built once when it starts: the dance list's emotes, then `stickers` stickers.
void BuildSessionDanceWheel(DanceWheel& wheel, std::int32_t stickers);

// Opening puts the pointer back at the centre; the page stays.
void OpenWheel(DanceWheel& wheel);
void CloseWheel(DanceWheel& wheel);

// Adds the mouse motion, held within the pointer's reach.
void MoveWheelPointer(DanceWheel& wheel, float dx, float dy);

// The page `step` pages on (+1 next, -1 previous), wrapping both ways among `pageCount` pages.
std::uint32_t TurnedWheelPage(std::uint32_t page, std::size_t pageCount, std::int32_t step);

bool WheelPageValid(const DanceWheel& wheel);

// The sector of the page the pointer points at (0 straight up, growing clockwise), -1 when
// it is too near the centre.
std::int32_t WheelSector(float pointerX, float pointerY);

// The number of the entry pointed at; -1 for none (page not valid, pointer near the centre,
// or a sector past the page's entries).
std::int32_t WheelSelection(const DanceWheel& wheel);
