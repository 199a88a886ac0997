// What one pack brings and what is wrong with it, as the rows and the details of the Mods
// screen show it: the summary of its files by kind, its JSON files that do not parse, the
// game's load problems that name them, and the two texts of its row. Nothing is written.
#pragma once

#include <string>
#include <vector>

#include "mods/mod_info.h"

namespace mods {

// The prefix of a pack's row label: "[x] " active, "[~] " active with changes, else "[  ] ".
const char* StateCheckBox(ModStateKind state);
// The detail line of a pack's row: its state word, " · " and the author when there is one,
// then " · " and the contents summary.
std::string ModStateText(const ModInfo& mod);
// "2 criaturas y 1 modelo": the pack's files counted by kind from their names alone;
// "nada todavía" when there is none.
std::string DescribeModContents(const ModInfo& mod);
// One line per JSON file of the pack that cannot be read or parsed, in file order.
std::vector<std::string> CheckJsonFile(const ModInfo& mod);
// The lines of the game's load problems that name one of the pack's JSON files, unchanged and
// in their order.
std::vector<std::string> LoadProblemsOfMod(const ModInfo& mod, const std::vector<std::string>& loadProblems);
// Appends "<count> <word>" (the singular for 1) to the phrases; nothing when count is 0.
void AppendCountPhrase(std::vector<std::string>& phrases, unsigned count, const char* singular, const char* plural);

}  // namespace mods
