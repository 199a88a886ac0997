// The biome checklist of one biome field of the open element.
#include <algorithm>
#include <string>

#include "mods/editor/element_list.h"
#include "mods/editor/pick_lists.h"
#include "mods/editor/value_commit.h"
#include "mods/editor/views_build.h"

namespace screens {

namespace {

// The kind is compared as well as the text, so a node that is not a string never counts as a biome
// id.
bool IsTextEqualTo(const data::JsonNode& node, std::string_view text)
{
    return node.kind == data::kJsonString && node.text == text;
}

// A missing field, or one that holds something other than a list, counts as nothing ticked.
// Opening the checklist on it therefore shows empty boxes and leaves the document as it was.
bool IsTicked(const data::JsonNode* field, std::string_view biomeId)
{
    if (field == nullptr || field->kind != data::kJsonArray)
        return false;
    return std::any_of(field->elements.begin(), field->elements.end(),
                       [&](const data::JsonNode& element) { return IsTextEqualTo(element, biomeId); });
}

}  // namespace

void BuildBiomeChecklistView(EditorState& editor, EntryList& list)
{
    editor.heading = mods::LocalText("Toca para marcar o desmarcar", "Tap to check or uncheck");
    const auto& biomes = mods::BiomePickList();
    // Without biomeShowAll only the first kSpawnBiomeCount options get a row, and the min keeps
    // the loop inside a shorter pick list. An id in the field that has no row here stays in the
    // field and still counts towards ToggleBiome's minimum of one.
    const std::size_t shown = editor.biomeShowAll ? biomes.size() : std::min(mods::kSpawnBiomeCount, biomes.size());
    const data::JsonNode* field = editor.doc.FindPath(editor.biomeKey);
    for (std::size_t biome = 0; biome < shown; ++biome) {
        const mods::PickOption& option = biomes[biome];
        std::string label = IsTicked(field, option.id) ? "[x] " : "[  ] ";
        label += mods::LocalText(option.labelEs, option.labelEn);
        // Rows start at 0 with one per biome, so the captured index is both the place in the pick
        // list and the row. ToggleBiome relies on this when it passes the same number to
        // RebuildEntries.
        AddEntry(list, std::move(label), std::string(), true, [&editor, biome] { ToggleBiome(editor, biome); });
    }
    AddEntry(list, mods::LocalText("Listo", "Done"), std::string(), true,
             [&editor] { ReturnToView(editor, View::ElementSheet); });
}

void ToggleBiome(EditorState& editor, std::size_t biome)
{
    const auto& biomes = mods::BiomePickList();
    if (biome >= biomes.size())
        return;
    data::JsonNode* field = editor.doc.AtPath(editor.biomeKey, true);
    if (field == nullptr)
        return;
    // A value of another kind is replaced by an empty list. Nothing can be found in it, so the tap
    // takes the adding branch below and the field ends with one id.
    if (field->kind != data::kJsonArray)
        *field = data::JsonNode::MakeArray();
    std::string_view id = biomes[biome].id;
    auto& ids = field->elements;
    const auto found = std::find_if(ids.begin(), ids.end(),
                                    [&](const data::JsonNode& element) { return IsTextEqualTo(element, id); });
    // With ["a", "b"], tapping "a" leaves ["b"]; tapping "b" then finds a single element and is
    // refused, while tapping "a" again gives ["b", "a"], since a new id goes at the end.
    if (found == ids.end()) {
        ids.push_back(mods::MakeTextNode(std::string(id)));
    } else if (ids.size() <= 1) {
        // The game refuses a spawn or dungeon biome list that is empty.
        ShowStatus(editor.status,
                   mods::LocalText("Hace falta al menos un bioma: sin él el juego no la carga",
                                   "At least one biome is needed: without it the game won't load it"),
                   StatusErrorColour);
        // Leaving here skips both the save and the rebuild, as the list of ids has not changed.
        return;
    } else {
        ids.erase(found);
    }
    // A failed save shows its own message; the list shows the change that doc keeps.
    SaveOpenElement(editor);
    // The labels hold the tick marks as plain text, so they have to be built again to show the
    // change. Passing the tapped row keeps the selection where it was.
    RebuildEntries(editor, static_cast<std::int32_t>(biome));
}

}  // namespace screens
