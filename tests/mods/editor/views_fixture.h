// A pack in a temporary folder and the editor state of one visit on it, for the tests of the
// views: entries are read back as the screen shows them and activated as the screen does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/json_document.h"
#include "mods/editor/editor_state.h"
#include "mods/editor/element_list.h"
#include "mods/editor/field_sheets.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "support/temp_folder.h"

namespace testing_support {

class EditorViewsTest : public ::testing::Test {
protected:
    EditorViewsTest()
    {
        WritePackFile("../mod.json", R"({"name": "Mi Mod"})");
        editor.folders = mods::ModsFolders(folder.File("juego/mods"));
        // Nothing of the game is collected: a test sets the lists it needs.
        editor.pickListsCollected = true;
    }

    // Writes a file under the pack's "mods" folder and reads the pack again.
    void WritePackFile(const std::string& relativePath, const std::string& text)
    {
        ASSERT_TRUE(WriteBytes(folder.Path() / "mi_mod" / "mods" / relativePath, text));
        ASSERT_TRUE(mods::ReadModInfo(folder.File("mi_mod"), pack));
    }

    std::string ReadPackFile(const std::string& relativePath) const
    {
        return ReadBytes(folder.Path() / "mi_mod" / "mods" / relativePath);
    }

    // Writes the element's file, opens it on `sheet` and shows the view.
    void OpenOn(mods::ElementKind kind, const std::string& file, const std::string& id, const std::string& json,
                std::vector<mods::FieldRow> sheet, screens::View view)
    {
        WritePackFile(file, json);
        data::JsonError error;
        ASSERT_TRUE(data::ParseJsonNode(json, editor.doc, error));
        editor.enDoc = data::JsonNode();
        editor.openElement = mods::Element{kind, file, id, id};
        editor.sheet = std::move(sheet);
        screens::SwitchView(editor.nav, view);
        screens::RebuildEntries(editor, 0);
    }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const MenuEntry& entry : editor.nav.menu.entries)
            labels.push_back(entry.text);
        return labels;
    }

    const MenuEntry& Entry(std::size_t index) const { return editor.nav.menu.entries.at(index); }
    std::string SelectedLabel() const
    {
        return editor.nav.menu.entries.at(static_cast<std::size_t>(editor.nav.menu.selection)).text;
    }

    std::size_t IndexOf(const std::string& label) const
    {
        const std::vector<std::string> labels = Labels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label)
                return i;
        ADD_FAILURE() << "no entry «" << label << "»";
        return labels.size();
    }

    // As the screen does: the entry's action is copied, since running it may rebuild the list.
    void Activate(std::size_t index)
    {
        ASSERT_LT(index, editor.actions.size());
        const std::function<void()> action = editor.actions[index];
        ASSERT_TRUE(action) << "entry " << index << " has no action";
        editor.nav.menu.selection = static_cast<std::int32_t>(index);
        action();
    }
    void Activate(const std::string& label) { Activate(IndexOf(label)); }

    TempFolder folder;
    mods::ModInfo pack;
    bool saved = false;
    screens::EditorState editor{pack, saved};
};

}  // namespace testing_support
