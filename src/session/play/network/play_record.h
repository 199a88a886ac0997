// The character's play record: the time it plays, by challenge and by world, and the
// cheats and creative mode of the worlds it played while they were on.
#pragma once

#include <cstdint>

struct RankingRecord;

// Where the frame's time is played.
struct PlayPlace {
    std::uint8_t challenge = 0;  // the world's challenge number
    std::uint32_t worldId = 0;
    bool joined = false;  // a joined client's play counts apart from the same world alone
};

// The longest frame whose simulation time still counts; a longer one (a stall, a debugger)
// adds nothing.
inline constexpr double kLongestCountedFrameSeconds = 5.0;

// The frame's simulation time, when it lies in (0, 5] s, joins the total, the challenge's
// time and the world's entry; a world not yet listed gets an entry while fewer than 64 are.
// False when the frame did not count.
bool AddPlayTime(RankingRecord& record, const PlayPlace& place, double seconds);
// The world's cheats mark the record as cheated; its creative mode also as creative.
void MarkWorldCheats(RankingRecord& record, bool cheats, bool creative);
