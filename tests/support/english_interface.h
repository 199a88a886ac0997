// The interface in English for the length of a scope: either the language switch alone, or the
// game's own English files loaded too. Spanish comes back when the scope ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/translation.h"
#include "support/temp_folder.h"

namespace testing_support {

// Only the language switch: texts chosen in code (Spanish/English pairs) come out in English.
class EnglishInterface {
public:
    EnglishInterface() : saved_(GetLanguageTable().language) { GetLanguageTable().language = 1; }
    ~EnglishInterface() { GetLanguageTable().language = saved_; }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

private:
    std::uint8_t saved_;
};

// The game's English files loaded from the source tree, as the shipped game would.
class ShippedEnglishFiles {
public:
    ShippedEnglishFiles() { SetLanguage(true, (SourceFolder() / "mods").string(), problems); }
    ~ShippedEnglishFiles()
    {
        std::vector<std::string> ignored;
        SetLanguage(false, std::string(), ignored);
    }
    ShippedEnglishFiles(const ShippedEnglishFiles&) = delete;
    ShippedEnglishFiles& operator=(const ShippedEnglishFiles&) = delete;

    std::vector<std::string> problems;  // what loading the files reported
};

}  // namespace testing_support
