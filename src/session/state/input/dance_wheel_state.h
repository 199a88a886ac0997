// The dance, gesture and sticker wheel as the session keeps it: its groups cut into pages of
// at most eight entries, whether it is held open, the pointer the mouse moves and the page
// shown. Entries are numbered across the groups in order: an emote by its place in the dance
// list, a sticker by the number of emotes plus its place in the sticker registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WheelGroup {
    std::string name;
    std::int32_t count = 0;
    bool stickers = false;  // drawn as pictures; otherwise emotes, drawn as labels
};

struct WheelPage {
    std::uint32_t group = 0;  // index in the groups
    std::uint32_t first = 0;  // the number of its first entry
    std::uint32_t count = 0;  // 1 to 8
};

struct DanceWheel {
    std::vector<WheelGroup> groups;
    std::vector<std::int32_t> groupStarts;  // the number of each group's first entry
    std::vector<WheelPage> pages;
    bool open = false;
    // The mouse motion gathered since it opened, in the raw units of mouse look; y grows down.
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    std::uint32_t page = 0;  // kept between openings
};
