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

// A relative path as the check compares it: '\' turned into '/', A-Z lowered, nothing else.
std::string NormalizedPath(std::string_view relativePath);

}  // namespace mods
