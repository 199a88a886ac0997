#pragma once

#include <string>

// The folders of the data root that hold the player's worlds and heroes.

// The root + "/saves".
std::string SavesFolder(const std::string& root);
// The root + "/characters".
std::string CharactersFolder(const std::string& root);
