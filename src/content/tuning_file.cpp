/*
 * Reads small JSON settings files in layers. The lowest function sorts a file into one of three
 * outcomes, the next turns a bad one into a problem line, and the last two test a single number
 * and word the complaint about it. Callers own the problem list and decide whether a fault is
 * reported.
 */
#include "content/tuning_file.h"

#include "core/file_read.h"

namespace game {

TuningFileRead ReadTuningFile(const std::string& path, data::JsonValue& root, data::JsonError& error)
{
    std::string text;
    if (path.empty() || !ReadTextFile(path, text, kJsonFileCapBytes)) {
        return TuningFileRead::kSkipped;
    }
    // Valid JSON with another top level, such as an array, is bad as well; the parser then has no
    // failure to describe, which is why the caller below has a fallback text.
    if (!data::ParseJson(text, root, error) || root.kind != data::kJsonObject) {
        return TuningFileRead::kBad;
    }
    return TuningFileRead::kRead;
}

bool ReadTuningObject(const std::string& path, std::string_view fileName, data::JsonValue& root,
                      std::vector<std::string>& problems)
{
    data::JsonError error;
    switch (ReadTuningFile(path, root, error)) {
    case TuningFileRead::kSkipped:
        return false;
    case TuningFileRead::kBad: {
        std::string line(fileName);
        line += ": ";
        // Both arms are views so that the conditional has one type; `error` outlives the append.
        line += error.message.empty() ? std::string_view("se esperaba un objeto") : std::string_view(error.message);
        problems.push_back(std::move(line));
        return false;
    }
    case TuningFileRead::kRead:
        break;
    }
    return true;
}

TuningValue TakeTuningNumber(const data::JsonValue& object, std::string_view key, double low, double high,
                             double& number)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) {
        return TuningValue::kAbsent;
    }
    // Written so that a not-a-number fails both comparisons.
    if (value->kind != data::kJsonNumber || !(value->number >= low && value->number <= high)) {
        return TuningValue::kBad;
    }
    // Written on success alone, so on the other two results the caller's variable keeps what it
    // held.
    number = value->number;
    return TuningValue::kTaken;
}

// The tail brings its own leading space: key "airshipFare" with tail " debe ser" gives
// "'airshipFare' debe ser" after the file name.
std::string TuningKeyProblem(std::string_view fileName, std::string_view key, std::string_view tail)
{
    std::string line(fileName);
    line += ": '";
    line += key;
    line += "'";
    line += tail;
    return line;
}

}  // namespace game
