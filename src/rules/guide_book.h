#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/rule_values.h"

// The books the talking villagers speak from: a name, greetings, farewells, up to nine
// topics of pages and an optional pixel portrait, read from the data folder's `guide`
// folder. A missing book is no problem: its speaker simply has nothing to say.

namespace screens {

struct GuidePage {
    std::string text;  // never empty; may name a key action between braces
    std::string androidText;
    bool pcOnly = false;
    std::string requirement;  // the file's "requires"
};

struct GuideTopic {
    std::string id;     // what the read list records
    std::string title;  // never empty
    std::string requirement;  // the file's "requires"
    std::vector<GuidePage> pages;  // never empty
};

inline constexpr std::size_t kGuideMaxTopics = 9;
inline constexpr std::uint32_t kGuidePortraitMaxCells = 64;
inline constexpr std::uint32_t kGuideOpaquePixel = 0x01000000u;

struct GuideBook {
    std::string name = "VelkLord";
    std::vector<std::pair<std::string, std::string>> touchLines;
    std::vector<std::string> firstGreetings;
    std::vector<std::string> greetings;
    std::vector<std::string> farewells;
    std::vector<GuideTopic> topics;
    std::uint32_t portraitWidth = 0;
    std::uint32_t portraitRows = 0;
    std::vector<std::uint32_t> portraitPixels;  // rows from the top; 0 clear, else 0x01RRGGBB

    bool HasPortrait() const { return portraitWidth > 0 && portraitRows > 0; }
};

// Reads the book at `bookPath` and its portrait at `portraitPath` (may be empty) into
// `book`, which starts over. True when read or when no book exists; false with the
// problem line in `errorText` when the book exists but cannot be used.
bool LoadGuideBook(const std::string& bookPath, const std::string& portraitPath, GuideBook& book,
                   std::string& errorText);

// The three books in the order they load: the main guide, the innkeeper, the stable master.
enum GuideBookSlot : std::uint8_t { kMainGuideBook, kInnkeeperBook, kStablemasterBook, kGuideBookCount };
using GuideBooks = std::array<GuideBook, kGuideBookCount>;

// The species-name ending whose creatures speak from the slot's book; empty for the main guide.
const char* GuideBookSpeakerEnding(GuideBookSlot slot);

// Loads the three books of the data folder; every failure's line joins `problems`.
void LoadGuideBooks(const std::string& dataFolder, GuideBooks& books, game::ProblemList& problems);

}  // namespace screens
