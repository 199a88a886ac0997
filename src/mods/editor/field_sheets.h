// The field sheets of the mod editor: which values of an element a player may edit, under which
// labels and hints, with which kind of editor. A sheet is built afresh when an element opens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_document.h"
#include "mods/editor/element_list.h"
#include "mods/editor/pick_lists.h"

namespace mods {

// How a row is shown and edited.
enum class FieldKind : std::uint8_t {
    Heading = 0,   // a section title; no value
    Note = 1,      // a line of explanation; no value
    Text = 2,      // a string, prompt of at most 60 bytes
    LongText = 3,  // a string, prompt of at most 400 bytes
    Integer = 4,   // a whole number (typed values are rounded, halves away from zero)
    Number = 5,    // a number
    Percent = 6,   // a fraction, shown and typed as a percentage
    Pick = 7,      // an id of the row's pick list
    BiomeSet = 8,  // an array of biome ids
    RowList = 9,   // an array of objects, each edited through the sub-rows
};

// The values the game's loader accepts for a number, as stored in the file (a fraction for a
// percentage). A value outside them makes the loader refuse the element, so the editor refuses
// it when typed. The bounds are the loaders' own constants.
struct ValueRange {
    bool limited = false;
    double least = 0.0;
    double most = 0.0;
};

// One column of a row list: a member of each row object.
struct SubFieldRow {
    const char* labelEs = "";
    const char* labelEn = "";
    const char* key = "";
    FieldKind kind = FieldKind::Integer;  // only Pick, Integer, Number and Percent occur
    PickListId list{};
    // What a new row gets in this member; a Pick column takes the first choice of its list instead.
    double defaultValue = 0.0;
    ValueRange range;
};

// One row of a sheet. Every text is a constant of the program, never null ("" when absent).
struct FieldRow {
    FieldKind kind = FieldKind::Heading;
    const char* labelEs = "";
    const char* labelEn = "";
    // A dotted path into the element's document, or, for an `english` row, a member name of the
    // English translation document. Empty for Heading and Note.
    const char* key = "";
    PickListId list{};
    const char* hintEs = "";
    const char* hintEn = "";
    bool english = false;
    bool required = false;
    bool allowNone = false;
    bool allBiomes = false;
    std::vector<SubFieldRow> subRows;
    const char* addEs = "";
    const char* addEn = "";
    ValueRange range;
    // The value must name a model (a .vox of the pack or the game, or a built-in one).
    bool modelName = false;
};

// The sheet of an element of `kind`, rows in display order; an unknown kind gives none. The
// document is read only for an item, whose weapon, food and tool sections appear when it has
// those members.
std::vector<FieldRow> ElementFieldSheet(ElementKind kind, const data::JsonNode& doc);

// Appends a section title.
void AddHeading(std::vector<FieldRow>& sheet, const char* titleEs, const char* titleEn);

// True when `stored` (the value as it goes into the file) lies in `range`, or the range is open.
bool IsWithinRange(const ValueRange& range, double stored);

// The refusal of a typed number outside its row's range, in the interface language:
// "«5000» se sale: va de 1 a 999"; the bounds are shown as typed (a percentage for Percent).
std::string OutOfRangeText(FieldKind kind, const ValueRange& range, std::string_view typed);

}  // namespace mods
