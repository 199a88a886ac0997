/*
 * Covers the searchable list of options and the text prompt it shares with other views. OpenPicker
 * receives the options, the view to go back to, a callback for the chosen id and the current id;
 * the search entry opens the prompt, which returns to the picker with a new filter or the earlier
 * one. Callbacks here just record what they receive, so the view stays open after a choice and
 * further entries can be activated in the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mods/editor/editor_state.h"
#include "mods/editor/views_build.h"
#include "views_fixture.h"

namespace {

using Picker = testing_support::EditorViewsTest;
using Options = std::vector<std::pair<std::string, std::string>>;
using screens::View;

TEST(PickerSearch, OnlyTheLettersAToZIgnoreCaseAndAnyRunOfBytesMatches)
{
    struct Case {
        const char* search;
        const char* id;
        const char* label;
        bool matches;
    };
    // The search is lowered by the caller, before matching. Lowering touches A to Z alone, so "Ñ"
    // keeps its bytes and doesn't find "ñu". An empty search matches everything, and a hit in
    // either the id or the label is enough.
    const Case cases[] = {
        {"ASCII", "x", "ascii", true},
        {"", "x", "y", true},
        {"Ñ", "nu", "ñu", false},
        {"ORD", "sword", "Espada", true},      // inside the id
        {"pad", "sword", "Espada", true},      // inside a word of the label
        {"hacha", "sword", "Espada", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::PickerOptionMatches(screens::AsciiLower(c.search), {c.id, c.label}), c.matches)
            << c.search << " in " << c.id << " / " << c.label;
}

TEST_F(Picker, ListsAtMostFourHundredMatches)
{
    Options options;
    for (int i = 0; i < 450; ++i)
        options.emplace_back("id_" + std::to_string(i), "Opción " + std::to_string(i));
    // Passing false leaves out "(ninguno)", so options start at entry 1. The empty last argument
    // means that no option is the current one.
    screens::OpenPicker(editor, "Objeto", std::move(options), false, View::ElementSheet,
                        [](const std::string&) {}, std::string());
    // One search entry, 400 of the 450 options and the entry that goes back. Option 399 is
    // therefore entry 400, and the 50 after it are reached only by searching.
    ASSERT_EQ(Labels().size(), 1u + 400u + 1u);
    EXPECT_EQ(Entry(400).text, "Opción 399");
    EXPECT_EQ(Labels().back(), "Volver");
}

TEST_F(Picker, OpensOnTheCurrentValueAndASearchStartsOnItsFirstMatch)
{
    std::vector<std::string> picked;
    // The current value is given by id, "fire", and the cursor lands on the entry with its label.
    screens::OpenPicker(editor, "Estación", Options{{"anvil", "Yunque"}, {"forge", "Forja"}, {"fire", "Hoguera"}},
                        true, View::ElementSheet, [&](const std::string& id) { picked.push_back(id); }, "fire");
    EXPECT_EQ(editor.heading, "Estación");
    EXPECT_EQ(Entry(0).text, "Buscar: (toca para escribir)");
    EXPECT_EQ(Entry(1).text, "(ninguno)");
    EXPECT_EQ(SelectedLabel(), "Hoguera");

    // The current value is still listed, but the cursor goes to the first match.
    editor.searchField.text = "r";
    // "r" is in "Forja" and "Hoguera" but in neither "anvil" nor "Yunque". "(ninguno)" stays
    // whatever the search is, so the first match is entry 2, and the helper has to skip both
    // entries above it.
    screens::RebuildEntries(editor, screens::PickerFirstOptionEntry(editor.picker));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Buscar: r", "(ninguno)", "Forja", "Hoguera", "Volver"}));
    EXPECT_EQ(SelectedLabel(), "Forja");
    editor.searchField.text = "";
    screens::RebuildEntries(editor, screens::PickerFirstOptionEntry(editor.picker));
    // Clearing the search also goes to the first option, not back to the current value "Hoguera".
    EXPECT_EQ(SelectedLabel(), "Yunque");

    Activate("Hoguera");
    Activate("(ninguno)");
    // "(ninguno)" reaches the callback as an empty id.
    EXPECT_EQ(picked, (std::vector<std::string>{"fire", ""}));
}

TEST_F(Picker, ASearchTypedInThePromptIsAppliedAndCancellingKeepsTheEarlierOne)
{
    std::vector<std::string> picked;
    screens::OpenPicker(editor, "Objeto", Options{{"anvil", "Yunque"}, {"forge", "Forja"}}, false, View::ElementSheet,
                        [&](const std::string& id) { picked.push_back(id); }, std::string());
    Activate(0);
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.heading, "Buscar");
    EXPECT_EQ(Entry(0).description, "parte del nombre o del id");
    editor.promptField.text = "FOR";
    Activate("Aceptar");
    ASSERT_EQ(editor.nav.view, View::Picker);
    // The search is shown as it was typed, though it matches without regard to case.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Buscar: FOR", "Forja", "Volver"}));
    EXPECT_EQ(editor.lastSearch, "FOR");
    EXPECT_EQ(SelectedLabel(), "Forja");

    Activate(0);
    // The prompt opens again with the search in force, so it can be refined instead of retyped.
    EXPECT_EQ(editor.promptField.text, "FOR");
    // This text must be dropped by the cancel: had it been applied, no option would match and
    // "Forja" couldn't be activated below.
    editor.promptField.text = "zzz";
    Activate("Cancelar");
    ASSERT_EQ(editor.nav.view, View::Picker);
    EXPECT_EQ(Entry(0).text, "Buscar: FOR");

    // The picker put back after the search still picks through its own callback.
    Activate("Forja");
    EXPECT_EQ(picked, (std::vector<std::string>{"forge"}));
}

TEST_F(Picker, BackReturnsToTheViewItWasOpenedFrom)
{
    screens::SwitchView(editor.nav, View::RowSheet);
    screens::OpenPicker(editor, "Objeto", Options{{"a", "A"}}, false, View::RowSheet, [](const std::string&) {},
                        std::string());
    Activate("Volver");
    EXPECT_EQ(editor.nav.view, View::RowSheet);
}

TEST_F(Picker, ThePromptPassesATypedTextToItsAcceptanceAndCancelGoesBack)
{
    std::vector<std::string> accepted;
    screens::OpenTextPrompt(editor, "Nombre", "lo verán todos", "Lobo", false, 40, View::AddMenu,
                            [&](const std::string& text) { accepted.push_back(text); });
    EXPECT_EQ(editor.heading, "Nombre");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Aceptar", "Cancelar"}));
    EXPECT_EQ(Entry(0).description, "lo verán todos");
    // The text was not edited, so the initial "Lobo" is what the callback gets.
    Activate("Aceptar");
    EXPECT_EQ(accepted, (std::vector<std::string>{"Lobo"}));
    // The recording callback doesn't change the view, so the prompt is still open and can be
    // cancelled; the cancel adds nothing to `accepted` and leads to the view named when the prompt
    // was opened.
    Activate("Cancelar");
    EXPECT_EQ(editor.nav.view, View::AddMenu);
}

}  // namespace
