// What the mod editor keeps for one visit: the pack, its elements, the view and the list on
// screen with one action per entry, the status line, the open element's documents and sheet,
// the text prompt and the picker. The state lives for one call of RunModEditor; every action
// of an entry and every accept function of a prompt or picker refers to it and none outlives it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/json_document.h"
#include "mods/editor/element_list.h"
#include "mods/editor/field_sheets.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "render/menu_list.h"
#include "render/text_field.h"

namespace platform {
struct AppWindow;
}

namespace screens {

// What the list shows; also the index of the view's remembered entry.
enum class View : std::int32_t {
    ElementList = 0,     // the pack's elements, "+ Añadir algo", "Listo"
    AddMenu = 1,         // the kinds of element that can be added, "Volver"
    ElementSheet = 2,    // the open element's field sheet
    Rows = 3,            // the rows of one row-list field
    RowSheet = 4,        // the members of one of those rows
    BiomeChecklist = 5,  // the biomes of one biome field, ticked or not
    Picker = 6,          // options with a search entry
    TextPrompt = 7,      // "Aceptar" and "Cancelar" under a text entry
};
inline constexpr std::size_t kViewCount = 8;

inline constexpr std::uint32_t StatusOkColour = 0xffa0e696u;     // light green: confirmations
inline constexpr std::uint32_t StatusErrorColour = 0xff28c8f0u;  // amber: refusals and failures
inline constexpr float kStatusSeconds = 5.0f;
inline constexpr std::uint64_t kPromptMaxBytes = 40;
inline constexpr std::uint64_t kSearchMaxBytes = 40;
inline constexpr float kEditorListStartWidth = 380.0f;

// The message line over the footer, shown while secondsLeft > 0 and the text is not empty.
struct StatusLine {
    std::string text;  // UTF-8
    std::uint32_t colour = StatusOkColour;
    float secondsLeft = 0.0f;
};

// The view on screen, its list and the entry each view had selected when it was last left.
struct ViewNav {
    std::array<std::int32_t, kViewCount> remembered{};
    View view = View::ElementList;
    MenuList menu;
    bool armed = false;  // the first tap of the two-tap delete was given
};

// What the text prompt shows; the typed text is in EditorState::promptField.
struct PromptState {
    std::string title;  // the text field's label
    std::string hint;   // the hint of its "Aceptar" entry
    bool numeric = false;
    View returnView = View::ElementSheet;
    std::function<void(const std::string& typed)> onAccept;
};

// What the picker offers; the search text is in EditorState::searchField.
struct PickerState {
    std::vector<std::pair<std::string, std::string>> options;  // (id, label), in display order
    std::string current;  // the value the picker opened with
    bool hasCurrent = false;
    bool allowNone = false;  // a "(ninguno)" entry is offered
    std::string title;
    View returnView = View::ElementSheet;
    std::function<void(const std::string& id)> onPick;  // an empty id stands for none
};

// The whole editor of one visit. `pack` and `saved` are the caller's records.
struct EditorState {
    EditorState(mods::ModInfo& editedPack, bool& savedFlag) : pack(editedPack), saved(savedFlag) {}

    mods::ModInfo& pack;
    bool isNewPack = false;  // true while the pack still has to be named
    bool& saved;             // set by every successful write to the pack
    mods::ModPaths folders;
    platform::AppWindow* window = nullptr;  // the typed text openers discard; none in tests

    mods::PickLists pickLists;  // see GetPickLists
    bool pickListsCollected = false;
    std::vector<mods::Element> elements;

    ViewNav nav;
    std::vector<std::function<void()>> actions;  // one per menu entry; empty for a disabled one
    std::string heading;                         // the line under the title
    StatusLine status;

    mods::Element openElement;  // the element whose sheet is shown
    data::JsonNode doc;         // its document
    data::JsonNode enDoc;       // its English translation document
    std::vector<mods::FieldRow> sheet;
    std::int32_t rowListIndex = -1;  // the row-list field shown by Rows and RowSheet
    std::int32_t rowIndex = -1;      // the row shown by RowSheet
    std::string biomeKey;            // the biome field shown by BiomeChecklist
    bool biomeShowAll = false;

    PromptState prompt;
    TextField promptField{std::string(), kPromptMaxBytes};
    PickerState picker;
    TextField searchField{std::string(), kSearchMaxBytes};
    std::string lastSearch;  // the search text the picker's entries were last built for
};

// Remembers the selection of the view being left, makes `view` current and disarms the delete.
// It does not rebuild: the caller then calls RebuildEntries.
void SwitchView(ViewNav& nav, View view);
// SwitchView to `view`, then RebuildEntries with the entry remembered for it.
void ReturnToView(EditorState& editor, View view);
// Sets the status line for kStatusSeconds.
void ShowStatus(StatusLine& status, std::string text, std::uint32_t colour);

// Opens the text prompt on `initialText` (at most `maxBytes`) with "Aceptar" selected.
void OpenTextPrompt(EditorState& editor, std::string title, std::string hint, std::string initialText, bool numeric,
                    std::uint64_t maxBytes, View returnView, std::function<void(const std::string&)> onAccept);
// Opens the picker with an empty search and its first option selected.
void OpenPicker(EditorState& editor, std::string title, std::vector<std::pair<std::string, std::string>> options,
                bool allowNone, View returnView, std::function<void(const std::string&)> onPick,
                std::string current);

// Reads the pack's description again (left as it was on failure) and lists its elements.
void ReloadElements(EditorState& editor);
// The pick lists of the game and the pack, collected on first use after the start or a deletion.
mods::PickLists& GetPickLists(EditorState& editor);

// At most `maxBytes` bytes, cut back to a character boundary with "..." appended when longer.
std::string ShortenUtf8(const std::string& text, std::size_t maxBytes);
// A to Z lowered, every other byte unchanged.
std::string AsciiLower(std::string text);

// Built with the views: the heading, the entries and the actions of the current view, with
// entry `select` selected.
void RebuildEntries(EditorState& editor, std::int32_t select);
// Built with the pack creation: the acceptance of the new pack's name prompt.
void NameNewPack(EditorState& editor, const std::string& typedName);

}  // namespace screens
