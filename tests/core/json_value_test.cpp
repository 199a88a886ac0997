/*
 * Checks that JsonValue trees own their contents, so a copy, a move or a child taken out stays
 * readable after its source is destroyed. Trees are parsed onto the heap, copied or moved from,
 * then freed with reset() before the result is read. An object keeps its names in keys and its
 * children in values at the same index, so values[1] of the sample document is the "lista" array.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/json_value.h"

namespace {

using data::JsonError;
using data::JsonValue;

// Long texts live outside the string object, so a reader of freed storage shows up.
constexpr const char* kDocument = R"({"nombre": "Espada rúnica del norte lejano", "lista": [1, 2, {"clave larga de verdad": [true, "otra cadena larga, muy larga"]}], "vacío": {}})";

std::unique_ptr<JsonValue> ParseOnHeap(const char* text)
{
    // The heap lets a test end the tree's life at a chosen point. EXPECT_TRUE is used because
    // gtest's ASSERT_ macros need a function returning void; after a parse failure the value still
    // goes back to the caller.
    auto value = std::make_unique<JsonValue>();
    JsonError error;
    EXPECT_TRUE(data::ParseJson(text, *value, error)) << error.message;
    return value;
}

// Reads every part of the tree parsed from kDocument.
void ExpectDocument(const JsonValue& root)
{
    // A failed ASSERT_ leaves only this helper, so the calling test goes on with its next check.
    ASSERT_EQ(root.kind, data::kJsonObject);
    const std::vector<std::string> keys = {"nombre", "lista", "vacío"};
    EXPECT_EQ(root.keys, keys);
    EXPECT_EQ(root.GetString("nombre", ""), "Espada rúnica del norte lejano");
    const JsonValue* list = root.Find("lista");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->values.size(), 3u);
    EXPECT_EQ(list->values.front().number, 1.0);
    const JsonValue& inner = list->values.back();
    ASSERT_EQ(inner.keys.size(), 1u);
    EXPECT_EQ(inner.keys.front(), "clave larga de verdad");
    const JsonValue& pair = inner.values[0];
    ASSERT_EQ(pair.values.size(), 2u);
    EXPECT_TRUE(pair.values[0].boolean);
    EXPECT_EQ(pair.values[1].text, "otra cadena larga, muy larga");
    EXPECT_TRUE(root.Find("vacío")->values.empty());
}

TEST(JsonValueTest, CopiesAndMovesOutliveTheirSource)
{
    auto source = ParseOnHeap(kDocument);
    JsonValue copied(*source);
    JsonValue assigned;
    assigned = *source;
    // The move comes last because it empties the source that both copies read.
    JsonValue moved(std::move(*source));
    source.reset();
    ExpectDocument(copied);
    ExpectDocument(assigned);
    ExpectDocument(moved);

    // A copy of a copy, then the first copy gone.
    auto middle = std::make_unique<JsonValue>(copied);
    JsonValue last = *middle;
    middle.reset();
    ExpectDocument(last);

    JsonValue target;
    target = std::move(moved);
    ExpectDocument(target);
    target = target;
    ExpectDocument(target);
}

TEST(JsonValueTest, ChildrenTakenOutOfATreeOutliveIt)
{
    auto root = ParseOnHeap(kDocument);
    // Taken before element 2 is moved away below, so this copy must still hold three full
    // elements.
    JsonValue copiedChild = root->values[1];
    JsonValue movedChild(std::move(root->values[1].values[2]));
    // The moved-from child stays in the tree, emptied.
    EXPECT_TRUE(root->values[1].values[2].values.empty());
    JsonValue assignedChild;
    assignedChild = std::move(root->values[0]);
    root.reset();
    ASSERT_EQ(movedChild.keys.size(), 1u);
    EXPECT_EQ(movedChild.values[0].values[1].text, "otra cadena larga, muy larga");
    ASSERT_EQ(copiedChild.values.size(), 3u);
    EXPECT_EQ(copiedChild.values[2].values[0].values[1].text, "otra cadena larga, muy larga");
    EXPECT_EQ(assignedChild.text, "Espada rúnica del norte lejano");

    // A value replaced by one of its own children.
    auto again = ParseOnHeap(kDocument);
    JsonValue whole = std::move(*again);
    again.reset();
    // The right side lives inside the left, so the assignment has to secure the child's contents
    // before releasing the old ones. Here whole goes from the root to the three-element list, and
    // the copy assignment below then makes it that list's third element.
    whole = std::move(whole.values[1]);
    ASSERT_EQ(whole.values.size(), 3u);
    EXPECT_EQ(whole.values[2].keys[0], "clave larga de verdad");
    whole = whole.values[2];
    EXPECT_EQ(whole.values[0].values[1].text, "otra cadena larga, muy larga");
}

TEST(JsonValueTest, ListsOfParsedAndBuiltValuesGrow)
{
    auto root = ParseOnHeap(kDocument);
    JsonValue& list = root->values[1];
    for (int i = 0; i < 100; ++i) {
        // The reference is used only until the next append, which may relocate the elements.
        JsonValue& added = list.values.emplace_back();
        EXPECT_EQ(added.kind, data::kJsonNull);
        added.kind = data::kJsonString;
        added.text = "añadido número " + std::to_string(i) + " con texto largo";
    }
    ASSERT_EQ(list.values.size(), 103u);
    EXPECT_EQ(list.values[2].values[0].values[1].text, "otra cadena larga, muy larga");
    EXPECT_EQ(list.values.back().text, "añadido número 99 con texto largo");
    list.values[2].values.emplace_back().number = 5.0;
    EXPECT_EQ(list.values[2].values.size(), 2u);
    // The list is moved out while root still owns it; after root.reset() the reference list
    // dangles and is not used again.
    JsonValue kept = std::move(list);
    root.reset();
    ASSERT_EQ(kept.values.size(), 103u);
    EXPECT_EQ(kept.values[2].values[1].number, 5.0);
    // Three parsed elements come first, so index 50 holds the one added with i = 47.
    EXPECT_EQ(kept.values[50].text, "añadido número 47 con texto largo");

    JsonValue built;
    built.kind = data::kJsonArray;
    for (int i = 0; i < 10; ++i) {
        // Each outer element gets a single child holding i, which gives the copy two levels to
        // duplicate.
        built.values.emplace_back().values.emplace_back().number = i;
    }
    JsonValue builtCopy = built;
    built.values.pop_back();
    EXPECT_EQ(built.values.size(), 9u);
    ASSERT_EQ(builtCopy.values.size(), 10u);
    EXPECT_EQ(builtCopy.values[9].values[0].number, 9.0);
    built.values.clear();
    EXPECT_TRUE(built.values.empty());
    EXPECT_THROW(static_cast<void>(built.values.at(0)), std::out_of_range);
}

}  // namespace
