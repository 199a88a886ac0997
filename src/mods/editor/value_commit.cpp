/*
 * Carries values between the open element's JSON and the text a player sees or types. A Slot, made
 * from a sheet field or from one member of a row, says where the value lives and what it may be.
 * FieldValueText reads through it for display; EditField opens a checklist, picker or prompt, and
 * the last two call back into AcceptPickedValue or AcceptTypedValue. Those change editor.doc or
 * editor.enDoc in memory and then save through SaveOpenElement. Percentages are stored as
 * fractions and shown times 100, so reading and writing must convert in opposite ways.
 */
#include "mods/editor/value_commit.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "mods/editor/element_files.h"
#include "mods/editor/element_list.h"

namespace screens {
namespace {

using mods::FieldKind;
using mods::LocalText;

// Shortens what is displayed; the stored value keeps its full length.
constexpr std::size_t kValueTextBytes = 40;
constexpr std::uint64_t kNumberPromptBytes = 20;
constexpr std::uint64_t kLongTextPromptBytes = 400;
// The prompt limits count bytes, not letters: "é" takes two in UTF-8, so 60 bytes hold 30 of them.
constexpr std::uint64_t kTextPromptBytes = 60;

bool IsNumericKind(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::Number || kind == FieldKind::Percent;
}

std::string NumberText(double value)
{
    std::string text;
    data::FormatJsonNumber(value, text);
    return text;
}

// English texts are looked up by plain member name, the rest by dotted path. StoreText and
// StoreTypedValue split the same way; if one of them changed alone, a value would be written in
// one place and read from another.
const data::JsonNode* SlotNode(const data::JsonNode& doc, const data::JsonNode& enDoc, const Slot& slot)
{
    return slot.english ? enDoc.Find(slot.key) : doc.FindPath(slot.key);
}

// Accepts null, so callers can pass a lookup result directly. A missing member, another kind and
// an empty string all count as having no text.
bool IsNonEmptyString(const data::JsonNode* node)
{
    return node != nullptr && node->kind == data::kJsonString && !node->text.empty();
}

bool IsNumber(const data::JsonNode* node)
{
    return node != nullptr && node->kind == data::kJsonNumber;
}

std::string EmptyValueText()
{
    return LocalText("(vacío)", "(empty)");
}

// Scans the options for the id's label. An id that no list offers any more is shown raw and uncut,
// so the player still sees what the document holds.
std::string PickValueText(EditorState& editor, const Slot& slot, const std::string& id)
{
    for (const auto& [optionId, label] : PickOptionsFor(editor, slot.list)) {
        if (optionId == id) {
            return ShortenUtf8(label, kValueTextBytes);
        }
    }
    return id;
}

std::string BiomeName(const std::string& id)
{
    for (const mods::PickOption& biome : mods::BiomePickList()) {
        if (id == biome.id) {
            return LocalText(biome.labelEs, biome.labelEn);
        }
    }
    return id;
}

// A missing value, another kind and an empty array all read as "none". The names are joined first
// and cut afterwards, so the limit applies to the whole line, for example "Plains, Forest".
std::string BiomeSetText(const data::JsonNode* node)
{
    if (node == nullptr || node->kind != data::kJsonArray || node->elements.empty()) {
        return LocalText("ninguno", "none");
    }
    std::string text;
    for (const data::JsonNode& element : node->elements) {
        if (!text.empty()) {
            text += ", ";
        }
        text += BiomeName(element.text);
    }
    return ShortenUtf8(text, kValueTextBytes);
}

// Trailing blanks (0x20 only) go; everything else the player typed stays.
std::string WithoutTrailingSpaces(std::string_view typed)
{
    std::size_t end = typed.size();
    while (end > 0 && typed[end - 1] == ' ') {
        --end;
    }
    return std::string(typed.substr(0, end));
}

// A fixed set, so the result does not depend on the locale, and a negative char from UTF-8 text is
// harmless, which it would not be for std::isspace.
bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The whole text as one number in the C locale, as the standard text-to-double conversion reads
// it: leading white space, a sign, decimal or "0x" hexadecimal digits, an exponent. False when it
// reads nothing, leaves characters over, or the value is not finite (an infinity, a NaN, or
// beyond the double range such as 1e400).
bool ReadFiniteNumber(std::string_view text, double& value)
{
    // std::from_chars skips no white space and takes neither a leading plus nor a "0x" prefix, so
    // these are consumed by hand before it is called.
    std::size_t at = 0;
    while (at < text.size() && IsCSpace(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::chars_format format = std::chars_format::general;
    // More than two characters must remain, so a bare "0x" stays in decimal form: from_chars then
    // reads the 0, stops at the x, and the text is refused for its leftover. "0x1F" goes on as
    // hexadecimal "1F" and gives 31.
    if (text.size() - at > 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        format = std::chars_format::hex;
        at += 2;
    }
    // A second sign after the first is not a number.
    if (at >= text.size() || text[at] == '+' || text[at] == '-') {
        // from_chars accepts a minus itself, so without this test "--5" would be read as 5. The
        // bounds test comes first because the text may end right after the sign.
        return false;
    }
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    double read = 0.0;
    const auto [end, status] = std::from_chars(first, last, read, format);
    // Three separate refusals: no number or one out of range, such as 1e400; leftover characters,
    // as in "12abc"; and the words "inf" and "nan", which from_chars reads successfully.
    if (status != std::errc() || end != last || !std::isfinite(read)) {
        return false;
    }
    value = negative ? -read : read;
    return true;
}

// Halves away from zero, in double: no integer conversion, so a huge value cannot overflow.
double RoundHalfAwayFromZero(double value)
{
    // 2.5 becomes 3.0 and then 3, -2.5 becomes -3, and 2.4 becomes 2.9 and then 2. The half must
    // carry the value's sign, since trunc cuts towards zero.
    return std::trunc(value < 0 ? value - 0.5 : value + 0.5);
}

// Turns the typed number into the one kept in the JSON: 2.5 in an Integer field gives 3, and 25 in
// a Percent field gives 0.25. FieldValueText and EditField multiply percentages by 100 to undo
// this.
double StoredNumber(FieldKind kind, double typed)
{
    switch (kind) {
    case FieldKind::Integer:
        return RoundHalfAwayFromZero(typed);
    case FieldKind::Percent:
        return typed / 100.0;
    default:
        return typed;
    }
}

bool WriteAtPath(data::JsonNode& doc, const std::string& key, data::JsonNode value, std::string& problem)
{
    data::JsonNode* node = doc.AtPath(key, true);
    if (node == nullptr) {
        problem = LocalText("no se pudo escribir ", "couldn't write ") + key;
        return false;
    }
    // The value was passed by copy or moved in, so taking its contents here cannot disturb a node
    // the caller still holds.
    node->MoveAssign(value);
    return true;
}

bool StoreNumber(const Slot& slot, const std::string& text, data::JsonNode& doc, std::string& problem)
{
    std::string withPoints = text;
    // A comma counts as the decimal mark, so "2,5" is 2.5 and "1,000" is 1. A text with both
    // marks, such as "1,000.5", ends up with two points and is refused.
    for (char& c : withPoints) {
        if (c == ',') {
            c = '.';
        }
    }
    double typed = 0.0;
    if (!ReadFiniteNumber(withPoints, typed)) {
        problem = LocalText("«" + text + "» no es un número", "'" + text + "' isn't a number");
        return false;
    }
    const double stored = StoredNumber(slot.kind, typed);
    // The range is compared with the stored number, not the typed one. For a percent field with an
    // upper bound of 1, typing 150 tests 1.5 and is refused; for an integer with a bound of 10,
    // typing 10.4 tests 10 and passes. The message quotes the player's own text.
    if (!mods::IsWithinRange(slot.range, stored)) {
        problem = mods::OutOfRangeText(slot.kind, slot.range, text);
        return false;
    }
    return WriteAtPath(doc, slot.key, data::JsonNode::MakeNumber(stored), problem);
}

bool StoreText(const Slot& slot, const std::string& text, const mods::ModelPlaces& models, data::JsonNode& doc,
               data::JsonNode& enDoc, std::string& problem)
{
    // An empty problem means the name was accepted. The check precedes both writes, so a refused
    // name leaves the documents as they were.
    if (slot.modelName) {
        problem = mods::ModelNameProblem(text, models);
        if (!problem.empty()) {
            return false;
        }
    }
    if (slot.english) {
        data::JsonNode value = mods::MakeTextNode(text);
        enDoc.Member(slot.key).MoveAssign(value);
        return true;
    }
    return WriteAtPath(doc, slot.key, mods::MakeTextNode(text), problem);
}

mods::ModelPlaces ModelPlacesOf(const EditorState& editor)
{
    return mods::ModelPlaces{editor.folders.gameDataFolder, editor.pack.folder};
}

// Whatever the save gave, the edit goes back to the view it came from.
void SaveAndReturn(EditorState& editor, const Slot& slot, View returnView)
{
    // On failure SaveOpenElement has already put its reason on the status line, and a message here
    // would cover it.
    if (SaveOpenElement(editor)) {
        ShowStatus(editor.status, slot.label + LocalText(": guardado", ": saved"), StatusOkColour);
    }
    ReturnToView(editor, returnView);
}

}  // namespace

// Labels and hints are resolved to the current language now and copied as strings, so a Slot keeps
// the language it was built in.
Slot SlotFromFieldRow(const mods::FieldRow& row)
{
    Slot slot;
    slot.kind = row.kind;
    slot.list = row.list;
    slot.label = LocalText(row.labelEs, row.labelEn);
    slot.hint = LocalText(row.hintEs, row.hintEn);
    slot.key = row.key;
    slot.english = row.english;
    slot.required = row.required;
    slot.allowNone = row.allowNone;
    slot.allBiomes = row.allBiomes;
    slot.range = row.range;
    slot.modelName = row.modelName;
    return slot;
}

Slot SlotFromSubField(const mods::FieldRow& field, const mods::SubFieldRow& subRow, int rowIndex)
{
    // Hint, english, required and allowNone keep their defaults. A row member is thus read from
    // and written to doc, and clearing its typed text removes the member from the row instead of
    // being refused.
    Slot slot;
    slot.kind = subRow.kind;
    slot.list = subRow.list;
    slot.label = LocalText(subRow.labelEs, subRow.labelEn);
    slot.key = std::string(field.key) + "." + std::to_string(rowIndex) + "." + subRow.key;
    slot.range = subRow.range;
    return slot;
}

PickOptionList PickOptionsFrom(mods::PickListId list, const mods::PickLists& collected)
{
    const std::vector<mods::PickEntry>* entries = nullptr;
    switch (list) {
    case mods::PickListId::Items: entries = &collected.items; break;
    case mods::PickListId::Creatures: entries = &collected.creatures; break;
    case mods::PickListId::Bosses: entries = &collected.bosses; break;
    case mods::PickListId::Hordes: entries = &collected.hordes; break;
    case mods::PickListId::Blocks: entries = &collected.blocks; break;
    // A null entries pointer is what sends the list on to the built-in tables below. A gathered
    // list that is merely empty has a pointer and returns no options.
    default: break;
    }
    PickOptionList options;
    if (entries != nullptr) {
        const std::string packMark = LocalText("[tu mod] ", "[your mod] ");
        options.reserve(entries->size());
        for (const mods::PickEntry& entry : *entries) {
            // The id is added when it differs from the label, which tells equal names apart: a
            // pack entry "my_sword" labelled "Sword" reads "[your mod] Sword  (my_sword)".
            std::string label = entry.inPack ? packMark + entry.label : entry.label;
            if (entry.label != entry.id) {
                label += "  (" + entry.id + ")";
            }
            options.emplace_back(entry.id, std::move(label));
        }
        return options;
    }
    for (const mods::PickOption& option : mods::FixedPickList(list)) {
        options.emplace_back(std::string(option.id), LocalText(option.labelEs, option.labelEn));
    }
    return options;
}

PickOptionList PickOptionsFor(EditorState& editor, mods::PickListId list)
{
    // Must name the same lists as the switch in PickOptionsFrom. One left out here would be looked
    // up in the blank PickLists below and offer nothing. The built-in lists skip the gathering,
    // since they do not need it.
    const bool collected = list == mods::PickListId::Items || list == mods::PickListId::Creatures ||
                           list == mods::PickListId::Bosses || list == mods::PickListId::Hordes ||
                           list == mods::PickListId::Blocks;
    if (collected) {
        return PickOptionsFrom(list, GetPickLists(editor));
    }
    return PickOptionsFrom(list, mods::PickLists());
}

// A node whose kind does not match the field is shown as empty, not converted: a string in an
// Integer field reads "(empty)". Kinds without a text of their own give an empty string.
std::string FieldValueText(EditorState& editor, const Slot& slot)
{
    const data::JsonNode* node = SlotNode(editor.doc, editor.enDoc, slot);
    switch (slot.kind) {
    case FieldKind::Text:
    case FieldKind::LongText:
        return IsNonEmptyString(node) ? ShortenUtf8(node->text, kValueTextBytes) : EmptyValueText();
    case FieldKind::Integer:
    case FieldKind::Number:
        return IsNumber(node) ? NumberText(node->number) : EmptyValueText();
    case FieldKind::Percent:
        return IsNumber(node) ? NumberText(node->number * 100.0) + " %" : EmptyValueText();
    case FieldKind::Pick:
        return IsNonEmptyString(node) ? PickValueText(editor, slot, node->text) : LocalText("(ninguno)", "(none)");
    case FieldKind::BiomeSet:
        return BiomeSetText(node);
    default:
        return std::string();
    }
}

std::string RowSummary(EditorState& editor, const mods::FieldRow& field, int rowIndex)
{
    std::string summary;
    bool first = true;
    for (const mods::SubFieldRow& subRow : field.subRows) {
        const Slot slot = SlotFromSubField(field, subRow, rowIndex);
        const std::string value = FieldValueText(editor, slot);
        // The first member stands without its label and the later ones carry theirs, so a row may
        // read "Stick · Count 3". The conditional binds last, so the whole sum after the colon is
        // its second branch.
        summary += first ? value : " · " + slot.label + " " + value;
        first = false;
    }
    return summary;
}

void EditField(EditorState& editor, const Slot& slot, View returnView)
{
    if (slot.kind == FieldKind::BiomeSet) {
        // The checklist has no slot to work from, so its path and extent go into the editor before
        // the entries are rebuilt.
        editor.biomeKey = slot.key;
        editor.biomeShowAll = slot.allBiomes;
        SwitchView(editor.nav, View::BiomeChecklist);
        RebuildEntries(editor, 0);
        return;
    }
    if (slot.kind == FieldKind::Pick) {
        // Reads from doc alone, matching AcceptPickedValue, which writes there whatever the slot's
        // english flag says.
        const data::JsonNode* node = editor.doc.FindPath(slot.key);
        std::string current = node != nullptr && node->kind == data::kJsonString ? node->text : std::string();
        // The callback runs after this function has returned, so it holds its own copy of the
        // slot.
        OpenPicker(editor, slot.label, PickOptionsFor(editor, slot.list), slot.allowNone, returnView,
                   [&editor, slot, returnView](const std::string& id) { AcceptPickedValue(editor, slot, returnView, id); },
                   std::move(current));
        return;
    }
    const bool numeric = IsNumericKind(slot.kind);
    const data::JsonNode* node = SlotNode(editor.doc, editor.enDoc, slot);
    std::string start;
    // A string is offered as it stands even for a numeric field, so a wrongly typed value can be
    // edited. Percentages start times 100: a stored 0.25 opens as 25, and accepting it divides
    // back to 0.25.
    if (node != nullptr && node->kind == data::kJsonString) {
        start = node->text;
    } else if (IsNumber(node)) {
        start = NumberText(slot.kind == FieldKind::Percent ? node->number * 100.0 : node->number);
    }
    const std::uint64_t maxBytes = numeric                             ? kNumberPromptBytes
                                   : slot.kind == FieldKind::LongText ? kLongTextPromptBytes
                                                                      : kTextPromptBytes;
    OpenTextPrompt(editor, slot.label, slot.hint, std::move(start), numeric, maxBytes, returnView,
                   [&editor, slot, returnView, numeric](const std::string& typed) {
                       AcceptTypedValue(editor, slot, returnView, numeric, typed);
                   });
}

void AcceptPickedValue(EditorState& editor, const Slot& slot, View returnView, const std::string& id)
{
    // Choosing none removes the member from the document; no empty string is written.
    if (id.empty()) {
        data::JsonNode::RemovePath(editor.doc, slot.key);
        SaveAndReturn(editor, slot, returnView);
        return;
    }
    std::string problem;
    // Nothing was written, so saving is skipped, and the view returns with the reason on the
    // status line.
    if (!WriteAtPath(editor.doc, slot.key, mods::MakeTextNode(id), problem)) {
        ShowStatus(editor.status, problem, StatusErrorColour);
        ReturnToView(editor, returnView);
        return;
    }
    SaveAndReturn(editor, slot, returnView);
}

bool StoreTypedValue(const Slot& slot, bool numeric, std::string_view typed, const mods::ModelPlaces& models,
                     data::JsonNode& doc, data::JsonNode& enDoc, std::string& problem)
{
    // Trimming comes before the empty test, so a text of spaces alone counts as empty: refused for
    // a required slot, a removal otherwise.
    const std::string text = WithoutTrailingSpaces(typed);
    if (text.empty()) {
        if (slot.required) {
            problem = slot.label + LocalText(": no puede quedar vacío", ": can't be empty");
            return false;
        }
        if (slot.english) {
            enDoc.Erase(slot.key);
        } else {
            data::JsonNode::RemovePath(doc, slot.key);
        }
        return true;
    }
    return numeric ? StoreNumber(slot, text, doc, problem) : StoreText(slot, text, models, doc, enDoc, problem);
}

void AcceptTypedValue(EditorState& editor, const Slot& slot, View returnView, bool numeric, const std::string& text)
{
    std::string problem;
    if (!StoreTypedValue(slot, numeric, text, ModelPlacesOf(editor), editor.doc, editor.enDoc, problem)) {
        ShowStatus(editor.status, problem, StatusErrorColour);
        return;
    }
    SaveAndReturn(editor, slot, returnView);
}

bool SaveOpenElement(EditorState& editor)
{
    std::string message;
    if (!mods::SaveElement(editor.pack, editor.openElement, editor.doc, editor.enDoc, message)) {
        ShowStatus(editor.status, message, StatusErrorColour);
        return false;
    }
    // A recipe is labelled by its "result" and the other kinds by their "name". This runs after a
    // successful save, so after a failed one the label still shows the earlier text. When the
    // member is missing or not a string, the id stands in.
    const char* labelKey = editor.openElement.kind == mods::ElementKind::Recipe ? "result" : "name";
    const data::JsonNode* label = editor.doc.Find(labelKey);
    editor.openElement.label =
        label != nullptr && label->kind == data::kJsonString ? label->text : editor.openElement.id;
    editor.saved = true;
    return true;
}

}  // namespace screens
