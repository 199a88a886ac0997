// What one pack check found, as finished lines in the interface language, and the small text
// and file helpers every step of the check shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mods {

// Each list is one level; entries stay in the order the check produced them.
struct ModCheckFindings {
    std::vector<std::string> errors;    // the game will refuse, skip or fail to find it
    std::vector<std::string> warnings;  // accepted, but most likely not what the author meant
    std::vector<std::string> notes;     // a replaced game file, or a file that needs an entry elsewhere
};

// The language table says English (1); any other value is Spanish.
bool InterfaceIsEnglish();
// The English text when the interface is English, else the Spanish one.
std::string PickText(std::string_view spanish, std::string_view english);

// Pack and reference files are read with an 8 MiB cap.
inline constexpr std::uint64_t kPackTextCapBytes = 8u * 1024u * 1024u;
// False when the file cannot be read or is larger than the cap.
bool ReadPackText(const std::string& path, std::string& out);

// A pack file as findings name it: "mods\\" and its path relative to the pack's "mods" folder,
// letters as listed, '\\' between parts.
std::string DisplayPath(std::string_view relativePath);

// The file a relative path names under a folder, each part matched by its exact spelling first
// and else without regard to case (packs are often made on Windows); empty when there is none.
std::string ExistingFileIn(const std::string& folder, std::string_view relativePath);

// A path in key form (RedirectKey) that can name a ".json" file: "x.json" at least.
bool IsJsonFilePath(std::string_view keyPath);

}  // namespace mods
