// Input: one byte that picks how the rest is read, then the bytes. Either one JSON file of a
// pack, which the Mods screen checks (one line at most, never a crash), or a list of lines
// taken as the pack's file names and as the game's load problems: the row texts are built
// from the names alone and the problems kept for the pack are lines of the list, unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mod_contents.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void CheckJsonOfPack(std::string_view bytes)
{
    Scratch().Write("pack/mods/items/a.json", bytes);
    mods::ModInfo mod;
    mod.folder = Scratch().File("pack");
    mod.files = {"items/a.json"};
    Check(mods::CheckJsonFile(mod).size() <= 1);
}

void CheckNamesAndProblems(std::string_view bytes)
{
    mods::ModInfo mod;
    mod.folder = Scratch().File("pack");
    mod.files = Lines(bytes);
    mod.author = mod.files.front();
    for (mods::ModStateKind state :
         {mods::ModStateKind::NotActive, mods::ModStateKind::Active, mods::ModStateKind::ActiveChanged}) {
        mod.state = state;
        Check(!mods::ModStateText(mod).empty());
    }
    Check(!mods::DescribeModContents(mod).empty());
    const std::vector<std::string> problems = mod.files;
    for (const std::string& line : mods::LoadProblemsOfMod(mod, problems))
        Check(std::find(problems.begin(), problems.end(), line) != problems.end());
}

constexpr fuzzing::FileCheck kChecks[] = {CheckJsonOfPack, CheckNamesAndProblems};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kChecks, data, size);
    return 0;
}
