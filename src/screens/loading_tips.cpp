/*
 * Reads the tips in one pass and gives up at the first failure with an empty list, so a broken
 * file costs the tips and adds a problem line but does not stop the caller.
 */
#include "screens/loading_tips.h"

#include <cstdint>

#include "core/file_read.h"
#include "core/json_value.h"

namespace screens {
namespace {

constexpr std::uint64_t kTipsFileCapBytes = 1048576;

}  // namespace

std::vector<std::string> LoadTips(const std::string& dataFolder, std::vector<std::string>& problems)
{
    if (dataFolder.empty())
        return {};
    const std::string path = JoinPath(JoinPath(dataFolder, "ui"), "tips.json");
    if (!FileExists(path))
        return {};
    std::string text;
    if (!ReadTextFile(path, text, kTipsFileCapBytes)) {
        problems.push_back("tips.json: no se pudo leer");
        return {};
    }
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error)) {
        problems.push_back("tips.json:" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                           error.message);
        return {};
    }
    // A root that is not an object ends in the same problem line as a missing or mistyped list.
    const data::JsonValue* list = document.IsObject() ? document.Find("tips") : nullptr;
    if (list == nullptr || !list->IsArray()) {
        problems.push_back("tips.json: falta la lista \"tips\"");
        return {};
    }
    std::vector<std::string> tips;
    for (const data::JsonValue& element : list->Items()) {
        // The size counts bytes, so accented letters use up the limit faster. Unfit elements are
        // dropped without a problem line.
        if (element.IsString() && element.text.size() >= kTipMinBytes && element.text.size() <= kTipMaxBytes)
            tips.push_back(element.text);
    }
    return tips;
}

}  // namespace screens
