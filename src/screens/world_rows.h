// The rows the worlds screen shows for the worlds of the saves folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/menu_list.h"
#include "saves/world_list.h"

namespace screens {

inline constexpr char kOtherVersionProblem[] = "De otra versión del juego: no se abre en ésta";

// The world's own name when it was read and is not empty, else the folder name.
std::string WorldDisplayName(const WorldListEntry& entry);
// The display names, each followed by " (folder)" when another world shows
// the same name and this folder's name differs from it.
std::vector<std::string> WorldRowNames(const std::vector<WorldListEntry>& worlds);

// "semilla «text»" for a kept seed text that is not the seed's decimal, else "semilla N".
std::string DescribeWorldSeed(const WorldInfo& info);
// "m min" below an hour, else "h h m min".
std::string DescribePlayTime(double playSeconds);
// "DD/MM hh:mm" of a "YYYY-MM-DD hh:mm:ss" text longer than 15 characters; else the text.
std::string FormatWorldSavedDate(const std::string& lastSaved);
// The line under a world's name: challenge, mode, seed, play time, date; or why it cannot open.
std::string DescribeWorld(const WorldListEntry& entry);

// One enabled row per world, in the list's order.
std::vector<MenuEntry> WorldRows(const std::vector<WorldListEntry>& worlds);

}  // namespace screens
